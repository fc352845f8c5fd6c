#pragma once

#include <QString>

// One library row waiting in the insert queue; copied in and out. The
// download address is plain here and encrypted when the row is written.
struct LibraryInsertRecord
{
    QString snapshot;
    QString favicon;
    int quality = 0;
    int has_cc = 0;
    int hideThumbnail = 0; // stored inverted, as show_snapshot
    QString title;
    qint64 filesize = 0;
    QString format;
    QString meta;
    int medialocation = 0;
    int locationId = 0;
    QString relativepath;
    QString duration;
    QString downloadUrl;
    QString sourceUrl;
    int is_batch = 0;
    int state = 0;
    QString playlist_head;
    int insert_time = 0;
};
