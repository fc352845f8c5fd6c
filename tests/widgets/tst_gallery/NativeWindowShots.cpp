// The native downloader window in the gallery: the whole window, title bar,
// navigation and page area, on its Downloading page with a few tasks.

#include "Gallery.h"

#include "app/StoragePath.h"
#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "native/MainWindow.h"
#include "pages/downloading/DownloadingWd.h"
#include "player/PlayerWidget.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "store/LibraryItem.h"
#include "tests/support/TimerTurns.h"
#include "web/CefBridge.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kHomePage = 0x1;
constexpr int kDownloadingPage = 0x80;

LibraryItemPtr task(int id, int state, const QString &title)
{
    LibraryItemPtr item(new LibraryItem());
    item->insert_time = id;
    item->progressState = state;
    item->medialocation = MEDIA_VIDEO | MEDIA_DOWNLOADING;
    item->title = title;
    item->format = QStringLiteral("mp4");
    item->quality = 1080;
    item->duration = QStringLiteral("12:34");
    item->sourceUrl = QStringLiteral("https://site.example/v/%1").arg(id);
    item->snapshot = QStringLiteral("https://site.example/thumb/%1.jpg").arg(id);
    item->favicon = QStringLiteral("https://site.example/favicon.ico");
    return item;
}

// A picture in the cache, as an earlier fetch left it: the rows decode it
// through the picture loader, as in the running program.
void cachePicture(const QString &address, const QSize &size, const QColor &top, const QColor &bottom)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(top);
    QPainter painter(&picture);
    painter.fillRect(0, size.height() * 2 / 3, size.width(), size.height() - size.height() * 2 / 3, bottom);
    painter.end();
    picture.save(StoragePath::snapshotPath(address), "PNG");
}

} // namespace

GALLERY_SHOT_IN("native/MainWindow-downloading", Screen, "de ja")
{
    Gallery::keepServicesLocal();
    if (!CefBridge::instance())
        CefBridge::createInstance(nullptr);
    // No update check or tray question while the gallery runs.
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    WindowShell::setSystemTrayAvailableOverride(1);
    auto *window = new MainWindow;
    window->titleBar()->setVersionText(QStringLiteral("1.0.1_2026.12.01"));
    MainMidWidget *host = window->pageHost();
    host->onSwitchToPage(kDownloadingPage, false);
    auto *page = host->findChild<DownloadingWd *>(QStringLiteral("mid_downloadingwd"));
    auto startupCount = std::make_shared<QSignalSpy>(page, &DownloadingWd::sDownloadingCountChanged);
    stage.afterShow([page, startupCount] {
        // After the page host's own library load at start.
        QTRY_VERIFY_WITH_TIMEOUT(startupCount->count() > 0, 10000);
        const QList<LibraryItemPtr> items{
            task(9101, PROGRESS_DOWNLOADING, QStringLiteral("Morning walk along the harbour, 4K")),
            task(9102, PROGRESS_PAUSED, QStringLiteral("How to fold a paper crane")),
            task(9103, PROGRESS_WAITING, QStringLiteral("Lecture 3: sorting and searching"))};
        cachePicture(items[0]->snapshot, QSize(1280, 720), QColor(0x87, 0xb5, 0xd8), QColor(0x2c, 0x4a, 0x6b));
        cachePicture(items[1]->snapshot, QSize(480, 480), QColor(0xf2, 0xe6, 0xc9), QColor(0xc0, 0x39, 0x2b));
        cachePicture(items[2]->snapshot, QSize(640, 360), QColor(0xff, 0xff, 0xff), QColor(0xff, 0xff, 0xff));
        cachePicture(items[0]->favicon, QSize(32, 32), QColor(0xe6, 0x51, 0x00), QColor(0xe6, 0x51, 0x00));
        // Loaded as at start, then each task reports its state.
        QList<int> states;
        for (const LibraryItemPtr &item : items)
            states << item->progressState;
        page->loadAllDbLibraryItemVec(items);
        for (int i = 0; i < items.size(); ++i) {
            items[i]->progressState = states[i];
            page->onUpdateLibraryItem(items[i]);
        }
        // Every row shows its thumbnail and site icon, decoded off the GUI
        // thread.
        QTRY_VERIFY_WITH_TIMEOUT(
            [page] {
                const QList<QLabel *> pictures = page->findChildren<QLabel *>(QStringLiteral("downloadingSnapshot"));
                return pictures.size() == 3 && std::all_of(pictures.cbegin(), pictures.cend(), [](QLabel *label) {
                           return !label->pixmap(Qt::ReturnByValue).isNull();
                       });
            }(),
            10000);
    });
    stage.check([window, host] {
        QVERIFY(host->findChild<QPushButton *>(QStringLiteral("mid_downloadingbtn"))->isChecked());
        QVERIFY(host->findChild<QWidget *>(QStringLiteral("mid_downloadingwd"))->isVisible());
        QVERIFY(window->titleBar()->isVisible());
        QVERIFY(!window->playerStrip()->isVisible());
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("appVersion"))->text(),
                 QStringLiteral("1.0.1_2026.12.01"));
    });
    return window;
}

// The player bar at the foot of the window, with a cover: it keeps the
// window's margin below its cover and its progress bar.
GALLERY_SHOT_IN("native/MainWindow-player", Screen, "de ja")
{
    Gallery::keepServicesLocal();
    if (!CefBridge::instance())
        CefBridge::createInstance(nullptr);
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    WindowShell::setSystemTrayAvailableOverride(1);
    auto *window = new MainWindow;
    window->titleBar()->setVersionText(QStringLiteral("1.0.1_2026.12.01"));
    window->pageHost()->onSwitchToPage(kDownloadingPage, false);
    window->onShowPlayer(true);
    QImage cover(96, 96, QImage::Format_RGB32);
    cover.fill(QColor(0x2f, 0x6f, 0x9f));
    window->player()->setThumbnail(QPixmap::fromImage(cover));
    // Past the start-up load, which the window arms on a timer.
    stage.afterShow([] { QVERIFY(runTimersDueWithin(MainMidWidget::kStartupLoadDelayMs + 300)); });
    stage.check([window] {
        QVERIFY(window->playerStrip()->isVisible());
        const int frameBottom = window->baseMainFrame->mapTo(window, QPoint(0, window->baseMainFrame->height())).y();
        for (const char *name : {"thumbnailLab", "playwd_progessbar"}) {
            auto *part = window->player()->findChild<QWidget *>(QLatin1String(name));
            QVERIFY(part && part->isVisible());
            const int bottom = part->mapTo(window, QPoint(0, part->height())).y();
            QVERIFY2(frameBottom - bottom >= 8, qPrintable(QStringLiteral("%1 ends %2 px above the window's foot")
                                                               .arg(QLatin1String(name))
                                                               .arg(frameBottom - bottom)));
        }
    });
    return window;
}

// The Home page as the window opens it for the first time, with the tip
// that points at the guide: at every scale its text shows whole.
GALLERY_SHOT_IN("native/MainWindow-home-tip", Screen, "de ja")
{
    Gallery::keepServicesLocal();
    if (!CefBridge::instance())
        CefBridge::createInstance(nullptr);
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    WindowShell::setSystemTrayAvailableOverride(1);
    // The tip shows on the first two openings of the page.
    Config::instance()->setFirstTimeShowHomeHowToDownloadTooltip(0);
    auto *window = new MainWindow;
    window->titleBar()->setVersionText(QStringLiteral("1.0.1_2026.12.01"));
    window->pageHost()->onSwitchToPage(kHomePage, false);
    stage.afterShow([] { QVERIFY(runTimersDueWithin(MainMidWidget::kStartupLoadDelayMs + 300)); });
    stage.check([window] {
        auto *tip = window->findChild<QLabel *>(QStringLiteral("howToDownloadTip"));
        QVERIFY(tip && tip->isVisible());
    });
    return window;
}
