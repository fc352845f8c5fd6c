#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

class GAnalytics;
class QNetworkAccessManager;
class QNetworkReply;

// Keeps the analytics messages in a time-stamped queue (in memory only) and
// posts them one at a time: the timer is stopped while a post runs, a
// success goes straight on to the next message, a failure waits for the
// next tick. Lives on the GUI thread.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxAgeMs = 4LL * 60 * 60 * 1000;

    explicit GAnalyticsWorker(GAnalytics *owner);

    void enqueue(const QJsonObject &message, const QDateTime &time);
    int queueSize() const { return m_messageQueue.size(); }
    void clearQueue() { m_messageQueue.clear(); }

    void setMeasurementId(const QString &id) { m_measurementId = id; }
    void setApiSecret(const QString &secret) { m_apiSecret = secret; }
    void setLogLevel(int level) { m_logLevel = level; }
    void setSendInterval(int ms);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setEndpoint(const QString &origin) { m_endpoint = origin; }
    QString endpoint() const { return m_endpoint; }
    void setCookieProbeUrl(const QString &url) { m_cookieProbeUrl = url; }
    QString cookieProbeUrl() const { return m_cookieProbeUrl; }
    // Asks the probe page once for its cookies (kept, never sent).
    void readNidCookie();
    bool hasNidCookie() const { return !m_nidCookie.isEmpty(); }

public slots:
    void postMessage();
    void postMessageFinished();

private:
    struct QueuedMessage
    {
        QJsonObject message;
        QDateTime time;
    };

    void logMessage(int level, const QString &text);

    GAnalytics *m_owner;
    QNetworkAccessManager *m_networkManager = nullptr;
    QQueue<QueuedMessage> m_messageQueue;
    QTimer m_sendTimer;
    QNetworkRequest m_request;
    int m_logLevel;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_appName;
    QString m_appVersion;
    QString m_nidCookie;
    bool m_enabled = false;
    QString m_endpoint;
    QString m_cookieProbeUrl;
};
