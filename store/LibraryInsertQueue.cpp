/*
 * Gives each new library row its key at once and leaves the writing to a worker thread, which
 * stores rows and other statements in batches, one transaction per batch. Writes go through push()
 * into m_queue; run() swaps the whole queue out, hands it to writeNow() and, when another program
 * holds the store, puts the batch back at the head and tries again after a growing pause. Without
 * a worker, enqueue() writes on the calling thread. After a stop the tries are limited, and what
 * is left goes to the journal and m_unwritten. m_queueMutex is taken last: m_keyMutex or
 * m_unwrittenMutex may be held while locking it, not the reverse.
 */
#include "store/LibraryInsertQueue.h"

#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"
#include "store/StoreWriteJournal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

namespace {

// Each placeholder has its bindValue() call in bindRow(); a column added here needs one there too.
const QString kInsertSql = QStringLiteral(
    "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, medialocation, "
    "locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, is_batch, state, "
    "meta,playlist_head,insert_time,filed_order) values( :snapshot, :favicon, :quality, :spec_quality, :has_cc, "
    ":title, :filesize, :format, :medialocation, :locationId, :relativepath, :duration, :show_snapshot, "
    ":downloadUrl, :sourceUrl, :is_batch, :state, :meta,:playlist_head,:insert_time,:filed_order)");

// A null text binds as NULL, which the NOT NULL text columns refuse; the
// record means the empty text by it.
QString text(const QString &value)
{
    return value.isNull() ? QString(QLatin1String("")) : value;
}

} // namespace

LibraryInsertQueue::LibraryInsertQueue(Database &db)
    : m_db(db)
{
}

LibraryInsertQueue::~LibraryInsertQueue()
{
    // The worker uses this object's mutexes, queue and hooks, so it has to be joined before any of
    // them is destroyed.
    stop();
    // Dropping the context object cuts the connections made in start(), so a later quit does not
    // call into a destroyed queue.
    m_quitContext.reset();
}

// Keys made from the old counter are dropped, so the next one is counter + 1: after
// seedCounter(500) the first key is 501. A counter below a key already in use would hand that key
// out again.
void LibraryInsertQueue::seedCounter(int counter)
{
    QMutexLocker locker(&m_keyMutex);
    m_counter = counter;
    m_keys.clear();
}

// The last key generated, not the last handed out: with 101 to 103 generated and only 101 taken,
// this is 103.
int LibraryInsertQueue::counter() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_counter;
}

void LibraryInsertQueue::setKeyBatchSize(int size)
{
    QMutexLocker locker(&m_keyMutex);
    // At least 1, because a refill of zero keys would leave m_keys empty just before front() is
    // called on it.
    m_keyBatch = qMax(1, size);
}

int LibraryInsertQueue::keyBatchSize() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_keyBatch;
}

// Adds a full batch behind whatever keys remain. With the counter at 100 and a batch of 3 it
// appends 101, 102 and 103.
void LibraryInsertQueue::generateKeys()
{
    QMutexLocker locker(&m_keyMutex);
    for (int i = 0; i < m_keyBatch; ++i)
        m_keys.push_back(++m_counter);
}

void LibraryInsertQueue::generateKey()
{
    QMutexLocker locker(&m_keyMutex);
    m_keys.push_back(++m_counter);
}

// Draws from the same sequence as insert(), so until the counter is seeded again a key taken later
// is larger than those handed out before it.
int LibraryInsertQueue::takeKey()
{
    QMutexLocker locker(&m_keyMutex);
    // A spent batch is refilled here, so a long run never runs out of keys.
    if (m_keys.empty()) {
        for (int i = 0; i < m_keyBatch; ++i)
            m_keys.push_back(++m_counter);
    }
    const int key = m_keys.front();
    m_keys.pop_front();
    return key;
}

// Any insert_time the caller set is replaced by the new key. With a worker this returns before the
// row is stored, and waitUntilWritten() can wait for it; the key comes back whatever becomes of
// the write.
int LibraryInsertQueue::insert(LibraryInsertRecord record)
{
    bool direct = false;
    {
        // Holding the key lock while queueing keeps the queue in key order
        // even when two threads insert at the same moment.
        QMutexLocker keyLocker(&m_keyMutex);
        // The refill is repeated here instead of calling takeKey(), which would lock m_keyMutex a
        // second time.
        if (m_keys.empty()) {
            for (int i = 0; i < m_keyBatch; ++i)
                m_keys.push_back(++m_counter);
        }
        record.insert_time = m_keys.front();
        m_keys.pop_front();

        StoreWrite write;
        write.row = record;
        write.what = QStringLiteral("library row %1").arg(record.insert_time);
        direct = !push(write);
    }
    // A direct write waits until the key lock is released, so that other threads can take keys
    // while the store is busy.
    if (direct)
        enqueue(record);
    return record.insert_time;
}

// Tries the queue first, since a worker may have started after insert() found none. Otherwise the
// row is written on the calling thread, and one that meets a lock is kept as unwritten.
void LibraryInsertQueue::enqueue(const LibraryInsertRecord &record)
{
    StoreWrite write;
    write.row = record;
    write.what = QStringLiteral("library row %1").arg(record.insert_time);
    if (push(write))
        return;
    // Once the worker has given up, a direct write could overtake the older writes it left behind,
    // so this one joins them.
    if (gaveUp()) {
        addUnwritten(write);
        return;
    }
    QSqlDatabase db = m_db.getConnection();
    if (writeNow(db, {write}, true) == WriteResult::Locked)
        addUnwritten(write);
}

// False means the write was not taken and the caller has to make it. With onlyBehind, a write is
// taken only when others are queued or in the worker's hands, so a caller may write directly to an
// idle store and still keep the order.
bool LibraryInsertQueue::push(StoreWrite write, bool onlyBehind)
{
    QMutexLocker locker(&m_queueMutex);
    // A stopping worker still takes writes: it makes them after what it
    // holds, so nothing written at the quit overtakes an earlier write.
    if (!m_running)
        return false;
    if (onlyBehind && m_queue.empty() && m_inFlight == 0)
        return false;
    // The key is noted under the same lock that queues the write, before the worker can take it,
    // so waitUntilWritten() called right after insert() finds it. It is read before the move below
    // empties write.
    if (write.row)
        m_pendingKeys.insert(write.row->insert_time);
    m_queue.push_back(std::move(write));
    m_wake.wakeOne();
    return true;
}

// Counts writes, with or without a row: 3 queued and 5 in the worker's batch give 8. Those given
// up are not included.
int LibraryInsertQueue::pendingCount() const
{
    QMutexLocker locker(&m_queueMutex);
    return int(m_queue.size()) + m_inFlight;
}

// Stays true while a stopping worker empties its queue, whereas isRunning() turns false as soon as
// the stop is asked for.
bool LibraryInsertQueue::hasWorker() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_running;
}

bool LibraryInsertQueue::gaveUp() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_gaveUp;
}

void LibraryInsertQueue::addUnwritten(const StoreWrite &write)
{
    // Held to the end, so that entries reach the journal and m_unwritten in the same order.
    // giveUpLocked() holds it too, which makes a write arriving during the surrender wait until
    // the older ones are listed.
    QMutexLocker order(&m_unwrittenMutex);
    QVector<StoreWrite> kept{write};
    StoreWriteJournal *journal = nullptr;
    {
        // Only the pointer is read under the queue lock; the journal works outside it, so its file
        // access does not hold up push().
        QMutexLocker locker(&m_queueMutex);
        journal = m_journal;
    }
    const bool saved = journal && journal->keep(kept);
    qWarning() << "[Database] the store is held by another program; not written"
               << (saved ? "(kept for the next start):" : "(and not kept):") << write.what;
    QMutexLocker locker(&m_queueMutex);
    m_unwritten.append(kept.first());
}

// The worker calls the journal outside the lock through a copied pointer, so the journal has to
// outlive any such call. Null turns the keeping off.
void LibraryInsertQueue::setJournal(StoreWriteJournal *journal)
{
    QMutexLocker locker(&m_queueMutex);
    m_journal = journal;
}

QVector<StoreWrite> LibraryInsertQueue::unwritten() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_unwritten;
}

void LibraryInsertQueue::setPacing(const Pacing &pacing)
{
    QMutexLocker locker(&m_queueMutex);
    m_pacing = pacing;
    // The order of these limits matters: the longest pause is raised to the first one after that
    // has been limited itself. A first delay of 50 with a maximum of 10 ends as 50 and 50. The
    // worker reads the values anew at each locked try.
    m_pacing.firstDelayMs = qMax(1, m_pacing.firstDelayMs);
    m_pacing.maxDelayMs = qMax(m_pacing.firstDelayMs, m_pacing.maxDelayMs);
    m_pacing.noticeAfter = qMax(1, m_pacing.noticeAfter);
    m_pacing.quitAttempts = qMax(1, m_pacing.quitAttempts);
}

// The hook gets the locked tries in a row and those since the stop. It runs on the worker thread
// without the queue lock, so it may query the queue but must not call stop(), which would wait for
// its own thread.
void LibraryInsertQueue::setLockedTryHook(std::function<void(int, int)> hook)
{
    QMutexLocker locker(&m_queueMutex);
    m_lockedTryHook = std::move(hook);
}

// Called on the worker thread, once for each spell of locking, with the number of writes waiting.
void LibraryInsertQueue::setLockNoticeHook(std::function<void(int)> hook)
{
    QMutexLocker locker(&m_queueMutex);
    m_lockNoticeHook = std::move(hook);
}

// Counts the worker's locked tries only, not direct writes that met a lock; start() does not reset
// it.
int LibraryInsertQueue::lockedTries() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_lockedTries;
}

// Removes the oldest queued row and returns its record. Writes without a row are passed over and
// stay in place, and a batch the worker already holds is out of reach.
std::optional<LibraryInsertRecord> LibraryInsertQueue::take()
{
    QMutexLocker locker(&m_queueMutex);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (!it->row)
            continue;
        LibraryInsertRecord record = *it->row;
        m_queue.erase(it);
        m_pendingKeys.remove(record.insert_time);
        // The key is no longer pending although nothing was written, so a thread waiting for it
        // has to look again.
        m_written.wakeAll();
        return record;
    }
    return std::nullopt;
}

// Drops the queued rows and leaves writes that carry only statements, in their order. A batch in
// the worker's hands still goes to the store.
void LibraryInsertQueue::clear()
{
    QMutexLocker locker(&m_queueMutex);
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->row) {
            m_pendingKeys.remove(it->row->insert_time);
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
    m_written.wakeAll();
}

void LibraryInsertQueue::start()
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_thread)
            return;
        // Set before the thread exists, so that writes made from here on are queued for it instead
        // of being made directly.
        m_running = true;
        m_stopping = false;
        m_gaveUp = false;
    }
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("LibraryInsertWorker"));
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Quitting writes what is still queued before the process ends.
        // A program that never runs the event loop's exec() gets no
        // aboutToQuit: the application's end stops the worker then, before
        // the libraries it uses are torn down after main.
        m_quitContext = std::make_unique<QObject>();
        // A direct connection runs stop() inside the signal, so the quit waits for the queue; a
        // queued call would depend on an event loop that is ending. Each start makes a new context
        // object, which removes the connections of an earlier one.
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_quitContext.get(), [this] { stop(); },
                         Qt::DirectConnection);
        QObject::connect(app, &QObject::destroyed, m_quitContext.get(), [this] { stop(); },
                         Qt::DirectConnection);
    }
    m_thread->start(QThread::InheritPriority);
}

bool LibraryInsertQueue::isRunning() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_running && !m_stopping;
}

// Lets the worker empty the queue, then joins it; a second call finds no thread and returns. It
// must not be called from the worker, and so not from a hook or an onWritten callback.
void LibraryInsertQueue::stop()
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (!m_thread)
            return;
        m_stopping = true;
        // Reaches the worker in either of its waits, idle or pausing between tries.
        m_wake.wakeAll();
    }
    // Bounded: against a lock the worker makes at most quitAttempts more
    // tries, each after a pause of at most maxDelayMs.
    m_thread->wait();
    delete m_thread;
    // The null pointer is what lets start() make a new worker later.
    m_thread = nullptr;
}

// Returns when none of the keys is pending. That also holds for rows taken back, cleared, refused
// by the store or given up, and for unknown keys, so the return is no proof that a row was stored.
void LibraryInsertQueue::waitUntilWritten(const QVector<int> &keys)
{
    QMutexLocker locker(&m_queueMutex);
    for (;;) {
        bool pending = false;
        for (int key : keys) {
            if (m_pendingKeys.contains(key)) {
                pending = true;
                break;
            }
        }
        if (!pending)
            return;
        // The wait releases the mutex while it sleeps. Every batch wakes it, whoever's rows it
        // held, hence the fresh check of all keys.
        m_written.wait(&m_queueMutex);
    }
}

void LibraryInsertQueue::waitUntilAllWritten()
{
    QMutexLocker locker(&m_queueMutex);
    // Both parts are needed: the queue is already empty while the worker is writing the batch it
    // took. Writes queued by other threads during the wait prolong it.
    while (!m_queue.empty() || m_inFlight > 0)
        m_written.wait(&m_queueMutex);
}

void LibraryInsertQueue::run()
{
    // The worker's own connection, opened with its first batch and kept
    // for its whole life; an idle store holds no extra connection. It never
    // waits inside SQLite for a lock: it paces its own tries, so a stop
    // reaches it between them.
    QSqlDatabase db;
    // triesInRow sets the length of the pause and the moment of the notice, and starts over after
    // a batch that met no lock. triesSinceStop only limits the tries made while stopping, and told
    // keeps the notice to one per spell.
    int triesInRow = 0;
    int triesSinceStop = 0;
    bool told = false;
    for (;;) {
        std::deque<StoreWrite> taken;
        {
            QMutexLocker locker(&m_queueMutex);
            while (m_queue.empty() && !m_stopping)
                m_wake.wait(&m_queueMutex);
            // An empty queue here means a stop was asked for; with writes still queued, a stopping
            // worker goes on and writes them first.
            if (m_queue.empty())
                break;
            // A swap keeps the lock for constant time, whatever the queue
            // holds, so a write on the GUI thread never waits behind a long
            // move.
            taken.swap(m_queue);
            // Set under the same lock as the swap, so pendingCount() and waitUntilAllWritten() do
            // not see the batch vanish in between.
            m_inFlight = int(taken.size());
        }
        QVector<StoreWrite> batch;
        batch.reserve(int(taken.size()));
        for (StoreWrite &write : taken)
            batch.append(std::move(write));
        taken.clear();
        // Opened on this thread because Qt allows a connection to be used only on the thread that
        // created it. If opening fails, writeNow() reports it and the next batch tries again.
        if (!db.isOpen()) {
            db = m_db.getConnection();
            setBusyTimeout(db, 0);
        }
        const WriteResult result = writeNow(db, batch, true);
        StoreWriteJournal *journal = nullptr;
        {
            QMutexLocker locker(&m_queueMutex);
            journal = m_journal;
        }
        // Done and Failed both end the batch here; only a lock sends it back to the queue.
        if (result != WriteResult::Locked) {
            if (journal)
                journal->forget(batch);
            // The callbacks run on this thread without the queue lock, so they may queue further
            // writes. They run before the keys are released below, so a thread in
            // waitUntilWritten() continues only after them.
            for (const StoreWrite &write : qAsConst(batch)) {
                if (write.onWritten)
                    write.onWritten();
            }
            if (told)
                qWarning() << "[Database] the store is free again; the waiting changes are written";
            triesInRow = 0;
            told = false;
            QMutexLocker locker(&m_queueMutex);
            for (const StoreWrite &write : qAsConst(batch)) {
                if (write.row)
                    m_pendingKeys.remove(write.row->insert_time);
            }
            m_inFlight = 0;
            m_written.wakeAll();
            continue;
        }

        // Kept on disk before the next try: a crash while the lock lasts
        // loses none of them.
        if (journal)
            journal->keep(batch);
        ++triesInRow;
        std::function<void(int, int)> triedHook;
        std::function<void(int)> noticeHook;
        Pacing pacing;
        bool giveUp = false;
        int waiting = 0;
        // With A and B in the batch and C queued meanwhile, the queue becomes A, B, C, so later
        // changes to a row still follow earlier ones.
        for (StoreWrite &write : batch)
            taken.push_back(std::move(write));
        batch.clear();
        {
            QMutexLocker locker(&m_queueMutex);
            // Back to the head, ahead of what was queued meanwhile: only
            // those move under the lock.
            for (StoreWrite &write : m_queue)
                taken.push_back(std::move(write));
            m_queue.swap(taken);
            taken.clear();
            m_inFlight = 0;
            ++m_lockedTries;
            // A try already under way when the stop arrives counts as the first one.
            if (m_stopping)
                ++triesSinceStop;
            pacing = m_pacing;
            giveUp = m_stopping && triesSinceStop >= pacing.quitAttempts;
            triedHook = m_lockedTryHook;
            noticeHook = m_lockNoticeHook;
            waiting = int(m_queue.size());
        }
        // The hooks were copied under the lock and are called outside it, so they can use the
        // queue's own methods.
        if (triedHook)
            triedHook(triesInRow, triesSinceStop);
        if (triesInRow == pacing.noticeAfter && !told) {
            told = true;
            qWarning() << "[Database] another program holds the store;" << waiting
                       << "changes wait and are tried again";
            if (noticeHook)
                noticeHook(waiting);
        }
        if (giveUp) {
            giveUpLocked();
            break;
        }
        // The pause doubles with each locked try: a first delay of 50 and a maximum of 2000 give
        // 50, 100, 200, 400, 800, 1600 and then 2000. The limit of 20 keeps the shift within 64
        // bits however long the lock lasts.
        const int shift = qMin(triesInRow - 1, 20);
        const qint64 delay = qMin<qint64>(qint64(pacing.firstDelayMs) << shift, pacing.maxDelayMs);
        QMutexLocker locker(&m_queueMutex);
        // Once a stop is in force this value no longer changes, so the last tries keep their full
        // pauses.
        const bool wasStopping = m_stopping;
        QDeadlineTimer deadline(delay);
        // New writes do not cut the pause short: they wait behind the
        // batch. A stop does: it is a moment worth one more try.
        while (!deadline.hasExpired() && m_stopping == wasStopping)
            m_wake.wait(&m_queueMutex, deadline);
    }
    QMutexLocker locker(&m_queueMutex);
    m_running = false;
    m_written.wakeAll();
}

// The name refers to the locked store: no mutex may be held on entry, as the method takes both
// itself. It moves what is queued to the unwritten list, oldest first.
void LibraryInsertQueue::giveUpLocked()
{
    QMutexLocker order(&m_unwrittenMutex);
    QVector<StoreWrite> left;
    StoreWriteJournal *journal = nullptr;
    {
        // From now on writes join the unwritten ones, after these.
        QMutexLocker locker(&m_queueMutex);
        // Changed together with emptying the queue, so another thread sees either a queue that
        // takes its write or a worker that gave up.
        m_gaveUp = true;
        m_running = false;
        for (StoreWrite &write : m_queue)
            left.append(std::move(write));
        m_queue.clear();
        journal = m_journal;
    }
    // Most are kept already; what joined the queue since the last try not.
    const bool saved = journal && journal->keep(left);
    for (const StoreWrite &write : qAsConst(left)) {
        qWarning() << "[Database] the store is held by another program; not written"
                   << (saved ? "(kept for the next start):" : "(and not kept):") << write.what;
    }
    QMutexLocker locker(&m_queueMutex);
    for (StoreWrite &write : left) {
        // Keys are released under the same lock that lists the writes, so a thread woken from
        // waitUntilWritten() finds its row in unwritten().
        if (write.row)
            m_pendingKeys.remove(write.row->insert_time);
        m_unwritten.append(std::move(write));
    }
    m_running = false;
    m_written.wakeAll();
}

// The answer decides whether a write is repeated later or reported as failed.
bool LibraryInsertQueue::isLocked(const QSqlError &error)
{
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), with or without an extended
    // code; the text as a last resort, for drivers that give no code.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // The low byte of an extended SQLite code is its primary code: 517 & 0xff is 5, so it counts
    // as busy.
    if (numeric && ((code & 0xff) == 5 || (code & 0xff) == 6))
        return true;
    return error.databaseText().contains(QLatin1String("database is locked"), Qt::CaseInsensitive)
        || error.databaseText().contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}

// Applies to this one connection. With 0, SQLite reports a lock at once instead of waiting.
void LibraryInsertQueue::setBusyTimeout(QSqlDatabase &db, int ms)
{
    if (!db.isOpen())
        return;
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(ms)))
        qWarning() << "[Database] busy_timeout:" << pragma.lastError().text();
}

// Writes on the given connection at once, past the queue, and keeps nothing for later. False can
// mean that a lock stopped them all or that some rows were refused while the others were stored.
bool LibraryInsertQueue::writeRecords(QSqlDatabase &db, const QVector<LibraryInsertRecord> &records)
{
    if (records.isEmpty())
        return true;
    QVector<StoreWrite> writes;
    writes.reserve(records.size());
    for (const LibraryInsertRecord &record : records) {
        StoreWrite write;
        write.row = record;
        writes.append(write);
    }
    return writeNow(db, writes, true) == WriteResult::Done;
}

namespace {

// Binds by name, so the order of the calls is free but each name must match kInsertSql.
void bindRow(QSqlQuery &query, const LibraryInsertRecord &r, const QByteArray &passphrase)
{
    query.bindValue(QStringLiteral(":snapshot"), text(r.snapshot));
    query.bindValue(QStringLiteral(":favicon"), text(r.favicon));
    query.bindValue(QStringLiteral(":quality"), r.quality);
    query.bindValue(QStringLiteral(":spec_quality"), r.quality);
    query.bindValue(QStringLiteral(":has_cc"), r.has_cc);
    query.bindValue(QStringLiteral(":title"), text(r.title));
    query.bindValue(QStringLiteral(":filesize"), r.filesize);
    query.bindValue(QStringLiteral(":format"), text(r.format));
    query.bindValue(QStringLiteral(":medialocation"), r.medialocation);
    query.bindValue(QStringLiteral(":locationId"), r.locationId);
    query.bindValue(QStringLiteral(":relativepath"), text(r.relativepath));
    query.bindValue(QStringLiteral(":duration"), text(r.duration));
    // The record says hide, the column says show: 0 is stored as 1, any other value as 0.
    query.bindValue(QStringLiteral(":show_snapshot"), r.hideThumbnail == 0 ? 1 : 0);
    // The address is encrypted before it is stored; LibraryData reads it back in its decrypting
    // mode.
    query.bindValue(QStringLiteral(":downloadUrl"), text(aesEncryptString(r.downloadUrl, passphrase)));
    query.bindValue(QStringLiteral(":sourceUrl"), text(r.sourceUrl));
    query.bindValue(QStringLiteral(":is_batch"), r.is_batch);
    query.bindValue(QStringLiteral(":state"), r.state);
    query.bindValue(QStringLiteral(":meta"), text(r.meta));
    query.bindValue(QStringLiteral(":playlist_head"), text(r.playlist_head));
    query.bindValue(QStringLiteral(":insert_time"), r.insert_time);
    // A row written finished joins the Downloaded list as its key is
    // taken; an unfinished one gets a later key when it is filed.
    query.bindValue(QStringLiteral(":filed_order"), r.insert_time);
}

// A null text binds as NULL, which the NOT NULL text columns refuse.
QVariant bindable(const QVariant &value)
{
    // Only a null string is replaced. An invalid QVariant passes through and still binds as NULL,
    // which lets a statement store NULL on purpose.
    if (value.type() == QVariant::String && value.toString().isNull())
        return QString(QLatin1String(""));
    return value;
}

} // namespace

// Locked means that nothing was kept and the same writes can be made again. Failed means that at
// least one was refused and logged, or that the transaction could not begin or commit. Without
// ownTransaction the caller has begun the transaction, and after Locked the rollback is the
// caller's as well.
LibraryInsertQueue::WriteResult LibraryInsertQueue::writeNow(QSqlDatabase &db, const QVector<StoreWrite> &writes,
                                                             bool ownTransaction)
{
    if (writes.isEmpty())
        return WriteResult::Done;
    if (!db.isOpen()) {
        qWarning() << "[Database] no connection to the store;" << writes.size() << "writes not made";
        return WriteResult::Failed;
    }
    QSqlQuery control(db);
    // IMMEDIATE takes the write lock at once: a lock held elsewhere shows
    // here, before any statement ran.
    if (ownTransaction && !control.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        if (isLocked(control.lastError()))
            return WriteResult::Locked;
        qWarning() << "[Database] cannot begin a write:" << control.lastError().text();
        return WriteResult::Failed;
    }
    const auto rollBack = [&] {
        if (ownTransaction && !control.exec(QStringLiteral("ROLLBACK")))
            qWarning() << "[Database] rollback:" << control.lastError().text();
    };
    // An error other than a lock is only noted, so one refused write does not hold back the rest
    // of the batch.
    bool failed = false;
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QSqlQuery rowQuery(db);
    bool rowPrepared = false;
    QSqlQuery statement(db);
    for (const StoreWrite &write : writes) {
        if (write.row) {
            // Prepared at the first row and reused for the others; a batch of statements alone
            // never prepares it.
            if (!rowPrepared && !rowQuery.prepare(kInsertSql)) {
                if (isLocked(rowQuery.lastError())) {
                    rollBack();
                    return WriteResult::Locked;
                }
                qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << rowQuery.lastError().text();
                failed = true;
                // The statements attached to this row are skipped with it, and the next row tries
                // to prepare again.
                continue;
            }
            rowPrepared = true;
            bindRow(rowQuery, *write.row, passphrase);
            if (!rowQuery.exec()) {
                if (isLocked(rowQuery.lastError())) {
                    rollBack();
                    return WriteResult::Locked;
                }
                qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << rowQuery.lastError().text();
                failed = true;
            }
        }
        // Statements run after the row of the same write, so they can refer to it. Their values
        // bind by position, in the order of the list.
        for (const StoreStatement &step : write.statements) {
            bool ok = statement.prepare(step.sql);
            if (ok) {
                for (const QVariant &value : step.values)
                    statement.addBindValue(bindable(value));
                ok = statement.exec();
            }
            if (!ok) {
                if (isLocked(statement.lastError())) {
                    rollBack();
                    return WriteResult::Locked;
                }
                qWarning() << statement.lastError().text();
                qWarning() << "Database::exec failed" << step.sql;
                failed = true;
            }
            // Resets the statement before the next one or the COMMIT; one still in progress can
            // keep SQLite from ending the transaction.
            statement.finish();
        }
    }
    rowQuery.finish();
    if (ownTransaction && !control.exec(QStringLiteral("COMMIT"))) {
        // Read before rollBack(), which runs on the same query object and replaces its last error.
        // The rollback is needed because a COMMIT refused as busy leaves the transaction open.
        const bool locked = isLocked(control.lastError());
        qWarning() << "[Database] commit:" << control.lastError().text();
        rollBack();
        return locked ? WriteResult::Locked : WriteResult::Failed;
    }
    return failed ? WriteResult::Failed : WriteResult::Done;
}
