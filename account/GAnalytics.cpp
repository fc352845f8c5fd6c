#include "account/GAnalytics.h"

#include "account/GAnalyticsWorker.h"
#include "app/AppConfig.h"
#include "store/Config.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QMetaObject>
#include <QThread>
#include <QUrl>

namespace {

const QString kDefaultEndpoint = QStringLiteral("https://www.google-analytics.com");
const QString kDefaultCookieProbe = QStringLiteral("https://www.google.com/");

// https with a host, or http on a loopback host (a local test server).
bool isAcceptableAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace

GAnalytics *GAnalytics::instance()
{
    static GAnalytics *const analytics = new GAnalytics;
    return analytics;
}

GAnalytics::GAnalytics()
    : m_worker(new GAnalyticsWorker(this))
{
    m_worker->setEndpoint(kDefaultEndpoint);
    m_worker->setCookieProbeUrl(kDefaultCookieProbe);
    const QString brandEndpoint = g_infoJson.value(QStringLiteral("gaEndpoint")).toString();
    if (!brandEndpoint.isEmpty())
        setEndpoint(brandEndpoint);
    if (g_infoJson.contains(QStringLiteral("gaCookieProbeUrl")))
        setCookieProbeUrl(g_infoJson.value(QStringLiteral("gaCookieProbeUrl")).toString());
    // Like the service origins, both can be pointed elsewhere from the
    // environment (a local server when the program runs under test).
    if (qEnvironmentVariableIsSet("VELKORA_GA_ENDPOINT"))
        setEndpoint(qEnvironmentVariable("VELKORA_GA_ENDPOINT"));
    if (qEnvironmentVariableIsSet("VELKORA_GA_COOKIE_PROBE"))
        setCookieProbeUrl(qEnvironmentVariable("VELKORA_GA_COOKIE_PROBE"));
    m_optedOut = optedOut();
}

bool GAnalytics::optedOut() const
{
    return Config::instance()->getConfigValue(QStringLiteral("analytics_enabled")) == QLatin1String("0");
}

void GAnalytics::setMeasurementId(const QString &id)
{
    QMutexLocker locker(&m_mutex);
    m_measurementId = id;
    m_configured = !m_measurementId.isEmpty() && !m_apiSecret.isEmpty();
    m_worker->setMeasurementId(id);
}

void GAnalytics::setApiSecret(const QString &secret)
{
    QMutexLocker locker(&m_mutex);
    m_apiSecret = secret;
    m_configured = !m_measurementId.isEmpty() && !m_apiSecret.isEmpty();
    m_worker->setApiSecret(secret);
}

void GAnalytics::setClientId(const QString &id)
{
    QMutexLocker locker(&m_mutex);
    m_clientId = id;
}

void GAnalytics::setLogLevel(LogLevel level)
{
    m_worker->setLogLevel(level);
}

void GAnalytics::setSendInterval(int ms)
{
    m_worker->setSendInterval(ms);
}

void GAnalytics::setEnabled(bool enabled)
{
    // The setting is read here rather than per event: events come from any
    // thread, the settings store is not worth a query per event.
    m_optedOut = optedOut();
    if (m_optedOut) {
        // Events queued before the choice was known go too.
        m_worker->clearQueue();
        enabled = false;
    }
    if (enabled == m_worker->isEnabled())
        return;
    m_worker->setEnabled(enabled);
    // Without a property to report to, the probe would be traffic for
    // nothing too.
    if (enabled && !m_probed && m_configured) {
        m_probed = true;
        m_worker->readNidCookie();
    }
}

bool GAnalytics::isEnabled() const
{
    return m_worker->isEnabled();
}

int GAnalytics::queuedCount() const
{
    return m_worker->queueSize();
}

bool GAnalytics::setEndpoint(const QString &origin)
{
    if (!isAcceptableAddress(origin))
        return false;
    QString text = origin;
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    m_worker->setEndpoint(text);
    return true;
}

QString GAnalytics::endpoint() const
{
    return m_worker->endpoint();
}

bool GAnalytics::setCookieProbeUrl(const QString &url)
{
    if (!url.isEmpty() && !isAcceptableAddress(url))
        return false;
    m_worker->setCookieProbeUrl(url);
    return true;
}

QString GAnalytics::cookieProbeUrl() const
{
    return m_worker->cookieProbeUrl();
}

void GAnalytics::setClock(Clock clock)
{
    QMutexLocker locker(&m_mutex);
    m_clock = std::move(clock);
}

QDateTime GAnalytics::now() const
{
    QMutexLocker locker(&m_mutex);
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QJsonObject GAnalytics::buildMessage(const QString &category, const QString &eventName,
                                     const QString &eventParamValue) const
{
    QString clientId;
    {
        QMutexLocker locker(&m_mutex);
        clientId = m_clientId;
    }
    QJsonObject params;
    params.insert(QStringLiteral("category"), category);
    params.insert(QStringLiteral("engagement_time_msec"), 100);
    params.insert(QStringLiteral("session_id"), clientId);
    params.insert(QStringLiteral("operation_system"), QStringLiteral("Linux"));

    QJsonObject event;
    event.insert(QStringLiteral("name"),
                 eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue);
    event.insert(QStringLiteral("params"), params);

    QJsonObject message;
    message.insert(QStringLiteral("client_id"), clientId);
    message.insert(QStringLiteral("events"), QJsonArray{event});
    return message;
}

void GAnalytics::sendEvent(const QString &category, const QString &eventName, const QString &eventParamName,
                           const QString &eventParamValue)
{
    Q_UNUSED(eventParamName)
    // Without a measurement id or an api secret no post can count: the
    // client id is not sent for nothing.
    if (m_optedOut || !m_configured)
        return;
    const QJsonObject message = buildMessage(category, eventName, eventParamValue);
    const QDateTime time = now();
    if (QThread::currentThread() == thread()) {
        m_worker->enqueue(message, time);
        return;
    }
    // Other threads hand the message over; the queue is touched only on the
    // thread the worker lives on.
    GAnalyticsWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, message, time] { worker->enqueue(message, time); },
                              Qt::QueuedConnection);
}

void GAnalytics::sendEvent(const QString &eventName)
{
    sendEvent(QString(), eventName);
}
