"""Images of the search page: retry arrows of the list footer, the
no-results and no-access pictures, the quality badges, check marks and
section pictures of the format lists, the older title bar's arrows, filter
and batch pictures, the history drop-down's clear button and the hint
panel's illustration."""

from make_images import (arc, disc, outline, ring, rounded_rect, save, segment, triangle, union)

WHITE = (255, 255, 255, 255)
ACCENT = (83, 251, 213, 255)
BLUE = (81, 177, 243, 255)
GREY = (156, 156, 156, 255)
LIGHT = (226, 230, 234, 255)
PALE = (242, 244, 246, 255)
DARK = (51, 51, 51, 255)


def retry(name, colour):
    """A circular arrow, 32 x 32, shown at 16 x 16."""
    save(name, 32, 32, [
        (arc(16, 16, 10, 3.4, 300, 250), colour),
        (triangle((18, 1.5), (27, 7.5), (18, 13.5)), colour),
    ])


def magnifier(cx, cy, r, stroke, angle_len):
    """A lens ring with its handle towards the lower right."""
    end = cx + r * 0.7 + angle_len, cy + r * 0.7 + angle_len
    return union(ring(cx, cy, r, stroke),
                 segment(cx + r * 0.75, cy + r * 0.75, end[0], end[1], stroke * 1.6))


def no_result(name, width, height):
    """A grey magnifier over a pale card with a cross in its lens."""
    s = height / 100.0
    cx, cy, r = width * 0.46, height * 0.44, 26 * s
    save(name, width, height, [
        (rounded_rect(width * 0.18, height * 0.12, width * 0.74, height * 0.86, 8 * s), PALE),
        (union(segment(width * 0.26, height * 0.22, width * 0.52, height * 0.22, 4 * s),
               segment(width * 0.26, height * 0.32, width * 0.44, height * 0.32, 4 * s)), LIGHT),
        (disc(cx, cy, r), WHITE),
        (magnifier(cx, cy, r, 6 * s, 18 * s), GREY),
        (union(segment(cx - 9 * s, cy - 9 * s, cx + 9 * s, cy + 9 * s, 5 * s),
               segment(cx + 9 * s, cy - 9 * s, cx - 9 * s, cy + 9 * s, 5 * s)), GREY),
    ])


def lock_picture(name, width, height):
    """A padlock on a pale disc: content that needs a log-in or is closed."""
    s = height / 155.0
    cx, cy = width / 2.0, height / 2.0
    save(name, width, height, [
        (disc(cx, cy, 70 * s), PALE),
        (ring(cx, cy - 16 * s, 22 * s, 9 * s), GREY),
        (rounded_rect(cx - 36 * s, cy - 10 * s, cx + 36 * s, cy + 46 * s, 9 * s), GREY),
        (disc(cx, cy + 12 * s, 7 * s), WHITE),
        (segment(cx, cy + 12 * s, cx, cy + 28 * s, 6 * s), WHITE),
    ])


# Letter strokes on a 10 x 14 grid, for the quality badges.
LETTERS = {
    "H": [(0, 0, 0, 14), (10, 0, 10, 14), (0, 7, 10, 7)],
    "D": [(0, 0, 0, 14), (0, 0, 5, 0), (0, 14, 5, 14), (5, 0, 10, 5), (10, 5, 10, 9), (10, 9, 5, 14)],
    "Q": [(2, 0, 8, 0), (8, 0, 10, 3), (10, 3, 10, 11), (10, 11, 8, 14), (8, 14, 2, 14), (2, 14, 0, 11),
          (0, 11, 0, 3), (0, 3, 2, 0), (6, 10, 11, 15)],
    "K": [(0, 0, 0, 14), (10, 0, 0, 8), (3, 6, 10, 14)],
    "2": [(0, 3, 3, 0), (3, 0, 7, 0), (7, 0, 10, 3), (10, 3, 10, 5), (10, 5, 0, 14), (0, 14, 10, 14)],
    "4": [(8, 0, 8, 14), (8, 0, 0, 10), (0, 10, 11, 10)],
    "L": [(0, 0, 0, 14), (0, 14, 9, 14)],
    "I": [(5, 0, 5, 14)],
    "V": [(0, 0, 5, 14), (5, 14, 10, 0)],
    "E": [(0, 0, 0, 14), (0, 0, 9, 0), (0, 7, 8, 7), (0, 14, 9, 14)],
}


def text_strokes(text, x0, y0, scale, stroke):
    shapes = []
    for i, ch in enumerate(text):
        ox = x0 + i * 15 * scale
        for (x1, y1, x2, y2) in LETTERS[ch]:
            shapes.append(segment(ox + x1 * scale, y0 + y1 * scale, ox + x2 * scale, y0 + y2 * scale, stroke))
    return union(*shapes)


def badge(name, text, colour):
    """56 x 32 (shown at 28 x 16): white letters on a rounded tag."""
    scale = 1.3
    width = (len(text) * 15 - 5) * scale
    x0 = (56 - width) / 2.0
    save(name, 56, 32, [
        (rounded_rect(1, 2, 55, 30, 6), colour),
        (text_strokes(text, x0, 16 - 7 * scale, scale, 3.2), WHITE),
    ])


def check_mark(name, colour):
    save(name, 32, 32, [
        (disc(16, 16, 14), colour),
        (union(segment(9, 16.5, 14, 21.5, 3.2), segment(14, 21.5, 23, 11, 3.2)), WHITE),
    ])


def chevron_down(name, colour):
    save(name, 22, 22, [(union(segment(5, 8, 11, 14, 2.6), segment(11, 14, 17, 8, 2.6)), colour)])


def funnel(name, colour):
    save(name, 36, 36, [
        (union(triangle((4, 6), (32, 6), (18, 20)), rounded_rect(15, 17, 21, 31, 1.5)), colour),
    ])


def download_arrow(name, colour, size):
    s = size / 28.0
    save(name, size, size, [
        (union(segment(14 * s, 3 * s, 14 * s, 17 * s, 3 * s),
               segment(7 * s, 11 * s, 14 * s, 18 * s, 3 * s),
               segment(21 * s, 11 * s, 14 * s, 18 * s, 3 * s)), colour),
        (segment(4 * s, 24 * s, 24 * s, 24 * s, 3 * s), colour),
    ])


def trash(name, colour):
    """40 x 40, shown at 20 x 20."""
    save(name, 40, 40, [
        (union(segment(8, 10, 32, 10, 3), segment(16, 6, 24, 6, 3),
               outline(rounded_rect(11, 12, 29, 35, 3), rounded_rect(14, 12, 26, 32, 1.5)),
               segment(18, 17, 18, 28, 2.2), segment(22, 17, 22, 28, 2.2)), colour),
    ])


def note(name, colour):
    save(name, 32, 32, [
        (union(disc(10, 24, 5), disc(24, 21, 5), segment(14, 24, 14, 7, 2.6), segment(28, 21, 28, 4, 2.6),
               segment(14, 7, 28, 4, 4)), colour),
    ])


def film(name, colour):
    save(name, 32, 32, [
        (outline(rounded_rect(3, 7, 29, 25, 3), rounded_rect(5.5, 9.5, 26.5, 22.5, 1.5)), colour),
        (triangle((13, 11.5), (13, 20.5), (21, 16)), colour),
    ])


def search_tip(name):
    """The hint panel's picture, 448 x 265: a search box with a magnifier and
    a few result lines, and a copied link going into a paste button. The
    bottom strip stays clear: the panel's first hint line stands there."""
    save(name, 448, 265, [
        (rounded_rect(8, 8, 436, 226, 18), PALE),
        (outline(rounded_rect(32, 28, 412, 76, 24), rounded_rect(34.5, 30.5, 409.5, 73.5, 22)), GREY),
        (magnifier(62, 50, 10, 3, 6), GREY),
        (segment(88, 52, 226, 52, 5), LIGHT),
        (rounded_rect(312, 35, 404, 69, 17), BLUE),
        (union(segment(338, 52, 352, 52, 3.4), segment(345, 45, 345, 59, 3.4),
               segment(362, 52, 388, 52, 3.4)), WHITE),
        (union(rounded_rect(32, 96, 80, 124, 5), rounded_rect(32, 138, 80, 166, 5),
               rounded_rect(32, 180, 80, 208, 5)), LIGHT),
        (union(segment(96, 103, 246, 103, 6), segment(96, 145, 216, 145, 6), segment(96, 187, 232, 187, 6)),
         LIGHT),
        (union(segment(96, 117, 176, 117, 4), segment(96, 159, 156, 159, 4), segment(96, 201, 166, 201, 4)),
         (234, 236, 238, 255)),
        (rounded_rect(280, 104, 412, 142, 8), WHITE),
        (union(ring(302, 123, 7, 3), ring(314, 123, 7, 3)), BLUE),
        (segment(328, 123, 396, 123, 4), LIGHT),
        (union(segment(346, 152, 346, 194, 3.4), triangle((336, 188), (356, 188), (346, 202))), BLUE),
    ])


def row_pictures():
    """The main result row: play button, download arrows, the LIVE badge,
    the downloaded mark and the white retry arrow of its retry button."""
    # downloaded_play@2x.png, the play button, is drawn with the downloaded
    # row's play button (downloaded.py), whose @2x it is.
    download_arrow("download_list_widget/download_arrow_velkora.png", ACCENT, 32)
    save("download_list_widget/arrow_down_velkora.png", 40, 40, [
        (union(segment(12, 16, 20, 24, 3.4), segment(20, 24, 28, 16, 3.4)), ACCENT),
    ])
    scale = 1.2
    save("download_list_widget/live.png", 96, 40, [
        (rounded_rect(1, 1, 95, 39, 8), (255, 85, 85, 255)),
        (text_strokes("LIVE", (96 - (4 * 15 - 5) * scale) / 2.0, 20 - 7 * scale, scale, 3.2), WHITE),
    ])
    save("download_list_widget/downloaded.png", 40, 40, [
        (disc(20, 20, 18), (57, 193, 70, 255)),
        (union(segment(11, 20.5, 17.5, 27, 3.6), segment(17.5, 27, 29, 14, 3.6)), WHITE),
    ])
    retry("parse_retry.png", WHITE)


def draw():
    retry("retry_gray.png", GREY)
    retry("retry_blue_velkora.png", ACCENT)
    no_result("no_result_found@2x.png", 240, 200)
    lock_picture("download_list_widget/noFind.png", 160, 155)

    # Grounds dark enough for the white letters (4.5:1 at least) in the
    # badges' own hues: amber, blue, violet and rose.
    badge("quality_HQ@2x.png", "HQ", (173, 94, 0, 255))
    badge("quality_HD@2x.png", "HD", (13, 119, 194, 255))
    badge("quality_2K@2x.png", "2K", (116, 83, 238, 255))
    badge("quality_4K@2x.png", "4K", (212, 42, 74, 255))
    save("checkable@2x.png", 32, 32, [(ring(16, 16, 13, 2.4), GREY)])
    check_mark("checked@2x.png", ACCENT)
    check_mark("checked@2x_velkora.png", ACCENT)
    note("search_item_audio@2x.png", DARK)
    film("search_item_video@2x.png", DARK)

    chevron_down("button_down@2x.png", GREY)
    chevron_down("button_down_blue@2x.png", BLUE)
    funnel("search_filter@2x.png", (88, 88, 88, 255))
    funnel("search_filter_active@2x.png", BLUE)
    download_arrow("batch_download@2x.png", BLUE, 28)
    download_arrow("Download@2x.png", WHITE, 28)

    # Select-all faces of the batch view: some checked, none checked (the
    # all-checked and empty boxes come with the downloading page's pictures).
    save("batch_select@2x_velkora.png", 32, 32, [
        (rounded_rect(2, 2, 30, 30, 5), ACCENT),
        (segment(9, 16, 23, 16, 3.4), WHITE),
    ])
    # batch_checked@2x.png, the ticked box of the batch rows and bars, is
    # drawn with the batch page's pictures (paste.py).

    # The clear button shows download_list_widget/delete_n.png, drawn with
    # the library pages' tool bar (libraries.py).
    row_pictures()
    search_tip("search_tip.png")
