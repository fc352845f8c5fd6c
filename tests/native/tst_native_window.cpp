// The native downloader window: its form and wiring, the clipboard poll
// through its own timer (which never waits for the clipboard's owner), the raise a later start asks for, the engine's version tag, the close matrix with the question about
// running downloads, the large-download strip, and the program started
// with the window's switch, as a process.
#include "tests/native/NativeWindowFixture.h"
#include "tests/support/CloseAnswer.h"
#include "tests/support/ForeignXClient.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"
#include "tests/support/WindowRaise.h"

#include "app/AppInfo.h"
#include "app/ClipboardWatch.h"
#include "app/FileHelpers.h"
#include "app/LinkTranslatorManage.h"
#include "dialogs/DiskSpaceCheck.h"
#include "engine/Zarovudoridera.h"
#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "pages/HowToDownloadForSites10.h"
#include "player/LPlayerList.h"
#include "player/PlayerWidget.h"
#include "search/WebParseWd.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "store/Database.h"
#include "store/LibraryItem.h"
#include "widgets/DownloadWarningWd.h"
#include "app/Pages.h"
#include "paste/PasteCommon.h"
#include "paste/PasteUrlDialog.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/PageType.h"
#include "widgets/BallWd.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdMessageBox.h"
#include "widgets/WindowLook.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> g_batchRunning{false};

QString versionText(MainWindow &window)
{
    auto *label = window.titleBar()->findChild<QLabel *>(QStringLiteral("appVersion"));
    return label ? label->text() : QStringLiteral("<no appVersion>");
}

QString versionFile()
{
    return StoragePath::dataPath() + QStringLiteral(".link/version3.json");
}

// Where two pictures of one place differ: how many pixels, their bounds and
// the first of them in both.
QString imageDifference(const QImage &before, const QImage &after)
{
    if (before.size() != after.size())
        return QStringLiteral("size %1x%2, was %3x%4")
            .arg(after.width()).arg(after.height()).arg(before.width()).arg(before.height());
    int count = 0;
    QRect bounds;
    QString first;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            if (count++ == 0)
                first = QStringLiteral("%1,%2 %3 was %4").arg(x).arg(y)
                            .arg(after.pixel(x, y), 8, 16, QLatin1Char('0'))
                            .arg(before.pixel(x, y), 8, 16, QLatin1Char('0'));
            bounds |= QRect(x, y, 1, 1);
        }
    }
    return QStringLiteral("%1 pixels differ within %2,%3 %4x%5; first %6")
        .arg(count).arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height()).arg(first);
}

} // namespace

class TestNativeWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formAndWiring();
    void playerBarShowsTheQueueLeftByTheLastRun();
    void opensInsideTheScreen();
    void clipboardPollOpensThePasteDialog();
    void hungClipboardOwnerLeavesTheWindowAnswering();
    void secondStartBringsWindowForward_data();
    void secondStartBringsWindowForward();
    void engineVersionTag_data();
    void engineVersionTag();
    void closeMatrix_data();
    void closeMatrix();
    void diskFullWarning_data();
    void diskFullWarning();
    void maskCoversTheNotice();
    void largeDownloadStrip_data();
    void largeDownloadStrip();
    void parsePanelOpensOnFirstClick();
    void downloadBallsLeaveNothing_data();
    void downloadBallsLeaveNothing();
    void closedWithGuideOpen();
    void exitInChildProcess();
    void toSitesInTheRunningProgram();

private:
    // A task the download manager counts as running (or paused), its
    // transfer trickling from the test server.
    void setDownloadsRunning(bool running);

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    LibraryItemPtr m_task;
    int m_quits = 0;
    // Set by each quit, which ends the engine's tasks.
    bool m_engineStopped = false;
};

void TestNativeWindow::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(NativeWindowFixture::setUp(m_server, m_standIn));
    Config::setQuitHook([this] {
        ++m_quits;
        m_engineStopped = true;
    });
    WindowShell::setBatchRunningProbe([] { return g_batchRunning.load(); });

    // A transfer that goes on for the whole run: a trickle keeps it above
    // the engine's low-speed limit.
    m_server.setRoute(QStringLiteral("/media/stalled.mp4"), TestServer::Route::generated(200LL << 20, 2048));
    DataManage *manager = DataManage::instance();
    m_task = manager->insertLibrary(QString(), QString(), 720, 0, 0, QStringLiteral("Stalled"), 0, QString(),
                                    m_server.url(QStringLiteral("/media/stalled.mp4")),
                                    m_server.url(QStringLiteral("/watch/stalled")), QStringLiteral("mp4"), QString(),
                                    0x12, 0, QString(), false, QString());
    QVERIFY(m_task);
    manager->startDownload(m_task);
    QVERIFY(m_task->getDownloadCallbackId() >= 0);
}

void TestNativeWindow::init()
{
    m_quits = 0;
    g_batchRunning = false;
    setDownloadsRunning(false);
    AppInfo::instance()->setLinkVersion(QString());
    QFile::remove(versionFile());
    Config::instance()->setHideCloseTipDialog(false);
    Config::instance()->setUseSystemTrayWhenClose(true);
}

void TestNativeWindow::cleanup()
{
    MainWindow::setLinkVersionWatchMs(MainWindow::kLinkVersionWatchMs);
}

void TestNativeWindow::setDownloadsRunning(bool running)
{
    DataManage *manager = DataManage::instance();
    Zarovudoridera *engine = Zarovudoridera::instance();
    // Connected after the manager: it hears of each first.
    QueuedSpy progress(engine, &Zarovudoridera::sDownloading);
    QueuedSpy states(engine, &Zarovudoridera::sDownloadOperateState);
    const auto heardFor = [](const QueuedSpy &spy, int id) {
        return std::any_of(spy.cbegin(), spy.cend(), [id](const QList<QVariant> &e) { return e.at(0).toInt() == id; });
    };
    if (m_engineStopped) {
        // A quit of an earlier case had the engine end every task, of which
        // it says nothing more: the manager's task is paused here and gets
        // a new engine task when it starts, which the engine answers for.
        m_engineStopped = false;
        manager->pauseDownload(m_task);
        m_task->setDownloadCallbackId(-1);
    }
    bool acted = false;
    if (running && !manager->hasActiveDownloads()) {
        m_task->setHttpCode(200);
        manager->startDownload(m_task);
        acted = true;
    } else if (!running && manager->hasActiveDownloads()) {
        manager->pauseDownload(m_task);
        acted = true;
    }
    const int id = m_task->getDownloadCallbackId();
    QTRY_COMPARE(manager->hasActiveDownloads(), running);
    // The engine confirms a pause later, with a state, and a start with the
    // transfer's progress; it must not undo either.
    if (acted)
        QTRY_VERIFY_WITH_TIMEOUT(heardFor(running ? progress : states, id), 20000);
    QCOMPARE(manager->hasActiveDownloads(), running);
}

void TestNativeWindow::formAndWiring()
{
    {
        MainWindow window;
        QCOMPARE(g_mainWindow, &window);
        QCOMPARE(Config::instance()->getConfigValue(QStringLiteral("cache/clear_web_cache_flag")),
                 QStringLiteral("1"));
        // The content frame keeps its own name; the children take the
        // names the window's form gives them.
        QCOMPARE(window.baseMainFrame->objectName(), QStringLiteral("baseMainFrame"));
        QCOMPARE(window.baseMainFrame->minimumSize(), QSize(1024, 660));
        QCOMPARE(window.titleBar()->objectName(), QStringLiteral("titlewd"));
        QCOMPARE(window.pageHost()->objectName(), QStringLiteral("mainMidWd"));
        QCOMPARE(window.player()->objectName(), QStringLiteral("playerwd"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.windowTitle(), AppInfo::instance()->appName());
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("mainTitleWd"))
                    ->styleSheet()
                    .startsWith(QStringLiteral("QWidget#mainTitleWd { background:qlineargradient(")));

        QStringList tray;
        for (QAction *action : window.shell()->trayMenu()->actions())
            tray << action->text();
        QCOMPARE(tray, (QStringList{"Show Window", "Exit"}));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() >= 1024 && window.height() >= 660);
        QVERIFY(!window.playerStrip()->isVisible());
        // Showing the bar for a track queued behind the current one keeps
        // the current track's cover.
        QPixmap cover(64, 64);
        cover.fill(Qt::red);
        window.player()->setThumbnail(cover);
        window.onShowPlayer(true);
        QTRY_VERIFY(window.playerStrip()->isVisible());
        const auto *coverPlace = window.player()->findChild<QLabel *>(QStringLiteral("thumbnailLab"));
        QVERIFY(!coverPlace->pixmap(Qt::ReturnByValue).isNull());
        // The bar fits its strip whole, its margin below included.
        QCOMPARE(window.playerStrip()->height(), 76);
        QVERIFY(window.playerStrip()->rect().contains(window.player()->geometry()));
        window.onShowPlayer(false);
        QVERIFY(!window.playerStrip()->isVisible());

        // The ball flies to the Downloading button at the page host's top.
        auto *downloading = window.pageHost()->findChild<QWidget *>(QStringLiteral("mid_downloadingbtn"));
        QVERIFY(downloading);
        const QPoint end = window.redBallAnimationEndPoint();
        QCOMPARE(end.x(), downloading->mapToGlobal(downloading->rect().center()).x());
        QCOMPARE(end.y(), window.pageHost()->mapToGlobal(QPoint(0, 0)).y());

        // The tray's double click shows the window; a single click does not.
        window.onShowTrayIcon();
        QVERIFY(!window.isVisible());
        emit window.shell()->trayIcon()->activated(QSystemTrayIcon::Trigger);
        QVERIFY(!window.isVisible());
        emit window.shell()->trayIcon()->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isVisible());
    }
    QCOMPARE(Config::instance()->getConfigValue(QStringLiteral("cache/clear_web_cache_flag")),
             QStringLiteral("0"));
    QVERIFY(!g_mainWindow);
}

// A queue the last run left is cued at the start: the bar shows with it,
// and the queue can be reached without adding a song first.
void TestNativeWindow::playerBarShowsTheQueueLeftByTheLastRun()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString song = folder.filePath(QStringLiteral("left.mp3"));
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Database *db = Database::instance();
    const int location = db->insertLocation(folder.path() + QLatin1Char('/'));
    QVERIFY(location > 0);
    const int fileId = db->libraryWithSnapshotInsert(song, QString(), -1, -1, 0, QStringLiteral("Left over"), 0,
                                                     QStringLiteral("mp3"), QString(), MEDIA_AUDIO, location,
                                                     QStringLiteral("left.mp3"), QString(), QString(), QString(), 0,
                                                     FILE_NEW, QString());
    QVERIFY(fileId > 0);
    db->waitForLibraryInserts();
    QVERIFY(db->addPlaylistItem(fileId, 1, song, QStringLiteral("Left over"), QStringLiteral("3:00")) > 0);
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.player()->playerList()->count(), 1);
        QVERIFY(window.playerStrip()->isVisible());
    }
    db->deletePlaylistCategory(1);
    db->deleteLibraryItems({fileId});
}

// At a large scale (a second pass runs this at one) the window comes up
// inside the screen's available area, its title bar's buttons within
// reach; where the screen holds its own minimum, the minimum stays.
void TestNativeWindow::opensInsideTheScreen()
{
    MainWindow window;
    // What its layout asks for, which becomes its minimum.
    const QSize own = window.minimumSizeHint();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    const auto inside = [&area](const QRect &rect) {
        return qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                              .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
                              .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
    };
    const QSize minimum = window.minimumSize();
    if (area.width() >= own.width() && area.height() >= own.height()) {
        QCOMPARE(minimum, own);
    } else {
        // No larger than the area, and no smaller than it by more than the
        // rounding to the display's pixels.
        QVERIFY(minimum.width() <= area.width() && minimum.height() <= area.height());
        QVERIFY(minimum.width() >= qMin(own.width(), area.width() - 2)
                && minimum.height() >= qMin(own.height(), area.height() - 2));
    }
    QTRY_VERIFY2(area.contains(window.frameGeometry()), inside(window.frameGeometry()));
    // Every button at the bar's right end, each inside the window and the
    // screen and none over another.
    QRect previous;
    for (const char *name : {"title_login2btn", "title_optbtn", "title_minbtn", "title_maxbtn", "title_closebtn"}) {
        auto *button = window.titleBar()->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(rect) && window.frameGeometry().contains(rect), inside(rect));
        QVERIFY2(previous.isNull() || rect.left() > previous.right(), name);
        previous = rect;
    }

    // Cut down or not, nothing of its content lies in its shadow margin:
    // each child shows, as its parents clip it, inside the panel's room.
    const int m = window.shadowMargin();
    const QRect room = window.rect().adjusted(m, m, -m, -m);
    const auto at = [&window](const QWidget *widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (child == window.mainCentralWidget || child->isWindow() || !child->isVisibleTo(&window))
            continue;
        QRect shown = at(child);
        for (QWidget *parent = child->parentWidget(); parent != window.mainCentralWidget && parent != &window;
             parent = parent->parentWidget())
            shown &= at(parent);
        QVERIFY2(shown.isEmpty() || room.contains(shown),
                 qPrintable(QStringLiteral("%1 to %2,%3 in %4,%5")
                                .arg(child->objectName())
                                .arg(shown.right())
                                .arg(shown.bottom())
                                .arg(room.right())
                                .arg(room.bottom())));
    }
}

void TestNativeWindow::clipboardPollOpensThePasteDialog()
{
    const auto copy = [](const QString &text) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        return clipboardText() == text;
    };
    // Nothing of the test's stays on the clipboard for later cases, or for
    // the programs they start.
    const auto release = qScopeGuard([] { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); });
    QTRY_VERIFY(copy(QString()));
    Config::instance()->setPasteurlNoAutoClipboard(false);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Counted in ticks of the window's poll, which a busy machine delays
    // along with everything else.
    auto *poll = window.findChild<QTimer *>(QStringLiteral("clipboardPollTimer"));
    QVERIFY(poll);
    // The poll's own pace, which no load moves: twice a second, for as
    // long as the window is there.
    QCOMPARE(poll->interval(), 500);
    QVERIFY(poll->isActive());
    QVERIFY(!poll->isSingleShot());
    QSignalSpy ticks(poll, &QTimer::timeout);
    QStringList texts;
    QList<int> openedAtTick;
    ModalAutoAnswer answer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<PasteUrlDialog *>(modal)) {
            openedAtTick << ticks.size();
            texts << dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
        }
        modal->close();
    });
    const QString first = QStringLiteral("https://sample.example/watch?v=poll1");
    const QString second = QStringLiteral("https://sample.example/watch?v=poll2");
    QTRY_VERIFY(copy(first));
    QTRY_COMPARE_WITH_TIMEOUT(texts.size(), 1, 10000);
    QTRY_VERIFY(!PasteUrlDialog::isShowing());
    // Once the watch has read the copy, the poll's next tick shows it (the
    // tick under way as the read came may have looked just before; the
    // spy hears of a tick after the window, whose dialog opens inside it).
    QTRY_VERIFY(copy(second));
    ClipboardWatch *watch = ClipboardWatch::instance();
    QTRY_VERIFY(watch->isCurrent() && watch->text() == second);
    const int readAtTick = ticks.size();
    QTRY_COMPARE_WITH_TIMEOUT(texts.size(), 2, 10000);
    QCOMPARE(texts, (QStringList{first, second}));
    const int took = openedAtTick.at(1) - readAtTick;
    QVERIFY2(took <= 1, qPrintable(QStringLiteral("%1 ticks after the read").arg(took)));
}

// Another program owns the clipboard and never answers: the window keeps
// answering all the while the watch waits for it, the watch gives up on it
// after its time-out, and copies after the owner went still open the paste
// dialog.
void TestNativeWindow::hungClipboardOwnerLeavesTheWindowAnswering()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the owner is another client of the X display");
    ClipboardWatch *watch = ClipboardWatch::instance();
    const auto restore = qScopeGuard([watch] {
        watch->setReadTimeoutMs(ClipboardWatch::kReadTimeoutMs);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    });
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QTRY_VERIFY(watch->isCurrent() && watch->text().isEmpty());
    Config::instance()->setPasteurlNoAutoClipboard(false);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    {
        ForeignXClient owner;
        QVERIFY(owner.isOpen());
        // The read is seen directly: from the moment the owner holds the
        // watch's request until the watch has an answer, every turn of the
        // loop is counted. A read that blocked the GUI thread would hold
        // the loop from before the request went out until the read ended,
        // and leave none to count, however fast the machine. The test ends
        // this read itself once the loop turned often enough, so no load
        // decides how many turns fit into it; the read's own time-out only
        // has to be far longer than a few turns of a busy loop.
        const int turnsWanted = 10;
        watch->setReadTimeoutMs(30000);
        bool asked = false;
        int turns = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, &ticker, [&] {
            if (!asked)
                asked = !owner.clipboardRequests().isEmpty();
            if (asked && !watch->isCurrent())
                ++turns;
        });
        ticker.start(10);
        QVERIFY(owner.takeClipboard());
        QTRY_VERIFY_WITH_TIMEOUT(turns >= turnsWanted, 30000);
        QVERIFY(!watch->isCurrent());
        ticker.stop();

        // The owner takes the clipboard again, and the read for the new
        // change gives up on its silence after its time-out.
        const int timeoutMs = 2000;
        watch->setReadTimeoutMs(timeoutMs);
        const quint64 changes = watch->changeCount();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(owner.takeClipboard());
        QTRY_VERIFY_WITH_TIMEOUT(watch->changeCount() > changes, 30000 * TestEnv::timeScale());
        QTRY_VERIFY_WITH_TIMEOUT(watch->isCurrent(), 30000 * TestEnv::timeScale());
        QVERIFY2(clock.elapsed() >= timeoutMs, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY(watch->text().isEmpty());
        QVERIFY(!PasteUrlDialog::isShowing());
    }

    QStringList texts;
    ModalAutoAnswer answer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<PasteUrlDialog *>(modal))
            texts << dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
        modal->close();
    });
    // This process owns the clipboard next, and its own GUI thread answers
    // the read: on a starved processor that took longer than the two
    // seconds above, and the read came back empty.
    watch->setReadTimeoutMs(30000 * TestEnv::timeScale());
    const QString address = QStringLiteral("https://sample.example/watch?v=after-hang");
    QGuiApplication::clipboard()->setText(address, QClipboard::Clipboard);
    // The poll's next turns, a read and the dialog: seconds on a processor
    // shared with three other tests.
    QTRY_COMPARE_WITH_TIMEOUT(texts, QStringList{address}, 30000 * TestEnv::timeScale());
}

void TestNativeWindow::secondStartBringsWindowForward_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("in the tray") << QStringLiteral("tray");
    QTest::newRow("minimised") << QStringLiteral("minimised");
    QTest::newRow("behind another window") << QStringLiteral("behind");
}

void TestNativeWindow::secondStartBringsWindowForward()
{
    QFETCH(QString, place);

    MainWindow window;
    QWidget cover;
    QVERIFY(placeWindowForRaise(&window, window.shell(), place, &cover));

    // What start-up connects the single-instance guard's request to.
    window.onRaiseRequested();
    QTRY_VERIFY2_WITH_TIMEOUT(window.isVisible() && !window.isMinimized() && window.isActiveWindow(),
                              qPrintable(QStringLiteral("visible %1 minimised %2 active %3")
                                             .arg(window.isVisible())
                                             .arg(window.isMinimized())
                                             .arg(window.isActiveWindow())),
                              10000);
}

void TestNativeWindow::engineVersionTag_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("late");
    QTest::addColumn<QString>("tag"); // the stored tag; "-" for no change at all

    const QByteArray tagged = R"({"quorvane3-3.13":{"url":"https://cdn.example/pkg.zip?v=2024.07.01&x=1"}})";
    QTest::newRow("tag") << tagged << false << "2024.07.01";
    QTest::newRow("tag written later") << tagged << true << "2024.07.01";
    QTest::newRow("no v") << QByteArray(R"({"quorvane3-3.13":{"url":"https://cdn.example/pkg.zip"}})") << false
                          << QString();
    QTest::newRow("no url") << QByteArray(R"({"quorvane3-3.13":{"link":"https://cdn.example/?v=1"}})") << false
                            << "-";
    QTest::newRow("other engine") << QByteArray(R"({"quorvane2":{"url":"https://cdn.example/?v=1"}})") << false
                                  << "-";
    QTest::newRow("not JSON") << QByteArray("{\"quorvane3-3.13\": ") << false << "-";
    QTest::newRow("no file") << QByteArray() << false << "-";
}

void TestNativeWindow::engineVersionTag()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, late);
    QFETCH(QString, tag);

    QString untouched;
    {
        MainWindow plain;
        untouched = versionText(plain);
    }
    if (late)
        MainWindow::setLinkVersionWatchMs(100);
    if (!file.isEmpty() && !late)
        QVERIFY(NativeWindowFixture::writeFile(versionFile(), file));
    MainWindow window;
    if (late) {
        QCOMPARE(versionText(window), untouched);
        QVERIFY(NativeWindowFixture::writeFile(versionFile(), file));
    }
    const QString version = AppInfo::instance()->version();
    if (tag == QLatin1String("-")) {
        QTest::qWait(50);
        QCOMPARE(versionText(window), untouched);
        QVERIFY(AppInfo::instance()->linkVersion().isEmpty());
    } else if (tag.isEmpty()) {
        QCOMPARE(versionText(window), version);
        QVERIFY(AppInfo::instance()->linkVersion().isEmpty());
    } else {
        QTRY_COMPARE(versionText(window), version + QLatin1Char('_') + tag);
        QCOMPARE(AppInfo::instance()->linkVersion(), tag);
    }
    if (late) {
        // Once the tag is known the watch has ended: without a runtime in
        // the program folder nothing was copied, and nothing is read again.
        QVERIFY(!QFile::exists(StoragePath::dataPath() + QStringLiteral(".link/deno.exe")));
        QVERIFY(NativeWindowFixture::writeFile(versionFile(), QByteArray(file).replace("2024.07.01", "2025.01.01")));
        // Past several turns of the 100 ms watch, had it gone on.
        QVERIFY(runTimersDueWithin(400));
        QCOMPARE(versionText(window), version + QLatin1Char('_') + tag);
    }
}

void TestNativeWindow::closeMatrix_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("downloads");
    QTest::addColumn<bool>("tipHidden");
    QTest::addColumn<bool>("traySetting");
    QTest::addColumn<bool>("trayExit");
    QTest::addColumn<QStringList>("answers"); // to the question or the close tip, in turn
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("asked");

    const QStringList question{"StdMessageBox"};
    const QStringList tip{"CloseTipDialog"};
    const QStringList tipThenQuestion{"CloseTipDialog", "StdMessageBox"};
    using L = QStringList;
    // Staying and the tray first: a quit shuts the page host's services.
    // Running downloads go on in the tray: they are asked about only when
    // the close quits.
    QTest::newRow("downloads, tip: tray") << false << true << false << true << false << L{"tray"} << "tray" << tip;
    QTest::newRow("downloads, tip: exit, No")
        << false << true << false << true << false << L{"exit", "No"} << "stays" << tipThenQuestion;
    QTest::newRow("downloads, tray Exit, No")
        << false << true << false << true << true << L{"No"} << "stays" << question;
    QTest::newRow("batch, No") << true << false << true << true << false << L{"No"} << "stays" << question;
    QTest::newRow("no downloads, tip: tray") << false << false << false << false << false << L{"tray"} << "tray"
                                             << tip;
    QTest::newRow("tip rejected") << false << false << false << true << false << L{"reject"} << "stays" << tip;
    QTest::newRow("tip hidden, downloads, tray on") << false << true << true << true << false << L() << "tray"
                                                    << QStringList();
    QTest::newRow("downloads, tip: exit, Yes")
        << false << true << false << true << false << L{"exit", "Yes"} << "quit" << tipThenQuestion;
    QTest::newRow("tip hidden, downloads, tray off") << false << true << true << false << false << L() << "quit"
                                                     << QStringList();
    QTest::newRow("batch, Yes, tray on") << true << false << false << true << false << L{"Yes"} << "quit"
                                         << question;
    QTest::newRow("tray Exit, tip enabled") << false << false << false << true << true << L() << "quit"
                                            << QStringList();
    QTest::newRow("no downloads, tip: exit") << false << false << false << true << false << L{"exit"} << "quit"
                                             << tip;
}

void TestNativeWindow::closeMatrix()
{
    QFETCH(bool, batch);
    QFETCH(bool, downloads);
    QFETCH(bool, tipHidden);
    QFETCH(bool, traySetting);
    QFETCH(bool, trayExit);
    QFETCH(QStringList, answers);
    QFETCH(QString, outcome);
    QFETCH(QStringList, asked);

    Config::instance()->setHideCloseTipDialog(tipHidden);
    Config::instance()->setUseSystemTrayWhenClose(traySetting);
    g_batchRunning = batch;
    setDownloadsRunning(downloads);
    Database::instance()->setWorkState(1);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (trayExit)
        window.showMinimized();
    QStringList seen;
    QStringList buttons;
    ModalAutoAnswer reply([&](QWidget *modal) {
        const QString answer = seen.size() < answers.size() ? answers.at(seen.size()) : QString();
        seen << QString::fromLatin1(modal->metaObject()->className());
        // The batch ends once it is told to stop.
        if (answer == QLatin1String("Yes"))
            g_batchRunning = false;
        CloseAnswer::answer(modal, answer, &buttons);
    });

    if (trayExit)
        window.onTrayClose();
    else
        window.close();

    if (outcome == QLatin1String("quit")) {
        // A later start, or the companion, asking for the window while the
        // quit runs leaves it closed.
        QVERIFY(window.shell()->isExiting());
        window.onRaiseRequested();
        QMetaObject::invokeMethod(&window, "onDataReceived", Q_ARG(QString, QStringLiteral(R"({"type":"show"})")));
        QVERIFY(!window.isVisible());
        QTRY_COMPARE(m_quits, 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(Database::instance()->workState(), 0);
    } else {
        // The close has been handled once every expected window was
        // answered and the window reached its end state.
        QTRY_COMPARE(seen.size(), asked.size());
        QTRY_COMPARE(window.isVisible(), outcome == QLatin1String("stays"));
        QVERIFY(runTimersDueWithin(300));
        QCOMPARE(m_quits, 0);
        QCOMPARE(Database::instance()->workState(), 1);
        QVERIFY(!window.shell()->isExiting());
        // A refused question forgets the tray's "Exit".
        QVERIFY(!window.shell()->isTrayExit());
    }
    QCOMPARE(seen, asked);
    if (asked.contains(QStringLiteral("StdMessageBox"))) {
        QVERIFY2(buttons.contains(QStringLiteral("Yes")) && buttons.contains(QStringLiteral("No")),
                 qPrintable(buttons.join(QLatin1Char(','))));
    }
    if (trayExit && outcome == QLatin1String("quit"))
        QVERIFY(!window.isMinimized());
    QVERIFY(window.shell()->trayIcon()->isVisible());
    if (downloads && outcome != QLatin1String("quit"))
        QVERIFY(DataManage::instance()->hasActiveDownloads());
}

void TestNativeWindow::diskFullWarning_data()
{
    QTest::addColumn<bool>("enough");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<bool>("changeFolder");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("enough room") << true << false << false << QStringList();
    QTest::newRow("full, never show") << false << true << false << QStringList();
    QTest::newRow("full, download anyway") << false << false << false << QStringList{"warning"};
    QTest::newRow("full, change the folder") << false << false << true << QStringList{"warning", "SettingDialog"};
}

// The quit question dims the whole window, the large-download notice along
// with the rest, however late the notice came.
void TestNativeWindow::maskCoversTheNotice()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A first question makes the mask; the notice comes after it.
    {
        ModalAutoAnswer first(&ModalAutoAnswer::closeIt);
        StdMessageBox(&window).exec();
        QCOMPARE(first.answered(), 1);
    }
    window.onShowLargeDownloadTipWd(true);
    auto *notice = window.findChild<DownloadWarningWd *>();
    QVERIFY(notice && notice->isVisible());

    QString atNotice;
    ModalAutoAnswer reply([&](QWidget *modal) {
        QWidget *shown = window.childAt(notice->mapTo(&window, notice->rect().center()));
        atNotice = shown ? shown->objectName() : QStringLiteral("nothing");
        modal->close();
    });
    WindowShell::askQuitWhileDownloading(&window, true);
    QCOMPARE(atNotice, QStringLiteral("maskLayer"));
    QTRY_VERIFY(window.childAt(notice->mapTo(&window, notice->rect().center())) != nullptr);
    QVERIFY(window.childAt(notice->mapTo(&window, notice->rect().center()))->objectName() != QLatin1String("maskLayer"));
}

void TestNativeWindow::diskFullWarning()
{
    QFETCH(bool, enough);
    QFETCH(bool, neverShow);
    QFETCH(bool, changeFolder);
    QFETCH(QStringList, shown);

    Config::instance()->setDiskFullNeverShow(neverShow);
    QString probed;
    setDiskSpaceProbeForTest([&](const QString &folder) {
        probed = folder;
        return enough;
    });
    QStringList seen;
    setDiskFullQuestionForTest([&](QWidget *) {
        seen << QStringLiteral("warning");
        return changeFolder;
    });
    ModalAutoAnswer reply([&](QWidget *modal) {
        seen << QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QMetaObject::invokeMethod(&window, "showNoFreeDiskTips"));
    setDiskSpaceProbeForTest({});
    setDiskFullQuestionForTest({});
    Config::instance()->setDiskFullNeverShow(false);
    QCOMPARE(seen, shown);
    if (!neverShow)
        QCOMPARE(probed, StoragePath::instance()->currentLocation(false));
}

void TestNativeWindow::largeDownloadStrip_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("player");
    QTest::newRow("normal") << false << false;
    QTest::newRow("normal, player") << false << true;
    QTest::newRow("maximised") << true << false;
    QTest::newRow("maximised, player") << true << true;
}

void TestNativeWindow::largeDownloadStrip()
{
    QFETCH(bool, maximised);
    QFETCH(bool, player);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (maximised) {
        window.maximizedOrNormalWindow();
        QTRY_VERIFY(window.isMaximized());
    }
    window.onShowPlayer(player);
    QVERIFY(!window.largeDownloadTip());
    emit DataManage::instance()->sShowLargeDownloadTip(true);
    DownloadWarningWd *tip = window.largeDownloadTip();
    QVERIFY(tip && tip->isVisible());
    const int below = player ? window.playerStrip()->height() : 0;
    const int margin = maximised ? 0 : 20;
    const auto expected = [&] {
        return QRect(margin, window.height() - tip->height() - margin - below, window.width() - 2 * margin,
                     tip->height());
    };
    QTRY_COMPARE(tip->geometry(), expected());
    // It follows the window's size.
    if (!maximised) {
        window.resize(window.width() + 100, window.height() + 40);
        QTRY_COMPARE(tip->geometry(), expected());
    }
    // A language whose notice takes another height, and back: the strip
    // stays on the bottom edge, as high as the notice needs.
    const int englishHeight = tip->height();
    auto restoreLanguage = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    for (const char *language : {"de", "en"}) {
        LinkTranslatorManage::instance()->load(QLatin1String(language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QTRY_COMPARE(tip->height(), tip->heightForWidth(tip->width()));
        QTRY_COMPARE(tip->geometry(), expected());
    }
    QCOMPARE(tip->height(), englishHeight);
    emit DataManage::instance()->sShowLargeDownloadTip(false);
    QVERIFY(!tip->isVisible());
}

// The window goes (as at quit from the tray) while the browse page's guide
// covers it: the guide closes with it, and the window's shell must not
// try to unmask a window that is being torn down.
void TestNativeWindow::closedWithGuideOpen()
{
    auto *window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<HowToDownloadForSites10> guide = new HowToDownloadForSites10(window->pageHost());
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide.data()));
    delete window;
    QVERIFY(guide.isNull());
}

void TestNativeWindow::downloadBallsLeaveNothing_data()
{
    QTest::addColumn<bool>("composited");
    QTest::newRow("compositing desktop") << true;
    QTest::newRow("no compositor") << false;
}

// A paste flies its ball to the Downloading item while the new download
// flies the page's own, both across the home page under its search box;
// once both are gone the screen shows the window as it was.
void TestNativeWindow::downloadBallsLeaveNothing()
{
    QFETCH(bool, composited);
    WindowLook::overrideCompositing(composited ? WindowLook::Compositing::Present : WindowLook::Compositing::Absent);
    const auto restore = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    QSignalSpy library(DataManage::instance(), &DataManage::sAllLibraryData);
    MainWindow window;
    window.setGeometry(100, 60, 1200, 800);
    // The pointer rests over the page from the start, where the paste's
    // ball sets off: left where an earlier case clicked (a button of the
    // title bar, the navigation), it could lie over the strip as the window
    // opens, and the strip be read with that button's hover, which ends
    // when the pointer moves, or read before a hover the window hears of
    // late on a busy machine.
    const QPoint rest(1000, 650);
    QCursor::setPos(window.geometry().topLeft() + rest);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(window.mapToGlobal(rest));
    // The library loaded (the Downloading badge) and the sites page loaded.
    QTRY_VERIFY_WITH_TIMEOUT(!library.isEmpty(), 10000);
    for (CefViewWidget *view : window.pageHost()->findChildren<CefViewWidget *>())
        QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible() || view->isLoadFinished(), 20000);
    QWidget *sitesBlock = window.pageHost()->findChild<QWidget *>(QStringLiteral("homeBlockWd"));
    QVERIFY(sitesBlock && sitesBlock->isVisible());
    // The home page keeps the sites page collapsed until its height is
    // known (the page's own report, or a stand-in height after a while); the
    // page's scroll bar comes with it and narrows the strip, centred search
    // box and all, which a busy machine shows after the balls set off.
    auto *sitesView = sitesBlock->findChild<CefViewWidget *>();
    QVERIFY(sitesView && sitesView->parentWidget());
    QTRY_VERIFY_WITH_TIMEOUT(sitesView->parentWidget()->maximumHeight() > 1, 20000);
    // That height may be the stand-in's, and the page's own come later (a
    // busy machine reports it after the stand-in's time), bringing the
    // scroll bar then. Shown from now on, the bar keeps the strip where it
    // is whatever height comes when.
    QScrollArea *scrollArea = nullptr;
    for (QWidget *widget = sitesBlock; widget && !scrollArea; widget = widget->parentWidget())
        scrollArea = qobject_cast<QScrollArea *>(widget);
    QVERIFY(scrollArea);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int pageTop = sitesBlock->mapTo(&window, QPoint(0, 0)).y();
    // What the display shows of the window above the sites page, which the
    // browser draws and sizes on its own time: the navigation with the
    // Downloading item and the search box with its shadow.
    // The scroll bar's handle is left out: its length follows the page's
    // height, whenever that comes.
    const QScrollBar *bar = scrollArea->verticalScrollBar();
    const QRect barArea(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    const auto onScreen = [&window, pageTop, barArea] {
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        QImage image =
            QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), window.width(), pageTop).toImage();
        QPainter(&image).fillRect(barArea, Qt::black);
        return image;
    };
    // Each read after the layouts and paints that wait have run: two reads
    // taken at once would agree with a change still queued.
    const auto settledOnScreen = [&onScreen] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return onScreen();
    };
    QImage before;
    // Settled: two reads a moment apart agree.
    QTRY_VERIFY((before = settledOnScreen()) == settledOnScreen());

    // The paste's ball sets off while the page's is in the air.
    emit DataManage::instance()->sShowBallAnimation(QPoint(0, 0));
    BallWd *pageBall = window.pageHost()->findChild<BallWd *>();
    QVERIFY(pageBall && pageBall->isVisible());
    QTRY_VERIFY(pageBall->width() < 18);
    PasteCommon::flyBall();
    QCOMPARE(window.findChildren<BallWd *>().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!pageBall->isVisible() && window.findChildren<BallWd *>().size() == 1, 5000);
    // Exact, once the repaint after the last ball has reached the screen;
    // a failure names what stayed, for a run that cannot be watched.
    QImage now;
    const bool same = QTest::qWaitFor([&] { return (now = onScreen()) == before; }, 5000 * TestEnv::timeScale());
    QVERIFY2(same, qPrintable(imageDifference(before, now)));
}

void TestNativeWindow::parsePanelOpensOnFirstClick()
{
    m_server.setRoute(QStringLiteral("/watch"),
                      TestServer::Route::text("<html><head><title>clip</title></head><body>clip</body></html>",
                                              "text/html"));
    // The sites guide of a first visit would lie over the page.
    Config::instance()->setShowSitesDownloadTip(false);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A site's video pages: the same server under another host name, since
    // the page server's own pages get no download ball. The first fills
    // the pane's start tab; the second opens a tab of its own, which is laid
    // out before its ball shows.
    const QString site = QStringLiteral("http://localhost:%1/watch?v=").arg(m_server.port());
    Pages::instance()->browseUrl(site + QLatin1Char('1'), true);
    auto *pane = window.pageHost()->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
    QVERIFY(pane);
    QTRY_VERIFY(pane->isVisible());
    MultiCefBrowser *first = pane->currentBrowser();
    QVERIFY(first);
    QTRY_VERIFY_WITH_TIMEOUT(first->view()->isLoadFinished(), 20000);
    Pages::instance()->browseUrl(site + QLatin1Char('2'), true);
    MultiCefBrowser *tab = pane->currentBrowser();
    QVERIFY(tab && tab != first);
    // The pane holds the ball and the panel of every tab; this tab's show.
    const auto shownButton = [pane]() -> QPushButton * {
        for (QPushButton *button : pane->findChildren<QPushButton *>(QStringLiteral("link_parsebtn"))) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    };
    const auto shownPanel = [pane]() -> WebParseWd * {
        for (WebParseWd *panel : pane->findChildren<WebParseWd *>()) {
            if (panel->isVisible())
                return panel;
        }
        return nullptr;
    };
    // The ball comes once the page had time to load.
    QTRY_VERIFY_WITH_TIMEOUT(shownButton(), 20000);
    QPushButton *button = shownButton();
    QTRY_VERIFY_WITH_TIMEOUT(tab->view()->isLoadFinished(), 20000);
    // The tab shows the site it was asked for, not the start page it was
    // made with: that page's load, which the engine runs late on a busy
    // machine, must not overtake the site's. Its ball is still there.
    QCOMPARE(tab->view()->url(), site + QLatin1Char('2'));
    QCOMPARE(tab->currentUrl(), site + QLatin1Char('2'));
    QVERIFY(button->isVisible());
    QVERIFY(!shownPanel());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->property("state").toString(), QStringLiteral("close"));
    WebParseWd *panel = shownPanel();
    QVERIFY(panel);
    const QRect shown(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    const QRect view(tab->view()->mapTo(&window, QPoint(0, 0)), tab->view()->size());
    QVERIFY2(!shown.isEmpty() && view.contains(shown),
             qPrintable(QStringLiteral("panel %1,%2 %3x%4 outside the view %5,%6 %7x%8")
                            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                            .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height())));
    // Beside the button, and what the user sees there.
    QCOMPARE(panel->size(), QSize(538, 475));
    QCOMPARE(panel->geometry().right(), button->x() - 15);
    QWidget *top = window.childAt(shown.center());
    QVERIFY(top == panel || panel->isAncestorOf(top));
}

void TestNativeWindow::exitInChildProcess()
{
    // Its own data folder: this test's program holds the shared one open,
    // with its browser profile and a download under way.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env =
        TestEnv::withOwnHome(m_standIn->environmentFor(QProcessEnvironment::systemEnvironment()), root.path());
    env.insert(QStringLiteral("VELKORA_TEST_TRAY_EXIT_MS"), QStringLiteral("4000"));
    ProgramProcess program({QStringLiteral("--native-window")}, TestEnv::programPath(), env);
    QVERIFY2(program.waitForOutput(QStringLiteral("[main] native downloader window"), 60000),
             qPrintable(program.output()));
    QVERIFY2(program.waitForOutput(QStringLiteral("[quitApp]"), 60000), qPrintable(program.output()));
    const int exitCode = program.finish();
    // The end of the output says why (a test message keeps only its start).
    QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("exit %1\n%2").arg(exitCode).arg(program.output().right(900))));
    QVERIFY(!program.output().contains(QStringLiteral("closeTipDialog")));
}

void TestNativeWindow::toSitesInTheRunningProgram()
{
    // The maker's in-app page asks for the to-page view with a page of the
    // same server, which asks for the Sites page.
    const QByteArray index = R"html(<!DOCTYPE html><html><body><script>
if (window.CefViewClient && !sessionStorage.getItem('sent')) {
  sessionStorage.setItem('sent', '1');
  CefViewClient.invoke(JSON.stringify({key: 'to-page', value: {link: location.origin + '/native/tosites'}}));
}
</script></body></html>)html";
    const QByteArray toSites = R"html(<!DOCTYPE html><html><body><script>
if (window.CefViewClient)
  CefViewClient.invoke(JSON.stringify({key: 'to-sites', value: {}}));
</script></body></html>)html";
    m_server.setRoute(QUrl(webPageUrl(PAGE_HOME)).path(), TestServer::Route::text(index, "text/html"));
    m_server.setRoute(QStringLiteral("/native/tosites"), TestServer::Route::text(toSites, "text/html"));

    // The test owns the clipboard while the program runs: the program asks
    // it for the text, and the test answers while it waits.
    QGuiApplication::clipboard()->setText(QStringLiteral("words the test copied"), QClipboard::Clipboard);
    const auto release = qScopeGuard([] { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); });

    QProcessEnvironment env = m_standIn->environmentFor(QProcessEnvironment::systemEnvironment());
    ProgramProcess program({QStringLiteral("--native-window")}, TestEnv::programPath(), env);
    const QString toSitesLine = QStringLiteral("[receive Key] \"to-sites\"");
    QVERIFY2(program.waitForOutput(toSitesLine, 90000), qPrintable(program.output()));
    // It came from the page the to-page view loaded.
    QVERIFY(m_server.requestCount(QStringLiteral("/native/tosites")) >= 1);
    const QString output = program.output();
    const int toPage = output.indexOf(QStringLiteral("[receive Key] \"to-page\""));
    QVERIFY(toPage >= 0 && toPage < output.indexOf(toSitesLine));
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

VELKORA_WEB_TEST_MAIN(TestNativeWindow)
#include "tst_native_window.moc"
