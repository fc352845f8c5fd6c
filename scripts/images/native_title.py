"""Images of the native window's title bar: the search edit's clear and
enter buttons, the paste button's icon, the account and help buttons, and
the option menu's Language, Settings and Help Center icons with the check
mark of the current language."""

import math

from make_images import arc, disc, outline, ring, rounded_rect, save, segment, union

WHITE = (255, 255, 255, 255)
GREY = (156, 156, 156, 255)
INK = (51, 51, 51, 255)
BLUE = (83, 170, 255, 255)
ACCENT = (83, 251, 213, 255)
AVATAR = (196, 204, 214, 255)


def gear(cx, cy, r_in, r_out, teeth, hole):
    """A toothed wheel with a round hole."""
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d < hole:
            return False
        angle = math.atan2(dy, dx) * teeth / (2 * math.pi)
        frac = angle - math.floor(angle)
        limit = r_out if 0.25 <= frac <= 0.75 else r_in
        return d <= limit
    return inside


def question_ring(cx, cy, r, stroke, colour):
    """A question mark in a thin circle of radius r."""
    k = r / 12.0
    return [
        (ring(cx, cy, r, stroke), colour),
        (arc(cx, cy - 3 * k, 4.4 * k, stroke * 1.05, 180, 95), colour),
        (segment(cx, cy + 1.5 * k, cx, cy + 3.5 * k, stroke * 1.05), colour),
        (disc(cx, cy + 7 * k, 0.7 * stroke), colour),
    ]


def draw():
    # Clear button of the search edit: a white cross on a grey disc, 16 x 16.
    save("title_tool/nav_search_delete@2x.png", 32, 32, [
        (disc(16, 16, 14), (197, 197, 197, 255)),
        (union(segment(11, 11, 21, 21, 2.6), segment(21, 11, 11, 21, 2.6)), WHITE),
    ])
    # Enter button: a magnifier, 16 x 16.
    save("title_tool/nav_search@2x.png", 32, 32, [
        (ring(14, 14, 8.5, 2.8), INK),
        (segment(20.5, 20.5, 26.5, 26.5, 3.2), INK),
    ])
    # Paste button: a white clipboard on the blue button, shown at 16 x 16.
    save("nav_paste.png", 32, 32, [
        (outline(rounded_rect(6, 5, 26, 29, 3), rounded_rect(8.6, 7.6, 23.4, 26.4, 1.5)), WHITE),
        (rounded_rect(11, 2.5, 21, 8.5, 2), WHITE),
        (union(segment(11.5, 15, 20.5, 15, 2.2), segment(11.5, 20.5, 18, 20.5, 2.2)), WHITE),
    ])
    # Account button: a circular avatar silhouette, 28 x 28.
    save("title_tool/freetrial@2x.png", 56, 56, [
        (disc(28, 28, 27), AVATAR),
        (disc(28, 22, 9.5), WHITE),
        (lambda x, y: disc(28, 50, 17)(x, y) and disc(28, 28, 27)(x, y), WHITE),
    ])
    # Help button: a question mark in a thin circle, 24 x 24.
    save("mrq/help.png", 48, 48, question_ring(24, 24, 15, 2.4, GREY))

    # Option menu icons, 32 x 32 shown at 16 x 16, in the ink of the
    # product menu's icons.
    save("opt_lang@2x.png", 32, 32, [
        (ring(16, 16, 12, 2.2), INK),
        (lambda x, y: ((x - 16) / 5.5) ** 2 + ((y - 16) / 12) ** 2 <= 1.0
         and ((x - 16) / 3.3) ** 2 + ((y - 16) / 9.8) ** 2 >= 1.0, INK),
        (union(segment(5, 16, 27, 16, 2), segment(7, 10.5, 25, 10.5, 1.8), segment(7, 21.5, 25, 21.5, 1.8)), INK),
    ])
    save("opt_settings@2x.png", 32, 32, [
        (outline(gear(16, 16, 10, 13, 8, 0), disc(16, 16, 4.5)), INK),
    ])
    save("opt_help@2x.png", 32, 32, question_ring(16, 16, 12, 2.4, INK))
    # Check mark of the current language, shown at 12 x 12.
    save("opt_lang_checked@2x.png", 24, 24, [
        (union(segment(4, 12.5, 9.5, 18, 3), segment(9.5, 18, 20, 6.5, 3)), ACCENT),
    ])
