#include "app/AppColor.h"
#include "tests/search/TestRow.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"

#include "app/AppConfig.h"
#include "search/SearchListSharedState.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "search/SearchResultList.h"
#include "search/SourceList.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageType.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>

// The search results host on its own: its nine pages, the shared preview
// player and the choice of a source.
class TestSearchPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ninePagesAfterConstruction();
    void playerRegisteredWithTheBridge();
    void sourceKeys_data();
    void sourceKeys();
    void choosingASourceStopsPreviewAndSwitchesPages();
    void playerPageTakesOnlyWebMedia();

private:
    QScopedPointer<SearchPages> m_host;
};

void TestSearchPages::initTestCase()
{
    QVERIFY(loadAppConfig());
    CefBridge::createInstance(nullptr);
    m_host.reset(new SearchPages);
    m_host->resize(700, 800);
}

void TestSearchPages::ninePagesAfterConstruction()
{
    const QStringList names{"archiveSearchListWd", "foursharedSearchListWd", "instagramSearchListWd",
                            "jamendoSearchListWd", "soundcloundSearchListWd", "unknownSearchListWd",
                            "youtubeSearchListWd", "tiktokSearchListWd", "quadrelSearchListWd"};
    const QList<int> sites{3, 2, 6, 5, 4, 0, 1, 7, 8};
    QCOMPARE(m_host->pages().size(), 9);
    for (int i = 0; i < 9; ++i) {
        SearchPage *page = m_host->pages().at(i);
        QCOMPARE(page->objectName(), names.at(i));
        QCOMPARE(page->siteType(), sites.at(i));
        QVERIFY(page->isHidden());
        QVERIFY(!page->lists().isEmpty());
        QCOMPARE(m_host->page(sites.at(i)), page);
    }
    QCOMPARE(m_host->page(1)->currentList()->searchType(), QStringLiteral("Music"));
    QCOMPARE(m_host->page(7)->lists().size(), 9);

    QWidget *player = m_host->sharedState()->playerWidget;
    QVERIFY(player);
    QVERIFY(player->isHidden());
    QCOMPARE(player->minimumSize(), QSize(688, 284));
    QCOMPARE(player->maximumSize(), QSize(688, 284));
    QCOMPARE(player->parentWidget(), m_host.data());
    QCOMPARE(m_host->playerView()->parentWidget(), player);
}

void TestSearchPages::playerRegisteredWithTheBridge()
{
    CefViewWidget *view = m_host->playerView();
    QVERIFY(view->pageId() > 0);
    QCOMPARE(CefBridge::instance()->findAppView(view->pageId(), PAGE_PLAYER), view);
    // A fresh id from the bridge's counter.
    QVERIFY(CefBridge::instance()->newPageId(false) > view->pageId());
}

void TestSearchPages::sourceKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("index");
    QTest::newRow("youtube") << "youtube" << 1 << 0;
    QTest::newRow("YouTube") << "YouTube" << 1 << 0;
    QTest::newRow("jamendo") << "jamendo" << 5 << 1;
    QTest::newRow("FourShared") << "FourShared" << 2 << 2;
    QTest::newRow("SOUNDCLOUD") << "SOUNDCLOUD" << 4 << 3;
    QTest::newRow("youtubeMusic") << "youtubeMusic" << 1 << 0;
    QTest::newRow("empty") << "" << 1 << 0;
}

void TestSearchPages::sourceKeys()
{
    QFETCH(QString, key);
    QFETCH(int, site);
    QFETCH(int, index);
    int gotSite = -1, gotIndex = -1;
    SearchPages::sourceOfKey(key, &gotSite, &gotIndex);
    QCOMPARE(gotSite, site);
    QCOMPARE(gotIndex, index);
}

void TestSearchPages::choosingASourceStopsPreviewAndSwitchesPages()
{
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.data()));
    m_host->page(7)->show();
    m_host->page(1)->show();
    // A row of the TikTok page plays its preview.
    TestRow row(7, nullptr, nullptr);
    row.setSharedState(m_host->sharedState());
    row.setAsPlayingItem();
    row.setPlaying(true);

    // The choice comes from the YouTube page's old source drop-down.
    QTest::mouseClick(m_host->page(1)->sourceList()->row(3).button, Qt::LeftButton);
    QCOMPARE(row.calls, QStringList{QStringLiteral("stopPlay")});
    QVERIFY(!row.isPlaying());
    QVERIFY(m_host->page(4)->isVisible());
    for (int site : {0, 1, 2, 3, 5, 6})
        QVERIFY2(m_host->page(site)->isHidden(), qPrintable(QString::number(site)));
    // The TikTok and adult pages keep their visibility.
    QVERIFY(m_host->page(7)->isVisible());
    QVERIFY(m_host->page(8)->isHidden());
    // Each called page marks the chosen row of its drop-down.
    QCOMPARE(m_host->page(1)->sourceList()->row(3).text->styleSheet(),
             QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText()));
}

void TestSearchPages::playerPageTakesOnlyWebMedia()
{
    CefViewWidget *view = m_host->playerView();
    QTRY_COMPARE_WITH_TIMEOUT(evalInView(view, QStringLiteral("typeof window.setVideoData")).toString(),
                              QStringLiteral("function"), 20000);
    const auto stage = [view] {
        return evalInView(view, QStringLiteral("Array.from(document.querySelectorAll('#stage *')).map(function (e) "
                                               "{ return e.tagName + ' ' + (e.getAttribute('src') || ''); }).join("
                                               "'|') + ';' + (window.ran || 0)"))
            .toString();
    };

    // Markup whose sources are scripts: nothing plays, nothing runs.
    setVideoData(QStringLiteral("<video src=\"javascript:window.ran=1\"></video><source src=\"javascript:window.ran=2\">"
                                "<img src=\"x\" onerror=\"window.ran=3\"><script>window.ran=4</script>"));
    // The player's script has run by the time the one that reads the stage
    // does (both go to the page in turn); anything it let in would be there.
    QCOMPARE(stage(), QStringLiteral(";0"));

    // A web source inside markup becomes the player's own video.
    setVideoData(QStringLiteral("<div onclick=\"window.ran=5\"><video poster=\"https://127.0.0.1:9/p.jpg\">"
                                "<source src=\"https://127.0.0.1:9/v.mp4\"></video></div>"));
    QTRY_COMPARE(stage(), QStringLiteral("VIDEO https://127.0.0.1:9/v.mp4;0"));

    // An address as JSON, then the empty text that empties the player.
    setVideoData(QStringLiteral("{\"url\":\"http://127.0.0.1:9/a.mp4\"}"));
    QTRY_COMPARE(stage(), QStringLiteral("VIDEO http://127.0.0.1:9/a.mp4;0"));
    setVideoData(QString());
    QTRY_COMPARE(stage(), QStringLiteral(";0"));
}

VELKORA_WEB_TEST_MAIN(TestSearchPages)
#include "tst_search_pages.moc"
