"""Images of the common controls and dialog frames: the close cross of the
dialog captions and message dialogs, the confirmation box's question icon
and the brand's title-bar logo. Each is drawn at 1x and at 2x."""

from make_images import arc, disc, rounded_rect, save, segment, union

GREY = (156, 156, 156, 255)
WHITE = (255, 255, 255, 255)
BLUE = (81, 177, 243, 255)
# The brand's accent, and the dark text colour of the dialogs.
ACCENT = (83, 251, 213, 255)
INK = (16, 20, 23, 255)


def close_cross(name, scale):
    """A thin grey cross, 20 x 20 at 1x, drawn at the given scale."""
    size = 20 * scale
    lo, hi = 6.0 * scale, 14.0 * scale
    save(name, size, size, [
        (union(segment(lo, lo, hi, hi, 1.6 * scale), segment(hi, lo, lo, hi, 1.6 * scale)), GREY),
    ])


def ask_icon(name, scale):
    """A white question mark on a blue disc, 47 x 47 at 1x."""
    size = 47 * scale
    c = size / 2.0
    s = float(scale)
    save(name, size, size, [
        (disc(c, c, 22.5 * s), BLUE),
        (arc(c, c - 5.5 * s, 7 * s, 3.6 * s, 180, 90), WHITE),
        (segment(c, c + 1.5 * s, c, c + 5.5 * s, 3.6 * s), WHITE),
        (disc(c, c + 11.5 * s, 2.2 * s), WHITE),
    ])


def draw():
    close_cross("close.png", 1)
    close_cross("close@2x.png", 2)
    ask_icon("std_msg_ask.png", 1)
    ask_icon("std_msg_ask@2x.png", 2)
    # The brand mark logo@2x.png is drawn with the dialogs (dialogs.py).
