#pragma once

// Shared by the home page tests: one local server for the maker's services,
// the pages the home page loads and the analytics events, and the page in a
// window of its own.

#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/WindowActivation.h"

#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "pages/MusicHomePage.h"

#include <QVBoxLayout>

#include <functional>

namespace HomeTest {

using SettingsTest::eventCount;

inline bool startServer(TestServer &server)
{
    if (!SettingsTest::startAnalytics(server))
        return false;
    if (!AppUrl::setOrigin(AppUrl::Origin::BackendBase, server.baseUrl()))
        return false;
    g_urlJson.insert(QStringLiteral("useOemSitePage"), true);
    g_urlJson.insert(QStringLiteral("oemJsServer"), server.baseUrl());
    g_urlJson.insert(QStringLiteral("oemApiServer"), server.baseUrl());
    server.setFallback(TestServer::Route::text("<html><body></body></html>", "text/html"));
    return true;
}

// built, when given, sees the page before any event is handled: timers
// the page starts cannot have run yet.
inline MusicHomePage *openPage(QWidget *window, const std::function<void(MusicHomePage *)> &built = {})
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new MusicHomePage(window);
    if (built)
        built(page);
    layout->addWidget(page);
    if (!activateForTest(window))
        qWarning() << "window not active";
    return page;
}

} // namespace HomeTest
