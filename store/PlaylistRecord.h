#pragma once

#include <QSharedPointer>
#include <QString>

// One entry of the play queue as handed to the player. Always held through
// a shared pointer; a null pointer means there is no such entry.
struct PlaylistRecord
{
    int id = -1;         // playlist.id
    int fileId = -1;     // insert_time of the library row
    int categoryId = 1;
    QString path;        // full path of the file
    QString title;
    QString duration;
    // Cleared by the player when the file fails to play.
    bool playable = true;
};

using PlaylistRecordPtr = QSharedPointer<PlaylistRecord>;
