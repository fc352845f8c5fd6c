#pragma once

#include <QString>

// The browser cache folder: the per-user data folder followed by "/Cache".
QString webCachePath();
// Total size in bytes of the files under the cache folder.
qint64 webCacheSize();
// More than 500 MiB.
bool webCacheTooLarge();
// Empties the cache folder but for its "Cookies" file and sub-folders. While
// a browser view exists the engine holds the cache open, so the engine is
// asked to clear it instead.
void cleanWebCache(bool doClean);
// Deletes the files directly in a folder.
void removeFilesInDir(const QString &dirPath);
// Recursive size of a folder; symbolic links are not followed. 0 for a
// folder that does not exist.
qint64 dirSize(const QString &path);
