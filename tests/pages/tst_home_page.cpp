#include "account/GAnalytics.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/LinkTranslatorManage.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/SearchMusicHistoryList.h"
#include "pages/MusicHomePage.h"
#include "store/Config.h"
#include "tests/pages/HomeTestSupport.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WebTestMain.h"
#include "tests/support/WindowActivation.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/NetworkError.h"
#include "widgets/StdLabel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 30000;

// The sites page: its content is as high as the div, which the test sets.
const char kSitesPage[] = "<!DOCTYPE html><html><head><style>html,body{margin:0;padding:0}</style></head>"
                          "<body><div id='c' style='height:3000px;background:#eef'></div></body></html>";

} // namespace

// The native home page: search box and type buttons, suggestions, the
// first-time tip and the embedded sites page served by the local server.
class TestHomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tipShowsOnTwoOpenings();
    void tipStaysWholeOverTheLink_data();
    void tipStaysWholeOverTheLink();
    void searchTypeButtons();
    void returnSearchesCollapsedText_data();
    void returnSearchesCollapsedText();
    void keywordFromElsewhereFillsTheBox();
    void suggestionsOnlyWhileTheBoxHasFocus();
    void pickingAnEntrySearchesIt();
    void sitesPageHeightAndWheel();
    void sitesFallbackHeight();
    void sitesLoadFailureShowsPanel();

private:
    MusicHomePage *openPage();
    int eventCount(const QString &name);

    TestServer m_server;
    QString m_sitesPath;
    QWidget *m_window = nullptr;
};

void TestHomePage::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(HomeTest::startServer(m_server));
    CefBridge::createInstance(nullptr);
    m_sitesPath = QUrl(webPageUrl(PAGE_SITES)).path();
    QVERIFY(m_sitesPath.endsWith(QStringLiteral("/download2/")));
    m_server.setRoute(m_sitesPath, TestServer::Route::text(kSitesPage, "text/html"));
}

void TestHomePage::init()
{
    m_window = new QWidget();
    m_window->resize(916, 900);
}

void TestHomePage::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QTest::qWait(50);
    m_server.clearLog();
}

MusicHomePage *TestHomePage::openPage()
{
    return HomeTest::openPage(m_window);
}

int TestHomePage::eventCount(const QString &name)
{
    return HomeTest::eventCount(m_server, name);
}

void TestHomePage::tipShowsOnTwoOpenings()
{
    Config::instance()->setFirstTimeShowHomeHowToDownloadTooltip(0);
    for (int opening = 1; opening <= 3; ++opening) {
        QWidget host;
        MusicHomePage page(&host);
        auto *tip = page.findChild<QWidget *>("widget_tip");
        QCOMPARE(tip->isHidden(), opening == 3);
        QCOMPARE(Config::instance()->getFirstTimeShowHomeHowToDownloadTooltip(), qMin(opening, 2));
        QCOMPARE(page.findChild<StdLabel *>("howToDownloadTip")->text(), QStringLiteral("Get a quick start guide"));
    }
}

void TestHomePage::tipStaysWholeOverTheLink_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // The page area of the native window on a 1366x768 screen at twice the
    // scale (narrower than the column, which scrolls sideways), a little
    // wider, and wider than the column's 800.
    for (const char *language : {"en", "de", "ja"}) {
        for (int width : {460, 620, 1200})
            QTest::addRow("%s %d", language, width) << QString::fromLatin1(language) << width;
    }
}

// The tip's bubble shows its whole text inside the column, centred over
// the link it points at, however wide the window lays the page out.
void TestHomePage::tipStaysWholeOverTheLink()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    LinkTranslatorManage::instance()->load(language);
    const auto english = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    Config::instance()->setFirstTimeShowHomeHowToDownloadTooltip(0);
    m_window->resize(width, 700);
    MusicHomePage *page = openPage();
    auto *column = page->findChild<QWidget *>(QStringLiteral("widget"));
    auto *bubble = page->findChild<StdLabel *>(QStringLiteral("howToDownloadTip"));
    auto *pointer = page->findChild<QLabel *>(QStringLiteral("label_4"));
    auto *link = page->findChild<QWidget *>(QStringLiteral("homeHowToDownloadBtn"));
    QVERIFY(column && bubble && pointer && link);
    QTRY_VERIFY(bubble->isVisible() && column->width() > 0);
    QCoreApplication::processEvents();
    QVERIFY(bubble->text() != QLatin1String("Get a quick start guide") || language == QLatin1String("en"));

    const QRect shown(bubble->mapTo(column, QPoint(0, 0)), bubble->size());
    QVERIFY2(column->rect().contains(shown), qPrintable(QStringLiteral("bubble %1,%2 %3x%4 in a column %5 wide")
                                                            .arg(shown.x())
                                                            .arg(shown.y())
                                                            .arg(shown.width())
                                                            .arg(shown.height())
                                                            .arg(column->width())));
    // A page narrower than the column scrolls sideways: at its start the
    // bubble shows whole in the view.
    QWidget *view = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->viewport();
    const QRect inView(bubble->mapTo(view, QPoint(0, 0)), bubble->size());
    QVERIFY2(view->rect().contains(inView), qPrintable(QStringLiteral("bubble %1 to %2 in a view %3 wide")
                                                           .arg(inView.left())
                                                           .arg(inView.right())
                                                           .arg(view->width())));
    const int textWidth = bubble->fontMetrics().horizontalAdvance(bubble->text());
    QVERIFY2(bubble->contentsRect().width() >= textWidth,
             qPrintable(QStringLiteral("%1 < %2").arg(bubble->contentsRect().width()).arg(textWidth)));
    const int linkCentre = link->mapTo(column, link->rect().center()).x();
    for (QWidget *part : {static_cast<QWidget *>(bubble), static_cast<QWidget *>(pointer)}) {
        const int centre = part->mapTo(column, part->rect().center()).x();
        QVERIFY2(qAbs(centre - linkCentre) <= 2,
                 qPrintable(QStringLiteral("%1 centred at %2, the link at %3")
                                .arg(part->objectName())
                                .arg(centre)
                                .arg(linkCentre)));
    }
}

void TestHomePage::searchTypeButtons()
{
    MusicHomePage *page = openPage();
    QStringList names;
    QList<QPushButton *> buttons;
    for (QPushButton *button : page->findChild<QWidget *>("widget_8")->findChildren<QPushButton *>()) {
        names << button->text();
        buttons << button;
    }
    QCOMPARE(names, (QStringList{"Music", "Videos", "Shorts"}));
    QVERIFY(buttons.at(1)->isChecked());
    QCOMPARE(page->getSearchType(), QStringLiteral("Videos"));

    QSignalSpy changed(Search::instance(), &Search::sChangeSearchType);
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QCOMPARE(Search::instance()->getSearchType(), QStringLiteral("Shorts"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 1);
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("Shorts"));
    QCOMPARE(page->getSearchType(), QStringLiteral("Shorts"));
    QCOMPARE(eventCount("search_source_YT_Shorts_click"), 1);

    // A type set elsewhere checks its button.
    Search::instance()->setSearchType(QStringLiteral("Music"));
    QVERIFY(buttons.at(0)->isChecked());
}

void TestHomePage::returnSearchesCollapsedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searched"); // empty: no search
    QTest::newRow("blanks around and between") << "  a  b " << "a b";
    QTest::newRow("an address") << "https://example.com/watch?v=1" << "https://example.com/watch?v=1";
    QTest::newRow("blank box") << "   " << "";
    QTest::newRow("empty box") << "" << "";
}

void TestHomePage::returnSearchesCollapsedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, searched);
    MusicHomePage *page = openPage();
    Search::instance()->setSearchType(QStringLiteral("Videos"));
    // The type's own event is answered (so logged) before the log is
    // cleared: only the search's events count below.
    QTRY_COMPARE_WITH_TIMEOUT(GAnalytics::instance()->queuedCount(), 0, 10000);
    m_server.clearLog();
    QStringList emitted;
    connect(page, &MusicHomePage::searchKeywordOrUrl, this, [&](const QString &t) { emitted << "search:" + t; });
    connect(page, &MusicHomePage::updateSearchKeyWord, this, [&](const QString &t) { emitted << "update:" + t; });
    auto *edit = page->findChild<FocusLineEdit *>("homeSearchEdit");
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    if (searched.isEmpty()) {
        QVERIFY(emitted.isEmpty());
        QCOMPARE(eventCount("search_home"), 0);
        return;
    }
    QCOMPARE(emitted, (QStringList{"search:" + searched, "update:" + searched}));
    QCOMPARE(eventCount("search_home"), 1);
    QCOMPARE(eventCount("search_source_YT_Videos_click"), 1);
}

void TestHomePage::keywordFromElsewhereFillsTheBox()
{
    MusicHomePage *page = openPage();
    auto *edit = page->findChild<FocusLineEdit *>("homeSearchEdit");
    auto *clear = page->findChild<QPushButton *>("homeSearchClearBtn");
    QVERIFY(clear->isHidden());
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    emit Search::instance()->sSearchKeyword(QStringLiteral("from the title bar"));
    QCOMPARE(edit->text(), QStringLiteral("from the title bar"));
    QVERIFY(!clear->isHidden());
    QCOMPARE(edited.count(), 0);
    QSignalSpy updated(page, &MusicHomePage::updateSearchKeyWord);
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(clear->isHidden());
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().at(0).toString(), QString());
}

void TestHomePage::suggestionsOnlyWhileTheBoxHasFocus()
{
    MusicHomePage *page = openPage();
    auto *other = new QLineEdit(m_window);
    other->setGeometry(0, 0, 10, 10);
    other->show();
    auto *edit = page->findChild<FocusLineEdit *>("homeSearchEdit");
    auto *list = page->findChild<SearchMusicHistoryList *>();
    QVERIFY(list && list->isHidden());
    Zarovudoridera *engine = Zarovudoridera::instance();

    // Focus: the recent searches, with their header, 5 px under the box.
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    emit engine->sAssociateHistory(1, QStringLiteral(R"(["one", "two", "three"])"));
    QVERIFY(list->isVisible());
    const QPoint corner = edit->mapTo(page, edit->rect().bottomLeft());
    QCOMPARE(list->pos(), corner + QPoint(0, 5));
    QCOMPARE(list->width(), edit->width());
    QCOMPARE(list->height(), 131 /* header 29, three rows of 26, 24 around them */);

    // Typing: suggestions replace the rows, the place stays.
    QTest::keyClick(edit, Qt::Key_A);
    emit engine->sAssociate(2, QStringLiteral(R"(["a1", "a2"])"));
    QCOMPARE(list->height(), 76 /* two rows of 26, 24 around them */);
    QCOMPARE(list->pos(), corner + QPoint(0, 5));
    // Broken or empty answers leave it as it was.
    emit engine->sAssociate(3, QStringLiteral("not json"));
    emit engine->sAssociate(4, QStringLiteral("[]"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->height(), 76 /* two rows of 26, 24 around them */);

    // Emptying the box hides it; a late suggestion for it is dropped.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(list->isHidden());
    emit engine->sAssociate(5, QStringLiteral(R"(["late"])"));
    QVERIFY(list->isHidden());

    // Another widget has the focus: answers of both kinds are dropped.
    other->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), other);
    emit engine->sAssociateHistory(6, QStringLiteral(R"(["one"])"));
    edit->setText(QStringLiteral("x"));
    emit engine->sAssociate(7, QStringLiteral(R"(["x1"])"));
    QVERIFY(list->isHidden());

    // A removed entry gives the focus back to the box.
    emit list->sKillSearchText(QStringLiteral("one"));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
}

void TestHomePage::pickingAnEntrySearchesIt()
{
    MusicHomePage *page = openPage();
    auto *edit = page->findChild<FocusLineEdit *>("homeSearchEdit");
    auto *list = page->findChild<SearchMusicHistoryList *>();
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    emit Zarovudoridera::instance()->sAssociateHistory(1, QStringLiteral(R"(["  spaced  entry "])"));
    QVERIFY(list->isVisible());
    QTest::qWait(50);
    m_server.clearLog();
    QStringList emitted;
    connect(page, &MusicHomePage::searchKeywordOrUrl, this, [&](const QString &t) { emitted << "search:" + t; });
    connect(page, &MusicHomePage::updateSearchKeyWord, this, [&](const QString &t) { emitted << "update:" + t; });
    emit list->sSearchText(QStringLiteral("  spaced  entry "));
    QCOMPARE(emitted, (QStringList{"search:  spaced  entry ", "update:  spaced  entry "}));
    QCOMPARE(edit->text(), QStringLiteral("  spaced  entry "));
    QCOMPARE(eventCount("search_home"), 0);
    // Half a second later the page takes the focus; the list goes 200 ms on.
    QTRY_VERIFY_WITH_TIMEOUT(!edit->hasFocus(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(list->isHidden(), 3000);
}

void TestHomePage::sitesPageHeightAndWheel()
{
    QSignalSpy loaded(CefBridge::instance(), &CefBridge::loadFinished);
    MusicHomePage *page = openPage();
    auto *block = page->findChild<QWidget *>("homeBlockWd");
    auto *host = page->findChild<QWidget *>("cef_view_wid");
    auto *view = page->findChild<CefViewWidget *>();
    QVERIFY(view);
    QCOMPARE(view->pageType(), int(PAGE_SITES));
    QVERIFY(m_server.waitForRequests(m_sitesPath, 1, kLoadTimeoutMs));

    // 3000 px of content: the block grows to it.
    QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), 3000, kLoadTimeoutMs);
    QCOMPARE(host->maximumHeight(), QWIDGETSIZE_MAX);
    QTRY_VERIFY(block->height() >= 3000);
    // From here on only the sizes below count: a late report of the live
    // page (a busy machine delays them) would undo them.
    QObject::disconnect(view, &CefViewWidget::sContentsSizeChanged, nullptr, nullptr);
    // 2000 px: above 1000, so the block keeps its height.
    CefBridge *bridge = CefBridge::instance();
    bridge->contentsSizeChanged(QSizeF(800, 2000), PAGE_SITES);
    QVERIFY(runTimersDueWithin(1300));
    QCOMPARE(block->minimumHeight(), 3000);
    // 900 px: below 1000, so it shrinks to it.
    bridge->contentsSizeChanged(QSizeF(800, 900), PAGE_SITES);
    QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), 900, 5000);
    // Reports of other pages are only logged.
    page->onContentsSizeChanged(PAGE_SEARCH, QSizeF(800, 5000));
    QCOMPARE(block->minimumHeight(), 900);

    // The wheel over the sites page scrolls the home page by 25.
    block->setMinimumHeight(3000);
    QScrollBar *bar = page->findChild<QScrollArea *>("scrollArea")->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 200);
    bar->setValue(100);
    // The page reports its size while it loads; the wheel reaches native
    // code only through the script the bridge adds once it has loaded and
    // the channel the page opens. A wheel turned before both is the page's
    // own, which a busy machine makes likely here.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadTimeoutMs);
    auto channelOpen = std::make_shared<bool>(false);
    QTRY_VERIFY_WITH_TIMEOUT((view->webView()->page()->runJavaScript(
                                  QStringLiteral("!!window.CefViewClient"),
                                  [channelOpen](const QVariant &open) { *channelOpen = open.toBool(); }),
                              *channelOpen),
                             kLoadTimeoutMs);
    view->runJs(QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: 5}));"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 125, 10000);
    view->runJs(QStringLiteral("document.dispatchEvent(new WheelEvent('wheel', {deltaY: -5}));"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 100, 10000);
}

void TestHomePage::sitesFallbackHeight()
{
    m_server.setRoute(m_sitesPath, TestServer::Route::stalled());
    MusicHomePage::setSitesSizeFallbackMs(300);
    int collapsedTo = -1;
    MusicHomePage *page = HomeTest::openPage(m_window, [&collapsedTo](MusicHomePage *built) {
        collapsedTo = built->findChild<QWidget *>("cef_view_wid")->maximumHeight();
    });
    MusicHomePage::setSitesSizeFallbackMs(MusicHomePage::kSitesSizeFallbackMs);
    auto *block = page->findChild<QWidget *>("homeBlockWd");
    auto *host = page->findChild<QWidget *>("cef_view_wid");
    QCOMPARE(collapsedTo, 1); // collapsed until a height is known
    QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), MusicHomePage::kSitesFallbackHeight, 5000);
    QCOMPARE(host->maximumHeight(), QWIDGETSIZE_MAX);
    m_server.setRoute(m_sitesPath, TestServer::Route::text(kSitesPage, "text/html"));
}

void TestHomePage::sitesLoadFailureShowsPanel()
{
    const quint16 port = TestServer::closedPort();
    QVERIFY(port);
    g_urlJson.insert(QStringLiteral("oemJsServer"), QStringLiteral("http://127.0.0.1:%1").arg(port));
    MusicHomePage *page = openPage();
    g_urlJson.insert(QStringLiteral("oemJsServer"), m_server.baseUrl());
    auto *panel = page->findChild<NetworkError *>("homeNetworkWd");
    auto *block = page->findChild<QWidget *>("homeBlockWd");
    QVERIFY(panel);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), kLoadTimeoutMs);
    QVERIFY(!block->isVisible());
    // What hides the panel elsewhere keeps it while the page has failed.
    page->languageChanged();
    QVERIFY(panel->isVisible());
    QVERIFY(!block->isVisible());

    TestServer late;
    QVERIFY(late.start(port));
    late.setRoute(m_sitesPath, TestServer::Route::text(kSitesPage, "text/html"));
    QTest::mouseClick(panel->findChild<QPushButton *>("retryBtn"), Qt::LeftButton);
    QVERIFY(late.waitForRequests(m_sitesPath, 1, kLoadTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), kLoadTimeoutMs);
    QVERIFY(block->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(block->minimumHeight(), 3000, kLoadTimeoutMs);
}

VELKORA_WEB_TEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
