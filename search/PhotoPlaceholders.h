#pragma once

#include <QString>
#include <QStringList>

// The empty files that hold the free names of photos being saved. The engine
// creates a photo's file only when its transfer runs, so a free name is held
// by an empty file until then; each such file is recorded in a side list, and
// only recorded files are ever removed, and only while still empty, so a
// user's file of the same name is never touched.
class PhotoPlaceholders
{
public:
    // path now holds a name for a photo on its way.
    static void add(const QString &path);
    // The photo arrived: path is no longer a placeholder.
    static void release(const QString &path);
    // The transfer ended without the photo: path goes if still empty.
    static void discard(const QString &path);
    // At quit, after the engine has stopped, and at the next start for what
    // a crash left: every recorded file still empty goes, and the record is
    // cleared.
    static void removeLeftovers();
    // Recorded paths, for tests.
    static QStringList recorded();

private:
    static void store(const QStringList &paths);
    static void removeIfEmpty(const QString &path);
};
