#pragma once

#include "store/PlaylistRecord.h"

#include <QObject>
#include <QVector>

class Database;
class LibraryItem;
using LibraryItemPtr = QSharedPointer<LibraryItem>;

// The play queue of the music player. The queue lives in the playlist table
// (category 1); this object runs the statements and announces each change.
// Listeners run inside the emission and read the table at once, so each
// row is written before the signal that announces it. GUI thread only.
class Playlist : public QObject
{
    Q_OBJECT
public:
    enum PlaylistState { Stopped = 0, Playing = 1, Paused = 2 };
    Q_ENUM(PlaylistState)

    static Playlist *instance();

    QVector<PlaylistRecordPtr> getMusics(int categoryId);
    PlaylistRecordPtr getMusicByPlaylistId(int playlistId);

    void playMusic(int fileId, int categoryId);
    bool addMusic(int fileId, int categoryId);
    void playAllMusic(int categoryId);
    void removeMusic(int fileId);
    void clearMusics(int categoryId);
    void setCurrentMediaPlaying(int fileId, bool playing);
    void notifyMediaStateChanged(int fileId, PlaylistState state);
    // Every visible audio row, newest first: what "Play All" queues.
    QVector<LibraryItemPtr> getAllMusics();

signals:
    void sCurrentMediaChanged(int fileId, QString title, QString filePath);
    void sCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void sAddMusic(int fileId, int playlistId);
    void sRemoveMusic(int fileId);
    void sAlreadyInPlaylist(int fileId);
    void sClearMusics(int categoryId);
    void sRefreshMusics(int categoryId);
    void sShowPlayer(bool show);

private:
    Playlist();
    bool insertMusic(const LibraryItemPtr &item, int categoryId, bool notifyAlready);

    Database *m_database;
};
