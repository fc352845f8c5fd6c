#include "web/CefBridge.h"

namespace {
CefBridge *g_bridge = nullptr;
}

CefBridge::CefBridge(QObject *parent)
    : QObject(parent)
{
}

void CefBridge::createInstance(QObject *parent)
{
    if (!g_bridge)
        g_bridge = new CefBridge(parent);
}

CefBridge *CefBridge::instance()
{
    return g_bridge;
}

void CefBridge::setLanguage(const QString &lang)
{
    m_language = lang.isEmpty() ? QStringLiteral("en") : lang;
}

void CefBridge::closeAllPages()
{
}

void CefBridge::downloadDefaultQuality(int quality)
{
    Q_UNUSED(quality)
}

void CefBridge::downloadSubtitles(const QString &code)
{
    Q_UNUSED(code)
}
