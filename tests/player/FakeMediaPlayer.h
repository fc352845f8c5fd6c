#pragma once

#include "player/MediaPlayerControl.h"

#include <QSet>
#include <QTimer>

// A media player that the test drives: it keeps what the bar sets and
// reports only what the test tells it to (loading, end, errors). A file the
// test calls missing fails as Qt's player fails it: a resource error, a
// moment after it is loaded or played, whether the player plays or not.
class FakeMediaPlayer : public MediaPlayerControl
{
public:
    void setMedia(const QMediaContent &media) override
    {
        if (m_state != QMediaPlayer::StoppedState)
            setState(QMediaPlayer::StoppedState);
        m_media = media;
        m_position = 0;
        m_duration = 0;
        reportIfMissing();
    }
    QMediaContent media() const override { return m_media; }
    void play() override
    {
        if (isMissing())
            reportIfMissing();
        else if (!m_media.isNull())
            setState(QMediaPlayer::PlayingState);
    }
    void pause() override
    {
        if (m_state == QMediaPlayer::PlayingState)
            setState(QMediaPlayer::PausedState);
    }
    void stop() override
    {
        if (m_state != QMediaPlayer::StoppedState) {
            m_position = 0;
            setState(QMediaPlayer::StoppedState);
        }
    }
    QMediaPlayer::State state() const override { return m_state; }
    qint64 duration() const override { return m_duration; }
    qint64 position() const override { return m_position; }
    void setPosition(qint64 position) override
    {
        m_position = position;
        emit positionChanged(position);
    }
    int volume() const override { return m_volume; }
    void setVolume(int volume) override { m_volume = volume; }

    // The loaded media reports its length and that it is buffered.
    void load(qint64 duration)
    {
        m_duration = duration;
        emit durationChanged(duration);
        emit mediaStatusChanged(QMediaPlayer::BufferedMedia);
    }
    void reachEnd() { emit mediaStatusChanged(QMediaPlayer::EndOfMedia); }
    void fail() { emit error(QMediaPlayer::FormatError); }
    void setMissing(const QString &file) { m_missing.insert(file); }
    QString file() const { return m_media.request().url().toLocalFile(); }

private:
    bool isMissing() const { return !m_media.isNull() && m_missing.contains(file()); }
    void reportIfMissing()
    {
        if (!isMissing())
            return;
        const QString missing = file();
        QTimer::singleShot(0, this, [this, missing] {
            if (file() == missing)
                emit error(QMediaPlayer::ResourceError);
        });
    }
    void setState(QMediaPlayer::State state)
    {
        m_state = state;
        emit stateChanged(state);
    }

    QMediaContent m_media;
    QMediaPlayer::State m_state = QMediaPlayer::StoppedState;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    int m_volume = 100;
    QSet<QString> m_missing;
};
