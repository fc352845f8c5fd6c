"""Icons of the native window's left navigation: each entry in grey and in
white (the checked button is blue), and the "AI" tag of the Products entry."""

from make_images import (arc, disc, outline, polygon, ring, rounded_rect, save, segment, union)

GREY = (92, 92, 92, 255)
WHITE = (255, 255, 255, 255)
TAG = (255, 92, 92, 255)

STROKE = 2.6


def house():
    roof = union(segment(4, 15, 16, 4.5, STROKE), segment(16, 4.5, 28, 15, STROKE))
    walls = union(segment(7.5, 13, 7.5, 27, STROKE), segment(24.5, 13, 24.5, 27, STROKE),
                  segment(7.5, 27, 24.5, 27, STROKE))
    door = union(segment(13.5, 27, 13.5, 20, STROKE), segment(13.5, 20, 18.5, 20, STROKE),
                 segment(18.5, 20, 18.5, 27, STROKE))
    return union(roof, walls, door)


def globe():
    meridian = lambda x, y: abs(((x - 16) / 5.8) ** 2 + ((y - 16) / 12.0) ** 2 - 1.0) <= 0.2
    return union(ring(16, 16, 12, STROKE), meridian, segment(4.5, 12, 27.5, 12, 2.0),
                 segment(4.5, 20, 27.5, 20, 2.0))


def magnifier():
    return union(ring(14, 14, 8.5, STROKE), segment(20.5, 20.5, 27, 27, 3.0))


def tiles():
    squares = []
    for x0, y0 in ((5, 5), (17.5, 5), (5, 17.5), (17.5, 17.5)):
        outer = rounded_rect(x0, y0, x0 + 9.5, y0 + 9.5, 2.5)
        squares.append(outline(outer, rounded_rect(x0 + 2.2, y0 + 2.2, x0 + 7.3, y0 + 7.3, 1)))
    return union(*squares)


def arrow_down():
    return union(segment(16, 4.5, 16, 20, STROKE), segment(9.5, 14, 16, 20.5, STROKE),
                 segment(22.5, 14, 16, 20.5, STROKE), segment(5.5, 26.5, 26.5, 26.5, STROKE))


def folder_check():
    body = rounded_rect(4, 8, 28, 26.5, 3)
    tab = polygon([(4, 10), (4, 6), (13, 6), (15.5, 9), (4, 9)])
    frame = union(outline(body, rounded_rect(6.6, 10.6, 25.4, 23.9, 1.5)), tab)
    check = union(segment(11.5, 17, 15, 20.5, 2.2), segment(15, 20.5, 21, 14, 2.2))
    return union(frame, check)


def ai_tag():
    """"AI" on a red pill, 72 x 48 (shown at 36 x 24)."""
    pill = rounded_rect(2, 8, 70, 40, 16)
    a = union(segment(20, 33, 28, 14, 3.6), segment(28, 14, 36, 33, 3.6), segment(23.5, 26, 32.5, 26, 3.2))
    i = segment(47, 14, 47, 33, 3.6)
    return [(pill, TAG), (union(a, i), WHITE)]


def draw():
    icons = (("home", house), ("Sites", globe), ("Search", magnifier), ("Downloading", arrow_down),
             ("Downloaded", folder_check))
    for name, shape in icons:
        save("home_menu/%s@2x.png" % name, 32, 32, [(shape(), GREY)])
        save("home_menu/%s_active@2x.png" % name, 32, 32, [(shape(), WHITE)])
    # The Products entry's names carry no "@2x"; drawn at the same size.
    save("home_menu/Products.png", 32, 32, [(tiles(), GREY)])
    save("home_menu/Products_active.png", 32, 32, [(tiles(), WHITE)])
    save("home_menu/ai.png", 72, 48, ai_tag())
