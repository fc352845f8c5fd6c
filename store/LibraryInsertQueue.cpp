#include "store/LibraryInsertQueue.h"

#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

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
    stop();
    m_quitContext.reset();
}

void LibraryInsertQueue::seedCounter(int counter)
{
    QMutexLocker locker(&m_keyMutex);
    m_counter = counter;
    m_keys.clear();
}

int LibraryInsertQueue::counter() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_counter;
}

void LibraryInsertQueue::setKeyBatchSize(int size)
{
    QMutexLocker locker(&m_keyMutex);
    m_keyBatch = qMax(1, size);
}

int LibraryInsertQueue::keyBatchSize() const
{
    QMutexLocker locker(&m_keyMutex);
    return m_keyBatch;
}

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

int LibraryInsertQueue::insert(LibraryInsertRecord record)
{
    bool direct = false;
    {
        // Holding the key lock while queueing keeps the queue in key order
        // even when two threads insert at the same moment.
        QMutexLocker keyLocker(&m_keyMutex);
        if (m_keys.empty()) {
            for (int i = 0; i < m_keyBatch; ++i)
                m_keys.push_back(++m_counter);
        }
        record.insert_time = m_keys.front();
        m_keys.pop_front();

        QMutexLocker queueLocker(&m_queueMutex);
        if (m_running && !m_stopping) {
            m_queue.push_back(record);
            m_pendingKeys.insert(record.insert_time);
            m_wake.wakeOne();
        } else {
            direct = true;
        }
    }
    if (direct) {
        QSqlDatabase db = m_db.getConnection();
        writeRecords(db, {record});
    }
    return record.insert_time;
}

void LibraryInsertQueue::enqueue(const LibraryInsertRecord &record)
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_running && !m_stopping) {
            m_queue.push_back(record);
            m_pendingKeys.insert(record.insert_time);
            m_wake.wakeOne();
            return;
        }
    }
    QSqlDatabase db = m_db.getConnection();
    writeRecords(db, {record});
}

std::optional<LibraryInsertRecord> LibraryInsertQueue::take()
{
    QMutexLocker locker(&m_queueMutex);
    if (m_queue.empty())
        return std::nullopt;
    LibraryInsertRecord record = m_queue.front();
    m_queue.pop_front();
    m_pendingKeys.remove(record.insert_time);
    m_written.wakeAll();
    return record;
}

void LibraryInsertQueue::clear()
{
    QMutexLocker locker(&m_queueMutex);
    for (const LibraryInsertRecord &record : m_queue)
        m_pendingKeys.remove(record.insert_time);
    m_queue.clear();
    m_written.wakeAll();
}

void LibraryInsertQueue::start()
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_thread)
            return;
        m_running = true;
        m_stopping = false;
    }
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("LibraryInsertWorker"));
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // Quitting writes what is still queued before the process ends.
        // A program that never runs the event loop's exec() gets no
        // aboutToQuit: the application's end stops the worker then, before
        // the libraries it uses are torn down after main.
        m_quitContext = std::make_unique<QObject>();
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

void LibraryInsertQueue::stop()
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (!m_thread)
            return;
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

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
        m_written.wait(&m_queueMutex);
    }
}

void LibraryInsertQueue::waitUntilAllWritten()
{
    QMutexLocker locker(&m_queueMutex);
    while (!m_pendingKeys.isEmpty())
        m_written.wait(&m_queueMutex);
}

void LibraryInsertQueue::run()
{
    // The worker's own connection, opened with its first batch and kept
    // for its whole life; an idle store holds no extra connection.
    QSqlDatabase db;
    for (;;) {
        std::deque<LibraryInsertRecord> taken;
        {
            QMutexLocker locker(&m_queueMutex);
            while (m_queue.empty() && !m_stopping)
                m_wake.wait(&m_queueMutex);
            if (m_queue.empty())
                break;
            // A swap keeps the lock for constant time, whatever the queue holds,
            // so an insert on the GUI thread never waits behind a long move.
            taken.swap(m_queue);
        }
        QVector<LibraryInsertRecord> batch;
        batch.reserve(int(taken.size()));
        for (LibraryInsertRecord &record : taken)
            batch.append(std::move(record));
        taken.clear();
        if (!db.isOpen())
            db = m_db.getConnection();
        writeRecords(db, batch);
        QMutexLocker locker(&m_queueMutex);
        for (const LibraryInsertRecord &record : qAsConst(batch))
            m_pendingKeys.remove(record.insert_time);
        m_written.wakeAll();
    }
    QMutexLocker locker(&m_queueMutex);
    m_running = false;
    m_written.wakeAll();
}

bool LibraryInsertQueue::writeRecords(QSqlDatabase &db, const QVector<LibraryInsertRecord> &records)
{
    if (records.isEmpty())
        return true;
    if (!db.isOpen()) {
        qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error: no connection;" << records.size()
                   << "rows not written";
        return false;
    }
    const bool inTransaction = db.transaction();
    QSqlQuery query(db);
    if (!query.prepare(kInsertSql)) {
        qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << query.lastError().text();
        if (inTransaction)
            db.rollback();
        return false;
    }
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    for (const LibraryInsertRecord &r : records) {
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
        query.bindValue(QStringLiteral(":show_snapshot"), r.hideThumbnail == 0 ? 1 : 0);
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
        if (!query.exec()) {
            qWarning() << query.lastQuery();
            qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << query.lastError().text();
        }
    }
    if (inTransaction && !db.commit()) {
        qWarning() << "Database::libraryWithSnapshotInsert SQL exec Error:" << db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}
