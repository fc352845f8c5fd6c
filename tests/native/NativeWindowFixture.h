#pragma once

// Set-up shared by the native window's tests: every maker origin on the
// stand-in, the engine with its site rules and searches answered from its
// data folder (never a fetch from a site), the web bridge, a download
// folder below home, and a recorder in place of the desktop's actions.

#include "tests/support/EngineSiteRules.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/RecordingActions.h"
#include "tests/support/TestServer.h"

#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "native/MainWindow.h"
#include "shell/WindowShell.h"
#include "web/CefBridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace NativeWindowFixture {

inline QString downloadFolder()
{
    return QDir::homePath() + QStringLiteral("/Downloads/Velkora/");
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool setUp(TestServer &server, std::unique_ptr<MakerStandIn> &standIn)
{
    standIn = std::make_unique<MakerStandIn>(server);
    standIn->pointProgramHere();
    if (!loadAppConfig())
        return false;
    const QString data = StoragePath::dataPath();
    const QString link = data + QStringLiteral(".link/");
    if (!QDir().mkpath(link) || !EngineSiteRules::write(data))
        return false;
    if (!writeFile(link + QStringLiteral("search.json"), R"({"https://*":"empty.json","http://*":"empty.json"})")
        || !writeFile(link + QStringLiteral("empty.json"), R"({"code":{"error":"0000"},"data":{"items":[]}})")
        || !writeFile(link + QStringLiteral("engine.json"), R"({"connectTimeoutMs":2000,"lowSpeedTimeS":3,"retries":1})"))
        return false;
    Zarovudoridera *engine = Zarovudoridera::instance();
    engine->checkUpdateYoutbueDl(data + QLatin1Char('"') + QCoreApplication::applicationDirPath()
                                 + QStringLiteral("/python3.zip"));
    CefBridge::createInstance(nullptr);
    QDir().mkpath(downloadFolder());
    StoragePath::instance()->setGlobalLocation(downloadFolder());
    DataManage::instance();
    // No update check, version event or log-in round in the middle of a
    // test: the window's own timers are shortened only where a test asks.
    MainWindow::setUpdateCheckDelayMs(3600 * 1000);
    // Xvfb has no tray; the tests decide.
    WindowShell::setSystemTrayAvailableOverride(1);
    return engine->isLoaded();
}

// What the program hands to the desktop, recorded instead of done, while
// it lives.
class RecordingDesktop : public RecordingActions
{
public:
    RecordingDesktop() { DesktopActions::setInstance(this); }
    ~RecordingDesktop() override { DesktopActions::setInstance(nullptr); }
};

} // namespace NativeWindowFixture
