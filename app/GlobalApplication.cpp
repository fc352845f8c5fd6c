#include "app/GlobalApplication.h"

#include "app/LinkTranslatorManage.h"
#include "platform/cef/QCefDevTools.h"
#include "platform/os/TestHooks.h"
#include "web/CefBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

bool GlobalApplication::s_debugMode = false;

GlobalApplication::GlobalApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    detectDebugMode(applicationDirPath());
}

void GlobalApplication::detectDebugMode(const QString &programDir)
{
    // An unknown folder would put the check at the file-system root (or the
    // working folder), where anyone may have made a "debug" folder.
    if (programDir.isEmpty() || !QDir::isAbsolutePath(programDir)) {
        s_debugMode = false;
        return;
    }
    QString path = programDir + QStringLiteral("/debug/");
    if (TestHooks::debugModeRoot && path.startsWith(QLatin1Char('/')))
        path.prepend(TestHooks::debugModeRoot());
    const QFileInfo debugDir(path);
    s_debugMode = debugDir.exists() && debugDir.isDir();
}

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}

bool GlobalApplication::notify(QObject *receiver, QEvent *event)
{
    if (s_debugMode && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F12) {
            // A key first reaches the window, then the widget with the
            // focus: the page is looked for from that widget.
            auto *widget = qobject_cast<QWidget *>(receiver);
            if (!widget)
                widget = focusWidget() ? focusWidget() : activeWindow();
            QCefDevTools::openFor(widget);
            return true;
        }
        QString code;
        bool handled = true;
        if (key->key() == Qt::Key_F9) {
            code = LinkTranslatorManage::instance()->previousLanguage();
        } else if (key->key() == Qt::Key_F10) {
            code = LinkTranslatorManage::instance()->nextLanguage();
        } else if (key->key() == Qt::Key_1 && (key->modifiers() & Qt::ControlModifier)) {
            code = QStringLiteral("en");
            LinkTranslatorManage::instance()->load(code);
        } else {
            handled = false;
        }
        if (handled) {
            if (CefBridge *bridge = CefBridge::instance())
                bridge->setLanguage(code);
            return true;
        }
    }
    return QApplication::notify(receiver, event);
}
