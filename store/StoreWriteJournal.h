#pragma once

#include "store/StoreWrite.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>

// The side file that keeps the writes that met another program's lock, so
// that a quit, a crash or a restart does not lose them: the store itself
// is what is held. It is a small SQLite file of its own beside the store,
// made only when a first write has to wait, and emptied (never removed:
// a connection of the program may hold it) as the writes reach the store.
// The next start makes what it still holds before anything else.
//
// Each call runs on the calling thread's own connection to it, which the
// given function hands out (Database's per-thread connections).
class StoreWriteJournal
{
public:
    using Connection = std::function<QSqlDatabase()>;

    StoreWriteJournal(QString path, Connection connection);

    QString path() const { return m_path; }
    // Keeps the writes that have no entry yet, in order, and sets their
    // journalId; false when they could not be kept (they stay in memory).
    bool keep(QVector<StoreWrite> &writes);
    // Drops the entries of writes that reached the store.
    void forget(const QVector<StoreWrite> &writes);
    // What a last run left, oldest first; nothing when there is no file.
    QVector<StoreWrite> owed();

    static QByteArray serialise(const StoreWrite &write);
    static bool deserialise(const QByteArray &bytes, StoreWrite &write);

private:
    bool ensureTable(QSqlDatabase &db);

    QString m_path;
    Connection m_connection;
    QMutex m_mutex;
    bool m_tableMade = false;
};
