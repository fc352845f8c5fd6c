// The downloading row's parts that depend on the status code, the source
// site and the engine: error texts and their clicks, the log-in wait and
// the site log-in, the LIVE badge, ending a live download, and the
// thumbnail and site icon loaded through the engine.

#include "pages/downloading/DownloadingOperateWd.h"

#include "app/NetworkErrorCode.h"
#include "app/SaveFolder.h"
#include "app/SiteDomains.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/RowPicture.h"
#include "pages/downloading/StopDownloadMessageBox.h"
#include "pages/ReportAnIssue.h"
#include "store/Config.h"
#include "web/CefCookiesManage.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdLabel.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr int kLoginRequired = 10003;
constexpr int kPrivateVideo = 100032;
constexpr int kNoAccess = 10005;
constexpr int kNoAccessToo = 30005;
constexpr int kWriteError = 23;
constexpr int kSslConnectError = 35;
constexpr int kOpenFileError = 98;
constexpr int kPartialFile = 18;
// The engine's answer for a video asked of a page with only sound.
constexpr int kAudioOnly = 3011;

// Re-shows by the timer, shared by every row; past three of each a row's
// timer stops.
int s_snapshotReshows = 0;
int s_faviconReshows = 0;

// The link and its arrow stay together when the sentence wraps.
QString linkSuffix(const QString &word)
{
    return QStringLiteral(" <a style='text-decoration:underline'>") + word.toHtmlEscaped()
           + QStringLiteral("</a>&nbsp;&gt;");
}

QString redStatusStyle()
{
    return QStringLiteral("QLabel#downloadingStatus { font-size: 12px; color: #DC0000; }");
}

} // namespace

void DownloadingOperateWd::setImageRetryDelay(int ms)
{
    RowPicture::setRetryDelayMs(ms);
}

bool DownloadingOperateWd::resumedAfterLogin()
{
    if ((m_httpCode != kLoginRequired && m_httpCode != kPrivateVideo) || !m_item || m_item->loginWaitMark != 0)
        return false;
    // Just resumed after a site log-in: the error of the old attempt is a
    // wait for the new one.
    m_httpCode = 0;
    m_item->loginWaitMark = -1;
    showPlainStatus(tr("Waiting in queue"));
    statusKey = QStringLiteral("Waiting in queue");
    return true;
}

void DownloadingOperateWd::showPlainStatus(const QString &text)
{
    m_failureShown = false;
    updateProgressLine();
    m_loginBtn->hide();
    setSheet(m_status, QStringLiteral("QLabel#downloadingStatus { font-size: 12px; color: #6B6B6B; }"));
    setStatusLine(text);
}

void DownloadingOperateWd::setStatusLine(const QString &text)
{
    // Statuses come with every update of the task: the same one again is
    // neither set nor measured again.
    // Marked as the label wraps it, so that the comparison holds for
    // Japanese too.
    const QString shown = guardCjkLineBreaks(text);
    if (m_status->text() == shown)
        return;
    m_status->setText(shown);
    // As wide as its text and no wider, so that the log-in button follows
    // it; narrower when the row is, the text then wraps.
    m_status->ensurePolished();
    QString plain = text;
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    m_status->setMaximumWidth(QFontMetrics(m_status->font()).horizontalAdvance(plain) + 2);
}

void DownloadingOperateWd::setStatusText(const QString &text)
{
    if (!resumedAfterLogin())
        showPlainStatus(text);
}

void DownloadingOperateWd::showFailure()
{
    if (resumedAfterLogin())
        return;
    // The row keeps what failed (the code and the engine's text), not the
    // words: they are built again in the language of the moment.
    m_failureShown = true;
    updateProgressLine();
    statusKey.clear();
    m_loginBtn->setVisible(m_httpCode == kLoginRequired || m_httpCode == kPrivateVideo);
    setSheet(m_status, redStatusStyle());
    setStatusLine(failureStatus());
}

QString DownloadingOperateWd::failureStatus() const
{
    switch (m_httpCode) {
    case kLoginRequired:
        return tr("Download requires login to the source site.");
    case kPrivateVideo:
        return tr("This is a private video.");
    case kNoAccess:
    case kNoAccessToo:
        return tr("No access to this content.");
    case SaveFolder::kFolderNotWritableCode:
        // No link: the user can mend this one by choosing a folder.
        return folderRefusalStatus();
    default:
        break;
    }
    const QString sentence = NetworkErrorCode::instance()->userMessage(m_httpCode).toHtmlEscaped();
    if (m_httpCode == kAudioOnly)
        return sentence + linkSuffix(tr("Download as MP3"));
    // Errors that a second attempt often mends, or that the user mends
    // (freeing space on the disk, a network that broke off), offer a retry
    // in place of the report.
    return sentence + linkSuffix(retriesOnClick() ? tr("Retry") : tr("Report"));
}

bool DownloadingOperateWd::retriesOnClick() const
{
    return m_httpCode == kWriteError || m_httpCode == kSslConnectError || m_httpCode == kOpenFileError
           || m_httpCode == kPartialFile;
}

bool DownloadingOperateWd::reportsOnClick() const
{
    switch (m_httpCode) {
    case kLoginRequired:
    case kPrivateVideo:
    case kNoAccess:
    case kNoAccessToo:
    case SaveFolder::kFolderNotWritableCode:
    case kAudioOnly:
        return false;
    default:
        return !retriesOnClick();
    }
}

QString DownloadingOperateWd::folderRefusalStatus() const
{
    // m_errorText holds the folder; as rich text whatever its name looks like.
    return QStringLiteral("<span>%1</span>").arg(SaveFolder::refusalText(m_errorText).toHtmlEscaped());
}

void DownloadingOperateWd::onDownloadingStatusClicked()
{
    if (!m_failureShown || m_status->isHidden())
        return;
    if (m_httpCode == kAudioOnly)
        emit sDownloadAsMp3(m_fileId);
    else if (retriesOnClick())
        onOperateBtnClicked();
    else if (reportsOnClick())
        showReport();
}

void DownloadingOperateWd::showReport()
{
    const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, false);
    if (!item || (m_httpCode >= 200 && m_httpCode < 400))
        return;
    // The row may be deleted while the dialog runs (archiving, a window
    // move): the dialog hangs on the main window and nothing after exec()
    // touches the row.
    auto *dialog = new ReportAnIssue(g_mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setErrorInfo(m_httpCode, m_sourceUrl);
    dialog->setFormat(item->format);
    dialog->setQuality(item->spec_quality, item->isAudio());
    if (g_mainWindow) {
        const QRect area = g_mainWindow->geometry();
        dialog->move(area.left() + area.width() / 2 - dialog->width() / 2,
                     area.top() + area.height() / 2 - dialog->height() / 2 - 34);
    }
    dialog->exec();
}

void DownloadingOperateWd::onPrivateVideoLoginClicked()
{
    const LibraryItemPtr item = DataManage::instance()->getItem(m_fileId, false);
    if (!item || (m_httpCode != kLoginRequired && m_httpCode != kPrivateVideo))
        return;
    // The log-in address comes from the engine's reply: only a web address
    // with a host goes on to the browser.
    const QUrl login(item->errorText);
    const QString scheme = login.scheme().toLower();
    if (!login.isValid() || login.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qDebug() << "[Downloading login] refused log-in address of" << m_fileId;
        return;
    }
    QString param;
    CefCookiesManage::appendListNumber(m_fileId, param);
    CefCookiesManage::instance()->requestWebLogin(item->errorText, item->sourceUrl, param,
                                                  CefCookiesManage::LinkReparse, -1);
}

void DownloadingOperateWd::setLive(bool isHttpLive)
{
    bool live = false;
    if (isHttpLive) {
        live = !m_durationText.isEmpty();
        for (const char *domain : {SiteDomains::kLiveYouTubeDomain, SiteDomains::kLiveFacebookDomain,
                                   SiteDomains::kLiveTikTokDomain, SiteDomains::kLiveTwitchDomain,
                                   SiteDomains::kLiveChaturbateDomain, SiteDomains::kLiveKickDomain}) {
            if (live)
                break;
            live = m_sourceUrl.contains(QLatin1String(domain));
        }
    }
    if (m_liveLabel->isHidden() == live) {
        m_liveLabel->setVisible(live);
        setTitle(m_title);
    }
    m_endBtn->setVisible(live);
    m_operateBtn->setVisible(!live);
}

void DownloadingOperateWd::onEndDownloadClicked()
{
    QPointer<DownloadingOperateWd> self(this);
    if (Config::instance()->getStopDownloadM3u8DontRemindMeAgain() != 1) {
        const bool confirmed = StopDownloadMessageBox::confirm(g_mainWindow);
        // Archived or moved out of the window while the box was open: the
        // task this row stood for is no longer ours to stop.
        if (!self || !confirmed)
            return;
    }
    DataManage *manager = DataManage::instance();
    const LibraryItemPtr item = manager->getItem(m_fileId, false);
    const int second = manager->getSecondTaskId(m_fileId);
    if (item && item->getDownloadCallbackId() >= 0)
        Zarovudoridera::instance()->stopDownload(item->getDownloadCallbackId());
    if (second != -1)
        Zarovudoridera::instance()->stopDownload(second);
}

void DownloadingOperateWd::setSnapshot(const QString &url)
{
    // Pictures come from pages and replies, and older rows may hold any
    // address: the engine fetches web addresses only.
    if (m_snapshotShown || !isWebAddress(url))
        return;
    startShowTimer();
    m_snapshot->setAddress(url);
}

void DownloadingOperateWd::setFavicon(const QString &url)
{
    if (!isWebAddress(url))
        return;
    startShowTimer();
    m_favicon->setAddress(url);
}

void DownloadingOperateWd::startShowTimer()
{
    if (!m_imageRetryTimer.isActive())
        m_imageRetryTimer.start();
}

bool DownloadingOperateWd::awaitsPicture(const QString &file) const
{
    return m_snapshot->awaits(file) || m_favicon->awaits(file);
}

void DownloadingOperateWd::showSnapshot(const QPixmap &pixmap)
{
    if (pixmap.height() == 0)
        return;
    // A media row keeps the first picture it showed.
    if (m_mediaLocation != 0)
        m_snapshotShown = true;
    const int w = pixmap.width() * 70 / pixmap.height();
    QPixmap canvas(124, 70);
    canvas.fill(QColor(247, 247, 247, 255));
    QPainter painter(&canvas);
    painter.drawPixmap((124 - w) / 2, 0,
                       pixmap.scaled(w, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    m_snapshotLabel->setPixmap(canvas);
}

void DownloadingOperateWd::showFavicon(const QPixmap &pixmap)
{
    // A site icon that is no picture leaves the globe.
    m_faviconLabel->setPixmap(pixmap.isNull() ? QPixmap(QStringLiteral(":/image/downloading_logo.png")) : pixmap);
}

void DownloadingOperateWd::onTimerShowTimeout()
{
    // Re-applies what was decoded once; the files are not read again.
    if (!m_snapshot->pixmap().isNull()) {
        showSnapshot(m_snapshot->pixmap());
        ++s_snapshotReshows;
    }
    if (!m_favicon->pixmap().isNull()) {
        showFavicon(m_favicon->pixmap());
        ++s_faviconReshows;
    }
    if (s_snapshotReshows > 3 && s_faviconReshows > 3)
        m_imageRetryTimer.stop();
}
