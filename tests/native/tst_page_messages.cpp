// The page host's answers to the in-app pages' messages, sent as the pages
// send them: from a view on the maker's page host, through the web bridge.
#include "tests/engine/DownloadFixture.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/PostedTurn.h"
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
    // Constructing the object installs it and destroying it leaves no instance installed, whatever
    // was there before. So only one may exist at a time, and its lifetime marks the span in which
    // addresses are recorded.
    RecordingActions() { DesktopActions::setInstance(this); }
    ~RecordingActions() override { DesktopActions::setInstance(nullptr); }
    void openFolder(const QString &) override {}
    void showFile(const QString &) override {}
    void openFile(const QString &) override {}
    // Only addresses are kept, because the tests compare nothing else; the folder and file calls
    // above are swallowed so that none of them acts on the real desktop.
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

// Object names looked up below the page host. shownPages() uses each result without a null check,
// so every name here must belong to an existing widget, and its answer lists pages in this order.
const QStringList kPages = {"mid_home_page", "mid_search_home", "mid_search_page", "mid_siteswd",
                            "mid_downloadingwd", "main_downloadedwd", "mid_topage_wd", "mid_products_page_wd"};

// Text with every character that could end a quoted script string.
const QString kAwkward = QStringLiteral("a\"b'c\\d\ne");

// What a local file holds that no download may copy.
const QByteArray kSecret = "PRIVATE-LOCAL-FILE-4711";

} // namespace

// Each test function, and each data row, starts from the window, host, program page and recorder
// that init() builds, while the server, bridge and chooser hooks last for the whole run. Tests act
// through send() and then read the result from shownPages(), pageGot(), the signal spies or the
// recorder.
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
    void localAddressesOpenNothing_data();
    void localAddressesOpenNothing();
    void localLinksCopyNothing_data();
    void localLinksCopyNothing();
    void activeExtensionsTakeTheDefault_data();
    void activeExtensionsTakeTheDefault();
    void filePageReadsNoOtherFile();

private:
    // The view is created with the test window as its parent, so callers don't delete it; those
    // that make an extra one close it at the bridge themselves.
    CefViewWidget *makeView(int pageType, bool tab, const QString &path);
    // Sends a message as the view's page would, and returns once the page
    // host has handled it.
    void send(CefViewWidget *view, const QString &key, const QJsonValue &value);
    QStringList shownPages() const;
    QStringList pageGot(CefViewWidget *view) const;
    // A local file only this test knows, with its address.
    QUrl secretFile();
    // Sends a web picture download and waits for the file: the engine has
    // taken every request sent before it.
    void downloadSentinel(const QString &name);

    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    QWidget *m_window = nullptr;
    // Belongs to the window; the pointer clears itself when cleanup() deletes that.
    QPointer<MainMidWidget> m_host;
    // The program page that most messages come from and that carries the marker in send(). It
    // clears itself when the view goes, so cleanup() can still test it after deleting the window.
    QPointer<CefViewWidget> m_app;
    RecordingActions *m_actions = nullptr;
    // One entry for each question asked: the caption and the start folder, or the caption,
    // suggested name and filter, joined with "|". An empty list proves that nobody was asked.
    QStringList m_chooserCalls;
    // What the next folder or save question returns. Empty stands for a cancelled dialog, and
    // init() resets it to that.
    QString m_chooserAnswer;
    // Counts on through the whole run and is never reset, so no two calls of send() share a
    // marker.
    int m_marker = 0;
};

void TestPageMessages::initTestCase()
{
    // A failed check in this function makes Qt Test skip the test functions, which is right here
    // because all of them load pages from this server.
    QVERIFY(m_server.start());
    m_standIn = std::make_unique<MakerStandIn>(m_server);
    m_standIn->pointProgramHere();
    m_server.setRoute(QStringLiteral("/app"), TestServer::Route::text(kAppPage, "text/html"));
    m_server.setRoute(QStringLiteral("/tosites"), TestServer::Route::text(kToSitesPage, "text/html"));
    m_server.setRoute(QStringLiteral("/page"), TestServer::Route::text("<html><body>page</body></html>", "text/html"));
    // The body is 300 plain bytes, not a real picture. The download tests recognise a finished
    // file by exactly this size.
    m_server.setRoute(QStringLiteral("/pictures/sunset.png"),
                      TestServer::Route::text(QByteArray(300, 'p'), "image/png"));
    QVERIFY(DownloadFixture::setUp(m_server));
    // The bridge has to exist before init() runs, since makeView() takes page ids from it and
    // registers views with it.
    CefBridge::createInstance(nullptr);
    Config::setQuitHook([] {});
    AutoCloseFloatTip::setCloseDelay(50);
    // Both choosers answer at once from m_chooserAnswer without showing a dialog. They read the
    // member when called, so a test can change the answer between two messages.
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
    // The hooks capture this test object, so they are taken out before it is destroyed.
    FolderChooser::setChooser(nullptr);
    FolderChooser::setSaveChooser(nullptr);
    DownloadFixture::tearDown();
}

void TestPageMessages::init()
{
    // A new window for each test or data row, so shown pages, tabs and page history don't carry
    // over from one to the next.
    m_window = new QWidget;
    m_window->resize(1024, 660);
    m_host = new MainMidWidget(m_window);
    // Leaves 48 pixels above the host and fills the rest of the window: 48 + 612 = 660.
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
    // The "tabs:0" row and the local address tests rely on this starting state: a tab that is no
    // longer blank means that an address was taken.
    QVERIFY(pane->currentBrowser()->isBlank());
    m_app = makeView(PAGE_SEARCH, false, QStringLiteral("/app"));
    // Installed last, so the recorder holds nothing from the setup, and replaced for each test, so
    // a count of 1 means this test's message.
    m_actions = new RecordingActions;
    m_chooserCalls.clear();
    m_chooserAnswer.clear();
}

void TestPageMessages::cleanup()
{
    // Removing the recorder also clears the installed instance; the next init() puts a new one in
    // place.
    delete m_actions;
    m_actions = nullptr;
    delete m_window;
    m_window = nullptr;
    if (m_app)
        CefBridge::instance()->closeAppView(m_app->pageId(), -1);
    // The "multi-language" rows change a program-wide setting. Going back to English keeps a
    // switch to "de" from reaching the rows that expect "en".
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
}

// Gives the view an id, connects it to the bridge and registers it as a browser tab or a program
// page before waiting for it to load. The kind of registration matters to the tests, because the
// page host accepts fewer messages from tabs.
CefViewWidget *TestPageMessages::makeView(int pageType, bool tab, const QString &path)
{
    CefBridge *bridge = CefBridge::instance();
    QCefSetting setting;
    auto *view = new CefViewWidget(m_server.url(path), &setting, pageType, m_window);
    // The id is set before the view is registered and before send() passes it on; replies and the
    // closing calls find the view by it.
    view->setPageId(bridge->newPageId());
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    if (tab)
        bridge->addBrowserView(view);
    else
        bridge->addAppView(view);
    view->setGeometry(0, 0, 200, 100);
    // Puts the small view below its siblings in the window, so it doesn't cover the page host.
    view->lower();
    view->show();
    // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
    // can't do, hence the lambda. A timeout is recorded as a failure, but the view is still
    // returned and the caller goes on.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000); }();
    return view;
}

void TestPageMessages::send(CefViewWidget *view, const QString &key, const QJsonValue &value)
{
    // Raised before use, so the first message of the run is followed by "marker-1".
    const QString marker = QStringLiteral("marker-%1").arg(++m_marker);
    // Created before anything is sent, and new for each call, so it only holds notifications from
    // this message onwards.
    QSignalSpy spy(CefBridge::instance(), &CefBridge::webJsNotify);
    // Builds the text a page passes to the bridge, for example {"key":"to-sites","value":{}}. The
    // marker's empty value is written as null.
    const auto message = [](const QString &k, const QJsonValue &v) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"key", k}, {"value", v}}).toJson(QJsonDocument::Compact));
    };
    // The signal is emitted directly with the view's own type and id, so the page host sees this
    // view as the sender even though no script runs in it.
    emit view->sWebCall(message(key, value), view->pageType(), view->pageId(), m_server.baseUrl());
    // A message of the program's own page behind it: once it is out, the
    // page host has handled the first (it is connected before the spy).
    emit m_app->sWebCall(message(marker, QJsonValue()), m_app->pageType(), m_app->pageId(), m_server.baseUrl());
    // Waiting keeps the event loop running, so queued deliveries arrive. On a timeout only this
    // function returns; the failure is recorded and the calling test continues with its next line.
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0).toString() == marker, 5000);
}

QStringList TestPageMessages::shownPages() const
{
    QStringList shown;
    for (const QString &name : kPages) {
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also
        // depend on its parents being shown.
        if (!m_host->findChild<QWidget *>(name)->isHidden())
            shown << name;
    }
    return shown;
}

// Returns the calls the page recorded, in the order they came. Only views showing "/app" define
// window.got.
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
    // SERVER stands for the test server's address, which messages() fills in, as it isn't known
    // when this table is written.
    QTest::newRow("to-page") << "to-page" << QByteArray(R"({"link":"SERVER/page"})") << "page:mid_topage_wd";
    QTest::newRow("page-close") << "page-close" << QByteArray("{}") << "page:mid_home_page";
    // Nothing after the colon means that none of the pages in kPages may be shown, which differs
    // from "nothing", where the pages stay as they were.
    QTest::newRow("search-history") << "search-history" << QByteArray(R"(["cats"])") << "page:";
    QTest::newRow("search-history empty") << "search-history" << QByteArray("[]") << "nothing";
    // Only the text "true" asks for a new tab; otherwise the blank tab
    // takes the address.
    QTest::newRow("openBrowser, boolean") << "openBrowser" << QByteArray(R"({"link":"SERVER/page","new_tab":true})")
                                          << "tabs:0";
    // The only difference from the row above is the quotes around true, and it decides between one
    // new tab and none.
    QTest::newRow("openBrowser, text") << "openBrowser" << QByteArray(R"({"link":"SERVER/page","new_tab":"true"})")
                                       << "tabs:1";
    QTest::newRow("download-index") << "download-index" << QByteArray(R"({"index":3})") << "index:3";
    // The quoted "3" is not converted to a number; the index ends up as 0, not 3.
    QTest::newRow("download-index as text") << "download-index" << QByteArray(R"({"index":"3"})") << "index:0";
    QTest::newRow("multi-language") << "multi-language" << QByteArray(R"({"language":"de"})") << "language:de";
    QTest::newRow("multi-language empty") << "multi-language" << QByteArray(R"({"language":""})") << "language:en";
    // Not a language of the interface: nothing switches.
    QTest::newRow("multi-language, query text") << "multi-language" << QByteArray(R"({"language":"de&x=1"})")
                                                << "language:en";
    // The value is a bare string here, not an object. The blank in it has to arrive encoded as
    // %20.
    QTest::newRow("open-outside-browser") << "open-outside-browser" << QByteArray(R"("https://site.example/a b")")
                                          << "opened:https://site.example/a%20b";
    QTest::newRow("open-outside-browser, file") << "open-outside-browser" << QByteArray(R"("file:///etc/hostname")")
                                                << "nothing";
    // The raw string needs the delimiter x, because alert(1) is followed by a quote, and that pair
    // of characters would end a plain raw string.
    QTest::newRow("open-outside-browser, script") << "open-outside-browser"
                                                  << QByteArray(R"x("javascript:alert(1)")x") << "nothing";
    // The program completes the body with a line break and "Product: ", encoded as
    // %0AProduct%3A%20. Whatever follows that is left open, as the test only compares the
    // beginning.
    QTest::newRow("mail-to") << "mail-to" << QByteArray(R"({"link":"mailto:help@site.example?subject=Hi&body=Hello"})")
                             << "opened:mailto:help@site.example?subject=Hi&body=Hello%0AProduct%3A%20";
    // Without "&body=" the completed body becomes the body item.
    QTest::newRow("mail-to without body") << "mail-to" << QByteArray(R"({"link":"mailto:help@site.example?subject=Hi"})")
                                          << "opened:mailto:help@site.example?subject=Hi&body=%0AProduct%3A%20";
    // Only the recipient, the subject and the body go to the mail program:
    // no further recipients, no attachment.
    QTest::newRow("mail-to, extra parameters")
        << "mail-to"
        << QByteArray(R"({"link":"mailto:help@site.example,b@x.example?to=c@x.example&cc=d@x.example&bcc=e@x.example)"
                      R"(&attach=/etc/passwd&subject=Hi&body=Hello&attach=/etc/shadow"})")
        << "opened:mailto:help@site.example?subject=Hi&body=Hello%26attach%3D%2Fetc%2Fshadow%0AProduct%3A%20";
    // The attachment item is dropped although it comes first, the subject behind it is kept, and a
    // body is added as in the row without one.
    QTest::newRow("mail-to without body, extra parameters")
        << "mail-to" << QByteArray(R"({"link":"mailto:help@site.example?attachment=/etc/passwd&subject=Hi"})")
        << "opened:mailto:help@site.example?subject=Hi&body=%0AProduct%3A%20";
    // The scheme decides: an address with "body=" in it still opens nothing when it is not a
    // mailto link.
    QTest::newRow("mail-to, not a mail link") << "mail-to" << QByteArray(R"({"link":"https://site.example/?x&body=1"})")
                                              << "nothing";
    QTest::newRow("unknown key") << "no-such-key" << QByteArray("{}") << "nothing";
}

// Sends one row's message from the program page and checks the effect by its kind. The state
// before sending is noted first, because tab counts and "nothing" are judged by comparison.
void TestPageMessages::messages()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, effect);

    value.replace("SERVER", m_server.baseUrl().toUtf8());
    // Some values are bare strings, while a JSON document is an array or an object at the top.
    // Wrapping the value in brackets lets one path parse every row, and first() takes it out
    // again.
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
        // No new tab is only right if the existing one took the address, so it must have stopped
        // being blank.
        if (what == QLatin1String("0"))
            QVERIFY(!pane->currentBrowser()->isBlank());
    } else if (kind == QLatin1String("opened")) {
        QCOMPARE(m_actions->urls.size(), 1);
        // Compared fully encoded, so that %20, %0A and %26 in the table match literally and are
        // not decoded for display.
        const QString opened = m_actions->urls.first().toString(QUrl::FullyEncoded);
        QVERIFY2(opened.startsWith(what), qPrintable(opened));
    } else if (kind == QLatin1String("index")) {
        QCOMPARE(m_host->downloadIndex(), what.toInt());
    } else if (kind == QLatin1String("language")) {
        QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), what);
        // The translator and the bridge each report a language, and the two must agree.
        QCOMPARE(CefBridge::instance()->language(), what);
    } else {
        QCOMPARE(shownPages(), before);
        QVERIFY(m_actions->urls.isEmpty());
    }
    // Holds for every other kind too: a message that changes a page, tab, index or language must
    // not also open something on the desktop.
    if (kind != QLatin1String("opened"))
        QVERIFY(m_actions->urls.isEmpty());
}

void TestPageMessages::keywordReachesTheSearchPage()
{
    QSignalSpy texts(m_host.data(), &MainMidWidget::searchTextUpdate);
    // Two blanks in front and one behind must be trimmed, while the line break inside the keyword
    // stays.
    send(m_app, QStringLiteral("to-search"), QJsonObject{{"search", QStringLiteral("  ") + kAwkward + QStringLiteral(" ")}});
    QCOMPARE(shownPages(), QStringList{"mid_search_home"});
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().at(0).toString(), kAwkward);
    // The host keeps the keyword, so that it can be handed over again once the search page reports
    // that it is ready.
    QCOMPARE(m_host->pendingKeyword(), kAwkward);
    // The keyword goes through the address step (percent-encoded) and stays
    // one string argument.
    const QString expected = QStringLiteral("search:") + QUrl::fromEncoded(kAwkward.toUtf8()).toString();
    // Makes sure the expected text still holds an apostrophe after the address step; without it
    // the comparison would say nothing about quoting.
    QVERIFY(expected.contains(QLatin1Char('\'')));
    QTRY_COMPARE(pageGot(m_app), QStringList{expected});

    // When the search page says it is ready, it gets the keyword as given.
    send(m_app, QStringLiteral("search_page_ready"), QJsonObject());
    // The parentheses around the list keep its comma from splitting the macro's arguments. The
    // second entry is the raw keyword, the first the one that went through the address step.
    QTRY_COMPARE(pageGot(m_app), (QStringList{expected, QStringLiteral("search:") + kAwkward}));
}

void TestPageMessages::detailUrlCarriesPageAndIndex()
{
    // The spy is set up before any message, as parsing finishes some time after send() has
    // returned; hence the long waits on its count.
    QueuedSpy parsed(Zarovudoridera::instance(), &Zarovudoridera::sParseUtubedlUrl);
    send(m_app, QStringLiteral("download-index"), QJsonObject{{"index", 5}});
    // On the Sites page the parse belongs to the pane's current tab.
    send(m_app, QStringLiteral("to-sites"), QJsonObject());
    const int tabId = m_host->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"))->currentBrowser()->pageId();
    QVERIFY(tabId != -1);
    send(m_app, QStringLiteral("detail-url"), QJsonObject{{"url", m_server.url(QStringLiteral("/page"))}});
    QTRY_COMPARE_WITH_TIMEOUT(parsed.count(), 1, 20000);
    // Argument 3 names the page the result belongs to, and argument 4 is the index set by the
    // earlier "download-index" message, here 5.
    QCOMPARE(parsed.first().at(3).toInt(), tabId);
    QCOMPARE(parsed.first().at(4).toInt(), 5);

    // Elsewhere it belongs to the host's page.
    m_host->onSwitchToPage(0x80, false);
    // The same address again, but now with the Downloading page in front, so the owner is 0x80 and
    // not the tab's id.
    send(m_app, QStringLiteral("detail-url"), QJsonObject{{"url", m_server.url(QStringLiteral("/page"))}});
    QTRY_COMPARE_WITH_TIMEOUT(parsed.count(), 2, 20000);
    QCOMPARE(parsed.last().at(3).toInt(), 0x80);
}

void TestPageMessages::foldersReachTheSender_data()
{
    // "function" is the prefix the page function writes into window.got; "stored" tells whether
    // the chosen folder also becomes the program's storage location.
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

    // Serves twice: it is the folder the chooser must start in, and the one put back at the end.
    const QString before = StoragePath::instance()->currentLocation(false);
    // Cancelled: nothing happens.
    send(m_app, key, QJsonObject());
    // Both messages ask with the same caption. The empty answer still counts as a question, so one
    // entry is expected.
    QCOMPARE(m_chooserCalls, QStringList{QStringLiteral("Change file location|") + before});
    // An answer goes to the page as a script, ahead of the one that reads.
    QVERIFY(postedEventsDelivered());
    QVERIFY(pageGot(m_app).isEmpty());

    // A second page of the program shows the page host too; only the one
    // that asked gets the answer.
    CefViewWidget *other = makeView(PAGE_SEARCH, false, QStringLiteral("/app"));
    // The name holds a quote, an apostrophe, a backslash and a line break, so the folder only
    // arrives whole if the script that carries it escapes all of them.
    const QString folder = QDir::homePath() + QStringLiteral("/choice ") + kAwkward;
    QVERIFY(QDir().mkpath(folder));
    m_chooserAnswer = folder;
    send(other, key, QJsonObject());
    // The page gets the folder with a "/" added at its end, for example "change:" followed by the
    // folder and "/".
    QTRY_COMPARE(pageGot(other), QStringList{function + QLatin1Char(':') + folder + QLatin1Char('/')});
    QVERIFY(pageGot(m_app).isEmpty());
    // Stored with "/" separators only.
    const QString storedFolder = QString(folder + QLatin1Char('/')).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Checks both ways: "download-location" must store the folder, and "change-location" must
    // leave the stored one different.
    QCOMPARE(StoragePath::instance()->currentLocation(false) == storedFolder, stored);
    // The location is shared by the whole run, so later downloads would otherwise go to this
    // folder.
    if (stored)
        StoragePath::instance()->setGlobalLocation(before);
    // cleanup() only closes m_app at the bridge, so the second page has to be closed here.
    CefBridge::instance()->closeAppView(other->pageId(), -1);
}

void TestPageMessages::saveInfo()
{
    // Not a web address: no question, no download.
    send(m_app, QStringLiteral("save-info"), QJsonObject{{"url", QStringLiteral("file:///etc/hostname")}});
    // The chooser was not called at all, which differs from a question that was cancelled.
    QVERIFY(m_chooserCalls.isEmpty());

    const QString url = m_server.url(QStringLiteral("/pictures/sunset.png"));
    send(m_app, QStringLiteral("save-info"), QJsonObject{{"url", url}});
    // The suggested name is the last part of the address. The answer is still empty here, so this
    // round ends with the question.
    QCOMPARE(m_chooserCalls, QStringList{QStringLiteral("Save File|sunset.png|Images (*.png *.jpg)")});

    const QString path = QDir::homePath() + QStringLiteral("/saved.png");
    m_chooserAnswer = path;
    send(m_app, QStringLiteral("save-info"), QJsonObject{{"url", url}});
    // A new QFileInfo is made on each try, so the size is read afresh; it is 0 until the file
    // exists and 300 when the whole body has been written.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(path).size(), qint64(300), 10000);
}

void TestPageMessages::popPageAndLoginText()
{
    QSignalSpy full(Pages::instance(), &Pages::sOpenFullWebviewUrl);
    QSignalSpy login(m_host.data(), &MainMidWidget::changeLoginText);
    send(m_app, QStringLiteral("to-pop-page"), QJsonObject{{"link", m_server.url(QStringLiteral("/page"))}});
    QCOMPARE(full.count(), 1);
    QCOMPARE(full.first().at(0).toString(), m_server.url(QStringLiteral("/page")));
    // Opening the full page also announces a login text, with 2 as the second argument; closing it
    // announces an empty text with 0.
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
    // Emits the guide's own signal in place of a click on its link.
    emit guide->sOpenHelpCenter();
    QCOMPARE(shownPages(), QStringList{"mid_topage_wd"});
    QCOMPARE(m_host->toPageView()->pageType(), int(PAGE_HELP));
    // Closed here so that the guide doesn't stay open over the rest of the test.
    guide->close();
}

void TestPageMessages::framedDialogAnswers()
{
    // While a framed dialog shows, "page-close" goes back in its own page
    // and leaves the pages as they are; "user-renovate" with "close"
    // closes it.
    QString backAt;
    QStringList shownWhileOpen;
    // Has to be in place before the dialog opens, as it runs while the dialog is showing. A failed
    // check inside returns from the lambda only, so the results are kept in variables and compared
    // after the dialog has closed.
    ModalAutoAnswer answer([&](QWidget *modal) {
        auto *view = modal->findChild<CefViewWidget *>();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);
        // Moves the dialog from "/page" to "/app", which gives its view a history entry to go back
        // to.
        view->navigateToUrl(m_server.url(QStringLiteral("/app")));
        QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl().path() == QLatin1String("/app") && view->isLoadFinished(), 20000);
        send(m_app, QStringLiteral("page-close"), QJsonObject());
        QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl().path() == QLatin1String("/page"), 20000);
        backAt = view->currentUrl().path();
        shownWhileOpen = shownPages();
        // Ends the dialog from inside the answer, which lets openFrameUrl() below return.
        send(m_app, QStringLiteral("user-renovate"), QJsonObject{{"close", true}});
    });
    Pages::instance()->openFrameUrl(m_server.url(QStringLiteral("/page")));
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(backAt, QStringLiteral("/page"));
    QCOMPARE(shownWhileOpen, QStringList{"mid_downloadingwd"});
    // Closing only hides the framed view; the host still has it, so it is the visibility that
    // tells whether a dialog is showing.
    QVERIFY(m_host->frameWebview());
    QVERIFY(!m_host->frameWebview()->isVisible());

    // Without a dialog showing, "page-close" goes home.
    send(m_app, QStringLiteral("page-close"), QJsonObject());
    QCOMPARE(shownPages(), QStringList{"mid_home_page"});
}

void TestPageMessages::tabsMayOnlyOpenTheBrowser()
{
    CefViewWidget *tab = makeView(PAGE_BROWSER_TAB, true, QStringLiteral("/page"));
    // Neither this message nor the next may have an effect, although both work when the program's
    // own page sends them.
    send(tab, QStringLiteral("to-sites"), QJsonObject());
    send(tab, QStringLiteral("open-outside-browser"), QStringLiteral("https://site.example/"));
    QCOMPARE(shownPages(), QStringList{"mid_downloadingwd"});
    QVERIFY(m_actions->urls.isEmpty());
    // The one message here that a tab may send. It gets through on the same view, which shows that
    // the two before it were refused and not lost.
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
    // No further message is sent by the test: the loaded page's own script asks through the
    // bridge, so this covers the real way from a page to the host.
    QTRY_COMPARE_WITH_TIMEOUT(shownPages(), QStringList{"mid_siteswd"}, 20000);
    QCOMPARE(m_host->pageHistory().last(), 0x4);
}

// Writes the file on the first call and finds it in place afterwards, so every test works with the
// same path and content. The address returned has the file scheme.
QUrl TestPageMessages::secretFile()
{
    const QString path = QDir::homePath() + QStringLiteral("/private/secret.txt");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write(kSecret);
    return QUrl::fromLocalFile(path);
}

// Names must differ from call to call: a file left by an earlier call would end the wait at once,
// before the engine had reached this request.
void TestPageMessages::downloadSentinel(const QString &name)
{
    const QJsonObject image{{"link", m_server.url(QStringLiteral("/pictures/sunset.png"))}};
    // The value 4 for "bit" goes with the "image" entry. No extension is given, so the file is
    // saved as ".jpg" in the image folder, though the address ends in ".png".
    send(m_app, QStringLiteral("download"),
         QJsonObject{{"name", name}, {"downloadInfo", QJsonObject{{"bit", 4}, {"image", image}}}});
    const QString path = DownloadFixture::downloadFolder() + QStringLiteral("image/") + name + QStringLiteral(".jpg");
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(path).size(), qint64(300), 20000);
}

void TestPageMessages::localAddressesOpenNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("address"); // SECRET: the local file's address
    QTest::newRow("openBrowser, file") << "openBrowser" << "link" << "SECRET";
    // The view would read an address without a scheme as a local path.
    QTest::newRow("openBrowser, path") << "openBrowser" << "link" << "PATH";
    QTest::newRow("openBrowser, script") << "openBrowser" << "link" << "javascript:alert(1)";
    // "page-frame" reads its address from "url", the other messages here from "link", which is why
    // the field is part of the row.
    QTest::newRow("page-frame, file") << "page-frame" << "url" << "SECRET";
    QTest::newRow("page-frame, path") << "page-frame" << "url" << "PATH";
    QTest::newRow("to-page, file") << "to-page" << "link" << "SECRET";
    QTest::newRow("to-pop-page, file") << "to-pop-page" << "link" << "SECRET";
}

void TestPageMessages::localAddressesOpenNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, field);
    QFETCH(QString, address);
    const QUrl secret = secretFile();
    // SECRET becomes the address with its file scheme, PATH the plain path of the same file.
    address.replace(QStringLiteral("SECRET"), secret.toString()).replace(QStringLiteral("PATH"), secret.toLocalFile());

    // The framed dialogs that open, by the address their view shows.
    QStringList framed;
    // Records and closes any dialog that opens, so a local address that did get through would show
    // up in the list and not block the test.
    ModalAutoAnswer answer([&](QWidget *modal) {
        auto *view = modal->findChild<CefViewWidget *>();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->isLoadFinished(), 20000);
        framed << view->currentUrl().toString();
        modal->close();
    });
    QSignalSpy full(Pages::instance(), &Pages::sOpenFullWebviewUrl);
    auto *pane = m_host->findChild<CefBrowserWidget *>(QStringLiteral("mid_siteswd"));
    const int tabsBefore = pane->tabWidget()->tabCount();
    const QStringList before = shownPages();
    // Asks for a new tab with the text "true", so an accepted address would show in the tab count
    // as well.
    send(m_app, key, QJsonObject{{field, address}, {"new_tab", "true"}});

    if (key == QLatin1String("page-frame")) {
        // The dialog comes after a delay: one asked for later opens after
        // it would have.
        const QString web = m_server.url(QStringLiteral("/page"));
        send(m_app, key, QJsonObject{{field, web}});
        QTRY_COMPARE_WITH_TIMEOUT(answer.answered(), 1, 20000);
        // Exactly one dialog, with the web address, means the local one never opened.
        QCOMPARE(framed, QStringList{web});
    }
    QCOMPARE(shownPages(), before);
    QCOMPARE(pane->tabWidget()->tabCount(), tabsBefore);
    QVERIFY(pane->currentBrowser()->isBlank());
    // The to-page view is still null in a new host, so a refused address must leave it that way.
    QVERIFY(!m_host->toPageView());
    QCOMPARE(full.count(), 0);
}

void TestPageMessages::localLinksCopyNothing_data()
{
    QTest::addColumn<QByteArray>("request"); // SECRET: the local file's address
    // A valid web video for the last two rows, where only the subtitles or the thumbnail is local.
    // The whole request must be dropped there, so the clip is not fetched either.
    const QByteArray web = R"({"link":"SERVER/media/clip.mp4","quality":360})";
    QTest::newRow("image") << QByteArray(R"({"ext":"txt","downloadInfo":{"bit":4,"image":{"link":"SECRET"}}})");
    QTest::newRow("video") << QByteArray(R"({"downloadInfo":{"bit":2,"video":{"link":"SECRET","quality":360}}})");
    QTest::newRow("audio")
        << QByteArray(R"({"ext":"mp3","downloadInfo":{"bit":1,"audio":{"link":"SECRET","quality":128}}})");
    QTest::newRow("subtitles") << QByteArray(R"({"subtitles":"SECRET","downloadInfo":{"bit":2,"video":)" + web + "}}");
    QTest::newRow("thumbnail") << QByteArray(R"({"thumbnail":"SECRET","downloadInfo":{"bit":2,"video":)" + web + "}}");
}

// Sends a request that names the local file, then a valid picture. Once the picture has arrived
// the engine is past the first request, and only then does finding nothing prove anything.
void TestPageMessages::localLinksCopyNothing()
{
    QFETCH(QByteArray, request);
    const QUrl secret = secretFile();
    request.replace("SECRET", secret.toEncoded()).replace("SERVER", m_server.baseUrl().toUtf8());
    QJsonObject object = QJsonDocument::fromJson(request).object();
    // A typing error in a row would give an empty object, and the test would then pass without
    // having asked for anything.
    QVERIFY(!object.isEmpty());
    const QString name = QStringLiteral("leak-") + QString::fromLatin1(QTest::currentDataTag());
    object.insert(QStringLiteral("name"), name);

    // The sentinel is sent while this spy is listening, so the expected 0 also relies on a picture
    // download inserting no library item.
    QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
    const int rowsBefore = DownloadFixture::libraryStates().size();
    send(m_app, QStringLiteral("download"), object);
    downloadSentinel(QStringLiteral("sentinel-") + QString::fromLatin1(QTest::currentDataTag()));

    // No item, no fetch, and no copy of the file anywhere the program keeps
    // downloads.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(DownloadFixture::libraryStates().size(), rowsBefore);
    QCOMPARE(m_server.requestCount(QStringLiteral("/media/clip.mp4")), 0);
    for (const QString &folder : {DownloadFixture::downloadFolder(), StoragePath::storagePath()}) {
        const QMap<QString, qint64> files = DownloadFixture::filesBelow(folder);
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(it.key());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Looks at the content and not the name, so a copy under any name or extension is
            // found.
            QVERIFY2(!file.readAll().contains(kSecret), qPrintable(it.key()));
        }
    }
}

void TestPageMessages::activeExtensionsTakeTheDefault_data()
{
    QTest::addColumn<QString>("ext");
    QTest::newRow("html") << "html";
    // Upper case, because the extension must be recognised however it is written.
    QTest::newRow("HTM") << "HTM";
    QTest::newRow("svg") << "svg";
    QTest::newRow("desktop") << "desktop";
}

void TestPageMessages::activeExtensionsTakeTheDefault()
{
    QFETCH(QString, ext);
    const QString name = QStringLiteral("active-") + ext;
    const QString folder = DownloadFixture::downloadFolder() + QStringLiteral("image/");
    const QJsonObject image{{"link", m_server.url(QStringLiteral("/pictures/sunset.png"))}};
    send(m_app, QStringLiteral("download"),
         QJsonObject{{"name", name}, {"ext", ext}, {"downloadInfo", QJsonObject{{"bit", 4}, {"image", image}}}});
    // The picture lands under the kind's default extension.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(folder + name + QStringLiteral(".jpg")).size(), qint64(300), 20000);
    // For "html" this means that active-html.jpg exists and active-html.html does not.
    QVERIFY(!QFile::exists(folder + name + QLatin1Char('.') + ext));

    // An audio item takes its kind's default too.
    QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
    // Here "bit" is 1, and the extension is checked on the inserted item, so the test needn't wait
    // for the file.
    const QJsonObject audio{{"link", m_server.url(QStringLiteral("/media/song.mp3"))}, {"quality", 128}};
    send(m_app, QStringLiteral("download"),
         QJsonObject{{"name", name}, {"ext", ext}, {"downloadInfo", QJsonObject{{"bit", 1}, {"audio", audio}}}});
    QVERIFY(!inserted.isEmpty());
    const LibraryItemPtr item = inserted.first().at(0).value<LibraryItemPtr>();
    QCOMPARE(item->format, QStringLiteral("mp3"));
    QVERIFY(item->path.endsWith(QStringLiteral(".mp3")));
    // Stops the item, so its download doesn't run on into the tests that follow.
    DataManage::instance()->pauseDownload(item);
}

void TestPageMessages::filePageReadsNoOtherFile()
{
    // A local page that reads another local file and sends what it got out
    // with a picture's address.
    const QUrl secret = secretFile();
    // Placed beside the secret file, so the relative name in the script leads to it.
    const QString page = QFileInfo(secret.toLocalFile()).path() + QStringLiteral("/reader.html");
    // The request is synchronous, so its outcome is known before the picture's address is built:
    // "read:" with the content, or "refused" if the browser throws. Encoding keeps the content a
    // single query value.
    const QByteArray html = R"html(<!DOCTYPE html><html><body><script>
var got;
try {
  var x = new XMLHttpRequest();
  x.open('GET', 'secret.txt', false);
  x.send();
  got = 'read:' + x.responseText;
} catch (e) {
  got = 'refused';
}
new Image().src = 'SERVER/leak?got=' + encodeURIComponent(got);
</script></body></html>)html";
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(html).replace("SERVER", m_server.baseUrl().toUtf8()));
    // Closed before the view loads it, so the whole page is on disk by then.
    file.close();
    // Only requests made by this page may count below.
    m_server.clearLog();
    QCefSetting setting;
    // Not made with makeView(): the page sends no messages, so it needs no page id and no place at
    // the bridge.
    auto *view = new CefViewWidget(QUrl::fromLocalFile(page).toString(), &setting, PAGE_HOME, m_window);
    view->setGeometry(0, 0, 200, 100);
    view->show();
    // The page reports in either case, so a timeout means the script didn't run and can't be
    // mistaken for a refusal.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/leak"), 1, 20000));
    QCOMPARE(m_server.requests(QStringLiteral("/leak")).first().query.queryItemValue(QStringLiteral("got")),
             QStringLiteral("refused"));
}

// The moc file included after this holds the class's meta-object code; it is needed here because a
// class with Q_OBJECT is defined in a source file and not in a header.
VELKORA_WEB_TEST_MAIN(TestPageMessages)
#include "tst_page_messages.moc"
