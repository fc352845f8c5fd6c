#include "store/Database.h"

#include "app/PrivateFolders.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QThreadStorage>

namespace {

const QString kDriver = QStringLiteral("QSQLITE");
const QString kUser = QStringLiteral("root");
const QString kPassword = QStringLiteral("pqtm5836");

QAtomicInt g_nextObjectId(0);
QAtomicInt g_nextConnectionNumber(0);

// Qt's own wait for another connection's lock, which statements in a
// caller's transaction and reads keep. A write outside one waits for
// nothing: it is queued when it meets a lock.
constexpr int kBusyTimeoutMs = 5000;

// Held while a connection to a store opens (Database::openStore).
QMutex g_storeOpening;

void closeAndRemove(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The connections one thread made, by Database object. Qt deletes this
// holder on the thread that owns it when that thread ends, so each
// connection is closed and removed on its own thread.
struct ThreadConnections
{
    QHash<int, QString> names;
    // Transactions begun through Database::transaction and not yet ended:
    // a statement inside one is made at once, or fails with it.
    QHash<int, int> transactions;
    ~ThreadConnections()
    {
        // A worker that ends after the application object is gone may run
        // this while Qt's own connection registry is being torn down: the
        // process is ending and its connections go with it.
        if (!QCoreApplication::instance())
            return;
        for (const QString &name : qAsConst(names))
            closeAndRemove(name);
    }
};

QThreadStorage<ThreadConnections *> &threadConnections()
{
    // Never destroyed: threads may end after static destruction began.
    static auto *const storage = new QThreadStorage<ThreadConnections *>;
    return *storage;
}

ThreadConnections *connectionsOfThisThread()
{
    QThreadStorage<ThreadConnections *> &storage = threadConnections();
    if (!storage.hasLocalData())
        storage.setLocalData(new ThreadConnections);
    return storage.localData();
}

// A null QString binds as SQL NULL, which the NOT NULL text columns refuse;
// the store means the empty text by it.
QVariant bindable(const QVariant &value)
{
    if (value.type() == QVariant::String && value.toString().isNull())
        return QString(QLatin1String(""));
    return value;
}

bool execQuery(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(bindable(value));
    return query.exec();
}

QString addColumn(const char *definition)
{
    return QStringLiteral("ALTER TABLE library ADD COLUMN %1;").arg(QLatin1String(definition));
}

const QString kCreateConfig = QStringLiteral(
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)");
const QString kCreateLibrary = QStringLiteral(
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
    "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT NULL,"
    "createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,"
    "locationId INTEGER default 1 not null,relativepath  TEXT)");
const QString kCreateLocation = QStringLiteral(
    "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)");
const QString kCreatePlaylist = QStringLiteral(
    "CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,"
    "categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT)");
const QString kCreatePlaylistCategory = QStringLiteral(
    "CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT)");
const QString kCreateLoginEmails = QStringLiteral(
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, "
    "pwd  TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))");
const QString kCreateDownloadedSubtitles = QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");

// Tags a filed song is still owed (OwedTagsRecord), until they are in.
const QString kCreateOwedTags = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS owed_tags (fileId INTEGER PRIMARY KEY NOT NULL, path TEXT NOT NULL, "
    "device INTEGER NOT NULL, inode INTEGER NOT NULL, size INTEGER NOT NULL, cover TEXT NOT NULL, "
    "meta TEXT NOT NULL, text_written INTEGER DEFAULT 0 NOT NULL, given_up_runs INTEGER DEFAULT 0 NOT NULL)");

const QString kAddInsertTime = addColumn("insert_time INTEGER DEFAULT 0 NOT NULL");
const QString kAddSnapshot = addColumn("snapshot TEXT DEFAULT '' NOT NULL");
const QString kAddFavicon = addColumn("favicon TEXT DEFAULT '' NOT NULL");
const QString kAddQuality = addColumn("quality INTEGER DEFAULT 0 NOT NULL");
const QString kAddHasCc = addColumn("has_cc INTEGER DEFAULT 0 NOT NULL");
const QString kAddShowSnapshot = addColumn("show_snapshot INTEGER DEFAULT 0 NOT NULL");
const QString kAddIsBatch = addColumn("is_batch INTEGER DEFAULT 0 NOT NULL");
const QString kAddSpecQuality = addColumn("spec_quality INTEGER DEFAULT 0 NOT NULL");
const QString kAddMeta = addColumn("meta TEXT DEFAULT '' NOT NULL");
const QString kAddPlaylistHead = addColumn("playlist_head TEXT DEFAULT '' NOT NULL");
// Why an unfinished download last failed (0 and '' while it has not), so a
// restart shows the reason and not a bare stop.
const QString kAddErrorCode = addColumn("error_code INTEGER DEFAULT 0 NOT NULL");
const QString kAddErrorText = addColumn("error_text TEXT DEFAULT '' NOT NULL");
// The Downloaded list's order: a key taken when the row joined the list
// (when its file was filed, or when it was written finished), so a restart
// shows the rows in the order they arrived, not in the order their
// downloads began.
const QString kAddFiledOrder = addColumn("filed_order INTEGER DEFAULT 0 NOT NULL");

} // namespace

Database *Database::instance()
{
    // A plain pointer, set before init runs: init reaches StoragePath, whose
    // fall-back folder may come back here. The first call is made on the GUI
    // thread during start-up, before any other thread uses the store.
    static Database *s_instance = nullptr;
    if (!s_instance) {
        s_instance = new Database;
        s_instance->init(StoragePath::databasePath());
    }
    return s_instance;
}

Database::Database()
    : m_objectId(g_nextObjectId.fetchAndAddOrdered(1) + 1)
{
}

Database::~Database()
{
    // Connections this object made on other threads go when those threads
    // end; the calling thread's goes now.
    ThreadConnections *connections = connectionsOfThisThread();
    for (const int key : {m_objectId, -m_objectId}) {
        const QString name = connections->names.take(key);
        if (!name.isEmpty())
            closeAndRemove(name);
    }
}

bool Database::openStore(QSqlDatabase &db, const QString &path, QString *error)
{
    // One at a time: a file createPrivateFile makes is closed again before
    // any other connection of the program can have opened it, so that close
    // drops no lock of theirs.
    QMutexLocker locker(&g_storeOpening);
    // A file made here, 0600: SQLite would create a missing one (removed
    // while the program runs) with the umask's mode, and its journal and
    // WAL files take the mode of the store. A file there already is only
    // looked at: opening and closing it would drop the locks this process's
    // connections hold on it, and another process that reads it would then
    // take itself for the last one and delete the WAL they still write to.
    if (path != QLatin1String(":memory:") && !createPrivateFile(path)) {
        if (error)
            *error = QStringLiteral("the store is no private file of the user's");
        return false;
    }
    db.setDatabaseName(path);
    db.setUserName(kUser);
    db.setPassword(kPassword);
    if (db.open())
        return true;
    if (error)
        *error = db.lastError().text();
    return false;
}

QSqlDatabase Database::getConnection()
{
    return connectionTo(m_objectId, m_path, true);
}

QString Database::waitingWritesPath() const
{
    return m_journal ? m_journal->path() : QString();
}

QSqlDatabase Database::connectionTo(int key, const QString &path, bool store)
{
    ThreadConnections *connections = connectionsOfThisThread();
    const auto found = connections->names.constFind(key);
    if (found != connections->names.constEnd()) {
        {
            QSqlDatabase db = QSqlDatabase::database(found.value(), false);
            if (db.isOpen())
                return db;
        }
        closeAndRemove(found.value());
        connections->names.remove(key);
    }
    if (path.isEmpty())
        return QSqlDatabase();

    const QString name = QStringLiteral("velkora_db_%1_%2")
                             .arg(key)
                             .arg(g_nextConnectionNumber.fetchAndAddOrdered(1) + 1);
    bool opened = false;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        opened = openStore(db, path, &error);
        if (opened && store) {
            // WAL lets the GUI thread read while another thread writes.
            QSqlQuery pragma(db);
            if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                qWarning() << "[Database] journal_mode:" << pragma.lastError().text();
            if (!pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
                qWarning() << "[Database] synchronous:" << pragma.lastError().text();
        }
    }
    if (!opened) {
        // Not kept: the next statement on this thread tries again.
        qWarning() << "Error: connection with database failed" << path << error;
        closeAndRemove(name);
        return QSqlDatabase();
    }
    connections->names.insert(key, name);
    return QSqlDatabase::database(name, false);
}

bool Database::exec(const QString &sql, const QVariantList &values)
{
    if (!inTransaction()) {
        StoreWrite write;
        write.statements = {{sql, values}};
        write.what = sql;
        return this->write(std::move(write));
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen()) {
        qWarning() << "Database::exec failed" << sql;
        return false;
    }
    QSqlQuery query(db);
    if (!execQuery(query, sql, values)) {
        qWarning() << query.lastError().text();
        qWarning() << "Database::exec failed" << sql;
        return false;
    }
    return true;
}

int Database::sqlInsertAndGetLastId(const QString &sql, const QVariantList &values)
{
    const bool queueing = !inTransaction() && m_libraryWrites.hasWorker();
    const auto keep = [&] {
        // The row is kept and made in its turn; its id is not known now.
        qWarning() << "Database::sqlInsertAndGetLastId: queued behind a lock, no id yet:" << sql;
        StoreWrite write;
        write.statements = {{sql, values}};
        write.what = sql;
        this->write(std::move(write));
        return 0;
    };
    if (queueing && (m_libraryWrites.pendingCount() > 0 || m_libraryWrites.gaveUp()))
        return keep();
    QSqlDatabase db = getConnection();
    if (!db.isOpen()) {
        qWarning() << "Database::sqlInsertAndGetLastId SQL exec Error:" << sql;
        return 0;
    }
    if (queueing)
        LibraryInsertQueue::setBusyTimeout(db, 0);
    QSqlQuery query(db);
    const bool ok = execQuery(query, sql, values);
    if (queueing)
        LibraryInsertQueue::setBusyTimeout(db, kBusyTimeoutMs);
    if (!ok) {
        if (queueing && LibraryInsertQueue::isLocked(query.lastError()))
            return keep();
        qWarning() << "Database::sqlInsertAndGetLastId SQL exec Error:" << sql;
        qWarning() << query.lastError().text();
        return 0;
    }
    return query.lastInsertId().toInt();
}

bool Database::write(StoreWrite write)
{
    // Behind what waits already: a later write never overtakes an earlier
    // one, to the same row or any other.
    if (m_libraryWrites.push(write, true))
        return true;
    if (m_libraryWrites.gaveUp()) {
        m_libraryWrites.addUnwritten(write);
        return true;
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen()) {
        qWarning() << "Database::exec failed: no connection for" << write.what;
        if (write.onWritten)
            write.onWritten();
        return false;
    }
    const bool worker = m_libraryWrites.hasWorker();
    // With a worker to hand it to, the caller (the GUI thread, often) does
    // not wait for a lock: it tries once and queues the write if held.
    if (worker)
        LibraryInsertQueue::setBusyTimeout(db, 0);
    const LibraryInsertQueue::WriteResult result = LibraryInsertQueue::writeNow(db, {write}, true);
    if (worker)
        LibraryInsertQueue::setBusyTimeout(db, kBusyTimeoutMs);
    if (result == LibraryInsertQueue::WriteResult::Locked) {
        if (!m_libraryWrites.push(write))
            m_libraryWrites.addUnwritten(write);
        return true;
    }
    if (write.onWritten)
        write.onWritten();
    return result == LibraryInsertQueue::WriteResult::Done;
}

bool Database::inTransaction() const
{
    return connectionsOfThisThread()->transactions.value(m_objectId) > 0;
}

int Database::pendingWrites() const
{
    return m_libraryWrites.pendingCount();
}

QStringList Database::unwrittenWrites() const
{
    QStringList whats;
    for (const StoreWrite &write : m_libraryWrites.unwritten())
        whats << write.what;
    return whats;
}

bool Database::unwrittenAllKept() const
{
    for (const StoreWrite &write : m_libraryWrites.unwritten()) {
        if (write.journalId == 0)
            return false;
    }
    return true;
}

void Database::setWritePacing(const LibraryInsertQueue::Pacing &pacing)
{
    m_libraryWrites.setPacing(pacing);
}

void Database::setLockedTryHook(std::function<void(int, int)> hook)
{
    m_libraryWrites.setLockedTryHook(std::move(hook));
}

void Database::setLockNoticeHook(std::function<void(int)> hook)
{
    m_libraryWrites.setLockNoticeHook(std::move(hook));
}

int Database::lockedTries() const
{
    return m_libraryWrites.lockedTries();
}

int Database::librarysCount(const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = getConnection();
    if (!db.isOpen()) {
        qWarning() << "Database::librarysCount exec Sql Error" << sql;
        return 0;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, sql, values)) {
        qWarning() << "Database::librarysCount exec Sql Error" << sql;
        return 0;
    }
    int count = 0;
    while (query.next())
        count = query.value(QStringLiteral("count")).toInt();
    return count;
}

int Database::getLibraryLastIndex()
{
    const QString sql = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'library'");
    QSqlDatabase db = getConnection();
    if (!db.isOpen()) {
        qWarning() << "Database::getLibraryLastIndex SQL exec Error:" << sql;
        return -1;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, sql, {})) {
        qWarning() << "Database::getLibraryLastIndex SQL exec Error:" << sql;
        qWarning() << query.lastError().text();
        return -1;
    }
    return query.next() ? query.value(QStringLiteral("seq")).toInt() : -1;
}

bool Database::transaction()
{
    const bool begun = getConnection().transaction();
    if (begun)
        ++connectionsOfThisThread()->transactions[m_objectId];
    return begun;
}

bool Database::commit()
{
    const bool committed = getConnection().commit();
    if (committed)
        endTransaction();
    return committed;
}

bool Database::rollback()
{
    // A failed rollback leaves no transaction SQLite would keep open for us
    // either: the next statement begins afresh.
    const bool rolledBack = getConnection().rollback();
    endTransaction();
    return rolledBack;
}

void Database::endTransaction()
{
    QHash<int, int> &transactions = connectionsOfThisThread()->transactions;
    if (transactions.value(m_objectId) > 1)
        --transactions[m_objectId];
    else
        transactions.remove(m_objectId);
}

bool Database::hasConfigParam(const QString &param)
{
    {
        QMutexLocker locker(&m_pendingMutex);
        if (m_pendingConfig.contains(param))
            return true;
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return execQuery(query, QStringLiteral("SELECT value FROM config WHERE param = ?;"), {param}) && query.next();
}

QString Database::getConfigValue(const QString &param)
{
    {
        // A value still queued is the one the program set last.
        QMutexLocker locker(&m_pendingMutex);
        const auto pending = m_pendingConfig.constFind(param);
        if (pending != m_pendingConfig.constEnd())
            return pending->first;
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return QString();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, QStringLiteral("SELECT value FROM config WHERE param = ? ORDER BY id;"), {param})
        || !query.next())
        return QString();
    return query.value(0).toString();
}

void Database::setConfigValue(const QString &param, const QString &value)
{
    writeConfigValue(param, value);
}

bool Database::writeConfigValue(const QString &param, const QString &value)
{
    // "Update, else insert" in one transaction, so two threads that write
    // one key at once never make two rows of it.
    const QVector<StoreStatement> steps = {
        {QStringLiteral("UPDATE config SET value = ? WHERE param = ?"), {value, param}},
        {QStringLiteral("INSERT INTO config(param, value) SELECT ?, ? "
                        "WHERE NOT EXISTS (SELECT 1 FROM config WHERE param = ?)"),
         {param, value, param}},
    };
    if (inTransaction()) {
        QSqlDatabase db = getConnection();
        for (const StoreStatement &step : steps) {
            QSqlQuery query(db);
            if (!execQuery(query, step.sql, step.values)) {
                qWarning() << query.lastError().text();
                qWarning() << "Database::exec failed" << step.sql << param;
                return false;
            }
        }
        return true;
    }
    StoreWrite write;
    write.statements = steps;
    write.what = QStringLiteral("setting %1").arg(param);
    quint64 mark = 0;
    {
        QMutexLocker locker(&m_pendingMutex);
        mark = ++m_pendingMark;
        m_pendingConfig.insert(param, qMakePair(value, mark));
    }
    write.onWritten = [this, param, mark] {
        QMutexLocker locker(&m_pendingMutex);
        const auto pending = m_pendingConfig.find(param);
        if (pending != m_pendingConfig.end() && pending->second == mark)
            m_pendingConfig.erase(pending);
    };
    return this->write(std::move(write));
}

int Database::getDbVersion()
{
    return getConfigValue(QStringLiteral("dbversion")).toInt();
}

int Database::getDownloadTipShowNum()
{
    return getConfigValue(QStringLiteral("DownloadTipShowNum")).toInt();
}

void Database::setDownloadTipShowNum(int value)
{
    setConfigValue(QStringLiteral("DownloadTipShowNum"), QString::number(value));
}

int Database::getShowSitesDownloadTip()
{
    return getConfigValue(QStringLiteral("show_sites_download_tip")).toInt();
}

void Database::setShowSitesDownloadTip(int value)
{
    setConfigValue(QStringLiteral("show_sites_download_tip"), QString::number(value));
}

int Database::getLocationId(const QString &path)
{
    {
        QMutexLocker locker(&m_pendingMutex);
        const auto pending = m_pendingLocations.constFind(path);
        if (pending != m_pendingLocations.constEnd())
            return pending.value();
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return -1;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, QStringLiteral("SELECT id FROM location WHERE path = ? ORDER BY id"), {path})
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

int Database::insertLocation(const QString &path)
{
    if (inTransaction() || !m_libraryWrites.hasWorker())
        return sqlInsertAndGetLastId(QStringLiteral("INSERT INTO location(path) values(?)"), {path});
    // Rows and the current folder name a location by its id at once, while
    // its row may wait behind a lock: the id is chosen here, above every id
    // the table has had and every one chosen before.
    QMutexLocker locker(&m_pendingMutex);
    int id = m_lastLocationId;
    {
        QSqlQuery query(getConnection());
        query.setForwardOnly(true);
        if (execQuery(query,
                      QStringLiteral("SELECT MAX(IFNULL((SELECT MAX(id) FROM location), 0), "
                                     "IFNULL((SELECT seq FROM sqlite_sequence WHERE name = 'location'), 0))"),
                      {})
            && query.next())
            id = qMax(id, query.value(0).toInt());
        else
            qWarning() << "[Database::insertLocation] cannot read the last id:" << query.lastError().text();
    }
    ++id;
    m_lastLocationId = id;
    m_pendingLocations.insert(path, id);
    locker.unlock();

    StoreWrite write;
    write.statements = {{QStringLiteral("INSERT INTO location(id, path) VALUES(?, ?)"), {id, path}}};
    write.what = QStringLiteral("download folder %1").arg(path);
    write.onWritten = [this, path, id] {
        QMutexLocker locker(&m_pendingMutex);
        if (m_pendingLocations.value(path) == id)
            m_pendingLocations.remove(path);
    };
    return this->write(std::move(write)) ? id : 0;
}

int Database::setCurrentLocation(const QString &path)
{
    int id = getLocationId(path);
    if (id < 0)
        id = insertLocation(path);
    setConfigValue(QStringLiteral("CurLocationId"), QString::number(id));
    return id;
}

QString Database::getLocationPath(int id)
{
    {
        QMutexLocker locker(&m_pendingMutex);
        for (auto it = m_pendingLocations.constBegin(); it != m_pendingLocations.constEnd(); ++it) {
            if (it.value() == id)
                return it.key();
        }
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return QString();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, QStringLiteral("SELECT path from location where id = ?;"), {id}) || !query.next())
        return QString();
    return query.value(0).toString();
}

int Database::insertDefaultLocation()
{
    const QString folder = StoragePath::defaultSavePath();
    // Reuse the default folder's row when it exists: row 1 may hold another
    // folder while "CurLocationId" names no row, and an insert forced to id
    // 1 would then fail and leave the store pointing at no location.
    int id = getLocationId(folder);
    if (id < 0)
        id = insertLocation(folder);
    if (id > 0)
        setConfigValue(QStringLiteral("CurLocationId"), QString::number(id));
    else
        qWarning() << "[Database::insertDefaultLocation] could not record" << folder;
    StoragePath::instance()->setCurrentLocation(id, folder);
    return id;
}

int Database::getLastInsertTime()
{
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return 0;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, QStringLiteral("SELECT insert_time FROM library ORDER BY fileId DESC LIMIT 1"), {})
        || !query.next())
        return 0;
    return query.value(0).toInt();
}

int Database::addPlaylistCategory(const QString &title)
{
    return sqlInsertAndGetLastId(QStringLiteral("INSERT INTO playlistcategory(title ) VALUES(?)"), {title});
}

bool Database::init(const QString &path)
{
    m_path = path;
    // The store holds the download history and the log-in addresses.
    // SQLite gives its journal, WAL and shared-memory files the mode of
    // the database file, which is made private before SQLite makes it. A
    // link in its place, or a file another account owns or also names,
    // would hand those to that account: such a store is not opened.
    // Where nothing can be made (no folder yet), SQLite's open fails below.
    bool privateFile = true;
    if (!path.isEmpty() && path != QLatin1String(":memory:")) {
        QMutexLocker locker(&g_storeOpening);
        privateFile = createPrivateFile(path);
    }
    const QFileInfo entry(path);
    if (!privateFile && (entry.exists() || entry.isSymLink())) {
        qWarning() << "[Database::init] the store is no private file of the user's:" << path;
        m_path.clear();
        m_notPrivate = true;
        return false;
    }
    QSqlDatabase db = getConnection();
    if (!db.isOpen()) {
        qWarning() << "[Database::init] cannot open the store" << path;
        return false;
    }
    m_opened = true;
    // From here on, a write that meets another program's lock waits in the
    // queue, and in the side file; statements in the schema's and the
    // migrations' transactions are made at once or fail with them.
    m_journal = std::make_unique<StoreWriteJournal>(
        path + QStringLiteral(".waiting"), [this] { return connectionTo(-m_objectId, m_journal->path(), false); });
    m_libraryWrites.setJournal(m_journal.get());
    m_libraryWrites.start();
    takeUpWaitingWrites();

    bool ok = true;
    if (isNewStore()) {
        ok = createSchema();
        insertDefaultLocation();
        setConfigValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
        setConfigValue(QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"));
    } else {
        restoreCurrentLocation();
        const int version = getDbVersion();
        if (version != CurrentVersion)
            setConfigValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
        if (getConfigValue(QStringLiteral("settings_audiotrack_language")).isEmpty())
            setConfigValue(QStringLiteral("settings_audiotrack_language"), QStringLiteral("Original Audio"));
        if (version != 0)
            runMigrations(version);
        ensureTaskStateColumns();
        // A store without a version runs no steps: the owed tags' table is
        // made here for it (the statement leaves one that is there alone).
        if (version == 0)
            execStep(kCreateOwedTags);
    }
    ensureProgressColumn();
    restoreShownTitles();

    exec(QStringLiteral("UPDATE library SET locationId=1 WHERE locationId=-1;"));
    startLibraryWrites();
    return ok;
}

void Database::takeUpWaitingWrites()
{
    const QVector<StoreWrite> owed = m_journal->owed();
    if (owed.isEmpty())
        return;
    for (const StoreWrite &write : owed) {
        if (write.row)
            m_waitingKeys = qMax(m_waitingKeys, write.row->insert_time);
    }
    qDebug() << "[Database] writing" << owed.size() << "changes a last run left waiting";
    // At once when the store is free, so what start-up reads next is
    // what the last run wrote; else queued ahead of everything of this run.
    QSqlDatabase db = getConnection();
    LibraryInsertQueue::setBusyTimeout(db, 0);
    const LibraryInsertQueue::WriteResult result = LibraryInsertQueue::writeNow(db, owed, true);
    LibraryInsertQueue::setBusyTimeout(db, kBusyTimeoutMs);
    if (result != LibraryInsertQueue::WriteResult::Locked) {
        m_journal->forget(owed);
        return;
    }
    for (const StoreWrite &write : owed)
        m_libraryWrites.push(write);
}

bool Database::isNewStore()
{
    // An empty file is a new store as much as a missing one: what counts is
    // whether the settings table exists.
    return !getConnection().tables().contains(QStringLiteral("config"));
}

bool Database::createSchema()
{
    const QStringList statements = {
        kCreateLibrary, kCreatePlaylistCategory, kCreatePlaylist, kCreateLocation, kCreateConfig, kCreateLoginEmails,
        kAddSnapshot, kAddFavicon, kAddQuality, kAddHasCc, kAddShowSnapshot, kAddIsBatch, kAddSpecQuality,
        kAddPlaylistHead, kAddInsertTime, kCreateDownloadedSubtitles, kAddErrorCode, kAddErrorText, kAddFiledOrder,
        kCreateOwedTags,
    };
    const QList<QPair<QString, QString>> settings = {
        {QStringLiteral("dbversion"), QString::number(CurrentVersion)},
        {QStringLiteral("DownloadTipShowNum"), QStringLiteral("0")},
        {QStringLiteral("show_sites_download_tip"), QStringLiteral("1")},
        {QStringLiteral("member_remember_login"), QStringLiteral("1")},
        {QStringLiteral("pasteurl_noautoclipboard"), QStringLiteral("yes")},
    };

    // All or nothing: a half-made schema would pass for an existing store
    // on the next start.
    if (!transaction()) {
        qWarning() << "[Database::createSchema] no transaction";
        return false;
    }
    bool ok = true;
    for (const QString &sql : statements)
        ok = ok && exec(sql);
    for (const auto &setting : settings) {
        if (!ok)
            break;
        ok = writeConfigValue(setting.first, setting.second);
    }
    ok = ok && addPlaylistCategory(QStringLiteral("default")) > 0;
    if (ok && commit())
        return true;
    qWarning() << "[Database::createSchema] failed, rolled back";
    rollback();
    return false;
}

void Database::restoreCurrentLocation()
{
    int id = -1;
    QString folder;
    {
        QSqlQuery query(getConnection());
        query.setForwardOnly(true);
        if (execQuery(query,
                      QStringLiteral("select id, path from location where id in "
                                     "(select value from config where param = 'CurLocationId');"),
                      {})
            && query.next()) {
            id = query.value(0).toInt();
            folder = query.value(1).toString();
        }
    }
    if (id >= 0)
        StoragePath::instance()->setCurrentLocation(id, normalizeDirPath(folder));
    else
        insertDefaultLocation();
}

QStringList Database::taskStateColumns()
{
    return {kAddErrorCode, kAddErrorText, kAddFiledOrder,
            QStringLiteral("UPDATE library SET filed_order=insert_time WHERE filed_order=0;")};
}

void Database::ensureTaskStateColumns()
{
    // A store without a version runs no steps, yet every library read names
    // these columns.
    const QSqlRecord columns = getConnection().record(QStringLiteral("library"));
    if (columns.contains(QStringLiteral("error_code")) && columns.contains(QStringLiteral("error_text"))
        && columns.contains(QStringLiteral("filed_order")))
        return;
    if (!runStep({0, taskStateColumns(), {}}))
        qWarning() << "[Database::init] could not add the task state columns";
}

void Database::runMigrations(int version)
{
    const QString dbversion = QStringLiteral("dbversion");
    const QList<MigrationStep> ladder = {
        {3,
         {kAddSnapshot, kAddFavicon, kAddQuality, kAddHasCc, kAddShowSnapshot, kAddIsBatch, kAddSpecQuality},
         {{dbversion, QStringLiteral("3")}}},
        {4, {}, {{QStringLiteral("member_remember_login"), QStringLiteral("1")}, {dbversion, QStringLiteral("4")}}},
        {5, {kCreateLoginEmails}, {{dbversion, QStringLiteral("5")}}},
        {7, {kAddMeta}, {{dbversion, QStringLiteral("7")}}},
        {8, {kCreateDownloadedSubtitles}, {{dbversion, QStringLiteral("8")}}},
        {9,
         {},
         {{QStringLiteral("pasteurl_noautoclipboard"), QStringLiteral("yes")},
          {dbversion, QStringLiteral("9")},
          {QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1")}}},
        {10, {kAddPlaylistHead}, {{dbversion, QStringLiteral("10")}}},
        {11,
         {kAddInsertTime, QStringLiteral("UPDATE library SET insert_time=fileId WHERE insert_time=0;")},
         {{dbversion, QStringLiteral("11")}}},
        {15, {}, {{dbversion, QStringLiteral("15")}}},
        {17, taskStateColumns(), {{dbversion, QStringLiteral("17")}}},
        {18, {kCreateOwedTags}, {{dbversion, QStringLiteral("18")}}},
    };
    for (const MigrationStep &step : ladder) {
        if (version >= step.bound)
            continue;
        if (!runStep(step)) {
            // Later steps build on this one; the next start retries it.
            qWarning() << "[Database::runMigrations] step to version" << step.bound << "failed; stopping";
            return;
        }
    }
}

bool Database::runStep(const MigrationStep &step)
{
    if (!transaction())
        return false;
    bool ok = true;
    for (const QString &sql : step.statements) {
        ok = execStep(sql);
        if (!ok)
            break;
    }
    for (const auto &setting : step.settings) {
        if (!ok)
            break;
        ok = writeConfigValue(setting.first, setting.second);
    }
    if (ok && commit())
        return true;
    rollback();
    return false;
}

bool Database::execStep(const QString &sql)
{
    QSqlQuery query(getConnection());
    if (execQuery(query, sql, {}))
        return true;
    const QString error = query.lastError().text();
    // A column added by an earlier, interrupted run is already there.
    if (error.contains(QLatin1String("duplicate column name"), Qt::CaseInsensitive)) {
        qDebug() << "[Database::runMigrations] already applied:" << sql;
        return true;
    }
    qWarning() << error;
    qWarning() << "Database::exec failed" << sql;
    return false;
}
