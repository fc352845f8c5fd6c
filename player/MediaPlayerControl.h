#pragma once

#include <QMediaContent>
#include <QMediaPlayer>
#include <QObject>

// The calls and signals of the media player that the player bar uses. The
// program plays through QtMediaPlayerControl; tests drive a fake.
class MediaPlayerControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setMedia(const QMediaContent &media) = 0;
    virtual QMediaContent media() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual QMediaPlayer::State state() const = 0;
    virtual qint64 duration() const = 0;
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 position) = 0;
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;

signals:
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    void stateChanged(QMediaPlayer::State state);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void error(QMediaPlayer::Error error);
};

// The program's player: Qt's media player, created without flags.
class QtMediaPlayerControl : public MediaPlayerControl
{
    Q_OBJECT
public:
    explicit QtMediaPlayerControl(QObject *parent = nullptr);

    void setMedia(const QMediaContent &media) override { m_player->setMedia(media); }
    QMediaContent media() const override { return m_player->media(); }
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    void stop() override { m_player->stop(); }
    QMediaPlayer::State state() const override { return m_player->state(); }
    qint64 duration() const override { return m_player->duration(); }
    qint64 position() const override { return m_player->position(); }
    void setPosition(qint64 position) override { m_player->setPosition(position); }
    int volume() const override { return m_player->volume(); }
    void setVolume(int volume) override { m_player->setVolume(volume); }

    // False when no media service could be loaded (no back end installed).
    bool isAvailable() const { return m_player->isAvailable(); }

private:
    QMediaPlayer *m_player;
};
