#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Settings of the browser component, filled before the context exists.
// Every value is recorded as given; QCefContext decides which have a
// meaning over Qt WebEngine and applies those.
class QCefConfig
{
public:
    QCefConfig() = default;

    void setUserAgent(const QString &agent) { m_userAgent = agent; }
    QString userAgent() const { return m_userAgent; }

    void setLogLevel(int level) { m_logLevel = level; }
    int logLevel() const { return m_logLevel; }

    void setBridgeObjectName(const QString &name) { m_bridgeObjectName = name; }
    QString bridgeObjectName() const { return m_bridgeObjectName; }

    void setBuiltinSchemeName(const QString &name) { m_builtinSchemeName = name; }
    QString builtinSchemeName() const { return m_builtinSchemeName; }

    void setWindowlessRenderingEnabled(bool on) { m_windowlessRendering = on; }
    bool windowlessRenderingEnabled() const { return m_windowlessRendering; }

    void setSandboxDisabled(bool on) { m_sandboxDisabled = on; }
    bool sandboxDisabled() const { return m_sandboxDisabled; }

    // Debug mode of the program above: only then do the developer tools
    // open (in a window of the program; never through a remote port).
    void setDebugMode(bool on) { m_debugMode = on; }
    bool debugMode() const { return m_debugMode; }

    void setCachePath(const QString &path) { m_cachePath = path; }
    QString cachePath() const { return m_cachePath; }

    // Switches keep their order; a switch without value has an empty one.
    void addCommandLineSwitch(const QString &name) { m_switches.append({name, QString()}); }
    void addCommandLineSwitchWithValue(const QString &name, const QString &value) { m_switches.append({name, value}); }
    QList<QPair<QString, QString>> commandLineSwitches() const { return m_switches; }

private:
    QString m_userAgent;
    int m_logLevel = 0;
    QString m_bridgeObjectName = QStringLiteral("CefViewClient");
    QString m_builtinSchemeName = QStringLiteral("CefView");
    bool m_windowlessRendering = false;
    bool m_sandboxDisabled = false;
    bool m_debugMode = false;
    QString m_cachePath;
    QList<QPair<QString, QString>> m_switches;
};
