"""Images of the Downloaded area's rows and menus, and of the music and video
rows: placeholders, row buttons, strip icons and menu icons."""

from make_images import (disc, outline, ring, rounded_rect, save, segment, triangle, union)

GREY = (156, 156, 156, 255)
STRIP_GREY = (121, 121, 121, 255)
DARK = (79, 79, 79, 255)
ACCENT = (83, 251, 213, 255)
PLACEHOLDER = (226, 226, 226, 255)
PLACEHOLDER_MARK = (190, 190, 190, 255)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
SHADE = (0, 0, 0, 160)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def play_triangle(cx, cy, size):
    """A right-pointing triangle centred (optically) on cx, cy."""
    half = size / 2.0
    return triangle((cx - half * 0.8, cy - half), (cx - half * 0.8, cy + half), (cx + half * 1.0, cy))


def folder(x0, y0, x1, y1, stroke):
    """An outlined folder with a tab on its upper left."""
    w = x1 - x0
    tab = union(segment(x0, y0 + 2, x0 + w * 0.38, y0 + 2, stroke),
                segment(x0 + w * 0.38, y0 + 2, x0 + w * 0.5, y0 + 4.2, stroke))
    body = outline(rounded_rect(x0 - stroke / 2, y0 + 4.2 - stroke / 2, x1 + stroke / 2, y1 + stroke / 2, 1.5),
                   rounded_rect(x0 + stroke / 2, y0 + 4.2 + stroke / 2, x1 - stroke / 2, y1 - stroke / 2, 1))
    return union(tab, segment(x0, y0 + 2, x0, y0 + 5, stroke), body)


def three_dots(cx, cy, gap, r, vertical=False):
    if vertical:
        return union(disc(cx, cy - gap, r), disc(cx, cy, r), disc(cx, cy + gap, r))
    return union(disc(cx - gap, cy, r), disc(cx, cy, r), disc(cx + gap, cy, r))


def note(x, y, scale, stroke):
    """A quaver: a head at (x, y), a stem and a flag."""
    head = disc(x, y, 2.2 * scale)
    stem = segment(x + 2 * scale, y, x + 2 * scale, y - 8.5 * scale, stroke)
    flag = segment(x + 2 * scale, y - 8.5 * scale, x + 5.5 * scale, y - 6 * scale, stroke)
    return union(head, stem, flag)


def picture(x0, y0, x1, y1, stroke):
    """A framed landscape: mountain and sun."""
    frame = outline(rounded_rect(x0, y0, x1, y1, 1.5), rounded_rect(x0 + stroke, y0 + stroke, x1 - stroke, y1 - stroke, 1))
    w, h = x1 - x0, y1 - y0
    hill = triangle((x0 + w * 0.15, y1 - stroke), (x0 + w * 0.45, y0 + h * 0.4), (x0 + w * 0.75, y1 - stroke))
    sun = disc(x0 + w * 0.7, y0 + h * 0.32, min(w, h) * 0.1)
    return union(frame, hill, sun)


def draw_row_buttons():
    # Play button laid on the snapshot, 40 x 40: a white triangle on a dark
    # translucent disc; at twice the size for Qt's @2x lookup, which the
    # search rows also name directly.
    for name, k in (("downloaded_play.png", 1), ("downloaded_play@2x.png", 2)):
        save(name, 40 * k, 40 * k, [
            (disc(20 * k, 20 * k, 19 * k), SHADE),
            (ring(20 * k, 20 * k, 18.5 * k, 1.5 * k), WHITE),
            (play_triangle(21 * k, 20 * k, 13 * k), WHITE),
        ])
    # The same place for pictures: a magnifier to open the image, at 2x.
    save("downloaded_photo@2x.png", 80, 80, [
        (disc(40, 40, 38), SHADE),
        (ring(40, 40, 37, 3), WHITE),
        (ring(36, 36, 13, 4.5), WHITE),
        (segment(45.5, 45.5, 56, 56, 6), WHITE),
    ])

    # Open-folder button, 20 x 20, grey and in the brand colour under the
    # pointer.
    for name, colour in (("open_folder_n.png", GREY), ("open_folder_h_velkora.png", ACCENT)):
        save("download_list_widget/" + name, 20, 20, [(folder(2.5, 3, 17.5, 16.5, 1.6), colour)])
    # Converter button (kept hidden by the row), 20 x 20: a plus in a circle.
    for name, colour in (("tq_add_n.png", GREY), ("tq_add_h.png", ACCENT)):
        save("download_list_widget/" + name, 20, 20, [
            (ring(10, 10, 8, 1.6), colour),
            (union(segment(10, 6, 10, 14, 1.6), segment(6, 10, 14, 10, 1.6)), colour),
        ])
    # More button, 24 x 24: three dots.
    for name, colour in (("more_n.png", GREY), ("more_h_velkora.png", ACCENT)):
        save("download_list_widget/" + name, 24, 24, [(three_dots(12, 12, 6, 2), colour)])


def draw_strip_icons():
    """16 x 16 icons of the row's data strip. The size, video and audio icons,
    the placeholders, the sites and delete menu icons are the Downloading
    page's (downloading.py): both lists show the same pictures."""
    save("download_list_widget/image.png", 16, 16, [(picture(1.5, 2.5, 14.5, 13.5, 1.3), STRIP_GREY)])
    save("download_list_widget/time.png", 16, 16, [
        (ring(8, 8, 6.3, 1.3), STRIP_GREY),
        (union(segment(8, 8, 8, 4.5, 1.3), segment(8, 8, 10.5, 9.5, 1.3)), STRIP_GREY),
    ])


def draw_music_video_rows():
    """Buttons of the music and video rows (22 x 22) and their menu icons
    (16 x 16)."""
    save("mid_operate_more.png", 22, 22, [(three_dots(11, 11, 5, 1.7), DARK)])
    save("mid_operate_music.png", 22, 22, [
        (ring(11, 11, 10, 1.3), DARK),
        (play_triangle(11.6, 11, 8), DARK),
    ])
    save("mid_operate_pause.png", 22, 22, [
        (ring(11, 11, 10, 1.3), ACCENT),
        (union(rect(7.5, 6.5, 9.7, 15.5), rect(12.3, 6.5, 14.5, 15.5)), ACCENT),
    ])
    save("mid_operate_video.png", 22, 22, [
        (outline(rounded_rect(2, 4.5, 20, 17.5, 2.5), rounded_rect(3.4, 5.9, 18.6, 16.1, 1.5)), DARK),
        (play_triangle(11.5, 11, 6), DARK),
    ])
    # Playing icon in place of the row number, 28 x 28: three bars.
    save("mid_operate_music_icon.png", 28, 28, [
        (union(rounded_rect(8, 12, 10.5, 20, 1), rounded_rect(12.75, 7, 15.25, 20, 1),
               rounded_rect(17.5, 10, 20, 20, 1)), ACCENT),
    ])

    save("mid_operate_more_music.png", 16, 16, [(note(5.5, 12, 1.05, 1.4), BLACK)])
    save("mid_operate_more_video.png", 16, 16, [
        (outline(rounded_rect(1.5, 3, 14.5, 13, 2), rounded_rect(2.9, 4.4, 13.1, 11.6, 1)), BLACK),
        (play_triangle(8.3, 8, 5), BLACK),
    ])
    save("mid_operate_more_pause.png", 16, 16, [
        (union(rect(4.5, 3, 6.7, 13), rect(9.3, 3, 11.5, 13)), BLACK),
    ])
    save("mid_operate_more_playlist.png", 16, 16, [
        (union(segment(2, 4, 10, 4, 1.3), segment(2, 8, 10, 8, 1.3), segment(2, 12, 7, 12, 1.3),
               segment(12, 9, 12, 15, 1.3), segment(9, 12, 15, 12, 1.3)), BLACK),
    ])
    save("mid_operate_more_folder.png", 16, 16, [(folder(1.8, 2, 14.2, 13.5, 1.3), BLACK)])


def draw():
    draw_row_buttons()
    draw_strip_icons()
    draw_music_video_rows()
