#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "store/LibraryInsertQueue.h"
#include "store/LibraryInsertRecord.h"
#include "store/LibraryItem.h"
#include "store/OwedTagsRecord.h"
#include "store/PlaylistRecord.h"
#include "store/StoreWrite.h"
#include "store/StoreWriteJournal.h"

#include <QHash>
#include <QMutex>

#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

// The one owner of the program's SQLite store: schema, first run,
// migrations, connections and the settings and location rows.
//
// Every thread gets its own connection, made on its first statement and
// closed and removed when that thread ends, so no QSqlDatabase ever crosses
// a thread. Statements bind every value; no statement text is built from
// data.
class Database
{
public:
    // The process-wide store on StoragePath::databasePath(); created and
    // initialised by the first call (made on the GUI thread during start-up).
    static Database *instance();

    // A separate object serves tests, each on its own file.
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the file at path, creates or migrates the schema, writes the
    // first-run rows and restores the current download folder. False when
    // the file cannot be opened.
    bool init(const QString &path);

    QString path() const { return m_path; }
    // Whether init opened the store. The program does not start without
    // it: a run with no store would show an empty library and keep
    // nothing. storeIsNotPrivate: the file was refused as no file of the
    // user's alone (a link, another account's file, a second name).
    bool isOpen() const { return m_opened; }
    bool storeIsNotPrivate() const { return m_notPrivate; }

    // The calling thread's open connection to the store; invalid when it
    // cannot be opened (a later call tries again).
    QSqlDatabase getConnection();
    // The side file that keeps writes waiting for another program's lock
    // over a quit (StoreWriteJournal); empty before init.
    QString waitingWritesPath() const;
    // Opens db on the store file at path, made 0600 first when missing or
    // found to be a private file of the user's (createPrivateFile), never
    // opened and closed by path. Every connection of the program to a store
    // opens through here. False, with why in error, when it cannot be.
    static bool openStore(QSqlDatabase &db, const QString &path, QString *error = nullptr);

    // Generic statements; values bind to the "?" placeholders in order.
    // Inside a transaction begun here, they run on the calling thread's
    // connection. Outside one, exec is a write that is never dropped for a
    // lock: see write. sqlInsertAndGetLastId answers 0 when its row had to
    // wait (it is made later); a caller that needs the id at once chooses
    // it, as insertLocation does.
    bool exec(const QString &sql, const QVariantList &values = {});
    int sqlInsertAndGetLastId(const QString &sql, const QVariantList &values = {});
    // Makes write in order with every other write of the program. The
    // caller never waits for another program's lock: a write that meets
    // one, or that finds writes waiting, joins the queue, whose worker makes
    // it once the lock goes. False only for a write that failed for good
    // (a wrong statement, no connection).
    bool write(StoreWrite write);
    // Writes queued or being made.
    int pendingWrites() const;
    // What the quit could not write against a lock, oldest first; logged.
    QStringList unwrittenWrites() const;
    // Whether each of them is kept in the side file for the next start.
    bool unwrittenAllKept() const;
    void setWritePacing(const LibraryInsertQueue::Pacing &pacing);
    // Called on the writing thread: after each try that met a lock (tests),
    // and once the tries in a row reach the notice bound (to tell the user).
    void setLockedTryHook(std::function<void(int tries, int triesSinceStop)> hook);
    void setLockNoticeHook(std::function<void(int waiting)> hook);
    int lockedTries() const;
    int librarysCount(const QString &sql, const QVariantList &values = {});
    int getLibraryLastIndex();
    bool transaction();
    bool commit();
    bool rollback();

    // Settings rows.
    bool hasConfigParam(const QString &param);
    QString getConfigValue(const QString &param);
    void setConfigValue(const QString &param, const QString &value);

    int getDbVersion();
    int getDownloadTipShowNum();
    void setDownloadTipShowNum(int value);
    int getShowSitesDownloadTip();
    void setShowSitesDownloadTip(int value);

    // Location rows (download folders).
    int getLocationId(const QString &path);
    int insertLocation(const QString &path);
    int setCurrentLocation(const QString &path);
    QString getLocationPath(int id);
    int insertDefaultLocation();

    // Start-sequence statements.
    int getLastInsertTime();
    int addPlaylistCategory(const QString &title);

    static constexpr int CurrentVersion = 18;

    // ---- Library writes and the insert queue (store/DatabaseLibrary.cpp) ----
    // Queues a new library row and returns its insert_time at once; the
    // worker writes it. Empty snapshot and meta are stored as " ".
    int libraryWithSnapshotInsert(QString snapshot, QString favicon, int quality, int has_cc, int hideThumbnail,
                                  QString title, qint64 filesize, QString format, QString meta, int medialocation,
                                  int locationId, QString relativepath, QString duration, QString downloadUrl,
                                  QString sourceUrl, int is_batch, int state, QString playlist_head);
    int takeInsertTime();
    void enqueueLibraryInsert(const LibraryInsertRecord &record);
    // The next queued record; nothing when the queue is empty.
    std::optional<LibraryInsertRecord> takeLibraryInsert();
    void clearLibraryInsertQueue();
    void initIndexFromQueue();
    void generateInsertTime();
    // Tests make the pre-generated batch of keys smaller.
    void setInsertTimeBatchSize(int size);
    // Writes what is queued and ends the worker (also on aboutToQuit);
    // later inserts are written at once on the caller's thread.
    void stopInsertWorker();
    // Blocks until every queued write (rows and the rest) is on disk, or
    // given up by a stop. Tests and tools; the program never waits so.
    void waitForLibraryInserts();

    // Writes the row at once; its fileId, 0 when the insert failed.
    int libraryInsert(QString title, qint64 filesize, QString format, QString meta, int medialocation, int locationId,
                      QString relativepath, QString duration, int quality, QString downloadUrl, QString sourceUrl,
                      int state);

    // Updates and hides address a row by its insert_time; one whose row is
    // still queued is queued behind it (the caller never waits).
    void updateLibraryState(int insertTime, int state);
    void updateLibraryItem(int insertTime, QString duration, QString downloadUrl, QString title, qint64 filesize,
                           QString snapshot, QString favicon, int quality, int has_cc, int show_snapshot,
                           int medialocation, QString meta);
    void updateLibraryDurationUrl(int insertTime, QString duration, QString downloadUrl, int medialocation);
    void updateLibraryFile(int insertTime, qint64 filesize, int medialocation, QString relativepath,
                           QString duration);
    void updateLibraryFileSize(int insertTime, qint64 filesize);
    // The quality the finished file has, which the badge shows; the one
    // asked for stays in spec_quality.
    void updateLibraryQuality(int insertTime, int quality);
    void updateLibraryLocationId(int insertTime, int locationId);
    // Why the row's download failed; code 0 and an empty text once it runs
    // again.
    void updateLibraryError(int insertTime, int code, const QString &text);
    // How far unfinished downloads got (insert_time, bytes), in one
    // transaction: a restart shows them where they stopped.
    void updateLibraryProgress(const QVector<QPair<int, qint64>> &progress);
    void deleteLibraryItem(int insertTime);
    void deleteLibraryItems(QVector<int> insertTimes);
    void deleteLibraryByMediaLocation();

    // ---- Saved log-in e-mails and subtitle records (store/DatabaseAccountRows.cpp) ----
    // Remembers the address (newest first); no password is ever stored.
    void saveLoginEmail(QString email, QString pwd);
    QStringList getLoginEmails();
    // Up to 6 saved addresses containing text ("%", "_" and "\" literal).
    QVector<QString> findLoginEmails(QString text);
    void deleteLoginEmail(QString email);
    void addDownloadedSubtitle(int fileId, QString path);
    QVector<QString> getDownloadedSubtitles(int fileId);
    void updateDownloadedSubtitle(int fileId, QString path);
    void deleteDownloadedSubtitles(int fileId);


    // ---- Tags filed songs are still owed (store/DatabaseOwedTags.cpp) ----
    // One row for each song: a new one replaces the old.
    bool keepOwedTags(const OwedTagsRecord &owed);
    QVector<OwedTagsRecord> owedTags();
    void forgetOwedTags(int fileId);

    // ---- Library record queries (store/DatabaseLibraryQueries.cpp) ----
    // Records of the library selection with the stored download address as
    // it is; a failed statement reads as no row.
    LibraryItemPtr queryLibraryItem(QString sql);
    QVector<LibraryItemPtr> queryLibraryItems(QString sql);
    LibraryItemPtr queryToLibraryItem(LibraryItemPtr item, QSqlQuery query);
    LibraryItemPtr getLibraryItem(int insertTime);
    LibraryItemPtr getLibraryItemByDownloadUrl(QString downloadUrl);
    LibraryItemPtr getSubtitleItem(int hasCc);
    LibraryItemPtr getLibraryItemBySourceUrl(QString sourceUrl);
    // Titles containing text literally; type 1, 2 or 4 one kind, 7 all three.
    QVector<LibraryItemPtr> searchLibraryItems(QString text, int type);
    QVector<int> searchLibraryIds(QString text, int type);
    QVector<int> searchAudioVideoIds(QString text);
    QVector<QString> getLibraryPaths(QVector<int> insertTimes);
    void setWorkState(int state);
    int workState() const { return m_workState; }

    // ---- Play queue (store/DatabasePlaylist.cpp) ----
    int addPlaylistItem(int fileId, int categoryId, QString path, QString title, QString duration);
    bool addPlaylistItems(QVector<LibraryItemPtr> items, int categoryId);
    // Empties the category and queues items in one transaction; on failure
    // the old queue stays.
    bool replacePlaylistCategory(int categoryId, QVector<LibraryItemPtr> items);
    int getPlaylistId(int fileId, int categoryId);
    void deletePlaylistByFileId(int fileId);
    void deletePlaylistCategory(int categoryId);
    QVector<PlaylistRecordPtr> getPlaylistItems(int categoryId);
    PlaylistRecordPtr getPlaylistItem(int playlistId);
    void addPlaylistRecords(QVector<PlaylistRecordPtr> records);
    void clearDefaultPlaylist();
    QVector<int> getPlaylistIdsByFileId(int fileId);
    int getPlaylistIdAt(int index, int categoryId);
    int getPlaylistFileId(int playlistId);
    int getPlaylistIndex(int categoryId, int playlistId);
    void deletePlaylistItem(int playlistId);
    void renamePlaylistCategory(QString oldTitle, QString newTitle);
    void markPlaylistItemSeen(int playlistId);

private:
    // Prepares sql on query, binds the named values and runs it.
    static bool prepareAndExec(QSqlQuery &query, const QString &sql, const QVariantMap &values);
    // Library queries and play queue helpers; values bind by name.
    QVector<LibraryItemPtr> runLibraryQuery(const QString &sql, const QVariantMap &values, int limit);
    QVector<int> queryIds(const QString &sql, const QVariantMap &values);
    bool runStatement(const QString &sql, const QVariantMap &values);
    QVector<QVariantList> queryRows(const QString &sql, const QVariantMap &values);
    bool writePlaylistItems(QSqlDatabase &db, const QVector<LibraryItemPtr> &items, int categoryId);
    QVector<int> playlistCategoryIds(int categoryId);
    // Set by the exit paths of the main windows; nothing reads it.
    int m_workState = 0;
    struct MigrationStep
    {
        int bound;
        QStringList statements;
        QList<QPair<QString, QString>> settings;
    };

    bool writeConfigValue(const QString &param, const QString &value);
    bool inTransaction() const;
    QSqlDatabase connectionTo(int key, const QString &path, bool store);
    // Makes what a last run could not write, before anything of this run.
    void takeUpWaitingWrites();
    void endTransaction();
    bool isNewStore();
    bool createSchema();
    void restoreCurrentLocation();
    void runMigrations(int version);
    // The columns that keep a task's failure and the Downloaded list's
    // order, with the order of rows stored before them.
    static QStringList taskStateColumns();
    void ensureTaskStateColumns();
    // store/DatabaseTaskRows.cpp: once per store, the rows written while
    // the title column held the file's name take the title their meta
    // names; and the column that keeps a download's progress.
    void restoreShownTitles();
    void ensureProgressColumn();
    bool runStep(const MigrationStep &step);
    bool execStep(const QString &sql);
    // Last step of init: seeds the insert-time keys and starts the insert
    // worker (store/DatabaseLibrary.cpp).
    void startLibraryWrites();
    int maxInsertTime();

    const int m_objectId;
    QString m_path;
    bool m_opened = false;
    bool m_notPrivate = false;
    // Settings and download folders whose writes still wait: reads answer
    // with them, as the program set them.
    mutable QMutex m_pendingMutex;
    QHash<QString, QPair<QString, quint64>> m_pendingConfig;
    quint64 m_pendingMark = 0;
    QHash<QString, int> m_pendingLocations;
    int m_lastLocationId = 0;
    // The newest library key among the rows a last run left waiting.
    int m_waitingKeys = 0;
    // Before the queue: its worker uses it until it ends.
    std::unique_ptr<StoreWriteJournal> m_journal;
    // Declared last: destroyed first, so its worker drains while the
    // object's path is still there.
    LibraryInsertQueue m_libraryWrites{*this};
};
