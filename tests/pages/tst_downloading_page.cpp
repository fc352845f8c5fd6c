#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "pages/downloaded/DownloadedMainWd.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloaded/DownloadedWd.h"
#include "pages/RowPicture.h"
#include "pages/downloading/DownloadingMenu.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "pages/downloading/DownloadingWd.h"
#include "store/Config.h"
#include "store/Database.h"
#include "widgets/DownloadBaseListWidget.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadingTestSupport.h"
#include "tests/support/SelectedRowGround.h"
#include "tests/support/StoreHolder.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

using namespace DownloadingTestSupport;

// The Downloading page standalone, with the real download manager and
// engine against the local test server: the start-up window, new tasks,
// window moves, the status table, a real transfer from start to archive,
// the count and the work folder.
class TestDownloadingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startupWindowOfTwenty();
    void startupWithoutTasks();
    void windowMovesAtTheEnds();
    void newTasksFillTheWindow();
    void statusLine_data();
    void statusLine();
    void failureReportedOnce();
    void failureOutlivesARestart_data();
    void failureOutlivesARestart();
    void qualityBadgeNamesTheCode_data();
    void qualityBadgeNamesTheCode();
    void realTransferToArchive();
    void songFiledWhileTheStoreIsHeld();
    void siteIconOfTheDownloadsSite();
    void resumeIntoABusySlotKeepsTheShare();
    void archiveRefillsTheWindow();
    void workFolderStaysWhileTasksRemain();
    void batchCount();
    void clickedRowStaysReadable();
    void listDrawsNothingPastTheHeaderLine();

private:
    static QStringList rowTitles(DownloadingWd *page);

    TestServer m_server;
    DownloadingWd *m_page = nullptr;
};

void TestDownloadingPage::initTestCase()
{
    qRegisterMetaType<PROGRESS_STATE>("PROGRESS_STATE");
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    DownloadFixture::answerRemoteParses(this);
    QVERIFY(setUpAnalytics(m_server));
    // The first task ever shows the download-folder tip; not here.
    Config::instance()->setPathTip(true);
}

void TestDownloadingPage::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

void TestDownloadingPage::init()
{
    m_page = new DownloadingWd();
    m_page->resize(1000, 700);
    m_page->show();
}

void TestDownloadingPage::cleanup()
{
    delete m_page;
    m_page = nullptr;
}


QStringList TestDownloadingPage::rowTitles(DownloadingWd *page)
{
    QStringList titles;
    for (DownloadingOperateWd *row : page->rows())
        titles << row->findChild<QLabel *>(QStringLiteral("downloadingTitle"))->text();
    return titles;
}

void TestDownloadingPage::startupWindowOfTwenty()
{
    QList<LibraryItemPtr> items = makeTasks(25, QStringLiteral("Start"));
    std::reverse(items.begin(), items.end()); // the library hands them newest first
    QSignalSpy count(m_page, &DownloadingWd::sDownloadingCountChanged);
    m_page->loadAllDbLibraryItemVec(items);
    QCOMPARE(m_page->recordCount(), 25);
    QCOMPARE(m_page->rows().size(), 20);
    QCOMPARE(m_page->shownCount(), 25);
    QCOMPARE(count.last().first().toInt(), 25);
    QVERIFY(m_page->isToolBarEnabled());
    QVERIFY(!m_page->isPlaceholderShown());
    const QList<DownloadingOperateWd *> rows = m_page->rows();
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i)->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text(),
                 QStringLiteral("Stop"));
        QCOMPARE(rows.at(i)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
                 QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    // Oldest first: the window is the first twenty tasks in order.
    QCOMPARE(rowTitles(m_page).first(), QStringLiteral("Start 01"));
    QCOMPARE(rowTitles(m_page).last(), QStringLiteral("Start 20"));
    for (const LibraryItemPtr &item : qAsConst(items))
        QCOMPARE(item->getProgressState(), int(PROGRESS_STOPPED));
}

void TestDownloadingPage::startupWithoutTasks()
{
    QSignalSpy count(m_page, &DownloadingWd::sDownloadingCountChanged);
    m_page->loadAllDbLibraryItemVec({});
    QVERIFY(m_page->isPlaceholderShown());
    QVERIFY(!m_page->isToolBarEnabled());
    QCOMPARE(m_page->shownCount(), 0);
    QCOMPARE(count.last().first().toInt(), 0);
}

// At either end of the window a step brings in as many rows as a turn of
// the wheel moves inside it (the desktop's wheelScrollLines).
void TestDownloadingPage::windowMovesAtTheEnds()
{
    const int lines = QApplication::wheelScrollLines();
    QVERIFY(lines >= 1);
    const int count = 20 + 2 * lines + 1;
    const auto title = [](int n) { return QStringLiteral("Move %1").arg(n, 2, 10, QLatin1Char('0')); };
    m_page->loadAllDbLibraryItemVec(makeTasks(count, QStringLiteral("Move")));
    auto *list = m_page->findChild<DownloadBaseListWidget *>(QStringLiteral("downloading_tab"));
    emit list->sScrollBarMax();
    QCOMPARE(rowTitles(m_page).first(), title(1 + lines));
    QCOMPARE(rowTitles(m_page).last(), title(20 + lines));
    QCOMPARE(m_page->rows().size(), 20);
    emit list->sScrollBarMax();
    emit list->sScrollBarMax(); // the one row left, then the end of the map: nothing
    QCOMPARE(rowTitles(m_page).first(), title(count - 19));
    QCOMPARE(rowTitles(m_page).last(), title(count));
    QCOMPARE(m_page->rows().size(), 20);
    // Positions follow the map, not the window.
    QCOMPARE(m_page->rows().first()->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
             QStringLiteral("%1").arg(count - 19, 2, 10, QLatin1Char('0')));
    emit list->sScrollBarMin();
    QCOMPARE(rowTitles(m_page).first(), title(count - 19 - lines));
    QCOMPARE(rowTitles(m_page).last(), title(count - lines));
    // A real wheel turn at the bottom of the list moves the window too.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QWheelEvent wheel(QPointF(10, 10), list->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QCOMPARE(rowTitles(m_page).last(), title(count));
}

void TestDownloadingPage::newTasksFillTheWindow()
{
    m_page->loadAllDbLibraryItemVec(makeTasks(19, QStringLiteral("Fill")));
    const QList<LibraryItemPtr> more = makeTasks(2, QStringLiteral("New"));
    emit DataManage::instance()->sInsertLibraryItem(more.at(0));
    QCOMPARE(m_page->rows().size(), 20);
    QCOMPARE(rowTitles(m_page).last(), QStringLiteral("New 01"));
    QCOMPARE(m_page->shownCount(), 20);
    emit DataManage::instance()->sInsertLibraryItem(more.at(1));
    QCOMPARE(m_page->rows().size(), 20);
    QCOMPARE(m_page->recordCount(), 21);
    QCOMPARE(m_page->shownCount(), 21);
    // A task announced twice, or a finished one, is not taken.
    emit DataManage::instance()->sInsertLibraryItem(more.at(1));
    LibraryItemPtr finished = storedItem(QStringLiteral("Done"), QStringLiteral("https://site.example/done"),
                                         MEDIA_VIDEO);
    emit DataManage::instance()->sInsertLibraryItem(finished);
    QCOMPARE(m_page->recordCount(), 21);
    // A task counted by its batch adds nothing on its own.
    LibraryItemPtr batch = storedItem(QStringLiteral("Batch"), QStringLiteral("https://site.example/b"));
    batch->setCountOnInsert(false);
    emit DataManage::instance()->sInsertLibraryItem(batch);
    QCOMPARE(m_page->recordCount(), 22);
    QCOMPARE(m_page->shownCount(), 21);
}

void TestDownloadingPage::statusLine_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status"); // empty: the data line shows alone
    // A paused task keeps how far it got beside its status.
    QTest::addColumn<bool>("dataShown");
    QTest::newRow("waiting and paused") << 0xA << 200 << "Waiting in queue" << true;
    QTest::newRow("converting") << 0x10 << 200 << "Converting music ..." << false;
    QTest::newRow("merging") << 0x20 << 200 << "Merging video ..." << false;
    QTest::newRow("paused") << 0x2 << 200 << "Paused" << true;
    QTest::newRow("stopped") << 0x2000 << 200 << "Stop" << false;
    QTest::newRow("failed 404") << 0x40 << 404 << "Report" << false;
    QTest::newRow("refused connection") << 0x40 << 7
                                        << "Could not connect to the server. Check your network connection. (code 7)"
                                        << false;
    QTest::newRow("failed 206") << 0x40 << 206 << "" << true;
    QTest::newRow("downloading") << 0x1 << 200 << "" << true;
}

void TestDownloadingPage::statusLine()
{
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(bool, dataShown);
    LibraryItemPtr item = storedItem(QStringLiteral("Status"), QStringLiteral("https://site.example/status"));
    emit DataManage::instance()->sInsertLibraryItem(item);
    item->progressState = state;
    item->setHttpCode(code);
    emit DataManage::instance()->sUpdateLibraryItem(item);
    DownloadingOperateWd *row = m_page->rows().first();
    auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    auto *data = row->findChild<QWidget *>(QStringLiteral("downloadingData"));
    if (status.isEmpty()) {
        QVERIFY(label->isHidden());
        QVERIFY(!data->isHidden());
    } else {
        QVERIFY(!label->isHidden());
        QCOMPARE(!data->isHidden(), dataShown);
        QVERIFY2(label->text().contains(status), qPrintable(label->text()));
    }
    if (code == 404)
        QVERIFY(label->styleSheet().contains(QLatin1String("#DC0000")));
}

void TestDownloadingPage::failureReportedOnce()
{
    LibraryItemPtr item = storedItem(QStringLiteral("Fails"), QStringLiteral("https://site.example/fails"));
    emit DataManage::instance()->sInsertLibraryItem(item);
    const int before = eventCount(m_server, QStringLiteral("dl_downloads_failed"));
    item->progressState = PROGRESS_FAILED;
    item->setHttpCode(404);
    emit DataManage::instance()->sUpdateLibraryItem(item);
    emit DataManage::instance()->sUpdateLibraryItem(item);
    QTRY_COMPARE(eventCount(m_server, QStringLiteral("dl_downloads_failed")), before + 1);
    // Both updates were handled as they were emitted, and the count waits
    // for the sender's queue to drain: a second report would be in.
    QCOMPARE(eventCount(m_server, QStringLiteral("dl_downloads_failed")), before + 1);
}

void TestDownloadingPage::failureOutlivesARestart_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::newRow("404") << 404 << "Report";
    QTest::newRow("refused connection") << 7
                                        << "Could not connect to the server. Check your network connection. (code 7)";
    QTest::newRow("never failed") << 0 << "Stop";
}

// A task that failed shows why after a restart, read back by the start-up
// read as the program reads it, and its failure is not reported again.
void TestDownloadingPage::failureOutlivesARestart()
{
    QFETCH(int, code);
    QFETCH(QString, status);
    const LibraryItemPtr task = storedItem(QStringLiteral("Restart"),
                                           QStringLiteral("https://site.example/restart/%1").arg(code));
    if (code != 0)
        DataManage::instance()->markItemFailed(task, code);
    const int reported = eventCount(m_server, QStringLiteral("dl_downloads_failed"));

    const LibraryItemPtr restored = DownloadFixture::readBackOf(task);
    QVERIFY(restored);
    QVERIFY(restored != task);
    m_page->loadAllDbLibraryItemVec({restored});
    DownloadingOperateWd *row = m_page->rows().first();
    auto *label = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().contains(status), qPrintable(label->text()));
    QCOMPARE(restored->getProgressState(), int(code != 0 ? PROGRESS_FAILED : PROGRESS_STOPPED));
    if (code != 0)
        QVERIFY(label->styleSheet().contains(QLatin1String("#DC0000")));
    emit DataManage::instance()->sUpdateLibraryItem(restored);
    QCOMPARE(eventCount(m_server, QStringLiteral("dl_downloads_failed")), reported);
}

void TestDownloadingPage::qualityBadgeNamesTheCode_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("badge"); // empty: hidden
    const int video = MEDIA_VIDEO | MEDIA_DOWNLOADING;
    const int audio = MEDIA_AUDIO | MEDIA_DOWNLOADING;
    QTest::newRow("failed best video") << int(PROGRESS_FAILED) << video << 8640 << "Best";
    QTest::newRow("waiting best video") << int(PROGRESS_WAITING) << video << 8640 << "Best";
    QTest::newRow("1080 video") << int(PROGRESS_PAUSED) << video << 1080 << "1080P";
    QTest::newRow("320 audio") << int(PROGRESS_FAILED) << audio << 320 << "320K";
    QTest::newRow("no quality") << int(PROGRESS_FAILED) << video << 0 << "";
}

void TestDownloadingPage::qualityBadgeNamesTheCode()
{
    QFETCH(int, state);
    QFETCH(int, location);
    QFETCH(int, quality);
    QFETCH(QString, badge);
    LibraryItemPtr item =
        storedItem(QStringLiteral("Quality"), QStringLiteral("https://site.example/quality"), location);
    item->quality = quality;
    item->format = location & MEDIA_AUDIO ? QStringLiteral("mp3") : QStringLiteral("mp4");
    emit DataManage::instance()->sInsertLibraryItem(item);
    auto *label = m_page->rows().first()->findChild<QLabel *>(QStringLiteral("downloadingQuality"));
    for (int pass = 0; pass < 2; ++pass) {
        // As inserted, then as the task reports its state.
        QCOMPARE(label->isHidden(), badge.isEmpty());
        if (!badge.isEmpty()) {
            QCOMPARE(label->text(), badge);
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(badge));
        }
        item->progressState = state;
        item->setHttpCode(404);
        emit DataManage::instance()->sUpdateLibraryItem(item);
    }
}

void TestDownloadingPage::realTransferToArchive()
{
    // Leftovers of earlier runs in the work folder: pictures, data and
    // archives stay, the rest goes.
    const QString work = StoragePath::downloadingPath();
    for (const QString &name : {QStringLiteral("keep.png"), QStringLiteral("keep.json"), QStringLiteral("keep.zip"),
                                QStringLiteral("stale.part")}) {
        QFile file(work + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QByteArray png = pngOf(Qt::darkGreen, QSize(64, 36));
    m_server.setRoute(QStringLiteral("/media/page.mp4"), TestServer::Route::generated(1500000, 300000));
    m_server.setRoute(QStringLiteral("/thumb/page.png"), TestServer::Route::text(png, "image/png"));
    m_page->loadAllDbLibraryItemVec({});
    QSignalSpy allDone(DataManage::instance(), &DataManage::sAllTaskComplete);

    QJsonObject request = videoRequest(QStringLiteral("Real Clip"), m_server.url(QStringLiteral("/watch/real")),
                                       m_server.url(QStringLiteral("/media/page.mp4")), 720);
    request.insert(QStringLiteral("thumbnail"), m_server.url(QStringLiteral("/thumb/page.png")));
    DataManage::instance()->addDownload(request, false);
    QCOMPARE(m_page->rows().size(), 1);
    QVERIFY(m_page->isToolBarEnabled());
    DownloadingOperateWd *row = m_page->rows().first();
    const int fileId = row->fileId();
    auto child = [&row](const char *name) { return row->findChild<QLabel *>(QLatin1String(name)); };
    QCOMPARE(child("downloadingTitle")->text(), QStringLiteral("Real Clip"));
    QCOMPARE(child("downloadingQuality")->text(), QStringLiteral("720P"));
    QVERIFY(!child("downloadingQuality")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(row->progressState() == PROGRESS_DOWNLOADING, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(child("downloadingSpeedLabel")->text().endsWith(QLatin1String("/s"))
                                 && child("downloadingSizeLabel")->text().contains(QLatin1Char('/')),
                             10000);
    QVERIFY(!row->findChild<QWidget *>(QStringLiteral("downloadingData"))->isHidden());
    QCOMPARE(child("downloadingFormatLabel")->text(), QStringLiteral("MP4"));

    // The operate button pauses and resumes the transfer.
    auto *operate = row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"));
    QTest::mouseClick(operate, Qt::LeftButton);
    LibraryItemPtr item = DataManage::instance()->getItem(fileId, true);
    QCOMPARE(item->getProgressState(), int(PROGRESS_PAUSED));
    QTRY_COMPARE(child("downloadingStatus")->text(), QStringLiteral("Paused"));
    QTest::qWait(300);
    QTest::mouseClick(operate, Qt::LeftButton);
    QVERIFY(!(item->getProgressState() & PROGRESS_PAUSED));
    // Resumed, it runs to its end and is archived.
    QVERIFY(QTest::qWaitFor([&] { return m_page->rows().isEmpty(); }, 20000));

    // Archived: the row went, the placeholder shows, the work folder kept
    // only its pictures, data and archives.
    QVERIFY(m_page->isPlaceholderShown());
    QCOMPARE(m_page->shownCount(), 0);
    QCOMPARE(allDone.size(), 1);
    QVERIFY(QFile::exists(work + QStringLiteral("keep.png")));
    QVERIFY(QFile::exists(work + QStringLiteral("keep.json")));
    QVERIFY(QFile::exists(work + QStringLiteral("keep.zip")));
    QVERIFY(!QFile::exists(work + QStringLiteral("stale.part")));
}

// Another program holds the store while a song downloads and is filed:
// its row is still queued, not in the store, when the filing is told.
// The row leaves the page all the same, and the store catches up once the
// lock ends.
void TestDownloadingPage::songFiledWhileTheStoreIsHeld()
{
    const QString song = QDir::temp().filePath(QStringLiteral("held.mp3"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-y", "-loglevel", "error", "-f", "lavfi", "-i", "sine=d=1", "-c:a",
                                            "libmp3lame", song});
    QVERIFY2(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0, "ffmpeg makes the song");
    QFile file(song);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_server.setRoute(QStringLiteral("/media/held.mp3"), TestServer::Route::text(file.readAll(), "audio/mpeg"));
    file.close();
    QFile::remove(song);
    m_page->loadAllDbLibraryItemVec({});

    Database *db = Database::instance();
    db->waitForLibraryInserts();
    StoreHolder holder;
    QVERIFY(holder.hold(db->path()));
    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    QSignalSpy allDone(DataManage::instance(), &DataManage::sAllTaskComplete);
    const QJsonObject info{{QStringLiteral("bit"), QStringLiteral("1")},
                           {QStringLiteral("audio"),
                            QJsonObject{{QStringLiteral("link"), m_server.url(QStringLiteral("/media/held.mp3"))},
                                        {QStringLiteral("quality"), 128}}}};
    DataManage::instance()->addDownload(QJsonObject{{QStringLiteral("name"), QStringLiteral("Held Song")},
                                                    {QStringLiteral("type"), QStringLiteral("music")},
                                                    {QStringLiteral("ext"), QStringLiteral("mp3")},
                                                    {QStringLiteral("downloadUrl"), m_server.url("/watch/held")},
                                                    {QStringLiteral("downloadInfo"), info}},
                                        false);
    QCOMPARE(m_page->rows().size(), 1);
    const int fileId = m_page->rows().first()->fileId();

    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 1, 30000);
    // Filed while held: the store has not got the row yet.
    QVERIFY(!db->getLibraryItem(fileId));
    QVERIFY(m_page->rows().isEmpty());
    QCOMPARE(m_page->recordCount(), 0);
    QCOMPARE(m_page->shownCount(), 0);
    QVERIFY(m_page->isPlaceholderShown());
    QCOMPARE(allDone.size(), 1);

    QVERIFY(holder.release());
    db->waitForLibraryInserts();
    const LibraryItemPtr row = db->getLibraryItem(fileId);
    QVERIFY(row);
    QCOMPARE(row->medialocation, int(MEDIA_AUDIO));
    QVERIFY(QFile::exists(row->path));
}

// The site's icon as a real download gets it: the request names none,
// the icon of its page's site is fetched by the downloading row, then
// shown by the library row, in this session and as read back at the next
// start. An earlier download of the site whose icon could not be fetched
// then leaves nothing behind that keeps the globe.
void TestDownloadingPage::siteIconOfTheDownloadsSite()
{
    RowPicture::setRetryDelayMs(50);
    const QColor blue(Qt::blue);
    const auto shows = [](const QLabel *label, const QColor &colour) {
        const QImage shown = label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
        return !shown.isNull() && QColor(shown.pixel(shown.width() / 2, shown.height() / 2)) == colour;
    };
    m_page->loadAllDbLibraryItemVec({});
    m_server.setRoute(QStringLiteral("/media/icon.mp4"), TestServer::Route::generated(1500000, 300000));

    // No icon yet.
    m_server.setRoute(QStringLiteral("/favicon.ico"), TestServer::Route::text(QByteArray(), "text/plain", 404));
    const int asked = m_server.requestCount(QStringLiteral("/favicon.ico"));
    DataManage::instance()->addDownload(videoRequest(QStringLiteral("Iconless Clip"),
                                                     m_server.url(QStringLiteral("/watch/icon-a")),
                                                     m_server.url(QStringLiteral("/media/icon.mp4")), 720),
                                        false);
    // Its row asks as often as a failing picture is asked for.
    QTRY_COMPARE(m_server.requestCount(QStringLiteral("/favicon.ico")), asked + 1 + RowPicture::kRetries);
    QVERIFY(QTest::qWaitFor([&] { return m_page->rows().isEmpty(); }, 20000));
    DownloadedMainWd area;
    area.resize(1000, 700);
    area.show();

    // The site has its icon now, as real sites serve it.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(blue);
    QByteArray ico;
    QBuffer buffer(&ico);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(icon.save(&buffer, "ICO"));
    m_server.setRoute(QStringLiteral("/favicon.ico"), TestServer::Route::text(ico, "image/x-icon"));
    DataManage::instance()->addDownload(videoRequest(QStringLiteral("Icon Clip"),
                                                     m_server.url(QStringLiteral("/watch/icon-b")),
                                                     m_server.url(QStringLiteral("/media/icon.mp4")), 720),
                                        false);
    QCOMPARE(m_page->rows().size(), 1);
    const int fileId = m_page->rows().first()->fileId();
    QPointer<QLabel> downloading = m_page->rows().first()->findChild<QLabel *>(QStringLiteral("downloadingFavicon"));
    QTRY_VERIFY_WITH_TIMEOUT(shows(downloading, blue), 5000);
    QVERIFY(QTest::qWaitFor([&] { return m_page->rows().isEmpty(); }, 20000));

    // Archived, its library row shows it.
    QTRY_VERIFY(area.allPage()->rowAt(false, 0));
    DownloadedOperateWd *done = area.allPage()->rowAt(false, 0);
    QCOMPARE(done->getFileId(), fileId);
    QTRY_VERIFY(shows(done->findChild<QLabel *>(QStringLiteral("downloadedFavicon")), blue));

    // Read back as at the next start.
    DownloadedMainWd next;
    next.resize(1000, 700);
    next.show();
    const QVector<LibraryItemPtr> read = DownloadFixture::libraryReadBack();
    next.onAllLibraryData(read);
    QTRY_VERIFY(next.allPage()->rowAt(false, 0));
    DownloadedOperateWd *restored = next.allPage()->rowAt(false, 0);
    QCOMPARE(restored->getFileId(), fileId);
    QTRY_VERIFY(shows(restored->findChild<QLabel *>(QStringLiteral("downloadedFavicon")), blue));
}

// One slot, held by another transfer: a paused task that is resumed waits,
// and its row says so while it keeps the share already saved.
void TestDownloadingPage::resumeIntoABusySlotKeepsTheShare()
{
    const int tasksBefore = Config::instance()->getSettingsMaxDownloadTasks();
    Config::instance()->setSettingsMaxDownloadTasks(1);
    m_server.setRoute(QStringLiteral("/media/first.mp4"), TestServer::Route::generated(1500000, 300000));
    m_server.setRoute(QStringLiteral("/media/second.mp4"), TestServer::Route::generated(1500000, 150000));
    m_page->loadAllDbLibraryItemVec({});
    DataManage *manager = DataManage::instance();
    manager->addDownload(videoRequest(QStringLiteral("First Clip"), m_server.url(QStringLiteral("/watch/first")),
                                      m_server.url(QStringLiteral("/media/first.mp4")), 720),
                         false);
    QCOMPARE(m_page->rows().size(), 1);
    DownloadingOperateWd *row = m_page->rows().first();
    const LibraryItemPtr first = manager->getItem(row->fileId(), true);
    QVERIFY(first);
    QTRY_VERIFY_WITH_TIMEOUT(first->getProgress() >= 10, 10000);
    auto *operate = row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn"));
    QTest::mouseClick(operate, Qt::LeftButton);
    // The engine confirms the pause once the transfer has stopped.
    QTRY_VERIFY_WITH_TIMEOUT(row->progressState() & PROGRESS_MERGE_PAUSED, 10000);
    const int saved = first->getProgress();
    QVERIFY(saved > 0 && saved < 100);

    manager->addDownload(videoRequest(QStringLiteral("Second Clip"), m_server.url(QStringLiteral("/watch/second")),
                                      m_server.url(QStringLiteral("/media/second.mp4")), 720),
                         false);
    QCOMPARE(m_page->rows().size(), 2);
    DownloadingOperateWd *other = m_page->rows().at(1);
    QTRY_VERIFY_WITH_TIMEOUT(other->progressState() == PROGRESS_DOWNLOADING, 10000);

    QTest::mouseClick(operate, Qt::LeftButton);
    QCOMPARE(first->getProgressState(), int(PROGRESS_WAITING));
    auto *status = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    auto *bar = row->findChild<QProgressBar *>(QStringLiteral("downloading_progressbar"));
    QCOMPARE(status->text(), QStringLiteral("Waiting in queue"));
    QVERIFY(!status->isHidden());
    QCOMPARE(bar->value(), saved);
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("link_progesstxt"))->text(),
             QStringLiteral("%1%").arg(saved));

    // Both go, and with them their transfers.
    QTest::mouseClick(other->findChild<QPushButton *>(QStringLiteral("download_erase_btn")), Qt::LeftButton);
    QTest::mouseClick(m_page->rows().first()->findChild<QPushButton *>(QStringLiteral("download_erase_btn")),
                      Qt::LeftButton);
    QVERIFY(m_page->rows().isEmpty());
    Config::instance()->setSettingsMaxDownloadTasks(tasksBefore);
}

void TestDownloadingPage::archiveRefillsTheWindow()
{
    const QList<LibraryItemPtr> items = makeTasks(21, QStringLiteral("Arch"));
    m_page->loadAllDbLibraryItemVec(items);
    QSignalSpy allDone(DataManage::instance(), &DataManage::sAllTaskComplete);
    LibraryItemPtr done = items.at(4);
    done->medialocation &= ~MEDIA_DOWNLOADING;
    emit DataManage::instance()->sArchivesLibraryItem(done);
    QCOMPARE(m_page->recordCount(), 20);
    QCOMPARE(m_page->rows().size(), 20);
    QVERIFY(!rowTitles(m_page).contains(QStringLiteral("Arch 05")));
    QCOMPARE(rowTitles(m_page).last(), QStringLiteral("Arch 21"));
    QCOMPARE(m_page->shownCount(), 20);
    QCOMPARE(m_page->rows().at(4)->findChild<QLabel *>(QStringLiteral("downloadingIndex"))->text(),
             QStringLiteral("05"));
    QCOMPARE(allDone.size(), 0);
    // An unknown task changes nothing.
    LibraryItemPtr stranger = storedItem(QStringLiteral("Stranger"), QStringLiteral("https://site.example/s"));
    emit DataManage::instance()->sArchivesLibraryItem(stranger);
    QCOMPARE(m_page->recordCount(), 20);
}

void TestDownloadingPage::workFolderStaysWhileTasksRemain()
{
    // A task the window does not show still writes into the work folder.
    LibraryItemPtr hidden = storedItem(QStringLiteral("Hidden"), QStringLiteral("https://site.example/h"));
    hidden->medialocation = MEDIA_VIDEO; // gets a record but no row
    m_page->loadAllDbLibraryItemVec({hidden});
    QCOMPARE(m_page->rows().size(), 0);
    QCOMPARE(m_page->recordCount(), 1);
    const QString part = StoragePath::downloadingPath() + QStringLiteral("busy.part");
    QFile file(part);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_page->deleteDownloadingDirIfNoItem();
    QVERIFY(QFile::exists(part));
    QFile::remove(part);
}

void TestDownloadingPage::batchCount()
{
    m_page->loadAllDbLibraryItemVec(makeTasks(3, QStringLiteral("Count")));
    QSignalSpy count(m_page, &DownloadingWd::sDownloadingCountChanged);
    emit DataManage::instance()->sBatchNewItemCount(-1);
    QCOMPARE(m_page->shownCount(), 3);
    emit DataManage::instance()->sBatchNewItemCount(5);
    QCOMPARE(m_page->shownCount(), 8);
    QCOMPARE(count.last().first().toInt(), 8);
}

// A clicked row lies on a light grey from the start, so its speed, size and
// red error texts stay readable; opening and closing its menu changes
// nothing of that and leaves the page's own sheet alone.
void TestDownloadingPage::clickedRowStaysReadable()
{
    const QString pageSheet = m_page->styleSheet();
    m_page->loadAllDbLibraryItemVec(makeTasks(3, QStringLiteral("Pick")));
    auto *list = m_page->findChild<DownloadBaseListWidget *>(QStringLiteral("downloading_tab"));
    QCOMPARE(SelectedRowGround::afterClick(list, 1), QColor(0xf7, 0xf7, 0xf7));

    DownloadingOperateWd *row = m_page->rows().at(1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(row, &event);
    auto *menu = row->findChild<DownloadingMenu *>();
    QVERIFY(menu && menu->isVisible());
    menu->close();
    QVERIFY(runTimersDueWithin(60));
    QCOMPARE(m_page->styleSheet(), pageSheet);
    QCOMPARE(SelectedRowGround::afterClick(list, 1), QColor(0xf7, 0xf7, 0xf7));
}

// The header line ends 36 px before the page's right edge; the list below
// it reaches further, for its scroll bar, so it must not draw a frame there.
void TestDownloadingPage::listDrawsNothingPastTheHeaderLine()
{
    m_page->loadAllDbLibraryItemVec(makeTasks(2, QStringLiteral("Frame")));
    auto *line = m_page->findChild<QWidget *>(QStringLiteral("label_6"));
    auto *list = m_page->findChild<DownloadBaseListWidget *>(QStringLiteral("downloading_tab"));
    QVERIFY(line && list);
    const int lineEnd = line->mapTo(m_page, QPoint(line->width(), 0)).x();
    const QRect listArea(list->mapTo(m_page, QPoint(0, 0)), list->size());
    QVERIFY(listArea.right() > lineEnd);
    const QImage shot = m_page->grab().toImage();
    int darkest = 255;
    for (int x = lineEnd + 1; x <= listArea.right(); ++x) {
        for (int y = listArea.top(); y <= listArea.bottom(); y += 4)
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
    }
    // The list's white or the page's light grey; the frame's line drew
    // there in a grey of about 184.
    QVERIFY2(darkest > 210, qPrintable(QString::number(darkest)));
}

QTEST_MAIN(TestDownloadingPage)
#include "tst_downloading_page.moc"
