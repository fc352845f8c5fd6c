/*
 * Runs as a Qt Test program against the real DataManage, Database and Playlist singletons, with a
 * temporary folder as the location. The usual path is that addEntry stores a row and its file, the
 * test calls DataManage, and then files, signals and rows are checked. Rows are read back through
 * Database and, where the commit matters, through a second connection. The slots share one
 * database and one location folder, so rows and files left by an earlier slot are still there for
 * later ones; new tests need paths and addresses of their own. initTestCase has to succeed first,
 * because addEntry needs the location id it sets.
 */
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "store/Database.h"
#include "store/Playlist.h"
#include "tests/support/TestServer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Library entries through the download manager: removal with files, side
// files and list folders, the repeat check, look-ups and library loading.
class TestLibraryOps : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once before the others, which follow in the order declared here. A
    // slot with a matching _data slot runs once per data row.
    void initTestCase();
    void removalTakesFilesAndSideFiles();
    void listFolderRemoval_data();
    void listFolderRemoval();
    void removeItemsAcrossTwoPlaylistFolders();
    void deleteItemsHidesRowsForGood();
    void getItemFromMemoryAndStore();
    void allLibraryAndRepeatCheck_data();
    void allLibraryAndRepeatCheck();
    void runningTaskChecks();
    void missingFilesRemoved_data();
    void missingFilesRemoved();
    void manyMissingFilesLeaveTheThreadFree();
    void sourceLinkWithoutDownloadParameters();

private:
    // A library row (and its file) below the test's location folder.
    LibraryItemPtr addEntry(const QString &relativepath, int medialocation, const QString &format,
                            const QString &sourceUrl = QStringLiteral("https://page.test/a"));
    DataManage *dm() { return DataManage::instance(); }

    TestServer m_server;
    // Owns the folder on disk and deletes it with everything inside when the test object goes.
    QTemporaryDir m_dir;
    // Ends in a slash, so tests append relative paths such as "music/Song.lrc" directly.
    QString m_location;
    // Stays 0 until initTestCase has registered the location; addEntry puts it into the rows it
    // inserts.
    int m_locationId = 0;
};

namespace {
// The state of a library row as a connection of the test's own sees it:
// only what was committed shows there. -1 when the row is missing.
int committedState(int insertTime)
{
    // The connection is registered under this name and reused by later calls. Adding it again
    // under the same name would replace the one already in use.
    const QString name = QStringLiteral("second_connection");
    // The false argument stops Qt from opening the connection here; the isOpen check below does
    // that after the name and options are set.
    QSqlDatabase other = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!other.isOpen()) {
        // Takes the file name from the application's own connection, so both connections read the
        // same database.
        other.setDatabaseName(Database::instance()->getConnection().databaseName());
        // Lets the query wait up to 3000 ms for a lock held by the other connection instead of
        // failing at once.
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        if (!other.open())
            return -1;
    }
    QSqlQuery query(other);
    query.prepare(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"));
    query.addBindValue(insertTime);
    // A failed query gives -1 just like a missing row. As the tests compare with 2 or 3, a broken
    // connection shows up as a failure and cannot pass for a valid state.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Prefix for the unfinished tasks. It ends in a slash, so a task name can be appended as it
// stands.
const QString kWorkFolder = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");

// Creates or overwrites a file. It returns false when the file cannot be opened or takes fewer
// bytes than given.
bool writeFile(const QString &path, const QByteArray &data = "data")
{
    // QFile does not create missing folders, so they are made first. The result needs no check
    // here, as the open below fails without the folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
} // namespace

// Inserts the row, reads it back and writes a small file at the path the database worked out for
// it. The result is null when the row cannot be read back or the file cannot be written, so
// callers verify it before use.
LibraryItemPtr TestLibraryOps::addEntry(const QString &relativepath, int medialocation, const QString &format,
                                        const QString &sourceUrl)
{
    Database *db = Database::instance();
    // The title comes from the path: "music/Song.mp3" gives "Song". A row inserted this way has
    // the committed state 3, which deleteItemsHidesRowsForGood relies on.
    const int fileId = db->libraryWithSnapshotInsert(
        QString(), QString(), 128, 0, 0, QFileInfo(relativepath).completeBaseName(), 4, format, QString(),
        medialocation, m_locationId, relativepath, QStringLiteral("00:10"), QStringLiteral("https://media.test/a"),
        sourceUrl, 0, 3, QString());
    // The look-up below needs the row to be stored already, so pending inserts are waited for
    // first.
    db->waitForLibraryInserts();
    const LibraryItemPtr item = db->getLibraryItem(fileId);
    if (item && !writeFile(item->path))
        return {};
    return item;
}

void TestLibraryOps::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.start());
    m_location = m_dir.filePath(QStringLiteral("loc")) + QLatin1Char('/');
    m_locationId = StoragePath::instance()->setGlobalLocation(m_location);
    QVERIFY(m_locationId > 0);
}

void TestLibraryOps::removalTakesFilesAndSideFiles()
{
    // An unfinished task: its file and conversion output in the work folder.
    const LibraryItemPtr task = addEntry(kWorkFolder + QStringLiteral("task1"), 0x11, QStringLiteral("mp3"));
    QVERIFY(task);
    // The work folder prefix leads to a place below the storage path, although the row carries the
    // id of the test's location.
    QVERIFY(task->path.startsWith(StoragePath::storagePath()));
    // The suffix is added to the whole path, so "task1.mp3" lies beside "task1". Both have to go
    // with the task.
    QVERIFY(writeFile(task->path + QStringLiteral(".mp3")));
    // Puts the task in memory, so that the memory look-up further down shows that removal dropped
    // it there too.
    dm()->cacheItem(task);
    // A filed entry with a subtitle, in the play queue.
    const LibraryItemPtr entry = addEntry(QStringLiteral("music/Song.mp3"), 0x1, QStringLiteral("mp3"));
    QVERIFY(entry);
    const QString lyric = m_location + QStringLiteral("music/Song.lrc");
    QVERIFY(writeFile(lyric));
    Database::instance()->addDownloadedSubtitle(entry->insert_time, lyric);
    QVERIFY(Playlist::instance()->addMusic(entry->insert_time, 1));
    // Proves the entry really is in a playlist; without this the later check for an empty list
    // would show nothing.
    QVERIFY(!Database::instance()->getPlaylistIdsByFileId(entry->insert_time).isEmpty());

    // The spies start after the set-up, so they count only what the removals send.
    QSignalSpy removed(dm(), &DataManage::sRemoveLibraryItem);
    QSignalSpy unqueued(Playlist::instance(), &Playlist::sRemoveMusic);
    dm()->removeItem(task->insert_time);
    dm()->removeItem(entry->insert_time);
    dm()->removeItem(entry->insert_time); // hidden by now: nothing happens

    // Three calls but two signals: the repeated removal of the hidden entry sends none.
    QCOMPARE(removed.size(), 2);
    // Compares pointers, so the signal has to carry the very object that was cached and not a
    // fresh copy from the store.
    QCOMPARE(removed.at(0).at(0).value<LibraryItemPtr>(), task);
    QVERIFY(!QFileInfo::exists(task->path));
    QVERIFY(!QFileInfo::exists(task->path + QStringLiteral(".mp3")));
    QVERIFY(!dm()->getItem(task->insert_time, true));
    QVERIFY(!QFileInfo::exists(entry->path));
    QVERIFY(!QFileInfo::exists(lyric));
    QVERIFY(Database::instance()->getDownloadedSubtitles(entry->insert_time).isEmpty());
    QVERIFY(Database::instance()->getPlaylistIdsByFileId(entry->insert_time).isEmpty());
    QVERIFY(unqueued.size() >= 1);
    // Rows are hidden, never deleted, and the store holds that for good.
    QCOMPARE(committedState(task->insert_time), 2);
    QCOMPARE(committedState(entry->insert_time), 2);
    QVERIFY(!Database::instance()->getLibraryItem(entry->insert_time));
    // getLibraryItem finds nothing for a hidden row, so the row is counted with SQL that asks for
    // state 2 directly.
    QCOMPARE(Database::instance()->librarysCount(QStringLiteral("SELECT COUNT(*) AS count FROM library WHERE insert_time = ? "
                                                                "AND state = 2"),
                                                 {entry->insert_time}),
             1);
    // The music folder stays although it is empty now.
    QVERIFY(QFileInfo(m_location + QStringLiteral("music")).isDir());
}

// An empty leftBehind means that the entry's own file is alone in its folder. The rows use
// different folders, so no case changes the outcome of another.
void TestLibraryOps::listFolderRemoval_data()
{
    QTest::addColumn<QString>("relativepath");
    QTest::addColumn<QString>("leftBehind");
    QTest::addColumn<bool>("folderRemoved");

    QTest::newRow("last of a playlist") << "playlist/P1/a.mp3" << "" << true;
    QTest::newRow("last of a channel") << "channel/C1/a.mp4" << "" << true;
    QTest::newRow("hashtag stays") << "hashtag/H1/a.mp4" << "" << false;
    QTest::newRow("account stays") << "account/A1/a.mp4" << "" << false;
    // A plain folder listing leaves out names that start with a dot. An emptiness check built on
    // one would take this folder for empty.
    QTest::newRow("hidden file kept") << "playlist/P2/a.mp3" << ".thumbs" << false;
    QTest::newRow("other file kept") << "channel/C2/a.mp4" << "b.mp4" << false;
    // The folder name must match as a whole: "myplaylist" contains "playlist" but is not a list
    // folder.
    QTest::newRow("name merely contains playlist") << "video/myplaylist/a.mp4" << "" << false;
}

void TestLibraryOps::listFolderRemoval()
{
    QFETCH(QString, relativepath);
    QFETCH(QString, leftBehind);
    QFETCH(bool, folderRemoved);
    const LibraryItemPtr entry = addEntry(relativepath, 0x2, QStringLiteral("mp4"));
    QVERIFY(entry);
    // Worked out before the removal, while the entry is certain to be in place.
    const QString folder = QFileInfo(entry->path).absolutePath();
    if (!leftBehind.isEmpty())
        QVERIFY(writeFile(folder + QLatin1Char('/') + leftBehind));

    dm()->removeItem(entry->insert_time);
    QVERIFY(!QFileInfo::exists(entry->path));
    // For "playlist/P1/a.mp3" the folder is P1, which has to be gone. For "hashtag/H1/a.mp4" it is
    // H1, which has to stay although it is empty.
    QCOMPARE(!QFileInfo::exists(folder), folderRemoved);
    // Never a folder above the list's own.
    QVERIFY(QFileInfo(QFileInfo(folder).absolutePath()).isDir());
}

void TestLibraryOps::removeItemsAcrossTwoPlaylistFolders()
{
    const LibraryItemPtr a = addEntry(QStringLiteral("playlist/First/a.mp3"), 0x1, QStringLiteral("mp3"));
    const LibraryItemPtr b = addEntry(QStringLiteral("playlist/Second/b.mp3"), 0x1, QStringLiteral("mp3"));
    QVERIFY(a && b);
    // Only the second entry is queued, so the batch call has to clear playlist entries beyond the
    // first id as well.
    QVERIFY(Playlist::instance()->addMusic(b->insert_time, 1));
    QSignalSpy removed(dm(), &DataManage::sRemoveLibraryItems);

    const QVector<int> ids{a->insert_time, b->insert_time};
    dm()->removeItems(ids);
    // The whole batch is reported by one signal that carries the ids in the order given.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(0).value<QVector<int>>(), ids);
    QVERIFY(!QFileInfo::exists(a->path));
    QVERIFY(!QFileInfo::exists(b->path));
    // Both folders have lost their only file, yet First is expected to be gone and Second to
    // remain. A change that tidies up both folders, or neither, fails here.
    QVERIFY(!QFileInfo::exists(m_location + QStringLiteral("playlist/First")));
    QVERIFY(QFileInfo(m_location + QStringLiteral("playlist/Second")).isDir());
    QVERIFY(Database::instance()->getPlaylistIdsByFileId(b->insert_time).isEmpty());
    QVERIFY(!Database::instance()->getLibraryItem(a->insert_time));
    QVERIFY(!Database::instance()->getLibraryItem(b->insert_time));
    QCOMPARE(committedState(a->insert_time), 2);
    QCOMPARE(committedState(b->insert_time), 2);
}

void TestLibraryOps::deleteItemsHidesRowsForGood()
{
    // Two unfinished tasks go at once; a filed entry stays.
    const LibraryItemPtr a = addEntry(kWorkFolder + QStringLiteral("gone1"), 0x12, QStringLiteral("mp4"));
    const LibraryItemPtr b = addEntry(kWorkFolder + QStringLiteral("gone2"), 0x11, QStringLiteral("mp3"));
    const LibraryItemPtr kept = addEntry(QStringLiteral("video/Stays.mp4"), 0x2, QStringLiteral("mp4"));
    QVERIFY(a && b && kept);
    dm()->cacheItem(a);
    dm()->cacheItem(b);
    // Fixes the starting point: with 3 committed beforehand, the 2 read below must come from
    // deleteItems.
    QCOMPARE(committedState(a->insert_time), 3);
    dm()->deleteItems({a->insert_time, b->insert_time});
    QVERIFY(!QFileInfo::exists(a->path));
    QVERIFY(!QFileInfo::exists(b->path));
    QCOMPARE(committedState(a->insert_time), 2);
    QCOMPARE(committedState(b->insert_time), 2);
    QCOMPARE(committedState(kept->insert_time), 3);
    QVERIFY(QFileInfo::exists(kept->path));
    QVERIFY(!dm()->getItem(a->insert_time, true));
}

// With true as second argument getItem looks in memory only; with false it also asks the store.
// The store look-up must not fill the cache as a side effect.
void TestLibraryOps::getItemFromMemoryAndStore()
{
    const LibraryItemPtr entry = addEntry(QStringLiteral("video/Kept.mp4"), 0x2, QStringLiteral("mp4"));
    QVERIFY(entry);
    // Filed entries are not held in memory.
    QVERIFY(!dm()->getItem(entry->insert_time, true));
    const LibraryItemPtr fromStore = dm()->getItem(entry->insert_time, false);
    QVERIFY(fromStore);
    // Paths are compared here, not pointers, since the entry was not held in memory. After
    // cacheItem the pointers themselves have to match.
    QCOMPARE(fromStore->path, entry->path);
    QVERIFY(!dm()->getItem(entry->insert_time, true)); // still not cached

    dm()->cacheItem(entry);
    QCOMPARE(dm()->getItem(entry->insert_time, true), entry);
    QCOMPARE(dm()->getItem(entry->insert_time, false), entry);
    QVERIFY(!dm()->getItem(987654, false));
}

// The expectations depend on the three entries that the test inserts on its first run: an mp3, an
// unfinished mp4 and a jpg.
void TestLibraryOps::allLibraryAndRepeatCheck_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("repeat");

    QTest::newRow("same address, quality suffix stored") << "https://page.test/song" << "mp3" << true;
    // The two audio formats count as the same download, while mp4 below is a different one
    // although the address is equal.
    QTest::newRow("m4a against mp3") << "https://page.test/song" << "m4a" << true;
    QTest::newRow("mp4 against mp3") << "https://page.test/song" << "mp4" << false;
    QTest::newRow("other address") << "https://page.test/other" << "mp3" << false;
    QTest::newRow("unfinished task") << "https://page.test/task" << "mp4" << false;
    // The stored entry is a jpg, so png against jpg still counts as a repeat.
    QTest::newRow("unlisted formats match") << "https://page.test/pic" << "png" << true;
}

void TestLibraryOps::allLibraryAndRepeatCheck()
{
    QFETCH(QString, url);
    QFETCH(QString, format);
    QFETCH(bool, repeat);

    // The function runs once per data row, but the entries are to be inserted and the library list
    // checked only once.
    static bool filled = false;
    if (!filled) {
        filled = true;
        QVERIFY(addEntry(QStringLiteral("music/Song1.mp3"), 0x1, QStringLiteral("mp3"),
                         QStringLiteral("https://page.test/song\"quality*128\"type*mp3\"subtitleLan*\"param*")));
        QVERIFY(addEntry(kWorkFolder + QStringLiteral("task2"), 0x12, QStringLiteral("mp4"),
                         QStringLiteral("https://page.test/task")));
        const LibraryItemPtr newest =
            addEntry(QStringLiteral("image/Pic.jpg"), 0x8, QStringLiteral("jpg"), QStringLiteral("https://page.test/pic"));
        QVERIFY(newest);

        QThread *gui = QThread::currentThread();
        QVector<LibraryItemPtr> delivered;
        bool onGui = false;
        // With this object as context the lambda runs in the object's own thread, so the locals it
        // captures by reference are not touched from another one.
        const auto connection = connect(dm(), &DataManage::sAllLibraryData, this, [&](QVector<LibraryItemPtr> vec) {
            delivered = vec;
            onGui = QThread::currentThread() == gui;
        });
        dm()->requestAllLibrary();
        // Keeps the event loop turning until the list arrives or the wait times out; a queued
        // signal would not be delivered without it.
        QTRY_VERIFY(!delivered.isEmpty());
        // The lambda refers to locals of this block, so the connection must end before they go out
        // of scope.
        disconnect(connection);
        QVERIFY(onGui);
        QCOMPARE(delivered.first()->insert_time, newest->insert_time);
        // Strictly falling insert times also rule out the same row being listed twice.
        for (int i = 1; i < delivered.size(); ++i)
            QVERIFY(delivered.at(i - 1)->insert_time > delivered.at(i)->insert_time);
        for (const LibraryItemPtr &item : delivered)
            QVERIFY(item->state == FILE_SEEN || item->state == FILE_NEW);
    }
    QCOMPARE(dm()->isRepeatDownload(url, format), repeat);
}

void TestLibraryOps::runningTaskChecks()
{
    // The stalled route keeps the transfer from finishing, so the checks below see a task that is
    // still running.
    m_server.setRoute(QStringLiteral("/slow.mp4"), TestServer::Route::stalled());
    const QString source = QStringLiteral("https://page.test/running");
    const LibraryItemPtr task = addEntry(kWorkFolder + QStringLiteral("run.mp4"), 0x12, QStringLiteral("mp4"), source);
    QVERIFY(task);
    // addEntry has written a file at this path; it is removed so that the download starts without
    // one.
    QFile::remove(task->path);
    task->downloadUrl = m_server.url(QStringLiteral("/slow.mp4"));
    // Two different values show that a request may match either one: 720 and 1080 both count as
    // downloading, 480 and 0 do not.
    task->quality = 720;
    task->spec_quality = 1080;
    dm()->cacheItem(task);
    // A cached task that was not started does not count as active.
    QVERIFY(!dm()->hasActiveDownloads());
    dm()->startDownload(task);
    // The look-up by task id below needs the id that is set once the download has been started.
    const int taskId = task->getDownloadCallbackId();
    QVERIFY(taskId >= 0);
    QCOMPARE(dm()->getItemByTaskId(taskId), task);

    QVERIFY(dm()->isDownloading(source, QString(), QStringLiteral("mp4"), 720));
    QVERIFY(dm()->isDownloading(source, QString(), QStringLiteral("mp4"), 1080));
    // With an empty source address the task is recognised by its download address instead.
    QVERIFY(dm()->isDownloading(QString(), task->downloadUrl, QStringLiteral("mp4"), 720));
    QVERIFY(!dm()->isDownloading(source, QString(), QStringLiteral("srt"), 720));
    QVERIFY(!dm()->isDownloading(source, QString(), QStringLiteral("mp4"), 0));
    QVERIFY(!dm()->isDownloading(source, QString(), QStringLiteral("mp4"), 480));

    QVERIFY(dm()->hasActiveDownloads());
    // The state is set by hand to test the decision alone; the transfer itself is not paused.
    task->progressState = PROGRESS_PAUSED;
    QVERIFY(!dm()->hasActiveDownloads());
    // Failed, but its HTTP code still says 200: it counts.
    task->progressState = PROGRESS_FAILED;
    QVERIFY(dm()->hasActiveDownloads());
    QSignalSpy updated(dm(), &DataManage::sUpdateLibraryItem);
    // The code changes from 200 to 500 while the state stays failed, and that alone makes the task
    // stop counting as active.
    dm()->setTaskError(taskId, 0, 500);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(task->getHttpCode(), 500);
    QVERIFY(!dm()->hasActiveDownloads());

    // Removal cancels the engine work and forgets the task.
    dm()->removeItem(task->insert_time);
    QVERIFY(!dm()->getItemByTaskId(taskId));
    QVERIFY(!dm()->getItem(task->insert_time, true));
    QVERIFY(!dm()->isDownloading(source, QString(), QStringLiteral("mp4"), 720));
}

void TestLibraryOps::missingFilesRemoved_data()
{
    QTest::addColumn<int>("medialocation");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("removed");
    QTest::newRow("audio missing") << 0x1 << false << true;
    QTest::newRow("video missing") << 0x2 << false << true;
    QTest::newRow("subtitle missing") << 0x4 << false << true;
    // 0x3 holds the bits of 0x1 and 0x2, both removed when alone, yet this entry stays. A check on
    // single bits would wrongly remove it.
    QTest::newRow("audio and video bits") << 0x3 << false << false;
    QTest::newRow("image missing") << 0x8 << false << false;
    QTest::newRow("video present") << 0x2 << true << false;
}

void TestLibraryOps::missingFilesRemoved()
{
    QFETCH(int, medialocation);
    QFETCH(bool, fileThere);
    QFETCH(bool, removed);
    // The row's tag becomes part of the file name, so the cases do not share a path.
    const LibraryItemPtr entry = addEntry(QStringLiteral("video/Missing%1.mp4").arg(QTest::currentDataTag()),
                                          medialocation, QStringLiteral("mp4"));
    QVERIFY(entry);
    if (!fileThere)
        QVERIFY(QFile::remove(entry->path));
    QSignalSpy removedSpy(dm(), &DataManage::sRemoveLibraryItem);
    // Called directly with a single entry. The count is read straight afterwards without running
    // the event loop, so this removal has to happen within the call.
    dm()->onLibraryData_GetDownloadedCallback({entry});
    QCOMPARE(removedSpy.size(), removed ? 1 : 0);
    QCOMPARE(!Database::instance()->getLibraryItem(entry->insert_time), removed);
}

void TestLibraryOps::manyMissingFilesLeaveTheThreadFree()
{
    QVector<LibraryItemPtr> entries;
    for (int i = 0; i < 6; ++i) {
        const LibraryItemPtr entry = addEntry(QStringLiteral("video/Gone%1.mp4").arg(i), 0x2, QStringLiteral("mp4"));
        QVERIFY(entry);
        QVERIFY(QFile::remove(entry->path));
        entries << entry;
    }
    QSignalSpy removedSpy(dm(), &DataManage::sRemoveLibraryItem);
    QElapsedTimer clock;
    clock.start();
    dm()->onLibraryData_GetDownloadedCallback(entries);
    // The first goes at once; the call returns without waiting for the
    // rest, which follow 50 ms apart.
    QCOMPARE(removedSpy.size(), 1);
    // The remaining five removals need the event loop, which this macro keeps running while it
    // waits.
    QTRY_COMPARE(removedSpy.size(), 6);
    // Six removals have five gaps, so at least 250 ms must pass. There is no tighter upper limit,
    // because a busy machine may take longer.
    QVERIFY(clock.elapsed() >= 5 * 50);
    for (const LibraryItemPtr &entry : entries)
        QVERIFY(!Database::instance()->getLibraryItem(entry->insert_time));
}

void TestLibraryOps::sourceLinkWithoutDownloadParameters()
{
    // The stored address has parameters from its first quote character on. The link handed out
    // must end before it but keep the page's own query, "?id=1".
    const LibraryItemPtr entry =
        addEntry(QStringLiteral("video/Linked.mp4"), 0x2, QStringLiteral("mp4"),
                 QStringLiteral("https://page.test/v?id=1\"quality*720\"type*mp4\"subtitleLan*\"param*"));
    QVERIFY(entry);
    QSignalSpy view(dm(), &DataManage::sViewSourceLink);
    dm()->viewSourceLink(entry->insert_time);
    dm()->viewSourceLink(987654); // no such row: nothing
    QCOMPARE(view.size(), 1);
    QCOMPARE(view.first().at(0).toString(), QStringLiteral("https://page.test/v?id=1"));
    QCOMPARE(view.first().at(1).toBool(), false);
}

// Creates a QCoreApplication without a GUI, which is enough for the timers and queued signals used
// here.
QTEST_GUILESS_MAIN(TestLibraryOps)
#include "tst_library_ops.moc"
