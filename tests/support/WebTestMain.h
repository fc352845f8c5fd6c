#pragma once

#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"

#include <QApplication>
#include <QtTest>

// main() for tests that show browser views: one application and one browser
// context for the whole run, software rendering (Xvfb has no GPU).
#define VELKORA_WEB_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        QCefContext::prepareApplication();                                                                  \
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");   \
        QApplication app(argc, argv);                                                                       \
        QCefConfig config;                                                                                  \
        config.setBridgeObjectName(QStringLiteral("CefViewClient"));                                       \
        QCefContext context(&app, argc, argv, &config);                                                     \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }

// As VELKORA_WEB_TEST_MAIN, and every host name resolves to 127.0.0.1: the
// local test server serves pages under real site names (for example
// http://www.tiktok.com:<port>/), and nothing else can be reached, not even
// what those pages link to. Pages of one site share a renderer process, so
// tests may open many tabs.
#define VELKORA_WEB_TEST_MAIN_LOOPBACK_HOSTS(TestObject)                                                   \
    int main(int argc, char **argv)                                                                         \
    {                                                                                                       \
        QCefContext::prepareApplication();                                                                  \
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",                                                               \
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")                                                       \
                    + " --disable-gpu --process-per-site \"--host-resolver-rules=MAP * 127.0.0.1\"");       \
        QApplication app(argc, argv);                                                                       \
        QCefConfig config;                                                                                  \
        config.setBridgeObjectName(QStringLiteral("CefViewClient"));                                       \
        QCefContext context(&app, argc, argv, &config);                                                     \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }

// As VELKORA_WEB_TEST_MAIN on a screen scaled by factor (a string such as
// "1.25"), set before main() creates the application: the widgets' pixels
// and the engine's device pixels then differ. A pass of the test that sets
// a scale of its own keeps it.
#define VELKORA_WEB_TEST_MAIN_SCALED(TestObject, factor)                                                   \
    namespace {                                                                                             \
    struct ScaledScreen                                                                                     \
    {                                                                                                       \
        ScaledScreen()                                                                                      \
        {                                                                                                   \
            if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))                                             \
                qputenv("QT_SCALE_FACTOR", factor);                                                         \
        }                                                                                                   \
    };                                                                                                      \
    const ScaledScreen scaledScreen;                                                                        \
    }                                                                                                       \
    VELKORA_WEB_TEST_MAIN(TestObject)
