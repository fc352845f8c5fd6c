/*
 * Fills a grid of site tiles from a JSON list that is fetched by URL and cached in the settings.
 * setUrl() draws the cached list first and then calls getData(), which the timer repeats; the
 * engine answers through a signal that onPerformRemoteUrl() matches by request id. That slot picks
 * the reply or the cached list, stores the text if it changed and passes the data to loadSites(),
 * which rebuilds the grid. m_busy holds back a new request until the running one is answered.
 */
#include "pages/MusicHomeSitesBlockWd.h"

#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "pages/MusicHomeSite.h"
#include "store/Config.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Host-name resolution failed in the engine's transfer.
constexpr int kUnresolvedHost = 6;

// Cached and new lists are compared as text, so both must have this one form. QJsonObject writes
// its keys sorted, so equal data gives equal text.
QString indented(const QJsonObject &data)
{
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
}

} // namespace

MusicHomeSitesBlockWd::MusicHomeSitesBlockWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MusicHomeSitesBlockWd"));
    setWindowTitle(QCoreApplication::translate("MusicHomeSitesBlockWd", "Home"));
    resize(681, 424);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_TabletTracking);
    setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_grid->setSpacing(6);
    m_grid->setContentsMargins(0, 0, 0, 0);

    connect(&m_refreshTimer, &QTimer::timeout, this, &MusicHomeSitesBlockWd::onTimeout);
    m_refreshTimer.start(kRefreshMs);
    connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this,
            &MusicHomeSitesBlockWd::onPerformRemoteUrl);
}

MusicHomeSitesBlockWd::~MusicHomeSitesBlockWd()
{
    m_refreshTimer.stop();
}

void MusicHomeSitesBlockWd::setUrl(QString url)
{
    m_url = url;
    QJsonObject cached;
    const QString text = Config::instance()->getHomeSitesData();
    if (!text.isEmpty() && parseJsonObject(text, cached) == 0) {
        m_data = cached;
        loadSites(m_data);
    }
    getData();
}

void MusicHomeSitesBlockWd::onTimeout()
{
    getData();
}

void MusicHomeSitesBlockWd::getData()
{
    // isHidden() reads this widget's own flag: a hidden parent alone does not stop the refresh.
    if (m_busy || isHidden())
        return;
    m_busy = true;
    // The list is public: a GET without a body, so no client key is sent.
    m_requestId = Zarovudoridera::instance()->performRemoteUrl(m_url, QString(), false);
    qDebug() << "[MusicHomeSitesBlockWd]" << m_url << " [Sites]" << m_requestId << " BEGIN";
}

void MusicHomeSitesBlockWd::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    if (callbackId != m_requestId)
        return;
    qDebug() << "[MusicHomeSitesBlockWd]" << callbackId << " END [" << httperror << "]" << response;
    m_busy = false;
    const QString cachedText = Config::instance()->getHomeSitesData();
    // Leaves before m_data and the grid are touched, so the tiles already shown stay under the
    // error signal.
    if (httperror == kUnresolvedHost) {
        emit sShowNetworkError();
        return;
    }

    QJsonObject reply;
    // The order matters: reply is filled by parseJsonObject(), which runs only for a 200, and the
    // "data" checks read it afterwards.
    const bool accepted = httperror == 200 && parseJsonObject(response, reply) == 0
                          && reply.value(QStringLiteral("data")).isObject()
                          && !reply.value(QStringLiteral("data")).toObject().isEmpty();
    if (accepted) {
        m_data = reply.value(QStringLiteral("data")).toObject();
    } else {
        QJsonObject cached;
        if (cachedText.isEmpty() || parseJsonObject(cachedText, cached) != 0)
            cached = QJsonObject();
        m_data = cached;
        if (m_data.isEmpty()) {
            emit sShowNetworkError();
            return;
        }
    }

    const QString text = indented(m_data);
    if (text != cachedText)
        Config::instance()->setHomeSitesData(text);
    loadSites(m_data);
    emit sHideNetworkError();
}

void MusicHomeSitesBlockWd::loadSites(QJsonObject data)
{
    // Deleted at once: the grid is rebuilt in the same call.
    const QList<MusicHomeSite *> tiles = findChildren<MusicHomeSite *>();
    for (MusicHomeSite *tile : tiles)
        delete tile;
    // Deleting a tile takes it out of the layout, but a spacer is no QObject: it has to be removed
    // from the grid before it is deleted.
    if (m_spacer) {
        m_grid->removeItem(m_spacer);
        delete m_spacer;
        m_spacer = nullptr;
    }

    QJsonArray items;
    if (!data.isEmpty()) {
        // A language without a list, or with an empty one, falls back to the English list.
        items = data.value(StoragePath::savedLanguage()).toArray();
        if (items.isEmpty())
            items = data.value(QStringLiteral("en")).toArray();
    }
    int n = 0;
    for (const QJsonValue &value : qAsConst(items)) {
        const QJsonObject item = value.toObject();
        auto *tile = new MusicHomeSite(this);
        tile->setName(item.value(QStringLiteral("name")).toString());
        tile->setUrl(item.value(QStringLiteral("url")).toString());
        tile->setIcon(item.value(QStringLiteral("icon")).toString());
        // Fills row by row: with eight columns the tenth tile has n = 9 and lands in row 1, column
        // 1.
        m_grid->addWidget(tile, n / kColumns, n % kColumns);
        ++n;
    }
    m_spacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The row is below the last tile for any n: 16 tiles fill rows 0 and 1, and the spacer goes to
    // row 6, where it takes the spare height.
    m_grid->addItem(m_spacer, n / 3 + 1, 0, 1, 1);
}
