/*
 * Keeps the play queue and the index of its current record, and tells listeners by signal what to
 * load or show. Most moves end in playRecord, which sets the index before it emits; cue sets it
 * without asking for playback. When a track ends, mediaEnded hands the step to a PlaylistThread,
 * whose playlistOperate signal leads back to nextMedia or preMedia. saveState and restoreState
 * carry the current track, position, length, mode and volume between runs through one small file.
 * The queue has to be filled before play is called with a negative index, because the saved track
 * is looked up in it.
 */
#include "player/LPlayerList.h"

#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "player/PlaylistThread.h"
#include "store/Playlist.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int kOpNext = 1;
constexpr int kOpPrevious = 2;
constexpr int kDefaultVolume = 50;

QMediaContent mediaOf(const PlaylistRecordPtr &music)
{
    return QMediaContent(QUrl::fromLocalFile(music->path));
}
} // namespace

LPlayerList::LPlayerList(QObject *parent)
    : QObject(parent)
    , m_statePath(StoragePath::currentMusicPath())
{
    // The seed is the millisecond within the current minute, 0 to 59999: at 12.345 seconds past
    // the minute it is 12345.
    const QTime now = QTime::currentTime();
    m_random.seed(quint32(now.second() * 1000 + now.msec()));
    m_thread = new PlaylistThread(this);
    connect(m_thread, &PlaylistThread::playlistOperate, this, &LPlayerList::onPlaylistOperate);
    m_thread->startThread();
}

LPlayerList::~LPlayerList()
{
    stopThread();
}

void LPlayerList::setMusics(const QVector<PlaylistRecordPtr> &musics)
{
    m_musics = musics;
}

// A negative index brings back the saved track without emitting currentMediaChanged; zero or more
// starts that record.
void LPlayerList::play(int index)
{
    if (index < 0)
        restoreState();
    else
        playRecord(index);
}

void LPlayerList::playRecord(int index)
{
    if (!validIndex(index))
        return;
    // Set before the signals, so a directly connected slot that asks for the current record gets
    // the new one.
    m_currentIndex = index;
    // A copy rather than a reference into m_musics, which a slot changing the queue during the
    // emits could invalidate.
    const PlaylistRecordPtr music = m_musics.at(index);
    emit currentMediaChanged(music->fileId, mediaOf(music), music->title);
    emit sUpdatePlayerThumbnail(music->fileId);
    emit DataManage::instance()->sPlayMusic(music->fileId);
}

void LPlayerList::restoreState()
{
    qint32 fileId = 0, position = 0, length = 0, mode = 0, volume = 0;
    QFile file(m_statePath);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        // A short file leaves the unread fields 0.
        in >> fileId >> position >> length >> mode >> volume;
    }
    // Taken over before the track is looked up, so the mode is restored even when the saved track
    // is no longer in the queue.
    m_mode = modeFromState(mode);
    // Without a readable file the volume is still 0 here and becomes 50.
    if (volume == 0)
        volume = kDefaultVolume;
    if (fileId < 0)
        return;
    const int index = indexOfFileId(fileId);
    if (index < 0)
        return;
    m_currentIndex = index;
    const PlaylistRecordPtr music = m_musics.at(index);
    emit currentMediaShow(mediaOf(music), music->title, position, length, int(m_mode), volume);
    emit sUpdatePlayerThumbnail(music->fileId);
    QTimer::singleShot(kRestoredStateNoticeMs, this, &LPlayerList::onNotifyMusicPlayState);
}

// Maps any stored number other than Shuffle or Repeat to Loop, so a damaged file cannot put a
// value into m_mode that the switches in nextMedia and preMedia do not handle.
LPlayerList::PlaybackMode LPlayerList::modeFromState(qint32 mode)
{
    switch (mode) {
    case Shuffle:
    case Repeat:
        return PlaybackMode(mode);
    default:
        return Loop;
    }
}

void LPlayerList::saveState(int position, int duration, int volume)
{
    // With no current record the file is left as it is, so the previously saved track stays on
    // disk.
    if (!validIndex(m_currentIndex))
        return;
    // Written whole or not at all: a crash mid-write keeps the last state.
    QSaveFile file(m_statePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    // Five qint32 values in the order restoreState reads them; a change to order or width has to
    // be made in both places.
    out << qint32(currentFileId()) << qint32(position) << qint32(duration) << qint32(m_mode) << qint32(volume);
    file.commit();
}

bool LPlayerList::playByFileId(int fileId)
{
    const int index = indexOfFileId(fileId);
    if (index < 0)
        return false;
    playRecord(index);
    return true;
}

// Makes a record current and updates the thumbnail, but does not emit currentMediaChanged, so
// nothing is asked to load or play.
bool LPlayerList::cue(int index)
{
    if (!validIndex(index))
        return false;
    m_currentIndex = index;
    emit sUpdatePlayerThumbnail(m_musics.at(index)->fileId);
    return true;
}

void LPlayerList::appendMusic(PlaylistRecordPtr music)
{
    if (music)
        m_musics.append(music);
}

void LPlayerList::appendIfAbsent(int fileId, QString title, QString path)
{
    // The file id decides what counts as a duplicate; title and path are not compared.
    if (indexOfFileId(fileId) >= 0)
        return;
    PlaylistRecordPtr music(new PlaylistRecord);
    music->id = -1;
    music->fileId = fileId;
    music->path = path;
    music->title = title;
    m_musics.append(music);
}

void LPlayerList::removeAt(int index, bool startNext)
{
    if (!validIndex(index))
        return;
    m_musics.removeAt(index);
    // Nothing left is current: tracks queued later must not find a stale
    // index that names one of them without its having been loaded.
    if (m_musics.isEmpty()) {
        m_currentIndex = -1;
        return;
    }
    // The index keeps naming the record that plays; only removing that
    // record moves on.
    if (index < m_currentIndex) {
        // With record 3 current, removing record 1 shifts it to 2, so the index follows it down. A
        // removal behind the current record needs no change.
        --m_currentIndex;
    } else if (index == m_currentIndex) {
        if (!startNext) {
            // The follower has moved into the freed slot. Of three records, removing 1 cues the
            // new 1, while removing the last, 2, gives 2 % 2 = 0 and cues the first.
            cue(index % m_musics.size());
            return;
        }
        if (m_currentIndex != 0)
            --m_currentIndex;
        nextMediaByRemove(false);
    }
}

void LPlayerList::removeByFileId(int fileId, bool startNext)
{
    const int index = indexOfFileId(fileId);
    if (index >= 0)
        removeAt(index, startNext);
}

void LPlayerList::clear()
{
    m_musics.clear();
    m_currentIndex = -1;
}

PlaylistRecordPtr LPlayerList::currentMusic() const
{
    return validIndex(m_currentIndex) ? m_musics.at(m_currentIndex) : PlaylistRecordPtr();
}

int LPlayerList::currentFileId() const
{
    return validIndex(m_currentIndex) ? m_musics.at(m_currentIndex)->fileId : -1;
}

bool LPlayerList::isCurrent(int fileId) const
{
    const int index = indexOfFileId(fileId);
    return index >= 0 && index == m_currentIndex;
}

int LPlayerList::playableCount() const
{
    int playable = 0;
    for (const PlaylistRecordPtr &music : m_musics) {
        if (music->playable)
            ++playable;
    }
    return playable;
}

void LPlayerList::setPlaybackMode(PlaybackMode mode)
{
    m_mode = mode;
    emit playbackModeChanged(mode);
}

// A linear search in which the first match wins, since appendMusic does not keep out a second
// record with the same file id.
int LPlayerList::indexOfFileId(int fileId) const
{
    for (int i = 0; i < m_musics.size(); ++i) {
        if (m_musics.at(i)->fileId == fileId)
            return i;
    }
    return -1;
}

// The queue must not be empty, or the modulo divides by zero; callers check that first. The result
// may be the current index again, so Shuffle can repeat a track.
int LPlayerList::randomIndex()
{
    return int(m_random.generate() % quint32(m_musics.size()));
}

// The manual flag matters in Repeat alone: a manual step moves on, while a track that ended starts
// over.
void LPlayerList::nextMedia(bool manual)
{
    const int n = m_musics.size();
    if (n == 0)
        return;
    switch (m_mode) {
    case Loop:
        // May run one past the end for a moment; playRecord stores the wrapped value. With three
        // records, 2 becomes 3 and 3 % 3 plays 0; with nothing current, -1 becomes 0.
        ++m_currentIndex;
        playRecord(m_currentIndex % n);
        break;
    case Shuffle:
        playRecord(randomIndex());
        break;
    case Repeat:
        if (manual) {
            ++m_currentIndex;
            playRecord(m_currentIndex % n);
        } else {
            playRecord(m_currentIndex);
        }
        break;
    }
}

void LPlayerList::nextMediaByRemove(bool manual)
{
    if (m_musics.isEmpty())
        return;
    // After a removal the index already names the record to start in Loop;
    // the other modes move as next does.
    if (m_mode == Loop)
        playRecord(qMax(m_currentIndex, 0) % m_musics.size());
    else
        nextMedia(manual);
}

void LPlayerList::preMedia(bool manual)
{
    const int n = m_musics.size();
    if (n <= 1)
        return;
    m_backward = true;
    switch (m_mode) {
    case Loop:
        playRecord(qMax(m_currentIndex - 1, 0) % n);
        break;
    case Shuffle:
        playRecord(randomIndex());
        break;
    case Repeat:
        if (manual)
            playRecord(qMax(m_currentIndex - 1, 0) % n);
        else
            playRecord(m_currentIndex);
        break;
    }
}

void LPlayerList::mediaEnded()
{
    // Ends automatic advance when no queued record is marked playable, or once stopThread has
    // cleared the thread.
    if (playableCount() == 0 || !m_thread)
        return;
    m_thread->addOperation(m_backward ? kOpPrevious : kOpNext);
}

void LPlayerList::onPlaylistOperate(int op)
{
    if (op == kOpNext)
        nextMedia(false);
    else if (op == kOpPrevious)
        preMedia(false);
}

void LPlayerList::onNotifyMusicPlayState()
{
    // Checked again because the queue may have been emptied between restoreState and this delayed
    // call.
    if (validIndex(m_currentIndex))
        Playlist::instance()->notifyMediaStateChanged(currentFileId(), Playlist::Paused);
}

void LPlayerList::stopThread()
{
    if (!m_thread)
        return;
    // The order matters: ask the loop to stop, wait until it has, then delete the object. Clearing
    // the pointer makes a second call harmless, such as the destructor's after an explicit stop.
    m_thread->stopThread();
    // The loop returns at once (the delay is a wait on the condition).
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
}
