#pragma once

// The kind of an in-app browser page. Views and scripts carry these as plain
// ints; -1 means a view without a type.
enum PAGE_TYPE {
    PAGE_HOME = 1,
    PAGE_SEARCH = 2,
    PAGE_DISCOVER = 8,
    PAGE_USER = 16,
    PAGE_HELP = 19,
    PAGE_UPDATE = 0x200,
    PAGE_FRAME_DIALOG = 0x400,
    PAGE_PRODUCT = 0x2000,
    PAGE_PLAYLIST = 0x4000,
    PAGE_BROWSER_TAB = 0x8000,
    PAGE_SITES = 0x8001,
    PAGE_SEARCH_ASSOCIATE = 0x10000,
    PAGE_SEARCH_HISTORY = 0x20000,
    PAGE_POPUP_WINDOW = 0x40000,
    PAGE_EXIT_BROADCAST = 0x800000,
    // A full-frame page a page message opens: not the exit page, whose
    // close it may not send from another host.
    PAGE_FULL_FRAME = 0x1000000,
    PAGE_PLAYER = 0x2000000,
    PAGE_PRODUCT_APP = 0x20000000,
};
