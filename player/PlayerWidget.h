#pragma once

#include "app/LanguageNotify.h"
#include "player/LPlayerList.h"
#include "store/Playlist.h"

#include <QImage>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QPixmap>
#include <QWidget>

class MediaPlayerControl;
class QPushButton;
class QTimer;

namespace Ui {
class PlayerWidget;
}

// The music player bar along the bottom of the native main window: plays
// the local files of the default play queue, with previous, play/pause and
// next, progress and seeking, title, time, thumbnail, play mode, and the
// buttons that open the volume pop-up and the play-queue panel (placed by
// the main window). LPlayerList decides what plays next; Playlist learns
// back whether the current track plays, pauses or stopped. GUI thread only.
class PlayerWidget : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit PlayerWidget(QWidget *parent = nullptr);
    // Plays through the given player, which the bar adopts (tests pass a
    // fake).
    PlayerWidget(MediaPlayerControl *player, QWidget *parent);
    ~PlayerWidget() override;

    void setThumbnail(const QPixmap &pixmap);
    void stopWorkers();
    void languageChanged() override;

    static QString formatTime(qint64 ms);
    LPlayerList *playerList() const { return m_list; }

signals:
    void playlistShow();
    void playlistHide();
    void sVoiceCtrlClicked();
    void notifyHistoryVolume(int volume);

public slots:
    void onChangeCurrentVolume(int val);
    void onPlayNext();
    void onPlayPre();
    void onTimeout();
    void onUpdateImage(int callbackId, QImage img);

private slots:
    void onPlaylistCurrentMediaChanged(int fileId, QString title, QString filePath);
    void onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onRemoveMusic(int fileId);
    void onClearMusics(int categoryId);
    void onRefreshMusics(int categoryId);
    void onAddMusic(int fileId, int playlistId);
    void onMediaError(QMediaPlayer::Error error);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onPlaybackModeChanged(LPlayerList::PlaybackMode mode);
    void onCurrentMediaChanged(int fileId, QMediaContent mdeia, QString title);
    void onCurrentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration, int playmode,
                            int volume);
    void onDurationChanged(qint64 duration);
    void onPositionChanged(qint64 position);
    void onStateChanged(QMediaPlayer::State state);
    void onPlayBtnClicked();
    void onRecycleBtnClicked();
    void onSliderMoved();
    void onSliderPressed();
    void onUpdatePlayerThumbnail(int fileId);
    void onClickvValueChanged(int val);
    void onRereshRecordDuration();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static constexpr int kSliderRange = 13000;
    static constexpr int kProgressIntervalMs = 200;
    static constexpr int kRestoreNoticeMs = 5000;
    static constexpr int kEndSeekMarginMs = 500;

    void init();
    void updateControls();
    void updateTitleText();
    void updateTimeText(qint64 position);
    // The time, or in its place why the current track cannot play.
    void showTime();
    // Loads media into the player; play starts it, else it stays stopped
    // (cued or restored). Forgets the last track's fault.
    void loadMedia(const QMediaContent &media, bool play);
    void seekToSlider(int value);
    void setPlayButtonStyle(const QString &image, const QString &hoverImage);
    void setModeButtonStyle(QPushButton *button, const QString &image, const QString &disabledImage,
                            const QString &hoverImage);
    void loadThumbnail(int fileId);
    // Asks the search worker for the cover at url; the answer comes by id.
    int requestCover(const QString &url);
    // Stops and unloads the player; the cover goes with the track.
    void emptyPlayer();
    // Clears the cover and drops the answers still awaited for it.
    void forgetCover();
    // Tracks queued while none is current (queued into an empty queue, or
    // a saved track that is queued no more): the first one becomes current,
    // loaded and stopped, so that the bar names it and Play starts it.
    void cueFirstTrack();
    // Loads the current record stopped and names it.
    void cueCurrentTrack();
    int sliderValueFor(qint64 position) const;

    Ui::PlayerWidget *m_ui;
    MediaPlayerControl *m_player;
    LPlayerList *m_list = nullptr;
    QTimer *m_progressTimer = nullptr;
    qint64 m_duration = 0;
    qint64 m_restoredPosition = 0;
    bool m_sliderPressed = false;
    QString m_title;
    int m_imageRequestId = -1;
    int m_coverDecodeId = -1;
    // Whether the bar asked the player to play: a track that fails while
    // the bar only loaded it must not start the next one by itself.
    bool m_playWanted = false;
    // Why the current track failed, shown where the time goes.
    enum class TrackFault { None, Missing, Unplayable };
    TrackFault m_fault = TrackFault::None;
    QString m_timeText;
};
