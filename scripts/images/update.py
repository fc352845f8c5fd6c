"""Images of the update windows: the backgrounds of the check dialog and of
the offer, failed and installer windows, and their close crosses."""

import math
import os

from make_images import ROOT, SAMPLES, save, segment, union, write_png

WHITE = (255, 255, 255, 255)
INK = (16, 20, 23, 255)
DARK = (22, 21, 23)
ACCENT = (83, 251, 213)
BLUE = (8, 137, 199)


def rounded_rect_distance(x, y, x0, y0, x1, y1, r):
    """Signed distance from a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hw, hh = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r
    qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def card(name, width, height, margin, radius, colour_at, scale=1):
    """A rounded card with a soft shadow on a transparent ground; colour_at
    (x, y, pixel) gives the card's colour at a point, pixel being the size
    of one image pixel. Drawn directly, one sample a pixel with an analytic
    edge, as the cards are large. Sizes are given at 1x; scale 2 draws the
    same card at twice the size for Qt's @2x lookup."""
    pixels = []
    x0, y0, x1, y1 = margin, margin - 4, width - margin, height - margin - 4
    pixel = 1.0 / scale
    for py in range(height * scale):
        row = []
        for px in range(width * scale):
            x, y = (px + 0.5) * pixel, (py + 0.5) * pixel
            d = rounded_rect_distance(x, y, x0, y0, x1, y1, radius)
            cover = max(0.0, min(1.0, 0.5 - d * scale))
            # Shadow below the card, offset downwards.
            sd = rounded_rect_distance(x, y - 4, x0, y0, x1, y1, radius)
            shadow = 0.0 if sd > margin else 0.18 * (1.0 - max(sd, 0.0) / margin) ** 2
            if cover > 0:
                r, g, b = colour_at(x, y, pixel)
                a = cover + shadow * (1 - cover)
                r, g, b = (r * cover) / a, (g * cover) / a, (b * cover) / a
                row.append((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))
            else:
                row.append((0, 0, 0, int(round(shadow * 255))))
        pixels.append(row)
    write_png(os.path.join(ROOT, name), width * scale, height * scale, pixels)


def dialog_colour(x, y, pixel=1.0):
    """Dark header with accent glows over the first 150 pixels, white
    below, where the texts and buttons sit. The mark and the header's
    curved edge are smoothed over one image pixel."""
    if y > 150 + pixel:
        return (255, 255, 255)
    base = DARK
    glow = max(0.0, 1.0 - math.hypot(x - 360, y - 20) / 190.0) * 0.55
    base = mix(base, ACCENT, glow)
    glow2 = max(0.0, 1.0 - math.hypot(x - 70, y - 150) / 150.0) * 0.35
    base = mix(base, BLUE, glow2)
    # The mark: an arrow into a tray, centred at the header, its edges
    # sampled 4 x 4 times a pixel.
    dx, dy = x - 229.5, y - 82
    if abs(dx) <= 36 and -36 <= dy <= 34:
        step = pixel / SAMPLES
        hits = 0
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                hits += arrow(dx + (sx + 0.5) * step - pixel / 2, dy + (sy + 0.5) * step - pixel / 2)
        base = mix(base, (255, 255, 255), hits / float(SAMPLES * SAMPLES))
    # A curved edge into the white part.
    edge = 150 - 18 * math.sin(math.pi * x / 459.0)
    white = max(0.0, min(1.0, (y - edge) / pixel + 0.5))
    return mix(base, (255, 255, 255), white)


def arrow(dx, dy):
    """A download arrow over a tray line, around the origin."""
    shaft = abs(dx) <= 5 and -34 <= dy <= 6
    head = dy >= 0 and dy <= 20 and abs(dx) <= 20 - dy
    tray = (24 <= dy <= 32 and abs(dx) <= 34) or (8 <= dy <= 32 and 26 <= abs(dx) <= 34)
    return shaft or head or tray


def check_colour(x, y, pixel=1.0):
    """White card with faint accent circles at the lower corners, away from
    the texts."""
    base = (255, 255, 255)
    glow = max(0.0, 1.0 - math.hypot(x - 440, y - 270) / 160.0) * 0.35
    base = mix(base, ACCENT, glow)
    glow2 = max(0.0, 1.0 - math.hypot(x - 10, y - 270) / 130.0) * 0.18
    return mix(base, BLUE, glow2)


def cross(name, size, colour, stroke):
    inset = size * 0.25
    save(name, size, size, [(union(segment(inset, inset, size - inset, size - inset, stroke),
                                   segment(size - inset, inset, inset, size - inset, stroke)), colour)])


def draw():
    card("upgrade_dialog_bg.png", 459, 506, 12, 16, dialog_colour)
    card("upgrade_dialog_bg@2x.png", 459, 506, 12, 16, dialog_colour, scale=2)
    card("upgrade_bg.png", 449, 264, 12, 16, check_colour)
    cross("white_x.png", 36, WHITE, 3.2)
    cross("upgrade_black_x.png", 36, INK, 3.2)
    cross("icon_close.png", 28, (120, 124, 128, 255), 2.4)
