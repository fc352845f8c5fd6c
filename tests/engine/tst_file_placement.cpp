#include "app/MediaTags.h"
#include "app/SaveFolder.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "store/Database.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QtTest>

// Filing finished downloads: destinations below the location folder, free
// names, a lost location folder, and a destination that cannot be written.
class TestFilePlacement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void destinations_data();
    void destinations();
    void subtitlesFollowTheirFile();
    void audioDurationAndTags_data();
    void audioDurationAndTags();
    void slowProbe_data();
    void slowProbe();
    void lostLocationFolder();
    void unwritableDestination_data();
    void unwritableDestination();
    void finishedTransferIsFiled();
    void unwritableFolderFailsAtStart();
    void unfiledTransferIsFiledOnRetry();
    void quitKillsTheProbe_data();
    void quitKillsTheProbe();
    void taggingBesideTheGuiThread();
    void songWaitsForItsCover_data();
    void songWaitsForItsCover();
    void songFiledWhileItsCoverHangs();
    void lateCoverOnlyForTheSongsFile_data();
    void lateCoverOnlyForTheSongsFile();
    void coverGivenUpIsBoundedAcrossRuns();
    void listOrderOutlivesARestart();

private:
    // Files the item and lets its filing end, as the program's event loop
    // carries it on once the file is measured.
    LibraryItemPtr file(const LibraryItemPtr &item);
    void waitForFilings();
    // Puts an ffprobe stand-in with that script first on PATH; restorePath
    // puts PATH back.
    bool standInProbe(QTemporaryDir &tools, const QByteArray &script);
    void restorePath();
    // The song's owed tags as the store keeps them; fileId 0 when none.
    static OwedTagsRecord owedRow(int fileId);
    // A quit and a new start: the old run's waits go with its DataManage,
    // and the new one takes up what the store says is owed.
    static void restart();
    // A stand-in ffmpeg that logs its arguments to runs, a line a run, and
    // writes TAGGED; with removeOnCover, a run that adds a cover deletes
    // the song first, as a user might while it runs.
    bool standInFfmpeg(QTemporaryDir &tools, const QString &runs, bool removeOnCover = false);
    static QList<QByteArray> runLines(const QString &runs);
    // A song filed while no decoder can take its cached cover: its text is
    // in, and the cover is owed.
    LibraryItemPtr songWaitingForCover(const QString &title, const QString &cover);

    LibraryItemPtr makeWorkItem(const QString &title, const QString &format, int medialocation,
                                const QString &playlistHead, int locationId);
    DataManage *dm() { return DataManage::instance(); }

    TestServer m_server;
    QTemporaryDir m_dir;
    QString m_location;
    int m_locationId = 0;
    QByteArray m_path;
};

namespace {
const QByteArray kContent = "finished file data";
const QString kWorkFolder = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
} // namespace

LibraryItemPtr TestFilePlacement::makeWorkItem(const QString &title, const QString &format, int medialocation,
                                               const QString &playlistHead, int locationId)
{
    const QString relative = kWorkFolder + QUuid::createUuid().toString() + QLatin1Char('.') + format;
    if (!writeFile(StoragePath::storagePath() + relative, kContent))
        return {};
    Database *db = Database::instance();
    const int fileId = db->libraryWithSnapshotInsert(QString(), QString(), 0, 0, 0, title, 0, format, QString(),
                                                     medialocation, locationId, relative, QStringLiteral("01:02"),
                                                     QStringLiteral("https://media.test/a"),
                                                     QStringLiteral("https://page.test/a"), 0, 3, playlistHead);
    db->waitForLibraryInserts();
    LibraryItemPtr item = db->getLibraryItem(fileId);
    if (!item)
        return {};
    item->title = title;
    item->playlist_head = playlistHead;
    item->progressState = PROGRESS_DOWNLOADING;
    dm()->cacheItem(item);
    return item;
}

LibraryItemPtr TestFilePlacement::file(const LibraryItemPtr &item)
{
    const LibraryItemPtr answer = dm()->ArchiveLibrary(item->insert_time);
    waitForFilings();
    return answer;
}

void TestFilePlacement::cleanup()
{
    // A song's tags are written after its filing: none runs into the next
    // test, and none a test left owed is taken up by another's restart.
    waitForFilings();
    const QVector<OwedTagsRecord> owed = Database::instance()->owedTags();
    for (const OwedTagsRecord &row : owed)
        Database::instance()->forgetOwedTags(row.fileId);
}

void TestFilePlacement::waitForFilings()
{
    // The measure runs on the global pool and reports through an event;
    // the tags of a song filed follow on the pool the same way.
    for (int round = 0; round < 20; ++round) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (dm()->owedTagsRunning() == 0)
            return;
    }
}

OwedTagsRecord TestFilePlacement::owedRow(int fileId)
{
    const QVector<OwedTagsRecord> rows = Database::instance()->owedTags();
    for (const OwedTagsRecord &row : rows) {
        if (row.fileId == fileId)
            return row;
    }
    return OwedTagsRecord();
}

void TestFilePlacement::restart()
{
    DataManage::release();
    PictureLater::instance()->clear();
    DataManage::instance();
}

bool TestFilePlacement::standInFfmpeg(QTemporaryDir &tools, const QString &runs, bool removeOnCover)
{
    QByteArray script = "#!/bin/sh\nfor out in \"$@\"; do :; done\necho \"$*\" >> '" + runs.toLocal8Bit() + "'\n";
    if (removeOnCover)
        script += "case \"$*\" in *'Cover (front)'*) rm -f \"$6\";; esac\n";
    script += "printf TAGGED > \"$out\"\n";
    const QString ffmpeg = tools.filePath(QStringLiteral("ffmpeg"));
    if (!writeStandInTool(ffmpeg, script))
        return false;
    setFfmpegProgram(ffmpeg);
    return true;
}

QList<QByteArray> TestFilePlacement::runLines(const QString &runs)
{
    QFile run(runs);
    if (!run.open(QIODevice::ReadOnly))
        return {};
    return run.readAll().trimmed().split('\n');
}

LibraryItemPtr TestFilePlacement::songWaitingForCover(const QString &title, const QString &cover)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    if (!picture.save(StoragePath::snapshotPath(cover), "PNG"))
        return {};
    const LibraryItemPtr item = makeWorkItem(title, QStringLiteral("mp3"), 0x11, QString(), m_locationId);
    if (!item)
        return {};
    item->snapshot = cover;
    item->meta = QStringLiteral(R"({"title":"%1","artist":"Someone"})").arg(title);
    file(item);
    if (item->path != m_location + QStringLiteral("music/") + title + QStringLiteral(".mp3"))
        return {};
    return owedRow(item->insert_time).textWritten ? item : LibraryItemPtr();
}

bool TestFilePlacement::standInProbe(QTemporaryDir &tools, const QByteArray &script)
{
    const QString probe = tools.filePath(QStringLiteral("ffprobe"));
    if (!tools.isValid() || !writeStandInTool(probe, script))
        return false;
    m_path = qgetenv("PATH");
    qputenv("PATH", tools.path().toLocal8Bit() + ':' + m_path);
    return true;
}

void TestFilePlacement::restorePath()
{
    qputenv("PATH", m_path);
}

void TestFilePlacement::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.start());
    QVERIFY(Database::instance());
    m_location = m_dir.filePath(QStringLiteral("loc")) + QLatin1Char('/');
    m_locationId = StoragePath::instance()->setGlobalLocation(m_location);
    QVERIFY(m_locationId > 0);
}

void TestFilePlacement::destinations_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("medialocation");
    QTest::addColumn<QString>("playlistHead");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("relativepath");
    QTest::addColumn<int>("kind");

    const QStringList none;
    QTest::newRow("audio") << "Song" << "mp3" << 0x11 << "" << none << "music/Song.mp3" << 1;
    QTest::newRow("video") << "Clip" << "mp4" << 0x12 << "" << none << "video/Clip.mp4" << 2;
    QTest::newRow("hls video") << "Live" << "mp4" << 0x32 << "" << none << "video/Live.mp4" << 2;
    QTest::newRow("lyrics") << "Words" << "lrc" << 0x14 << "" << none << "music/Words.lrc" << 4;
    QTest::newRow("vtt subtitle") << "Captions" << "vtt" << 0x14 << "" << none << "video/Captions.vtt" << 4;
    QTest::newRow("image") << "Pic" << "jpg" << 0x18 << "" << none << "image/Pic.jpg" << 8;
    QTest::newRow("playlist example") << "a/b" << "mp3" << 0x11
                                      << R"({"searchType":"playlist","playlistTitle":"My: List"})" << none
                                      << "playlist/My  List/a b.mp3" << 1;
    QTest::newRow("account") << "T" << "mp4" << 0x12
                             << R"({"searchType":"tiktok_account_videos","playlistTitle":"Acc"})" << none
                             << "account/Acc/T.mp4" << 2;
    QTest::newRow("hashtag") << "T" << "mp4" << 0x12 << R"({"searchType":"tiktok_tag","playlistTitle":"Tag"})"
                             << none << "hashtag/Tag/T.mp4" << 2;
    QTest::newRow("channel") << "T" << "mp4" << 0x12 << R"({"searchType":"yt_channel_videos","playlistTitle":"Ch"})"
                             << none << "channel/Ch/T.mp4" << 2;
    QTest::newRow("tiktok images are a channel")
        << "T" << "jpg" << 0x18 << R"({"searchType":"tiktok_account_image","playlistTitle":"Pics"})" << none
        << "channel/Pics/T.jpg" << 8;
    QTest::newRow("(1)") << "Dup" << "mp4" << 0x12 << "" << QStringList{"video/Dup.mp4"} << "video/Dup(1).mp4" << 2;
    QTest::newRow("(2)") << "Dup" << "mp4" << 0x12 << "" << QStringList{"video/Dup.mp4", "video/Dup(1).mp4"}
                         << "video/Dup(2).mp4" << 2;
}

void TestFilePlacement::destinations()
{
    QFETCH(QString, title);
    QFETCH(QString, format);
    QFETCH(int, medialocation);
    QFETCH(QString, playlistHead);
    QFETCH(QStringList, existing);
    QFETCH(QString, relativepath);
    QFETCH(int, kind);

    for (const QString &taken : existing) {
        if (!QFileInfo::exists(m_location + taken))
            QVERIFY(writeFile(m_location + taken, "taken"));
    }
    const LibraryItemPtr item = makeWorkItem(title, format, medialocation, playlistHead, m_locationId);
    QVERIFY(item);
    const QString workPath = item->path;
    QVERIFY(QFileInfo::exists(workPath));

    QStringList order;
    auto c1 = connect(dm(), &DataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr) { order << "archived"; });
    auto c2 = connect(dm(), &DataManage::sDownloadComplete, this, [&](LibraryItemPtr) { order << "complete"; });
    const LibraryItemPtr filed = dm()->ArchiveLibrary(item->insert_time);
    // Called again while the first one measures: filed once.
    dm()->ArchiveLibrary(item->insert_time);
    waitForFilings();
    // And once filed: nothing left to file.
    const LibraryItemPtr again = dm()->ArchiveLibrary(item->insert_time);
    disconnect(c1);
    disconnect(c2);

    QCOMPARE(filed, item);
    QVERIFY(!again);
    QCOMPARE(order, (QStringList{"archived", "complete"}));
    QCOMPARE(item->relativepath, relativepath);
    QCOMPARE(item->path, m_location + relativepath);
    QCOMPARE(item->medialocation, kind);
    QCOMPARE(item->progressState, int(PROGRESS_NONE));
    QCOMPARE(item->filesize, qint64(kContent.size()));
    QCOMPARE(item->duration, QStringLiteral("01:02")); // no media: the text stays
    QVERIFY(!QFileInfo::exists(workPath));
    QFile placed(item->path);
    QVERIFY(placed.open(QIODevice::ReadOnly));
    QCOMPARE(placed.readAll(), kContent);
    QVERIFY(!dm()->getItem(item->insert_time, true));

    const LibraryItemPtr row = Database::instance()->getLibraryItem(item->insert_time);
    QVERIFY(row);
    QCOMPARE(row->relativepath, relativepath);
    QCOMPARE(row->medialocation, kind);
    QCOMPARE(row->filesize, qint64(kContent.size()));
    QCOMPARE(row->path, item->path);
}

void TestFilePlacement::subtitlesFollowTheirFile()
{
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Talk"), QStringLiteral("mp4"), 0x12, QString(),
                                             m_locationId);
    QVERIFY(item);
    const QString subtitle = StoragePath::storagePath() + kWorkFolder + QStringLiteral("Talk_temp.vtt");
    QVERIFY(writeFile(subtitle, "WEBVTT"));
    Database::instance()->addDownloadedSubtitle(item->insert_time, subtitle);

    QVERIFY(file(item));
    const QString moved = m_location + QStringLiteral("video/Talk.vtt");
    QVERIFY(QFileInfo::exists(moved));
    QVERIFY(!QFileInfo::exists(subtitle));
    QCOMPARE(Database::instance()->getDownloadedSubtitles(item->insert_time), QVector<QString>{moved});
}

void TestFilePlacement::audioDurationAndTags_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("tagged");
    QTest::newRow("MP3 in capitals") << "MP3" << true;
    QTest::newRow("m4a") << "m4a" << false;
}

void TestFilePlacement::audioDurationAndTags()
{
    QFETCH(QString, format);
    QFETCH(bool, tagged);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty())
        QSKIP("needs ffmpeg and ffprobe");

    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Tune ") + format, format, 0x11, QString(), m_locationId);
    QVERIFY(item);
    // Two seconds of silence as MP3 data, whatever the extension says.
    QProcess make;
    make.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t", "2", "-f",
                        "mp3", item->path});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);
    QFile work(item->path);
    QVERIFY(work.open(QIODevice::ReadOnly));
    const QByteArray original = work.readAll();
    work.close();
    item->meta = QStringLiteral(R"({"title":"Tagged title","artist":"Someone"})");

    QVERIFY(file(item));
    QCOMPARE(item->duration, QStringLiteral("00:02"));
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->duration, QStringLiteral("00:02"));
    QFile placed(item->path);
    QVERIFY(placed.open(QIODevice::ReadOnly));
    const QByteArray filed = placed.readAll();
    QCOMPARE(filed != original, tagged);
    // The size the library shows is the filed file's, tags included.
    QCOMPARE(item->filesize, qint64(filed.size()));
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->filesize, qint64(filed.size()));

    QProcess probe;
    probe.start(ffprobe, {"-v", "error", "-show_entries", "format_tags=title", "-of", "default=nw=1:nk=1", item->path});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed() == QLatin1String("Tagged title"), tagged);
}

void TestFilePlacement::slowProbe_data()
{
    QTest::addColumn<bool>("removedMeanwhile");
    QTest::newRow("filed") << false;
    QTest::newRow("removed while measured") << true;
}

void TestFilePlacement::slowProbe()
{
    QFETCH(bool, removedMeanwhile);
    // An ffprobe that takes a second: the filing goes on once it answers,
    // and the thread that files waits neither for it nor in a loop of its
    // own.
    QTemporaryDir tools;
    QVERIFY(standInProbe(tools, "#!/bin/sh\nsleep 1\necho 7.0\n"));

    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Slow probe"), QStringLiteral("mp4"), 0x12, QString(),
                                             m_locationId);
    QVERIFY(item);
    const QString workPath = item->path;
    QSignalSpy filed(dm(), &DataManage::sArchivesLibraryItem);
    QCOMPARE(dm()->ArchiveLibrary(item->insert_time), item);
    QCOMPARE(filed.size(), 0);
    QCOMPARE(item->path, workPath);
    if (removedMeanwhile)
        dm()->releaseItemTasks(item);
    waitForFilings();
    restorePath();

    if (removedMeanwhile) {
        QCOMPARE(filed.size(), 0);
        QCOMPARE(item->path, workPath); // left where it was
        QVERIFY(QFileInfo::exists(workPath));
        QFile::remove(workPath);
    } else {
        QCOMPARE(filed.size(), 1);
        QCOMPARE(item->duration, QStringLiteral("00:07"));
        QCOMPARE(item->path, m_location + QStringLiteral("video/Slow probe.mp4"));
    }
}

void TestFilePlacement::lostLocationFolder()
{
    // A folder below a plain file can never be made again.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeFile(blocker, "x"));
    const QString lost = blocker + QStringLiteral("/gone/");
    const int lostId = StoragePath::instance()->addLocation(lost);
    QVERIFY(lostId > 0);
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Moved"), QStringLiteral("mp4"), 0x12, QString(), lostId);
    QVERIFY(item);
    QSignalSpy changed(StoragePath::instance(), &StoragePath::sGlobalLocationChange);

    QVERIFY(file(item));
    const QString fallback = StoragePath::defaultSavePath();
    QCOMPARE(item->path, fallback + QStringLiteral("video/Moved.mp4"));
    QVERIFY(QFileInfo::exists(item->path));
    QVERIFY(item->locationId != lostId);
    QCOMPARE(StoragePath::instance()->locationPath(item->locationId), fallback);
    QCOMPARE(StoragePath::instance()->locationId(QString()), item->locationId); // now the current location
    QCOMPARE(changed.size(), 1);
    const LibraryItemPtr row = Database::instance()->getLibraryItem(item->insert_time);
    QCOMPARE(row->locationId, item->locationId);
    QCOMPARE(row->path, item->path);

    // Later downloads go to the new current location; put the test's back.
    StoragePath::instance()->setGlobalLocation(m_location);
}

void TestFilePlacement::unwritableDestination_data()
{
    QTest::addColumn<bool>("viaLink");
    // "video" is a plain file: nothing can be made below it, whoever runs.
    QTest::newRow("blocked folder") << false;
    // "video" leads out of the location folder.
    QTest::newRow("link outside") << true;
    // "video" leads to a sibling whose name begins with the location
    // folder's ("linked-other" beside "linked").
    QTest::newRow("link to a prefix sibling") << true;
}

void TestFilePlacement::unwritableDestination()
{
    QFETCH(bool, viaLink);
    const bool prefixSibling = QTest::currentDataTag() == QLatin1String("link to a prefix sibling");
    const QString name = prefixSibling ? QStringLiteral("prefixed") : viaLink ? QStringLiteral("linked")
                                                                              : QStringLiteral("blocked");
    const QString location = m_dir.filePath(name) + QLatin1Char('/');
    const QString outside = m_dir.filePath(prefixSibling ? name + QStringLiteral("-other") : QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(location));
    if (viaLink) {
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile::link(outside, location + QStringLiteral("video")));
    } else {
        QVERIFY(writeFile(location + QStringLiteral("video"), "not a folder"));
    }
    const int locationId = StoragePath::instance()->addLocation(location);
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Stuck"), QStringLiteral("mp4"), 0x12, QString(),
                                             locationId);
    QVERIFY(item);
    const QString workPath = item->path;
    const QString workRelative = item->relativepath;

    QSignalSpy archived(dm(), &DataManage::sArchivesLibraryItem);
    QSignalSpy complete(dm(), &DataManage::sDownloadComplete);
    QSignalSpy updated(dm(), &DataManage::sUpdateLibraryItem);
    QCOMPARE(file(item), item);

    QCOMPARE(archived.size(), 0);
    QCOMPARE(complete.size(), 0);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(item->progressState, int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), 98);
    QCOMPARE(item->medialocation, 0x12);
    QCOMPARE(item->relativepath, workRelative);
    QCOMPARE(item->path, workPath);
    QVERIFY(QFileInfo::exists(workPath));
    QCOMPARE(dm()->getItem(item->insert_time, true), item);
    QVERIFY(QDir(outside).isEmpty());
    const LibraryItemPtr row = Database::instance()->getLibraryItem(item->insert_time);
    QCOMPARE(row->medialocation, 0x12);
    QCOMPARE(row->relativepath, workRelative);
}

void TestFilePlacement::finishedTransferIsFiled()
{
    const QByteArray media = TestServer::patternData(0, 200000);
    m_server.setRoute(QStringLiteral("/clip.mp4"), TestServer::Route::text(media, "video/mp4"));
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Fetched"), QStringLiteral("mp4"), 0x12, QString(),
                                             m_locationId);
    QVERIFY(item);
    QVERIFY(QFile::remove(item->path));
    item->downloadUrl = m_server.url(QStringLiteral("/clip.mp4"));
    item->quality = 720;
    item->progressState = PROGRESS_NONE;
    QSignalSpy archived(dm(), &DataManage::sArchivesLibraryItem);
    dm()->startDownload(item);
    QVERIFY(item->getDownloadCallbackId() >= 0);

    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 1, 20000);
    QCOMPARE(archived.first().at(0).value<LibraryItemPtr>(), item);
    QCOMPARE(item->path, m_location + QStringLiteral("video/Fetched.mp4"));
    QFile placed(item->path);
    QVERIFY(placed.open(QIODevice::ReadOnly));
    QCOMPARE(placed.readAll(), media);
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->medialocation, 2);
}

void TestFilePlacement::unwritableFolderFailsAtStart()
{
    const QByteArray media = TestServer::patternData(3, 50000);
    m_server.setRoute(QStringLiteral("/late.mp4"), TestServer::Route::text(media, "video/mp4"));
    // A folder that exists and takes no new file, whoever runs the test
    // (root included); a folder that cannot be made at all is replaced by
    // the storage folder as the current one.
    const QString unwritable = QStringLiteral("/proc/");
    if (SaveFolder::isWritable(unwritable))
        QSKIP("/proc takes new files here");
    const int unwritableId = StoragePath::instance()->setGlobalLocation(unwritable);
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Late"), QStringLiteral("mp4"), 0x12, QString(),
                                             unwritableId);
    QVERIFY(item);
    QVERIFY(QFile::remove(item->path));
    // Each start asks with its own query, so the server's log tells them
    // apart.
    item->downloadUrl = m_server.url(QStringLiteral("/late.mp4?start=refused"));
    item->progressState = PROGRESS_NONE;
    QSignalSpy updated(dm(), &DataManage::sUpdateLibraryItem);
    QSignalSpy inserted(dm(), &DataManage::sInsertLibraryItem);
    QSignalSpy archived(dm(), &DataManage::sArchivesLibraryItem);

    // The current folder is that one too: the start fails, before any
    // transfer, with the folder's message.
    dm()->startDownload(item);
    QCOMPARE(item->progressState, int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), SaveFolder::kFolderNotWritableCode);
    QCOMPARE(item->getErrorText(), SaveFolder::refusalText(unwritable));
    QVERIFY(item->getErrorText().contains(QStringLiteral("\"/proc\"")));
    QCOMPARE(item->getDownloadCallbackId(), -1);
    QCOMPARE(updated.size(), 1);
    // The downloading page shows the failed item, new as it is.
    QCOMPARE(inserted.size(), 1);

    // The user chose another folder: the retry goes there.
    StoragePath::instance()->setGlobalLocation(m_location);
    item->downloadUrl = m_server.url(QStringLiteral("/late.mp4?start=retry"));
    dm()->startDownload(item);
    QVERIFY(item->getDownloadCallbackId() >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 1, 20000);
    // The engine has carried a later transfer through: a transfer of the
    // refused start would have reached the server before it.
    int refusedRequests = 0;
    for (const TestServer::Request &request : m_server.requests(QStringLiteral("/late.mp4")))
        refusedRequests += request.query.queryItemValue(QStringLiteral("start")) == QLatin1String("refused");
    QCOMPARE(refusedRequests, 0);
    QCOMPARE(item->path, m_location + QStringLiteral("video/Late.mp4"));
    QCOMPARE(item->locationId, m_locationId);
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->locationId, m_locationId);
}

void TestFilePlacement::unfiledTransferIsFiledOnRetry()
{
    // "video" is a plain file: the transfer ends but the file cannot be
    // filed, and stays in the work folder.
    const QString location = m_dir.filePath(QStringLiteral("refile")) + QLatin1Char('/');
    QVERIFY(writeFile(location + QStringLiteral("video"), "not a folder"));
    const int locationId = StoragePath::instance()->addLocation(location);
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Kept"), QStringLiteral("mp4"), 0x12, QString(),
                                             locationId);
    QVERIFY(item);
    item->setDownloadCallbackId(987654);
    QSignalSpy archived(dm(), &DataManage::sArchivesLibraryItem);
    file(item);
    QCOMPARE(item->getHttpCode(), 98);
    QCOMPARE(archived.size(), 0);

    // Once the way is free, a retry files the finished file; the engine's
    // ended task has nothing left to resume.
    QVERIFY(QFile::remove(location + QStringLiteral("video")));
    dm()->startDownload(item);
    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 1, 30000 * TestEnv::timeScale());
    QCOMPARE(item->path, location + QStringLiteral("video/Kept.mp4"));
    QFile placed(item->path);
    QVERIFY(placed.open(QIODevice::ReadOnly));
    QCOMPARE(placed.readAll(), kContent);
}

// Quitting stops the engine: an ffprobe still measuring is killed, the
// file is filed with its length unknown, and nothing waits for the probe
// (the program's end waits for the pool that runs it).
void TestFilePlacement::quitKillsTheProbe_data()
{
    QTest::addColumn<bool>("song");
    QTest::newRow("video") << false;
    // Its tagging, which would follow the measurement, is not begun.
    QTest::newRow("song") << true;
}

void TestFilePlacement::quitKillsTheProbe()
{
    QFETCH(bool, song);
    QTemporaryDir tools;
    const QString started = tools.filePath(QStringLiteral("started"));
    QVERIFY(standInProbe(tools, "#!/bin/sh\ntouch '" + started.toLocal8Bit() + "'\nsleep 600\necho 7.0\n"));
    const QString tagging = tools.filePath(QStringLiteral("tagging"));
    const QString ffmpeg = tools.filePath(QStringLiteral("ffmpeg"));
    QVERIFY(writeStandInTool(ffmpeg, "#!/bin/sh\ntouch '" + tagging.toLocal8Bit() + "'\n"));
    setFfmpegProgram(ffmpeg);
    const auto restore = qScopeGuard([] { setFfmpegProgram(QString()); });
    const QString title = QStringLiteral("Quit while measured");
    const LibraryItemPtr item = makeWorkItem(title, song ? QStringLiteral("mp3") : QStringLiteral("mp4"),
                                             song ? 0x11 : 0x12, QString(), m_locationId);
    QVERIFY(item);
    QSignalSpy filed(dm(), &DataManage::sArchivesLibraryItem);
    QCOMPARE(dm()->ArchiveLibrary(item->insert_time), item);
    // The probe has started before the engine stops.
    QTRY_VERIFY(QFileInfo::exists(started));
    Zarovudoridera::instance()->terminationAll();
    // Far below the probe's own deadline.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    restorePath();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(filed.size(), 1);
    QCOMPARE(item->duration, QStringLiteral("01:02")); // unknown: the text stays
    QCOMPARE(item->path, m_location + (song ? QStringLiteral("music/") + title + QStringLiteral(".mp3")
                                            : QStringLiteral("video/") + title + QStringLiteral(".mp4")));
    QVERIFY(!QFileInfo::exists(tagging));
}

// A finished song is filed before it is tagged, and tagged beside the GUI
// thread: ffmpeg, the cover's fetch and its decode take their time, and
// the thread that files turns its own loop meanwhile, in no nested one. A
// quit while ffmpeg runs ends it; the song stays filed as it came, and its
// tags stay owed in the store: the next start writes them.
void TestFilePlacement::taggingBesideTheGuiThread()
{
    QTemporaryDir tools;
    QVERIFY(standInProbe(tools, "#!/bin/sh\necho 7.0\n"));
    const QString started = tools.filePath(QStringLiteral("tagging"));
    const QString ffmpeg = tools.filePath(QStringLiteral("ffmpeg"));
    QVERIFY(writeStandInTool(ffmpeg, "#!/bin/sh\ntouch '" + started.toLocal8Bit() + "'\nexec sleep 600\n"));
    setFfmpegProgram(ffmpeg);
    // A tagging held on this thread fails the test in 20 s, not 300.
    const int bound = embedMediaTagsTimeoutMs();
    setEmbedMediaTagsTimeoutMs(20000);
    const auto restore = qScopeGuard([this, bound] {
        setFfmpegProgram(QString());
        setEmbedMediaTagsTimeoutMs(bound);
        restorePath();
    });
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Tagged"), QStringLiteral("mp3"), 0x11, QString(),
                                             m_locationId);
    QVERIFY(item);
    item->meta = QStringLiteral(R"({"title":"Tagged","album":"Owed"})");
    QSignalSpy filed(dm(), &DataManage::sArchivesLibraryItem);
    QCOMPARE(dm()->ArchiveLibrary(item->insert_time), item);
    QTRY_VERIFY(QFileInfo::exists(started));
    QCOMPARE(filed.size(), 1);
    QCOMPARE(item->path, m_location + QStringLiteral("music/Tagged.mp3"));
    QCOMPARE(dm()->owedTagsRunning(), 1);
    QCOMPARE(owedRow(item->insert_time).path, item->path);

    Zarovudoridera::instance()->terminationAll();
    // Far below the tagging's own bound.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(dm()->owedTagsRunning(), 0);
    QFile song(item->path);
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), kContent);
    song.close();
    const OwedTagsRecord owed = owedRow(item->insert_time);
    QCOMPARE(owed.fileId, item->insert_time);
    QVERIFY(!owed.textWritten);

    // The next start writes what was owed, into the file that was filed.
    const QString runs = tools.filePath(QStringLiteral("runs"));
    QVERIFY(standInFfmpeg(tools, runs));
    restart();
    QTRY_COMPARE(owedRow(item->insert_time).fileId, 0);
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), QByteArray("TAGGED"));
    const QList<QByteArray> lines = runLines(runs);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("title=Tagged"));
    QVERIFY(lines.first().contains("album=Owed"));
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->filesize, qint64(6));
}

// No decoder can read the song's cached cover when it is filed: the song
// is filed with its text tags at once, and its cover is owed. It is asked
// again round after round, with no ffmpeg run meanwhile, and added where
// the song was filed once a decoder can read it.
void TestFilePlacement::songWaitsForItsCover_data()
{
    QTest::addColumn<bool>("restarted");
    QTest::newRow("a decoder in this run") << false;
    // Quit while the cover waited: the next start adds it.
    QTest::newRow("a decoder after a restart") << true;
}

void TestFilePlacement::songWaitsForItsCover()
{
    QFETCH(bool, restarted);
    QTemporaryDir tools;
    QVERIFY(standInProbe(tools, "#!/bin/sh\necho 7.0\n"));
    const QString runs = tools.filePath(QStringLiteral("runs"));
    QVERIFY(standInFfmpeg(tools, runs));
    PictureLater::instance()->setPauses(20, 100);
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    const auto restore = qScopeGuard([this] {
        setFfmpegProgram(QString());
        PictureDecoder::setProgramForTest(QString());
        PictureLater::instance()->setPauses(PictureLater::kFirstMs, PictureLater::kLastMs);
        restorePath();
    });
    const QString title = restarted ? QStringLiteral("Waits restarted") : QStringLiteral("Waits");
    const QString cover = QStringLiteral("http://127.0.0.1:9/covers/%1.png").arg(title);
    const QString coverFile = StoragePath::snapshotPath(cover);
    const LibraryItemPtr item = songWaitingForCover(title, cover);
    QVERIFY(item);
    QList<QByteArray> lines = runLines(runs);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("title=" + title.toUtf8()));
    QVERIFY(lines.first().contains("artist=Someone"));
    QVERIFY(!lines.first().contains("Cover (front)"));
    QFile song(item->path);
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), QByteArray("TAGGED"));
    song.close();
    QCOMPARE(item->filesize, qint64(6));
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->filesize, qint64(6));

    // Asked again, round after round: nothing written, nothing removed.
    QTRY_VERIFY(PictureLater::instance()->rounds(coverFile) >= 4);
    waitForFilings();
    QCOMPARE(runLines(runs).size(), 1);
    QVERIFY(QFileInfo::exists(coverFile));
    QVERIFY(owedRow(item->insert_time).textWritten);

    if (restarted)
        restart();
    QSignalSpy updated(dm(), &DataManage::sUpdateLibraryItem);
    PictureDecoder::setProgramForTest(QString());
    QTRY_COMPARE_WITH_TIMEOUT(owedRow(item->insert_time).fileId, 0, 20000);
    lines = runLines(runs);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.last().contains("comment=Cover (front)"));
    QVERIFY(lines.last().contains("title=" + title.toUtf8()));
    QTRY_VERIFY(!updated.isEmpty());
    QCOMPARE(updated.last().first().value<LibraryItemPtr>()->insert_time, item->insert_time);
    QCOMPARE(PictureLater::instance()->rounds(coverFile), 0);
}

// A decoder that misses its deadline holds the cover, never the song: the
// finished download is filed at once. A quit while the cover is still
// judged leaves the tags owed in the store, and the next start writes them,
// cover and all.
void TestFilePlacement::songFiledWhileItsCoverHangs()
{
    QTemporaryDir tools;
    QVERIFY(standInProbe(tools, "#!/bin/sh\necho 7.0\n"));
    const QString runs = tools.filePath(QStringLiteral("runs"));
    QVERIFY(standInFfmpeg(tools, runs));
    // The decoder hangs on a cover (read at 300 pixels), as long as the test
    // lasts.
    qputenv("VELKORA_TEST_DECODER_FAULTS", "hang:300");
    PictureDecoder::setWaitMsForTest(600000);
    PictureDecoder::setProgramForTest(TestEnv::faultyPictureDecoderPath());
    const auto restore = qScopeGuard([this] {
        qunsetenv("VELKORA_TEST_DECODER_FAULTS");
        PictureDecoder::setWaitMsForTest(0);
        PictureDecoder::setProgramForTest(QString());
        setFfmpegProgram(QString());
        restorePath();
    });
    const QString cover = QStringLiteral("http://127.0.0.1:9/covers/hangs.png");
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    QVERIFY(picture.save(StoragePath::snapshotPath(cover), "PNG"));
    const LibraryItemPtr item = makeWorkItem(QStringLiteral("Hangs"), QStringLiteral("mp3"), 0x11, QString(),
                                             m_locationId);
    QVERIFY(item);
    item->snapshot = cover;
    item->meta = QStringLiteral(R"({"title":"Hangs"})");
    QSignalSpy filed(dm(), &DataManage::sArchivesLibraryItem);
    QCOMPARE(dm()->ArchiveLibrary(item->insert_time), item);
    QTRY_COMPARE(filed.size(), 1);
    QCOMPARE(item->path, m_location + QStringLiteral("music/Hangs.mp3"));
    QVERIFY(!(Database::instance()->getLibraryItem(item->insert_time)->medialocation & MEDIA_DOWNLOADING));
    QCOMPARE(dm()->owedTagsRunning(), 1);
    QVERIFY(!QFileInfo::exists(runs));

    // The quit: the engine stops, the decoder's processes end with the
    // application (and one started again in their place does not hang).
    Zarovudoridera::instance()->terminationAll();
    qunsetenv("VELKORA_TEST_DECODER_FAULTS");
    PictureDecoder::endProcesses();
    QTRY_COMPARE(dm()->owedTagsRunning(), 0);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCOMPARE(owedRow(item->insert_time).fileId, item->insert_time);
    QVERIFY(!QFileInfo::exists(runs));

    PictureDecoder::setWaitMsForTest(0);
    PictureDecoder::setProgramForTest(QString());
    restart();
    QTRY_COMPARE_WITH_TIMEOUT(owedRow(item->insert_time).fileId, 0, 20000);
    const QList<QByteArray> lines = runLines(runs);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains("title=Hangs"));
    QVERIFY(lines.first().contains("comment=Cover (front)"));
    QFile song(item->path);
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), QByteArray("TAGGED"));
}

void TestFilePlacement::lateCoverOnlyForTheSongsFile_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("ffmpegRuns");
    // What the user did while the cover waited, and the ffmpeg runs in all.
    QTest::newRow("deleted") << "deleted" << 1;
    QTest::newRow("another file in its place") << "replaced" << 1;
    QTest::newRow("changed by another program") << "changed" << 1;
    QTest::newRow("deleted while ffmpeg ran") << "deleted while tagged" << 2;
}

// The late cover goes into the song's own file only (the one filed and
// given its text tags): a song the user deleted meanwhile is not brought
// back, a file put in its place does not get the song's tags.
void TestFilePlacement::lateCoverOnlyForTheSongsFile()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, ffmpegRuns);
    QTemporaryDir tools;
    QVERIFY(standInProbe(tools, "#!/bin/sh\necho 7.0\n"));
    const QString runs = tools.filePath(QStringLiteral("runs"));
    QVERIFY(standInFfmpeg(tools, runs, meanwhile == QLatin1String("deleted while tagged")));
    PictureLater::instance()->setPauses(20, 100);
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    const auto restore = qScopeGuard([this] {
        setFfmpegProgram(QString());
        PictureDecoder::setProgramForTest(QString());
        PictureLater::instance()->setPauses(PictureLater::kFirstMs, PictureLater::kLastMs);
        restorePath();
    });
    const QString title = QStringLiteral("Meanwhile ") + QString(QTest::currentDataTag()).remove(' ');
    const LibraryItemPtr item = songWaitingForCover(title, QStringLiteral("http://127.0.0.1:9/covers/%1.png").arg(title));
    QVERIFY(item);
    const QString path = item->path;
    if (meanwhile == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path));
    } else if (meanwhile == QLatin1String("replaced")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(writeFile(path, "USER FILE"));
    } else if (meanwhile == QLatin1String("changed")) {
        QFile song(path);
        QVERIFY(song.open(QIODevice::Append));
        QVERIFY(song.write(" AND MORE") > 0);
    }
    const QByteArray left = meanwhile == QLatin1String("replaced") ? QByteArray("USER FILE")
        : meanwhile == QLatin1String("changed")                     ? QByteArray("TAGGED AND MORE")
                                                                    : QByteArray();

    PictureDecoder::setProgramForTest(QString());
    QTRY_COMPARE_WITH_TIMEOUT(owedRow(item->insert_time).fileId, 0, 20000);
    waitForFilings();
    QCOMPARE(runLines(runs).size(), ffmpegRuns);
    if (left.isEmpty()) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QFile song(path);
        QVERIFY(song.open(QIODevice::ReadOnly));
        QCOMPARE(song.readAll(), left);
    }
    // Nothing of a run is left beside it.
    const QStringList beside = QDir(QFileInfo(path).absolutePath())
                                   .entryList(QStringList{QLatin1Char('.') + title + QStringLiteral("*")},
                                              QDir::Files | QDir::Hidden);
    QCOMPARE(beside, QStringList());
}

// A cover given up in a run (no decoder took it while others decoded) is
// asked for again at the next start, up to a bound of runs; the song keeps
// its text tags throughout, and past the bound nothing is owed.
void TestFilePlacement::coverGivenUpIsBoundedAcrossRuns()
{
    QTemporaryDir tools;
    QVERIFY(standInProbe(tools, "#!/bin/sh\necho 7.0\n"));
    const QString runs = tools.filePath(QStringLiteral("runs"));
    QVERIFY(standInFfmpeg(tools, runs));
    const QString missingDecoder = m_dir.filePath(QStringLiteral("no-such-decoder"));
    const auto restore = qScopeGuard([this] {
        setFfmpegProgram(QString());
        PictureDecoder::setProgramForTest(QString());
        PictureLater::instance()->setPauses(PictureLater::kFirstMs, PictureLater::kLastMs);
        PictureLater::instance()->clear();
        restorePath();
    });
    const QString cover = QStringLiteral("http://127.0.0.1:9/covers/given-up.png");
    const QString coverFile = StoragePath::snapshotPath(cover);
    const QString fine = m_dir.filePath(QStringLiteral("fine.png"));
    QImage finePicture(32, 32, QImage::Format_RGB32);
    finePicture.fill(Qt::darkGreen);
    QVERIFY(finePicture.save(fine, "PNG"));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    QVERIFY(picture.save(coverFile, "PNG"));
    LibraryItemPtr item;
    for (int run = 1; run <= DataManage::kCoverGiveUpRuns; ++run) {
        if (run > 1)
            restart();
        // Given up in this run: the decoder worked for other pictures.
        PictureDecoder::setProgramForTest(QString());
        QVERIFY(giveUpPicture(coverFile, fine));
        PictureDecoder::setProgramForTest(missingDecoder);
        if (run == 1) {
            item = makeWorkItem(QStringLiteral("Given up"), QStringLiteral("mp3"), 0x11, QString(), m_locationId);
            QVERIFY(item);
            item->snapshot = cover;
            item->meta = QStringLiteral(R"({"title":"Given up"})");
            file(item);
        }
        if (run < DataManage::kCoverGiveUpRuns) {
            QTRY_COMPARE(owedRow(item->insert_time).givenUpRuns, run);
            QVERIFY(owedRow(item->insert_time).textWritten);
        } else {
            QTRY_COMPARE(owedRow(item->insert_time).fileId, 0);
        }
        waitForFilings();
        QCOMPARE(runLines(runs).size(), 1);
    }
    QVERIFY(runLines(runs).first().contains("title=Given up"));
    QFile song(item->path);
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), QByteArray("TAGGED"));
    QVERIFY(QFileInfo::exists(coverFile));
}

// Downloads that end in another order than they began, and a picture saved
// finished between them: the Downloaded list puts each on top as it
// arrives, and the start-up read hands them back in that order.
void TestFilePlacement::listOrderOutlivesARestart()
{
    const int downloading = MEDIA_DOWNLOADING;
    const LibraryItemPtr first = makeWorkItem(QStringLiteral("Song (Live)"), QStringLiteral("mp3"),
                                              MEDIA_AUDIO | downloading, QString(), m_locationId);
    const LibraryItemPtr second = makeWorkItem(QStringLiteral("Song (Remix) [2]"), QStringLiteral("mp3"),
                                               MEDIA_AUDIO | downloading, QString(), m_locationId);
    const LibraryItemPtr third = makeWorkItem(QStringLiteral("Clip (Official Video)"), QStringLiteral("mp4"),
                                              MEDIA_VIDEO | downloading, QString(), m_locationId);
    const LibraryItemPtr fourth = makeWorkItem(QStringLiteral("(Intro)"), QStringLiteral("mp3"),
                                               MEDIA_AUDIO | downloading, QString(), m_locationId);
    QVERIFY(first && second && third && fourth);
    // As the pages take them: each arrival goes on top.
    QList<int> seen;
    QObject listener;
    connect(dm(), &DataManage::sArchivesLibraryItem, &listener,
            [&seen](LibraryItemPtr item) { seen.prepend(item->insert_time); });
    file(second);
    file(third);
    file(first);
    const QString picture = m_location + QStringLiteral("photo (1).jpg");
    QVERIFY(writeFile(picture, kContent));
    const LibraryItemPtr photo = dm()->insertLocalFile(picture, QString(), QStringLiteral("photo (1)"), QString(),
                                                       QStringLiteral("https://page.test/p"), QStringLiteral("JPG"),
                                                       m_location, QStringLiteral("photo (1).jpg"));
    QVERIFY(photo);
    emit dm()->sArchivesLibraryItem(photo);
    file(fourth);
    const QList<int> expected{fourth->insert_time, photo->insert_time, first->insert_time, third->insert_time,
                              second->insert_time};
    QCOMPARE(seen, expected);

    QVector<LibraryItemPtr> read;
    connect(dm(), &DataManage::sAllLibraryData, &listener, [&read](QVector<LibraryItemPtr> items) { read = items; });
    dm()->requestAllLibrary();
    QTRY_VERIFY(!read.isEmpty());
    QList<int> order;
    for (const LibraryItemPtr &item : qAsConst(read)) {
        if (expected.contains(item->insert_time))
            order << item->insert_time;
    }
    QCOMPARE(order, expected);
}

QTEST_GUILESS_MAIN(TestFilePlacement)
#include "tst_file_placement.moc"
