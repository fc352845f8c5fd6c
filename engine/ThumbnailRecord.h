#pragma once

#include <QString>

// One picture asked for through Search::requestImage.
struct ThumbnailRecord
{
    QString url;
    QString localPath; // the cache file, filled in by the thumbnail thread
    int attempts = 0;  // engine downloads started so far
    int id = -1;       // the id handed to the caller
};
