// The Downloading page in the gallery: a row in each of its states, its
// menu, the stop question and the page empty and with rows.

#include "Gallery.h"
#include "engine/HightSpeedManage.h"

#include "pages/downloading/DownloadingMenu.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "pages/downloading/DownloadingWd.h"
#include "pages/downloading/StopDownloadMessageBox.h"
#include "store/LibraryItem.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QtTest>

namespace {

int s_nextId = 7000;

LibraryItemPtr task(int state, const QString &title, const QString &url = QStringLiteral("https://site.example/v/1"))
{
    LibraryItemPtr item(new LibraryItem());
    item->insert_time = ++s_nextId;
    item->progressState = state;
    item->medialocation = MEDIA_VIDEO | MEDIA_DOWNLOADING;
    item->title = title;
    item->format = QStringLiteral("mp4");
    item->quality = 1080;
    item->duration = QStringLiteral("12:34");
    item->sourceUrl = url;
    return item;
}

// A row on its own, as wide as on the page, filled as the page fills it.
// downloaded: the bytes the task got before it stopped.
DownloadingOperateWd *row(int state, const QString &title = QStringLiteral("Morning walk along the harbour, 4K"),
                          const QString &url = QStringLiteral("https://site.example/v/1"), qint64 downloaded = 0)
{
    LibraryItemPtr item = task(state, title, url);
    item->setDownloadedSize(downloaded);
    auto *listItem = new QListWidgetItem();
    auto *row = new DownloadingOperateWd(item->insert_time, PROGRESS_STATE(state), listItem, item, nullptr);
    QObject::connect(row, &QObject::destroyed, [listItem] { delete listItem; });
    row->setIndex(1);
    row->setTitle(item->title);
    row->setFormat(item->format);
    row->setDuration(item->duration);
    row->setQuality(item->quality, false);
    row->setSourceUrl(item->sourceUrl);
    row->setMediaLocation(item->medialocation);
    row->resize(978, 96);
    return row;
}

QLabel *status(QWidget *row)
{
    return row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
}

// A failed row whose status line shows the error of that code.
DownloadingOperateWd *failedRow(Gallery::Stage &stage, int code)
{
    DownloadingOperateWd *r = row(PROGRESS_FAILED);
    r->setHttpCode(code);
    r->showFailure();
    stage.check([r] { QVERIFY(status(r)->isVisible()); });
    return r;
}

} // namespace

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-running", Grab, "de")
{
    // Sped up, so the speed shows in its amber whatever shots ran before.
    if (!HightSpeedManage::instance()->isEnabled())
        HightSpeedManage::instance()->toggle();
    DownloadingOperateWd *r = row(PROGRESS_DOWNLOADING);
    r->setProgress(38);
    r->setSpeedText(QStringLiteral("2.4 MB/s"));
    r->setSizeText(QStringLiteral("45.2 MB / 118.9 MB"));
    // A running task shows its figures in place of a status line.
    r->setStatusVisible(false);
    stage.check([r] { QVERIFY(!status(r)->isVisible()); });
    return r;
}

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-paused", Grab, "de ja")
{
    DownloadingOperateWd *r = row(PROGRESS_PAUSED);
    r->setProgress(62);
    r->setSizeText(QStringLiteral("73.7 MB / 118.9 MB"));
    // How far it got stays in view beside its status.
    stage.check([r] {
        QVERIFY(status(r)->isVisible());
        QVERIFY(r->findChild<QLabel *>(QStringLiteral("downloadingSizeLabel"))->isVisible());
        QVERIFY(r->findChild<QLabel *>(QStringLiteral("link_progesstxt"))->isVisible());
    });
    return r;
}

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-stopped", Grab, "de ja")
{
    // A task a quit stopped, as the next start shows it: how far it got
    // stays in view beside its status, as a paused task's does.
    DownloadingOperateWd *r = row(PROGRESS_STOPPED, QStringLiteral("Big Video (disk full)"),
                                  QStringLiteral("https://site.example/v/1"), 111000000);
    r->setProgress(89);
    r->setSizeText(QStringLiteral("105.8 MB / 118.9 MB"));
    stage.check([r] {
        QVERIFY(status(r)->isVisible());
        QVERIFY(r->findChild<QLabel *>(QStringLiteral("downloadingSizeLabel"))->isVisible());
        QVERIFY(r->findChild<QLabel *>(QStringLiteral("link_progesstxt"))->isVisible());
    });
    return r;
}

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-failed-retry", Grab, "de ja")
{
    return failedRow(stage, 23);
}

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-failed-report", Grab, "de ja")
{
    return failedRow(stage, 404);
}

// A pasted address that leads to a picture, not to a page.
GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-failed-picture", Grab, "de ja")
{
    return failedRow(stage, 3009);
}

// A video without sound asked for as MP3.
GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-failed-no-sound", Grab, "de ja")
{
    return failedRow(stage, 3010);
}

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-failed-refused", Grab, "de ja")
{
    DownloadingOperateWd *r = failedRow(stage, 7);
    // Asked for the best quality: the badge names it.
    r->setQuality(8640, false);
    return r;
}

GALLERY_SHOT_IN("pages/downloading/DownloadingOperateWd-failed-login", Grab, "de ja")
{
    DownloadingOperateWd *r = failedRow(stage, 10003);
    stage.check([r] {
        QVERIFY(r->findChild<QPushButton *>(QStringLiteral("downloading_login_btn"))->isVisible());
    });
    return r;
}

GALLERY_SHOT("pages/downloading/DownloadingOperateWd-live", Grab)
{
    DownloadingOperateWd *r = row(PROGRESS_DOWNLOADING, QStringLiteral("Evening stream: building a desk"),
                                  QStringLiteral("https://www.twitch.tv/someone"));
    r->setDuration(QString());
    r->setLive(true);
    r->setSpeedText(QStringLiteral("640 KB/s"));
    r->setSizeText(QStringLiteral("212.0 MB"));
    r->setStatusVisible(false);
    stage.check([r] {
        QVERIFY(r->findChild<QLabel *>(QStringLiteral("downloading_live_lab"))->isVisible());
        QVERIFY(r->findChild<QPushButton *>(QStringLiteral("download_end_btn"))->isVisible());
    });
    return r;
}

GALLERY_SHOT("pages/downloading/DownloadingMenu", Screen)
{
    Q_UNUSED(stage);
    return new DownloadingMenu(nullptr);
}

GALLERY_SHOT("pages/downloading/DownloadingMenu-live", Screen)
{
    Q_UNUSED(stage);
    auto *menu = new DownloadingMenu(nullptr);
    menu->setEndDownloadVisible(true);
    return menu;
}

GALLERY_SHOT("pages/downloading/StopDownloadMessageBox", Screen)
{
    Q_UNUSED(stage);
    return new StopDownloadMessageBox(nullptr);
}

GALLERY_SHOT("pages/downloading/DownloadingWd-empty", Grab)
{
    auto *page = new DownloadingWd;
    page->resize(1000, 600);
    // As at start with no unfinished task.
    page->loadAllDbLibraryItemVec({});
    stage.check([page] { QVERIFY(page->isPlaceholderShown()); });
    return page;
}

namespace {

// The page with a task in each state, loaded as at start and then each
// task reporting its state.
DownloadingWd *pageWithRows()
{
    auto *page = new DownloadingWd;
    page->resize(1000, 600);
    LibraryItemPtr running = task(PROGRESS_DOWNLOADING, QStringLiteral("Morning walk along the harbour, 4K"));
    LibraryItemPtr paused = task(PROGRESS_PAUSED, QStringLiteral("How to fold a paper crane"));
    LibraryItemPtr waiting = task(PROGRESS_WAITING, QStringLiteral("Lecture 3: sorting and searching"));
    LibraryItemPtr failed = task(PROGRESS_FAILED, QStringLiteral("Private concert recording"));
    failed->setHttpCode(404);
    failed->errorText = QStringLiteral("Not Found");
    // Loaded as at start, then each task reports its state.
    const QList<LibraryItemPtr> items{running, paused, waiting, failed};
    page->loadAllDbLibraryItemVec(items);
    const QList<int> states{PROGRESS_DOWNLOADING, PROGRESS_PAUSED, PROGRESS_WAITING, PROGRESS_FAILED};
    for (int i = 0; i < items.size(); ++i) {
        items[i]->progressState = states[i];
        page->onUpdateLibraryItem(items[i]);
    }
    return page;
}

} // namespace

GALLERY_SHOT_IN("pages/downloading/DownloadingWd-rows", Grab, "de ja")
{
    DownloadingWd *page = pageWithRows();
    stage.check([page] {
        QVERIFY(!page->isPlaceholderShown());
        QCOMPARE(page->shownCount(), 4);
    });
    return page;
}

GALLERY_SHOT("pages/downloading/DownloadingWd-selected", Grab)
{
    // The failed row chosen, as by a click: its red error must stay
    // readable on the selection.
    DownloadingWd *page = pageWithRows();
    stage.afterShow([page] {
        auto *list = page->findChild<DownloadBaseListWidget *>();
        QVERIFY(list);
        list->setCurrentRow(3);
        QTest::qWait(50);
    });
    return page;
}
