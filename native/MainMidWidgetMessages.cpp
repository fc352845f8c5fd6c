// The one dispatcher of the native window's page messages: each key the
// in-app pages send maps to an action on the page host, the download
// manager, the engine, the bridge or the file system.
#include "native/MainMidWidget.h"

#include "account/User.h"
#include "app/FileHelpers.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "app/UrlHelpers.h"
#include "dialogs/SupportMailDetails.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/HowToDownload10.h"
#include "settings/FolderChooser.h"
#include "shell/LanguageSwitch.h"
#include "shell/Upgrade.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/OpenFrameWebview.h"
#include "web/WebFunctions.h"

#include "ui_MainMidWidget.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QSizeF>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kHomePage = 0x1;
constexpr int kSitesPage = 0x4;
constexpr int kToPage = 0x100;
constexpr int kSearchHistory = 0x20000;

const char kBodyMark[] = "&body=";

} // namespace

void MainMidWidget::onWebJsNotify(const QString &key, const QJsonValue &value, const PageSender &sender)
{
    // Values carry what users type and addresses with their tokens: only
    // the key is logged.
    qDebug() << "[receive Key]" << key;
    const QJsonObject object = value.toObject();
    const auto text = [&object](const char *name) { return object.value(QLatin1String(name)).toString(); };
    CefBridge *bridge = CefBridge::instance();

    if (key == QLatin1String("search_page_ready")) {
        setSearchPageReady(true);
        if (!m_pendingKeyword.isEmpty())
            runSearchResult(m_pendingKeyword);
    } else if (key == QLatin1String("sites_page_ready")) {
        setSitesPageReady(true);
        User::instance()->emitUserInfo();
    } else if (key == QLatin1String("home_page_ready")) {
        setHomePageReady(true);
    } else if (key == QLatin1String("to-page")) {
        // Addresses a page hands to a view are web addresses only: a local
        // page shown here could read other local files.
        if (!acceptWebAddress(text("link"), "to-page"))
            return;
        onSwitchToPage(kToPage, false);
        loadToPageUrl(text("link"), -1);
    } else if (key == QLatin1String("openBrowser")) {
        if (!acceptWebAddress(text("link"), "openBrowser"))
            return;
        // Only the text "true" asks for a new tab.
        const bool newTab = text("new_tab") == QLatin1String("true");
        onSwitchToPage(kSitesPage, false);
        ui->mid_siteswd->openUrl(text("link"), newTab);
    } else if (key == QLatin1String("detail-url")) {
        onDetailUrl(text("url"));
    } else if (key == QLatin1String("download-index")) {
        m_downloadIdx = object.value(QLatin1String("index")).toInt();
    } else if (key == QLatin1String("download")) {
        DataManage::instance()->addDownload(object, false);
    } else if (key == QLatin1String("batch-download")) {
        DataManage::instance()->batchDownload(object, true);
    } else if (key == QLatin1String("page-close")) {
        onPageClose();
    } else if (key == QLatin1String("user-renovate")) {
        setSearchPageReady(true);
        userReload();
        if (object.value(QLatin1String("close")).toBool() && m_frameWebview && m_frameWebview->isVisible())
            m_frameWebview->closeWebview();
    } else if (key == QLatin1String("progress-update")) {
    } else if (key == QLatin1String("mail-to")) {
        onMailTo(text("link"));
    } else if (key == QLatin1String("user-name")) {
    } else if (key == QLatin1String("to-search")) {
        const QString keyword = text("search").trimmed();
        onSearchKeyword(keyword);
        emit searchTextUpdate(keyword);
    } else if (key == QLatin1String("page-fullscreen")) {
    } else if (key == QLatin1String("fullscreen")) {
        if (ui->mid_siteswd->isVisible())
            ui->mid_siteswd->setParseButtonHidden(true);
    } else if (key == QLatin1String("close")) {
        if (ui->mid_siteswd->isVisible())
            ui->mid_siteswd->setParseButtonHidden(false);
    } else if (key == QLatin1String("check-update")) {
        Upgrade::instance()->checkUpdate(true);
    } else if (key == QLatin1String("page-frame")) {
        const QString url = text("url");
        if (!acceptWebAddress(url, "page-frame"))
            return;
        QTimer::singleShot(kPageFrameDelayMs, this, [this, url] { openFrame(url); });
    } else if (key == QLatin1String("download-guide")) {
        onDownloadGuide();
    } else if (key == QLatin1String("search-history")) {
        if (value.isArray() && !value.toArray().isEmpty())
            onSwitchToPage(kSearchHistory, false);
    } else if (key == QLatin1String("save-info")) {
        onSaveInfo(text("url"));
    } else if (key == QLatin1String("open-outside-browser")) {
        openOutsideBrowser(value.toString());
    } else if (key == QLatin1String("change-location")) {
        onChooseFolder(false, sender);
    } else if (key == QLatin1String("download-location")) {
        onChooseFolder(true, sender);
    } else if (key == QLatin1String("to-sites")) {
        onSwitchToPage(kSitesPage, true);
    } else if (key == QLatin1String("to-pop-page")) {
        if (!acceptWebAddress(text("link"), "to-pop-page"))
            return;
        Pages::instance()->openFullWebviewUrl(text("link"));
        emit changeLoginText(QString(), 2);
    } else if (key == QLatin1String("main-full-page-close")) {
        emit changeLoginText(QString(), m_memberType);
    } else if (key == QLatin1String("multi-language")) {
        LanguageSwitch::apply(text("language"));
    } else if (key == QLatin1String("is-first-tip1")) {
    } else if (key == QLatin1String("browse-page-height")) {
        const QJsonValue height = object.value(QLatin1String("height"));
        if (height.isDouble() && bridge)
            bridge->contentsSizeChanged(QSizeF(0, height.toDouble()), PAGE_SITES);
    }
}

void MainMidWidget::onDetailUrl(const QString &url)
{
    CefBridge *bridge = CefBridge::instance();
    int page = bridge ? bridge->currentPage() : -1;
    if (page == kSitesPage)
        page = currentSitesTabId();
    const QString address = QUrl::fromEncoded(url.toUtf8()).toString();
    Zarovudoridera::instance()->parseUtubedlUrl(address, page, m_downloadIdx);
}

// The page sends a mail link whose body the program completes with what
// support needs to know about this installation. Only the recipient, the
// subject and the body go on: the mail program would also take further
// recipients and attachments ("attach=/any/file") from the link.
void MainMidWidget::onMailTo(const QString &link)
{
    const int mark = link.indexOf(QLatin1String(kBodyMark));
    const QUrl url(mark >= 0 ? link.left(mark) : link, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0) {
        qDebug() << "[mail-to] not a mail link; scheme" << url.scheme();
        return;
    }
    // One recipient: a list is cut to its first address, and an address
    // that hides further parameters is none.
    const QString recipient =
        url.path(QUrl::FullyDecoded).section(QRegularExpression(QStringLiteral("[,;]")), 0, 0).trimmed();
    static const QRegularExpression address(QStringLiteral("^[^\\s?&%@]+@[^\\s?&%@/]+$"));
    if (!recipient.isEmpty() && !address.match(recipient).hasMatch()) {
        qDebug() << "[mail-to] recipient refused";
        return;
    }
    const QUrlQuery query(url);
    const QString subject = query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
    // The text after "&body=" is taken as it stands and encoded whole, so
    // nothing in it reads as a further parameter.
    QString body = mark >= 0 ? link.mid(mark + int(qstrlen(kBodyMark)))
                             : query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    body += supportMailDetails();
    openMailTo(recipient, subject, body);
}

void MainMidWidget::onDownloadGuide()
{
    auto *dialog = new HowToDownload10(this);
    dialog->setHelpText(tr("<html><head/><body><p>Have question? Go to <span style=\"text-decoration: "
                           "underline;\">Help Center</span> &gt;</p></body></html>"));
    connect(dialog, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
    dialog->show();
}

void MainMidWidget::onSaveInfo(const QString &url)
{
    // A picture from the web: the engine would also copy local files.
    if (!acceptWebAddress(url, "save-info"))
        return;
    const QString suggested = QUrl(url, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
    const QString path =
        FolderChooser::chooseSaveFile(this, tr("Save File"), suggested, QStringLiteral("Images (*.png *.jpg)"));
    if (path.isEmpty())
        return;
    Zarovudoridera::instance()->downloadFile(url, path, QString(), false, 0, 0);
}

void MainMidWidget::openOutsideBrowser(const QString &address)
{
    // Only web addresses reach the system browser.
    openUrlInBrowser(address);
}

void MainMidWidget::onChooseFolder(bool downloadLocation, const PageSender &sender)
{
    const QString start = StoragePath::instance()->currentLocation(false);
    QString folder = FolderChooser::choose(this, tr("Change file location"), start);
    if (folder.isEmpty())
        return;
    folder += QLatin1Char('/');
    if (downloadLocation) {
        StoragePath::instance()->setGlobalLocation(folder);
        runInSender(sender, QStringLiteral("window.downloadLocation('%1');")
                                .arg(escapeJsString(folder, QLatin1Char('\''))));
    } else {
        runInSender(sender, QStringLiteral("window.changeLocation('%1');")
                                .arg(escapeJsString(folder, QLatin1Char('\''))));
    }
}

void MainMidWidget::runInSender(const PageSender &sender, const QString &js)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    if (sender.pageId == -1) {
        // No sender known: the page that is current.
        int page = bridge->currentPage();
        if (page & kSitesPage)
            page = currentSitesTabId();
        bridge->runJs(page, js, false, CefBridge::PageHostOnly);
    } else if (sender.appView) {
        bridge->runJsEx(sender.pageId, -1, js, false, CefBridge::PageHostOnly);
    } else {
        bridge->runJs(sender.pageId, js, false, CefBridge::PageHostOnly);
    }
}

void MainMidWidget::onPageClose()
{
    if (m_frameWebview && m_frameWebview->isVisible()) {
        // Back in the framed dialog's own page.
        CefBridge *bridge = CefBridge::instance();
        CefViewWidget *view = bridge ? bridge->findAppView(m_frameWebview->pageId(), -1) : nullptr;
        if (view && m_frameWebview->pageId() != -1)
            view->browserGoBack();
        return;
    }
    onSwitchToPage(kHomePage, true);
    setSearchPageReady(true);
    userReload();
}
