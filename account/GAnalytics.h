#pragma once

#include <QObject>
#include <QString>

// Placeholder: the analytics client replaces this class. It records its
// identifiers and sends nothing.
class GAnalytics : public QObject
{
    Q_OBJECT
public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2 };

    static GAnalytics *instance();

    void setClientId(const QString &id) { m_clientId = id; }
    void setMeasurementId(const QString &id) { m_measurementId = id; }
    void setApiSecret(const QString &secret) { m_apiSecret = secret; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setSendInterval(int ms) { m_sendInterval = ms; }
    void setLogLevel(int level) { m_logLevel = level; }
    void sendEvent(const QString &eventName);

private:
    GAnalytics() = default;
    QString m_clientId;
    QString m_measurementId;
    QString m_apiSecret;
    bool m_enabled = false;
    int m_sendInterval = 0;
    int m_logLevel = Debug;
};
