/*
 * Drives one browser tab: its address line, history buttons and page view, and the companions
 * (download button, tip, parse panel) that offer the current page for download. loadUrl passes
 * addresses to the bridge under m_pageId; the bridge's signals carry a page id, and the handlers
 * drop those of another page or of a blank tab. m_currentUrl decides whether the button shows,
 * which sign-in hint is sent and what gets parsed. The companions are children of the pane, not of
 * the tab, so the tab shows, hides, places and deletes them itself.
 */
#include "web/MultiCefBrowser.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "app/SiteDomains.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "search/WebParseWd.h"
#include "store/Config.h"
#include "ui_MultiCefBrowser.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageType.h"
#include "web/WebFunctions.h"
#include "widgets/ArrowWidget.h"
#include "widgets/BallWd.h"
#include "widgets/BaseDialog.h"
#include "widgets/MainWindowPointer.h"

#include <QDebug>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shared by the tabs: a change through setShakeDelay or setSignInHintDelay applies to timers
// started afterwards in any of them.
int s_shakeDelayMs = 5000;
int s_signInHintDelayMs = 3000;

constexpr int kShakeDurationMs = 2500;
constexpr int kShakeAmplitude = 12;
constexpr int kTipHeight = 90;
const char kFontSheet[] = "https://fonts.googleapis.com/css2?family=Poppins:wght@400;500&display=swap";

// The macro only marks the text for translation. m_parseToolTip keeps this source text, so tr can
// translate it again after a language change.
const char kDownloadToolTip[] = QT_TRANSLATE_NOOP("MultiCefBrowser", "Fast Download button");
const char kCloseToolTip[] = QT_TRANSLATE_NOOP("MultiCefBrowser", "Close");

// %1 takes the image's file name. The radius of 28 is half the button's 56 px, which makes it
// round.
const char kParseButtonSheet[] =
    "QPushButton#link_parsebtn {\nborder-radius:28px; \nbackground-color: transparent; \nborder: 0; \n"
    "image: url(:/image/%1); \n}\n"
    "QPushButton#link_parsebtn:hover\n{\nborder-color: #00ffffff; \nborder-width: 2px 1px 1px 2px; \n}\n"
    "QPushButton#link_parsebtn:pressed\n{\nborder-color: #00ffffff; \nborder-width: 2px 2px 2px 2px; \n}";

// The sign-in hint: a box in the accent colour with a message and a "Log
// in" button, hung under every element the selector finds. The texts come
// in as escaped string literals and go into the page as text, never markup.
const char kSignInHintScript[] =
    "(function() {\n"
    "var message = '%1';\n"
    "var accent = '%2';\n"
    "var buttonText = '%3';\n"
    "var fontSheet = '%4';\n"
    "var textOnAccent = '%6';\n"
    "var accentText = '%7';\n"
    "var font = document.createElement('link');\n"
    "font.rel = 'stylesheet';\n"
    "font.href = fontSheet;\n"
    "if (document.head) document.head.appendChild(font);\n"
    "var elements = document.querySelectorAll('%5');\n"
    "for (var i = 0; i < elements.length; ++i) {\n"
    "  var element = elements[i];\n"
    "  var box = document.createElement('div');\n"
    "  box.style.cssText = 'position:absolute;top:48px;right:-13px;width:210px;padding:20px 24px 24px 20px;'\n"
    "    + 'background:' + accent + ';color:' + textOnAccent + ';border-radius:8px;text-align:center;'\n"
    "    + 'white-space:normal;'\n"
    "    + 'word-wrap:break-word;font-family:Poppins;font-size:14px;font-weight:400;line-height:24px;z-index:9999;';\n"
    "  box.appendChild(document.createTextNode(message));\n"
    "  var button = document.createElement('button');\n"
    "  button.type = 'button';\n"
    "  button.textContent = buttonText;\n"
    "  button.style.cssText = 'display:block;margin:16px auto 0 auto;padding:6px 20px;background:#FFFFFF;'\n"
    "    + 'color:' + accentText + ';border:none;border-radius:4px;font-family:Poppins;font-size:14px;'\n"
    "    + 'font-weight:500;line-height:16px;height:28px;min-width:88px;cursor:pointer;';\n"
    "  button.addEventListener('click', function(event) { event.preventDefault(); });\n"
    "  box.appendChild(button);\n"
    "  var arrow = document.createElement('div');\n"
    "  arrow.style.cssText = 'position:absolute;top:-6px;width:0;height:0;border-left:6px solid transparent;'\n"
    "    + 'border-right:6px solid transparent;border-bottom:6px solid ' + accent + ';right:'\n"
    "    + (element.offsetWidth / 2) + 'px;';\n"
    "  box.appendChild(arrow);\n"
    "  element.style.position = 'relative';\n"
    "  element.appendChild(box);\n"
    "}\n"
    "})();";

const char kTikTokLoginSelector[] = "[id*=\"header-login-button\"]";
const char kYouTubeLoginSelector[] = "[aria-label][href*=\"accounts.google.com/ServiceLogin\"]";

// The host and port of the built-in page server, without its scheme.
QString pageServerHost()
{
    const QString origin = AppUrl::origin(AppUrl::Origin::DefaultPageServer);
    const int schemeEnd = origin.indexOf(QLatin1String("://"));
    return schemeEnd < 0 ? origin : origin.mid(schemeEnd + 3);
}

bool isUnderDomain(const QString &host, const char *domain)
{
    const QString d = QLatin1String(domain);
    return host == d || host.endsWith(QLatin1Char('.') + d);
}

QRect mainFrameGeometry()
{
    if (auto *dialog = qobject_cast<BaseDialog *>(g_mainWindow))
        return dialog->mainFrameGeometry();
    return g_mainWindow ? g_mainWindow->geometry() : QRect();
}

// The in-app home page carries the minute it was asked for; two addresses
// asked for a minute apart are still the same page.
QString withoutTimeStamp(const QString &url)
{
    // Only the digits go: "?dt=123&x=1" becomes "?dt=&x=1". The leading ?, & or # must match too,
    // so a parameter such as "adt" is left alone.
    static const QRegularExpression stamp(QStringLiteral("([?&#]dt=)\\d*"));
    QString text = url;
    return text.replace(stamp, QStringLiteral("\\1"));
}

// Up and down around rest, ending on it.
void shakeAround(QVariantAnimation *shake, const QPoint &rest)
{
    // Ten keys, 250 ms apart over the 2500 ms, alternate 12 px below and above rest: for y 290
    // they are 302, 278, 302 and so on. The key at 1.0 is rest itself, which onShakeWindow later
    // reads back as the resting place.
    QVariantAnimation::KeyValues keys;
    for (int i = 0; i < 10; ++i) {
        const int dy = i % 2 == 0 ? kShakeAmplitude : -kShakeAmplitude;
        keys.append({i / 10.0, QPoint(rest.x(), rest.y() + dy)});
    }
    keys.append({1.0, rest});
    shake->setKeyValues(keys);
}

int tipWidth()
{
    const QString language = LinkTranslatorManage::instance()->currentLanguage();
    if (language == QLatin1String("pl"))
        return 700;
    if (language == QLatin1String("fr") || language == QLatin1String("ja"))
        return 600;
    return 500;
}

} // namespace

MultiCefBrowser::MultiCefBrowser(CefViewWidget *view, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::MultiCefBrowser)
    , m_parseToolTip(kDownloadToolTip)
    , m_view(view)
{
    m_ui->setupUi(this);
    // With no parent the pane is null and the companions are top-level widgets; the destructor
    // deletes them in either case.
    QWidget *pane = parent ? parent->parentWidget() : nullptr;
    if (view) {
        auto *layout = new QVBoxLayout(m_ui->cef_wd);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        // A view may bring a page id of its own. If it is still -1, the first loadUrl gets one
        // from the bridge.
        m_pageId = view->pageId();
    }

    m_tip = new ArrowWidget(pane);
    m_tip->setArrowDirection(1);
    m_tip->hide();
    m_tip->setText(tr("Click here to download music & video"));

    m_parsePanel = new WebParseWd(pane);
    m_parsePanel->hide();
    connect(m_parsePanel, &WebParseWd::sHideAndStopParse, this, &MultiCefBrowser::onHideAndStopParse);
    connect(m_parsePanel, &WebParseWd::sHideWd, this, &MultiCefBrowser::onHideWebParseWd);

    m_parseButton = new QPushButton(pane);
    m_parseButton->setObjectName(QStringLiteral("link_parsebtn"));
    // Only the size lasts, since placeParseButton moves the button at each resize.
    m_parseButton->setGeometry(504, 290, 56, 56);
    m_parseButton->setCursor(Qt::PointingHandCursor);
    m_parseButton->hide();
    m_parseButton->setToolTip(smallLabelHtml(tr("Fast Download button")));
    // onParseBtnClicked reads this property: in the state "download" it first checks whether the
    // page can be parsed at all.
    m_parseButton->setProperty("state", QStringLiteral("download"));

    const QString accent = AppColor::accent();
    m_ui->link_dw_containwd->setStyleSheet(m_ui->link_dw_containwd->styleSheet()
                                           + QStringLiteral("QPushButton#link_helpbtn:hover { background: %1; }").arg(accent));
    m_ui->link_helpbtn->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/image/sites_tabs_help_%1.png)}"
                                                     "                    "
                                                     "QPushButton#link_helpbtn:hover {background: %2; }")
                                          .arg(appBrandKey(), accent));

    connect(m_ui->link_helpbtn, &QPushButton::clicked, this, &MultiCefBrowser::showHelp);
    connect(m_ui->link_prebtn, &QPushButton::clicked, this, &MultiCefBrowser::onBack);
    connect(m_ui->link_forwardkbtn, &QPushButton::clicked, this, &MultiCefBrowser::onForward);
    connect(m_ui->link_refreshbtn, &QPushButton::clicked, this, &MultiCefBrowser::onReload);
    connect(m_parseButton, &QPushButton::clicked, this, &MultiCefBrowser::onParseBtnClicked);
    connect(m_ui->llink_input, &QLineEdit::returnPressed, this, &MultiCefBrowser::onReturnPressed);
    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::loadFinished, this, &MultiCefBrowser::onLoadFinished);
        connect(bridge, &CefBridge::iconChanged, this, &MultiCefBrowser::onIconChanged);
        connect(bridge, &CefBridge::titleChanged, this, &MultiCefBrowser::onTitleChanged);
        connect(bridge, &CefBridge::urlChanged, this, &MultiCefBrowser::onUrlChanged);
    }

    m_ball = new BallWd(g_mainWindow);
    m_ball->setTargetWidget(nullptr);

    m_helpRect = m_ui->link_helpbtn->geometry();
    m_ui->link_prebtn->setEnabled(false);
    m_ui->link_forwardkbtn->setEnabled(false);
    registerLanguageNotify();
}

MultiCefBrowser::~MultiCefBrowser()
{
    // The companions live on the pane (the ball on the main window).
    delete m_ball.data();
    delete m_parsePanel.data();
    delete m_tip.data();
    delete m_parseButton.data();
    delete m_ui;
}

void MultiCefBrowser::setShakeDelay(int ms)
{
    s_shakeDelayMs = ms;
}

void MultiCefBrowser::setSignInHintDelay(int ms)
{
    s_signInHintDelayMs = ms;
}

bool MultiCefBrowser::isPageServerAddress(const QString &url)
{
    const QString host = pageServerHost();
    // The test for empty is needed: every address contains the empty string, so without it no page
    // would offer a download.
    return !host.isEmpty() && url.contains(host);
}

bool MultiCefBrowser::offersDownload(const QString &url)
{
    const QString scheme = QUrl(url).scheme();
    const bool web = scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
                     || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return web && !isPageServerAddress(url);
}

bool MultiCefBrowser::companionsAllowed() const
{
    // isHidden looks at the tab itself: a shown tab inside a parent that is hidden just now still
    // passes, where isVisible would fail.
    return !isHidden();
}

int MultiCefBrowser::loadUrl(const QString &url, bool newTab)
{
    // The home page leaves the address line empty. Its address is built anew here and may carry a
    // later minute than the one passed in, hence the comparison without stamps.
    const bool home = withoutTimeStamp(url) == withoutTimeStamp(webPageUrl(PAGE_HOME));
    m_ui->llink_input->setText(home ? QString() : url);
    setParseButtonState(false);
    if (m_tip)
        m_tip->hide();
    // Set before anything below asks isBlank or offersDownload about the new address.
    m_currentUrl = url;

    CefBridge *bridge = CefBridge::instance();
    // The first load gets the page id from the bridge, and later loads reuse it. Without a bridge
    // the id stays -1 and the next call tries again.
    if (m_pageId == -1) {
        if (bridge)
            m_pageId = bridge->loadTabUrl(m_view, url, false, newTab);
    } else {
        if (m_blank) {
            // Back from blank: the same view takes the address under the
            // same page id, and the tab shows again.
            m_blank = false;
            // Must follow the clearing of m_blank: setVisible asks isBlank and would otherwise
            // keep the button hidden.
            setVisible(true);
        }
        if (m_parseButton)
            m_parseButton->setVisible(offersDownload(url) && companionsAllowed());
        if (bridge)
            bridge->loadUrl(m_view, m_pageId, url);
    }
    emit pageLoaded();
    // Each load starts a timer of its own. The tab is the context object, so a timer still pending
    // when the tab is destroyed does nothing.
    QTimer::singleShot(s_shakeDelayMs, this, &MultiCefBrowser::onShakeWindow);
    return m_pageId;
}

void MultiCefBrowser::unloadPage()
{
    // The page is replaced and not merely hidden, because a hidden page could go on running and
    // playing.
    if (CefBridge *bridge = CefBridge::instance())
        bridge->loadUrl(nullptr, m_pageId, QStringLiteral("about:blank"));
    if (m_parseButton)
        m_parseButton->hide();
    if (m_tip)
        m_tip->hide();
    hide();
    qDebug() << "[link_parsebtn stop]";
}

bool MultiCefBrowser::isBlank() const
{
    if (m_blank || m_pageId == -1)
        return true;
    // The view reports its address only once the navigation has begun: a
    // tab told to load one is no longer blank.
    if (!m_currentUrl.isEmpty())
        return false;
    CefBridge *bridge = CefBridge::instance();
    // Reached when the tab has a page id but was told no address, as with a view handed to the
    // constructor; then the bridge's address decides.
    return !bridge || bridge->pageUrl(m_pageId).isEmpty();
}

void MultiCefBrowser::onReturnPressed()
{
    QString address = m_ui->llink_input->text().trimmed();
    m_currentUrl = address;
    if (address.isEmpty())
        address = webPageUrl(PAGE_BROWSER_TAB);
    else if (address.indexOf(QLatin1String("://"), 1) < 0)
        address = tr("http://") + address;
    setParseButtonState(false);
    if (m_parsePanel)
        m_parsePanel->hide();
    loadUrl(address, false);
    emit pageLoaded();
}

void MultiCefBrowser::onBack()
{
    CefBridge *bridge = CefBridge::instance();
    if (bridge && bridge->canGoBack(m_pageId)) {
        bridge->goBack(m_pageId);
    } else {
        // With no history left the tab goes blank but keeps its page id, so loadUrl can bring the
        // same view back. While m_blank is set, the handlers below ignore what the page still
        // reports.
        unloadPage();
        m_blank = true;
        m_ui->llink_input->clear();
        m_ui->link_prebtn->setEnabled(false);
        m_ui->link_forwardkbtn->setEnabled(false);
        if (m_parseButton)
            m_parseButton->hide();
        emit backToBlank();
    }
    // Either way the page changes, so a panel opened for the old one is closed.
    setParseButtonState(false);
}

void MultiCefBrowser::onForward()
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->goForward(m_pageId);
    setParseButtonState(false);
}

void MultiCefBrowser::onReload()
{
    setParseButtonState(false);
    if (m_parsePanel)
        m_parsePanel->hide();
    if (CefBridge *bridge = CefBridge::instance())
        bridge->reload(m_pageId);
}

void MultiCefBrowser::updateHistoryButtons()
{
    CefBridge *bridge = CefBridge::instance();
    m_ui->link_forwardkbtn->setEnabled(bridge && bridge->canGoForward(m_pageId));
    m_ui->link_prebtn->setEnabled(bridge && bridge->canGoBack(m_pageId));
}

void MultiCefBrowser::onLoadFinished(int page, bool ok)
{
    Q_UNUSED(ok)
    if (page != m_pageId || m_blank)
        return;
    // Done whether the load succeeded or not, since the history can have changed in both cases.
    updateHistoryButtons();
    scheduleSignInHint();
}

void MultiCefBrowser::onIconChanged(int page, const QIcon &icon)
{
    if (page != m_pageId || m_blank)
        return;
    emit iconChanged(icon);
}

void MultiCefBrowser::onTitleChanged(int page, const QString &title)
{
    if (page != m_pageId || m_pageId == -1 || m_blank)
        return;
    emit titleChanged(page, title);
}

void MultiCefBrowser::onUrlChanged(int page, const QUrl &url)
{
    if (page != m_pageId || m_blank)
        return;
    updateHistoryButtons();
    if (m_tip)
        m_tip->hide();
    const QString text = url.toString();
    // Compared without case, so an address that comes back with its host in lower case leaves the
    // typed text as it is. A real difference, such as a redirect, replaces it.
    if (text.compare(m_currentUrl, Qt::CaseInsensitive) != 0) {
        m_currentUrl = text;
        m_ui->llink_input->setText(text);
    }
    // An address typed as chrome://… shows the browser's own page only now.
    if (m_parseButton && !offersDownload(m_currentUrl)) {
        m_parseButton->hide();
        setParseButtonState(false);
        if (m_parsePanel)
            m_parsePanel->hide();
    }
}

void MultiCefBrowser::scheduleSignInHint()
{
    // The site is told by the host, not by a word anywhere in the address.
    const QString host = QUrl(m_currentUrl).host().toLower();
    const char *selector = nullptr;
    QString message;
    if (isUnderDomain(host, SiteDomains::kTikTokDomain)) {
        selector = kTikTokLoginSelector;
        message = tr("Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.");
    } else if (isUnderDomain(host, SiteDomains::kYouTubeDomain)) {
        selector = kYouTubeLoginSelector;
        message = tr("Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, "
                     "and private content.");
    } else {
        // Other sites get no hint, and no timer is started for them.
        return;
    }
    // The script puts its markers between single quotes, so this is the quote to escape. The
    // double quotes inside the selectors do not end the literal.
    const QChar quote = QLatin1Char('\'');
    // A single arg call fills the markers in one pass, so a percent sign and digit inside an
    // inserted text is not taken for a marker. The arguments follow the marker numbers, not the
    // order in the script: the selector is fifth for %5.
    const QString script = QString::fromLatin1(kSignInHintScript)
                               .arg(escapeJsString(message, quote), escapeJsString(AppColor::accent(), quote),
                                    escapeJsString(tr("Log in"), quote),
                                    escapeJsString(QLatin1String(kFontSheet), quote),
                                    escapeJsString(QLatin1String(selector), quote),
                                    escapeJsString(AppColor::instance()->appButtonText(), quote),
                                    escapeJsString(AppColor::instance()->appAccentText(), quote));
    // Copied for the lambda, which must not touch the tab: its context object is the bridge, and
    // the bridge can outlive the tab.
    const int pageId = m_pageId;
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    // Runs even when the tab is gone by then: the bridge finds no view
    // under the page id and drops the script.
    QTimer::singleShot(s_signInHintDelayMs, bridge, [pageId, script] {
        if (CefBridge *b = CefBridge::instance())
            b->runJs(pageId, script, false);
    });
}

void MultiCefBrowser::onShakeWindow()
{
    if (!m_tip || !m_parseButton)
        return;
    m_tip->setTipEnabled(Config::instance()->canShowDownloadTip());
    // Judged when the timer fires, not when the load began, because the page may have moved on
    // during the delay.
    const bool offers = offersDownload(m_currentUrl);
    const bool visible = companionsAllowed();
    if (offers && visible)
        m_tip->setVisible(true);
    // The tip needs only a suitable address and a shown tab; the button also needs a live page.
    if (!m_blank && m_pageId != -1 && offers && visible)
        m_parseButton->setVisible(true);

    // A shake still running from an earlier load would hand this one a
    // displaced start.
    QPoint start = m_parseButton->pos();
    if (m_shake) {
        // The end value is the resting place, which placeParseButton keeps up to date during a
        // shake. It is read before stop because the animation deletes itself once stopped.
        start = m_shake->endValue().toPoint();
        m_shake->stop();
        m_parseButton->move(start);
    }
    // The button is the animation's parent as well as its target, so a shake cannot outlive it.
    auto *shake = new QPropertyAnimation(m_parseButton, "pos", m_parseButton);
    shake->setDuration(kShakeDurationMs);
    shake->setLoopCount(1);
    shakeAround(shake, start);
    m_shake = shake;
    shake->start(QAbstractAnimation::DeleteWhenStopped);
}

void MultiCefBrowser::onParseBtnClicked()
{
    if (m_tip)
        m_tip->hide();
    // In the state "close" these checks are skipped, so a click closes the panel whatever the page
    // is by now.
    if (m_parseButton && m_parseButton->property("state").toString() == QLatin1String("download")) {
        if (!isContentPageUrl(m_currentUrl)) {
            m_tip->setText(tr("Nothing to parse. Please play videos or audio files first."));
            // onShakeWindow sets this from the configuration, which may have turned the tip off;
            // this notice answers a click and has to show regardless.
            m_tip->setTipEnabled(true);
            // Places the tip along with the button, so the notice appears beside it.
            placeParseButton();
            m_tip->show();
            return;
        }
        // Lists, users, tags and searches go to the playlist search instead of the panel, and the
        // button stays in its "download" state.
        if (isSearchListUrl(m_currentUrl) || isTikTokPlaylistUrl(m_currentUrl) || isTikTokUserUrl(m_currentUrl)
            || isTikTokTagUrl(m_currentUrl) || isTikTokSearchUrl(m_currentUrl)) {
            Pages::instance()->searchPlaylistUrl(m_currentUrl);
            return;
        }
    }
    const bool open = !m_parseOpen;
    setParseButtonState(open);
    // The panel gets the address only when it opens; a click that closes it hands over nothing.
    if (open && m_parsePanel)
        m_parsePanel->setUrl(m_currentUrl);
}

void MultiCefBrowser::onHideAndStopParse()
{
    // The same as a click on the button: with the panel open, the click takes the closing path.
    onParseBtnClicked();
}

void MultiCefBrowser::onHideWebParseWd()
{
    // Hidden directly, because setParseButtonState returns early when the state is already closed.
    if (m_parsePanel)
        m_parsePanel->hide();
    setParseButtonState(false);
}

void MultiCefBrowser::setParseButtonState(bool open)
{
    // m_stateApplied lets the first call through even if the state does not change, so the button
    // gets its image and style at least once.
    if (open == m_parseOpen && m_stateApplied)
        return;
    m_stateApplied = true;
    m_parseOpen = open;
    showParsePanel(open);
    // Kept untranslated, for languageChanged to translate again.
    m_parseToolTip = open ? kCloseToolTip : kDownloadToolTip;
    if (!m_parseButton)
        return;
    m_parseButton->setProperty("state", open ? QStringLiteral("close") : QStringLiteral("download"));
    // The doubled backslash leaves one in the style sheet, where it escapes the @ of the file
    // name.
    const QString image = open ? QStringLiteral("parse_btn_close\\@2x.png")
                               : QStringLiteral("parse_btn_download\\@2x_%1.png").arg(appBrandKey());
    m_parseButton->setStyleSheet(QString::fromLatin1(kParseButtonSheet).arg(image));
    m_parseButton->setToolTip(smallLabelHtml(tr(m_parseToolTip)));
}

void MultiCefBrowser::setParseButtonHidden(bool hidden)
{
    // A blank tab returns before the flag is stored, so the same request still takes effect once
    // the tab has a page.
    if (isBlank() || hidden == m_parseButtonHidden || !m_parseButton)
        return;
    m_parseButton->setVisible(!hidden && offersDownload(m_currentUrl));
    m_parseButtonHidden = hidden;
    // Comes after the visibility change, since the panel's place depends on whether the button is
    // hidden.
    placeParsePanel();
}

void MultiCefBrowser::setParseButtonVisible(bool visible)
{
    if (m_parseButton)
        m_parseButton->setVisible(visible);
}

void MultiCefBrowser::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Hiding the tab always takes the button with it; showing the tab brings it back only for a
    // page that offers a download.
    if (m_parseButton)
        m_parseButton->setVisible(visible && !isBlank() && offersDownload(m_currentUrl));
    if (m_view)
        m_view->setVisible(visible);
    // m_parseOpen is read and not changed, so a panel that was open when the tab was hidden
    // returns with it.
    showParsePanel(visible && m_parseOpen);
}

void MultiCefBrowser::showParsePanel(bool show)
{
    if (!m_parsePanel)
        return;
    // The place the panel got at the last resize is stale by the time it
    // opens: the button it sits beside was hidden then, or has moved since.
    if (show) {
        placeParsePanel();
        m_parsePanel->raise();
    }
    m_parsePanel->setVisible(show);
}

void MultiCefBrowser::onBallAnimation()
{
    if (m_ball && g_mainWindow)
        m_ball->animation(g_mainWindow->geometry().topLeft() + QPoint(162, 320));
}

void MultiCefBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect r = rect();
    QRect background = m_ui->link_bgwd->geometry();
    background.setLeft(r.left());
    background.setWidth(r.width());
    m_ui->link_bgwd->setGeometry(background);

    QRect help = m_ui->link_dw_containwd->geometry();
    // QRect::right is left + width - 1: in a tab 1000 wide it is 999, and the box ends at 998.
    help.moveRight(r.right() - 1);
    m_ui->link_dw_containwd->setGeometry(help);

    // Remembered together with the global rectangles, so that helpButtonRect and parseButtonRect
    // can tell how far the window has moved since.
    m_mainFrameRect = mainFrameGeometry();
    m_helpRect = QRect(m_ui->link_dw_containwd->mapToGlobal(QPoint(0, 0)), m_ui->link_helpbtn->size());

    m_ui->cef_wd->setGeometry(QRect(QPoint(r.left(), background.bottom()), QPoint(r.right(), r.bottom())));

    QRect input = m_ui->llink_input->geometry();
    // The address line keeps its left edge and takes the width left over, ending 11 px before the
    // help box starts.
    input.setRight(help.left() - 11);
    m_ui->llink_input->setGeometry(input);

    // The button goes first, because the panel is placed from its geometry.
    placeParseButton();
    placeParsePanel();
}

void MultiCefBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void MultiCefBrowser::placeParseButton()
{
    if (!m_parseButton)
        return;
    // The button lies in the pane; the tab's own rectangle, taken as is,
    // puts it 24 px above the pane's bottom and 67 px from its right edge.
    const QRect r = rect();
    QRect button = m_parseButton->geometry();
    // For a tab of 1000 x 700 the right edge becomes 999 - 66 = 933 and the bottom 699 + 15 = 714,
    // so the 56 px button starts at (878, 659).
    button.moveRight(r.right() - 66);
    button.moveBottom(r.bottom() + 15);
    m_parseButton->setGeometry(button);
    // A shake under way swings around the place it started from and would
    // leave the button there, away from its new place.
    if (m_shake)
        shakeAround(m_shake, button.topLeft());
    m_parseRect = QRect(mapToGlobal(button.topLeft()), button.size());
    if (m_tip) {
        const int width = tipWidth();
        // The tip ends where the button begins: for a button at (878, 659) and a width of 500 it
        // covers x 378 to 877 and y 614 to 703.
        m_tip->setGeometry(button.left() - width, button.top() - 45, width, kTipHeight);
    }
}

void MultiCefBrowser::placeParsePanel()
{
    if (!m_parsePanel || !m_parseButton)
        return;
    // With the button hidden there is nothing to sit beside, so the panel takes the size of the
    // page view instead.
    if (m_parseButton->isHidden()) {
        m_parsePanel->setGeometry(QRect(QPoint(0, 0), m_view ? m_view->size() : m_ui->cef_wd->size()));
        return;
    }
    QRect panel(0, 0, 538, 475);
    const QRect button = m_parseButton->geometry();
    // Leaves 14 px free between panel and button and lines up their bottoms: for a button with
    // left 878 and bottom 714 the panel covers x 326 to 863 and y 240 to 714.
    panel.moveRight(button.left() - 15);
    panel.moveBottom(button.bottom());
    m_parsePanel->setGeometry(panel);
}

QRect MultiCefBrowser::helpButtonRect() const
{
    // The stored rectangle dates from the last resize, and moving the window does not renew it. If
    // the main frame has gone from (100, 100) to (130, 90) since, the result is shifted by (30,
    // -10).
    return m_helpRect.translated(mainFrameGeometry().topLeft() - m_mainFrameRect.topLeft());
}

QRect MultiCefBrowser::parseButtonRect() const
{
    return m_parseRect.translated(mainFrameGeometry().topLeft() - m_mainFrameRect.topLeft());
}

void MultiCefBrowser::languageChanged()
{
    m_ui->retranslateUi(this);
    // The button is not part of the form, so retranslateUi does not reach it.
    if (m_parseButton)
        m_parseButton->setToolTip(smallLabelHtml(tr(m_parseToolTip)));
}
