#pragma once

#include "store/PlaylistRecord.h"

#include <QMediaContent>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

class PlaylistThread;

// The play order behind the player bar: the queued tracks, the current one,
// what plays next in each play mode, the delayed automatic move after a
// track ends or fails, and the player state file (last track, position,
// length, mode and volume). It plays nothing itself; it announces what to
// load. GUI thread only, except its worker.
class LPlayerList : public QObject
{
    Q_OBJECT
public:
    // Stored as a 32-bit integer in the player state file.
    enum PlaybackMode : qint32 { Loop = 1, Shuffle = 2, Repeat = 3 };
    Q_ENUM(PlaybackMode)

    explicit LPlayerList(QObject *parent = nullptr);
    ~LPlayerList() override;

    void setMusics(const QVector<PlaylistRecordPtr> &musics);
    // index >= 0 plays that record; index < 0 restores the saved state.
    void play(int index);
    bool playByFileId(int fileId);
    // Makes the record at index current without starting it: the bar loads
    // it stopped, and its play button starts it. Out-of-range indexes
    // change nothing.
    bool cue(int index);
    void appendMusic(PlaylistRecordPtr music);
    void appendIfAbsent(int fileId, QString title, QString path);
    // Removing the current record moves on. With startNext it starts the
    // record that follows, as after a track ends; without, that record is
    // only made current (as cue() does) and the bar loads it stopped.
    void removeAt(int index, bool startNext = true);
    void removeByFileId(int fileId, bool startNext = true);
    void clear();
    void resetCurrentIndex() { m_currentIndex = -1; }
    int count() const { return m_musics.size(); }
    int currentIndex() const { return m_currentIndex; }
    PlaylistRecordPtr currentMusic() const;
    int currentFileId() const;
    bool isCurrent(int fileId) const;
    int playableCount() const;
    void setPlaybackMode(PlaybackMode mode);
    PlaybackMode playbackMode() const { return m_mode; }
    void clearBackward() { m_backward = false; }
    bool isBackward() const { return m_backward; }
    void saveState(int position, int duration, int volume);
    void stopThread();

    // Tests make the shuffle picks repeatable.
    void setRandomSeed(quint32 seed) { m_random.seed(seed); }
    // Tests point the state file elsewhere; the program keeps the default.
    void setStatePath(const QString &path) { m_statePath = path; }

public slots:
    void nextMedia(bool manual = false);
    void nextMediaByRemove(bool manual = false);
    void preMedia(bool manual = false);
    void mediaEnded();
    void onPlaylistOperate(int op);

signals:
    void playbackModeChanged(LPlayerList::PlaybackMode mode);
    void currentMediaChanged(int fileId, QMediaContent mdeia, QString title);
    void currentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration, int playmode,
                          int volume);
    void sUpdatePlayerThumbnail(int fileId);

private slots:
    void onNotifyMusicPlayState();

private:
    static constexpr int kRestoredStateNoticeMs = 3000;

    void restoreState();
    // The stored mode when it names one, else Loop: a damaged state file
    // can hold any number.
    static PlaybackMode modeFromState(qint32 mode);
    // Starts the record at index; out-of-range indexes start nothing.
    void playRecord(int index);
    int indexOfFileId(int fileId) const;
    int randomIndex();
    bool validIndex(int index) const { return index >= 0 && index < m_musics.size(); }

    QVector<PlaylistRecordPtr> m_musics;
    int m_currentIndex = -1;
    PlaybackMode m_mode = Loop;
    bool m_backward = false;
    PlaylistThread *m_thread = nullptr;
    QRandomGenerator m_random;
    QString m_statePath;
};
