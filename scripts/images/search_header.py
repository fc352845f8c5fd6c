"""Images of the search results header and its filters: the Filters pill's
icon (normal and hover), the close cross of a selected filter chip, the
round placeholder of a channel picture. The marks of the duration and
date list are the search page's own (search.py)."""

from make_images import disc, ring, save, segment, union

BRAND = "velkora"
ACCENT = (83, 251, 213, 255)
GREY = (92, 92, 92, 255)
WHITE = (255, 255, 255, 255)
LIGHT = (156, 156, 156, 255)


def funnel(s, stroke):
    """Three slider lines with knobs on an s x s canvas (a filter icon)."""
    k = s / 20.0
    lines = union(segment(3 * k, 6 * k, 17 * k, 6 * k, stroke),
                  segment(3 * k, 10 * k, 17 * k, 10 * k, stroke),
                  segment(3 * k, 14 * k, 17 * k, 14 * k, stroke))
    knobs = union(disc(7 * k, 6 * k, 2.2 * k), disc(13 * k, 10 * k, 2.2 * k), disc(8 * k, 14 * k, 2.2 * k))
    return union(lines, knobs)


def draw():
    save("filter_n.png", 40, 40, [(funnel(40, 2.6), GREY)])
    save("filter_h_%s.png" % BRAND, 40, 40, [(funnel(40, 2.6), ACCENT)])
    # The cross of a selected chip, white on the accent chip.
    save("filter_close.png", 24, 24, [(ring(12, 12, 10.5, 1.8), WHITE),
                                      (union(segment(8, 8, 16, 16, 2), segment(16, 8, 8, 16, 2)), WHITE)])
    # A channel or account without a picture yet: a grey disc with a figure.
    save("channel_background.png", 160, 160, [(disc(80, 80, 80), (214, 218, 224, 255)),
                                              (disc(80, 62, 24), WHITE),
                                              (disc(80, 140, 44), WHITE)])
