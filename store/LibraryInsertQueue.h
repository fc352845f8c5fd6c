#pragma once

#include "store/LibraryInsertRecord.h"
#include "store/StoreWrite.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Database;
class StoreWriteJournal;
class QSqlDatabase;
class QSqlError;
class QThread;

// The insert-time keys and the store's write queue, which a worker thread
// writes behind the caller's back, so a new download gets its key at once
// and no caller waits for the disk or for another process's lock.
//
// Keys are handed out in order and made on demand once the pre-generated
// batch is spent. The queue holds library rows and other writes in the
// order they were made. The worker sleeps on a wait condition, and on each
// wake-up writes everything queued in one transaction, in order. When
// another process holds the store ("database is locked"), the whole batch
// goes back to the head of the queue and is tried again after a growing
// pause: nothing is dropped and nothing later overtakes it. Past a number
// of tries the user is told (the notice hook); the writes stay queued.
// stop() makes what is queued within a bound of tries and ends the worker;
// what it could not make is kept in unwritten() and logged.
class LibraryInsertQueue
{
public:
    static constexpr int DefaultKeyBatch = 100000;

    // How the worker paces its tries against a lock. The pause doubles
    // from firstDelayMs to maxDelayMs; the user is told after noticeAfter
    // failed tries in a row; a stop makes at most quitAttempts tries.
    struct Pacing
    {
        int firstDelayMs = 50;
        int maxDelayMs = 1000;
        int noticeAfter = 30;
        int quitAttempts = 5;
    };

    enum class WriteResult { Done, Locked, Failed };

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
    // The first library row still queued.
    std::optional<LibraryInsertRecord> take();
    // Drops the library rows not yet written; their keys are not reused.
    void clear();

    // Queues write behind what waits; false when no worker takes it (not
    // started, or ended), and the caller writes it itself. With
    // onlyBehind, it is queued only when something waits already.
    bool push(StoreWrite write, bool onlyBehind = false);
    // Writes queued or being written.
    int pendingCount() const;
    // Whether a worker takes writes (it runs, or is stopping).
    bool hasWorker() const;
    // After a stop gave up against a lock, later writes are not made out
    // of order: they join what could not be written.
    bool gaveUp() const;
    void addUnwritten(const StoreWrite &write);
    // What a stop could not write, oldest first.
    QVector<StoreWrite> unwritten() const;

    // Writes that meet a lock are kept in journal until they are made.
    void setJournal(StoreWriteJournal *journal);
    void setPacing(const Pacing &pacing);
    // Called on the worker thread after each try that met a lock, with the
    // number of tries in a row; tests hold and free the lock from it.
    void setLockedTryHook(std::function<void(int tries, int triesSinceStop)> hook);
    // Called on the worker thread once the tries in a row reach the
    // notice bound, with the number of writes waiting.
    void setLockNoticeHook(std::function<void(int waiting)> hook);
    int lockedTries() const;

    // Starts the worker thread; it also stops on the application's
    // aboutToQuit when an application object exists.
    void start();
    bool isRunning() const;
    // Writes what is queued (within the quit bound), then ends the worker.
    // Safe to call twice.
    void stop();

    // Blocks until none of the keys waits in the queue or in the batch the
    // worker is writing. Returns at once for keys already written.
    void waitUntilWritten(const QVector<int> &keys);
    // Blocks until the queue is empty (written, or given up at a stop).
    void waitUntilAllWritten();

    // Writes rows on the given connection in one transaction; true when
    // the transaction committed.
    static bool writeRecords(QSqlDatabase &db, const QVector<LibraryInsertRecord> &records);
    // Makes writes on db, in one transaction of their own when
    // ownTransaction (else in the caller's). Locked when the store is held
    // by another connection; nothing of them is then written.
    static WriteResult writeNow(QSqlDatabase &db, const QVector<StoreWrite> &writes, bool ownTransaction);
    // Whether an error is another connection's lock, which passes.
    static bool isLocked(const QSqlError &error);
    // The connection's wait for a lock, in ms (0: none).
    static void setBusyTimeout(QSqlDatabase &db, int ms);

private:
    void run();
    void giveUpLocked();

    Database &m_db;

    mutable QMutex m_keyMutex;
    int m_counter = 0;
    int m_keyBatch = DefaultKeyBatch;
    std::deque<int> m_keys;

    mutable QMutex m_queueMutex;
    QWaitCondition m_wake;    // the worker: work or stop
    QWaitCondition m_written; // waiters: a batch reached the disk
    std::deque<StoreWrite> m_queue;
    int m_inFlight = 0;       // writes the worker is making now
    QSet<int> m_pendingKeys;  // queued or being written
    bool m_running = false;
    bool m_stopping = false;
    bool m_gaveUp = false;
    QVector<StoreWrite> m_unwritten;
    StoreWriteJournal *m_journal = nullptr;
    // Held while writes that no worker takes are kept and listed, so they
    // are kept in the order they came.
    QMutex m_unwrittenMutex;
    Pacing m_pacing;
    std::function<void(int, int)> m_lockedTryHook;
    std::function<void(int)> m_lockNoticeHook;
    int m_lockedTries = 0;

    QThread *m_thread = nullptr;
    std::unique_ptr<QObject> m_quitContext;
};
