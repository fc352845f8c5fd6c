"""Images of the search result row: the small arrow of the description
button and the failure picture of the row's format panel."""

import math

from make_images import (arc, outline, rounded_rect, save, segment, triangle, union)

WHITE = (255, 255, 255, 255)
BLUE = (81, 177, 243, 255)
PALE_BLUE = (226, 241, 253, 255)
GREY = (156, 156, 156, 255)


def wave(x0, x1, y, amplitude, width, steps=8):
    """A wavy line from x0 to x1 around height y."""
    points = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        points.append((x, y + amplitude * math.sin(i * math.pi / 2)))
    return union(*[segment(a[0], a[1], b[0], b[1], width) for a, b in zip(points, points[1:])])


def cross(cx, cy, half, width):
    return union(segment(cx - half, cy - half, cx + half, cy + half, width),
                 segment(cx + half, cy - half, cx - half, cy + half, width))


def parse_failed(name, width, height):
    """A blue-framed screen with a face of two crosses and a wavy mouth,
    above a progress bar."""
    s = width / 240.0
    screen = rounded_rect(40 * s, 10 * s, 200 * s, 120 * s, 10 * s)
    inner = rounded_rect(48 * s, 18 * s, 192 * s, 112 * s, 6 * s)
    save(name, width, height, [
        (screen, BLUE),
        (inner, PALE_BLUE),
        (cross(95 * s, 52 * s, 9 * s, 5 * s), BLUE),
        (cross(145 * s, 52 * s, 9 * s, 5 * s), BLUE),
        (wave(96 * s, 144 * s, 88 * s, 5 * s, 4 * s), BLUE),
        (rounded_rect(110 * s, 120 * s, 130 * s, 134 * s, 2 * s), BLUE),
        (outline(rounded_rect(40 * s, 146 * s, 200 * s, 162 * s, 8 * s),
                 rounded_rect(44 * s, 150 * s, 196 * s, 158 * s, 4 * s)), BLUE),
        (rounded_rect(44 * s, 150 * s, 110 * s, 158 * s, 4 * s), BLUE),
    ])


def form_placeholders():
    """The pictures that the row's form shows until the row puts the
    brand's in: the quick-download arrow and the arrow of the Download
    button, in the neutral grey of a design-time picture. The ticked box
    is the batch pictures' (paste.py), so that it pairs with its @2x."""
    save("download_list_widget/download_arrow.png", 32, 32, [
        (union(segment(16, 3.5, 16, 19.5, 3.4), segment(8, 12.5, 16, 20.5, 3.4),
               segment(24, 12.5, 16, 20.5, 3.4)), GREY),
        (segment(4.5, 27.5, 27.5, 27.5, 3.4), GREY),
    ])
    save("download_list_widget/arrow_down.png", 40, 40, [
        (union(segment(12, 16, 20, 24, 3.4), segment(20, 24, 28, 16, 3.4)), GREY),
    ])


def draw():
    form_placeholders()
    save("search_item_down@2x.png", 20, 20, [
        (triangle((4, 7), (16, 7), (10, 14)), GREY),
    ])
    parse_failed("parse_failed@2x.png", 240, 172)
