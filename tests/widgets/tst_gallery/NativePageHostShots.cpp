// The native window's page host in the gallery: the navigation column with
// the Downloading page (the badge at "99+") and with the Downloaded page.

#include "Gallery.h"

#include "tests/support/TextFit.h"

#include "native/MainMidWidget.h"
#include "pages/downloading/DownloadingWd.h"
#include "web/CefBridge.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

namespace {

// Every picture the navigation names.
const char *const kNavPictures[] = {
    "home@2x.png",        "home_active@2x.png",        "Sites@2x.png",       "Sites_active@2x.png",
    "Search@2x.png",      "Search_active@2x.png",      "Products.png",       "Products_active.png",
    "Downloading@2x.png", "Downloading_active@2x.png", "Downloaded@2x.png", "Downloaded_active@2x.png",
    "ai.png"};

MainMidWidget *pageHost(Gallery::Stage &stage, int pageId, int running)
{
    Gallery::keepServicesLocal();
    CefBridge::createInstance(nullptr);
    auto *host = new MainMidWidget;
    host->resize(1024, 612);
    host->onSwitchToPage(pageId, false);
    stage.afterShow([host, running] {
        // The library load at start counts the real rows first.
        QTest::qWait(MainMidWidget::kStartupLoadDelayMs + 300);
        emit host->findChild<DownloadingWd *>(QStringLiteral("mid_downloadingwd"))->sDownloadingCountChanged(running);
    });
    stage.check([host, pageId] {
        for (const char *name : kNavPictures)
            QVERIFY2(!QPixmap(QStringLiteral(":/image/home_menu/") + QLatin1String(name)).isNull(), name);
        const QString checked = pageId == 0x80 ? QStringLiteral("mid_downloadingbtn") : QStringLiteral("mid_downloadedbtn");
        QVERIFY(host->findChild<QPushButton *>(checked)->isChecked());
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
    stage.check([host] {
        auto *badge = host->findChild<QLabel *>(QStringLiteral("mid_download_number"));
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->text(), QStringLiteral("3"));
    });
    return host;
}
