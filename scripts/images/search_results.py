"""Pictures of the photo result rows: the up arrow of an open format list and the one-click
download mark that the bar buttons show until their text is set."""

from make_images import save, segment, union

WHITE = (255, 255, 255, 255)
ACCENT = (83, 251, 213, 255)


def draw():
    # The kind badges ins_picture_sm@2x.png and ins_video_sm@2x.png are the
    # batch page's (paste.py): both lists show the same ones.
    save("download_list_widget/arrow_up_velkora.png", 40, 40, [
        (union(segment(12, 24, 20, 16, 3.4), segment(20, 16, 28, 24, 3.4)), ACCENT),
    ])
    save("fast_download@2x.png", 32, 32, [
        (union(segment(16, 5, 16, 21, 3.2), segment(9, 15, 16, 22, 3.2), segment(23, 15, 16, 22, 3.2),
               segment(7, 27, 25, 27, 3.2)), ACCENT),
    ])
