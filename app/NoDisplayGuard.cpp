#include "app/NoDisplayGuard.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <unistd.h>

namespace {

QtMessageHandler g_previous = nullptr;
QByteArray g_programName;

void writeAll(const QByteArray &text)
{
    const char *at = text.constData();
    size_t left = size_t(text.size());
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, at, left);
        if (n <= 0)
            return;
        at += n;
        left -= size_t(n);
    }
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        g_previous(type, context, text);
        return;
    }
    // The only fatal end while the application object is made is a window
    // system that cannot be reached.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray which = display.isEmpty() ? QByteArrayLiteral("DISPLAY is not set")
                                               : QByteArrayLiteral("DISPLAY is ") + display;
    writeAll(g_programName + QByteArrayLiteral(": cannot start: no display could be opened (") + which
             + QByteArrayLiteral("). Start it in a desktop session, or set DISPLAY to a running X server.\n"));
    // Nothing of the run exists yet that would need an orderly end; an exit
    // would run the destructors of what is half made.
    ::_exit(1);
}

} // namespace

NoDisplayGuard::NoDisplayGuard(const char *programName)
{
    const char *slash = programName ? std::strrchr(programName, '/') : nullptr;
    g_programName = slash ? QByteArray(slash + 1) : QByteArray(programName ? programName : "velkora");
    g_previous = qInstallMessageHandler(onMessage);
}

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(g_previous);
}
