"""Images of the Account settings page: the edit button beside the e-mail
and password fields, at rest and under the pointer (the hover form lives in
the brand's folder)."""

from make_images import save, segment, triangle, union


def pencil(color):
    """A pencil leaning right over a short base line, in a 20 x 20 box."""
    body = segment(7.2, 12.8, 14.2, 5.8, 3.4)
    cap = segment(14.9, 5.1, 15.6, 4.4, 3.4)
    tip = triangle((4.2, 15.8), (5.4, 11.4), (8.6, 14.6))
    base = segment(10.5, 16.2, 16.0, 16.2, 1.4)
    return [(union(body, tip, base), color), (cap, color)]


def draw():
    save("setting/edit.png", 20, 20, pencil((156, 156, 156, 255)))
    save("setting/velkora/edit_hover.png", 20, 20, pencil((83, 251, 213, 255)))
