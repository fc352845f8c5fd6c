"""Images of the Downloaded area's tab bar and of the library list pages'
tool bars: tab icons, Delete All, the disabled open-folder button, the
search box's buttons and the Play All icon."""

from make_images import (disc, outline, ring, rounded_rect, save, segment, union)
from images.downloaded import folder, note, picture, play_triangle

GREY = (121, 121, 121, 255)
LIGHT = (200, 200, 200, 255)
ACCENT = (83, 251, 213, 255)
DARK = (34, 34, 34, 255)


def trash(scale, stroke):
    """An outlined bin with a lid and a handle, over a 24 x 24 box."""
    s = scale
    lid = segment(5 * s, 7 * s, 19 * s, 7 * s, stroke)
    handle = union(segment(10 * s, 4.5 * s, 14 * s, 4.5 * s, stroke),
                   segment(10 * s, 4.5 * s, 10 * s, 7 * s, stroke),
                   segment(14 * s, 4.5 * s, 14 * s, 7 * s, stroke))
    body = outline(rounded_rect(6.5 * s - stroke / 2, 8 * s, 17.5 * s + stroke / 2, 19.5 * s + stroke / 2, 1.5 * s),
                   rounded_rect(6.5 * s + stroke / 2, 8 * s, 17.5 * s - stroke / 2, 19.5 * s - stroke / 2, 1 * s))
    ribs = union(segment(10.3 * s, 10.5 * s, 10.3 * s, 17 * s, stroke * 0.85),
                 segment(13.7 * s, 10.5 * s, 13.7 * s, 17 * s, stroke * 0.85))
    return union(lid, handle, body, ribs)


def grid(x0, y0, size, gap, radius):
    """Four rounded squares: the "everything" tab."""
    cell = (size - gap) / 2.0
    cells = []
    for i in range(2):
        for j in range(2):
            x = x0 + i * (cell + gap)
            y = y0 + j * (cell + gap)
            cells.append(rounded_rect(x, y, x + cell, y + cell, radius))
    return union(*cells)


def film(x0, y0, x1, y1, stroke):
    """A screen with a play mark: the video tab."""
    frame = outline(rounded_rect(x0, y0, x1, y1, 2), rounded_rect(x0 + stroke, y0 + stroke, x1 - stroke, y1 - stroke, 1))
    return union(frame, play_triangle((x0 + x1) / 2 + 0.3, (y0 + y1) / 2, (y1 - y0) * 0.42))


def draw_tabs():
    # Tab icons, 16 x 16 (shown at 16 x 16): grey, and in the brand colour
    # when hovered or selected.
    shapes = {
        "all": lambda: grid(2, 2, 12, 2, 1.2),
        "audio": lambda: note(5.5, 12, 1.05, 1.5),
        "video": lambda: film(1.5, 3, 14.5, 13, 1.4),
        "picture": lambda: picture(1.5, 2.5, 14.5, 13.5, 1.4),
    }
    for name, shape in shapes.items():
        save("download_list_widget/%s_n.png" % name, 16, 16, [(shape(), GREY)])
        save("download_list_widget/%s_h_velkora.png" % name, 16, 16, [(shape(), ACCENT)])


def draw_tool_bar():
    # Delete All, 24 x 24 as the button: normal, brand colour under the
    # pointer, light while the list is empty.
    for name, colour in (("delete_n.png", GREY), ("delete_h_velkora.png", ACCENT), ("delete_d.png", LIGHT)):
        save("download_list_widget/" + name, 24, 24, [(trash(1.0, 1.5), colour)])
    # The open-folder button while the list is empty (its other states are
    # the row's).
    save("download_list_widget/open_folder_d.png", 20, 20, [(folder(2.5, 3, 17.5, 16.5, 1.6), LIGHT)])
    # Search and clear marks inside the search box, 32 x 32 shown at 16 x 16.
    save("mid_title_search_2x.png", 32, 32, [
        (ring(13.5, 13.5, 9, 3), GREY),
        (segment(20.5, 20.5, 28, 28, 3.4), GREY),
    ])
    save("mid_title_x.png", 32, 32, [
        (disc(16, 16, 15), LIGHT),
        (union(segment(11, 11, 21, 21, 2.6), segment(21, 11, 11, 21, 2.6)), (255, 255, 255, 255)),
    ])
    # Play All: a dark triangle on the brand-coloured button, 24 x 24 shown
    # at 12 x 12.
    save("mid_title_play.png", 24, 24, [(play_triangle(12.5, 12, 15), DARK)])


def draw():
    draw_tabs()
    draw_tool_bar()
