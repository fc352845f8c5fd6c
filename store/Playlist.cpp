/*
 * Changes the play queue through Database, then emits the signals that tell listeners what
 * changed. Playing or adding one song looks it up in the library first, and an unknown file id
 * ends the call with nothing queued or announced. Both go through insertMusic(), which keeps a
 * file from being queued twice in one category, while Play All swaps a whole category in one call.
 * No queue content is held here, so reads go to the database.
 */
#include "store/Playlist.h"

#include "store/Database.h"
#include "store/LibraryItem.h"
#include "store/LibraryRowReader.h"

#include <QDebug>

Playlist *Playlist::instance()
{
    static Playlist *const playlist = new Playlist;
    return playlist;
}

Playlist::Playlist()
    : m_database(Database::instance())
{
}

QVector<PlaylistRecordPtr> Playlist::getMusics(int categoryId)
{
    return m_database->getPlaylistItems(categoryId);
}

PlaylistRecordPtr Playlist::getMusicByPlaylistId(int playlistId)
{
    return m_database->getPlaylistItem(playlistId);
}

bool Playlist::insertMusic(const LibraryItemPtr &item, int categoryId, bool notifyAlready)
{
    // Sent before the lookup, so the player shows even when the song is already queued or cannot
    // be written.
    emit sShowPlayer(true);
    // A negative id means this category has no entry for the file yet.
    if (m_database->getPlaylistId(item->insert_time, categoryId) < 0) {
        const int playlistId = m_database->addPlaylistItem(item->insert_time, categoryId, item->path,
                                                           item->title, item->duration);
        if (playlistId <= 0) {
            qDebug() << "[Playlist] cannot queue" << item->insert_time;
            return false;
        }
        emit sAddMusic(item->insert_time, playlistId);
        return true;
    }
    if (notifyAlready)
        emit sAlreadyInPlaylist(item->insert_time);
    return false;
}

void Playlist::playMusic(int fileId, int categoryId)
{
    const LibraryItemPtr item = m_database->getLibraryItem(fileId);
    if (!item)
        return;
    // The result is ignored on purpose: a song that is already queued still starts, and false
    // holds back the already-queued notice.
    insertMusic(item, categoryId, false);
    qDebug() << "######################playMusic" << item->path;
    emit sCurrentMediaChanged(fileId, item->title, item->path);
}

bool Playlist::addMusic(int fileId, int categoryId)
{
    const LibraryItemPtr item = m_database->getLibraryItem(fileId);
    if (!item)
        return false;
    return insertMusic(item, categoryId, true);
}

QVector<LibraryItemPtr> Playlist::getAllMusics()
{
    return m_database->queryLibraryItems(LibraryRowReader::selection()
                                         + QStringLiteral("AND medialocation = 1 ORDER BY fileId DESC"));
}

void Playlist::playAllMusic(int categoryId)
{
    const QVector<LibraryItemPtr> items = getAllMusics();
    if (items.isEmpty())
        return;
    // The old queue goes only together with the new one being written.
    if (!m_database->replacePlaylistCategory(categoryId, items)) {
        qDebug() << "[Playlist] Play All failed, queue kept";
        return;
    }
    emit sShowPlayer(true);
    emit sRefreshMusics(categoryId);
    // The list is newest first, so the newest file starts; items keeps its record alive while the
    // listeners run.
    const LibraryItemPtr &first = items.first();
    emit sCurrentMediaChanged(first->insert_time, first->title, first->path);
}

void Playlist::removeMusic(int fileId)
{
    m_database->deletePlaylistByFileId(fileId);
    emit sRemoveMusic(fileId);
}

void Playlist::clearMusics(int categoryId)
{
    m_database->deletePlaylistCategory(categoryId);
    emit sClearMusics(categoryId);
    emit sShowPlayer(false);
}

void Playlist::setCurrentMediaPlaying(int fileId, bool playing)
{
    // Stopped is never sent from here: true gives Playing (1), false gives Paused (2).
    emit sCurrentMediaStateChanged(fileId, playing ? Playing : Paused);
}

void Playlist::notifyMediaStateChanged(int fileId, PlaylistState state)
{
    emit sMediaStateChanged(fileId, state);
}
