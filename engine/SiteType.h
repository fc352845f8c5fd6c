#pragma once

#include <QMetaType>

// The supported search source of an address or a search.
enum SiteType : int {
    SiteNone = 0,
    SiteYouTube = 1,
    Site4shared = 2,
    SiteArchive = 3,
    SiteSoundCloud = 4,
    SiteJamendo = 5,
    SiteInstagram = 6,
    SiteTikTok = 7,
    SiteAdult = 8,
};
Q_DECLARE_METATYPE(SiteType)
