"""Images of the music player bar and the play-queue panel."""

from make_images import arc, disc, grey_cross, outline, rounded_rect, save, segment, triangle, union

ACCENT = (83, 251, 213, 255)
ACCENT_HOVER = (60, 222, 186, 255)
DARK = (79, 79, 79, 255)
LIGHT = (197, 197, 197, 255)
GREY = (156, 156, 156, 255)
WHITE = (255, 255, 255, 255)


def play_shape(c, size):
    """A right-pointing triangle centred on c, a little right of centre."""
    h = size / 2.0
    return triangle((c - h * 0.75, c - h), (c - h * 0.75, c + h), (c + h, c))


def pause_shape(c, size, bar):
    h = size / 2.0
    return union(rounded_rect(c - h, c - h, c - h + bar, c + h, bar / 3.0),
                 rounded_rect(c + h - bar, c - h, c + h, c + h, bar / 3.0))


def skip_shape(size, forward):
    """Previous or next: a triangle against a bar, in a size x size square."""
    c = size / 2.0
    h = size * 0.26
    if forward:
        return union(triangle((c - h, c - h), (c - h, c + h), (c + h * 0.8, c)),
                     rounded_rect(c + h * 0.8, c - h, c + h * 0.8 + size * 0.09, c + h, 0.6))
    return union(triangle((c + h, c - h), (c + h, c + h), (c - h * 0.8, c)),
                 rounded_rect(c - h * 0.8 - size * 0.09, c - h, c - h * 0.8, c + h, 0.6))


def loop_shape(one):
    """Two arrows chasing round a rounded loop, 24 x 24; with a "1" for Repeat."""
    shapes = [
        arc(12, 12, 7.5, 1.8, 200, 340),
        arc(12, 12, 7.5, 1.8, 20, 160),
        triangle((17.5, 4.5), (21.5, 7.4), (17.2, 9.6)),
        triangle((6.5, 19.5), (2.5, 16.6), (6.8, 14.4)),
    ]
    if one:
        shapes += [segment(12, 9.5, 12, 14.8, 1.6), segment(12, 9.5, 10.6, 10.8, 1.4)]
    return union(*shapes)


def shuffle_shape():
    """Two crossing arrows, 24 x 24."""
    return union(
        segment(4, 7, 8.5, 7, 1.7), segment(8.5, 7, 15, 17, 1.7), segment(15, 17, 18.5, 17, 1.7),
        triangle((18, 13.8), (22, 17), (18, 20.2)),
        segment(4, 17, 8.5, 17, 1.7), segment(8.5, 17, 15, 7, 1.7), segment(15, 7, 18.5, 7, 1.7),
        triangle((18, 3.8), (22, 7), (18, 10.2)),
    )


def speaker_shape():
    """A loudspeaker with two sound waves, 24 x 24."""
    return union(
        rounded_rect(3, 9, 7.5, 15, 1),
        triangle((6.5, 9.5), (13, 4), (13, 20)),
        triangle((6.5, 14.5), (13, 4), (13, 20)),
        arc(13, 12, 4, 1.7, 300, 60),
        arc(13, 12, 7.5, 1.7, 300, 60),
    )


def queue_shape():
    """The play queue: three lines and a small note, 24 x 24."""
    return union(
        segment(3.5, 6, 14, 6, 1.8), segment(3.5, 11, 14, 11, 1.8), segment(3.5, 16, 9.5, 16, 1.8),
        segment(18.5, 6.5, 18.5, 17.5, 1.7), segment(18.5, 6.5, 21.5, 8, 1.7),
        disc(16.2, 17.6, 2.5),
    )


def draw():
    # Play/pause of the bar, 40 x 40: white marks on the accent disc.
    for suffix, colour in (("", ACCENT), ("hover", ACCENT_HOVER)):
        save("player_%splay_velkora.png" % suffix, 40, 40, [
            (disc(20, 20, 19.5), colour),
            (play_shape(20.8, 14), WHITE),
        ])
        save("player_%spause_velkora.png" % suffix, 40, 40, [
            (disc(20, 20, 19.5), colour),
            (pause_shape(20, 13, 4.2), WHITE),
        ])
    save("player_play-disable.png", 40, 40, [
        (disc(20, 20, 19.5), (225, 225, 225, 255)),
        (play_shape(20.8, 14), WHITE),
    ])

    # Previous and next, 28 x 28: dark, brand on hover, light when disabled.
    for name, forward in (("pre", False), ("next", True)):
        shape = skip_shape(28, forward)
        save("player_%s.png" % name, 28, 28, [(shape, DARK)])
        save("player_%s_h_velkora.png" % name, 28, 28, [(shape, ACCENT)])
        save("player_%s-disable.png" % name, 28, 28, [(shape, LIGHT)])

    # Play-mode button, 24 x 24: Loop, Shuffle and Repeat.
    for name, shape in (("player_recycle", loop_shape(False)), ("player_random", shuffle_shape()),
                        ("player_recycle-1", loop_shape(True))):
        save(name + ".png", 24, 24, [(shape, DARK)])
        save(name + "-disable.png", 24, 24, [(shape, LIGHT)])
        save(name + "_h_velkora.png", 24, 24, [(shape, ACCENT)])

    # Volume and play-queue buttons, 24 x 24.
    for name, shape in (("player_voice", speaker_shape()), ("player_playlist", queue_shape())):
        save(name + ".png", 24, 24, [(shape, DARK)])
        save(name + "_h_velkora.png", 24, 24, [(shape, ACCENT)])

    # Play-queue panel: the row buttons, the clear button and the close cross.
    save("playlist_play.png", 18, 18, [(play_shape(9.6, 9), GREY)])
    save("playlist_pause.png", 18, 18, [(pause_shape(9, 9, 2.8), ACCENT)])
    save("playlist_empty.png", 22, 22, [
        (union(segment(5, 6.5, 17, 6.5, 1.5), segment(9, 4.5, 13, 4.5, 1.5)), GREY),
        (outline(rounded_rect(6.5, 7, 15.5, 18, 1.5), rounded_rect(8, 7, 14, 16.5, 0.8)), GREY),
        (union(segment(9.8, 9.5, 9.8, 14.5, 1.1), segment(12.2, 9.5, 12.2, 14.5, 1.1)), GREY),
    ])
    grey_cross("playlist_close.png", 20, 1.6, 5)
    # The playing row's mark: three equaliser bars in the accent colour.
    save("playlist_music_icon.png", 20, 20, [
        (union(rounded_rect(3, 8, 6, 17, 1), rounded_rect(8.5, 3, 11.5, 17, 1),
               rounded_rect(14, 10, 17, 17, 1)), ACCENT),
    ])
