#pragma once

#include "store/LibraryInsertRecord.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QVector>
#include <QWaitCondition>

#include <deque>
#include <memory>
#include <optional>

class Database;
class QSqlDatabase;
class QThread;

// The insert-time keys and the queue of library rows that a worker thread
// writes behind the caller's back, so a new download gets its key at once
// and never waits for the disk.
//
// Keys are handed out in order and made on demand once the pre-generated
// batch is spent. The worker sleeps on a wait condition, and on each wake-up
// writes everything queued in one transaction, in key order. Writes that
// address a row still queued wait until it is on disk (waitUntilWritten).
// stop() drains the queue and ends the worker; inserts after that are
// written on the caller's thread.
class LibraryInsertQueue
{
public:
    static constexpr int DefaultKeyBatch = 100000;

    explicit LibraryInsertQueue(Database &db);
    ~LibraryInsertQueue();
    LibraryInsertQueue(const LibraryInsertQueue &) = delete;
    LibraryInsertQueue &operator=(const LibraryInsertQueue &) = delete;

    // Keys: the counter is the last key made; keys continue above it.
    void seedCounter(int counter);
    int counter() const;
    void setKeyBatchSize(int size);
    int keyBatchSize() const;
    // Makes one batch of keys ahead.
    void generateKeys();
    // One more key at the end of the list.
    void generateKey();
    int takeKey();

    // Takes the next key, queues the record under it (or writes it at once
    // when no worker runs) and returns the key. Key and queue position are
    // taken together, so the queue is always in key order.
    int insert(LibraryInsertRecord record);
    void enqueue(const LibraryInsertRecord &record);
    std::optional<LibraryInsertRecord> take();
    // Drops the records not yet written; their keys are not reused.
    void clear();

    // Starts the worker thread; it also stops on the application's
    // aboutToQuit when an application object exists.
    void start();
    bool isRunning() const;
    // Writes what is queued, then ends the worker. Safe to call twice.
    void stop();

    // Blocks until none of the keys waits in the queue or in the batch the
    // worker is writing. Returns at once for keys already written.
    void waitUntilWritten(const QVector<int> &keys);
    void waitUntilAllWritten();

    // Writes rows on the given connection in one transaction; true when
    // the transaction committed.
    static bool writeRecords(QSqlDatabase &db, const QVector<LibraryInsertRecord> &records);

private:
    void run();

    Database &m_db;

    mutable QMutex m_keyMutex;
    int m_counter = 0;
    int m_keyBatch = DefaultKeyBatch;
    std::deque<int> m_keys;

    mutable QMutex m_queueMutex;
    QWaitCondition m_wake;    // the worker: work or stop
    QWaitCondition m_written; // waiters: a batch reached the disk
    std::deque<LibraryInsertRecord> m_queue;
    QSet<int> m_pendingKeys;  // queued or being written
    bool m_running = false;
    bool m_stopping = false;

    QThread *m_thread = nullptr;
    std::unique_ptr<QObject> m_quitContext;
};
