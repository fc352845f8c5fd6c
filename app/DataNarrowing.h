#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// Keeps what lies in the program's data folder its user's alone without a
// walk of the browser's cache on the GUI thread at every start and quit.
// The folder itself is 0700 (claimPrivateFolder), so nothing below it is
// within another account's reach: what an older version left open is
// narrowed once, on a thread of its own, and what a run wrote is narrowed at
// its end, the browser's cache folder only at its top (the browser makes its
// cache files for its user alone, and they may be a hundred thousand).
class DataNarrowing
{
public:
    explicit DataNarrowing(const QString &folder);
    DataNarrowing(const DataNarrowing &) = delete;
    DataNarrowing &operator=(const DataNarrowing &) = delete;
    // Stops the narrowing of leftovers and waits for its thread.
    ~DataNarrowing();

    // Starts the narrowing of leftovers, unless the folder carries the mark
    // of an earlier one that ran to its end. The mark is set when this one
    // does; a narrowing stopped by the quit runs again at the next start.
    void start();
    // Waits for that narrowing, after asking it to stop when stop is true;
    // the entries it looked at.
    int finish(bool stop);
    // What this run wrote, once the browser and the engine have ended; the
    // entries looked at.
    int narrowRun();

    // The folders right below the data folder that hold the browser's
    // cache.
    static QStringList cacheFolders();
    // The mark's path in folder.
    static QString markPath(const QString &folder);

private:
    QString m_folder;
    std::thread m_thread;
    std::atomic_bool m_stop{false};
    int m_visited = 0;
};
