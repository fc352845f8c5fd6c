// The rows of the downloading and the library lists share the router that
// hands them the engine's picture events and the decoded pictures.
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/StoragePath.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QSemaphore>
#include <QtTest>

using DownloadingTestSupport::memoryItem;
using DownloadingTestSupport::pngOf;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QColor iconPixel(QWidget *row, const char *label)
{
    return row->findChild<QLabel *>(QString::fromLatin1(label))->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8);
}

} // namespace

class TestPictureTaskRouter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bothListsShareOneSiteIcon();
    void rowGoneBeforeItsPictureHearsNothing();
    void iconAndThumbnailOfOneAddressBothShow();
    void rowDoesNotWaitBehindAFullDecodeQueue();
    void rowWithoutADecoderFetchesNothing();

private:
    TestServer m_server;
    QWidget m_page;
    QListWidgetItem m_listItem;
};

void TestPictureTaskRouter::initTestCase()
{
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
}

void TestPictureTaskRouter::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

void TestPictureTaskRouter::bothListsShareOneSiteIcon()
{
    // The icon is held back until both rows have asked.
    const auto release = QSharedPointer<QSemaphore>::create();
    const QByteArray icon = pngOf(Qt::darkGreen, QSize(16, 16));
    m_server.setHandler(QStringLiteral("/site.ico"), [release, icon](const TestServer::Request &) {
        release->tryAcquire(1, 10000);
        return TestServer::Route::text(icon, "image/png");
    });
    const QString url = m_server.url(QStringLiteral("/site.ico"));

    auto *downloading = new DownloadingOperateWd(1, PROGRESS_STATE(0x1), &m_listItem, memoryItem(1, 0x1), &m_page);
    auto *library = new DownloadedOperateWd(2, nullptr, &m_page);
    downloading->setFavicon(url);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/site.ico"), 1, 10000));
    // The library row finds the file the downloading row's transfer writes.
    library->setFavicon(url);
    release->release();
    QTRY_COMPARE_WITH_TIMEOUT(iconPixel(downloading, "downloadingFavicon"), QColor(Qt::darkGreen), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(iconPixel(library, "downloadedFavicon"), QColor(Qt::darkGreen), 10000);
    QCOMPARE(m_server.requestCount(QStringLiteral("/site.ico")), 1);
    QVERIFY(QFile::exists(StoragePath::snapshotPath(url)));

    // A later row of either list takes it from the one cache file.
    auto *later = new DownloadingOperateWd(3, PROGRESS_STATE(0x1), &m_listItem, memoryItem(3, 0x1), &m_page);
    later->setFavicon(url);
    QTRY_COMPARE(iconPixel(later, "downloadingFavicon"), QColor(Qt::darkGreen));
    QCOMPARE(m_server.requestCount(QStringLiteral("/site.ico")), 1);
    delete downloading;
    delete library;
    delete later;
}

void TestPictureTaskRouter::rowGoneBeforeItsPictureHearsNothing()
{
    // Rows go while their picture is on its way (a list scrolled, a task
    // ended): the transfer and the decode end without them. Slow enough
    // that every row comes and goes while the one transfer runs.
    const QByteArray png = pngOf(Qt::yellow, QSize(64, 36));
    TestServer::Route slow = TestServer::Route::text(png, "image/png");
    slow.bytesPerSecond = qMax(1, png.size() / 2);
    m_server.setRoute(QStringLiteral("/gone.png"), slow);
    const QString url = m_server.url(QStringLiteral("/gone.png"));
    const QString cache = StoragePath::snapshotPath(url);
    for (int i = 0; i < 4; ++i) {
        auto *downloading =
            new DownloadingOperateWd(10 + i, PROGRESS_STATE(0x1), &m_listItem, memoryItem(10 + i, 0x1), &m_page);
        auto *library = new DownloadedOperateWd(20 + i, nullptr, &m_page);
        downloading->setSnapshot(url);
        library->setThumbnail(url);
        delete downloading;
        delete library;
        if (i == 0)
            QVERIFY(m_server.waitForRequests(QStringLiteral("/gone.png"), 1, 10000));
    }
    // No row watches the transfer; it still writes the file.
    QVERIFY(PictureTransfers::isWriting(cache));
    // A row that comes for the same address joins it: it neither reads
    // what is written so far nor starts a second transfer.
    auto *stays = new DownloadedOperateWd(30, nullptr, &m_page);
    stays->setThumbnail(url);
    QTRY_COMPARE_WITH_TIMEOUT(
        stays->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35),
        QColor(Qt::yellow), 10000);
    // Every transfer into the file has ended: there was one, and its
    // picture is in the cache.
    QTRY_VERIFY_WITH_TIMEOUT(!PictureTransfers::isWriting(cache), 20000);
    QCOMPARE(m_server.requestCount(QStringLiteral("/gone.png")), 1);
    QCOMPARE(QImage(cache).pixelColor(8, 8), QColor(Qt::yellow));
    delete stays;
}

void TestPictureTaskRouter::iconAndThumbnailOfOneAddressBothShow()
{
    // A page names one picture as both: one transfer serves the row's two.
    m_server.setRoute(QStringLiteral("/both.png"), TestServer::Route::text(pngOf(Qt::darkMagenta, QSize(64, 36)), "image/png"));
    const QString url = m_server.url(QStringLiteral("/both.png"));
    auto *library = new DownloadedOperateWd(50, nullptr, &m_page);
    auto *downloading = new DownloadingOperateWd(51, PROGRESS_STATE(0x1), &m_listItem, memoryItem(51, 0x1), &m_page);
    library->setThumbnail(url);
    library->setFavicon(url);
    downloading->setSnapshot(url);
    downloading->setFavicon(url);
    QTRY_COMPARE_WITH_TIMEOUT(iconPixel(library, "downloadedFavicon"), QColor(Qt::darkMagenta), 10000);
    QTRY_COMPARE(library->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35),
                 QColor(Qt::darkMagenta));
    QTRY_COMPARE_WITH_TIMEOUT(iconPixel(downloading, "downloadingFavicon"), QColor(Qt::darkMagenta), 10000);
    QTRY_COMPARE(downloading->findChild<QLabel *>(QStringLiteral("downloadingSnapshot"))->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35),
                 QColor(Qt::darkMagenta));
    QTRY_VERIFY(!PictureTransfers::isWriting(StoragePath::snapshotPath(url)));
    QCOMPARE(m_server.requestCount(QStringLiteral("/both.png")), 1);
    delete library;
    delete downloading;
}

void TestPictureTaskRouter::rowDoesNotWaitBehindAFullDecodeQueue()
{
    // Other lists have filled the loader's queue when a row comes into
    // view: its cached picture shows before theirs (newest first), and is
    // neither removed nor fetched again.
    const QString url = m_server.url(QStringLiteral("/busy.png"));
    m_server.setRoute(QStringLiteral("/busy.png"), TestServer::Route::text(pngOf(Qt::red, QSize(64, 36)), "image/png"));
    QVERIFY(writeFile(StoragePath::snapshotPath(url), pngOf(Qt::cyan, QSize(64, 36))));
    const QString filler = QDir::temp().filePath(QStringLiteral("filler.png"));
    QVERIFY(writeFile(filler, pngOf(Qt::gray, QSize(2000, 2000))));
    QObject others;
    int answered = 0;
    const int asked = PictureLoader::kMaxQueued + 20;
    for (int i = 0; i < asked; ++i) {
        // Each at a size of its own: no two share a decode.
        PictureLoader::instance()->load(filler, QSize(8 + i, 8 + i), Qt::KeepAspectRatio, &others,
                                        [&](int, const QImage &, PictureLoader::Verdict) { ++answered; });
    }
    auto *row = new DownloadedOperateWd(40, nullptr, &m_page);
    row->setThumbnail(url);
    QTRY_COMPARE_WITH_TIMEOUT(
        row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35),
        QColor(Qt::cyan), 60000 * TestEnv::timeScale());
    QVERIFY2(answered < asked / 2, qPrintable(QStringLiteral("%1 of %2 answered first").arg(answered).arg(asked)));
    // Every decode of the full queue in the decoder process: a minute and
    // more on a processor shared out thinly, several times as long under
    // the sanitizers.
    QTRY_COMPARE_WITH_TIMEOUT(answered, asked, 180000 * TestEnv::timeScale());
    QCOMPARE(m_server.requestCount(QStringLiteral("/busy.png")), 0);
    QVERIFY(QFile::exists(StoragePath::snapshotPath(url)));
    QFile::remove(filler);
    delete row;
}

void TestPictureTaskRouter::rowWithoutADecoderFetchesNothing()
{
    // The decoder is missing: a row's cached picture is judged by nobody.
    // It is kept, the site is asked nothing, and the picture is decoded
    // again later; once a decoder starts, it shows.
    const QString url = m_server.url(QStringLiteral("/undecoded.png"));
    m_server.setRoute(QStringLiteral("/undecoded.png"),
                      TestServer::Route::text(pngOf(Qt::red, QSize(64, 36)), "image/png"));
    const QString cache = StoragePath::snapshotPath(url);
    QVERIFY(writeFile(cache, pngOf(Qt::darkCyan, QSize(64, 36))));
    PictureDecoder::setProgramForTest(QDir::temp().filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = loader->decodesBegun();
    auto *row = new DownloadedOperateWd(60, nullptr, &m_page);
    row->setThumbnail(url);
    // Decoded, answered, and decoded again after a pause: the first answer
    // was dealt with.
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 2, 30000 * TestEnv::timeScale());
    QCOMPARE(m_server.requestCount(QStringLiteral("/undecoded.png")), 0);
    QVERIFY(QFile::exists(cache));
    PictureDecoder::setProgramForTest(QString());
    QTRY_COMPARE_WITH_TIMEOUT(
        row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 35),
        QColor(Qt::darkCyan), 60000 * TestEnv::timeScale());
    QCOMPARE(m_server.requestCount(QStringLiteral("/undecoded.png")), 0);
    delete row;
}

QTEST_MAIN(TestPictureTaskRouter)
#include "tst_picture_task_router.moc"
