"""Images of the product window: title bar buttons and logo, the update
check's panel and the option menu's icons."""

from images.dialogs import logo
from make_images import arc, disc, outline, ring, rounded_rect, save, segment, triangle, union

WHITE = (255, 255, 255, 255)
GREY = (156, 156, 156, 255)
RED = (232, 17, 35, 255)
INK = (51, 51, 51, 255)


def window_button(stem, mark):
    """One title bar button at 48 x 48 (shown at 24 x 24), grey on both
    bars. On the product window's dark bar it turns white under the mouse
    and white on a lighter square while pressed; on the native window's
    white bar (the light/ folder) it turns dark on a faint grey square, and
    on a deeper one while pressed. The close button turns red on both."""
    base = "title_tool/velkora/"
    square = rounded_rect(0, 0, 48, 48, 8)
    save(base + stem + "@2x.png", 48, 48, [(mark, GREY)])
    if stem == "nav_close":
        looks = (("", (232, 17, 35, 200), RED, WHITE), ("light/", (232, 17, 35, 200), RED, WHITE))
    else:
        looks = (("", (255, 255, 255, 20), (255, 255, 255, 36), WHITE),
                 ("light/", (0, 0, 0, 12), (0, 0, 0, 26), INK))
    for folder, hover_plate, pressed_plate, ink in looks:
        save(base + folder + stem + "_hover@2x.png", 48, 48, [(square, hover_plate), (mark, ink)])
        save(base + folder + stem + "_hover_main@2x.png", 48, 48, [(square, pressed_plate), (mark, ink)])


def upgrade_panel(name, scale):
    """The white panel under the update check (300 x 120 at scale 1) with a
    soft accent corner at the bottom right, away from the texts."""
    w, h = 300 * scale, 120 * scale

    def s(v):
        return v * scale

    panel = rounded_rect(0, 0, w, h, s(3))
    save(name, w, h, [
        (panel, WHITE),
        (lambda x, y: panel(x, y) and disc(s(300), s(150), s(70))(x, y), (83, 251, 213, 46)),
        (lambda x, y: panel(x, y) and disc(s(330), s(100), s(60))(x, y), (8, 137, 199, 28)),
        (lambda x, y: panel(x, y) and ring(s(300), s(150), s(82), s(1.5))(x, y), (83, 251, 213, 90)),
    ])


def draw():
    # The brand mark the dialogs show, at the title bar's size (32 x 32 at 2x).
    logo("logo/velkora/title_logo.png", 64)

    window_button("nav_close", union(segment(16, 16, 32, 32, 2.6), segment(32, 16, 16, 32, 2.6)))
    window_button("nav_min", segment(15, 24, 33, 24, 2.6))
    window_button("nav_max", outline(rounded_rect(15, 15, 33, 33, 2.5), rounded_rect(17.6, 17.6, 30.4, 30.4, 1)))
    window_button("nav_restore", union(
        outline(rounded_rect(14, 19, 29, 34, 2), rounded_rect(16.6, 21.6, 26.4, 31.4, 1)),
        segment(19.3, 15.3, 32.7, 15.3, 2.6), segment(32.7, 15.3, 32.7, 28.7, 2.6)))
    window_button("nav_option", union(
        segment(15, 17, 33, 17, 2.6), segment(15, 24, 33, 24, 2.6), segment(15, 31, 33, 31, 2.6)))

    # Help: a question mark in a thin circle, grey on the dark bar.
    save("title_tool/gorvessa/help.png", 48, 48, [
        (ring(24, 24, 15, 2.4), GREY),
        (arc(24, 20, 5.5, 2.6, 180, 95), GREY),
        (segment(24, 25.5, 24, 28, 2.6), GREY),
        (disc(24, 32.5, 1.8), GREY),
    ])

    # Only the 2x panel: the plain name is the manual check dialog's
    # larger background (images/update.py).
    upgrade_panel("upgrade_bg@2x.png", 2)

    # Option menu icons, 32 x 32 shown at 16 x 16 on the white menu.
    save("opt_update@2x.png", 32, 32, [
        (arc(16, 16, 10, 2.6, 200, 340), INK),
        (arc(16, 16, 10, 2.6, 20, 160), INK),
        (triangle((22.5, 4.5), (29.5, 9.5), (22, 12.5)), INK),
        (triangle((9.5, 27.5), (2.5, 22.5), (10, 19.5)), INK),
    ])
    save("opt_about@2x.png", 32, 32, [
        (ring(16, 16, 12, 2.4), INK),
        (disc(16, 10.5, 1.9), INK),
        (segment(16, 15, 16, 22.5, 2.8), INK),
    ])
