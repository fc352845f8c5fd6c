#include "account/Ad.h"

#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "app/StoragePath.h"
#include "app/UrlHelpers.h"
#include "engine/Zarovudoridera.h"
#include "store/Config.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

int sizeValue(const QString &text)
{
    if (text == QLatin1String("match-parent"))
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

int directionValue(const QString &text, int fallback)
{
    static const QStringList names{QStringLiteral("LeftTop"), QStringLiteral("LeftBottom"),
                                   QStringLiteral("RightTop"), QStringLiteral("RightBottom")};
    const int index = names.indexOf(text);
    return index >= 0 ? index : fallback;
}

int clickTypeValue(const QString &text, int fallback)
{
    static const QStringList names{QStringLiteral("explorer"), QStringLiteral("browse"), QStringLiteral("boxdialog")};
    const int index = names.indexOf(text);
    return index >= 0 ? index : fallback;
}

// A begin code of the engine: the HTTP status, plus 10000 when the size is
// not known in advance.
bool isGoodBegin(int httpCode)
{
    const int status = httpCode % 10000;
    return status == 200 || status == 206;
}

const int kOperateFailed = 64;

// Reads one element of the broadcast list; false when a required member is
// missing or of the wrong type.
bool readElement(const QJsonValue &value, AdItem &item)
{
    const QJsonObject element = value.toObject();
    const QJsonValue broadcasts = element.value(QStringLiteral("Broadcasts"));
    const QJsonValue rectValue = element.value(QStringLiteral("BroadcastRect"));
    if (!broadcasts.isArray() || !rectValue.isObject())
        return false;
    const QJsonArray list = broadcasts.toArray();
    if (list.isEmpty() || !list.first().isObject())
        return false;
    const QJsonObject first = list.first().toObject();
    const QJsonValue picture = first.value(QStringLiteral("Picture"));
    const QJsonValue text = first.value(QStringLiteral("Text"));
    const QJsonValue behaviorValue = first.value(QStringLiteral("Behavior"));
    if (!picture.isString() || !text.isString() || !behaviorValue.isObject())
        return false;
    const QJsonObject behavior = behaviorValue.toObject();
    const QJsonValue clickType = behavior.value(QStringLiteral("ClickType"));
    const QJsonValue url = behavior.value(QStringLiteral("Url"));
    if (!clickType.isString() || !url.isString())
        return false;
    const QJsonObject rect = rectValue.toObject();
    const QJsonValue bar = rect.value(QStringLiteral("Bar"));
    const QJsonValue width = rect.value(QStringLiteral("Width"));
    const QJsonValue height = rect.value(QStringLiteral("Height"));
    const QJsonValue posValue = rect.value(QStringLiteral("Pos"));
    if (!bar.isString() || !width.isString() || !height.isString() || !posValue.isObject())
        return false;
    const QJsonObject pos = posValue.toObject();
    const QJsonValue direction = pos.value(QStringLiteral("Direction"));
    const QJsonValue pointValue = pos.value(QStringLiteral("Point"));
    if (!direction.isString() || !pointValue.isObject())
        return false;
    const QJsonObject point = pointValue.toObject();
    const QJsonValue x = point.value(QStringLiteral("X"));
    const QJsonValue y = point.value(QStringLiteral("Y"));
    if (!x.isDouble() || !y.isDouble())
        return false;

    item.bar = bar.toString();
    item.direction = directionValue(direction.toString(), item.direction);
    item.x = static_cast<int>(x.toDouble());
    item.y = static_cast<int>(y.toDouble());
    item.width = sizeValue(width.toString());
    item.height = sizeValue(height.toString());
    item.picture = picture.toString();
    item.text = text.toString();
    item.clickType = clickTypeValue(clickType.toString(), item.clickType);
    item.url = url.toString();
    if (first.contains(QStringLiteral("showBanner"))) {
        item.showBanner = first.value(QStringLiteral("showBanner")).toBool();
        item.bannerUrl = first.value(QStringLiteral("bannerUrl")).toString();
        item.allBannerUrlText =
            first.value(QStringLiteral("allBannerUrlText")).toObject().value(AppUrl::instance()->language()).toString();
        item.newProductBannerUrl = first.value(QStringLiteral("newProductBannerUrl")).toString();
    }
    return true;
}

} // namespace

Ad *Ad::s_instance = nullptr;

Ad *Ad::instance()
{
    if (!s_instance)
        s_instance = new Ad;
    return s_instance;
}

void Ad::release()
{
    delete s_instance;
    s_instance = nullptr;
}

Ad::Ad()
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &Ad::onNetworkAdFinished);
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadDone, this, &Ad::onDownloadDone);
    connect(engine, &Zarovudoridera::sDownloadBegin, this, &Ad::onDownloadBegin);
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, &Ad::onSDownloadOperateState);

    QJsonArray cached;
    const QString text = Config::instance()->getAdData();
    if (!text.isEmpty() && parseJsonArray(text, cached) == 0) {
        m_adData = cached;
        parseAdData(m_adData);
    }
}

Ad::~Ad() = default;

QString Ad::requestQuery() const
{
    AppUrl *urls = AppUrl::instance();
    // The interface code, also for English, which the language file keeps
    // as an empty text.
    return encodedQuery({{QStringLiteral("product"), urls->argProductName()},
                         {QStringLiteral("platform"), urls->argPlatformNameWin()},
                         {QStringLiteral("lang"), urls->language()}});
}

void Ad::requestAd()
{
    if (m_listRejected)
        return;
    const QString address = AppUrl::instance()->getAdvertisementUrl() + QLatin1Char('?') + requestQuery();
    qDebug() << "adUrl = " << address;
    const QUrl url(address);
    if (!url.isValid() || !isValidUrl(address))
        return;
    m_manager.clearAccessCache();
    m_manager.clearConnectionCache();
    m_manager.get(QNetworkRequest(url));
}

void Ad::retryLater(int delayMs)
{
    QTimer::singleShot(delayMs, this, &Ad::requestAd);
}

// A service that is down, or answers but with no list, answers the same
// way the next time: asked every 3 s it would get 20 requests a minute for
// the whole session. Waits of 3 s, 6 s, 12 s ... up to ten minutes.
void Ad::retryWithBackOff()
{
    qint64 delay = m_retryDelayMs;
    for (int i = 0; i < m_failedAnswers && delay < kMaxRetryDelayMs; ++i)
        delay *= 2;
    ++m_failedAnswers;
    retryLater(int(qMin<qint64>(delay, kMaxRetryDelayMs)));
}

void Ad::onNetworkAdFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        retryWithBackOff();
        return;
    }
    const QByteArray body = reply->readAll().trimmed();
    if (body.isEmpty()) {
        retryWithBackOff();
        return;
    }
    qDebug("[Json]: %s", body.constData());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    if (!doc.isObject()) {
        retryWithBackOff();
        return;
    }
    const QJsonObject answer = doc.object();
    if (answer.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString()
        != QLatin1String("00000"))
        return;
    m_serverDataLoaded = true;
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (!data.isArray()) {
        retryWithBackOff();
        return;
    }
    m_failedAnswers = 0;
    const QJsonArray list = data.toArray();
    // A list is kept only once it parsed: a broken one would otherwise
    // replace the good cache, and asking again brings the same list back.
    if (!parseAdData(list)) {
        qDebug() << "[Ad] broadcast list rejected";
        m_listRejected = true;
        return;
    }
    m_adData = list;
    const QString text = QString::fromUtf8(QJsonDocument(m_adData).toJson(QJsonDocument::Indented));
    Config *config = Config::instance();
    if (text != config->getAdData())
        config->setAdData(text);
}

bool Ad::parseAdData()
{
    return parseAdData(m_adData);
}

bool Ad::parseAdData(const QJsonArray &list)
{
    // A broken list leaves the one in force, and what it still waits for,
    // as it was.
    std::map<QString, std::shared_ptr<AdItem>> parsed;
    for (const QJsonValue &value : list) {
        auto item = std::make_shared<AdItem>();
        if (!readElement(value, *item))
            return false;
        parsed.emplace(item->bar, item); // the first element of a bar counts
    }
    m_parsedItems = std::move(parsed);
    for (const auto &entry : m_parsedItems) {
        const std::shared_ptr<AdItem> &item = entry.second;
        if (item->bar == QLatin1String("Exit"))
            m_items[item->bar] = item;
        else
            downloadPicture(item);
    }
    for (const auto &entry : m_parsedItems) {
        const std::shared_ptr<AdItem> &item = entry.second;
        if (item->showBanner || !item->newProductBannerUrl.isEmpty())
            publish(item);
    }
    return true;
}

std::shared_ptr<AdItem> Ad::getAdItem(const QString &key) const
{
    const auto it = m_items.find(key);
    return it == m_items.end() ? std::shared_ptr<AdItem>() : it->second;
}

bool Ad::isCurrent(const std::shared_ptr<AdItem> &item) const
{
    const auto it = m_parsedItems.find(item->bar);
    return it != m_parsedItems.end() && it->second == item;
}

void Ad::publish(const std::shared_ptr<AdItem> &item)
{
    // A picture judged or fetched for a list that a later one replaced (a
    // new answer, a language change) no longer speaks for its place.
    if (!isCurrent(item))
        return;
    m_items[item->bar] = item;
    emit sAdInfoUpdate();
}

void Ad::downloadPicture(const std::shared_ptr<AdItem> &item)
{
    if (item->pictureSource.isEmpty())
        item->pictureSource = item->newProductBannerUrl.isEmpty() ? item->picture : item->newProductBannerUrl;
    const QString source = item->pictureSource;
    qDebug() << "picture: " << source;
    if (!isValidUrl(source))
        return;
    const QString path = StoragePath::snapshotPath(source);
    if (item->newProductBannerUrl.isEmpty())
        item->picturePath = path;
    else
        item->newProductBannerUrl = path;
    if (!fileExists(path) || PictureTransfers::isWriting(path)) {
        fetchPicture(item);
        return;
    }
    // A picture cached by an earlier run is judged off the GUI thread;
    // one that is no usable picture is fetched anew.
    checkPicture(item, path, [this](const std::shared_ptr<AdItem> &checked, bool usable) {
        if (usable)
            publish(checked);
        else
            fetchPicture(checked);
    });
}

void Ad::fetchPicture(const std::shared_ptr<AdItem> &item)
{
    // The engine's picture transfer: bounded in size and time and fetched
    // only from addresses the picture policy allows.
    const int id = Zarovudoridera::instance()->downloadPicture(item->pictureSource, picturePathOf(*item));
    if (id < 0)
        return;
    item->downloadId = id;
    QMutexLocker locker(&m_mutex);
    m_pendingPictures.emplace(id, item);
}

QString Ad::picturePathOf(const AdItem &item)
{
    return item.picturePath.isEmpty() ? item.newProductBannerUrl : item.picturePath;
}

void Ad::checkPicture(const std::shared_ptr<AdItem> &item, const QString &path,
                      const std::function<void(const std::shared_ptr<AdItem> &, bool)> &done)
{
    PictureLater::instance()->load(
        path, QSize(64, 64), Qt::KeepAspectRatio, this,
        [item, path, done](int, const QImage &image, PictureLoader::Verdict verdict) {
            // No decoder could take it, asked again and again: given up,
            // kept, and neither shown nor fetched again until a later run.
            if (verdict == PictureLoader::Later)
                return;
            // The places show PNG and JPEG pictures only.
            const bool usable = !image.isNull() && hasPngOrJpegSignature(path);
            // Not met again at the next start; a file that another transfer
            // writes by now is that transfer's.
            if (!usable && !PictureTransfers::isWriting(path))
                QFile::remove(path);
            done(item, usable);
        },
        PictureLoader::DropBadFile);
}

std::shared_ptr<AdItem> Ad::takePending(int callbackId)
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_pendingPictures.find(callbackId);
    if (it == m_pendingPictures.end())
        return std::shared_ptr<AdItem>();
    std::shared_ptr<AdItem> item = it->second;
    m_pendingPictures.erase(it);
    item->downloadId = -1;
    return item;
}

void Ad::pictureFailed(int callbackId)
{
    // The entry goes with the first report of a failure, so the engine's
    // later reports about the same download count nothing.
    while (const std::shared_ptr<AdItem> item = takePending(callbackId))
        retryPicture(item);
}

void Ad::retryPicture(const std::shared_ptr<AdItem> &item)
{
    if (item->pictureRetries >= kMaxPictureRetries) {
        qDebug() << "[Ad] picture failed, giving up:" << item->bar;
        return;
    }
    ++item->pictureRetries;
    QTimer::singleShot(m_pictureRetryDelayMs, this, [this, item] {
        if (isCurrent(item))
            downloadPicture(item);
    });
}

void Ad::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    if (isGoodBegin(httpCode))
        return;
    bool pending = false;
    {
        QMutexLocker locker(&m_mutex);
        pending = m_pendingPictures.count(callbackId) > 0;
    }
    if (!pending)
        return;
    // The answer is not the picture: stop the transfer before trying again.
    Zarovudoridera::instance()->cancelDownoad(callbackId);
    pictureFailed(callbackId);
}

void Ad::onSDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == kOperateFailed)
        pictureFailed(callbackId);
}

void Ad::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    while (const std::shared_ptr<AdItem> item = takePending(callbackId)) {
        checkPicture(item, picturePathOf(*item), [this](const std::shared_ptr<AdItem> &checked, bool usable) {
            if (usable)
                publish(checked);
            else
                retryPicture(checked);
        });
    }
}
