"""Images of the home page, its help overlays and tips, the empty-list
placeholder, the paste tile and the report dialog."""

from make_images import (arc, disc, outline, polygon, ring, rounded_rect, save, segment, triangle, union)

WHITE = (255, 255, 255, 255)
DARK = (16, 20, 23, 255)
GREY = (156, 156, 156, 255)
LIGHT = (229, 232, 236, 255)
PALE = (241, 244, 248, 255)
ACCENT = (83, 251, 213, 255)
ACCENT_SOFT = (212, 254, 244, 255)
TEXT_GREY = (121, 121, 121, 255)


def digit(n, x0, y0, w, h, stroke):
    """The digits 1 to 3 as strokes in the box (x0, y0, w, h)."""
    cx = x0 + w / 2.0
    if n == 1:
        return union(segment(cx, y0, cx, y0 + h, stroke), segment(cx, y0, cx - w * 0.3, y0 + h * 0.2, stroke))
    if n == 2:
        r = w / 2.0
        return union(arc(cx, y0 + r, r, stroke, 180, 20),
                     segment(cx + r * 0.94, y0 + r * 1.34, x0, y0 + h, stroke),
                     segment(x0, y0 + h, x0 + w, y0 + h, stroke))
    r = h / 4.0
    return union(arc(cx, y0 + r, r, stroke, 200, 90), arc(cx, y0 + 3 * r, r, stroke, 270, 160))


def magnifier(cx, cy, r, stroke):
    return union(ring(cx, cy, r, stroke), segment(cx + r * 0.72, cy + r * 0.72, cx + r * 1.6, cy + r * 1.6, stroke))


def card_picture(name, width, height, layers):
    """A step picture: a white panel with a light border and its drawing."""
    panel = rounded_rect(0, 0, width, height, 12)
    save(name, width, height, [(panel, WHITE), (outline(panel, rounded_rect(1.5, 1.5, width - 1.5, height - 1.5, 11)),
                                                LIGHT)] + layers)


def draw_home():
    # The first-time tip's pointer, 14 x 10, and the how-to link's icon.
    save("black_triangle_tip@2x.png", 28, 20, [(triangle((0, 0), (28, 0), (14, 20)), (0, 0, 0, 178))])
    save("home_howtodownload_logo.png", 32, 32, [
        (ring(16, 16, 13.5, 2.6), TEXT_GREY),
        (arc(16, 12.5, 4.5, 2.6, 180, 90), TEXT_GREY),
        (segment(16, 17, 16, 19.5, 2.6), TEXT_GREY),
        (disc(16, 24, 1.8), TEXT_GREY),
    ])
    # Search box: the clear cross and the search button.
    save("std_input_x.png", 32, 32, [
        (disc(16, 16, 9), (197, 197, 197, 255)),
        (union(segment(12.5, 12.5, 19.5, 19.5, 1.8), segment(19.5, 12.5, 12.5, 19.5, 1.8)), WHITE),
    ])
    save("home_search@2x_velkora.png", 48, 48, [(magnifier(20, 20, 12, 4.4), DARK)])
    save("home_popular_arrow@2x.png", 12, 20, [(union(segment(3, 3, 9, 10, 2.4), segment(9, 10, 3, 17, 2.4)),
                                                (51, 51, 51, 255))])
    # A site without its own icon: a globe.
    save("home_page_default_site_icon.png", 80, 80, [
        (disc(40, 40, 38), PALE),
        (ring(40, 40, 24, 3.5), GREY),
        (union(segment(16, 40, 64, 40, 3), segment(40, 16, 40, 64, 3)), GREY),
        (outline(disc(40, 40, 13.5), disc(40, 40, 10.5)), GREY),
    ])


def draw_tips_and_placeholders():
    # The format tip's bubble, 344 x 187, pointing left at the result's
    # download button.
    save("fast_download_tip.png", 344, 187, [
        (union(rounded_rect(12, 0, 344, 187, 12), triangle((0, 73), (14, 61), (14, 85))), (16, 20, 23, 235)),
    ])
    # Empty list: an open box, drawn at twice its 143 x 131.
    save("downloaded_noresultsfound.png", 286, 262, [
        (disc(143, 140, 110), PALE),
        (polygon([(63, 120), (223, 120), (203, 210), (83, 210)]), WHITE),
        (outline(polygon([(63, 120), (223, 120), (203, 210), (83, 210)]),
                 polygon([(69, 125), (217, 125), (198, 205), (88, 205)])), GREY),
        (polygon([(63, 120), (93, 80), (193, 80), (223, 120)]), LIGHT),
        (segment(118, 150, 168, 150, 6), GREY),
    ])
    # The paste tile's plus, shown at 105 x 101.
    save("download_list_widget/parse_add.png", 210, 202, [
        (disc(105, 101, 96), (189, 125, 255, 40)),
        (disc(105, 101, 72), (189, 125, 255, 255)),
        (union(segment(105, 71, 105, 131, 12), segment(75, 101, 135, 101, 12)), WHITE),
    ])
    # The report dialog's title icon, 16 x 16.
    save("msg_info_icon@2x.png", 32, 32, [
        (disc(16, 16, 15), ACCENT),
        (disc(16, 9.5, 2.3), DARK),
        (segment(16, 14.5, 16, 23.5, 3.4), DARK),
    ])


def draw_help_steps():
    """The three steps of the how-to overlay, 260 x 196 each."""
    w, h = 260, 196
    card_picture("HowToDownload_1_velkora.png", w, h, [
        (rounded_rect(24, 78, 236, 118, 20), WHITE),
        (outline(rounded_rect(24, 78, 236, 118, 20), rounded_rect(27, 81, 233, 115, 17)), ACCENT),
        (rounded_rect(44, 94, 150, 102, 4), LIGHT),
        (magnifier(209, 96, 8, 3), DARK),
        (union(rounded_rect(60, 40, 116, 62, 8), rounded_rect(124, 40, 200, 62, 8)), PALE),
        (rounded_rect(124, 40, 200, 62, 8), DARK),
    ])
    card_picture("HowToDownload_2_velkora.png", w, h, [
        (rounded_rect(20, 50, 240, 146, 10), PALE),
        (rounded_rect(32, 62, 100, 134, 6), LIGHT),
        (triangle((58, 86), (58, 110), (78, 98)), WHITE),
        (rounded_rect(112, 70, 220, 78, 4), GREY),
        (rounded_rect(112, 88, 180, 95, 3), LIGHT),
        (rounded_rect(112, 108, 158, 130, 6), ACCENT),
        (rounded_rect(166, 108, 212, 130, 6), ACCENT),
        (union(segment(124, 119, 146, 119, 3), segment(178, 119, 200, 119, 3)), DARK),
    ])
    card_picture("HowToDownload_3_velkora.png", w, h, [
        (rounded_rect(70, 34, 190, 66, 8), ACCENT),
        (union(segment(130, 40, 130, 56, 3.4), segment(122, 49, 130, 57, 3.4), segment(138, 49, 130, 57, 3.4)), DARK),
        (rounded_rect(70, 76, 190, 166, 8), WHITE),
        (outline(rounded_rect(70, 76, 190, 166, 8), rounded_rect(71.5, 77.5, 188.5, 164.5, 7)), LIGHT),
        (rounded_rect(70, 100, 190, 124, 0), ACCENT_SOFT),
        (union(rounded_rect(84, 86, 150, 92, 3), rounded_rect(84, 109, 160, 115, 3), rounded_rect(84, 132, 140, 138, 3),
               rounded_rect(84, 150, 156, 156, 3)), GREY),
    ])


def draw_sites_steps():
    """The sites overlay: number badges (32 x 36, drawn at twice), three
    step pictures (260 x 248) and the picture that flies to the tab."""
    for n in (1, 2, 3):
        save("HowDLSites_N_%d_velkora.png" % n, 64, 72, [
            (disc(32, 36, 30), ACCENT),
            (digit(n, 24, 22, 16, 28, 4.6), DARK),
        ])
    w, h = 260, 248
    browser = rounded_rect(20, 30, 240, 218, 10)
    bar = [(browser, PALE), (rounded_rect(20, 30, 240, 58, 10), LIGHT), (rounded_rect(60, 38, 220, 50, 6), WHITE)]
    card_picture("HowDLSites_1_velkora.png", w, h, bar + [
        (union(disc(70, 100, 18), disc(130, 100, 18), disc(190, 100, 18),
               disc(70, 162, 18), disc(130, 162, 18), disc(190, 162, 18)), WHITE),
        (ring(130, 100, 18, 3), ACCENT),
        (union(segment(130, 100, 142, 124, 4), segment(130, 100, 150, 108, 4)), DARK),
    ])
    card_picture("HowDLSites_2_velkora.png", w, h, bar + [
        (rounded_rect(36, 72, 224, 178, 8), DARK),
        (disc(130, 125, 22), WHITE),
        (triangle((123, 113), (123, 137), (142, 125)), DARK),
        (rounded_rect(36, 190, 224, 196, 3), LIGHT),
        (rounded_rect(36, 190, 120, 196, 3), ACCENT),
    ])
    card_picture("HowDLSites_3_velkora.png", w, h, bar + [
        (rounded_rect(36, 72, 224, 130, 8), LIGHT),
        (disc(196, 160, 22), ACCENT),
        (union(segment(196, 148, 196, 168, 4), segment(188, 161, 196, 169, 4), segment(204, 161, 196, 169, 4)), DARK),
        (rounded_rect(40, 146, 160, 206, 8), WHITE),
        (union(rounded_rect(52, 156, 130, 162, 3), rounded_rect(52, 173, 140, 179, 3),
               rounded_rect(52, 190, 120, 196, 3)), GREY),
    ])
    # The card as it shrinks away: a light card with three small steps.
    save("how_to_download_for_sites.png", 204, 120, [
        (rounded_rect(0, 0, 204, 120, 10), (247, 251, 255, 255)),
        (rounded_rect(52, 12, 152, 20, 4), GREY),
        (union(rounded_rect(14, 34, 66, 96, 6), rounded_rect(76, 34, 128, 96, 6), rounded_rect(138, 34, 190, 96, 6)),
         PALE),
        (union(disc(40, 60, 8), disc(102, 60, 8), disc(164, 60, 8)), ACCENT),
        (rounded_rect(76, 104, 128, 112, 4), ACCENT),
    ])


def draw():
    draw_home()
    draw_tips_and_placeholders()
    draw_help_steps()
    draw_sites_steps()
