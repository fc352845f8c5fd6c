// The native downloader window in the gallery: the whole window, title bar,
// navigation and page area, on its Downloading page with a few tasks.

#include "Gallery.h"

#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "native/MainWindow.h"
#include "pages/downloading/DownloadingWd.h"
#include "shell/WindowShell.h"
#include "store/LibraryItem.h"
#include "web/CefBridge.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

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
    return item;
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
        // Loaded as at start, then each task reports its state.
        QList<int> states;
        for (const LibraryItemPtr &item : items)
            states << item->progressState;
        page->loadAllDbLibraryItemVec(items);
        for (int i = 0; i < items.size(); ++i) {
            items[i]->progressState = states[i];
            page->onUpdateLibraryItem(items[i]);
        }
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
