/*
 * Drives single downloads through the manager, the transfer engine and the library store, with a
 * local server in place of the web, and compares the signals, stored rows and files that come out.
 * A test sets a route, adds a request, catches the inserted item from the signal sent during that
 * call, then polls the item or the completion signal while the event loop turns. Manager, store,
 * server log and analytics counts live for the whole run, so tests use their own titles and paths
 * or compare with a count taken beforehand. Transfers that would stall are cancelled before their
 * test ends.
 */
#include "account/GAnalytics.h"
#include "app/DataNarrowing.h"
#include "app/FileHelpers.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/LaterDownload.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include <QTcpServer>
#include <QtTest>

#include <sys/stat.h>

// Single download requests through the download manager, the real engine
// and the local test server: from the request to the filed file, failures,
// the automatic re-parse, pause and resume, and request paths that try to
// leave the download folders.
class TestDownloadFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void videoEndToEnd();
    void videoAndAudioMerged();
    void audioBadgeTellsTheFilesRate_data();
    void audioBadgeTellsTheFilesRate();
    void requestFields();
    void failedTransfers_data();
    void failedTransfers();
    void retryClearsTheKeptFailure();
    void retryInTheSameSession_data();
    void retryInTheSameSession();
    void forbiddenTwiceFails();
    void sizeBeyondTheDiskFails();
    void refusedTaskFails();
    void pauseAndResumeKeepTheTask();
    void resumeRightAfterPause();
    void finishedFileFollowsTheUmask_data();
    void finishedFileFollowsTheUmask();
    void unsafeRequestPaths_data();
    void unsafeRequestPaths();
    void unsafeExtensionOfAnItem();
    void pageAddresses_data();
    void pageAddresses();
    void titleShownAsGivenFileNamedSafely_data();
    void titleShownAsGivenFileNamedSafely();
    void longNonLatinTitlesAreFiled_data();
    void longNonLatinTitlesAreFiled();
    void saveFolderLinks_data();
    void saveFolderLinks();

private:
    // One signal as it was delivered. The state is copied because the item is shared and moves on:
    // read later, every entry would show the item's final state.
    struct Event
    {
        QString name;
        int state;
    };
    // The manager's signals about the item titled title, in order.
    void record(const QString &title, QList<Event> *events);
    // Adds the download and returns the item the manager inserted for it.
    LibraryItemPtr addDownload(const QJsonObject &request);
    static QJsonObject videoRequest(const QString &name, const QString &page, const QString &link, int quality);
    // Runs ffmpeg with the given arguments and returns the bytes of the file it made, or an empty
    // array on failure, which callers have to check.
    static QByteArray mediaFile(const QStringList &ffmpegArgs, const QString &name);
    // Analytics events of that name that reached the local collect address.
    int eventCount(const QString &name);

    TestServer m_server;
    // Stands for a service on the user's network that a page must not
    // make the program request.
    TestServer m_local;
    // What record() has connected during the current test; cleanup() empties it.
    QList<QMetaObject::Connection> m_connections;
};

// The server starts first because the fixture and the analytics set-up are pointed at it. The
// parse answers stay connected for the whole class, which the re-parse after a 403 relies on.
void TestDownloadFlow::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_local.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    DownloadFixture::answerRemoteParses(this);
    QVERIFY(DownloadFixture::setUpAnalytics(m_server));
}

// The number covers the whole run, so a test takes it before its download and compares the
// difference afterwards.
int TestDownloadFlow::eventCount(const QString &name)
{
    return DownloadFixture::analyticsEventCount(m_server, name);
}

// QtTest calls this after each test function and data row, also after a failed one. That matters
// because the lambdas of record() hold a pointer to a list on the test function's stack: left
// connected, a late signal for the same title would write into a list that is gone.
void TestDownloadFlow::cleanup()
{
    for (const auto &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
}

// Connects one lambda to each of four signals and appends to a single list, so the order between
// different signals can be checked as well. The list has to live until cleanup() disconnects them.
void TestDownloadFlow::record(const QString &title, QList<Event> *events)
{
    DataManage *manager = DataManage::instance();
    // Builds the slot for one signal: the outer call fixes the name to record, the inner lambda
    // receives the item. Both capture by value, since they outlive this function.
    auto add = [title, events](const QString &name) {
        return [title, events, name](LibraryItemPtr item) {
            // Other items may be under way in the same manager, so events are kept by title; a
            // null item is passed over.
            if (item && item->title == title)
                events->append({name, item->getProgressState()});
        };
    };
    m_connections << connect(manager, &DataManage::sUpdateLibraryItem, this, add(QStringLiteral("update")));
    m_connections << connect(manager, &DataManage::sInsertLibraryItem, this, add(QStringLiteral("insert")));
    m_connections << connect(manager, &DataManage::sArchivesLibraryItem, this, add(QStringLiteral("archives")));
    m_connections << connect(manager, &DataManage::sDownloadComplete, this, add(QStringLiteral("complete")));
}

// Works because the manager emits the insertion during the call to addDownload, on this thread, so
// the item is set before the function returns. When the request is refused nothing is inserted and
// the result is null. The lambda writes to a local variable and must be disconnected before that
// goes away.
LibraryItemPtr TestDownloadFlow::addDownload(const QJsonObject &request)
{
    LibraryItemPtr item;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&item](LibraryItemPtr i) { item = i; });
    DataManage::instance()->addDownload(request, false);
    disconnect(c);
    return item;
}

QJsonObject TestDownloadFlow::videoRequest(const QString &name, const QString &page, const QString &link,
                                           int quality)
{
    return DownloadFixture::videoRequest(name, page, link, quality);
}

QByteArray TestDownloadFlow::mediaFile(const QStringList &ffmpegArgs, const QString &name)
{
    const QString out = QDir::temp().filePath(name);
    QProcess ffmpeg;
    // The -y lets ffmpeg overwrite a file of that name; without it, it would ask or refuse.
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-y"), QStringLiteral("-loglevel"),
                                                       QStringLiteral("error")}
                                               + ffmpegArgs + QStringList{out});
    // Waiting fails when ffmpeg could not be started or takes longer than 20 seconds, and the exit
    // code is looked at only once it has ended.
    if (!ffmpeg.waitForFinished(20000) || ffmpeg.exitCode() != 0)
        return QByteArray();
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDownloadFlow::videoEndToEnd()
{
    const qint64 size = 300000;
    m_server.setRoute(QStringLiteral("/media/clip.mp4"), TestServer::Route::generated(size));
    QList<Event> events;
    record(QStringLiteral("My Clip"), &events);
    LibraryItemPtr archived;
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    // Taken before the request, as the counters also hold the successes of earlier tests.
    const int successes = eventCount(QStringLiteral("dl_downloads_success"));
    const int downloads = eventCount(QStringLiteral("dl_downloads"));

    DataManage::instance()->addDownload(videoRequest(QStringLiteral("My Clip"), m_server.url(QStringLiteral("/watch/1")),
                                                     m_server.url(QStringLiteral("/media/clip.mp4")), 720),
                                        false);
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 15000);
    archived = complete.first().first().value<LibraryItemPtr>();
    QVERIFY(archived);

    // update (waiting), insert, updates while downloading, archives,
    // complete, and the last update of the done.
    QStringList names;
    // Folds a run of updates into one entry, since their number depends on timing, but keeps every
    // other signal. Update, insert, update, update, archives, complete, update becomes six names,
    // while a second "complete" would stay visible and fail the comparison.
    for (const Event &e : qAsConst(events)) {
        if (names.isEmpty() || names.last() != e.name || e.name != QLatin1String("update"))
            names << e.name;
    }
    QCOMPARE(names, (QStringList{"update", "insert", "update", "archives", "complete", "update"}));
    // The item is already waiting when its first update goes out, ahead of the insertion.
    QCOMPARE(events.at(0).state, int(PROGRESS_WAITING));
    bool downloading = false;
    // The folded names do not say what the updates were about, so the full list is searched for
    // one that showed the download in progress.
    for (const Event &e : qAsConst(events))
        downloading = downloading || (e.name == QLatin1String("update") && e.state == PROGRESS_DOWNLOADING);
    QVERIFY(downloading);
    QCOMPARE(events.last().state, 0);

    const QString target = DownloadFixture::downloadFolder() + QStringLiteral("video/My Clip.mp4");
    QFile file(target);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(target));
    // Compared byte for byte with the pattern the server generates, which a check of the size
    // alone would not replace.
    QCOMPARE(file.readAll(), TestServer::patternData(0, size));
    LibraryItemPtr row = Database::instance()->getLibraryItem(archived->insert_time);
    QVERIFY(row);
    QCOMPARE(row->filesize, size);
    QCOMPARE(row->medialocation, int(MEDIA_VIDEO));
    QCOMPARE(row->relativepath, QStringLiteral("video/My Clip.mp4"));
    // A filed item leaves the manager's own list and remains in the store.
    QVERIFY(!DataManage::instance()->getItem(archived->insert_time, true));
    // The event travels to the server by a request of its own and may arrive after the completion
    // signal, so this count is polled. The one below is then read directly and has to have grown
    // by exactly one.
    QTRY_COMPARE(eventCount(QStringLiteral("dl_downloads_success")), successes + 1);
    QCOMPARE(eventCount(QStringLiteral("dl_downloads")), downloads + 1);
}

void TestDownloadFlow::videoAndAudioMerged()
{
    // Without ffmpeg there are no streams to merge, so the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("needs ffmpeg");
    const QByteArray video = mediaFile({"-f", "lavfi", "-i", "testsrc=d=1:s=64x48:r=10", "-c:v", "mpeg4"},
                                       QStringLiteral("v.mp4"));
    const QByteArray audio =
        mediaFile({"-f", "lavfi", "-i", "sine=d=1", "-c:a", "libmp3lame"}, QStringLiteral("a.mp3"));
    QVERIFY(!video.isEmpty() && !audio.isEmpty());
    m_server.setRoute(QStringLiteral("/media/v.mp4"), TestServer::Route::text(video, "video/mp4"));
    m_server.setRoute(QStringLiteral("/media/a.mp3"), TestServer::Route::text(audio, "audio/mpeg"));

    QJsonObject request = videoRequest(QStringLiteral("Both"), m_server.url(QStringLiteral("/watch/2")),
                                       m_server.url(QStringLiteral("/media/v.mp4")), 480);
    // toObject() returns a copy. The changed info reaches the request only through the insert
    // further down.
    QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    info.insert(QStringLiteral("bit"), QStringLiteral("3"));
    info.insert(QStringLiteral("audio"), QJsonObject{{QStringLiteral("link"), m_server.url(QStringLiteral("/media/a.mp3"))},
                                                     {QStringLiteral("quality"), 128}});
    request.insert(QStringLiteral("downloadInfo"), info);

    LibraryItemPtr inserted;
    // Connected around the call alone, because the item's fields are checked as they are at
    // insertion, before the transfers and the merge change it.
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr item) { inserted = item; });
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    DataManage::instance()->addDownload(request, false);
    disconnect(c);
    QVERIFY(inserted);
    // Both addresses share one field: the video's, a semicolon, then the audio's with its quality
    // attached as &tesquin_quality=128. The video's quality is not written there.
    QCOMPARE(inserted->downloadUrl, m_server.url(QStringLiteral("/media/v.mp4")) + QLatin1Char(';')
                                        + m_server.url(QStringLiteral("/media/a.mp3"))
                                        + QStringLiteral("&tesquin_quality=128"));
    QCOMPARE(inserted->medialocation, 0x12);
    QCOMPARE(inserted->format, QStringLiteral("mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 20000);
    const QString target = DownloadFixture::downloadFolder() + QStringLiteral("video/Both.mp4");
    // The merged file has to be larger than the video alone, as a sign that the sound went into
    // it.
    QVERIFY(QFileInfo(target).size() > video.size());
}

void TestDownloadFlow::audioBadgeTellsTheFilesRate_data()
{
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QString>("name");
    // The rate named in the request, which may differ from what the file ends up with.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("rate"); // 0: the converted file's, as ffprobe reads it

    // A song kept as it came, at a rate other than the one asked for.
    QTest::newRow("kept at 320k, asked 128k")
        << QStringList{"-c:a", "libmp3lame", "-b:a", "320k"} << "kept.mp3" << 128 << 320;
    // A sound that is no MP3 is converted at the MP3 rate asked for; at a
    // rate the program does not offer, at the one the encoder chooses.
    const QStringList aac{"-c:a", "aac", "-b:a", "96k", "-f", "mp4"};
    // The source is encoded at 96k, so a badge of 320 can come neither from the source's rate nor
    // from a fallback to it, only from the conversion.
    QTest::newRow("converted, asked 320k") << aac << "sound.m4a" << 320 << 320;
    // No fixed number can be expected here: 160 is not among the rates offered, so the file has to
    // be measured.
    QTest::newRow("other rate, asked 160k, converted") << aac << "other.m4a" << 160 << 0;
}

void TestDownloadFlow::audioBadgeTellsTheFilesRate()
{
    QFETCH(QStringList, encode);
    QFETCH(QString, name);
    QFETCH(int, asked);
    QFETCH(int, rate);
    // Unlike the merge test, this one fails when ffmpeg is not installed.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg makes the sound");
    const QByteArray sound =
        mediaFile(QStringList{"-f", "lavfi", "-i", "anoisesrc=d=2:a=0.3"} + encode, name);
    QVERIFY(!sound.isEmpty());
    const QString path = QStringLiteral("/media/") + name;
    m_server.setRoute(path, TestServer::Route::text(sound, "application/octet-stream"));
    // Four characters of the tag are enough to tell the rows apart: "Rate kept", "Rate conv" and
    // "Rate othe".
    const QString title = QStringLiteral("Rate ") + QString::fromLatin1(QTest::currentDataTag()).left(4);
    const QJsonObject info{{QStringLiteral("bit"), QStringLiteral("1")},
                           {QStringLiteral("audio"), QJsonObject{{QStringLiteral("link"), m_server.url(path)},
                                                                 {QStringLiteral("quality"), asked}}}};
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), title},
                                                    {QStringLiteral("type"), QStringLiteral("music")},
                                                    {QStringLiteral("ext"), QStringLiteral("mp3")},
                                                    {QStringLiteral("downloadUrl"), m_server.url("/watch/rate")},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        false);
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 30000);
    const LibraryItemPtr item = complete.first().first().value<LibraryItemPtr>();
    QVERIFY(item);
    if (rate == 0) {
        QProcess probe;
        // Asks for the first audio stream's bit rate as a bare number, without section or key
        // names, so the output can be converted directly.
        probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                                "stream=bit_rate", "-of", "default=nw=1:nk=1", item->path});
        QVERIFY(probe.waitForFinished(30000));
        // ffprobe answers in bits per second: 127700 becomes 128 after the division and rounding.
        // Output that is no number becomes 0, which the next check turns down.
        const int probed = int(std::lround(probe.readAllStandardOutput().trimmed().toDouble() / 1000));
        // If the encoder happened to choose the rate asked for, the row could not tell a measured
        // badge from one copied from the request.
        QVERIFY(probed > 0 && probed != asked);
        // ffprobe counts the header frame in, which holds no sound: in two
        // seconds of sound that is worth a kbit/s or two.
        QVERIFY2(qAbs(item->quality - probed) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(item->quality).arg(probed)));
        // From here on the expected rate is the item's own, already checked against the file, so
        // the store must hold that very number and not merely one close to it.
        rate = item->quality;
    }
    // What the rows' badges show, now and after the next start.
    QCOMPARE(item->quality, rate);
    const LibraryItemPtr row = Database::instance()->getLibraryItem(item->insert_time);
    QVERIFY(row);
    QCOMPARE(row->quality, rate);
    // The rate asked for stays with the request.
    QCOMPARE(row->spec_quality, asked);
}

void TestDownloadFlow::requestFields()
{
    // A stalled transfer keeps both items unfinished while their fields are compared.
    m_server.setRoute(QStringLiteral("/media/hold.m3u8"), TestServer::Route::stalled());
    QList<LibraryItemPtr> items;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { items << i; });
    QSignalSpy ball(DataManage::instance(), &DataManage::sShowBallAnimation);
    QJsonObject request = videoRequest(QString(), m_server.url(QStringLiteral("/watch/fields")),
                                       m_server.url(QStringLiteral("/media/hold.m3u8")), 480);
    request.insert(QStringLiteral("param"), 42); // a number is no fileId
    // In capitals, to check that the extension is recognised regardless of case. The expected
    // kind, 0x32, differs from the 0x12 of a plain video, while the format is still mp4.
    request.insert(QStringLiteral("ext"), QStringLiteral("M3U8"));
    request.insert(QStringLiteral("totalSize"), 5e9);
    DataManage::instance()->addDownload(request, false);
    // The same link and page under another name makes an item of its own, hence two items below.
    request.insert(QStringLiteral("name"), QStringLiteral("Second"));
    DataManage::instance()->addDownload(request, false);
    disconnect(c);
    QCOMPARE(items.size(), 2);
    const LibraryItemPtr first = items.first();
    // A request without a name gets a title built like a timestamp: four digits, then five groups
    // of two, joined by underscores.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}$")).match(first->title).hasMatch(),
             qPrintable(first->title));
    // The size of 5e9 claimed in the request is not taken over; the item starts at 0.
    QCOMPARE(first->filesize, qint64(0));
    QCOMPARE(first->medialocation, 0x32);
    QCOMPARE(first->format, QStringLiteral("mp4"));
    // The request names no icon, so one is derived from the page: its host with /favicon.ico in
    // place of /watch/fields.
    QCOMPARE(first->favicon, m_server.url(QStringLiteral("/favicon.ico")));
    QCOMPARE(first->sourceUrl, m_server.url(QStringLiteral("/watch/fields")));
    // One ball for two new downloads in a row.
    QVERIFY(ball.size() <= 1);
    for (const LibraryItemPtr &item : qAsConst(items))
        Zarovudoridera::instance()->cancelDownoad(item->getDownloadCallbackId());
}

void TestDownloadFlow::failedTransfers_data()
{
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("code");
    QTest::newRow("404") << false << 404;
    QTest::newRow("closed port") << true << 7; // libcurl: could not connect
    // The server answers this one with success and an empty body, so the failure is found only
    // when the file is to be stored.
    QTest::newRow("empty file") << false << 3007; // done, but nothing to file
}

void TestDownloadFlow::failedTransfers()
{
    QFETCH(bool, closedPort);
    QFETCH(int, code);
    m_server.setRoute(QStringLiteral("/media/empty.mp4"), TestServer::Route::text(QByteArray(), "video/mp4"));
    // The expected code also picks the address: 3007 takes the empty file, the other rows a path
    // for which this test sets no route. The closed-port row then replaces it.
    QString link = m_server.url(code == 3007 ? QStringLiteral("/media/empty.mp4") : QStringLiteral("/media/missing.mp4"));
    if (closedPort) {
        // Listening on a port chosen by the system and closing it again gives an address that was
        // free a moment ago and where nothing answers.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        link = QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(probe.serverPort());
        probe.close();
    }
    const QString title = QStringLiteral("Fails ") + QTest::currentDataTag();
    const int successes = eventCount(QStringLiteral("dl_downloads_success"));
    QList<Event> events;
    record(title, &events);
    LibraryItemPtr item;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    DataManage::instance()->addDownload(videoRequest(title, m_server.url(QStringLiteral("/watch/3")), link, 360),
                                        false);
    disconnect(c);
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), int(PROGRESS_FAILED), 10000);
    QCOMPARE(item->getHttpCode(), code);
    // Reports the engine sent after the failure have arrived.
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterDownloadDone(m_server));
    // A failed transfer must not pass through the signals of a finished one, not even with the
    // late reports waited for above.
    for (const Event &e : qAsConst(events)) {
        QVERIFY(e.name != QLatin1String("archives"));
        QVERIFY(e.name != QLatin1String("complete"));
    }
    // The downloading bit stays set, so the item is still listed with the unfinished ones, where
    // the user can start it again.
    QCOMPARE(item->medialocation & MEDIA_DOWNLOADING, int(MEDIA_DOWNLOADING));
    QCOMPARE(eventCount(QStringLiteral("dl_downloads_success")), successes);
    QVERIFY(DataManage::instance()->getItem(item->insert_time, true));
    // The store keeps the failure for the next start.
    const LibraryItemPtr stored = Database::instance()->getLibraryItem(item->insert_time);
    QVERIFY(stored);
    QCOMPARE(stored->getHttpCode(), code);
}

// A download that failed before a restart and that the user starts again
// after it: once the transfer begins, the store no longer holds the
// failure for the next start.
void TestDownloadFlow::retryClearsTheKeptFailure()
{
    // No route is set for this path yet, so the first attempt ends with 404. The route added
    // further down lets the retry succeed.
    const QString path = QStringLiteral("/media/later.mp4");
    LibraryItemPtr item = addDownload(videoRequest(QStringLiteral("Later"), m_server.url(QStringLiteral("/watch/later")),
                                                   m_server.url(path), 720));
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), int(PROGRESS_FAILED), 10000);
    QVERIFY(laterDownloadDone(m_server));
    // Ends what this session knows of the transfer: the engine's task is cancelled, then the item
    // gives up its task ids. The copy read back below therefore starts without a task, as after a
    // restart.
    Zarovudoridera::instance()->cancelDownoad(item->getDownloadCallbackId());
    DataManage::instance()->releaseItemTasks(item);

    // The next start reads the task back as the program does.
    const LibraryItemPtr restored = DownloadFixture::readBackOf(item);
    QVERIFY(restored);
    QCOMPARE(restored->getHttpCode(), 404);
    // The manager has to know the restored object before it is started, and the failed state is
    // then set by hand, as the item would show it.
    DataManage::instance()->cacheItem(restored);
    restored->progressState = PROGRESS_FAILED;

    // The checks below are about a transfer under way, so the file is far larger than the first
    // bytes waited for.
    m_server.setRoute(path, TestServer::Route::generated(4000000, 200000));
    DataManage::instance()->startDownload(restored);
    QTRY_VERIFY_WITH_TIMEOUT(restored->getDownloadedSize() > 0, 10000);
    QVERIFY(restored->medialocation & MEDIA_DOWNLOADING);
    // The code in the store changes from 404 to 200 while the item is still downloading. Waiting
    // for the end would leave the old failure in place if the program stopped in between.
    QCOMPARE(Database::instance()->getLibraryItem(item->insert_time)->getHttpCode(), 200);
    Zarovudoridera::instance()->cancelDownoad(restored->getDownloadCallbackId());
    DataManage::instance()->releaseItemTasks(restored);
}

void TestDownloadFlow::retryInTheSameSession_data()
{
    // The status is what the server answers, the code what the item keeps: an answer of 200 with
    // no content still ends in 3007.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::newRow("404") << 404 << 404;
    QTest::newRow("empty file") << 200 << 3007;
}

// A transfer that failed and that the user starts again without a restart:
// the engine's task for it has ended, so the start makes a new transfer at
// once, as it does after a restart.
void TestDownloadFlow::retryInTheSameSession()
{
    QFETCH(int, status);
    QFETCH(int, code);
    // Each row has its own path, again-404 or again-3007, because the requests to it are counted
    // from zero.
    const QString path = QStringLiteral("/media/again-%1.mp4").arg(code);
    m_server.setRoute(path, TestServer::Route::text(status == 200 ? QByteArray() : QByteArray("gone"),
                                                    status == 200 ? "video/mp4" : "text/plain", status));
    const QString title = QStringLiteral("Again ") + QTest::currentDataTag();
    QList<Event> events;
    record(title, &events);
    LibraryItemPtr item = addDownload(
        videoRequest(title, m_server.url(QStringLiteral("/watch/again")), m_server.url(path), 720));
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), int(PROGRESS_FAILED), 10000);
    QCOMPARE(item->getHttpCode(), code);
    // Every report of the failed task has arrived.
    QVERIFY(laterDownloadDone(m_server));
    // Late reports of the old task must not have moved the item out of its failed state.
    QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
    // One request so far: neither failure may start another transfer by itself, and the count of 2
    // below then belongs to the user's retry.
    QCOMPARE(m_server.requestCount(path), 1);

    const qint64 size = 300000;
    m_server.setRoute(path, TestServer::Route::generated(size));
    // Drops the first attempt's events, so that the downloading state searched for below can come
    // only from the retry.
    events.clear();
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    DataManage::instance()->startDownload(item);
    QVERIFY(m_server.waitForRequests(path, 2, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 15000);
    // The retry finishes the very same object and does not insert a second item for the download.
    QCOMPARE(complete.first().first().value<LibraryItemPtr>(), item);
    bool downloading = false;
    for (const Event &e : qAsConst(events))
        downloading = downloading || (e.name == QLatin1String("update") && e.state == PROGRESS_DOWNLOADING);
    QVERIFY(downloading);
    // A fresh transfer has to replace what the failed one left: the whole file is compared from
    // its first byte.
    QFile file(DownloadFixture::downloadFolder() + QStringLiteral("video/") + title + QStringLiteral(".mp4"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QCOMPARE(file.readAll(), TestServer::patternData(0, size));
    // The store no longer holds the failure.
    const LibraryItemPtr stored = Database::instance()->getLibraryItem(item->insert_time);
    QVERIFY(stored && stored->isHttpOk());
}

void TestDownloadFlow::sizeBeyondTheDiskFails()
{
    // A server claims a petabyte: the item fails at once and leaves no
    // file behind, rather than a file sized to the claim.
    TestServer::Route huge = TestServer::Route::text("tiny", "video/mp4");
    // The length of the four-byte body is left out, so that the header added next, with a one and
    // fifteen zeros, is the one the engine reads.
    huge.noLength = true;
    huge.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("1000000000000000")));
    m_server.setRoute(QStringLiteral("/media/huge.mp4"), huge);
    const QString title = QStringLiteral("Claims a petabyte");
    QList<Event> events;
    record(title, &events);
    LibraryItemPtr item;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    DataManage::instance()->addDownload(videoRequest(title, m_server.url(QStringLiteral("/watch/huge")),
                                                     m_server.url(QStringLiteral("/media/huge.mp4")), 720),
                                        false);
    disconnect(c);
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), int(PROGRESS_FAILED), 10000);
    // The same code as for a task the engine refuses to create, and not one of the HTTP answers.
    QCOMPARE(item->getHttpCode(), 98);
    // Reports the engine sent after the failure have arrived.
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(laterDownloadDone(m_server));
    for (const Event &e : qAsConst(events))
        QVERIFY(e.name != QLatin1String("archives") && e.name != QLatin1String("complete"));
    // An empty path would make the two checks after it pass without looking at anything.
    QVERIFY(!item->path.isEmpty());
    QVERIFY(!QFile::exists(item->path));
    // The engine's companion file has to go as well; a paused download keeps it beside the partial
    // file.
    QVERIFY(!QFile::exists(item->path + QStringLiteral(".rec")));
}

void TestDownloadFlow::forbiddenTwiceFails()
{
    // The page still names the same forbidden address after the re-parse.
    m_server.setRoute(QStringLiteral("/media/forbidden.mp4"), TestServer::Route::text("no", "text/plain", 403));
    m_server.setRoute(QStringLiteral("/watch/forbidden"),
                      TestServer::Route::text("<html><head><title>Locked</title></head><body>"
                                              "<video src=\"/media/forbidden.mp4\"></video></body></html>",
                                              "text/html"));
    LibraryItemPtr item;
    // Stays connected until the item has failed. If the re-parse inserted a second item, it would
    // replace the first here and be the one examined.
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    DataManage::instance()->addDownload(videoRequest(QStringLiteral("Locked"),
                                                     m_server.url(QStringLiteral("/watch/forbidden")),
                                                     m_server.url(QStringLiteral("/media/forbidden.mp4")), 720),
                                        false);
    QVERIFY(item);
    // Kept so as to show later that the second attempt ran as a new task.
    const int firstTask = item->getDownloadCallbackId();
    QTRY_COMPARE_WITH_TIMEOUT(item->getProgressState(), int(PROGRESS_FAILED), 10000);
    disconnect(c);
    QCOMPARE(item->getHttpCode(), 403);
    // This mark is what ends the cycle: 403, one parse of the page, a second transfer, 403 again,
    // failure. Without it, a page that keeps naming the same address would be parsed over and
    // over.
    QVERIFY(item->isRetriedAfter403());
    QVERIFY(item->getDownloadCallbackId() != firstTask);
    // One parse and two transfers are the exact numbers for a single automatic retry.
    QCOMPARE(m_server.requestCount(QStringLiteral("/watch/forbidden")), 1);
    QCOMPARE(downloadsOf(m_server, QStringLiteral("/media/forbidden.mp4")), 2);
}

void TestDownloadFlow::refusedTaskFails()
{
    DataManage *manager = DataManage::instance();
    // The row is made directly, without a request, so that its save path can be changed before the
    // engine sees it.
    LibraryItemPtr item = manager->insertLibrary(QString(), QString(), 720, 0, 0, QStringLiteral("Refused"), 0,
                                                 QString(), m_server.url(QStringLiteral("/media/any.mp4")),
                                                 m_server.url(QStringLiteral("/watch/5")), QStringLiteral("mp4"),
                                                 QString(), 0x12, 0, QString(), false, QString());
    QVERIFY(item);
    // A save path the engine cannot take: it answers with no task.
    item->path = QDir::tempPath() + QLatin1Char('/') + QString(2200, QLatin1Char('a'));
    // Made after the insertion, so that the signals counted below come from startDownload alone.
    QSignalSpy updated(manager, &DataManage::sUpdateLibraryItem);
    QSignalSpy inserted(manager, &DataManage::sInsertLibraryItem);
    manager->startDownload(item);
    QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(item->getHttpCode(), 98);
    QCOMPARE(item->getDownloadCallbackId(), -1);
    // The failure is told once, as an update of the row that is already listed and not as a new
    // one.
    QCOMPARE(updated.size(), 1);
    QVERIFY(inserted.isEmpty());
    // An item without a task holds -1. A lookup by that number must not find it, or a report that
    // belongs to no task would be applied to this item.
    QVERIFY(!manager->getItemByTaskId(-1));
}

void TestDownloadFlow::pauseAndResumeKeepTheTask()
{
    const qint64 size = 1200000;
    m_server.setRoute(QStringLiteral("/media/slow.mp4"), TestServer::Route::generated(size, 250000));
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    LibraryItemPtr item = addDownload(videoRequest(QStringLiteral("Slow"), m_server.url(QStringLiteral("/watch/4")),
                                                   m_server.url(QStringLiteral("/media/slow.mp4")), 1080));
    QVERIFY(item);
    // The task has to survive the pause: the late reports below use its number, and the resume is
    // checked against it.
    const int task = item->getDownloadCallbackId();
    // Waits for the first bytes, so that there is a partial file to pause.
    QTRY_VERIFY_WITH_TIMEOUT(item->getDownloadedSize() > 0, 10000);

    DataManage::instance()->pauseDownload(item);
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
    // Reports the engine sent before it took in the pause, arriving late.
    emit Zarovudoridera::instance()->sDownloadBegin(task, 200, size, false);
    // Both reports carry the item's real task number and would set it back to downloading. The
    // state has to stay paused, since the user's pause counts from the moment of the call.
    emit Zarovudoridera::instance()->sDownloading(task, 1, -1, size, 0, 1000, 100);
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
    // Pausing takes two steps: pauseDownload sets the paused bit at once, and the second bit is
    // added when the engine confirms that the transfer has stopped.
    QTRY_COMPARE(item->getProgressState(), int(PROGRESS_PAUSED | PROGRESS_MERGE_PAUSED));
    const qint64 partial = QFileInfo(item->path).size();
    QVERIFY(partial > 0);
    // The file's length may already be the full one while parts of it are missing; then the .rec
    // file beside it is the sign that the download is incomplete.
    QVERIFY(partial < size || QFileInfo(item->path + QStringLiteral(".rec")).exists());
    // Reports the engine sent after the pause have arrived.
    QVERIFY(laterDownloadDone(m_server));
    QVERIFY(complete.isEmpty());
    // The program's data is private: its narrowing of the data folder
    // tightens the paused part too, while the store stays open.
    QVERIFY(::chmod(QFile::encodeName(item->path).constData(), 0644) == 0);
    DataNarrowing(StoragePath::dataPath()).narrowRun();
    struct stat partInfo;
    QCOMPARE(::stat(QFile::encodeName(item->path).constData(), &partInfo), 0);
    // The mask 07777 drops the file type from the mode and leaves the permission bits. The part
    // was opened up to 0644 just before, so 0600 can only come from the narrowing.
    QCOMPARE(partInfo.st_mode & 07777, mode_t(0600));

    DataManage::instance()->startDownload(item);
    // The resume goes on with the same task and does not make a new one.
    QCOMPARE(item->getDownloadCallbackId(), task);
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 20000);
    QFile file(DownloadFixture::downloadFolder() + QStringLiteral("video/Slow.mp4"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The content has to be seamless across the pause: a gap, or a stretch written twice, would
    // break the pattern.
    QCOMPARE(file.readAll(), TestServer::patternData(0, size));
    // In the user's folder it has the mode of any new file of the user's.
    QFile usual(QDir::temp().filePath(QStringLiteral("usual-mode")));
    QVERIFY(usual.open(QIODevice::WriteOnly));
    // A failed stat yields 07777, a mode that no plainly created file has, so a missing file does
    // not pass for a match.
    const auto modeOf = [](const QString &path) {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
    };
    // The part was private at 0600; once filed, the download must not keep that but match a file
    // created just now under the same umask.
    QCOMPARE(modeOf(file.fileName()), modeOf(usual.fileName()));
}

void TestDownloadFlow::resumeRightAfterPause()
{
    // Resumed before the engine has stopped the transfer: the task goes
    // on, and the late confirmation of the pause shows nowhere.
    const qint64 size = 900000;
    m_server.setRoute(QStringLiteral("/media/quick.mp4"), TestServer::Route::generated(size, 300000));
    QList<Event> events;
    record(QStringLiteral("Quick"), &events);
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    LibraryItemPtr item = addDownload(videoRequest(QStringLiteral("Quick"), m_server.url(QStringLiteral("/watch/5")),
                                                   m_server.url(QStringLiteral("/media/quick.mp4")), 1080));
    QVERIFY(item);
    QTRY_VERIFY_WITH_TIMEOUT(item->getDownloadedSize() > 0, 10000);

    DataManage::instance()->pauseDownload(item);
    // Marks the place after the events of the pause itself, which rightly show the paused state.
    // From this index on none may.
    const int resumedAt = events.size();
    DataManage::instance()->startDownload(item);
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 20000);
    // Tests the bit and not the whole value, so the confirmed pause, which has a second bit set,
    // is caught too. The state found is printed.
    for (int i = resumedAt; i < events.size(); ++i)
        QVERIFY2(!(events.at(i).state & PROGRESS_PAUSED), qPrintable(QString::number(events.at(i).state)));
    QFile file(DownloadFixture::downloadFolder() + QStringLiteral("video/Quick.mp4"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), TestServer::patternData(0, size));
}

void TestDownloadFlow::finishedFileFollowsTheUmask_data()
{
    QTest::addColumn<int>("mask");
    // The mode follows from the mask: 0666 without the bits of 077 is 0600, and without those of
    // 002 it is 0664. All these numbers are octal.
    QTest::addColumn<int>("mode");
    QTest::newRow("077") << 077 << 0600;
    QTest::newRow("002") << 002 << 0664;
}

namespace {

// The program learns its umask once per process: each mask is tried in a
// process of its own, started with it.
class UmaskProcess : public QProcess
{
public:
    explicit UmaskProcess(mode_t mask)
        : m_mask(mask)
    {
    }

protected:
    // Qt calls this in the child between fork and exec. The mask is thus in place before the
    // program's first line runs, and the parent's own umask stays as it was.
    void setupChildProcess() override { ::umask(m_mask); }

private:
    mode_t m_mask;
};

// Tells the two roles apart: the same test function runs in the parent, which starts a child, and
// in the child, which does the download.
const char kUmaskChild[] = "VELKORA_TEST_UMASK_CHILD";

} // namespace

void TestDownloadFlow::finishedFileFollowsTheUmask()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    if (qEnvironmentVariableIsSet(kUmaskChild)) {
        // In the child, started with the mask (umask() tells it by setting
        // it, here to the same value): a download filed under it.
        QCOMPARE(int(::umask(mask)), mask);
        const qint64 size = 20000;
        m_server.setRoute(QStringLiteral("/media/masked.mp4"), TestServer::Route::generated(size));
        QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
        DataManage::instance()->addDownload(videoRequest(QStringLiteral("Masked"), m_server.url(QStringLiteral("/watch/9")),
                                                         m_server.url(QStringLiteral("/media/masked.mp4")), 720),
                                            false);
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 15000);
        const QString target = DownloadFixture::downloadFolder() + QStringLiteral("video/Masked.mp4");
        QCOMPARE(QFileInfo(target).size(), size);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
        // Ends the child's part here. Going on would start a further child, which would do the
        // same.
        return;
    }

    // A home, data folders and temporary folder of the child's own.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The folders have to exist before the child starts, and they are not the parent's, so the two
    // processes share neither a store nor a download folder. They are removed together with root.
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        QVERIFY(QDir().mkpath(folder));
        env.insert(QString::fromLatin1(name), folder);
    }
    env.insert(QString::fromLatin1(kUmaskChild), QStringLiteral("1"));
    // The braces are needed: with round ones this line would declare a function taking a mode_t
    // named mask.
    UmaskProcess child{mode_t(mask)};
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program and names one function and one row, such as
    // finishedFileFollowsTheUmask:077, so the child runs nothing else apart from the set-up and
    // tear-down.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("finishedFileFollowsTheUmask:") + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    // A crash and a failed check both count as failure. The child's output is passed on as the
    // message, as its own checks would otherwise stay unseen.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The child ran the download and its check, not nothing.
    QVERIFY2(output.contains("PASS   : TestDownloadFlow::finishedFileFollowsTheUmask(" + QByteArray(QTest::currentDataTag())),
             output.constData());
}

void TestDownloadFlow::unsafeRequestPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("saveLocation");
    // In the refused cases the request is still served: the bad part is replaced by a default and
    // the picture lands in the usual image folder.
    QTest::addColumn<QString>("expected"); // below the download folder

    const QString home = QDir::homePath();
    // An extension with path parts is replaced as a whole by the picture kind's own, hence jpg
    // although the address ends in png.
    QTest::newRow("ext climbs") << "pic1" << "x/../../y" << QString() << "image/pic1.jpg";
    QTest::newRow("hidden location") << "pic2" << "png" << home + "/.secret/" << "image/pic2.png";
    QTest::newRow("relative location") << "pic3" << "png" << "../../up/" << "image/pic3.png";
    // An absolute folder without hidden parts, turned down only because it lies outside the home
    // folder.
    QTest::newRow("outside home") << "pic4" << "png" << QDir::tempPath() + "/elsewhere/" << "image/pic4.png";
    // The separators of a name become spaces: the file stays in its folder.
    QTest::newRow("name climbs") << "../../pic5" << "png" << QString() << "image/.. .. pic5.png";
}

void TestDownloadFlow::unsafeRequestPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, saveLocation);
    QFETCH(QString, expected);
    m_server.setRoute(QStringLiteral("/img.png"), TestServer::Route::text("picture", "image/png"));
    // The rows share one address, so the request is counted against the number before it.
    const int before = m_server.requestCount(QStringLiteral("/img.png"));
    // The kind is given as a number here and as a string in other requests of these tests; both
    // forms are read.
    QJsonObject info{{QStringLiteral("bit"), 4},
                     {QStringLiteral("image"), QJsonObject{{QStringLiteral("link"), m_server.url("/img.png")}}}};
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), name},
                                                    {QStringLiteral("ext"), ext},
                                                    {QStringLiteral("saveLocation"), saveLocation},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        false);
    const QString target = DownloadFixture::downloadFolder() + expected;
    QTRY_VERIFY(QFile::exists(target));
    // Exactly one transfer: the replaced path does not cause a second try.
    QTRY_COMPARE(m_server.requestCount(QStringLiteral("/img.png")), before + 1);
    // Besides the right file being there, nothing may have been made at places the rows' paths
    // point to.
    QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/.secret")));
    QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/elsewhere")));
    QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/Downloads/y")));
    QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/pic5.png")));
}

void TestDownloadFlow::unsafeExtensionOfAnItem()
{
    // An audio request's extension names the work file: a bad one gives
    // way to the kind's own.
    m_server.setRoute(QStringLiteral("/media/stall.m4a"), TestServer::Route::stalled());
    QJsonObject info{{QStringLiteral("bit"), QStringLiteral("1")},
                     {QStringLiteral("audio"), QJsonObject{{QStringLiteral("link"), m_server.url("/media/stall.m4a")},
                                                           {QStringLiteral("quality"), 128}}}};
    LibraryItemPtr item;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), QStringLiteral("tune")},
                                                    {QStringLiteral("ext"), QStringLiteral("a/../../../b")},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        false);
    disconnect(c);
    QVERIFY(item);
    // The replacement follows the kind of the request: an audio item gets mp3 where the picture
    // above got jpg.
    QCOMPARE(item->format, QStringLiteral("mp3"));
    QVERIFY(item->relativepath.endsWith(QLatin1String(".mp3")));
    // The work file's path is built with the extension, so it is checked on its own to lie within
    // the folder for unfinished downloads.
    QVERIFY(isPathInsideFolder(item->path, StoragePath::downloadingPath()));
    Zarovudoridera::instance()->cancelDownoad(item->getDownloadCallbackId());
}

void TestDownloadFlow::pageAddresses_data()
{
    QTest::addColumn<QString>("favicon");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("taken");
    // The icon the item ends up with, not always the one that was sent.
    QTest::addColumn<QString>("storedFavicon");

    const QString page = m_server.url(QStringLiteral("/watch/icon"));
    const QString derived = m_server.url(QStringLiteral("/favicon.ico"));
    // A host and port without a scheme; the rows put it behind nothing or behind three slashes.
    const QString local = QStringLiteral("127.0.0.1:%1").arg(m_local.port());
    const QString icon = m_server.url(QStringLiteral("/site.ico"));
    QTest::newRow("page's icon") << icon << page << true << icon;
    // Spaces in front and a line break behind are trimmed, and the address itself is kept.
    QTest::newRow("icon padded") << "  " + icon + "\n" << page << true << icon;
    // An icon address that is no web address counts as none.
    QTest::newRow("icon without scheme") << local + "/favicon.ico" << page << true << derived;
    QTest::newRow("icon with three slashes") << "http:///" + local + "/favicon.ico" << page << true << derived;
    // Has a proper scheme, but one that would read a file of this computer and not the web.
    QTest::newRow("local file icon") << "file:///etc/hostname" << page << true << derived;
    // A missing page does not refuse the request, but leaves nothing to derive an icon from, so
    // the field stays empty.
    QTest::newRow("no page, odd icon") << "localhost:1/x.ico" << QString() << true << QString();
    // The page is parsed again on a retry: one that is no web address
    // refuses the request.
    QTest::newRow("page without scheme") << QString() << local + "/watch" << false << QString();
    QTest::newRow("page with three slashes") << QString() << "http:///" + local + "/watch" << false << QString();
}

void TestDownloadFlow::pageAddresses()
{
    QFETCH(QString, favicon);
    QFETCH(QString, page);
    QFETCH(bool, taken);
    QFETCH(QString, storedFavicon);
    m_server.setRoute(QStringLiteral("/media/icon-hold.mp4"), TestServer::Route::stalled());
    QJsonObject request = videoRequest(QStringLiteral("Icon ") + QTest::currentDataTag(), page,
                                       m_server.url(QStringLiteral("/media/icon-hold.mp4")), 720);
    request.insert(QStringLiteral("favicon"), favicon);
    const LibraryItemPtr item = addDownload(request);
    // A refused request inserts nothing, so the returned pointer is null exactly where taken is
    // false.
    QCOMPARE(bool(item), taken);
    if (!item)
        return;
    QCOMPARE(item->favicon, storedFavicon);
    Zarovudoridera::instance()->cancelDownoad(item->getDownloadCallbackId());
}

void TestDownloadFlow::titleShownAsGivenFileNamedSafely_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName"); // below video/
    QTest::addColumn<bool>("byParseAnswer"); // the title reaches a row that waited for its parse
    // The file keeps the name rule of the files already on disk, which
    // drops punctuation.
    QTest::newRow("parentheses") << "Low Rate Song (file is 128k)" << "Low Rate Song file is 128k.mp4" << false;
    QTest::newRow("colon and hyphen") << "PNG cover: a stand-in song" << "PNG cover  a standin song.mp4" << false;
    QTest::newRow("parse answer") << "Big Video (disk full)" << "Big Video disk full.mp4" << true;
    // Slash, colon, quote, percent and hash each become one space and are not merged with their
    // neighbours: the colon, the blank and the quote before Live give three spaces, the quote and
    // the blank after it two.
    QTest::newRow("parse answer, marks the file refuses")
        << "AC/DC: \"Live\" 100% #1" << "AC DC   Live  100   1.mp4" << true;
}

// The lists and the player show a title as the page gave it, in the run
// that downloads it and after a restart; its file takes a name the file
// systems accept.
void TestDownloadFlow::titleShownAsGivenFileNamedSafely()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(bool, byParseAnswer);
    // Numbers the rows across calls. The titles and tags hold marks that do not belong in an
    // address, so the paths are titled-1, titled-2 and so on.
    static int s_row = 0;
    const QString media = QStringLiteral("/media/titled-%1.mp4").arg(++s_row);
    const qint64 size = 40000;
    m_server.setRoute(media, TestServer::Route::generated(size));
    const QString page = m_server.url(media + QStringLiteral("/page"));
    DataManage *manager = DataManage::instance();
    LibraryItemPtr filed;
    // Recognises the download by its page, which is unique to the row. The title is what is being
    // tested and cannot serve as the key.
    auto c = connect(manager, &DataManage::sDownloadComplete, this, [&](LibraryItemPtr item) {
        if (item && item->sourceUrl == page)
            filed = item;
    });
    QJsonObject request = videoRequest(title, page, m_server.url(media), 720);
    LibraryItemPtr item;
    if (byParseAnswer) {
        // As a batch entry or a remote parse leaves it: the row exists, and
        // the answer names it.
        item = manager->insertLibrary(QString(), QString(), 720, 0, 0, page, 0, QString(), QString(), page,
                                      QStringLiteral("mp4"), DownloadFixture::downloadFolder(),
                                      MEDIA_VIDEO | MEDIA_DOWNLOADING, 0, QString(), false, QString());
        QVERIFY(item);
        // Ties the request to the existing row: param carries the row's insert_time as text. The
        // row's title has been its page address until now, and the answer has to rename it.
        request.insert(QStringLiteral("param"), QString::number(item->insert_time));
        manager->addDownload(request, false);
    } else {
        item = addDownload(request);
        QVERIFY(item);
    }
    // Read before the transfer is done, so it covers what the list shows during the download. The
    // check on the filed item covers the time after.
    QCOMPARE(item->title, title);
    QTRY_VERIFY_WITH_TIMEOUT(filed, 15000);
    disconnect(c);
    QCOMPARE(filed->title, title);
    QCOMPARE(filed->path, DownloadFixture::downloadFolder() + QStringLiteral("video/") + fileName);
    QCOMPARE(QFileInfo(filed->path).size(), size);
    // What the player reads, and what the next start reads.
    const LibraryItemPtr row = Database::instance()->getLibraryItem(filed->insert_time);
    QVERIFY(row);
    QCOMPARE(row->title, title);
    // Goes through the path used at program start, which might rebuild the title from the file's
    // name; it has to come back with its marks.
    const LibraryItemPtr restored = DownloadFixture::readBackOf(filed);
    QVERIFY(restored);
    QCOMPARE(restored->title, title);
    QCOMPARE(restored->path, filed->path);
}

void TestDownloadFlow::longNonLatinTitlesAreFiled_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("nameStart"); // of the filed name

    const QString cjk = QString::fromUtf8("\xE9\x9F\xB3\xE6\xA5\xBD"); // two characters, 6 bytes
    const QString cyrillic = QString::fromUtf8("\xD0\x9F\xD0\xB5"); // two letters, 4 bytes
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5"); // one pair, 4 bytes
    // Each title has 300 characters but far more bytes: 900 for the CJK row, 600 for the Cyrillic
    // one and 1200 for the emoji. The expected start is ten characters, as the cut-off point
    // itself is left open.
    QTest::newRow("CJK") << cjk.repeated(150) << cjk.repeated(5);
    QTest::newRow("Cyrillic") << cyrillic.repeated(150) << cyrillic.repeated(5);
    // The library's name rule keeps no emoji: the file gets the stand-in
    // name, and still reaches the library.
    QTest::newRow("emoji") << emoji.repeated(300) << "file";
}

void TestDownloadFlow::longNonLatinTitlesAreFiled()
{
    QFETCH(QString, title);
    QFETCH(QString, nameStart);
    // Counted in code points. An emoji takes two units in a QString, so size() would give 600 for
    // that row.
    QCOMPARE(title.toUcs4().size(), 300);
    const QString media = QStringLiteral("/media/long-%1.mp4").arg(QTest::currentDataTag());
    const qint64 size = 50000;
    m_server.setRoute(media, TestServer::Route::generated(size));
    const QString page = m_server.url(media + QStringLiteral("/page"));
    LibraryItemPtr filed;
    auto c = connect(DataManage::instance(), &DataManage::sDownloadComplete, this, [&](LibraryItemPtr item) {
        if (item && item->sourceUrl == page)
            filed = item;
    });
    DataManage::instance()->addDownload(videoRequest(title, page, m_server.url(media), 720), false);
    QTRY_VERIFY_WITH_TIMEOUT(filed, 15000);
    disconnect(c);

    const QFileInfo file(filed->path);
    QVERIFY2(file.exists(), qPrintable(filed->path));
    // The name may be shortened but the folder may not change.
    QCOMPARE(file.absolutePath() + QLatin1Char('/'), DownloadFixture::downloadFolder() + QStringLiteral("video/"));
    QVERIFY2(file.fileName().startsWith(nameStart), qPrintable(file.fileName()));
    // Measured in UTF-8 bytes because the file system limits a name to 255 bytes, not characters:
    // 255 CJK characters would need 765.
    QVERIFY(file.fileName().toUtf8().size() <= 255);
    QCOMPARE(file.size(), size);
    // A file that could not be given its name would be left in the work folder, so the path is
    // checked to have moved out of it.
    QVERIFY(!isPathInsideFolder(filed->path, StoragePath::downloadingPath()));
    const LibraryItemPtr row = Database::instance()->getLibraryItem(filed->insert_time);
    QVERIFY(row);
    // Without the downloading bit, the row counts as part of the library.
    QCOMPARE(row->medialocation, int(MEDIA_VIDEO));
    QCOMPARE(row->path, filed->path);
}

void TestDownloadFlow::saveFolderLinks_data()
{
    QTest::addColumn<QString>("link");   // below home
    QTest::addColumn<QString>("target"); // below home, where the link leads
    QTest::addColumn<bool>("accepted");
    QTest::newRow("into a hidden folder") << "Music2" << ".config/autostart" << false;
    // The target does not exist when the request arrives, so a check that looks only at existing
    // folders would not notice where the link leads.
    QTest::newRow("dangling, into a hidden folder") << "Music3" << ".local/never-made" << false;
    QTest::newRow("into a visible folder") << "Music4" << "RealMusic" << true;
}

void TestDownloadFlow::saveFolderLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    const QString home = QDir::homePath() + QLatin1Char('/');
    // The dangling row is recognised by the "never" in its target, whose folder is left unmade;
    // the other targets are created here.
    if (!target.contains(QLatin1String("never")))
        QVERIFY(QDir().mkpath(home + target));
    // The first argument is where the link leads, the second the link itself.
    QVERIFY(QFile::link(home + target, home + link));
    const QString name = QStringLiteral("linked-%1").arg(link);
    const QString path = QStringLiteral("/img-%1.png").arg(link);
    m_server.setRoute(path, TestServer::Route::text("picture", "image/png"));
    QJsonObject info{{QStringLiteral("bit"), 4},
                     {QStringLiteral("image"), QJsonObject{{QStringLiteral("link"), m_server.url(path)}}}};
    // The request names the link and not its target, so the path as written looks like a visible
    // folder inside the home.
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), name},
                                                    {QStringLiteral("ext"), QStringLiteral("png")},
                                                    {QStringLiteral("saveLocation"), home + link + QLatin1Char('/')},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        false);
    // An accepted link is followed, and the picture is looked for in the real folder,
    // RealMusic/image. A refused one sends it to the default download folder.
    const QString expected = (accepted ? home + target + QLatin1Char('/') : DownloadFixture::downloadFolder())
        + QStringLiteral("image/") + name + QStringLiteral(".png");
    QTRY_VERIFY2(QFile::exists(expected), qPrintable(expected));
    if (!accepted) {
        // Nothing was written, or made, where the link leads.
        const QFileInfo where(home + target);
        // The existing hidden folder was created empty by this test, so one entry in it is enough
        // to fail; the dangling target must still be missing.
        QVERIFY(!where.exists() || QDir(where.filePath()).isEmpty());
    }
}

void TestDownloadFlow::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

// No window system is needed, but the event loop is: signals of the engine, timers and the local
// server all depend on it.
QTEST_GUILESS_MAIN(TestDownloadFlow)
#include "tst_download_flow.moc"
