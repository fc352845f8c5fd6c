#pragma once

#include "platform/cef/QCefConfig.h"

#include <QObject>
#include <QStringList>

class QCoreApplication;

// The browser context over Qt WebEngine: one per process, created after the
// application object, destroyed after the last view.
class QCefContext : public QObject
{
    Q_OBJECT
public:
    // Sets what Qt WebEngine needs before the application object exists.
    static void prepareApplication();

    QCefContext(QCoreApplication *app, int argc, char **argv, const QCefConfig *config);
    ~QCefContext() override;

    static QCefContext *instance();
    const QCefConfig *cefConfig() const { return &m_config; }

    // The Chromium switches that were applied, in order ("name" or
    // "name=value").
    QStringList appliedSwitches() const { return m_appliedSwitches; }

    // Switches of the configuration that have no safe meaning here: they
    // would give any page the camera and microphone, or other origins.
    static bool isSwitchRefused(const QString &name);

private:
    QCefConfig m_config;
    QStringList m_appliedSwitches;
};
