#include "platform/cef/QCefView.h"

#include "platform/cef/QCefBridgeObject.h"
#include "platform/cef/QCefBuiltinPages.h"
#include "platform/cef/QCefContext.h"
#include "platform/cef/QCefDownloadItem.h"
#include "platform/cef/QCefNewWindowPage.h"
#include "platform/cef/QCefViewPage.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QShowEvent>
#include <QWebChannel>
#include <QWebEngineDownloadItem>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

namespace {

int g_nextBrowserId = 1;
QCefView::ScriptObserver g_scriptObserver;

const QString kMainFrame = QStringLiteral("0");
// Channel id of the native object; the page sees it only through the
// wrapper the bootstrap script builds.
const QString kChannelObject = QStringLiteral("__cefViewBridge");
// Chromium's code for a navigation that another one replaced.
constexpr int kErrAborted = -3;
constexpr int kErrFailed = -2;
constexpr int kErrEmptyResponse = -324;

// Runs at document creation in the main frame: QWebChannel's client (kept
// local to this function), the page-side bridge object, and a queue for calls
// made before the channel is up, delivered in order once it is.
QString bootstrapScript(const QString &objectName)
{
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!library.open(QIODevice::ReadOnly)) {
        qWarning() << "[QCefView] qwebchannel.js missing; pages get no bridge object";
        return QString();
    }
    const QString name = QString::fromUtf8(QJsonDocument(QJsonArray{objectName}).toJson(QJsonDocument::Compact));
    const QString channelObject = QString::fromUtf8(QJsonDocument(QJsonArray{kChannelObject}).toJson(QJsonDocument::Compact));
    return QStringLiteral("(function() {\n")
        + QString::fromUtf8(library.readAll())
        + QStringLiteral(
              "\nvar objectName = %1[0];\n"
              "var channelObject = %2[0];\n"
              "var queue = [];\n"
              "var listeners = {};\n"
              "var nativeObject = null;\n"
              "function dispatch(name, args) {\n"
              "  var list = listeners[name];\n"
              "  if (!list) return;\n"
              "  list.slice().forEach(function(fn) {\n"
              "    try { fn.apply(null, args || []); } catch (e) { console.error(e); }\n"
              "  });\n"
              "}\n"
              "window[objectName] = {\n"
              "  invoke: function(method) {\n"
              "    var args = Array.prototype.slice.call(arguments, 1);\n"
              "    var text = String(method);\n"
              "    if (nativeObject) nativeObject.invoke(text, args); else queue.push([text, args]);\n"
              "  },\n"
              "  addEventListener: function(name, fn) {\n"
              "    if (typeof fn !== 'function') return;\n"
              "    var list = listeners[name] || (listeners[name] = []);\n"
              "    if (list.indexOf(fn) < 0) list.push(fn);\n"
              "  },\n"
              "  removeEventListener: function(name, fn) {\n"
              "    var list = listeners[name];\n"
              "    if (!list) return;\n"
              "    var i = list.indexOf(fn);\n"
              "    if (i >= 0) list.splice(i, 1);\n"
              "  }\n"
              "};\n"
              "var tries = 0;\n"
              "function connect() {\n"
              "  if (typeof qt === 'undefined' || !qt.webChannelTransport) {\n"
              "    if (++tries < 500) setTimeout(connect, 10);\n"
              "    return;\n"
              "  }\n"
              "  new QWebChannel(qt.webChannelTransport, function(channel) {\n"
              "    nativeObject = channel.objects[channelObject];\n"
              "    nativeObject.eventTriggered.connect(dispatch);\n"
              "    var pending = queue;\n"
              "    queue = [];\n"
              "    pending.forEach(function(call) { nativeObject.invoke(call[0], call[1]); });\n"
              "  });\n"
              "}\n"
              "connect();\n"
              "})();\n")
              .arg(name, channelObject);
}

// The engine hands addresses back in its own canonical form: the host in
// lower case, an empty path as "/", the scheme's default port left out.
bool sameAddress(const QUrl &a, const QUrl &b)
{
    const auto canonical = [](const QUrl &url) {
        QUrl c = url.adjusted(QUrl::NormalizePathSegments);
        if (c.path().isEmpty() && !c.host().isEmpty())
            c.setPath(QStringLiteral("/"));
        const QString scheme = c.scheme().toLower();
        if ((scheme == QLatin1String("http") && c.port() == 80) || (scheme == QLatin1String("https") && c.port() == 443))
            c.setPort(-1);
        return c;
    };
    return !a.isEmpty() && canonical(a) == canonical(b);
}

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    return !scheme.isEmpty() && scheme == b.scheme().toLower() && !a.host().isEmpty()
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort) == b.port(defaultPort);
}

QString bridgeObjectName()
{
    if (QCefContext *context = QCefContext::instance())
        return context->cefConfig()->bridgeObjectName();
    return QStringLiteral("CefViewClient");
}

} // namespace

QCefView::QCefView(QWidget *parent)
    : QWidget(parent)
    , m_browserId(g_nextBrowserId++)
{
    init(nullptr);
}

QCefView::QCefView(const QString &url, const QCefSetting *setting, QWidget *parent)
    : QWidget(parent)
    , m_browserId(g_nextBrowserId++)
{
    init(setting);
    if (!url.isEmpty())
        navigateToUrl(url);
}

QCefView::~QCefView()
{
    // The view goes first so it never shows a deleted page.
    delete m_webView;
    m_webView = nullptr;
    delete m_page;
    m_page = nullptr;
}

void QCefView::init(const QCefSetting *setting)
{
    if (setting)
        m_setting = *setting;

    // Every page loads in the program's browser context: its profile's
    // cache folder and user agent, its refusal of unknown link schemes, its
    // download and cookie hooks. Without one (a quit begun before the
    // browser started) the view stays empty: a page made now would start
    // Qt WebEngine with its default profile, outside all of that.
    if (!QCefContext::instance()) {
        qWarning() << "[QCefView] no browser context: the view makes no page";
        return;
    }

    // Placed by fitPage, not by a layout.
    m_webView = new QWebEngineView(this);

    m_page = new QCefViewPage(QWebEngineProfile::defaultProfile(), this);
    m_page->setBackgroundColor(m_setting.backgroundColor());
    setClipboardAccess(false);
    restrictLocalContent(m_page->settings());
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows,
                                     m_setting.javascriptCanOpenWindows());
    // A link of a scheme the browser does not know would go to the system
    // opener; only addresses the program builds itself may go there.
    m_page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    installBridge();
    m_webView->setPage(m_page);

    connect(m_page, &QWebEnginePage::loadStarted, this, &QCefView::onEngineLoadStarted);
    connect(m_page, &QWebEnginePage::loadFinished, this, &QCefView::onEngineLoadFinished);
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int progress) {
        emit loadingProgressChanged(progress / 100.0);
    });
    connect(m_page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        onEngineNavigating(m_page->requestedUrl());
        applyPagePermissions();
        emit addressChanged(kMainFrame, url.toString());
        emitLoadingState();
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefView::titleChanged);
    connect(m_page, &QWebEnginePage::iconChanged, this, &QCefView::faviconChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] { onRequestCloseFromWeb(); });
}

void QCefView::installBridge()
{
    const QString source = bootstrapScript(bridgeObjectName());
    if (source.isEmpty())
        return;
    m_bridge = new QCefBridgeObject(this);
    connect(m_bridge, &QCefBridgeObject::invoked, this, [this](const QString &method, const QVariantList &args) {
        emit invokeMethod(m_browserId, kMainFrame, method, args);
    });
    auto *channel = new QWebChannel(m_page);
    channel->registerObject(kChannelObject, m_bridge);
    m_page->setWebChannel(channel, QWebEngineScript::MainWorld);

    // On the page, not the profile: the program's popup windows and every
    // other page of the profile get no bridge.
    QWebEngineScript script;
    script.setName(QStringLiteral("CefViewClient bridge"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
}

void QCefView::restrictLocalContent(QWebEngineSettings *settings)
{
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

void QCefView::setScriptObserver(ScriptObserver observer)
{
    g_scriptObserver = std::move(observer);
}

void QCefView::navigateToUrl(const QString &url)
{
    if (!m_page)
        return;
    const QUrl requested = QUrl::fromUserInput(url);
    // Addresses the browser answers itself are served by built-in pages.
    const QUrl builtin = QCefBuiltinPages::pageFor(requested);
    const QUrl target = builtin.isEmpty() ? requested : builtin;
    if (m_holdingLoads) {
        m_heldUrl = target;
        return;
    }
    startLoad(target);
}

void QCefView::startLoad(const QUrl &url)
{
    // Qt WebEngine postpones a load whose address has a fragment while the
    // view has no size, and runs it once it has one: any load handed to it
    // meanwhile runs first and is overtaken. Later loads wait until the
    // engine has begun this one. How long that takes depends on the machine
    // (seconds on a slow one), so only the engine's own word ends the wait.
    if (url.hasFragment() && (!m_webView->isVisible() || m_webView->size().isEmpty())) {
        m_holdingLoads = true;
        m_postponedUrl = url;
    }
    m_page->load(url);
}

void QCefView::onEngineNavigating(const QUrl &requested)
{
    // Any other navigation the engine reports (the document shown before,
    // a script's address change) comes before the postponed one, which
    // would still overtake a load released now.
    if (!m_holdingLoads || m_releasePosted || !sameAddress(requested, m_postponedUrl))
        return;
    m_postponedUrl = QUrl();
    if (m_heldUrl.isEmpty()) {
        m_holdingLoads = false;
        return;
    }
    // Out of the engine's notification; a load asked for before this runs
    // replaces the held one.
    m_releasePosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_releasePosted = false;
            m_holdingLoads = false;
            const QUrl next = m_heldUrl;
            m_heldUrl = QUrl();
            startLoad(next);
        },
        Qt::QueuedConnection);
}

bool QCefView::browserCanGoBack() const
{
    return m_page && m_page->history()->canGoBack();
}

bool QCefView::browserCanGoForward() const
{
    return m_page && m_page->history()->canGoForward();
}

void QCefView::browserGoBack()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Back);
}

void QCefView::browserGoForward()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Forward);
}

bool QCefView::browserIsLoading() const
{
    return m_pendingLoads > 0;
}

void QCefView::browserReload()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Reload);
}

void QCefView::browserStopLoad()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Stop);
}

bool QCefView::executeJavascript(qint64 frameId, const QString &code, const QString &url)
{
    Q_UNUSED(url)
    if (frameId != MainFrameID || !m_page)
        return false;
    if (g_scriptObserver)
        g_scriptObserver(this, code);
    m_page->runJavaScript(code);
    return true;
}

bool QCefView::executeJavascriptWithResult(qint64 frameId, const QString &code, const QString &url,
                                           const QString &context)
{
    Q_UNUSED(url)
    if (frameId != MainFrameID || !m_page)
        return false;
    if (g_scriptObserver)
        g_scriptObserver(this, code);
    QPointer<QCefView> self(this);
    m_page->runJavaScript(code, [self, context](const QVariant &result) {
        if (self)
            emit self->reportJavascriptResult(self->m_browserId, kMainFrame, context, result);
    });
    return true;
}

bool QCefView::triggerEvent(const QCefEvent &event, qint64 frameId)
{
    if (frameId != MainFrameID || !m_bridge || event.eventName().isEmpty())
        return false;
    emit m_bridge->eventTriggered(event.eventName(), event.arguments());
    return true;
}

QUrl QCefView::currentUrl() const
{
    return m_page ? m_page->url() : QUrl();
}

QString QCefView::currentOrigin() const
{
    const QUrl url = currentUrl();
    if (url.isLocalFile())
        return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    if (url.host().isEmpty())
        return QString();
    QString origin = url.scheme().toLower() + QStringLiteral("://") + url.host().toLower();
    if (url.port() != -1)
        origin += QLatin1Char(':') + QString::number(url.port());
    return origin;
}

QCefView *QCefView::onNewBrowser(const QString &, const QString &, const QString &, CefWindowOpenDisposition,
                                 QRect &, QCefSetting &)
{
    return nullptr;
}

bool QCefView::onNewPopup(const QString &, const QString &, QString &, CefWindowOpenDisposition, QRect &,
                          QCefSetting &, bool &)
{
    return false;
}

void QCefView::onNewDownloadItem(const QSharedPointer<QCefDownloadItem> &, const QString &)
{
}

void QCefView::onUpdateDownloadItem(const QSharedPointer<QCefDownloadItem> &)
{
}

void QCefView::handleDownload(QWebEngineDownloadItem *item)
{
    auto shared = QSharedPointer<QCefDownloadItem>::create(item);
    onNewDownloadItem(shared, item->suggestedFileName());
    if (item->state() == QWebEngineDownloadItem::DownloadRequested) {
        qDebug() << "[QCefView] download not started by its hook, dropped:" << item->id();
        item->cancel();
        return;
    }
    auto update = [this, shared] { onUpdateDownloadItem(shared); };
    connect(item, &QWebEngineDownloadItem::downloadProgress, this, update);
    connect(item, &QWebEngineDownloadItem::stateChanged, this, update);
    if (item->isFinished())
        update();
}

bool QCefView::onRequestCloseFromWeb()
{
    return false;
}

bool QCefView::isTrustedPage(const QUrl &) const
{
    return false;
}

QWidget *QCefView::takePopupWindow()
{
    QWidget *window = m_popupWindow;
    m_popupWindow = nullptr;
    return window;
}

void QCefView::fitPage()
{
    if (!m_webView)
        return;
    // The page is a picture that Qt lays into the window at the view's
    // corner and size, each rounded to device pixels on its own, while the
    // widgets' paint is cleared for it to the view's far edges rounded: at
    // a fractional scale the picture now and then ends a device pixel short
    // of that, and the bare row or column shows black (or what lies under
    // the window). A page a pixel smaller leaves that row to the widgets
    // under the view instead.
    const qreal ratio = devicePixelRatioF();
    const QPoint at = window() == this ? QPoint() : mapTo(window(), QPoint(0, 0));
    const auto covered = [ratio](int start, int length) {
        return qRound(start * ratio) + qRound(length * ratio) >= qRound((start + length) * ratio);
    };
    // The widgets paint with their ratio, kept to 1/65536, and Qt lays the
    // picture with the window's exact one (1.3012237… and 1.3012295… for
    // the scale of 1.25 on a display of 100 dpi). A corner close to half a
    // device pixel (244 there, at 317.5) then rounds down where the paint is
    // cleared and up where the picture is laid: the column or row before
    // the picture stays bare. A page a pixel further in leaves that line to
    // the widgets under it.
    const QWindow *handle = window()->windowHandle();
    const qreal laid = handle ? handle->devicePixelRatio() : ratio;
    const auto split = [ratio, laid](int start) { return qRound(start * ratio) != qRound(start * laid); };
    const int left = width() > 2 && split(at.x()) ? 1 : 0;
    const int top = height() > 2 && split(at.y()) ? 1 : 0;
    int w = width() - left;
    int h = height() - top;
    // A step moves the far edge by the ratio: within a few steps it fits.
    for (int i = 0; i < 4 && w > 1 && !covered(at.x() + left, w); ++i)
        --w;
    for (int i = 0; i < 4 && h > 1 && !covered(at.y() + top, h); ++i)
        --h;
    m_webView->setGeometry(left, top, w, h);
}

void QCefView::watchAncestors()
{
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        if (ancestor->isWindow())
            break;
    }
}

bool QCefView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        fitPage();
    return QWidget::eventFilter(watched, event);
}

void QCefView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPage();
}

void QCefView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitPage();
}

void QCefView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        watchAncestors();
        fitPage();
    }
}

void QCefView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchAncestors();
    fitPage();
    if (!m_nativeWindowReported && window()->windowHandle()) {
        m_nativeWindowReported = true;
        emit nativeBrowserCreated(window()->windowHandle());
    }
}

QWebEnginePage *QCefView::createWindowPage(QWebEnginePage::WebWindowType type)
{
    if (type == QWebEnginePage::WebDialog) {
        return new QCefNewWindowPage(m_page->profile(), this, [this](QCefNewWindowPage *page, const QUrl &url) {
            return openPopup(page, url);
        });
    }
    const CefWindowOpenDisposition disposition = type == QWebEnginePage::WebBrowserBackgroundTab
        ? CefWindowOpenDispositionNewBackgroundTab
        : type == QWebEnginePage::WebBrowserWindow ? CefWindowOpenDispositionNewWindow
                                                   : CefWindowOpenDispositionNewForegroundTab;
    // A throwaway page: it only learns the address of the new window.
    return new QCefNewWindowPage(m_page->profile(), this, [this, disposition](QCefNewWindowPage *, const QUrl &url) {
        return openNewBrowser(url, disposition);
    });
}

bool QCefView::openNewBrowser(const QUrl &url, CefWindowOpenDisposition disposition)
{
    // Out of the engine's navigation call: receivers may build views.
    QMetaObject::invokeMethod(
        this,
        [this, url, disposition] {
            QRect rect;
            QCefSetting settings = m_setting;
            if (QCefView *target = onNewBrowser(kMainFrame, url.toString(), QString(), disposition, rect, settings))
                target->navigateToUrl(url.toString());
        },
        Qt::QueuedConnection);
    return false;
}

bool QCefView::openPopup(QCefNewWindowPage *page, const QUrl &url)
{
    QString name;
    QRect rect;
    QCefSetting settings = m_setting;
    bool disableJavascriptAccess = false;
    if (onNewPopup(kMainFrame, url.toString(), name, CefWindowOpenDispositionNewPopup, rect, settings,
                   disableJavascriptAccess)) {
        return false;
    }
    QPointer<QCefNewWindowPage> guardedPage(page);
    // The window is built once the engine's navigation call has returned.
    QMetaObject::invokeMethod(
        this,
        [this, guardedPage, rect] {
            if (!guardedPage)
                return;
            auto *window = new QWebEngineView;
            window->setObjectName(QStringLiteral("CefBrowserWindow"));
            window->setAttribute(Qt::WA_DeleteOnClose);
            guardedPage->setParent(window);
            window->setPage(guardedPage);
            connect(guardedPage, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
            connect(guardedPage, &QWebEnginePage::titleChanged, window, &QWidget::setWindowTitle);
            window->resize(rect.isValid() ? rect.size() : QSize(800, 600));
            window->show();
            m_popupWindow = window;
        },
        Qt::QueuedConnection);
    return true;
}

void QCefView::applyPagePermissions()
{
    // The right follows the committed document, never a navigation that is
    // only asked for: a site could ask for a trusted address, stop the load
    // (or get a 204) and keep its own document. url() is the committed
    // address; it stays while a load is pending.
    setClipboardAccess(m_setting.javascriptAccessClipboard() && isTrustedPage(m_page->url()));
}

void QCefView::revokePagePermissions()
{
    setClipboardAccess(false);
}

void QCefView::setClipboardAccess(bool on)
{
    // Clipboard access means reading it too (execCommand("paste")), as the
    // setting promises.
    if (!m_page)
        return;
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, on);
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanPaste, on);
}

bool QCefView::refusesFrame(const QUrl &url) const
{
    // The clipboard right belongs to the whole page and follows the main
    // frame's address; a frame of another site inside a trusted page would
    // share it. Browser tabs on other sites keep their frames.
    if (!m_setting.javascriptAccessClipboard() || !isTrustedPage(m_page->url()))
        return false;
    const QString scheme = url.scheme().toLower();
    // Documents the page writes itself.
    if (scheme == QLatin1String("about") || scheme == QLatin1String("data"))
        return false;
    // A blob address carries the origin that made it.
    const QUrl effective = scheme == QLatin1String("blob") ? QUrl(url.path()) : url;
    return !isSameOrigin(effective, m_page->url());
}

bool QCefView::DocumentMark::operator==(const DocumentMark &other) const
{
    return url == other.url && index == other.index && count == other.count && committed == other.committed;
}

QCefView::DocumentMark QCefView::documentMark() const
{
    DocumentMark mark;
    mark.url = m_page->url();
    const QWebEngineHistory *history = m_page->history();
    mark.index = history->currentItemIndex();
    mark.count = history->count();
    mark.committed = history->currentItem().lastVisited();
    return mark;
}

void QCefView::onEngineLoadStarted()
{
    revokePagePermissions();
    onEngineNavigating(m_page->requestedUrl());
    ++m_pendingLoads;
    m_markAtLoadStart = documentMark();
    emit loadStart(m_browserId, kMainFrame, true, 0);
    emitLoadingState();
}

void QCefView::onEngineLoadFinished(bool ok)
{
    // Whatever became of the load, the document now shown decides.
    applyPagePermissions();
    onEngineNavigating(m_page->requestedUrl());
    m_pendingLoads = qMax(0, m_pendingLoads - 1);
    if (ok) {
        m_documentFailed = false;
        emit loadEnd(m_browserId, kMainFrame, true, 0);
    } else if (m_pendingLoads > 0) {
        // A newer navigation took over; that one reports its own end.
        emit loadError(m_browserId, kMainFrame, true, kErrAborted, QStringLiteral("ERR_ABORTED"),
                       m_page->requestedUrl().toString());
    } else if (documentMark() == m_markAtLoadStart && m_markAtLoadStart.count > 0) {
        // The engine ends a navigation that commits nothing with a failure
        // too: a download, a 204, a stop. The document shown before stays,
        // and the load ends as that document did. A view that never showed
        // a document has nothing to keep: it is left blank, and that load
        // failed (below).
        emit loadError(m_browserId, kMainFrame, true, kErrAborted, QStringLiteral("ERR_ABORTED"),
                       m_page->requestedUrl().toString());
        if (m_documentFailed) {
            emit loadError(m_browserId, kMainFrame, true, kErrFailed, QStringLiteral("ERR_FAILED"),
                           m_page->url().toString());
        }
        emit loadEnd(m_browserId, kMainFrame, true, 0);
    } else if (documentMark() == m_markAtLoadStart) {
        // A fresh view whose first navigation committed nothing: the server
        // answered (a 204, a download), with nothing to show.
        m_documentFailed = true;
        emit loadError(m_browserId, kMainFrame, true, kErrEmptyResponse, QStringLiteral("ERR_EMPTY_RESPONSE"),
                       m_page->requestedUrl().toString());
        emit loadEnd(m_browserId, kMainFrame, true, 0);
    } else {
        // The failed address became the document: the engine's error page.
        m_documentFailed = true;
        emit loadError(m_browserId, kMainFrame, true, kErrFailed, QStringLiteral("ERR_FAILED"),
                       m_page->requestedUrl().toString());
        emit loadEnd(m_browserId, kMainFrame, true, 0);
    }
    emitLoadingState();
}

void QCefView::emitLoadingState()
{
    emit loadingStateChanged(m_browserId, m_pendingLoads > 0, browserCanGoBack(), browserCanGoForward());
}
