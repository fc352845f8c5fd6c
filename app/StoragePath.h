#pragma once

#include <QString>

// Placeholder: the storage-path service replaces this class. It names the
// per-user data folder and its storage folder so start-up can run.
class StoragePath
{
public:
    // The per-user data folder, with a trailing "/".
    static QString dataPath();
    // <data>/storage/, created on first use.
    static QString storagePath();
    // The saved interface language ("en" when none).
    static QString language(const QString &lang);
};
