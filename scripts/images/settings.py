"""Images of the settings dialog and its download and notification pages."""

import math

from make_images import arc, disc, grey_cross, outline, rounded_rect, save, segment, union

BRAND_BLUE = (81, 177, 243, 255)
NAV_BLUE = (83, 170, 255, 255)
GREY = (156, 156, 156, 255)
DARK_GREY = (92, 92, 92, 255)
WHITE = (255, 255, 255, 255)


def gear(cx, cy, body, tooth_out, tooth_width, hole, teeth=8):
    """A cog: a disc with square-ended teeth round it and a hole in the middle."""
    spokes = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        spokes.append(segment(cx + math.cos(a) * body * 0.6, cy + math.sin(a) * body * 0.6,
                              cx + math.cos(a) * tooth_out, cy + math.sin(a) * tooth_out, tooth_width))
    return outline(union(disc(cx, cy, body), *spokes), disc(cx, cy, hole))


def question_mark(size, colour):
    """A question mark in a thin circle, filling a size x size square."""
    c = size / 2.0
    return [
        (outline(disc(c, c, c - 0.5), disc(c, c, c - 1.9)), colour),
        (arc(c, c * 0.82, size * 0.17, size * 0.1, 180, 90), colour),
        (segment(c, c * 1.0, c, c * 1.18, size * 0.1), colour),
        (disc(c, c * 1.45, size * 0.065), colour),
    ]


def draw():
    # Title icon of the settings dialog and its close glyph, 24 x 24.
    save("setting/setting.png", 24, 24, [(gear(12, 12, 7.2, 10.2, 3.2, 3.2), NAV_BLUE)])
    grey_cross("setting/close.png", 24, 1.6, 7)

    # Check box indicators of the settings pages, 16 x 16: an empty grey
    # square, and the brand's filled square with a white tick.
    save("setting/checkbox.png", 16, 16, [
        (outline(rounded_rect(1, 1, 15, 15, 2.5), rounded_rect(2.2, 2.2, 13.8, 13.8, 1.5)), (197, 197, 197, 255)),
    ])
    save("setting/velkora/checkbox_checked.png", 16, 16, [
        (rounded_rect(1, 1, 15, 15, 2.5), BRAND_BLUE),
        (union(segment(4.3, 8.2, 6.9, 10.8, 1.6), segment(6.9, 10.8, 11.8, 5.4, 1.6)), WHITE),
    ])

    # Help buttons beside the download options (shown centred in a 20 x 20
    # button), grey at rest and brand blue under the pointer.
    save("paste_url/help.png", 14, 14, question_mark(14, GREY))
    save("paste_url/help_hover.png", 14, 14, question_mark(14, BRAND_BLUE))

    # Arrow of the settings drop-downs, drawn into a 16 x 16 border image.
    save("paste_url/dropdown.png", 16, 16, [
        (union(segment(4.5, 6.5, 8, 10, 1.5), segment(8, 10, 11.5, 6.5, 1.5)), DARK_GREY),
    ])
