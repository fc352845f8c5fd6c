// The announcement line and banner area of the home page.

#include "pages/MusicHomePage.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/Pages.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/StoragePath.h"
#include "app/UrlHelpers.h"
#include "engine/Zarovudoridera.h"
#include "pages/PictureTaskRouter.h"
#include "pages/PictureTaskRow.h"
#include "widgets/StdLabel.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPixmap>
#include <QTimer>

#include <functional>

namespace {

int g_bannerRetryMs = MusicHomePage::kBannerRetryMs;

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

// Addresses from the servers reach a browser only when they are web ones.
bool acceptedLink(const QString &url)
{
    if (isWebAddress(url))
        return true;
    qDebug() << "[MusicHomePage] ignored a link that is not http or https";
    return false;
}

// One home picture on its way into the cache: it joins the transfer that
// writes the cache file already or starts the engine's picture transfer
// (bounded in size and time, from addresses the picture policy allows),
// and has what arrived judged off the GUI thread. Tells done once whether
// the cache now holds a PNG or JPEG picture, then goes; a file that is no
// such picture is not kept.
class HomePictureFetch : public QObject, public PictureTaskRow
{
public:
    HomePictureFetch(const QString &address, QObject *parent, std::function<void(bool)> done)
        : QObject(parent)
        , m_address(address)
        , m_file(StoragePath::snapshotPath(address))
        , m_done(std::move(done))
    {
        setObjectName(QStringLiteral("homePictureFetch"));
    }

    ~HomePictureFetch() override { PictureTaskRouter::instance()->forgetRow(this); }

    void start()
    {
        PictureTaskRouter *router = PictureTaskRouter::instance();
        int taskId = router->taskWriting(m_file);
        if (taskId < 0)
            taskId = Zarovudoridera::instance()->downloadPicture(m_address, m_file);
        if (taskId < 0) {
            // Told later, as a transfer's end would be: the page's pass
            // that asked is still running.
            QMetaObject::invokeMethod(this, [this] { finish(false); }, Qt::QueuedConnection);
            return;
        }
        m_taskId = taskId;
        router->watch(taskId, this, m_file);
    }

protected:
    QObject *pictureRowObject() override { return this; }

    void pictureTaskBegun(int taskId, int httpCode) override
    {
        if (taskId == m_taskId && (httpCode < 200 || httpCode >= 300))
            finish(false);
    }

    void pictureTaskFailed(int taskId) override
    {
        if (taskId == m_taskId)
            finish(false);
    }

    void pictureTaskDone(int taskId) override
    {
        if (taskId != m_taskId)
            return;
        PictureTaskRouter *router = PictureTaskRouter::instance();
        router->forget(taskId, this);
        m_taskId = -1;
        // The router removes a file refused or found to be no picture.
        m_decodeId = router->decode(m_file, QSize(64, 64), Qt::KeepAspectRatio, this);
    }

    void pictureDecoded(int requestId, const QImage &image) override
    {
        if (requestId != m_decodeId)
            return;
        // A page or an error text would stand in for the picture for good.
        // One no decoder could take while others decoded is kept, and not
        // fetched again in this run.
        const bool cached = (!image.isNull() && hasPngOrJpegSignature(m_file))
            || (image.isNull() && PictureLater::instance()->givenUp(m_file));
        if (!cached && !image.isNull() && !PictureTransfers::isWriting(m_file))
            QFile::remove(m_file);
        finish(cached);
    }

private:
    void finish(bool cached)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_taskId = -1;
        m_decodeId = -1;
        PictureTaskRouter::instance()->forgetRow(this);
        deleteLater();
        m_done(cached);
    }

    QString m_address;
    QString m_file;
    std::function<void(bool)> m_done;
    int m_taskId = -1;
    int m_decodeId = -1;
    bool m_finished = false;
};

// Shows the cached picture file in label once decoded off the GUI thread,
// at most the size of its slot (brought up to fit it when fit is set); the
// label keeps what it shows when the file is no picture, or while no
// decoder can take it (it is asked again later).
void showPictureFile(StdLabel *label, const QString &file, const QSize &slot, bool fit)
{
    PictureLater::instance()->load(file, slot, Qt::KeepAspectRatio, label,
                                   [label, slot, fit](int, const QImage &image, PictureLoader::Verdict) {
                                       if (image.isNull())
                                           return;
                                       const QPixmap pixmap = QPixmap::fromImage(image);
                                       label->setPixmap(fit ? pixmap.scaled(slot, Qt::KeepAspectRatio,
                                                                            Qt::SmoothTransformation)
                                                            : pixmap);
                                   });
}

} // namespace

void MusicHomePage::setBannerRetryMs(int ms)
{
    g_bannerRetryMs = ms;
}

void MusicHomePage::prepareBannerLabel()
{
    // The label opens no link itself: its link goes through the check.
    m_bannerLab->setOpenExternalLinks(false);
    m_bannerLab->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_bannerLab, &QLabel::linkActivated, this, [](const QString &link) {
        if (acceptedLink(link))
            openUrlInBrowser(link);
    });
    m_bannerLab->hide();
    connect(m_bannerLab, &StdLabel::sClicked, this, [] { sendEvent("ad_click_home_anchor"); });
}

void MusicHomePage::onAdInfoUpdate()
{
    std::shared_ptr<AdItem> item = Ad::instance()->getAdItem(QStringLiteral("Home"));
    if (!item)
        return;
    m_homeAd = item;
    if (AppUrl::instance()->homePageAd().value(QStringLiteral("show")).toBool())
        return;

    if (item->showBanner) {
        // Server texts are escaped for the markup they stand in.
        m_bannerLab->setText(
            QStringLiteral("<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" style=\"color: "
                           "%3;text-decoration: underline;\">%2</a></span>")
                .arg(item->bannerUrl.toHtmlEscaped(), item->allBannerUrlText.toHtmlEscaped(),
                     AppColor::instance()->appAccentText()));
        m_bannerLab->show();
        sendEvent("ad_view_home_anchor");
        return;
    }
    if (!item->newProductBannerUrl.isEmpty()) {
        const int columnWidth = m_column->width();
        const int width = item->width != 0 ? item->width : columnWidth - item->x;
        const int left = (columnWidth - width) / 2;
        m_adPic->setGeometry(left, item->y, width, item->height);
        showPictureFile(m_adPic, item->newProductBannerUrl, QSize(width, item->height), false);
        m_adArea->setMinimumHeight(item->y + item->height);
        m_adArea->setMaximumHeight(item->y + item->height);
        m_adArea->show();
        m_bannerLab->hide();
        return;
    }
    m_adArea->hide();
}

void MusicHomePage::onAdPicClicked()
{
    sendEvent("ad_click_home_banner");
    if (!m_homeAd || !acceptedLink(m_homeAd->url))
        return;
    switch (m_homeAd->clickType) {
    case AdItem::Explorer:
        openUrlInBrowser(m_homeAd->url);
        break;
    case AdItem::Browse:
        Pages::instance()->browseUrl(m_homeAd->url, false);
        break;
    case AdItem::BoxDialog:
        Pages::instance()->openFrameUrl(m_homeAd->url);
        break;
    default:
        break;
    }
}

void MusicHomePage::loadHomePageAd()
{
    layOutHomePageAd(true);
}

void MusicHomePage::layOutHomePageAd(bool fetch)
{
    const QJsonObject config = AppUrl::instance()->homePageAd();
    if (!config.value(QStringLiteral("show")).toBool()) {
        m_adPic2->hide();
        m_adPic3->hide();
        return;
    }
    m_pendingPictures = 0;
    m_pictureMissing = false;
    const QJsonArray pictures = config.value(QStringLiteral("arry")).toArray();
    for (int i = 0; i < pictures.size(); ++i) {
        const QJsonObject picture = pictures.at(i).toObject();
        const QString url = picture.value(QStringLiteral("url")).toString();
        const QString pictureUrl = picture.value(QStringLiteral("converUrl")).toString();
        const int w = picture.value(QStringLiteral("w")).toInt();
        const int h = picture.value(QStringLiteral("h")).toInt();
        const int x = picture.value(QStringLiteral("x")).toInt();
        const int y = picture.value(QStringLiteral("y")).toInt();
        const QString file = StoragePath::snapshotPath(pictureUrl);
        // A file a transfer still writes is not yet a picture: joined.
        if (!QFile::exists(file) || PictureTransfers::isWriting(file)) {
            if (fetch)
                fetchHomePicture(pictureUrl);
            continue;
        }
        if (i == 0 || i == 1) {
            StdLabel *label = i == 0 ? m_adPic2 : m_adPic3;
            const char *viewEvent = i == 0 ? "ad_view_home_banner1" : "ad_view_home_banner2";
            const char *clickEvent = i == 0 ? "ad_click_home_banner1" : "ad_click_home_banner2";
            label->setGeometry(x, y, w, h);
            showPictureFile(label, file, QSize(w, h), true);
            sendEvent(viewEvent);
            disconnect(label, &StdLabel::sClicked, nullptr, nullptr);
            connect(label, &StdLabel::sClicked, this, [this, url, clickEvent] { openAdLink(url, clickEvent); });
        }
        m_adArea->setMinimumHeight(h + y);
        m_adArea->setMaximumHeight(h + y);
        m_adArea->show();
    }
}

void MusicHomePage::openAdLink(const QString &url, const char *clickEvent)
{
    if (acceptedLink(url))
        openUrlInBrowser(url);
    sendEvent(clickEvent);
}

void MusicHomePage::fetchHomePicture(const QString &pictureUrl)
{
    ++m_pendingPictures;
    auto *fetch = new HomePictureFetch(pictureUrl, this, [this](bool cached) {
        if (!cached)
            m_pictureMissing = true;
        if (--m_pendingPictures == 0)
            onHomePictureFetched();
    });
    fetch->start();
}

void MusicHomePage::onHomePictureFetched()
{
    if (!m_pictureMissing) {
        layOutHomePageAd(true);
        return;
    }
    // Show what did arrive now; ask again for the rest a little later, and
    // only a few times.
    layOutHomePageAd(false);
    if (m_bannerRetries >= kBannerRetries)
        return;
    const int delay = g_bannerRetryMs << m_bannerRetries;
    ++m_bannerRetries;
    QTimer::singleShot(delay, this, [this] { layOutHomePageAd(true); });
}
