/*
 * Relays the signals of an owned Qt media player, unchanged, as those of the MediaPlayerControl
 * interface.
 */
#include "player/MediaPlayerControl.h"

QtMediaPlayerControl::QtMediaPlayerControl(QObject *parent)
    : MediaPlayerControl(parent)
    , m_player(new QMediaPlayer(this))
{
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaPlayerControl::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MediaPlayerControl::positionChanged);
    connect(m_player, &QMediaPlayer::stateChanged, this, &MediaPlayerControl::stateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerControl::mediaStatusChanged);
    // QMediaPlayer::error names both a getter and a signal, so the overload is picked by its
    // argument.
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &MediaPlayerControl::error);
}
