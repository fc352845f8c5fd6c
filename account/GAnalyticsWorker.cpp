/*
 * Posts the queued analytics messages as compact JSON, one after another. A timer tick calls
 * postMessage, which sends the head of the queue; postMessageFinished removes that head after a
 * 2xx answer and calls postMessage again, or restarts the timer and leaves the head for a later
 * try. The head stays in the queue while its post runs, so a failed message keeps its place.
 * readNidCookie works apart from this chain, with a network manager of its own.
 */
#include "account/GAnalyticsWorker.h"

#include "account/GAnalytics.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QUrl>

GAnalyticsWorker::GAnalyticsWorker(GAnalytics *owner)
    : QObject(owner)
    , m_owner(owner)
    , m_logLevel(GAnalytics::Error)
    , m_appName(QCoreApplication::applicationName())
    , m_appVersion(QCoreApplication::applicationVersion())
{
    // The timer only gets its pace here; setEnabled starts it.
    m_sendTimer.setInterval(30000);
    connect(&m_sendTimer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    m_request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("%1/%2").arg(m_appName, m_appVersion));
}

void GAnalyticsWorker::enqueue(const QJsonObject &message, const QDateTime &time)
{
    m_messageQueue.enqueue({message, time});
}

void GAnalyticsWorker::setSendInterval(int ms)
{
    m_sendTimer.setInterval(ms);
}

// Switching off neither aborts a running post nor empties the queue. When that post finishes, the
// m_enabled tests keep the chain and the timer from going on.
void GAnalyticsWorker::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        m_sendTimer.start();
    else
        m_sendTimer.stop();
}

void GAnalyticsWorker::postMessage()
{
    // Switched off meanwhile (a post was still running): nothing more goes.
    if (!m_enabled)
        return;
    // After a success the timer is still stopped when the queue runs dry. Without this restart,
    // messages queued later would wait for a tick that never comes.
    if (m_messageQueue.isEmpty()) {
        m_sendTimer.start();
        return;
    }
    if (m_measurementId.isEmpty() || m_apiSecret.isEmpty()) {
        // Messages queued before an identifier was taken away go nowhere.
        logMessage(GAnalytics::Error, QStringLiteral("google analytics measurement id or api secret not set: "
                                                     "nothing is sent"));
        m_messageQueue.clear();
        return;
    }
    m_sendTimer.stop();
    // The size still counts the message about to go: 2 means another follows on the same
    // connection, 1 means this is the last.
    const QByteArray connection = m_messageQueue.size() > 1 ? "keep-alive" : "close";

    const QueuedMessage &oldest = m_messageQueue.head();
    // The limit is 4 * 60 * 60 * 1000 = 14400000 ms: a message of exactly that age is still
    // posted, one a millisecond older is dropped and the next head tried. The reference points
    // into the queue, so it must not be read after the dequeue.
    if (oldest.time.msecsTo(m_owner->now()) > kMaxAgeMs) {
        m_messageQueue.dequeue();
        postMessage();
        return;
    }

    const QByteArray body = QJsonDocument(oldest.message).toJson(QJsonDocument::Compact);
    m_request.setRawHeader("Connection", connection);
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QUrl url(m_endpoint + QStringLiteral("/mp/collect"));
    // Encoding keeps a "&" or "=" inside a value from splitting the query: "a&b" goes out as
    // "a%26b". Both values must go into one arg call, since a second call could take the "%26" of
    // the first value for a place marker.
    url.setQuery(QStringLiteral("measurement_id=%1&api_secret=%2")
                     .arg(QString::fromUtf8(QUrl::toPercentEncoding(m_measurementId)),
                          QString::fromUtf8(QUrl::toPercentEncoding(m_apiSecret))));
    m_request.setUrl(url);
    logMessage(GAnalytics::Debug, QStringLiteral("GA Query string = ") + QString::fromUtf8(body));
    if (!m_networkManager)
        m_networkManager = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_networkManager->post(m_request, body);
    connect(reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // Without an HTTP answer the attribute is invalid and toInt gives 0, which counts as a
    // failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300) {
        logMessage(GAnalytics::Debug, QStringLiteral("Message sent"));
        // clearQueue may have emptied the queue while the post ran.
        if (!m_messageQueue.isEmpty())
            m_messageQueue.dequeue();
        postMessage();
        return;
    }
    logMessage(GAnalytics::Error, QStringLiteral("Error posting message: %1").arg(reply->errorString()));
    if (m_enabled)
        m_sendTimer.start();
}

void GAnalyticsWorker::logMessage(int level, const QString &text)
{
    // The analytics traffic is not part of the program's log.
    Q_UNUSED(level)
    Q_UNUSED(text)
}

void GAnalyticsWorker::readNidCookie()
{
    if (m_cookieProbeUrl.isEmpty())
        return;
    auto *manager = new QNetworkAccessManager(this);
    auto *jar = new QNetworkCookieJar(manager);
    // The manager takes ownership of the jar, so deleting the manager at the end frees both.
    manager->setCookieJar(jar);
    const QUrl url(m_cookieProbeUrl);
    QNetworkReply *reply = manager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, manager, jar, reply, url] {
        if (reply->error() != QNetworkReply::NoError) {
            qDebug() << "[GAnalyticsWorker get cookie error]: " << reply->errorString();
        } else {
            QString cookies;
            for (const QNetworkCookie &cookie : jar->cookiesForUrl(url))
                cookies += QString::fromUtf8(cookie.name() + '=' + cookie.value()) + QLatin1Char(';');
            // Cookies A=1 and NID=2 join to "A=1;NID=2;", and the loop narrows this to "NID=2". If
            // no piece contains NID, the whole text stays.
            m_nidCookie = cookies;
            const QStringList pieces = cookies.split(QLatin1Char(';'));
            for (const QString &piece : pieces) {
                if (piece.contains(QLatin1String("NID"))) {
                    m_nidCookie = piece;
                    break;
                }
            }
        }
        reply->deleteLater();
        manager->deleteLater();
    });
}
