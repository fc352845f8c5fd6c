#include "platform/os/Compositing.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

bool desktopComposites()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The X11 platform follows the owner of the screen's _NET_WM_CM_S<n>
    // selection and reports it as this resource: non-null while a
    // compositing manager holds it.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!native || !screen)
        return false;
    return native->nativeResourceForScreen(QByteArrayLiteral("compositingEnabled"), screen) != nullptr;
}
