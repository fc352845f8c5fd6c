#include "store/Config.h"

#include "account/Ad.h"
#include "engine/Zarovudoridera.h"
#include "web/CefBridge.h"

#include <QCoreApplication>
#include <QDebug>

Config *Config::instance()
{
    static Config *const config = new Config;
    return config;
}

QString Config::getConfigValue(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    return m_values.value(key);
}

void Config::setConfigKeyValue(const QString &key, const QString &value)
{
    QMutexLocker locker(&m_mutex);
    m_values.insert(key, value);
}

QString Config::getGaClientId()
{
    return getConfigValue(QStringLiteral("ga_client_id"));
}

void Config::setGaClientId(const QString &id)
{
    setConfigKeyValue(QStringLiteral("ga_client_id"), id);
}

void Config::quitApp()
{
    qDebug() << "[quitApp]";
    Ad::release();
    if (CefBridge *bridge = CefBridge::instance())
        bridge->closeAllPages();
    QCoreApplication::quit();
    // The loop ends once control returns to it; the engine is told to stop
    // while the window still exists.
    Zarovudoridera::instance()->terminationAll();
}
