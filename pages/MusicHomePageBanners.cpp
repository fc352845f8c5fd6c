// The announcement line and banner area of the home page.

#include "pages/MusicHomePage.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/Pages.h"
#include "app/PictureLoader.h"
#include "app/StoragePath.h"
#include "app/UrlHelpers.h"
#include "widgets/StdLabel.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QTimer>
#include <QtEndian>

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

// A picture body worth caching: it starts as a PNG or JPEG file does and
// decodes.
bool isPictureBody(const QByteArray &body)
{
    if (body.size() < 4)
        return false;
    const quint32 head = qFromBigEndian<quint32>(body.constData());
    if (head != 0x89504E47u && (head & 0xFFFFFF00u) != 0xFFD8FF00u)
        return false;
    // Within the loader's bounds: a body that declares a huge size is
    // refused from its header.
    return !PictureLoader::readData(body, QSize(64, 64), Qt::KeepAspectRatio).isNull();
}

// Shows the cached picture file in label once decoded off the GUI thread,
// at most the size of its slot (brought up to fit it when fit is set); the
// label keeps what it shows when the file is no picture.
void showPictureFile(StdLabel *label, const QString &file, const QSize &slot, bool fit)
{
    PictureLoader::instance()->load(file, slot, Qt::KeepAspectRatio, label,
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
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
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
        if (!QFile::exists(file)) {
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
    QNetworkReply *reply = m_network->get(QNetworkRequest(QUrl(pictureUrl)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, pictureUrl] {
        reply->deleteLater();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        // Only a picture is cached: a page or an error text would stand in
        // for the picture for good.
        bool written = false;
        if (isPictureBody(body)) {
            QFile file(StoragePath::snapshotPath(pictureUrl));
            written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(body) == body.size();
            if (!written && file.isOpen())
                file.remove(); // a part of a picture is no picture
        }
        if (!written)
            m_pictureMissing = true;
        if (--m_pendingPictures == 0)
            onHomePictureFetched();
    });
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
