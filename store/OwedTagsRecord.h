#pragma once

#include <QString>

// Tags a filed song is still owed (its text, its cover, or its cover
// alone), kept in the store until they are written, so that a quit or a
// restart takes them up again. The file is named by its path and its
// identity when it was filed or last tagged by the program: tags go into
// that file only.
struct OwedTagsRecord
{
    int fileId = 0; // the library row's insert_time
    QString path;
    qint64 device = -1;
    qint64 inode = -1;
    qint64 size = -1;
    QString cover; // the cover's address
    QString meta;  // the row's meta JSON, with title, artist, album, track
    // The text tags are in; only the cover is owed.
    bool textWritten = false;
    // Runs that gave the cover up while other pictures decoded.
    int givenUpRuns = 0;
};
