// The page host's answers to the in-app pages' messages, sent as the pages
// send them: from a view on the maker's page host, through the web bridge.
#include "tests/engine/DownloadFixture.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/TestServer.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"

#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "native/MainMidWidget.h"
#include "pages/HowToDownload10.h"
#include "platform/os/DesktopActions.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/OpenFrameWebview.h"
#include "web/TabWidget.h"
#include "widgets/AutoCloseFloatTip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

// Records what would have reached the desktop.
class RecordingActions : public DesktopActions
{
public:
    RecordingActions() { DesktopActions::setInstance(this); }
    ~RecordingActions() override { DesktopActions::setInstance(nullptr); }
    void openFolder(const QString &) override {}
    void showFile(const QString &) override {}
    void openFile(const QString &) override {}
    void openUrl(const QUrl &url) override { urls << url; }
    QList<QUrl> urls;
};

// The page functions the native side calls record what they were given.
const QByteArray kAppPage = R"html(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><script>
window.got = [];
window.searchResult = function (t) { window.got.push('search:' + t); };
window.changeLocation = function (t) { window.got.push('change:' + t); };
window.downloadLocation = function (t) { window.got.push('download:' + t); };
</script></body></html>)html";

// A page of the maker's server that asks for the Sites page once loaded.
const QByteArray kToSitesPage = R"html(<!DOCTYPE html><html><body><script>
if (window.CefViewClient)
  CefViewClient.invoke(JSON.stringify({key: 'to-sites', value: {}}));
</script></body></html>)html";

const QStringList kPages = {"mid_home_page", "mid_search_home", "mid_search_page", "mid_siteswd",
                            "mid_downloadingwd", "main_downloadedwd", "mid_topage_wd", "mid_products_page_wd"};

// Text with every character that could end a quoted script string.
const QString kAwkward = QStringLiteral("a\"b'c\\d\ne");

} // namespace

class TestPageMessages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void messages_data();
    void messages();
    void keywordReachesTheSearchPage();
    void detailUrlCarriesPageAndIndex();
    void foldersReachTheSender_data();
    void foldersReachTheSender();
    void saveInfo();
    void popPageAndLoginText();
    void downloadGuideLeadsToHelp();
    void framedDialogAnswers();
    void tabsMayOnlyOpenTheBrowser();
    void toPageViewAsksForSites();

private:
    CefViewWidget *makeView(int pageType, bool tab, const QString &path);
    // Sends a message as the view's page would, and returns once the page
    // host has handled it.
    void send(CefViewWidget *view, const QString &key, const QJsonValue &value);
    QStringList shownPages() const;
    QStringList pageGot(CefViewWidget *view) const;

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    QWidget *m_window = nullptr;
    QPointer<MainMidWidget> m_host;
    QPointer<CefViewWidget> m_app;
    RecordingActions *m_actions = nullptr;
    QStringList m_chooserCalls;
    QString m_chooserAnswer;
    int m_marker = 0;
};

void TestPageMessages::initTestCase()
{
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    m_server.setRoute(QStringLiteral("/app"), TestServer::Route::text(kAppPage, "text/html"));
    m_server.setRoute(QStringLiteral("/tosites"), TestServer::Route::text(kToSitesPage, "text/html"));
    m_server.setRoute(QStringLiteral("/page"), TestServer::Route::text("<html><body>page</body></html>", "text/html"));
    m_server.setRoute(QStringLiteral("/pictures/sunset.png"),
                      TestServer::Route::text(QByteArray(300, 'p'), "image/png"));
    QVERIFY(DownloadFixture::setUp(m_server));
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
    AutoCloseFloatTip::setCloseDelay(50);
    FolderChooser::setChooser([this](QWidget *, const QString &caption, const QString &start) {
        m_chooserCalls << caption + QLatin1Char('|') + start;
        return m_chooserAnswer;
    });
    FolderChooser::setSaveChooser(
        [this](QWidget *, const QString &caption, const QString &suggested, const QString &filter) {
            m_chooserCalls << caption + QLatin1Char('|') + suggested + QLatin1Char('|') + filter;
            return m_chooserAnswer;
        });
}

void TestPageMessages::cleanupTestCase()
{
    FolderChooser::setChooser(nullptr);
    FolderChooser::setSaveChooser(nullptr);
    DownloadFixture::tearDown();
}

void TestPageMessages::init()
{
    m_window = new QWidget;
    m_window->resize(1024, 660);
    m_host = new MainMidWidget(m_window);
    m_host->setGeometry(0, 48, 1024, 612);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Pages open in front of the Downloading page, and the browser pane
    // holds one blank tab.
    m_host->onSwitchToPage(0x80, false);
    auto *pane = m_host->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
    QVERIFY(pane->currentBrowser());
    // Back from the start page's first entry: the tab is blank.
    QVERIFY(QMetaObject::invokeMethod(pane->currentBrowser(), "onBack"));
    QVERIFY(pane->currentBrowser()->isBlank());
    m_app = makeView(PAGE_SEARCH, false, QStringLiteral("/app"));
    m_actions = new RecordingActions;
    m_chooserCalls.clear();
    m_chooserAnswer.clear();
}

void TestPageMessages::cleanup()
{
    delete m_actions;
    m_actions = nullptr;
    delete m_window;
    m_window = nullptr;
    if (m_app)
        CefBridge::instance()->closeAppView(m_app->pageId(), -1);
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
}

CefViewWidget *TestPageMessages::makeView(int pageType, bool tab, const QString &path)
{
    CefBridge *bridge = CefBridge::instance();
    QCefSetting setting;
    auto *view = new CefViewWidget(m_server.url(path), &setting, pageType, m_window);
    view->setPageId(bridge->newPageId());
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    if (tab)
        bridge->addBrowserView(view);
    else
        bridge->addAppView(view);
    view->setGeometry(0, 0, 200, 100);
    view->lower();
    view->show();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000); }();
    return view;
}

void TestPageMessages::send(CefViewWidget *view, const QString &key, const QJsonValue &value)
{
    const QString marker = QStringLiteral("marker-%1").arg(++m_marker);
    QSignalSpy spy(CefBridge::instance(), &CefBridge::webJsNotify);
    const auto message = [](const QString &k, const QJsonValue &v) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"key", k}, {"value", v}}).toJson(QJsonDocument::Compact));
    };
    emit view->sWebCall(message(key, value), view->pageType(), view->pageId(), m_server.baseUrl());
    // A message of the program's own page behind it: once it is out, the
    // page host has handled the first (it is connected before the spy).
    emit m_app->sWebCall(message(marker, QJsonValue()), m_app->pageType(), m_app->pageId(), m_server.baseUrl());
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0).toString() == marker, 5000);
}

QStringList TestPageMessages::shownPages() const
{
    QStringList shown;
    for (const QString &name : kPages) {
        if (!m_host->findChild<QWidget *>(name)->isHidden())
            shown << name;
    }
    return shown;
}

QStringList TestPageMessages::pageGot(CefViewWidget *view) const
{
    return evalInView(view, QStringLiteral("window.got")).toStringList();
}

void TestPageMessages::messages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    // What follows: "page:<shown pages>", "tabs:<new tabs>", "opened:<url>",
    // "index:<n>", "language:<code>" or "nothing" (no page change, nothing
    // opened).
    QTest::addColumn<QString>("effect");

    QTest::newRow("to-sites") << "to-sites" << QByteArray("{}") << "page:mid_siteswd";
    QTest::newRow("to-page") << "to-page" << QByteArray(R"({"link":"SERVER/page"})") << "page:mid_topage_wd";
    QTest::newRow("page-close") << "page-close" << QByteArray("{}") << "page:mid_home_page";
    QTest::newRow("search-history") << "search-history" << QByteArray(R"(["cats"])") << "page:";
    QTest::newRow("search-history empty") << "search-history" << QByteArray("[]") << "nothing";
    // Only the text "true" asks for a new tab; otherwise the blank tab
    // takes the address.
    QTest::newRow("openBrowser, boolean") << "openBrowser" << QByteArray(R"({"link":"SERVER/page","new_tab":true})")
                                          << "tabs:0";
    QTest::newRow("openBrowser, text") << "openBrowser" << QByteArray(R"({"link":"SERVER/page","new_tab":"true"})")
                                       << "tabs:1";
    QTest::newRow("download-index") << "download-index" << QByteArray(R"({"index":3})") << "index:3";
    QTest::newRow("download-index as text") << "download-index" << QByteArray(R"({"index":"3"})") << "index:0";
    QTest::newRow("multi-language") << "multi-language" << QByteArray(R"({"language":"de"})") << "language:de";
    QTest::newRow("multi-language empty") << "multi-language" << QByteArray(R"({"language":""})") << "language:en";
    QTest::newRow("open-outside-browser") << "open-outside-browser" << QByteArray(R"("https://site.example/a b")")
                                          << "opened:https://site.example/a%20b";
    QTest::newRow("open-outside-browser, file") << "open-outside-browser" << QByteArray(R"("file:///etc/hostname")")
                                                << "nothing";
    QTest::newRow("open-outside-browser, script") << "open-outside-browser"
                                                  << QByteArray(R"x("javascript:alert(1)")x") << "nothing";
    QTest::newRow("mail-to") << "mail-to" << QByteArray(R"({"link":"mailto:help@site.example?subject=Hi&body=Hello"})")
                             << "opened:mailto:help@site.example?subject=Hi&body=Hello%0AProduct%3A%20";
    // Without "&body=" the completed body becomes the body item.
    QTest::newRow("mail-to without body") << "mail-to" << QByteArray(R"({"link":"mailto:help@site.example?subject=Hi"})")
                                          << "opened:mailto:help@site.example?subject=Hi&body=%0AProduct%3A%20";
    QTest::newRow("mail-to, not a mail link") << "mail-to" << QByteArray(R"({"link":"https://site.example/?x&body=1"})")
                                              << "nothing";
    QTest::newRow("unknown key") << "no-such-key" << QByteArray("{}") << "nothing";
}

void TestPageMessages::messages()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, effect);

    value.replace("SERVER", m_server.baseUrl().toUtf8());
    const QJsonDocument document = QJsonDocument::fromJson("[" + value + "]");
    QVERIFY(document.isArray());
    const QStringList before = shownPages();
    auto *pane = m_host->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
    const int tabsBefore = pane->tabWidget()->tabCount();
    send(m_app, key, document.array().first());

    const QString kind = effect.section(QLatin1Char(':'), 0, 0);
    const QString what = effect.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("page")) {
        QCOMPARE(shownPages().join(QLatin1Char(',')), what);
    } else if (kind == QLatin1String("tabs")) {
        QCOMPARE(shownPages(), QStringList{"mid_siteswd"});
        QCOMPARE(pane->tabWidget()->tabCount() - tabsBefore, what.toInt());
        if (what == QLatin1String("0"))
            QVERIFY(!pane->currentBrowser()->isBlank());
    } else if (kind == QLatin1String("opened")) {
        QCOMPARE(m_actions->urls.size(), 1);
        const QString opened = m_actions->urls.first().toString(QUrl::FullyEncoded);
        QVERIFY2(opened.startsWith(what), qPrintable(opened));
    } else if (kind == QLatin1String("index")) {
        QCOMPARE(m_host->downloadIndex(), what.toInt());
    } else if (kind == QLatin1String("language")) {
        QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), what);
        QCOMPARE(CefBridge::instance()->language(), what);
    } else {
        QCOMPARE(shownPages(), before);
        QVERIFY(m_actions->urls.isEmpty());
    }
    if (kind != QLatin1String("opened"))
        QVERIFY(m_actions->urls.isEmpty());
}

void TestPageMessages::keywordReachesTheSearchPage()
{
    QSignalSpy texts(m_host.data(), &MainMidWidget::searchTextUpdate);
    send(m_app, QStringLiteral("to-search"), QJsonObject{{"search", QStringLiteral("  ") + kAwkward + QStringLiteral(" ")}});
    QCOMPARE(shownPages(), QStringList{"mid_search_home"});
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().at(0).toString(), kAwkward);
    QCOMPARE(m_host->pendingKeyword(), kAwkward);
    // The keyword goes through the address step (percent-encoded) and stays
    // one string argument.
    const QString expected = QStringLiteral("search:") + QUrl::fromEncoded(kAwkward.toUtf8()).toString();
    QVERIFY(expected.contains(QLatin1Char('\'')));
    QTRY_COMPARE(pageGot(m_app), QStringList{expected});

    // When the search page says it is ready, it gets the keyword as given.
    send(m_app, QStringLiteral("search_page_ready"), QJsonObject());
    QTRY_COMPARE(pageGot(m_app), (QStringList{expected, QStringLiteral("search:") + kAwkward}));
}

void TestPageMessages::detailUrlCarriesPageAndIndex()
{
    QSignalSpy parsed(Zarovudoridera::instance(), &Zarovudoridera::sParseUtubedlUrl);
    send(m_app, QStringLiteral("download-index"), QJsonObject{{"index", 5}});
    // On the Sites page the parse belongs to the pane's current tab.
    send(m_app, QStringLiteral("to-sites"), QJsonObject());
    const int tabId = m_host->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"))->currentBrowser()->pageId();
    QVERIFY(tabId != -1);
    send(m_app, QStringLiteral("detail-url"), QJsonObject{{"url", m_server.url(QStringLiteral("/page"))}});
    QTRY_COMPARE_WITH_TIMEOUT(parsed.count(), 1, 20000);
    QCOMPARE(parsed.first().at(3).toInt(), tabId);
    QCOMPARE(parsed.first().at(4).toInt(), 5);

    // Elsewhere it belongs to the host's page.
    m_host->onSwitchToPage(0x80, false);
    send(m_app, QStringLiteral("detail-url"), QJsonObject{{"url", m_server.url(QStringLiteral("/page"))}});
    QTRY_COMPARE_WITH_TIMEOUT(parsed.count(), 2, 20000);
    QCOMPARE(parsed.last().at(3).toInt(), 0x80);
}

void TestPageMessages::foldersReachTheSender_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("stored");
    QTest::newRow("change-location") << "change-location" << "change" << false;
    QTest::newRow("download-location") << "download-location" << "download" << true;
}

void TestPageMessages::foldersReachTheSender()
{
    QFETCH(QString, key);
    QFETCH(QString, function);
    QFETCH(bool, stored);

    const QString before = StoragePath::instance()->currentLocation(false);
    // Cancelled: nothing happens.
    send(m_app, key, QJsonObject());
    QCOMPARE(m_chooserCalls, QStringList{QStringLiteral("Change file location|") + before});
    QTest::qWait(100);
    QVERIFY(pageGot(m_app).isEmpty());

    // A second page of the program shows the page host too; only the one
    // that asked gets the answer.
    CefViewWidget *other = makeView(PAGE_SEARCH, false, QStringLiteral("/app"));
    const QString folder = QDir::homePath() + QStringLiteral("/choice ") + kAwkward;
    QVERIFY(QDir().mkpath(folder));
    m_chooserAnswer = folder;
    send(other, key, QJsonObject());
    QTRY_COMPARE(pageGot(other), QStringList{function + QLatin1Char(':') + folder + QLatin1Char('/')});
    QVERIFY(pageGot(m_app).isEmpty());
    // Stored with "/" separators only.
    const QString storedFolder = QString(folder + QLatin1Char('/')).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QCOMPARE(StoragePath::instance()->currentLocation(false) == storedFolder, stored);
    if (stored)
        StoragePath::instance()->setGlobalLocation(before);
    CefBridge::instance()->closeAppView(other->pageId(), -1);
}

void TestPageMessages::saveInfo()
{
    // Not a web address: no question, no download.
    send(m_app, QStringLiteral("save-info"), QJsonObject{{"url", QStringLiteral("file:///etc/hostname")}});
    QVERIFY(m_chooserCalls.isEmpty());

    const QString url = m_server.url(QStringLiteral("/pictures/sunset.png"));
    send(m_app, QStringLiteral("save-info"), QJsonObject{{"url", url}});
    QCOMPARE(m_chooserCalls, QStringList{QStringLiteral("Save File|sunset.png|Images (*.png *.jpg)")});

    const QString path = QDir::homePath() + QStringLiteral("/saved.png");
    m_chooserAnswer = path;
    send(m_app, QStringLiteral("save-info"), QJsonObject{{"url", url}});
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(path).size(), qint64(300), 10000);
}

void TestPageMessages::popPageAndLoginText()
{
    QSignalSpy full(Pages::instance(), &Pages::sOpenFullWebviewUrl);
    QSignalSpy login(m_host.data(), &MainMidWidget::changeLoginText);
    send(m_app, QStringLiteral("to-pop-page"), QJsonObject{{"link", m_server.url(QStringLiteral("/page"))}});
    QCOMPARE(full.count(), 1);
    QCOMPARE(full.first().at(0).toString(), m_server.url(QStringLiteral("/page")));
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.first().at(1).toInt(), 2);
    send(m_app, QStringLiteral("main-full-page-close"), QJsonObject());
    QCOMPARE(login.count(), 2);
    QCOMPARE(login.last().at(0).toString(), QString());
    QCOMPARE(login.last().at(1).toInt(), 0);
}

void TestPageMessages::downloadGuideLeadsToHelp()
{
    send(m_app, QStringLiteral("download-guide"), QJsonObject());
    auto *guide = m_host->findChild<HowToDownload10 *>();
    QVERIFY(guide);
    QTRY_VERIFY(guide->isVisible());
    emit guide->sOpenHelpCenter();
    QCOMPARE(shownPages(), QStringList{"mid_topage_wd"});
    QCOMPARE(m_host->toPageView()->pageType(), int(PAGE_HELP));
    guide->close();
}

void TestPageMessages::framedDialogAnswers()
{
    // While a framed dialog shows, "page-close" goes back in its own page
    // and leaves the pages as they are; "user-renovate" with "close"
    // closes it.
    QString backAt;
    QStringList shownWhileOpen;
    ModalAutoAnswer answer([&](QWidget *modal) {
        auto *view = modal->findChild<CefViewWidget *>();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);
        view->navigateToUrl(m_server.url(QStringLiteral("/app")));
        QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl().path() == QLatin1String("/app") && view->isLoadFinished(), 20000);
        send(m_app, QStringLiteral("page-close"), QJsonObject());
        QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl().path() == QLatin1String("/page"), 20000);
        backAt = view->currentUrl().path();
        shownWhileOpen = shownPages();
        send(m_app, QStringLiteral("user-renovate"), QJsonObject{{"close", true}});
    });
    Pages::instance()->openFrameUrl(m_server.url(QStringLiteral("/page")));
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(backAt, QStringLiteral("/page"));
    QCOMPARE(shownWhileOpen, QStringList{"mid_downloadingwd"});
    QVERIFY(m_host->frameWebview());
    QVERIFY(!m_host->frameWebview()->isVisible());

    // Without a dialog showing, "page-close" goes home.
    send(m_app, QStringLiteral("page-close"), QJsonObject());
    QCOMPARE(shownPages(), QStringList{"mid_home_page"});
}

void TestPageMessages::tabsMayOnlyOpenTheBrowser()
{
    CefViewWidget *tab = makeView(PAGE_BROWSER_TAB, true, QStringLiteral("/page"));
    send(tab, QStringLiteral("to-sites"), QJsonObject());
    send(tab, QStringLiteral("open-outside-browser"), QStringLiteral("https://site.example/"));
    QCOMPARE(shownPages(), QStringList{"mid_downloadingwd"});
    QVERIFY(m_actions->urls.isEmpty());
    send(tab, QStringLiteral("openBrowser"), QJsonObject{{"link", m_server.url(QStringLiteral("/page"))}});
    QCOMPARE(shownPages(), QStringList{"mid_siteswd"});
    CefBridge::instance()->closePage(tab->pageId());
}

void TestPageMessages::toPageViewAsksForSites()
{
    // A page of the maker's server, opened in the to-page view, asks for
    // the Sites page itself.
    send(m_app, QStringLiteral("to-page"), QJsonObject{{"link", m_server.url(QStringLiteral("/tosites"))}});
    QCOMPARE(shownPages(), QStringList{"mid_topage_wd"});
    QVERIFY(m_host->toPageView());
    QTRY_COMPARE_WITH_TIMEOUT(shownPages(), QStringList{"mid_siteswd"}, 20000);
    QCOMPARE(m_host->pageHistory().last(), 0x4);
}

VELKORA_WEB_TEST_MAIN(TestPageMessages)
#include "tst_page_messages.moc"
