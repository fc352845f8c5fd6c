#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "pages/downloading/DownloadingWd.h"
#include "store/Config.h"
#include "store/Database.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/TestServer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// How far a download got lives in the store: saved a while after the
// engine's reports, at once on a pause and on a quit, and shown by the
// Downloading row of the next start. The real engine against the local
// test server; the quit comes last, as it ends every transfer.
class TestDownloadProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void manyReportsOneWrite();
    void progressOutlivesARestart_data();
    void progressOutlivesARestart();

private:
    // A download of a slow 2 MB file, once it has got a tenth of the way.
    LibraryItemPtr runningDownload(const QString &title);
    static qint64 storedProgress(const LibraryItemPtr &item);
    static QString labelText(QWidget *row, const char *name);

    TestServer m_server;
    std::unique_ptr<DownloadingWd> m_page;
    int m_downloads = 0;
};

namespace {

constexpr qint64 kSize = 2000000;
// Longer than any test: only a pause or a quit saves.
constexpr int kNeverMs = 3600 * 1000;

} // namespace

void TestDownloadProgress::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    DownloadFixture::answerRemoteParses(this);
    QVERIFY(DownloadFixture::setUpAnalytics(m_server));
    // The first task ever shows the download-folder tip; not here.
    Config::instance()->setPathTip(true);
}

void TestDownloadProgress::cleanupTestCase()
{
    m_page.reset();
    DownloadFixture::tearDown();
}

void TestDownloadProgress::cleanup()
{
    m_page.reset();
    Database::instance()->exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.count_progress"));
}

LibraryItemPtr TestDownloadProgress::runningDownload(const QString &title)
{
    const QString media = QStringLiteral("/media/progress-%1.mp4").arg(++m_downloads);
    m_server.setRoute(media, TestServer::Route::generated(kSize, 200000));
    m_page.reset(new DownloadingWd());
    m_page->resize(1000, 700);
    m_page->show();
    m_page->loadAllDbLibraryItemVec({});
    DataManage::instance()->addDownload(DownloadFixture::videoRequest(title, m_server.url(media + QStringLiteral("/page")),
                                                                      m_server.url(media), 720),
                                        false);
    if (m_page->rows().size() != 1)
        return {};
    const LibraryItemPtr item = DataManage::instance()->getItem(m_page->rows().first()->fileId(), true);
    if (!item || !QTest::qWaitFor([&item] { return item->getProgress() >= 10; }, 20000))
        return {};
    return item;
}

qint64 TestDownloadProgress::storedProgress(const LibraryItemPtr &item)
{
    QSqlQuery query(Database::instance()->getConnection());
    query.prepare(QStringLiteral("SELECT downloaded_size FROM library WHERE insert_time = ?"));
    query.addBindValue(item->insert_time);
    return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
}

QString TestDownloadProgress::labelText(QWidget *row, const char *name)
{
    auto *label = row->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisibleTo(row) ? label->text() : QStringLiteral("<hidden>");
}

// However many reports the engine sends, the store is written once per
// wait, and the same again for the next reports.
void TestDownloadProgress::manyReportsOneWrite()
{
    DataManage *manager = DataManage::instance();
    manager->setProgressSaveDelayMs(kNeverMs);
    const LibraryItemPtr item = runningDownload(QStringLiteral("Reported often"));
    QVERIFY(item);
    manager->pauseDownload(item);
    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_MERGE_PAUSED, 10000);
    QCOMPARE(storedProgress(item), item->getDownloadedSize());

    // Counts the rows the program's own connection writes progress to.
    Database *db = Database::instance();
    QVERIFY(db->exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS progress_writes (n INTEGER)")));
    QVERIFY(db->exec(QStringLiteral("DELETE FROM temp.progress_writes")));
    QVERIFY(db->exec(QStringLiteral("CREATE TEMP TRIGGER count_progress AFTER UPDATE OF downloaded_size ON library "
                                    "BEGIN INSERT INTO progress_writes VALUES (1); END")));
    manager->setProgressSaveDelayMs(50);
    const int task = item->getDownloadCallbackId();
    QVERIFY(task >= 0);
    const qint64 from = item->getDownloadedSize();
    for (int round = 1; round <= 2; ++round) {
        // As the engine reports: a thousand times before the loop turns.
        for (int i = 1; i <= 1000; ++i)
            manager->onSDownloading(task, 1, -1, kSize, 0, from + round * 1000 + i, 1000);
        const qint64 last = from + round * 1000 + 1000;
        QTRY_COMPARE_WITH_TIMEOUT(storedProgress(item), last, 10000);
        QSqlQuery writes(db->getConnection());
        QVERIFY(writes.exec(QStringLiteral("SELECT COUNT(*) FROM temp.progress_writes")) && writes.next());
        QCOMPARE(writes.value(0).toInt(), round);
    }
    manager->setProgressSaveDelayMs(kNeverMs);
    manager->removeItem(item->insert_time);
}

void TestDownloadProgress::progressOutlivesARestart_data()
{
    QTest::addColumn<bool>("quit"); // else paused
    QTest::newRow("paused") << false;
    // Last: the quit ends every transfer of the engine.
    QTest::newRow("running when the program quits") << true;
}

// A paused download, or one that runs when the user quits, comes back
// after a restart where it stopped: its size so far, its share done and
// its title, the same at every start.
void TestDownloadProgress::progressOutlivesARestart()
{
    QFETCH(bool, quit);
    DataManage *manager = DataManage::instance();
    manager->setProgressSaveDelayMs(kNeverMs);
    const QString title = quit ? QStringLiteral("Big Video (disk full)") : QStringLiteral("PNG cover: a stand-in");
    const LibraryItemPtr item = runningDownload(title);
    QVERIFY(item);
    DownloadingOperateWd *row = m_page->rows().first();
    if (quit) {
        // As the program quits: the engine stops, then the application.
        Zarovudoridera::instance()->terminationAll();
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    } else {
        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(row->progressState() & PROGRESS_MERGE_PAUSED, 10000);
    }
    const qint64 done = item->getDownloadedSize();
    QVERIFY(done > 0 && done < kSize);
    QCOMPARE(storedProgress(item), done);
    const int share = int(100.0 * double(done) / double(kSize));
    const QString size = formatFileSize(done, false) + QLatin1Char('/') + formatFileSize(kSize, false);

    for (int start = 0; start < 3; ++start) {
        const LibraryItemPtr restored = DownloadFixture::readBackOf(item);
        QVERIFY(restored);
        QCOMPARE(restored->getDownloadedSize(), done);
        QCOMPARE(restored->getFilesize(), kSize);
        m_page.reset(new DownloadingWd());
        m_page->resize(1000, 700);
        m_page->show();
        m_page->loadAllDbLibraryItemVec({restored});
        QCOMPARE(m_page->rows().size(), 1);
        DownloadingOperateWd *shown = m_page->rows().first();
        QCOMPARE(shown->progressState(), int(PROGRESS_STOPPED));
        QCOMPARE(labelText(shown, "downloadingStatus"), QStringLiteral("Stop"));
        QCOMPARE(labelText(shown, "downloadingTitle"), title);
        QCOMPARE(labelText(shown, "downloadingSizeLabel"), size);
        QCOMPARE(labelText(shown, "link_progesstxt"), QStringLiteral("%1%").arg(share));
        QCOMPARE(shown->findChild<QProgressBar *>(QStringLiteral("downloading_progressbar"))->value(), share);
        QCOMPARE(storedProgress(item), done);
    }
}

QTEST_MAIN(TestDownloadProgress)
#include "tst_download_progress.moc"
