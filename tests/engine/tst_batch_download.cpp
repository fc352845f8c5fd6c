/*
 * Sends batch requests to the process-wide download manager while a local server plays the web,
 * and checks what the worker thread makes of them. A request goes from the manager's queue to the
 * worker, which stores its entries, reports their count and announces the items one after another;
 * the tests follow this through signals, the library store and the server's request log. Announced
 * items are gathered by title in one map for the whole run, so titles must differ between tests.
 * QtTest runs the slots in declaration order, and the last one leaves a stopped worker and a
 * queued request behind, so it has to stay last.
 */
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include <QtTest>

// Batch requests: the worker creates the items, announces them and sends
// their remote parses paced; hold, abort and quit end it cleanly.
class TestBatchDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void qualityWords_data();
    void qualityWords();
    void entryQualities_data();
    void entryQualities();
    void allPauseStillParses();
    void refusedAddressesFetchNothing();
    void remoteParsesArePacedAndDownload();
    void secondRequestKeepsRunning();
    void abortDuringHoldTouchesOnlyTheBatch();
    void abortWhileCreating();
    void quitEndsTheWorker();

private:
    // Gives the four keys that the entries here have in common. A test that needs more, such as a
    // thumbnail or a direct address, inserts it into the returned object before putting that into
    // the array, which takes a copy.
    static QJsonObject entry(const QString &title, const QString &url, const QString &type, const QString &quality);
    // Items announced by the worker, by title.
    QMap<QString, LibraryItemPtr> m_announced;
    // One server for the whole run: its routes and its log of requests carry over from test to
    // test, so a path whose requests are counted belongs to a single test.
    TestServer m_server;
};

void TestBatchDownload::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    // For a batch item the signal comes from the worker thread, so Qt queues the call to this
    // object's thread. The map is therefore touched on the test thread alone and needs no lock,
    // but it fills only while the event loop turns: tests poll it with QTRY_VERIFY rather than
    // read it right after batchDownload.
    connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
            [this](LibraryItemPtr item) { m_announced.insert(item->title, item); });
}

QJsonObject TestBatchDownload::entry(const QString &title, const QString &url, const QString &type,
                                     const QString &quality)
{
    return QJsonObject{{QStringLiteral("checkedTitle"), title},
                       {QStringLiteral("checkedUrl"), url},
                       {QStringLiteral("checkedType"), type},
                       {QStringLiteral("checkedQuality"), quality}};
}

void TestBatchDownload::qualityWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("video");
    // The words are spelt in mixed case on purpose of the check: "high", "Medium" and "LOW" must
    // be recognised whatever their case.
    QTest::newRow("high") << "high" << 320 << 1080;
    QTest::newRow("Medium") << "Medium" << 192 << 720;
    QTest::newRow("LOW") << "LOW" << 128 << 360;
    // An unknown word is no error. It takes the same pair as "high", 320 for audio and 1080 for
    // video.
    QTest::newRow("other") << "best" << 320 << 1080;
}

void TestBatchDownload::qualityWords()
{
    QFETCH(QString, word);
    QFETCH(int, audio);
    QFETCH(int, video);
    QCOMPARE(DataManage::audioQualityFromText(word), audio);
    QCOMPARE(DataManage::videoQualityFromText(word), video);
}

void TestBatchDownload::entryQualities_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    // The entry's type decides which scale a word is read on: "medium" gives 192 for music, while
    // a video would get 720. A quality written as digits with a suffix, such as "1080p" or "320k",
    // gives its number directly.
    QTest::newRow("video high") << "video" << "high" << 1080 << 0x12 << "mp4";
    QTest::newRow("music medium") << "music" << "medium" << 192 << 0x11 << "mp3";
    QTest::newRow("1080p") << "video" << "1080p" << 1080 << 0x12 << "mp4";
    QTest::newRow("320k") << "music" << "320k" << 320 << 0x11 << "mp3";
    // An empty type counts as video: "low" gives 360 from the video scale, not the audio scale's
    // 128.
    QTest::newRow("empty type") << "" << "low" << 360 << 0x12 << "mp4";
    // An image has no numeric quality, so the word "high" is expected to leave 0.
    QTest::newRow("image") << "image" << "high" << 0 << 0x18 << "jpg";
}

void TestBatchDownload::entryQualities()
{
    QFETCH(QString, type);
    QFETCH(QString, quality);
    QFETCH(int, expected);
    QFETCH(int, kind);
    QFETCH(QString, format);
    // The row's tag keeps the titles apart. With one shared title the map would still hold the
    // previous row's item, and the wait below would end at once with the wrong one.
    const QString title = QStringLiteral("Q ") + QTest::currentDataTag();
    // Paused new items are announced but not parsed.
    DataManage::instance()->setPauseNewItems(true);
    DataManage::instance()->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry(title, m_server.url("/q"), type, quality)}}}, false);
    QTRY_VERIFY(m_announced.contains(title));
    LibraryItemPtr item = m_announced.value(title);
    QCOMPARE(item->quality, expected);
    QCOMPARE(item->spec_quality, expected);
    QCOMPARE(item->medialocation, kind);
    QCOMPARE(item->format, format);
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
    QVERIFY(!item->getCountOnInsert());
    // The stored page address carries the request's fields behind it, each opened by a quote mark
    // and split by a star. For the row "video high" that is the /q address followed by
    // "quality*high"type*video"subtitleLan*none"param* with an empty last value. The quality here
    // is the word as it was sent, not the number 1080 derived from it.
    QCOMPARE(item->sourceUrl, m_server.url("/q") + QStringLiteral("\"quality*") + quality + QStringLiteral("\"type*")
                                  + type + QStringLiteral("\"subtitleLan*none\"param*"));
    QTRY_VERIFY(!DataManage::instance()->isBatchRunning());
    // The pause setting is used up by the run it was made for, so a test that wants its items
    // paused has to set it again before its own request.
    QVERIFY(!DataManage::instance()->isPauseNewItems());
}

// Unlike the manager's setting for paused new items, the request's own allPause key pauses the
// download but not the parse: the item shows as paused, yet its page is fetched and it holds a
// parse task.
void TestBatchDownload::allPauseStillParses()
{
    m_server.setRoute(QStringLiteral("/paused"), TestServer::Route::text("<html></html>", "text/html"));
    DataManage::instance()->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("Paused", m_server.url("/paused"), "music", "320k")}},
                    {QStringLiteral("allPause"), QStringLiteral("yes")}},
        false);
    QTRY_VERIFY(m_announced.contains(QStringLiteral("Paused")));
    LibraryItemPtr item = m_announced.value(QStringLiteral("Paused"));
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/paused"), 1));
    QVERIFY(item->getParseCallbackId() > 0);
    QTRY_VERIFY(!DataManage::instance()->isBatchRunning());
}

void TestBatchDownload::refusedAddressesFetchNothing()
{
    // Stands for a service on the user's network. The engine's transfers
    // read both forms below as http to it; neither is a web address.
    TestServer local;
    QVERIFY(local.start());
    const QString host = QStringLiteral("127.0.0.1:%1").arg(local.port());
    m_server.setRoute(QStringLiteral("/fine"), TestServer::Route::text("<html></html>", "text/html"));
    // This entry's page is good and its two picture addresses are not. It has to be parsed all the
    // same, with both picture fields left empty.
    QJsonObject fine = entry("Fine", m_server.url("/fine"), "video", "720p");
    fine.insert(QStringLiteral("checkedThumbnail"), "http:///" + host + "/thumb.jpg");
    fine.insert(QStringLiteral("checkedFavicon"), host + "/favicon.ico");
    // Here the page is a proper web address and the direct address is the bad one, so the refusal
    // has to come from a check of downloadUrl itself.
    QJsonObject instagram = entry("Refused direct", m_server.url("/fine"), "image", "high");
    instagram.insert(QStringLiteral("isInstagram"), true);
    instagram.insert(QStringLiteral("downloadUrl"), "http:///" + host + "/photo.jpg");
    // The refused entries come first: the fine one's parse shows that the
    // worker went past them.
    const QJsonArray entries{entry("Refused slashes", "http:///" + host + "/page", "video", "720p"),
                             entry("Refused bare", host + "/page", "music", "320k"), instagram, fine};
    QSignalSpy count(DataManage::instance(), &DataManage::sBatchNewItemCount);
    DataManage::instance()->batchDownload(QJsonObject{{QStringLiteral("url"), entries}}, false);
    QTRY_COMPARE(count.size(), 1);
    // Four entries went in and three are refused, so the count reported for new items is 1.
    QCOMPARE(count.first().first().toInt(), 1);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/fine"), 1, 10000));
    QTRY_VERIFY(!DataManage::instance()->isBatchRunning());

    for (const char *title : {"Refused slashes", "Refused bare", "Refused direct"}) {
        QTRY_VERIFY2(m_announced.contains(QLatin1String(title)), title);
        const LibraryItemPtr item = m_announced.value(QLatin1String(title));
        QTRY_COMPARE(item->getProgressState(), int(PROGRESS_FAILED));
        QCOMPARE(item->getHttpCode(), DataManage::kUnsupportedProtocolCode);
        // No parse task was ever given out, which together with the local server's empty log shows
        // that the refusal came before a fetch.
        QCOMPARE(item->getParseCallbackId(), -1);
        QVERIFY(item->downloadUrl.isEmpty());
    }
    // A retry parses the page again: one that is no web address stays
    // refused.
    for (const char *title : {"Refused slashes", "Refused bare"}) {
        const LibraryItemPtr item = m_announced.value(QLatin1String(title));
        // The state is read straight after the call, without polling, so the refusal has to happen
        // within startDownload. "Refused direct" is left out of this loop because its page is a
        // proper web address.
        DataManage::instance()->startDownload(item);
        QCOMPARE(item->getProgressState(), int(PROGRESS_FAILED));
        QCOMPARE(item->getParseCallbackId(), -1);
    }
    QTRY_VERIFY(m_announced.contains(QStringLiteral("Fine")));
    const LibraryItemPtr item = m_announced.value(QStringLiteral("Fine"));
    QCOMPARE(item->snapshot, QString());
    QCOMPARE(item->favicon, QString());
    // Checked last, so that it covers the refused pages, the direct address, both picture
    // addresses and the retries together.
    QCOMPARE(local.requests().size(), 0);
}

void TestBatchDownload::remoteParsesArePacedAndDownload()
{
    // Connected for this test and dropped at its end.
    auto answers = DownloadFixture::answerRemoteParses(this);
    QJsonArray entries;
    for (int i = 1; i <= 3; ++i) {
        const QString page = QStringLiteral("/page%1").arg(i);
        const QString media = QStringLiteral("/media/b%1.mp4").arg(i);
        m_server.setRoute(page, TestServer::Route::text(QStringLiteral("<html><head><title>Page %1</title></head>"
                                                                       "<body><video src=\"%2\"></video></body></html>")
                                                            .arg(i)
                                                            .arg(media)
                                                            .toUtf8(),
                                                        "text/html"));
        // The sizes differ, 20000, 40000 and 60000 bytes, so that a file stored under another
        // item's name is caught by its size.
        m_server.setRoute(media, TestServer::Route::generated(20000 * i));
        entries.append(entry(QStringLiteral("Batch %1").arg(i), m_server.url(page), "video", "720p"));
    }
    QSignalSpy count(DataManage::instance(), &DataManage::sBatchNewItemCount);
    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    // Each item is announced on the worker right before its request goes.
    QElapsedTimer clock;
    clock.start();
    // The times are written on the worker thread and read on this one.
    QMutex sentMutex;
    QList<qint64> sent;
    // How many requests for its page the server had when each item was
    // announced: none, if each request goes only after its turn.
    QList<int> earlier;
    // The direct connection is what makes the times meaningful: the lambda runs on the worker at
    // the moment of the announcement. A queued call would record when this thread's event loop got
    // round to it, and its log lookup could already find the request.
    auto c = connect(
        DataManage::instance(), &DataManage::sInsertLibraryItem, this,
        [&](LibraryItemPtr item) {
            if (item->title.startsWith(QLatin1String("Batch "))) {
                // Cuts off the six characters of "Batch ", so "Batch 2" looks for requests of
                // /page2.
                const QString page = QStringLiteral("/page") + item->title.mid(6);
                QMutexLocker locker(&sentMutex);
                sent << clock.elapsed();
                earlier << m_server.requests(page).size();
            }
        },
        Qt::DirectConnection);
    DataManage::instance()->batchDownload(QJsonObject{{QStringLiteral("url"), entries}}, true);
    QTRY_COMPARE(count.size(), 1);
    QCOMPARE(count.first().first().toInt(), 3);

    // The third request follows the third announcement, so by now the lambda has run for all three
    // items and can be disconnected.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/page3"), 1, 10000));
    disconnect(c);
    {
        QMutexLocker locker(&sentMutex);
        QCOMPARE(sent.size(), 3);
        // Both gaps have to reach 100 ms: times of 0, 120 and 240 pass, while 0, 120 and 180 fail
        // on the second gap of 60. The three times are printed on failure.
        QVERIFY2(sent[1] - sent[0] >= 100 && sent[2] - sent[1] >= 100,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(sent[0]).arg(sent[1]).arg(sent[2])));
        // The requests are paced too, not only their announcements. (Their
        // arrival times at the server would also carry how late each engine
        // thread ran on a loaded machine.)
        QCOMPARE(earlier, (QList<int>{0, 0, 0}));
    }

    // The answers come back as requests for the same items and download.
    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 3, 15000);
    for (int i = 1; i <= 3; ++i) {
        // The files are named after the title in each parsed page, "Page 1", not after the entry's
        // "Batch 1".
        const QString file = DownloadFixture::downloadFolder() + QStringLiteral("video/Page %1.mp4").arg(i);
        QCOMPARE(QFileInfo(file).size(), qint64(20000 * i));
    }
    disconnect(answers);
}

void TestBatchDownload::secondRequestKeepsRunning()
{
    // Seen on the worker thread while it announces the second request's item.
    std::atomic<int> runningSeen{-1};
    auto c = connect(
        DataManage::instance(), &DataManage::sInsertLibraryItem, this,
        [&](LibraryItemPtr item) {
            if (item->title == QLatin1String("Second"))
                runningSeen = DataManage::instance()->isBatchRunning() ? 1 : 0;
        },
        Qt::DirectConnection);
    DataManage::instance()->setPauseNewItems(true);
    DataManage::instance()->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("First", m_server.url("/q"), "video", "720p")}}}, false);
    // Sent without waiting for the first request to end. Whichever way the two overlap, the
    // manager must count as running while it handles the second.
    DataManage::instance()->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("Second", m_server.url("/q"), "video", "720p")}}},
        false);
    QTRY_VERIFY(runningSeen != -1);
    disconnect(c);
    QCOMPARE(int(runningSeen), 1);
    QTRY_VERIFY(!DataManage::instance()->isBatchRunning());
    QCOMPARE(DataManage::instance()->batchQueueSize(), 0);
}

void TestBatchDownload::abortDuringHoldTouchesOnlyTheBatch()
{
    DataManage *manager = DataManage::instance();
    // An unrelated single download that stays unfiled meanwhile.
    m_server.setRoute(QStringLiteral("/media/stall.mp4"), TestServer::Route::stalled());
    QJsonObject video{{QStringLiteral("link"), m_server.url("/media/stall.mp4")}, {QStringLiteral("quality"), 720}};
    // This request names no page and goes to a transfer that stalls, so the item is still
    // unfinished when the batch is aborted.
    manager->addDownload(QJsonObject{{QStringLiteral("name"), QStringLiteral("Single")},
                                     {QStringLiteral("downloadInfo"),
                                      QJsonObject{{QStringLiteral("bit"), "2"}, {QStringLiteral("video"), video}}}},
                         false);
    QTRY_VERIFY(m_announced.contains(QStringLiteral("Single")));
    LibraryItemPtr single = m_announced.value(QStringLiteral("Single"));

    // The downloading page asks whether to empty its list: the worker holds.
    manager->setBatchHold(true);
    QSignalSpy count(manager, &DataManage::sBatchNewItemCount);
    QJsonArray entries;
    for (int i = 0; i < 3; ++i)
        entries.append(entry(QStringLiteral("Held %1").arg(i), m_server.url("/q"), "video", "720p"));
    manager->batchDownload(QJsonObject{{QStringLiteral("url"), entries}}, false);
    // The count arrives before the hold takes effect: the three rows exist in the store by then,
    // but none has been announced.
    QTRY_COMPARE(count.size(), 1);
    // The worker stands at the hold before its first item.
    QTRY_VERIFY(manager->isBatchWaiting());
    // Gives this thread's timers and queued calls a turn, so that a missing announcement means a
    // held worker and not one that has yet to be heard.
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(manager->isBatchRunning());
    QVERIFY(!m_announced.contains(QStringLiteral("Held 0")));

    // The user agrees.
    manager->setBatchAbort(true);
    // The abort is set first and the hold lifted only after both lists are emptied. A worker let
    // go before that could pass the hold and announce "Held 0". The wake comes last, for a worker
    // asleep at the hold.
    manager->clearPendingInserts();
    manager->clearBatchQueue();
    manager->setBatchHold(false);
    manager->wakeBatchQueue();
    QTRY_VERIFY(!manager->isBatchRunning());
    QVERIFY(!m_announced.contains(QStringLiteral("Held 0")));

    // Maps each row's insert_time to its state. Rows made after "Single" have a larger
    // insert_time, which is how the batch's rows are found although they were never announced.
    const QMap<int, int> states = DownloadFixture::libraryStates();
    QCOMPARE(states.value(single->insert_time), int(FILE_NEW));
    QVERIFY(manager->getItem(single->insert_time, true));
    int hidden = 0;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        if (it.key() > single->insert_time) {
            QCOMPARE(it.value(), int(FILE_DELETED));
            QVERIFY(!manager->getItem(it.key(), true));
            ++hidden;
        }
    }
    // All three entries had a row by the time of the abort, and an abort hides such rows instead
    // of leaving them as new. The count also guards against a loop that met no row at all.
    QCOMPARE(hidden, 3);
    // The stalled transfer would not end by itself.
    Zarovudoridera::instance()->cancelDownoad(single->getDownloadCallbackId());
}

void TestBatchDownload::abortWhileCreating()
{
    DataManage *manager = DataManage::instance();
    const QMap<int, int> before = DownloadFixture::libraryStates();
    QSignalSpy count(manager, &DataManage::sBatchNewItemCount);
    QJsonArray entries;
    // With 200 entries to create, the abort set right after the request meets the worker while it
    // is still at work.
    for (int i = 0; i < 200; ++i)
        entries.append(entry(QStringLiteral("Abort %1").arg(i), m_server.url("/q"), "music", "320k"));
    manager->batchDownload(QJsonObject{{QStringLiteral("url"), entries}}, false);
    manager->setBatchAbort(true);
    QTRY_VERIFY(!manager->isBatchRunning());
    // What the worker handed to this thread before it ended has arrived.
    QVERIFY(runTimersDueWithin(100));
    // The count is reported once the entries are created, so its absence shows that the abort cut
    // the creation short.
    QVERIFY(count.isEmpty());
    QCOMPARE(manager->pendingInsertCount(), 0);
    // Rows of earlier downloads keep their state; this batch's are hidden.
    const QMap<int, int> after = DownloadFixture::libraryStates();
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        // A row known before the request must be unchanged; a row that is new since then can only
        // be the batch's. The number of new rows is left open, as it depends on how far the worker
        // got.
        if (before.contains(it.key()))
            QCOMPARE(it.value(), before.value(it.key()));
        else
            QCOMPARE(it.value(), int(FILE_DELETED));
    }
    // The abort was used up: the next request runs to its end.
    manager->setPauseNewItems(true);
    manager->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("After abort", m_server.url("/q"), "video", "720p")}}},
        false);
    QTRY_VERIFY(m_announced.contains(QStringLiteral("After abort")));
}

void TestBatchDownload::quitEndsTheWorker()
{
    DataManage *manager = DataManage::instance();
    manager->setBatchHold(true);
    QSignalSpy count(manager, &DataManage::sBatchNewItemCount);
    manager->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("Quit 1", m_server.url("/q"), "video", "720p"),
                                                         entry("Quit 2", m_server.url("/q"), "video", "720p")}}},
        false);
    // Once the count is in, both entries have been created and the worker is at, or on its way to,
    // the hold.
    QTRY_COMPARE(count.size(), 1);
    // The quit path clears the running flag of the worker; the held worker
    // leaves at once, the hold still set.
    manager->setWorkerRunning(0);
    QTRY_VERIFY(!manager->isBatchRunning());
    QCOMPARE(manager->pendingInsertCount(), 0);
    // The items waiting behind the hold are dropped on the way out, not announced late.
    QVERIFY(!m_announced.contains(QStringLiteral("Quit 1")));

    // A request queued after that stays queued.
    manager->setBatchHold(false);
    manager->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("Late", m_server.url("/q"), "video", "720p")}}}, false);
    QTRY_VERIFY(!manager->isBatchRunning());
    // With the running flag cleared no worker takes the request up, so it is still counted in the
    // queue. A test placed after this one would find its own requests stuck behind it.
    QCOMPARE(manager->batchQueueSize(), 1);
}

void TestBatchDownload::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

// The guiless main gives the test a QCoreApplication, whose event loop delivers the worker's
// queued signals. The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestBatchDownload)
#include "tst_batch_download.moc"
