"""Images of the application dialogs: the brand logo, the question mark of
the small question windows, their check boxes and close crosses, and the
private-video picture."""

from make_images import (arc, disc, outline, ring, rounded_rect, save, segment, triangle, union)

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
DARK = (16, 20, 23, 255)
ACCENT = (83, 251, 213, 255)
GREY = (156, 156, 156, 255)


def logo(name, size):
    """The brand mark: a download arrow over a line on a dark rounded square."""
    s = size / 128.0
    save(name, size, size, [
        (rounded_rect(0, 0, size, size, 28 * s), DARK),
        (union(segment(64 * s, 26 * s, 64 * s, 78 * s, 13 * s),
               segment(40 * s, 56 * s, 64 * s, 80 * s, 13 * s),
               segment(88 * s, 56 * s, 64 * s, 80 * s, 13 * s)), ACCENT),
        (segment(36 * s, 100 * s, 92 * s, 100 * s, 11 * s), WHITE),
    ])


def cross(name, size, stroke, inset, colour):
    save(name, size, size, [
        (union(segment(inset, inset, size - inset, size - inset, stroke),
               segment(size - inset, inset, inset, size - inset, stroke)), colour),
    ])


def draw():
    logo("logo/velkora/logo_2x.png", 128)
    logo("logo@2x.png", 40)

    # Close crosses: black on the question windows, grey on the notice card.
    cross("black_x.png", 14, 1.6, 2.5, BLACK)
    cross("dialog/close.png", 40, 3, 11, GREY)

    # The question mark std_msg_ask.png comes with the controls (controls.py).

    # Check boxes of the question windows, 18 x 18.
    box = rounded_rect(1, 1, 17, 17, 3.5)
    save("checkbox_unchecked.png", 18, 18, [
        (box, WHITE),
        (outline(box, rounded_rect(2.2, 2.2, 15.8, 15.8, 2.4)), GREY),
    ])
    save("checkbox_checked.png", 18, 18, [
        (box, ACCENT),
        (union(segment(5, 9.2, 8, 12.2, 1.9), segment(8, 12.2, 13.2, 6, 1.9)), DARK),
    ])

    # Private video: a player frame with a play mark and a padlock badge;
    # drawn at twice the 141 x 40 it is shown at.
    frame = rounded_rect(96, 4, 186, 70, 10)
    save("vimeo.png", 282, 80, [
        (frame, (44, 152, 226, 255)),
        (triangle((130, 22), (130, 52), (156, 37)), WHITE),
        (disc(180, 62, 17), WHITE),
        (ring(180, 52, 6, 3), DARK),
        (rounded_rect(170, 55, 190, 71, 3), DARK),
    ])
