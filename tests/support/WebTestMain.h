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
