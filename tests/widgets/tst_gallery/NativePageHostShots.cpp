// The native window's page host in the gallery: the navigation column with
// the Downloading page holding its tasks (the badge at "99+" and at 7) and
// with the Downloaded page.

#include "Gallery.h"

#include "tests/support/TextFit.h"

#include "native/MainMidWidget.h"
#include "pages/downloading/DownloadingWd.h"
#include "store/LibraryItem.h"
#include "web/CefBridge.h"
#include "widgets/ImageButton.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Every picture the navigation names.
const char *const kNavPictures[] = {
    "home@2x.png",        "home_active@2x.png",        "Sites@2x.png",       "Sites_active@2x.png",
    "Search@2x.png",      "Search_active@2x.png",      "Products.png",       "Products_active.png",
    "Downloading@2x.png", "Downloading_active@2x.png", "Downloaded@2x.png", "Downloaded_active@2x.png",
    "ai.png"};

LibraryItemPtr task(int id, int state)
{
    static const char *const kTitles[] = {"Morning walk along the harbour, 4K", "How to fold a paper crane",
                                          "Lecture 3: sorting and searching", "Rain on a tin roof, 10 hours"};
    LibraryItemPtr item(new LibraryItem());
    item->insert_time = id;
    item->progressState = state;
    item->medialocation = MEDIA_VIDEO | MEDIA_DOWNLOADING;
    item->title = QString::fromLatin1(kTitles[id % 4]);
    item->format = QStringLiteral("mp4");
    item->quality = 1080;
    item->duration = QStringLiteral("12:34");
    item->sourceUrl = QStringLiteral("https://site.example/v/%1").arg(id);
    return item;
}

// The host on a page with that many unfinished downloads, loaded into the
// Downloading page as at start: the page counts them, and the badge shows
// its count over a list that holds them.
MainMidWidget *pageHost(Gallery::Stage &stage, int pageId, int running)
{
    Gallery::keepServicesLocal();
    CefBridge::createInstance(nullptr);
    auto *host = new MainMidWidget;
    host->resize(1024, 612);
    host->onSwitchToPage(pageId, false);
    auto *page = host->findChild<DownloadingWd *>(QStringLiteral("mid_downloadingwd"));
    // The host's own library load at start counts the real rows first.
    auto startupCount = std::make_shared<QSignalSpy>(page, &DownloadingWd::sDownloadingCountChanged);
    stage.afterShow([page, running, startupCount] {
        QTRY_VERIFY_WITH_TIMEOUT(startupCount->count() > 0, 10000);
        QList<LibraryItemPtr> items;
        for (int i = 0; i < running; ++i)
            items << task(9200 + i, i == 0 ? PROGRESS_DOWNLOADING : PROGRESS_WAITING);
        page->loadAllDbLibraryItemVec(items);
        for (const LibraryItemPtr &item : qAsConst(items)) {
            item->progressState = item->insert_time == 9200 ? PROGRESS_DOWNLOADING : PROGRESS_WAITING;
            page->onUpdateLibraryItem(item);
        }
    });
    stage.check([host, page, pageId, running] {
        for (const char *name : kNavPictures)
            QVERIFY2(!QPixmap(QStringLiteral(":/image/home_menu/") + QLatin1String(name)).isNull(), name);
        const QString checked = pageId == 0x80 ? QStringLiteral("mid_downloadingbtn") : QStringLiteral("mid_downloadedbtn");
        QVERIFY(host->findChild<QPushButton *>(checked)->isChecked());
        // The page counts what the badge shows, over a list of them.
        QVERIFY(!page->isPlaceholderShown());
        QCOMPARE(page->shownCount(), running);
    });
    return host;
}

// The badge lies whole inside its button and right of the button's title.
void checkBadgePlace(MainMidWidget *host)
{
    auto *button = host->findChild<QPushButton *>(QStringLiteral("mid_downloadingbtn"));
    auto *badge = host->findChild<QLabel *>(QStringLiteral("mid_download_number"));
    auto *title = button->findChild<QLabel *>(QStringLiteral("title"));
    QVERIFY(badge && title);
    const QString wrong = TextFit::badgeMisplaced(badge, button, title);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

} // namespace

GALLERY_SHOT_IN("native/MainMidWidget-downloading", Grab, "de ja fr it")
{
    MainMidWidget *host = pageHost(stage, 0x80, 120);
    stage.check([host] {
        auto *badge = host->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->text(), QStringLiteral("99+"));
        checkBadgePlace(host);
    });
    return host;
}

GALLERY_SHOT_IN("native/MainMidWidget-downloading-few", Grab, "de")
{
    MainMidWidget *host = pageHost(stage, 0x80, 7);
    stage.check([host] { checkBadgePlace(host); });
    return host;
}

GALLERY_SHOT("native/MainMidWidget-downloaded", Grab)
{
    MainMidWidget *host = pageHost(stage, 0x1000, 3);
    stage.afterShow([host] {
        // The area's tabs count the library the host loaded at start.
        auto *all = host->findChild<ImageButton *>(QStringLiteral("allButton"));
        QVERIFY(all);
        QTRY_COMPARE_WITH_TIMEOUT(all->findChild<QLabel *>(QStringLiteral("text"))->text(), QStringLiteral("All (0)"),
                                  10000);
    });
    stage.check([host] {
        auto *badge = host->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->text(), QStringLiteral("3"));
    });
    return host;
}
