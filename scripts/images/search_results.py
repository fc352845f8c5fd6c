"""Pictures of the photo result rows: the kind badges over the thumbnail
(picture and video), the up arrow of an open format list and the one-click
download mark that the bar buttons show until their text is set."""

from make_images import outline, rounded_rect, save, segment, triangle, union

WHITE = (255, 255, 255, 255)
ACCENT = (83, 251, 213, 255)


def picture_badge():
    """A white framed landscape, 16 x 16 at 1x, drawn at 2x."""
    frame = outline(rounded_rect(3, 5, 29, 27, 3), rounded_rect(5.5, 7.5, 26.5, 24.5, 1.5))
    save("ins_picture_sm@2x.png", 32, 32, [
        (frame, WHITE),
        (triangle((7, 23), (14, 13), (20, 23)), WHITE),
        (triangle((15, 23), (20, 16), (25, 23)), WHITE),
    ])


def video_badge():
    """A white film frame with a play mark, 16 x 16 at 1x, drawn at 2x."""
    frame = outline(rounded_rect(3, 6, 29, 26, 4), rounded_rect(5.5, 8.5, 26.5, 23.5, 2))
    save("ins_video_sm@2x.png", 32, 32, [
        (frame, WHITE),
        (triangle((13, 11), (13, 21), (21, 16)), WHITE),
    ])


def draw():
    picture_badge()
    video_badge()
    save("download_list_widget/arrow_up_velkora.png", 40, 40, [
        (union(segment(12, 24, 20, 16, 3.4), segment(20, 16, 28, 24, 3.4)), ACCENT),
    ])
    save("fast_download@2x.png", 32, 32, [
        (union(segment(16, 5, 16, 21, 3.2), segment(9, 15, 16, 22, 3.2), segment(23, 15, 16, 22, 3.2),
               segment(7, 27, 25, 27, 3.2)), ACCENT),
    ])
