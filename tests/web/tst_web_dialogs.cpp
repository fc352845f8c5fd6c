#include "app/AppConfig.h"
#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefContext.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/TestServer.h"
#include "tests/support/ViewScript.h"
#include "tests/support/WebTestMain.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/FullFrameWebview.h"
#include "web/OpenFrameWebview.h"
#include "web/OpenFrameWebviewClose.h"
#include "settings/GeneralSetting.h"
#include "widgets/MainWindowPointer.h"

#include <QApplication>
#include <QFile>
#include <QResource>
#include <QScopeGuard>

#include <QNetworkCookie>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <atomic>
#include <functional>
#include <memory>

namespace {

constexpr int kLoadTimeoutMs = 30000;

const char kPage[] = "<!DOCTYPE html><html><head><title>page</title></head><body>page</body></html>";

// The page's own faces of the brand's typeface: "loading" while any
// loads, "failed: ..." where any did not load, else the widths of the
// title as drawn, of its text in the brand's face alone and in the
// fallback face alone.
const char kDrawnInScript[] =
    "(function() {"
    "  const faces = [...document.fonts].filter(f => f.family.replace(/[\"']/g, '') === 'Poppins');"
    "  if (!faces.length) return 'failed: no face';"
    "  if (faces.some(f => f.status === 'loading' || f.status === 'unloaded')) return 'loading';"
    "  const bad = faces.filter(f => f.status !== 'loaded');"
    "  if (bad.length) return 'failed: ' + bad.map(f => f.weight + ' ' + f.status).join(', ');"
    "  const title = document.querySelector('h2');"
    "  const alone = family => {"
    "    const probe = document.createElement('span');"
    "    probe.style.cssText = 'position:absolute;white-space:nowrap;font:500 16px ' + family;"
    "    probe.textContent = title.textContent;"
    "    document.body.appendChild(probe);"
    "    const width = probe.getBoundingClientRect().width;"
    "    probe.remove();"
    "    return width;"
    "  };"
    "  const range = document.createRange();"
    "  range.selectNodeContents(title);"
    "  return [range.getBoundingClientRect().width, alone('Poppins'), alone(\"'Open Sans'\")].join(' ');"
    "})()";

QString sendScript(const QString &key)
{
    return QStringLiteral("CefViewClient.invoke(JSON.stringify({key: '%1', value: null}));").arg(key);
}

struct ScriptCall
{
    int pageId;
    QString script;
};

// Counts the program's asks to clear the browser's HTTP cache, from the
// log, and runs a step the moment the cookies are being cleared.
class ClearingLog
{
public:
    ClearingLog()
    {
        s_cacheClears = 0;
        s_onCookies = nullptr;
        s_previous = qInstallMessageHandler(capture);
    }
    ~ClearingLog()
    {
        qInstallMessageHandler(s_previous);
        s_onCookies = nullptr;
    }
    int cacheClears() const { return s_cacheClears; }
    void onCookiesCleared(std::function<void()> step) { s_onCookies = std::move(step); }

private:
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("clearing the HTTP cache")))
            ++s_cacheClears;
        if (message.contains(QLatin1String("clearing the cookies")) && s_onCookies)
            s_onCookies();
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline std::atomic<int> s_cacheClears{0};
    static inline std::function<void()> s_onCookies;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// The web dialogs act on their own page only, and release their view.
class TstWebDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void fullFrameClosesOnItsOwnPageOnly();
    void fullFrameFromAnotherHost_data();
    void fullFrameFromAnotherHost();
    void framedCloseScriptsOnlyItsOwnPage();
    void framedDialogKeepsItsFirstPage();
    void layoutsFollowTheSize();
    void exitTwinKeys_data();
    void exitTwinKeys();
    void clearDataPageEmptiesTheCookieStore();
    void clearDataPageClosedAtOnceStillClearsTheCache();
    void clearDataDialogOverTheMainWindow();
    void clearDataPageTakesTheBrandAccent();

private:
    CefViewWidget *openAppView(const QString &url, int type);
    QPointer<CefViewWidget> openClearDataPage(OpenFrameWebview &dialog);
    bool waitForMessage(const QString &key, int pageId);
    int timeLeftCount(int pageId) const;

    TestServer m_server;
    QWidget m_window;
    CefBridge *m_bridge = nullptr;
    std::unique_ptr<QSignalSpy> m_messages;
    QList<ScriptCall> m_scripts;
};

void TstWebDialogs::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/exit"), TestServer::Route::text(kPage, "text/html"));
    m_server.setRoute(QStringLiteral("/other"), TestServer::Route::text(kPage, "text/html"));
    // The dialogs' pages come from the page host, whose messages count.
    g_urlJson = QJsonObject{{"useOemSitePage", true}, {"oemJsServer", m_server.baseUrl()}};
    CefBridge::createInstance(nullptr);
    m_bridge = CefBridge::instance();
    m_messages = std::make_unique<QSignalSpy>(m_bridge, &CefBridge::webJsNotify);
    QCefView::setScriptObserver([this](QCefView *view, const QString &script) {
        auto *widget = qobject_cast<CefViewWidget *>(view);
        m_scripts.append({widget ? widget->pageId() : -1, script});
    });
    m_window.resize(1000, 600);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TstWebDialogs::cleanupTestCase()
{
    QCefView::setScriptObserver(nullptr);
}

void TstWebDialogs::init()
{
    m_scripts.clear();
}

CefViewWidget *TstWebDialogs::openAppView(const QString &url, int type)
{
    QCefSetting setting;
    auto *view = new CefViewWidget(url, &setting, type, &m_window);
    view->setPageId(m_bridge->newPageId());
    connect(view, &CefViewWidget::sWebCall, m_bridge, &CefBridge::onWebCall);
    m_bridge->addAppView(view);
    view->setGeometry(0, 0, 300, 200);
    view->show();
    return view;
}

bool TstWebDialogs::waitForMessage(const QString &key, int pageId)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kLoadTimeoutMs) {
        for (int i = 0; i < m_messages->size(); ++i) {
            const QList<QVariant> args = m_messages->at(i);
            if (args.at(0).toString() == key && args.at(2).value<PageSender>().pageId == pageId) {
                m_messages->removeAt(i);
                return true;
            }
        }
        QTest::qWait(20);
    }
    return false;
}

int TstWebDialogs::timeLeftCount(int pageId) const
{
    int count = 0;
    for (const ScriptCall &call : m_scripts)
        count += call.pageId == pageId && call.script == QLatin1String("window.timeLeft();") ? 1 : 0;
    return count;
}

void TstWebDialogs::fullFrameClosesOnItsOwnPageOnly()
{
    QPointer<CefViewWidget> other = openAppView(m_server.url(QStringLiteral("/other")), PAGE_HOME);
    QSignalSpy otherLoaded(other.data(), &CefViewWidget::sLoadFinished);

    auto *dialog = new FullFrameWebview(&m_window);
    dialog->setGeometry(m_window.geometry());
    dialog->loadUrl(m_server.url(QStringLiteral("/exit")), true, PAGE_EXIT_BROADCAST);
    dialog->show();
    const int pageId = dialog->pageId();
    QVERIFY(pageId != -1);
    QPointer<CefViewWidget> view = m_bridge->findAppView(pageId, -1);
    QVERIFY(view);
    QCOMPARE(view->pageType(), int(PAGE_EXIT_BROADCAST));
    auto *closeBtn = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QVERIFY(closeBtn->isVisible());
    QSignalSpy loaded(view.data(), &CefViewWidget::sLoadFinished);
    QVERIFY(loaded.wait(kLoadTimeoutMs));
    QVERIFY(!closeBtn->isVisible());
    QVERIFY(otherLoaded.count() > 0 || otherLoaded.wait(kLoadTimeoutMs));

    // Another page's messages reach the bridge but not the dialog.
    closeBtn->show();
    other->runJs(sendScript(QStringLiteral("hide-webview-close")));
    other->runJs(sendScript(QStringLiteral("main-full-page-close")));
    QVERIFY(waitForMessage(QStringLiteral("main-full-page-close"), other->pageId()));
    QVERIFY(dialog->isVisible());
    QVERIFY(closeBtn->isVisible());

    view->runJs(sendScript(QStringLiteral("hide-webview-close")));
    QVERIFY(waitForMessage(QStringLiteral("hide-webview-close"), pageId));
    QVERIFY(!closeBtn->isVisible());
    view->runJs(sendScript(QStringLiteral("main-full-page-close")));
    QVERIFY(waitForMessage(QStringLiteral("main-full-page-close"), pageId));
    QVERIFY(!dialog->isVisible());

    // Destroying the dialog releases its view at once.
    delete dialog;
    QVERIFY(!view);
    QVERIFY(!m_bridge->findAppView(pageId, -1));
    QVERIFY(m_bridge->findAppView(other->pageId(), -1));
    m_bridge->closeAppView(other->pageId(), -1);
}

void TstWebDialogs::fullFrameFromAnotherHost_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("closesItself");

    QTest::newRow("exit page") << int(PAGE_EXIT_BROADCAST) << true;
    // Opened by a page message: the exit page's close is not its to send.
    QTest::newRow("page of a message") << int(PAGE_FULL_FRAME) << false;
}

void TstWebDialogs::fullFrameFromAnotherHost()
{
    QFETCH(int, type);
    QFETCH(bool, closesItself);

    // The same server under another host name: not the page host.
    const QString foreign = QStringLiteral("http://localhost:%1").arg(m_server.port());
    QPointer<CefViewWidget> tab = openAppView(foreign + QStringLiteral("/other"), PAGE_HOME);
    QPointer<CefViewWidget> host = openAppView(m_server.url(QStringLiteral("/other")), PAGE_HOME);
    QSignalSpy tabLoaded(tab.data(), &CefViewWidget::sLoadFinished);
    QSignalSpy hostLoaded(host.data(), &CefViewWidget::sLoadFinished);

    auto *dialog = new FullFrameWebview(&m_window);
    dialog->setGeometry(m_window.geometry());
    dialog->loadUrl(foreign + QStringLiteral("/exit"), true, static_cast<PAGE_TYPE>(type));
    dialog->show();
    const int pageId = dialog->pageId();
    QPointer<CefViewWidget> view = m_bridge->findAppView(pageId, -1);
    QVERIFY(view);
    QSignalSpy loaded(view.data(), &CefViewWidget::sLoadFinished);
    QVERIFY(loaded.wait(kLoadTimeoutMs));
    QVERIFY(loaded.last().at(0).toBool());
    QVERIFY(tabLoaded.count() > 0 || tabLoaded.wait(kLoadTimeoutMs));
    QVERIFY(hostLoaded.count() > 0 || hostLoaded.wait(kLoadTimeoutMs));
    auto *closeBtn = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    // A page that cannot close the dialog leaves the button to the user.
    QCOMPARE(closeBtn->isVisible(), !closesItself);
    closeBtn->show();

    // A foreign page in another app view may not send the close; the exit
    // page may send nothing but the close. A marker from the page host,
    // sent once both scripts have run, shows the bridge got past them.
    m_messages->clear();
    int ran = 0;
    tab->webView()->page()->runJavaScript(sendScript(QStringLiteral("main-full-page-close")),
                                          [&ran](const QVariant &) { ++ran; });
    view->webView()->page()->runJavaScript(sendScript(QStringLiteral("hide-webview-close")),
                                           [&ran](const QVariant &) { ++ran; });
    QTRY_COMPARE_WITH_TIMEOUT(ran, 2, kLoadTimeoutMs);
    host->runJs(sendScript(QStringLiteral("marker")));
    QVERIFY(waitForMessage(QStringLiteral("marker"), host->pageId()));
    QCOMPARE(m_messages->size(), 0);
    QVERIFY(dialog->isVisible());
    QVERIFY(closeBtn->isVisible());

    if (closesItself) {
        view->runJs(sendScript(QStringLiteral("main-full-page-close")));
        QVERIFY(waitForMessage(QStringLiteral("main-full-page-close"), pageId));
        QVERIFY(!dialog->isVisible());
    } else {
        ran = 0;
        view->webView()->page()->runJavaScript(sendScript(QStringLiteral("main-full-page-close")),
                                               [&ran](const QVariant &) { ++ran; });
        QTRY_COMPARE_WITH_TIMEOUT(ran, 1, kLoadTimeoutMs);
        host->runJs(sendScript(QStringLiteral("marker")));
        QVERIFY(waitForMessage(QStringLiteral("marker"), host->pageId()));
        QCOMPARE(m_messages->size(), 0);
        QVERIFY(dialog->isVisible());
        // The user still can.
        QTest::mouseClick(closeBtn, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    delete dialog;
    m_bridge->closeAppView(tab->pageId(), -1);
    m_bridge->closeAppView(host->pageId(), -1);
}

void TstWebDialogs::framedCloseScriptsOnlyItsOwnPage()
{
    // The other dialog registers first: it is the first framed-dialog view
    // the bridge would find by type.
    OpenFrameWebview first(nullptr, false);
    first.loadUrl(m_server.url(QStringLiteral("/other")), false);
    OpenFrameWebview second(nullptr, false);
    second.loadUrl(m_server.url(QStringLiteral("/other")), false);
    OpenFrameWebview silent(nullptr, true);
    silent.loadUrl(m_server.url(QStringLiteral("/other")), false);
    const int firstId = first.pageId();
    const int secondId = second.pageId();
    const int silentId = silent.pageId();
    QVERIFY(firstId != -1 && secondId != -1 && silentId != -1);
    first.show();
    second.show();
    silent.show();

    // Close button: the script reaches the dialog's own page, then the view
    // goes.
    second.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QCOMPARE(timeLeftCount(secondId), 1);
    QCOMPARE(timeLeftCount(firstId), 0);
    QVERIFY(!m_bridge->findAppView(secondId, -1));
    QCOMPARE(second.pageId(), -1);
    QVERIFY(!second.isVisible());

    // closeWebview: one script to its own page; the close that follows
    // addresses nobody.
    first.closeWebview();
    QCOMPARE(timeLeftCount(firstId), 1);
    QVERIFY(!m_bridge->findAppView(firstId, -1));
    // A later close of a released dialog scripts nothing.
    first.show();
    first.close();
    QCOMPARE(timeLeftCount(firstId), 1);

    // Silent: no script by its close button, none when destroyed.
    silent.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QCOMPARE(timeLeftCount(silentId), 0);
    QVERIFY(!m_bridge->findAppView(silentId, -1));

    int silentIdCheck = -1;
    {
        OpenFrameWebview dropped(nullptr, true);
        dropped.loadUrl(m_server.url(QStringLiteral("/other")), false);
        const int droppedId = dropped.pageId();
        QVERIFY(m_bridge->findAppView(droppedId, -1));
        // Closed some other way (Escape, say), then destroyed while its view
        // is still registered.
        dropped.show();
        dropped.close();
        QCOMPARE(timeLeftCount(droppedId), 0);
        QVERIFY(m_bridge->findAppView(droppedId, -1));
        silentIdCheck = droppedId;
    }
    QVERIFY(!m_bridge->findAppView(silentIdCheck, -1));
    QVERIFY(!m_bridge->findAppView(-1, PAGE_FRAME_DIALOG));
}

void TstWebDialogs::framedDialogKeepsItsFirstPage()
{
    OpenFrameWebview dialog(nullptr, true);
    dialog.loadUrl(m_server.url(QStringLiteral("/other")), false);
    const int pageId = dialog.pageId();
    QVERIFY(!dialog.styleSheet().isEmpty());
    auto *closeBtn = dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QVERIFY(!closeBtn->isHidden());

    dialog.loadUrl(m_server.url(QStringLiteral("/exit")), true);
    QCOMPARE(dialog.pageId(), pageId);
    QCOMPARE(dialog.findChildren<CefViewWidget *>().size(), 1);
    QVERIFY(dialog.styleSheet().isEmpty());
    QVERIFY(closeBtn->isHidden());
}

void TstWebDialogs::layoutsFollowTheSize()
{
    FullFrameWebview full;
    full.resize(1000, 600);
    full.show();
    auto *fullClose = full.findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QTRY_COMPARE(fullClose->geometry().right(), 990);
    QCOMPARE(fullClose->x(), 963);
    QCOMPARE(full.findChild<QWidget *>(QStringLiteral("webView"))->geometry(), full.rect());

    OpenFrameWebview framed(nullptr, true);
    framed.resize(800, 500);
    framed.show();
    auto *framedClose = framed.findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QTRY_COMPARE(framedClose->geometry().right(), 800 - 27);
    QCOMPARE(framed.findChild<QWidget *>(QStringLiteral("openFrameWebNav"))->width(), 800);

    OpenFrameWebviewClose twin;
    twin.resize(700, 400);
    twin.show();
    QTRY_COMPARE(twin.closeButton()->geometry().right(), 700 - 10);
}

void TstWebDialogs::exitTwinKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("closeShown");
    QTest::newRow("hide the x") << "hide-exit-ads-x" << true << false;
    QTest::newRow("close") << "close-exit-ads" << false << true;
    QTest::newRow("other key") << "main-full-page-close" << true << true;
}

void TstWebDialogs::exitTwinKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, open);
    QFETCH(bool, closeShown);
    OpenFrameWebviewClose twin;
    twin.loadUrl(QString(), true);
    QCOMPARE(twin.pageType(), PAGE_EXIT_BROADCAST);
    twin.show();
    twin.onWebJsNotify(key, QJsonValue());
    QCOMPARE(twin.isVisible(), open);
    QCOMPARE(!twin.closeButton()->isHidden(), closeShown);
}

// Shows the built-in clear-data page in dialog; its view once the page has
// loaded, or null.
QPointer<CefViewWidget> TstWebDialogs::openClearDataPage(OpenFrameWebview &dialog)
{
    dialog.loadUrl(QStringLiteral("chrome://settings/clearBrowserData"), false);
    dialog.show();
    QPointer<CefViewWidget> view = m_bridge->findAppView(dialog.pageId(), -1);
    const bool loaded = view && QTest::qWaitFor([&view] { return !view || view->isLoadFinished(); }, kLoadTimeoutMs);
    if (!loaded || !view || !QCefBuiltinPages::isClearDataPage(view->currentUrl()))
        return nullptr;
    return view;
}

void TstWebDialogs::clearDataPageEmptiesTheCookieStore()
{
    ClearingLog log;
    OpenFrameWebview dialog(nullptr, true);
    QPointer<CefViewWidget> view = openClearDataPage(dialog);
    QVERIFY(view);
    // Set once a page is up: the store tells of its cookies only then.
    QNetworkCookie cookie("SID", "clear-me");
    cookie.setPath(QStringLiteral("/"));
    QWebEngineProfile::defaultProfile()->cookieStore()->setCookie(cookie, QUrl(QStringLiteral("https://site.invalid/")));
    QCefContext *context = QCefContext::instance();
    QTRY_VERIFY(!context->getUrlCookiesCache(QStringLiteral(".site.invalid")).isEmpty());
    int cacheClearsWhenShown = -1;
    connect(view.data(), &CefViewWidget::sUrlChanged, view.data(), [&](const QUrl &url) {
        if (url == QCefBuiltinPages::clearDataDonePage())
            cacheClearsWhenShown = log.cacheClears();
    });

    view->runJs(QStringLiteral("document.getElementById('clear').click();"));
    QTRY_VERIFY_WITH_TIMEOUT(context->getUrlCookiesCache(QStringLiteral(".site.invalid")).isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentUrl(), QCefBuiltinPages::clearDataDonePage(), 10000);
    // The cache goes once the outcome page is in: its navigation, started
    // while the engine cleared the cache, was now and then never finished.
    QCOMPARE(cacheClearsWhenShown, 0);
    QTRY_COMPARE_WITH_TIMEOUT(log.cacheClears(), 1, 10000);
}

// Closed the moment Clear is taken, before the outcome page loads: the cache
// goes all the same.
void TstWebDialogs::clearDataPageClosedAtOnceStillClearsTheCache()
{
    ClearingLog log;
    auto dialog = std::make_unique<OpenFrameWebview>(nullptr, true);
    QPointer<CefViewWidget> view = openClearDataPage(*dialog);
    QVERIFY(view);
    // Posted while the page takes the link, ahead of the outcome's load.
    log.onCookiesCleared([&dialog] { QMetaObject::invokeMethod(qApp, [&dialog] { dialog.reset(); }, Qt::QueuedConnection); });

    view->runJs(QStringLiteral("document.getElementById('clear').click();"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 10000);
    QVERIFY(!view);
    QCOMPARE(log.cacheClears(), 1);
}

// The page's Clear button is drawn in the brand's accent, its text and its
// hover, as the program's own buttons are.
void TstWebDialogs::clearDataPageTakesTheBrandAccent()
{
    const QJsonObject coloursBefore = g_colorJson;
    auto restore = qScopeGuard([coloursBefore] { g_colorJson = coloursBefore; });
    g_colorJson = QJsonObject{{"accent", "rgba(240, 90, 40, 1)"}, {"appButtonText", "rgb(16,20,23)"}};

    OpenFrameWebview dialog(nullptr, true);
    QPointer<CefViewWidget> view = openClearDataPage(dialog);
    QVERIFY(view);
    const QString button = QStringLiteral("getComputedStyle(document.getElementById('clear')).");
    QCOMPARE(evalInView(view, button + QStringLiteral("backgroundColor")).toString(), QStringLiteral("rgb(240, 90, 40)"));
    QCOMPARE(evalInView(view, button + QStringLiteral("color")).toString(), QStringLiteral("rgb(16, 20, 23)"));
    QCOMPARE(evalInView(view, QStringLiteral("[...document.styleSheets[0].cssRules]"
                                             ".find(r => r.selectorText === 'a:hover').style.backgroundColor"))
                 .toString(),
             QStringLiteral("rgba(240, 90, 40, 0.7)"));
}

// Settings' "Clear browsing data": a dialog the size of its question in the
// middle of the main window, its page in the program's typeface, closed
// by Escape like the program's other dialogs.
void TstWebDialogs::clearDataDialogOverTheMainWindow()
{
    QWidget main;
    main.setGeometry(120, 140, 1100, 700);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    g_mainWindow = &main;
    auto forget = qScopeGuard([] { g_mainWindow = nullptr; });
    GeneralSetting settings(&main);
    settings.setWindowFlags(Qt::Dialog);
    settings.show();

    // The program's typefaces come from its resource bundle, as at start.
    const QString bundle = QCoreApplication::applicationDirPath() + QLatin1Char('/') + resourceBundleFileName();
    const bool registered = QResource::registerResource(bundle);
    QVERIFY2(registered, qPrintable(bundle));
    auto unregister = qScopeGuard([registered, bundle] {
        if (registered)
            QResource::unregisterResource(bundle);
    });
    // Where the build has the brand's typeface the page is drawn in it.
    const bool houseFont = QFile::exists(QStringLiteral(":/font/Poppins-Regular.ttf"));

    QRect placed;
    QString family;
    QString drawnIn;
    bool closedByEscape = false;
    ModalAutoAnswer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<OpenFrameWebview *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        placed = dialog->frameGeometry();
        QPointer<CefViewWidget> view = m_bridge->findAppView(dialog->pageId(), -1);
        if (view && QTest::qWaitFor([&view] { return !view || view->isLoadFinished(); }, kLoadTimeoutMs) && view) {
            family = evalInView(view, QStringLiteral("getComputedStyle(document.body).fontFamily")).toString();
            // What the title is drawn in: its width against the same text
            // in the brand's face alone and in the fallback alone, once
            // the page's faces have loaded or failed (the checks below
            // judge what it found).
            (void)QTest::qWaitFor(
                [&] {
                    drawnIn = view ? evalInView(view, QLatin1String(kDrawnInScript)).toString() : QString();
                    return drawnIn != QLatin1String("loading");
                },
                10000);
        }
        QPointer<QWidget> alive(dialog);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == dialog ? focus : dialog, Qt::Key_Escape);
        closedByEscape = QTest::qWaitFor([&alive] { return !alive || !alive->isVisible(); }, 5000);
        if (alive && alive->isVisible())
            alive->close();
    }, 200);
    settings.onClearWebCache();
    QCOMPARE(answer.answered(), 1);
    const QRect window = main.frameGeometry();
    QVERIFY2(window.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                   .arg(placed.width()).arg(placed.height())));
    QVERIFY(qAbs(placed.center().x() - window.center().x()) <= 1);
    QVERIFY(qAbs(placed.center().y() - window.center().y()) <= 1);
    QVERIFY2(placed.width() <= 520 && placed.height() <= 300, "the size of its question, not a page of a window");
    QVERIFY2(family.startsWith(QLatin1String("Poppins")), qPrintable(family));
    if (houseFont) {
        const QStringList widths = drawnIn.split(QLatin1Char(' '));
        QVERIFY2(widths.size() == 3, qPrintable(drawnIn));
        const double title = widths.at(0).toDouble();
        QVERIFY2(qAbs(title - widths.at(1).toDouble()) < 0.5 && qAbs(title - widths.at(2).toDouble()) >= 0.5,
                 qPrintable(QStringLiteral("the title %1 px wide, %2 in Poppins, %3 in Open Sans")
                                .arg(widths.at(0), widths.at(1), widths.at(2))));
    }
    QVERIFY(closedByEscape);
}

VELKORA_WEB_TEST_MAIN(TstWebDialogs)

#include "tst_web_dialogs.moc"
