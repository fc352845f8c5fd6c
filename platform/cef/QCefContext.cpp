#include "platform/cef/QCefContext.h"

#include "app/GlobalApplication.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QWebEngineProfile>

#include <unistd.h>

namespace {

QCefContext *g_context = nullptr;

// Switches that have a Chromium meaning and are harmless to apply.
const char *const kAppliedSwitches[] = {
    "renderer-process-limit",
    "autoplay-policy",
    "disable-pinch",
    "enable-begin-frame-scheduling",
};

// Refused whatever the configuration says: they open the browser that holds
// the signed-in session to any origin, camera or microphone.
const char *const kRefusedSwitches[] = {
    "use-fake-ui-for-media-stream",
    "allow-file-access-from-files",
    "allow-universal-access-from-file-urls",
    "remote-allow-origins",
};

} // namespace

void QCefContext::prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool QCefContext::isSwitchRefused(const QString &name)
{
    for (const char *refused : kRefusedSwitches) {
        if (name == QLatin1String(refused))
            return true;
    }
    return false;
}

QCefContext::QCefContext(QCoreApplication *app, int argc, char **argv, const QCefConfig *config)
    : QObject(app)
{
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    if (config)
        m_config = *config;
    g_context = this;

    QStringList flags = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const auto &sw : m_config.commandLineSwitches()) {
        bool known = false;
        for (const char *name : kAppliedSwitches)
            known = known || sw.first == QLatin1String(name);
        if (!known || isSwitchRefused(sw.first))
            continue;
        const QString flag = sw.second.isEmpty() ? sw.first : sw.first + QLatin1Char('=') + sw.second;
        m_appliedSwitches.append(flag);
        flags.append(QStringLiteral("--") + flag);
    }
    if (m_config.logLevel() >= 99)
        flags.append(QStringLiteral("--disable-logging"));
    // Chromium refuses to start as root with its sandbox on.
    if (m_config.sandboxDisabled() || ::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(QLatin1Char(' ')).toLocal8Bit());

    // Remote debugging hands full control of every page to whoever reaches
    // the port: only in debug mode, and only on the loopback address.
    if (GlobalApplication::isDebugMode() && m_config.remoteDebuggingPort() > 0) {
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING",
                QByteArrayLiteral("127.0.0.1:") + QByteArray::number(m_config.remoteDebuggingPort()));
    }

    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    if (!m_config.cachePath().isEmpty()) {
        QDir().mkpath(m_config.cachePath());
        profile->setCachePath(m_config.cachePath());
    }
    if (!m_config.userAgent().isEmpty())
        profile->setHttpUserAgent(m_config.userAgent());
}

QCefContext::~QCefContext()
{
    if (g_context == this)
        g_context = nullptr;
}

QCefContext *QCefContext::instance()
{
    return g_context;
}
