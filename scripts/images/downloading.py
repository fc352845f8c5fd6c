"""Images of the Downloading page: tool-bar icons, the speed-up switch, the
row's buttons, data icons and placeholders, the menus' icons and the check
box of the live-stream stop question."""

from make_images import (arc, disc, outline, polygon, ring, rounded_rect, save, segment, triangle, union)

BRAND = "velkora"
ACCENT = (83, 251, 213, 255)
GREY = (156, 156, 156, 255)
DARK = (51, 51, 51, 255)
LIGHT = (214, 214, 214, 255)
WHITE = (255, 255, 255, 255)
RED = (246, 72, 72, 255)
LIST = "download_list_widget/"


def trash(s, stroke):
    """A bin on an s x s canvas, drawn with strokes."""
    k = s / 24.0
    return union(
        segment(5 * k, 7 * k, 19 * k, 7 * k, stroke),
        segment(10 * k, 4.5 * k, 14 * k, 4.5 * k, stroke),
        segment(7 * k, 7 * k, 8 * k, 20 * k, stroke),
        segment(17 * k, 7 * k, 16 * k, 20 * k, stroke),
        segment(8 * k, 20 * k, 16 * k, 20 * k, stroke),
        segment(10.5 * k, 10 * k, 10.5 * k, 17 * k, stroke),
        segment(13.5 * k, 10 * k, 13.5 * k, 17 * k, stroke),
    )


def operate(name, glyph, circle_colour, glyph_colour, filled):
    """A round 24 px operate button, drawn at 48 px."""
    base = disc(24, 24, 22) if filled else ring(24, 24, 21, 2.5)
    save(LIST + name, 48, 48, [(base, circle_colour), (glyph, glyph_colour)])


def draw_row_buttons():
    play = triangle((19, 15), (19, 33), (33, 24))
    pause = union(rounded_rect(17, 15, 21.5, 33, 1.5), rounded_rect(26.5, 15, 31, 33, 1.5))
    clock = union(ring(24, 24, 10, 2.5), segment(24, 24, 24, 17, 2.5), segment(24, 24, 29, 27, 2.5))
    operate("downloading_operate_download.png", play, GREY, GREY, False)
    operate("downloading_operate_download_active_%s.png" % BRAND, play, ACCENT, WHITE, True)
    operate("downloading_operate_pause.png", pause, GREY, GREY, False)
    operate("downloading_operate_pause_active_%s.png" % BRAND, pause, ACCENT, WHITE, True)
    operate("downloading_operate_wait.png", clock, LIGHT, LIGHT, False)
    operate("downloading_operate_wait_active.png", clock, GREY, GREY, False)
    save(LIST + "downloading_operate_delete.png", 48, 48, [(trash(48, 3), GREY)])
    save(LIST + "downloading_operate_delete_active_%s.png" % BRAND, 48, 48, [(trash(48, 3), ACCENT)])
    square = rounded_rect(14, 14, 26, 26, 2)
    save(LIST + "stop_n.png", 40, 40, [(ring(20, 20, 17.5, 2.5), GREY), (square, GREY)])
    save(LIST + "stop_h_%s.png" % BRAND, 40, 40, [(disc(20, 20, 19), ACCENT), (square, WHITE)])
    save(LIST + "stop_d.png", 40, 40, [(ring(20, 20, 17.5, 2.5), LIGHT), (square, LIGHT)])


def draw_data_icons():
    grey = (121, 121, 121, 255)
    # Speed: a downward arrow over a base line.
    save(LIST + "speed.png", 32, 32, [(union(segment(16, 5, 16, 21, 3), segment(9, 15, 16, 22, 3),
                                             segment(23, 15, 16, 22, 3), segment(7, 27, 25, 27, 3)), grey)])
    # Size: a page with a folded corner.
    page = polygon([(7, 3), (19, 3), (26, 10), (26, 29), (7, 29)])
    save(LIST + "file_size.png", 32, 32, [(outline(page, polygon([(9.5, 5.5), (17.5, 5.5), (23.5, 11.5),
                                                                  (23.5, 26.5), (9.5, 26.5)])), grey),
                                          (segment(19, 4, 19, 10, 2), grey), (segment(19, 10, 25, 10, 2), grey)])
    # Audio: a note.
    save(LIST + "audio.png", 32, 32, [(union(disc(11, 24, 5), segment(15.5, 24, 15.5, 5, 2.5),
                                             segment(15.5, 5, 24, 9, 2.5)), grey)])
    # Video: a film frame with a play mark.
    frame = rounded_rect(3, 7, 29, 25, 3)
    save(LIST + "video.png", 32, 32, [(outline(frame, rounded_rect(5.5, 9.5, 26.5, 22.5, 1.5)), grey),
                                      (triangle((13, 11.5), (13, 20.5), (20.5, 16)), grey)])


def draw_toolbar():
    play = triangle((9, 6), (9, 26), (26, 16))
    bars = union(rounded_rect(8, 6, 13, 26, 1.5), rounded_rect(19, 6, 24, 26, 1.5))
    save(LIST + "start_all_n.png", 32, 32, [(play, DARK)])
    save(LIST + "start_all_h_%s.png" % BRAND, 32, 32, [(play, ACCENT)])
    save(LIST + "all_pause_n.png", 32, 32, [(bars, DARK)])
    save(LIST + "all_pause_h_%s.png" % BRAND, 32, 32, [(bars, ACCENT)])
    save(LIST + "delete_all.png", 32, 32, [(trash(32, 2.2), DARK)])
    folder = polygon([(3, 7), (12, 7), (15, 10), (29, 10), (29, 26), (3, 26)])
    save(LIST + "open_folder.png", 32, 32, [(outline(folder, polygon([(5.5, 9.5), (11, 9.5), (14, 12.5),
                                                                       (26.5, 12.5), (26.5, 23.5),
                                                                       (5.5, 23.5)])), DARK)])
    # Help: a question mark in a ring.
    save("help.png", 40, 40, [(ring(20, 20, 17, 2.5), GREY),
                              (union(arc(20, 15, 5.5, 2.8, 180, 90), segment(20, 20.5, 20, 23.5, 2.8)), GREY),
                              (disc(20, 29, 1.9), GREY)])
    # Speed-up switch at 84 x 44 (shown at 42 x 22).
    track = rounded_rect(1, 1, 83, 43, 21)
    save("speed_up_disabled.png", 84, 44, [(track, LIGHT), (disc(22, 22, 17), WHITE)])
    save("speed_up_enabled_%s.png" % BRAND, 84, 44, [(track, ACCENT), (disc(62, 22, 17), WHITE)])


def draw_placeholders():
    # Thumbnail placeholder 256 x 144 (shown at 128 x 72): a picture glyph.
    bg = (235, 235, 235, 255)
    glyph = (200, 200, 200, 255)
    save("downloading_picture.png", 256, 144, [
        (rounded_rect(0, 0, 256, 144, 8), bg),
        (outline(rounded_rect(98, 42, 158, 102, 6), rounded_rect(103, 47, 153, 97, 3)), glyph),
        (disc(117, 62, 6), glyph),
        (polygon([(105, 95), (124, 72), (136, 84), (142, 78), (151, 95)]), glyph),
    ])
    globe = union(ring(20, 20, 15, 2.5), segment(5, 20, 35, 20, 2.2),
                  outline(lambda x, y: ((x - 20) / 7.0) ** 2 + ((y - 20) / 15.0) ** 2 <= 1.0,
                          lambda x, y: ((x - 20) / 4.8) ** 2 + ((y - 20) / 12.8) ** 2 <= 1.0))
    save("downloading_logo.png", 40, 40, [(globe, GREY)])
    save("menu_sites.png", 40, 40, [(globe, DARK)])


def draw_menus():
    save("stop.png", 32, 32, [(ring(16, 16, 13.5, 2.2), RED), (rounded_rect(11, 11, 21, 21, 1.5), RED)])
    link = union(outline(rounded_rect(3, 11, 19, 21, 5), rounded_rect(5.5, 13.5, 16.5, 18.5, 2.5)),
                 outline(rounded_rect(13, 11, 29, 21, 5), rounded_rect(15.5, 13.5, 26.5, 18.5, 2.5)))
    save("mid_operate_more_link.png", 32, 32, [(link, DARK)])
    save("mid_operate_more_empty.png", 32, 32, [(trash(32, 2.2), DARK)])
    box = rounded_rect(1, 1, 31, 31, 5)
    # The empty box at 32 x 32 and, for Qt's @2x lookup, the same box at
    # twice the size: the search rows' and the remember-password box's
    # sheets name the plain file, the batch bars' icons the @2x one.
    for name, k in (("batch_chackable.png", 1), ("batch_chackable@2x.png", 2)):
        save(name, 32 * k, 32 * k, [
            (outline(rounded_rect(1 * k, 1 * k, 31 * k, 31 * k, 5 * k),
                     rounded_rect(3.5 * k, 3.5 * k, 28.5 * k, 28.5 * k, 3 * k)), LIGHT),
        ])
    save("batch_checked@2x_%s.png" % BRAND, 32, 32, [
        (box, ACCENT),
        (union(segment(8.5, 16.5, 14, 22, 3), segment(14, 22, 24, 11, 3)), WHITE),
    ])


def draw():
    draw_row_buttons()
    draw_data_icons()
    draw_toolbar()
    draw_placeholders()
    draw_menus()
