#!/usr/bin/env python3
"""Draws the program's small interface images into resources/image/.

Only the Python standard library is used: shapes are described by signed
distances, sampled 4 x 4 times per pixel and written as RGBA PNG files.
Run it from anywhere; it rewrites every image it knows and leaves the rest.
"""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "image")
SAMPLES = 4


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples of 0-255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# Shapes: functions (x, y) -> True when the point lies inside.

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    inner, outer = r - width / 2.0, r + width / 2.0
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def segment(x1, y1, x2, y2, width):
    """A stroke with round caps from (x1, y1) to (x2, y2)."""
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy
    half = width / 2.0

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        px, py = x1 + t * dx, y1 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def arc(cx, cy, r, width, start_deg, end_deg):
    """Part of a ring between two angles, counted clockwise from 3 o'clock
    (screen coordinates, y down)."""
    band = ring(cx, cy, r, width)

    def inside(x, y):
        if not band(x, y):
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360.0
        if start_deg <= end_deg:
            return start_deg <= angle <= end_deg
        return angle >= start_deg or angle <= end_deg
    return inside


def triangle(p1, p2, p3):
    def side(a, b, x, y):
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])

    def inside(x, y):
        s1, s2, s3 = side(p1, p2, x, y), side(p2, p3, x, y), side(p3, p1, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def render(width, height, layers):
    """layers: list of (shape, (r, g, b, a)), painted in order over a
    transparent background, each antialiased by supersampling."""
    pixels = []
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for shape, (lr, lg, lb, la) in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                            hits += 1
                if not hits:
                    continue
                cover = hits / float(SAMPLES * SAMPLES) * la / 255.0
                out_a = cover + a * (1.0 - cover)
                if out_a > 0:
                    r = (lr * cover + r * a * (1.0 - cover)) / out_a
                    g = (lg * cover + g * a * (1.0 - cover)) / out_a
                    b = (lb * cover + b * a * (1.0 - cover)) / out_a
                a = out_a
            row.append((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))
        pixels.append(row)
    return pixels


def save(name, width, height, layers):
    write_png(os.path.join(ROOT, name), width, height, render(width, height, layers))


def shadow_frame(size=150, border=20, peak_alpha=24):
    """Opaque white centre in a border of black whose alpha rises from 0 at
    the outer edge to peak_alpha next to the centre; corners are rounded."""
    pixels = []
    inner_lo, inner_hi = border, size - border
    for y in range(size):
        row = []
        for x in range(size):
            cx, cy = x + 0.5, y + 0.5
            if inner_lo <= cx <= inner_hi and inner_lo <= cy <= inner_hi:
                row.append((255, 255, 255, 255))
                continue
            # Distance from the white centre's rectangle.
            dx = max(inner_lo - cx, 0.0, cx - inner_hi)
            dy = max(inner_lo - cy, 0.0, cy - inner_hi)
            dist = math.hypot(dx, dy)
            depth = max(0.0, 1.0 - dist / border)
            row.append((0, 0, 0, int(round(peak_alpha * depth * depth))))
        pixels.append(row)
    write_png(os.path.join(ROOT, "main_window_shadow.png"), size, size, pixels)


def grey_cross(name, size, stroke, inset):
    grey = (156, 156, 156, 255)
    save(name, size, size, [
        (union(segment(inset, inset, size - inset, size - inset, stroke),
               segment(size - inset, inset, inset, size - inset, stroke)), grey),
    ])


def rounded_rect(x0, y0, x1, y1, radius):
    """A filled rectangle with round corners."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def outline(outer, inner):
    """What lies inside outer but not inside inner."""
    return lambda x, y: outer(x, y) and not inner(x, y)


def draw_controls():
    """Images of the standard controls and small popups."""
    white = (255, 255, 255, 255)
    grey = (112, 112, 112, 255)
    accent = (83, 251, 213, 255)

    # Drop-down arrows, 8 x 5: closed points down, open points up.
    save("std_dropdown.png", 8, 5, [(triangle((0, 0), (8, 0), (4, 5)), grey)])
    save("std_dropup.png", 8, 5, [(triangle((0, 5), (8, 5), (4, 0)), grey)])

    # Check boxes of the paste dialog, drawn at 36 x 36 and scaled down.
    save("paste_url/checkbox.png", 36, 36, [
        (outline(rounded_rect(2, 2, 34, 34, 5), rounded_rect(4.5, 4.5, 31.5, 31.5, 3)), (197, 197, 197, 255)),
    ])
    save("paste_url/velkora/checkbox_checked.png", 36, 36, [
        (rounded_rect(2, 2, 34, 34, 5), accent),
        (union(segment(10, 18.5, 15.5, 24, 3.4), segment(15.5, 24, 26.5, 12, 3.4)), white),
    ])

    # White cross of the warning strip, shown at 28 x 28.
    save("close-56x56.png", 56, 56, [
        (union(segment(19, 19, 37, 37, 3.5), segment(37, 19, 19, 37, 3.5)), white),
    ])

    # Network error: a grey globe with a red mark, and the retry arrow.
    save("webview_network_error.png", 86, 99, [
        (ring(43, 45, 34, 5), (197, 197, 197, 255)),
        (union(segment(9, 45, 77, 45, 3), segment(43, 11, 43, 79, 3)), (197, 197, 197, 255)),
        (ring(43, 45, 16, 3), (197, 197, 197, 255)),
        (disc(66, 78, 14), (248, 89, 89, 255)),
        (union(segment(60, 72, 72, 84, 3), segment(72, 72, 60, 84, 3)), white),
    ])
    save("network_error_retry.png", 16, 16, [
        (arc(8, 8, 5.5, 2, 330, 250), white),
        (triangle((8.5, 0), (8.5, 6.5), (13, 3)), white),
    ])

    # Paste tip picture (317 x 68 at 2x): a light panel with a "+" button.
    save("paste_tips_bg@2x.png", 634, 136, [
        (rounded_rect(0, 0, 634, 136, 12), (236, 254, 250, 255)),
        (disc(567, 68, 34), accent),
        (union(segment(549, 68, 585, 68, 7), segment(567, 50, 567, 86, 7)), white),
    ])

    # No valid address: a white card with a broken-link mark.
    save("no_valid_url_detected.png", 361, 158, [
        (rounded_rect(0, 0, 361, 158, 8), white),
        (outline(rounded_rect(0, 0, 361, 158, 8), rounded_rect(1, 1, 360, 157, 7)), (229, 227, 225, 255)),
        (disc(180.5, 64, 30), (248, 89, 89, 255)),
        (segment(180.5, 46, 180.5, 68, 6), white),
        (disc(180.5, 80, 3.5), white),
        (rounded_rect(110, 110, 251, 118, 4), (229, 227, 225, 255)),
        (rounded_rect(140, 126, 221, 132, 3), (229, 227, 225, 255)),
    ])


def polygon(points):
    """A filled polygon (even-odd rule)."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y):
                if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    hit = not hit
        return hit
    return inside


def lens(cx, cy, half_width, half_height):
    """An almond shape: the overlap of two discs above and below the centre."""
    d = (half_width * half_width - half_height * half_height) / (2.0 * half_height)
    r = d + half_height
    return lambda x, y: disc(cx, cy + d, r)(x, y) and disc(cx, cy - d, r)(x, y)


def eye(name, colour, open_eye):
    """Password eye at 40 x 40 (shown at 20 x 20): open, or shut with lashes."""
    if open_eye:
        layers = [
            (outline(lens(20, 20, 16, 10), lens(20, 20, 13.2, 7.4)), colour),
            (disc(20, 20, 5), colour),
        ]
    else:
        layers = [
            (arc(20, 6, 17, 2.8, 35, 145), colour),
            (union(segment(20, 23, 20, 29, 2.6), segment(11.5, 20.5, 8.5, 25.5, 2.6),
                   segment(28.5, 20.5, 31.5, 25.5, 2.6)), colour),
        ]
    save(name, 40, 40, layers)


def diamond(name, base, light, dark):
    """Account diamond at 120 x 104 (shown at 60 x 52)."""
    crown = [(30, 14), (90, 14), (110, 38), (10, 38)]
    pavilion = [(10, 38), (110, 38), (60, 96)]
    save(name, 120, 104, [
        (polygon(crown), light),
        (polygon(pavilion), base),
        (polygon([(30, 14), (46, 38), (10, 38)]), base),
        (polygon([(90, 14), (110, 38), (74, 38)]), base),
        (polygon([(46, 38), (74, 38), (60, 96)]), light),
        (polygon([(74, 38), (110, 38), (60, 96)]), dark),
    ])


def draw_account():
    """Images of the account dialogs and the user-centre pop-ups."""
    white = (255, 255, 255, 255)
    grey = (156, 156, 156, 255)
    accent = (83, 251, 213, 255)
    border = (229, 227, 225, 255)

    # Close cross of the account dialogs, shown at 12 x 12.
    grey_cross("x.png", 24, 2.4, 3)
    # Delete mark of a remembered e-mail address, shown at 12 x 12.
    grey_cross("download_tips_close.png", 24, 2.4, 5)

    eye("pwd_normal@2x.png", grey, False)
    eye("pwd_normal_active@2x.png", accent, False)
    eye("pwd_open@2x.png", grey, True)
    eye("pwd_open_active@2x.png", accent, True)

    # Remember-password box, shown at 18 x 18; its empty state is the
    # batch box of the downloading page's pictures (batch_chackable.png).
    save("batch_checked_velkora.png", 36, 36, [
        (rounded_rect(2, 2, 34, 34, 5), accent),
        (union(segment(10, 18.5, 15.5, 24, 3.4), segment(15.5, 24, 26.5, 12, 3.4)), white),
    ])

    # Back arrow of the password-reset link, shown at 12 x 12.
    save("back_to@2x.png", 24, 24, [
        (union(segment(5, 12, 19, 12, 2.6), segment(5, 12, 11, 6, 2.6), segment(5, 12, 11, 18, 2.6)),
         (92, 92, 92, 255)),
    ])

    # The two 210 x 143 pictures, drawn at twice that size.
    card = rounded_rect(40, 30, 380, 256, 24)
    # A padlock on a card: change the default password.
    save("change_default_pwd_img@2x.png", 420, 286, [
        (card, (236, 254, 250, 255)),
        (outline(card, rounded_rect(42, 32, 378, 254, 22)), border),
        (arc(210, 120, 44, 14, 180, 360), (92, 92, 92, 255)),
        (rounded_rect(150, 118, 270, 218, 14), accent),
        (disc(210, 158, 12), white),
        (segment(210, 160, 210, 192, 10), white),
    ])
    # An envelope with a key mark: set the first password.
    save("activate_window_img@2x.png", 420, 286, [
        (card, (236, 254, 250, 255)),
        (outline(card, rounded_rect(42, 32, 378, 254, 22)), border),
        (rounded_rect(110, 78, 310, 208, 10), white),
        (outline(rounded_rect(110, 78, 310, 208, 10), rounded_rect(115, 83, 305, 203, 6)), (92, 92, 92, 255)),
        (union(segment(116, 86, 210, 150, 5), segment(304, 86, 210, 150, 5)), (92, 92, 92, 255)),
        (disc(300, 200, 38), accent),
        (ring(286, 200, 11, 6), white),
        (union(segment(297, 200, 326, 200, 6), segment(318, 200, 318, 212, 6)), white),
    ])

    diamond("uc_normal@2x.png", (176, 176, 176, 255), (214, 214, 214, 255), (140, 140, 140, 255))
    diamond("uc_pro@2x.png", (232, 178, 72, 255), (248, 214, 140, 255), (196, 140, 40, 255))


def draw_browser_pane():
    """Images of the in-app browser pane: tab strip, address row and the
    round parse button."""
    white = (255, 255, 255, 255)
    dark = (79, 79, 79, 255)
    light = (197, 197, 197, 255)
    accent = (83, 251, 213, 255)

    # Tab strip: "+" of the new-tab button and the head's close cross.
    save("sites_tabs_add@2x.png", 24, 24, [
        (union(segment(12, 4, 12, 20, 2.4), segment(4, 12, 20, 12, 2.4)), dark),
    ])
    save("sites_tabs_close@2x.png", 20, 20, [
        (union(segment(5, 5, 15, 15, 2), segment(15, 5, 5, 15, 2)), dark),
    ])

    # Address row, 48 x 48 shown at 24 x 24: back, forward and reload, dark
    # when enabled and light grey when disabled.
    def chevron(left):
        tip, tail = (17, 35) if left else (31, 13)
        return union(segment(tail, 12, tip, 24, 3.6), segment(tip, 24, tail, 36, 3.6))

    reload_shape = union(arc(24, 24, 12, 3.6, 300, 240), triangle((25, 5), (25, 19), (35, 12)))
    for name, shape in (("prev", chevron(True)), ("next", chevron(False)), ("reload", reload_shape)):
        save("sites_tabs_%s@2x.png" % name, 48, 48, [(shape, dark)])
        save("sites_tabs_%s_disable@2x.png" % name, 48, 48, [(shape, light)])

    # Help button: a question mark in a ring, brand-coloured.
    save("sites_tabs_help_velkora.png", 48, 48, [
        (ring(24, 24, 19, 3), dark),
        (arc(24, 19, 6.5, 3.6, 180, 90), dark),
        (segment(24, 26, 24, 30, 3.6), dark),
        (disc(24, 36, 2.4), dark),
    ])

    # Parse button, 112 x 112 shown at 56 x 56: a download arrow on the
    # brand accent, and the close cross on white while the panel is open.
    save("parse_btn_download@2x_velkora.png", 112, 112, [
        (disc(56, 56, 52), accent),
        (union(segment(56, 30, 56, 70, 8), segment(38, 54, 56, 72, 8), segment(74, 54, 56, 72, 8)), white),
        (segment(34, 84, 78, 84, 8), white),
    ])
    save("parse_btn_close@2x.png", 112, 112, [
        (disc(56, 56, 52), white),
        (ring(56, 56, 51, 2), light),
        (union(segment(40, 40, 72, 72, 7), segment(72, 40, 40, 72, 7)), dark),
    ])


def main():
    white = (255, 255, 255, 255)

    shadow_frame()

    # Question mark in a thin circle, drawn large and shown at 47 x 47.
    blue = (81, 177, 243, 255)
    save("question.png", 96, 96, [
        (ring(48, 48, 44, 3.5), blue),
        (arc(48, 38, 13, 7, 180, 90), blue),
        (segment(48, 51, 48, 60, 7), blue),
        (disc(48, 72, 4.5), blue),
    ])

    # Check mark in a thin circle.
    green = (61, 175, 53, 255)
    save("ok.png", 47, 47, [
        (ring(23.5, 23.5, 21.5, 2), green),
        (union(segment(13, 24, 20.5, 31.5, 3.2), segment(20.5, 31.5, 34, 16, 3.2)), green),
    ])

    # Toast icons: white mark on a coloured disc.
    save("setting/tip.png", 32, 32, [
        (disc(16, 16, 15.5), (61, 175, 53, 255)),
        (union(segment(9, 16.5, 14, 21.5, 3), segment(14, 21.5, 23, 11.5, 3)), white),
    ])
    save("msg_failed_icon@2x.png", 32, 32, [
        (disc(16, 16, 15.5), (248, 89, 89, 255)),
        (union(segment(11, 11, 21, 21, 3), segment(21, 11, 11, 21, 3)), white),
    ])

    # Downward triangle under the floating tips.
    save("tooltip_tri_icon.png", 14, 10, [
        (triangle((0, 0), (14, 0), (7, 10)), (0, 0, 0, 204)),
    ])

    # Close crosses of the confirmation box and of closable bubbles.
    grey_cross("msg_x.png", 14, 1.6, 2.5)
    grey_cross("nav_close@2x.png", 32, 3, 8)

    draw_controls()
    draw_account()
    draw_browser_pane()
    draw_areas()


def draw_areas():
    """Runs draw() of every module in scripts/images/, in file-name order."""
    import importlib
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    if here not in sys.path:
        sys.path.insert(0, here)
    # The area modules import their shapes from this file by name.
    sys.modules.setdefault("make_images", sys.modules[__name__])
    folder = os.path.join(here, "images")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py") and not name.startswith("_"):
            importlib.import_module("images." + name[:-3]).draw()


if __name__ == "__main__":
    main()
