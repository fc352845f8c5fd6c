/*
 * Checks the download records that DataManage posts to the back end when a download or a batch is
 * requested. A local test server answers the record addresses, and the tests compare the logged
 * requests with the exact body expected. singleRecord covers the form-encoded post of one
 * download, batchRecord the JSON post of a batch, and a request that yields no download must post
 * nothing. The tests share the server and the DataManage instance, so each clears the log before
 * it acts. Where no post is expected, a later request is awaited before counting.
 */
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/SystemServices.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/LaterRequest.h"
#include "tests/support/TestServer.h"

#include <QtTest>

// The download records posted to the back end, as the server receives them.
class TestDownloadRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void singleRecord_data();
    void singleRecord();
    void requestWithoutLinkIsNotRecorded();
    void batchRecord();

private:
    QString systemText() const;
    TestServer m_server;
};

void TestDownloadRecords::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    m_server.setRoute(QStringLiteral("/downloadRecord"), TestServer::Route::json("{}"));
    m_server.setRoute(QStringLiteral("/batchDownloadRecord"), TestServer::Route::json("{}"));
    // Transfers are not what these tests look at.
    m_server.setRoute(QStringLiteral("/media/r"), TestServer::Route::stalled());
}

QString TestDownloadRecords::systemText() const
{
    // The expected text is percent-encoded just as both kinds of record carry it, so a space in
    // the system's name shows up as %20 in the form body and in the JSON alike.
    return QString::fromUtf8(QUrl::toPercentEncoding(windowsVersionText()));
}

void TestDownloadRecords::singleRecord_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("fromRemote");
    QTest::addColumn<QString>("expected");
    // The unit follows the extension rather than the bit: mp3 and m4a give "k", while webm gives
    // "p" even for audio, so 160 becomes "160p". A quality of 0 in the m4a row is recorded as
    // "128k".
    QTest::newRow("video") << 2 << "mp4" << 1080 << false << "1080p";
    QTest::newRow("mp3") << 1 << "mp3" << 320 << false << "320k";
    QTest::newRow("m4a remote without quality") << 1 << "m4a" << 0 << true << "128k";
    QTest::newRow("audio in webm") << 1 << "webm" << 160 << false << "160p";
}

void TestDownloadRecords::singleRecord()
{
    QFETCH(int, bit);
    QFETCH(QString, ext);
    QFETCH(int, quality);
    QFETCH(bool, fromRemote);
    QFETCH(QString, expected);
    m_server.clearLog();
    const QString key = bit == 2 ? QStringLiteral("video") : QStringLiteral("audio");
    QJsonObject info{{QStringLiteral("bit"), bit},
                     {key, QJsonObject{{QStringLiteral("link"), m_server.url("/media/r")},
                                       {QStringLiteral("quality"), quality}}}};
    LibraryItemPtr item;
    // The lambda writes to a local variable, while its context object lives as long as the test
    // class. It therefore has to be disconnected before this function returns, or the next row's
    // insertion would write to a variable that is gone.
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), QStringLiteral("Rec")},
                                                    {QStringLiteral("ext"), ext},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        fromRemote);
    disconnect(c);
    // The connection is already cut here, so the item is set only if the signal came while
    // addDownload was still running.
    QVERIFY(item);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/downloadRecord"), 1));
    const TestServer::Request r = m_server.requests(QStringLiteral("/downloadRecord")).first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The body is compared as one string, so the order of the fields counts too. The four values
    // go into a single arg call, which replaces the markers in one pass; chained calls would take
    // a "%20" in the encoded system text for another marker.
    QCOMPARE(QString::fromUtf8(r.body), QStringLiteral("product=%1&quality=%2&system=%3&application=%4")
                                            .arg(AppUrl::instance()->argProductName(), expected, systemText(),
                                                 AppInfo::instance()->version()));
    QCOMPARE(AppUrl::instance()->argProductName(), QStringLiteral("Velkora"));
    // The media route stalls, so the transfer would not finish by itself; cancelling it keeps it
    // out of the next row.
    Zarovudoridera::instance()->cancelDownoad(item->getDownloadCallbackId());
}

void TestDownloadRecords::requestWithoutLinkIsNotRecorded()
{
    m_server.clearLog();
    QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
    QJsonObject info{{QStringLiteral("bit"), 2},
                     {QStringLiteral("video"), QJsonObject{{QStringLiteral("quality"), 720}}}};
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), QStringLiteral("No link")},
                                                    {QStringLiteral("subtitles"), m_server.url("/subs/x.vtt")},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        false);
    // An unwanted post could still be on its way when addDownload returns. Waiting for a later
    // request first gives it time to reach the log, so that the zero counts below mean something.
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/downloadRecord")), 0);
    QCOMPARE(m_server.requestCount(QStringLiteral("/subs/x.vtt")), 0);
    QVERIFY(inserted.isEmpty());
}

void TestDownloadRecords::batchRecord()
{
    m_server.clearLog();
    auto entry = [this](const QString &type, const QString &quality) {
        return QJsonObject{{QStringLiteral("checkedTitle"), QStringLiteral("B ") + quality},
                           {QStringLiteral("checkedUrl"), m_server.url("/q")},
                           {QStringLiteral("checkedType"), type},
                           {QStringLiteral("checkedQuality"), quality}};
    };
    DataManage::instance()->setPauseNewItems(true);
    DataManage::instance()->batchDownload(
        QJsonObject{{QStringLiteral("url"), QJsonArray{entry("music", "320"), entry("video", "1080p"),
                                                        entry("music", "192k"), entry("video", "high"),
                                                        entry("image", "720")}}},
        false);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/batchDownloadRecord"), 1));
    const TestServer::Request r = m_server.requests(QStringLiteral("/batchDownloadRecord")).first();
    QCOMPARE(r.method, QByteArray("POST"));
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    const QJsonArray records = body.value(QStringLiteral("records")).toArray();
    // One record per entry, in the order of the request. Only the bare "320" of a music entry gets
    // a "k"; "192k" already has its unit, and the video and image qualities pass through
    // unchanged, "high" and "720" included.
    const QStringList expected{"320k", "1080p", "192k", "high", "720"};
    // Comparing the sizes first keeps expected.at(i) within range in the loop.
    QCOMPARE(records.size(), expected.size());
    for (int i = 0; i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        QCOMPARE(record.value(QStringLiteral("quality")).toString(), expected.at(i));
        QCOMPARE(record.value(QStringLiteral("product")).toString(), QStringLiteral("Velkora"));
        QCOMPARE(record.value(QStringLiteral("system")).toString(), systemText());
        QCOMPARE(record.value(QStringLiteral("application")).toString(), AppInfo::instance()->version());
        // Exactly the four fields checked above: a field added to the record fails here.
        QCOMPARE(record.size(), 4);
    }
    // The batch goes on after batchDownload returns. It has to end before the log is cleared, so
    // that the empty request below is judged by itself.
    QTRY_VERIFY(!DataManage::instance()->isBatchRunning());
    // A request without entries sends nothing.
    m_server.clearLog();
    DataManage::instance()->batchDownload(QJsonObject{{QStringLiteral("url"), QJsonArray{}}}, false);
    QTRY_VERIFY(!DataManage::instance()->isBatchRunning());
    // A report is handed to this thread before the batch ends.
    QVERIFY(laterRequestAnswered(m_server));
    QCOMPARE(m_server.requestCount(QStringLiteral("/batchDownloadRecord")), 0);
}

void TestDownloadRecords::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

QTEST_GUILESS_MAIN(TestDownloadRecords)
#include "tst_download_records.moc"
