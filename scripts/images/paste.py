"""Images of the paste dialog and the batch page: the checked state of the
batch check boxes, the picture and video badges of the picture rows and the
paste dialog's close cross, and the parse dialog's frame background."""

import os

from make_images import (ROOT, grey_cross, rounded_rect, save, segment, triangle, union, write_png)

ACCENT = (83, 251, 213, 255)
WHITE = (255, 255, 255, 255)


def draw():
    # The ticked box: an accent square with a white tick, at 32 x 32 and at
    # twice that for Qt's @2x lookup (the plain name is the search rows'
    # form picture, the @2x one the 16 px icon of the batch bars).
    for name, k in (("batch_checked.png", 1), ("batch_checked@2x.png", 2)):
        tick = union(segment(9 * k, 16.5 * k, 14 * k, 21.5 * k, 3.2 * k),
                     segment(14 * k, 21.5 * k, 23.5 * k, 11 * k, 3.2 * k))
        save(name, 32 * k, 32 * k, [(rounded_rect(1 * k, 1 * k, 31 * k, 31 * k, 5 * k), ACCENT), (tick, WHITE)])

    # 16 px badges at 2x, white on the row's dark badge box.
    play = triangle((11, 8), (11, 24), (24, 16))
    save("batch_ins_video@2x.png", 32, 32, [(play, WHITE)])
    save("ins_video_sm@2x.png", 32, 32, [(play, WHITE)])
    frame = union(segment(5, 7, 27, 7, 2.5), segment(27, 7, 27, 25, 2.5), segment(27, 25, 5, 25, 2.5),
                  segment(5, 25, 5, 7, 2.5))
    hills = union(triangle((7, 23), (14, 13), (20, 23)), triangle((15, 23), (20, 17), (25, 23)))
    save("ins_picture_sm@2x.png", 32, 32, [(frame, WHITE), (hills, WHITE)])

    grey_cross("paste_url/close.png", 24, 2, 6)

    # The parse dialog's frame: plain white, as the dialog looks without
    # it; written directly, since sampling adds nothing to a flat image.
    width, height = 528, 544
    write_png(os.path.join(ROOT, "parse_window_bg.png"), width, height,
              [[(255, 255, 255, 255)] * width for _ in range(height)])
