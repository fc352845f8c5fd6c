#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class GAnalyticsWorker;

// The process-wide sender of usage events to the GA4 Measurement Protocol.
// An event becomes its JSON message at once, stamped with the time of the
// call, and joins the worker's queue on the GUI thread; the worker posts one
// message at a time, paced by its timer. sendEvent is safe from any thread.
class GAnalytics : public QObject
{
    Q_OBJECT
public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };
    Q_ENUM(LogLevel)

    using Clock = std::function<QDateTime()>;

    static GAnalytics *instance();

    // While either is empty nothing is sent: events are dropped and the
    // cookie probe waits.
    void setMeasurementId(const QString &id);
    void setApiSecret(const QString &secret);
    void setClientId(const QString &id);
    void setLogLevel(LogLevel level);
    // The pace of the posts; restarts a running timer.
    void setSendInterval(int ms);
    // Starts or stops the posts (no effect when unchanged). The setting
    // "analytics_enabled" = "0" keeps analytics off and drops events (read
    // at creation and at every call). The cookie probe runs at the first
    // switch on.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    // Messages waiting to be posted (GUI thread).
    int queuedCount() const;

    // The origin the messages go to (https, or http on a loopback host);
    // false and unchanged otherwise.
    bool setEndpoint(const QString &origin);
    QString endpoint() const;
    // The page the cookie probe asks; empty: no probe. Same scheme rule.
    bool setCookieProbeUrl(const QString &url);
    QString cookieProbeUrl() const;
    // The clock that stamps events and ages queued messages (tests).
    void setClock(Clock clock);
    QDateTime now() const;

    // The message of one event, as it is posted.
    QJsonObject buildMessage(const QString &category, const QString &eventName, const QString &eventParamValue) const;

public slots:
    void sendEvent(const QString &category, const QString &eventName, const QString &eventParamName = QString(),
                   const QString &eventParamValue = QString());
    void sendEvent(const QString &eventName);

private:
    GAnalytics();
    bool optedOut() const;

    GAnalyticsWorker *m_worker;
    mutable QMutex m_mutex; // guards the identifiers and the clock, read by any thread
    QString m_clientId;
    QString m_measurementId;
    QString m_apiSecret;
    Clock m_clock;
    std::atomic_bool m_optedOut{false};
    std::atomic_bool m_configured{false};
    bool m_probed = false;
};
