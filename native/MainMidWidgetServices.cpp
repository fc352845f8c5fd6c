// The page host's services: the library at start, the missing-file check,
// the downloading badge, tips, help, addresses for the in-app browser,
// requests from the remote web server, framed web dialogs, keyword search
// and the settings dialog.
#include "native/MainMidWidget.h"

#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "app/Pages.h"
#include "app/UrlHelpers.h"
#include "dialogs/DownloadCompleteTips.h"
#include "engine/DataManage.h"
#include "pages/HowToDownload10.h"
#include "pages/HowToDownloadForSites10.h"
#include "settings/SettingDialog.h"
#include "store/Config.h"
#include "web/CefBridge.h"
#include "web/CefCookiesManage.h"
#include "web/CefViewWidget.h"
#include "web/MultiCefBrowser.h"
#include "web/OpenFrameWebview.h"
#include "web/WebFunctions.h"
#include "widgets/BallWd.h"

#include "ui_MainMidWidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QUrl>

namespace {

constexpr int kSearchPage = 0x2;
constexpr int kSitesPage = 0x4;
constexpr int kToPage = 0x100;

// The badge style: the font shrinks for "99+".
const char kBadgeSheet[] = "background-color: %1; border-radius: 11px;  font-size: 12px; font-family: 'Open Sans';color: %2";
const char kWideBadgeSheet[] =
    "background-color: %1; border-radius: 11px;  font-size: 10px;font-family: 'Open Sans'; color: %2";

} // namespace

void MainMidWidget::onAllLibraryData(QVector<LibraryItemPtr> vec)
{
    QList<LibraryItemPtr> unfinished;
    QVector<LibraryItemPtr> present;
    QVector<LibraryItemPtr> missing;
    for (const LibraryItemPtr &item : qAsConst(vec)) {
        if (!item)
            continue;
        if (item->isDownloading())
            unfinished.append(item);
        if (item->isFileExists())
            present.append(item);
        else
            missing.append(item);
    }
    QTimer::singleShot(1000, this, [missing] { DataManage::instance()->onLibraryData_GetDownloadedCallback(missing); });
    ui->mid_downloadingwd->loadAllDbLibraryItemVec(unfinished);
    ui->main_downloadedwd->onAllLibraryData(present);
}

void MainMidWidget::onCheckInvalidFiles()
{
    if (m_downloadingCount == 0)
        ui->main_downloadedwd->checkInvalidFiles();
}

void MainMidWidget::onDownloadingCountChanged(int count)
{
    m_downloadingCount = count;
    QLabel *badge = ui->mid_download_number;
    if (count == 0) {
        badge->hide();
        placeDownloadingBadge();
        return;
    }
    badge->show();
    badge->setText(count <= 99 ? QString::number(count) : QStringLiteral("99+"));
    const QString appName = AppInfo::instance()->appName();
    QString textColour = QStringLiteral("#FFFFFF");
    if (appName == QLatin1String("Wexalo") || appName == QLatin1String("Pramquist")
        || appName == QLatin1String("Nimbrel"))
        textColour = QStringLiteral("rgba(16, 20, 23, 1)");
    badge->setStyleSheet(QString::fromLatin1(count <= 99 ? kBadgeSheet : kWideBadgeSheet)
                             .arg(AppColor::instance()->badge(), textColour));
    placeDownloadingBadge();
}

// The badge keeps the form's place at the button's right end while the
// title leaves room for it. A longer title (German, for one) pushes it
// right, by taking the form's right margin, until it touches the button's
// edge; past that the title gives way and ends in an ellipsis. The badge
// stays whole inside its button and never covers the title.
void MainMidWidget::placeDownloadingBadge()
{
    constexpr int kFormRightMargin = 5;
    // The badge is round: two pixels keep it clear of the last letter.
    constexpr int kGap = 2;
    MenuButton *button = ui->mid_downloadingbtn;
    QLabel *badge = ui->mid_download_number;
    QLayout *layout = button->layout();
    auto *title = button->findChild<QLabel *>(QStringLiteral("title"));
    if (!layout || !title)
        return;
    const QString full = tr("Downloading");
    if (badge->isHidden()) {
        layout->setContentsMargins(0, 0, kFormRightMargin, 0);
        button->setTitle(full);
        return;
    }
    title->ensurePolished();
    const int textStart = title->geometry().left() + title->contentsRect().left();
    const int textEnd = textStart + title->fontMetrics().horizontalAdvance(full);
    const int room = button->width() - badge->width() - kGap - textEnd;
    layout->setContentsMargins(0, 0, qBound(0, room, kFormRightMargin), 0);
    layout->activate();
    button->setTitle(full);
    if (room < 0)
        title->setText(elideTextRight(full, title->font(), button->width() - badge->width() - kGap - textStart));
}

void MainMidWidget::onAllTaskFinished()
{
    if (!Config::instance()->isShowNotificationWhenDownloaded())
        return;
    auto *tips = new DownloadCompleteTips(nullptr);
    tips->setAttribute(Qt::WA_DeleteOnClose);
    tips->show();
}

void MainMidWidget::onShowBallAnimation(QPoint point)
{
    if (point == QPoint(0, 0))
        m_ballWd->animation();
    else
        m_ballWd->animationV2(point);
}

void MainMidWidget::onNotNewFile(int)
{
}

void MainMidWidget::onUserInfoUpdate(int)
{
    ui->mid_adwd->hide();
    User *user = User::instance();
    const QString text = user->isLogin() ? user->getEmail() : tr("Login");
    emit changeLoginText(text, m_memberType);
}

void MainMidWidget::onHelpBtnClicked()
{
    // The overlay points at the current tab's help button; without a tab
    // there is nothing to point at.
    MultiCefBrowser *tab = ui->mid_siteswd->currentBrowser();
    if (!tab)
        return;
    const QRect rect = tab->helpButtonRect();
    auto *overlay = new HowToDownloadForSites10(this);
    overlay->setStep1Text(tr("Go to the website that interests you."));
    const QString appName = AppInfo::instance()->appName();
    if (appName == QLatin1String("Corlimo") || appName == QLatin1String("HeskelPlinth"))
        overlay->setStep2Text(tr("Play the video or music you want to download."));
    else if (appName == QLatin1String("Nimbrel") || appName == QLatin1String("Wexalo"))
        overlay->setStep2Text(tr("Play the video you want to download."));
    else
        overlay->setStep2Text(tr("Play the music or video you want to download."));
    overlay->setStep3Text(tr("Click Download and select the quality."));
    overlay->setAnchorRect(rect);
    overlay->show();
}

void MainMidWidget::onOpenHelpCenter()
{
    toHelp();
}

void MainMidWidget::toHelp()
{
    AppUrl *urls = AppUrl::instance();
    if (urls->useOemSitePage()) {
        const QString url = urls->oemHelpCenterPage();
        if (urls->useSysBrowseOemSitePage())
            openUrlInBrowser(url);
        else
            Pages::instance()->browseUrl(url, false);
        return;
    }
    onSwitchToPage(kToPage, false);
    loadToPageUrl(webPageUrl(PAGE_HELP), PAGE_HELP);
}

void MainMidWidget::onShowHowToDownload()
{
    auto *dialog = new HowToDownload10(this);
    connect(dialog, &HowToDownload10::sOpenHelpCenter, this, &MainMidWidget::onOpenHelpCenter);
    dialog->show();
}

void MainMidWidget::onViewSourceLink(QString url, bool bNew)
{
    ui->mid_siteswd->openUrl(url, bNew);
    onSwitchToPage(kSitesPage, true);
}

void MainMidWidget::onToWebLogin(QString url)
{
    onSwitchToPage(kSitesPage, false);
    ui->mid_siteswd->openUrl(url, true);
}

void MainMidWidget::onParseUtubedlUrl(int, int httpcode, QString response, int, int)
{
    if (httpcode != 429)
        return;
    // The answer is the address of the site's own page about the refusal,
    // shown in a tab: only a web address is. The engine passes the body on
    // as it came, often with a line end.
    const QString address = response.trimmed();
    if (!acceptWebAddress(address, "onParseUtubedlUrl 429"))
        return;
    onSwitchToPage(kSitesPage, false);
    ui->mid_siteswd->openUrl(address, false);
}

void MainMidWidget::onNewAppBrowser(QString, QString url, QString, QCefView::CefWindowOpenDisposition, QRect &,
                                    QCefSetting &settings)
{
    if (window()->isActiveWindow()) {
        qDebug() << "top win";
        QTimer::singleShot(500, this, [this] { emit sSwitchToPage(kSitesPage, true); });
        ui->mid_siteswd->addBrowserTab(url, &settings);
        return;
    }
    QPointer<OpenFrameWebview> dialog = new OpenFrameWebview(this, true);
    dialog->loadUrl(url, false);
    dialog->setParent(nullptr);
    dialog->exec();
    delete dialog.data();
}

void MainMidWidget::onRequestFromRemoteWwebServer(int callbackId, int httperror, QString response)
{
    DataManage *manager = DataManage::instance();
    if (httperror != 200) {
        manager->setTaskError(callbackId, response.toInt(), httperror);
        manager->clearParseId(callbackId);
        return;
    }
    manager->clearParseId(callbackId);
    const QJsonDocument document = QJsonDocument::fromJson(response.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    const QString ext = object.value(QStringLiteral("ext")).toString();
    const QString param = object.value(QStringLiteral("param")).toString();
    const QJsonObject code =
        object.value(QStringLiteral("downloadInfo")).toObject().value(QStringLiteral("code")).toObject();
    const QString error = code.value(QStringLiteral("error")).toString();
    // The reply's addresses may carry access tokens: they stay out of the log.
    qDebug() << "[Json]: ext" << ext << "param" << param << "error" << error;

    QString source;
    if (ext.isEmpty()) {
        if (error == QLatin1String("10003") || error == QLatin1String("100032")) {
            const QString redirect = code.value(QStringLiteral("redirect_url")).toString();
            source = code.value(QStringLiteral("source_url")).toString();
            manager->setItemErrorText(param.toInt(), error.toInt(), redirect);
        } else {
            manager->setItemErrorCode(param.toInt(), error.toInt());
        }
    }
    manager->addDownload(object, true);
    QString cookies;
    if (!source.isEmpty() && CefCookiesManage::instance()->cookiesForUrl(source, cookies))
        resumeLoginWaitingDownloads();
}

void MainMidWidget::openFrame(QString url, bool backgroundTrans)
{
    if (url.size() < 10)
        return;
    // The dialog of the previous call is kept until this one replaces it
    // (the page messages ask whether it is still showing).
    if (m_frameWebview && !m_frameWebview->isVisible())
        m_frameWebview->deleteLater();
    auto *dialog = new OpenFrameWebview(this, false);
    m_frameWebview = dialog;
    dialog->loadUrl(url, backgroundTrans);
    dialog->setParent(nullptr);
    placeFrameWebview();
    dialog->exec();
}

void MainMidWidget::onOpenFrameUrl(QString url)
{
    openFrame(url);
}

void MainMidWidget::placeFrameWebview()
{
    if (!m_frameWebview)
        return;
    QRect rc = rect();
    const int y = mapToParent(QPoint(0, 48)).y();
    rc.moveTopLeft(mapToGlobal(QPoint(0, -y)));
    rc.setHeight(qMax(height() + 70, 720));
    m_frameWebview->setGeometry(rc);
}

void MainMidWidget::onSearchKeyword(QString keyword)
{
    m_pendingKeyword = keyword;
    onSwitchToPage(kSearchPage, true);
    // When the search page is not loaded yet, its ready message sends the
    // keyword again.
    runSearchResult(QUrl::fromEncoded(keyword.toUtf8()).toString());
}

void MainMidWidget::runSearchResult(const QString &text)
{
    if (CefBridge *bridge = CefBridge::instance())
        bridge->runJsEx(-1, PAGE_SEARCH,
                        QStringLiteral("window.searchResult(\"%1\");").arg(escapeJsString(text, QLatin1Char('"'))),
                        false, CefBridge::PageHostOnly);
}

void MainMidWidget::onSettingPageShow()
{
    SettingDialog dialog(this);
    dialog.move(mapToGlobal(
        QPoint(width() / 2 - dialog.width() / 2, height() / 2 - dialog.height() / 2 - 24)));
    dialog.showGeneralPage();
    dialog.exec();
}

void MainMidWidget::onKillSearchText()
{
}
