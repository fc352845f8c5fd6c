/*
 * Drives a whole browser pane, with its address field, parse button, tip, panel and tab head,
 * against a local web server. The pane is built anew for each test and data row, while the server,
 * the engine's site rules, the bridge and the shortened delays are set up once and shared. Tests
 * act on the tab or the pane and read widget state, at once where the effect comes within the
 * call, by polling where it waits for the engine or a timer. Those that compare positions first
 * let the start page's shake run out, because it moves the button.
 */
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "app/TextHelpers.h"
#include "engine/Zarovudoridera.h"
#include "search/WebParseWd.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefBrowserWidget.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/TabHeadBtnContainerWd.h"
#include "web/TabHeaderBtnWd.h"
#include "web/TabWidget.h"
#include "widgets/ArrowWidget.h"

#include <QAbstractAnimation>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

namespace {

const QByteArray kPage = "<html><head><title>Page</title></head><body>page</body></html>";

// Becomes the browser's shake delay in initTestCase(). Tests run the timers due within twice this
// time, 400 ms, so that the start page's shake has begun before they wait for its end.
constexpr int kShakeDelayMs = 200;
// The shake runs 2.5 s of wall time and ends at the first frame after
// that, however late: the wait covers a machine three times slower whose
// GUI thread is held up for seconds at a time.
const int kShakeEndMs = 10000 * TestEnv::timeScale();

// Looks for a running animation among all descendants of the button, so it depends on the shake
// being parented there. It is false before a shake starts as well as after it ends; callers must
// know that it has begun.
bool shaking(const QWidget *button)
{
    const auto animations = button->findChildren<QAbstractAnimation *>();
    return std::any_of(animations.begin(), animations.end(),
                       [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
}

// Two calls that build the same page address at different moments differ in the digits after dt=.
// Cutting them makes the rest comparable: "a?dt=17" becomes "a?dt=". The argument is a copy, so
// the caller's string stays as it was.
QString withoutStamp(QString url)
{
    return url.replace(QRegularExpression(QStringLiteral("dt=\\d*")), QStringLiteral("dt="));
}

// Translations with quotes, backslashes and markup in them: what a
// translator may well write.
class AwkwardTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no answer, and the lookup goes on to other
    // translators or the source text. So a few texts of one context change and the rest of the
    // interface keeps its wording.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MultiCefBrowser") != 0)
            return QString();
        const QByteArray text(source);
        if (text.startsWith("Authorize TikTok"))
            return QStringLiteral("Autorisez l'accès à TikTok, \"maintenant\"");
        if (text.startsWith("Authorize YouTube"))
            return QStringLiteral("YouTube's hint \\ </script><b>x</b>");
        if (text == "Log in")
            return QStringLiteral("S'identifier");
        return QString();
    }
    // A QTranslator into which no file was loaded reports itself empty. This one answers from
    // code, so it has to say that it holds translations.
    bool isEmpty() const override { return false; }
};

// Swallows what would otherwise go to the system opener.
class OpenerRecorder : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot and
    // keep the name given to setUrlHandler().
    void record(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

} // namespace

class TstBrowserTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void enterKey_data();
    void enterKey();
    void homeAddressLeavesFieldEmpty();
    void parseButton_data();
    void parseButton();
    void panelAsksToHide();
    void fullScreenHidesParseButton();
    void companionsAfterShake_data();
    void companionsAfterShake();
    void resizeDuringShake();
    void backToBlankThenLoad();
    void reportedAddresses();
    void tipWidth_data();
    void tipWidth();
    void signInHint_data();
    void signInHint();

private:
    // The lookups here start from m_pane on each call, because init() replaces the pane; a pointer
    // kept from one test would dangle in the next.
    MultiCefBrowser *tab() const { return m_pane->currentBrowser(); }
    QPushButton *parseBtn() const { return m_pane->findChild<QPushButton *>(QStringLiteral("link_parsebtn")); }
    ArrowWidget *tip() const { return m_pane->findChild<ArrowWidget *>(); }
    WebParseWd *panel() const { return m_pane->findChild<WebParseWd *>(); }
    QString tipText() const { return tip()->findChild<QLabel *>()->text(); }
    // Puts the local server's port behind any host name, so one server can stand for several
    // sites. The path must begin with a slash. It is filled in last, so percent signs in it are
    // not taken for placeholders.
    QString site(const QString &host, const QString &path) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_server.port()).arg(path);
    }

    TestServer m_server;
    QTemporaryDir m_dir;
    CefBrowserWidget *m_pane = nullptr;
    OpenerRecorder m_opener;
};

void TstBrowserTab::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setFallback(TestServer::Route::text(kPage, "text/html"));
    // The sign-in elements of both sites, for trying the hint scripts on.
    m_server.setRoute(QStringLiteral("/probe"), TestServer::Route::text(
        "<html><head><title>probe</title></head><body>"
        "<a id=\"app-header-login-button\" href=\"#\">Log in</a>"
        "<a id=\"yt\" aria-label=\"Sign in\" href=\"https://accounts.google.com/ServiceLogin?service=youtube\">Sign in</a>"
        "</body></html>", "text/html"));
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, m_server.baseUrl()));
    g_urlJson = QJsonObject{{"jsServerDirectory", "/client"}};

    // Site rules of the engine: list pages of one test site.
    QVERIFY(m_dir.isValid());
    const QString data = m_dir.path() + QStringLiteral("/appdata/");
    QVERIFY(QDir().mkpath(data + QStringLiteral(".link")));
    QFile sites(data + QStringLiteral(".link/sites.json"));
    QVERIFY(sites.open(QIODevice::WriteOnly));
    sites.write(R"({"sites":[{"name":"Vidhost","hosts":["vidhost.test"],"list":["/playlist"]}]})");
    // Closing writes out what QFile still buffers, so the rules are on disk before the engine is
    // pointed at the folder.
    sites.close();
    Zarovudoridera::instance()->checkUpdateYoutbueDl(data + QStringLiteral("\"") + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));

    CefBridge::createInstance(nullptr);
    qRegisterMetaType<CefViewWidget *>();
    // These delays are static, so they are set once, before init() builds the first pane. The tip
    // gets a whole minute, so it does not close by itself between a click and the check.
    MultiCefBrowser::setShakeDelay(kShakeDelayMs);
    MultiCefBrowser::setSignInHintDelay(100);
    CefBrowserWidget::setCloseDelay(200);
    ArrowWidget::setCloseDelay(60000);
    QDesktopServices::setUrlHandler(QStringLiteral("a"), &m_opener, "record");
}

void TstBrowserTab::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("a"));
}

// QtTest calls this before each test function and each data row, so no history, panel or button
// state carries over. The last check lets the tests use tab() without looking for null.
void TstBrowserTab::init()
{
    m_pane = new CefBrowserWidget;
    m_pane->resize(1000, 700);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane));
    QVERIFY(tab());
}

void TstBrowserTab::cleanup()
{
    delete m_pane;
    m_pane = nullptr;
}

void TstBrowserTab::enterKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("loaded"); // empty: the tab start page

    QTest::newRow("bare host") << "www.site.test/watch?v=1" << "http://www.site.test/watch?v=1";
    QTest::newRow("blanks around") << "  www.site.test  " << "http://www.site.test";
    QTest::newRow("scheme kept") << "https://www.site.test/a" << "https://www.site.test/a";
    QTest::newRow("any scheme kept") << "a://b" << "a://b";
    QTest::newRow("colon only") << "about:blank" << "http://about:blank";
    QTest::newRow("separator at the start") << "://x" << "http://://x";
    QTest::newRow("blanks only") << "   " << "";
}

// The load request is read from the bridge signal, so no page needs to arrive. The counts are
// compared right after the key press: a single Return gives one request and two pageLoaded signals
// before keyClick() is back.
void TstBrowserTab::enterKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, loaded);
    QSignalSpy loads(CefBridge::instance(), &CefBridge::toLoadUrl);
    QSignalSpy pageLoaded(tab(), &MultiCefBrowser::pageLoaded);
    auto *input = tab()->findChild<QLineEdit *>(QStringLiteral("llink_input"));
    input->setText(typed);
    QTest::keyClick(input, Qt::Key_Return);

    QCOMPARE(loads.count(), 1);
    const QString url = loads.first().at(2).toString();
    if (loaded.isEmpty())
        QCOMPARE(withoutStamp(url), withoutStamp(webPageUrl(PAGE_BROWSER_TAB)));
    else
        QCOMPARE(url, loaded);
    QCOMPARE(loads.first().at(1).toInt(), tab()->pageId());
    QCOMPARE(pageLoaded.count(), 2);
}

void TstBrowserTab::homeAddressLeavesFieldEmpty()
{
    auto *input = tab()->findChild<QLineEdit *>(QStringLiteral("llink_input"));
    tab()->loadUrl(site(QStringLiteral("sites.test"), QStringLiteral("/one")), false);
    QCOMPARE(input->text(), site(QStringLiteral("sites.test"), QStringLiteral("/one")));
    tab()->loadUrl(webPageUrl(PAGE_HOME), false);
    QCOMPARE(input->text(), QString());
}

// Exactly one of the three flags is true in each row, because a click has one of three results:
// the tip, a list search or the panel.
void TstBrowserTab::parseButton_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("nothingTip");
    QTest::addColumn<bool>("toList");
    QTest::addColumn<bool>("panelOpens");

    const QString port = QString::number(m_server.port());
    QTest::newRow("landing page") << "http://sites.test:" + port + "/explore" << true << false << false;
    QTest::newRow("site home") << "https://www.example.com" << true << false << false;
    // Known as a list page from the sites.json written in initTestCase(), which names this host
    // and /playlist. The TikTok addresses below are not in that file.
    QTest::newRow("engine list page") << "http://vidhost.test/playlist?id=3" << false << true << false;
    QTest::newRow("TikTok playlist") << "https://www.tiktok.com/@someone/playlist/mix-123" << false << true << false;
    QTest::newRow("TikTok user") << "https://www.tiktok.com/@someone" << false << true << false;
    QTest::newRow("TikTok tag") << "https://www.tiktok.com/tag/cats" << false << true << false;
    QTest::newRow("content page") << "http://sites.test:" + port + "/watch?v=1" << false << false << true;
}

// The checks follow the load call without waiting for a page, so the outcome rests on the address.
// That is why hosts outside the test server will do.
void TstBrowserTab::parseButton()
{
    QFETCH(QString, address);
    QFETCH(bool, nothingTip);
    QFETCH(bool, toList);
    QFETCH(bool, panelOpens);

    QSignalSpy lists(Pages::instance(), &Pages::sSearchPlaylistUrl);
    tab()->loadUrl(address, false);
    QPushButton *button = parseBtn();
    QCOMPARE(button->property("state").toString(), QStringLiteral("download"));
    QVERIFY(button->isVisible());
    button->click();

    QCOMPARE(tip()->isVisible(), nothingTip);
    if (nothingTip)
        QCOMPARE(tipText(), QStringLiteral("Nothing to parse. Please play videos or audio files first."));
    QCOMPARE(lists.count(), toList ? 1 : 0);
    if (toList)
        QCOMPARE(lists.first().first().toString(), address);
    QCOMPARE(panel()->isVisible(), panelOpens);
    QCOMPARE(panel()->url(), panelOpens ? address : QString());
    QCOMPARE(button->property("state").toString(), panelOpens ? QStringLiteral("close") : QStringLiteral("download"));
    if (!panelOpens)
        return;
    QCOMPARE(button->toolTip(), smallLabelHtml(QStringLiteral("Close")));

    // A second click closes the panel again.
    button->click();
    QVERIFY(!panel()->isVisible());
    QCOMPARE(button->property("state").toString(), QStringLiteral("download"));
    QCOMPARE(button->toolTip(), smallLabelHtml(QStringLiteral("Fast Download button")));
    QCOMPARE(lists.count(), 0);
}

// Button and panel must change together, whichever side starts it. If the panel closed and the
// button kept its close state, the next click would try to close what is already gone.
void TstBrowserTab::panelAsksToHide()
{
    const QString address = site(QStringLiteral("sites.test"), QStringLiteral("/watch?v=2"));
    tab()->loadUrl(address, false);
    parseBtn()->click();
    QVERIFY(panel()->isVisible());
    emit panel()->sHideWd();
    QVERIFY(!panel()->isVisible());
    QCOMPARE(parseBtn()->property("state").toString(), QStringLiteral("download"));
    // Every load closes it too.
    parseBtn()->click();
    QVERIFY(panel()->isVisible());
    tab()->loadUrl(address, false);
    QVERIFY(!panel()->isVisible());
    QCOMPARE(parseBtn()->property("state").toString(), QStringLiteral("download"));
}

void TstBrowserTab::fullScreenHidesParseButton()
{
    tab()->loadUrl(site(QStringLiteral("sites.test"), QStringLiteral("/watch?v=3")), false);
    QTRY_VERIFY_WITH_TIMEOUT(!tab()->isBlank(), 20000);
    QPushButton *button = parseBtn();
    QVERIFY(button->isVisible());
    m_pane->setParseButtonHidden(true);
    QVERIFY(button->isHidden());
    // Without the button the panel covers the page.
    QCOMPARE(panel()->geometry(), QRect(QPoint(0, 0), tab()->view()->size()));
    m_pane->setParseButtonHidden(false);
    QVERIFY(button->isVisible());
    // With the button back, the panel stands to its left with the bottom edges level.
    // QRect::right() is the last pixel inside, so with the button at x = 900 the panel would end
    // at 885, start at 348 and leave 14 free pixels.
    QCOMPARE(panel()->size(), QSize(538, 475));
    QCOMPARE(panel()->geometry().right(), button->x() - 15);
    QCOMPARE(panel()->geometry().bottom(), button->geometry().bottom());

    // The current tab's parse state is reset from the pane.
    button->click();
    QCOMPARE(button->property("state").toString(), QStringLiteral("close"));
    m_pane->resetParseButton();
    QCOMPARE(button->property("state").toString(), QStringLiteral("download"));
    QVERIFY(!panel()->isVisible());
}

void TstBrowserTab::companionsAfterShake_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("offered");
    QTest::newRow("page host") << m_server.url(QStringLiteral("/client/some/page")) << false;
    QTest::newRow("third-party site") << site(QStringLiteral("sites.test"), QStringLiteral("/clip?v=1")) << true;
    // The browser's own page, typed into the address field: nothing on it
    // to download.
    QTest::newRow("clear-data page") << QStringLiteral("chrome://settings/clearBrowserData") << false;
}

// The button's movement is the sign that the delay after a load has passed, so visibility is read
// after it; a button found hidden earlier would prove nothing.
void TstBrowserTab::companionsAfterShake()
{
    QFETCH(QString, address);
    QFETCH(bool, offered);
    QPushButton *button = parseBtn();
    // The pane's start page shakes the button too. Where that shake holds
    // it is no resting place: on a slow machine the start page's shake is
    // still under way here.
    QVERIFY(runTimersDueWithin(2 * kShakeDelayMs));
    // shaking() is false before the start too, so this wait means something because the timers
    // above have already run.
    QTRY_VERIFY_WITH_TIMEOUT(!shaking(button), kShakeEndMs);
    const int restingY = button->y();
    tab()->loadUrl(address, false);
    // The shake moves the button, hidden or not.
    QTRY_VERIFY_WITH_TIMEOUT(button->y() != restingY, 5000);
    QCOMPARE(button->isVisible(), offered);
    if (!offered)
        QVERIFY(!tip()->isVisible());
    // On its way the shake passes the resting place: only its end counts.
    QTRY_VERIFY_WITH_TIMEOUT(!shaking(button), kShakeEndMs);
    QCOMPARE(button->y(), restingY);
    if (offered)
        return;
    // Once the page is there, and after a full-screen video's end would
    // bring the button back.
    QTRY_VERIFY_WITH_TIMEOUT(!tab()->view()->currentUrl().isEmpty() && tab()->view()->isLoadFinished(), 20000);
    QVERIFY(!button->isVisible());
    // Hiding and showing again must not overrule the decision that this page offers no button.
    m_pane->setParseButtonHidden(true);
    m_pane->setParseButtonHidden(false);
    QVERIFY(!button->isVisible());
}

// The resting place at 1200 by 800 is measured while the button is still. The later shake begins
// at 1000 by 700 and must end exactly on the measured place.
void TstBrowserTab::resizeDuringShake()
{
    QPushButton *button = parseBtn();
    QVERIFY(runTimersDueWithin(2 * kShakeDelayMs));
    QTRY_VERIFY_WITH_TIMEOUT(!shaking(button), kShakeEndMs);
    m_pane->resize(1200, 800);
    const QPoint resting = button->pos();
    m_pane->resize(1000, 700);
    // Guards the test itself: if both sizes gave the same place, the final comparison would pass
    // without proving anything.
    QVERIFY(button->pos() != resting);

    tab()->loadUrl(site(QStringLiteral("sites.test"), QStringLiteral("/clip?v=2")), false);
    QTRY_VERIFY_WITH_TIMEOUT(shaking(button), 5000);
    // The window grows (is maximized, say) while the button shakes: the
    // shake goes on around the button's new place and ends on it.
    m_pane->resize(1200, 800);
    QTRY_VERIFY_WITH_TIMEOUT(!shaking(button), kShakeEndMs);
    QCOMPARE(button->pos(), resting);
}

// Walks the tab back past the start of its history, which blanks it and keeps it, and then opens
// an address again. The tab, its view and its page id must stay the same throughout, because the
// bridge finds the view by that id.
void TstBrowserTab::backToBlankThenLoad()
{
    MultiCefBrowser *t = tab();
    CefViewWidget *view = t->view();
    const int pageId = t->pageId();
    QTRY_VERIFY_WITH_TIMEOUT(!view->url().isEmpty() && view->isLoadFinished(), 20000);
    QSignalSpy blank(t, &MultiCefBrowser::backToBlank);
    // Walk back through whatever history the tab gathered on its way in.
    for (int i = 0; i < 5 && view->browserCanGoBack(); ++i) {
        // wait() counts signals that come after it begins, so this works because the view reports
        // the move from the event loop and not from inside onBack().
        QSignalSpy moved(view, &CefViewWidget::sUrlChanged);
        t->onBack();
        QVERIFY(moved.wait(5000));
    }
    QCOMPARE(blank.count(), 0);
    // With no history left, this one step blanks the tab, and the widgets have changed by the time
    // it returns. The view itself reaches about:blank later, hence the polling further down.
    t->onBack();

    QCOMPARE(blank.count(), 1);
    QVERIFY(t->isHidden());
    QVERIFY(t->isBlank());
    QVERIFY(!t->findChild<QPushButton *>(QStringLiteral("link_prebtn"))->isEnabled());
    QVERIFY(!t->findChild<QPushButton *>(QStringLiteral("link_forwardkbtn"))->isEnabled());
    QCOMPARE(t->findChild<QLineEdit *>(QStringLiteral("llink_input"))->text(), QString());
    QVERIFY(parseBtn()->isHidden());
    TabHeaderBtnWd *head = m_pane->tabWidget()->headContainer()->findChild<TabHeaderBtnWd *>();
    QCOMPARE(head->title(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(view->currentUrl(), QUrl(QStringLiteral("about:blank")), 10000);
    QCOMPARE(t->pageId(), pageId);
    QVERIFY(t->isBlank());

    // The next address goes into this tab, through the same view.
    const QString address = site(QStringLiteral("sites.test"), QStringLiteral("/after-blank"));
    m_pane->openUrl(address, false);
    QCOMPARE(m_pane->tabWidget()->tabCount(), 1);
    QCOMPARE(tab(), t);
    QCOMPARE(t->pageId(), pageId);
    QCOMPARE(CefBridge::instance()->findBrowserView(pageId), view);
    QVERIFY(!t->isHidden());
    QVERIFY(view->isVisible());
    QVERIFY(!t->isBlank());
    QTRY_COMPARE_WITH_TIMEOUT(view->currentUrl(), QUrl(address), 10000);
    // The tab listens to its view again: the page's title reaches the head.
    QTRY_COMPARE_WITH_TIMEOUT(head->title(), QStringLiteral("Page"), 10000);
    QCOMPARE(t->findChild<QLineEdit *>(QStringLiteral("llink_input"))->text(), address);
    QTRY_VERIFY(t->findChild<QPushButton *>(QStringLiteral("link_prebtn"))->isEnabled());
}

void TstBrowserTab::reportedAddresses()
{
    MultiCefBrowser *t = tab();
    auto *input = t->findChild<QLineEdit *>(QStringLiteral("llink_input"));
    CefBridge *bridge = CefBridge::instance();
    const QString address = site(QStringLiteral("sites.test"), QStringLiteral("/Watch?v=AbC"));
    t->loadUrl(address, false);
    // Once the view has settled, the reports below are the only ones.
    QTRY_VERIFY_WITH_TIMEOUT(t->view()->currentUrl() == QUrl(address) && t->view()->isLoadFinished(), 20000);
    QCOMPARE(input->text(), address);
    // Another page id is not this tab's business.
    emit bridge->urlChanged(t->pageId() + 1, QUrl(site(QStringLiteral("sites.test"), QStringLiteral("/other"))));
    QCOMPARE(input->text(), address);
    // A report differing only in letter case changes nothing.
    emit bridge->urlChanged(t->pageId(), QUrl(site(QStringLiteral("sites.test"), QStringLiteral("/watch?v=abc"))));
    QCOMPARE(input->text(), address);
    // The tab holds /Watch?v=AbC and was told /watch?v=abc. It keeps its own spelling, in the
    // field as well as in currentUrl().
    QCOMPARE(t->currentUrl(), address);
    // A new address is taken over.
    const QString moved = site(QStringLiteral("sites.test"), QStringLiteral("/moved"));
    emit bridge->urlChanged(t->pageId(), QUrl(moved));
    QCOMPARE(input->text(), moved);
    QCOMPARE(t->currentUrl(), moved);
}

void TstBrowserTab::tipWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("default") << "" << 500;
    QTest::newRow("de") << "de" << 500;
    QTest::newRow("fr") << "fr" << 600;
    QTest::newRow("ja") << "ja" << 600;
    QTest::newRow("pl") << "pl" << 700;
}

void TstBrowserTab::tipWidth()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    LinkTranslatorManage::instance()->load(language);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    m_pane->resize(1200, 800);
    QPushButton *button = parseBtn();
    // On a slow machine the start page's shake may be under way still.
    QTRY_VERIFY_WITH_TIMEOUT(!shaking(button), kShakeEndMs);
    QCOMPARE(button->geometry().right(), 1200 - 67);
    QCOMPARE(button->geometry().bottom(), 800 - 24);
    // The tip ends where the button begins. For fr, with the button at x = 1000, it would cover
    // 400 to 999, and vertically it reaches from 45 pixels above the button's top edge to 44 below
    // it.
    QCOMPARE(tip()->geometry(), QRect(button->x() - width, button->y() - 45, width, 90));
    // The language manager is shared by the whole program, so the default is put back for later
    // tests.
    LinkTranslatorManage::instance()->load(QString());
}

void TstBrowserTab::signInHint_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("site"); // whose hint runs, or empty

    // Both sites force https, which the local server does not speak: their
    // addresses point at a closed local port, where a load fails at once.
    // The hint runs on every finished load all the same; its script is then
    // tried on a local page.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString closed = QString::number(probe.serverPort());
    probe.close();
    QTest::newRow("TikTok") << "https://www.tiktok.com:" + closed + "/@someone/video/1" << "tiktok";
    QTest::newRow("TikTok domain itself") << "https://tiktok.com:" + closed + "/foryou" << "tiktok";
    QTest::newRow("YouTube") << "https://m.youtube.com:" + closed + "/watch?v=1" << "youtube";
    QTest::newRow("TikTok host, YouTube in the path") << "https://www.tiktok.com:" + closed + "/youtube" << "tiktok";
    QTest::newRow("words in the path only") << site(QStringLiteral("sites.test"), QStringLiteral("/tiktok/youtube"))
                                            << "";
    // Ends in tiktok.com without being a subdomain of it: the match has to respect the dot in
    // front.
    QTest::newRow("look-alike host") << "https://nottiktok.com:" + closed + "/" << "";
}

// First counts the hint scripts that a load of the address brings about, then runs the captured
// script by hand on the probe page and reads back what it added there.
void TstBrowserTab::signInHint()
{
    QFETCH(QString, address);
    QFETCH(QString, site);
    AwkwardTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CefViewWidget *view = tab()->view();
    QStringList hints;
    // Runs on every way out, failed checks included. It stands after the translator and the list
    // and is therefore destroyed before them, so the observer, which refers to these locals, is
    // gone while they still exist.
    const auto restore = qScopeGuard([&translator] {
        QCefView::setScriptObserver(nullptr);
        QCoreApplication::removeTranslator(&translator);
    });
    QCefView::setScriptObserver([&](QCefView *target, const QString &script) {
        if (target == view && script.contains(QLatin1String("querySelectorAll")))
            hints << script;
    });
    tab()->loadUrl(address, false);
    QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl() == QUrl(address) && view->isLoadFinished(), 20000);
    if (site.isEmpty()) {
        // Past the delay a hint would wait for after the load.
        QVERIFY(runTimersDueWithin(300));
        QCOMPARE(hints.size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(hints.size(), 1, 5000);

    const QString probePage = this->site(QStringLiteral("sites.test"), QStringLiteral("/probe"));
    tab()->loadUrl(probePage, false);
    QTRY_VERIFY_WITH_TIMEOUT(view->currentUrl() == QUrl(probePage) && view->isLoadFinished(), 20000);
    // The added string becomes the value of the whole script. A quote left unescaped in a
    // translation would break the syntax, and 'ran' would not come back.
    QCOMPARE(evalInView(view, hints.first() + QStringLiteral(";'ran'")).toString(), QStringLiteral("ran"));
    // Reports for each sign-in element the text and the button label of a DIV appended to it, or
    // none. For the TikTok script that gives the hint, a bar, the label, and then /none for the
    // other element.
    const QString probe = QStringLiteral(
        "(function() {"
        "function hint(e) {"
        "  var box = e.lastElementChild;"
        "  if (!box || box.tagName !== 'DIV') return 'none';"
        "  return box.firstChild.textContent + '|' + box.querySelector('button').textContent;"
        "}"
        "return hint(document.getElementById('app-header-login-button')) + '/' + hint(document.getElementById('yt'));"
        "})()");
    // textContent returns tags when they were inserted as text. Had the markup been parsed, the
    // YouTube hint would come back without its angle brackets.
    const QString tikTok = QStringLiteral("Autorisez l'accès à TikTok, \"maintenant\"|S'identifier");
    const QString youTube = QStringLiteral("YouTube's hint \\ </script><b>x</b>|S'identifier");
    QCOMPARE(evalInView(view, probe).toString(), site == QLatin1String("tiktok") ? tikTok + QStringLiteral("/none")
                                                                              : QStringLiteral("none/") + youTube);
}

VELKORA_WEB_TEST_MAIN_LOOPBACK_HOSTS(TstBrowserTab)
#include "tst_browser_tab.moc"
