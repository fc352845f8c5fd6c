#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

// Settings of the program. Placeholder store: values live in memory until
// the settings table replaces it; quitApp is the program's real quit
// routine.
class Config : public QObject
{
    Q_OBJECT
public:
    static Config *instance();

    QString getConfigValue(const QString &key);
    void setConfigKeyValue(const QString &key, const QString &value);

    QString getGaClientId();
    void setGaClientId(const QString &id);

    // Ends the program: releases the broadcasts, closes the browser tabs,
    // asks the event loop to end, then tells the engine to stop its tasks.
    static void quitApp();

private:
    Config() = default;
    QMutex m_mutex;
    QHash<QString, QString> m_values;
};
