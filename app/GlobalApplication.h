#pragma once

#include <QApplication>

// The application object. In debug mode (a "debug" folder beside the
// executable) F9 and F10 step through the interface languages and Ctrl+1
// returns to English, whatever widget has the focus; F12 opens the browser's
// developer tools for the page that has it.
class GlobalApplication : public QApplication
{
    Q_OBJECT
public:
    GlobalApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    static bool isDebugMode();
    // Debug mode from the program folder; main asks before the application
    // object exists, since the browser's environment depends on it. An empty
    // or relative folder means no debug mode.
    static void detectDebugMode(const QString &programDir);

#ifdef VELKORA_TEST_BUILD
    // Tests stand a folder of their own in for the file-system root under
    // which the program folder is looked at; empty restores the real root.
    // Defined by the tests' support code only.
    static void setDebugRootForTest(const QString &root);
#endif

private:
    static bool s_debugMode;
};
