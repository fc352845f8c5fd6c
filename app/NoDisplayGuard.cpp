#include "app/NoDisplayGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

enum class Reach { NotProbed, Answered, Unreachable };

QtMessageHandler g_previous = nullptr;
QByteArray g_programName;
// How the display was named, as the user set it: "DISPLAY is :0".
QByteArray g_displayNamed;
Reach g_reach = Reach::NotProbed;
// What the platform plugins warned of while the guard is held: the fatal
// message that follows only says that none could start.
QByteArray g_platformWarnings;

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

// One line of the standard error, whatever the text's lines.
QByteArray oneLine(const QString &text)
{
    return text.simplified().toLocal8Bit();
}

// The text as a sentence of that line.
QByteArray sentence(const QString &text)
{
    QByteArray line = oneLine(text);
    if (!line.isEmpty() && !line.endsWith('.') && !line.endsWith('!') && !line.endsWith('?'))
        line += '.';
    return line;
}

// The value after the option name (given with one dash or two), as Qt and
// its xcb plugin read their options; null when it is not given.
QByteArray optionValue(int argc, char **argv, const char *name)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray arg(argv[i]);
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg == name)
            value = QByteArray(argv[i + 1]);
    }
    return value;
}

// The platform Qt tries first, chosen as QGuiApplication chooses it: its
// default (xcb on this system), Wayland in a Wayland session other than
// GNOME's, then QT_QPA_PLATFORM, then -platform. Of a list ("wayland;xcb")
// the first, without its options ("xcb:option").
QByteArray firstPlatform(int argc, char **argv)
{
    QByteArray name("xcb");
    if (qgetenv("XDG_SESSION_TYPE") == "wayland"
        && !(qgetenv("XDG_CURRENT_DESKTOP") + qgetenv("XDG_SESSION_DESKTOP")).toLower().contains("gnome"))
        name = "wayland";
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty())
        name = chosen;
    const QByteArray asked = optionValue(argc, argv, "-platform");
    if (!asked.isNull())
        name = asked;
    return name.split(';').constFirst().split(':').constFirst();
}

// What the probe thread and the waiting one share; the thread keeps it
// alive when the wait ends without it.
struct Probe
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
};

// Connects to the display as the xcb plugin will (libxcb's own reading of
// the name, its socket and its authority), with the whole connection
// set-up: a socket that only accepts is no display. Nothing on the
// connection changes the display.
bool probeDisplay(const QByteArray &display, int waitMs, bool *timedOut)
{
    *timedOut = false;
    const auto probe = std::make_shared<Probe>();
    std::thread thread;
    try {
        thread = std::thread([probe, display] {
            xcb_connection_t *connection = xcb_connect(display.isNull() ? nullptr : display.constData(), nullptr);
            const bool answered = !xcb_connection_has_error(connection);
            xcb_disconnect(connection);
            const std::lock_guard<std::mutex> lock(probe->mutex);
            probe->finished = true;
            probe->answered = answered;
            probe->done.notify_all();
        });
    } catch (const std::system_error &) {
        // No thread to wait with: Qt connects unbounded, as before.
        return true;
    }
    std::unique_lock<std::mutex> lock(probe->mutex);
    // A steady clock: a machine asleep meanwhile does not count.
    if (!probe->done.wait_for(lock, std::chrono::milliseconds(waitMs), [&probe] { return probe->finished; })) {
        *timedOut = true;
        // Stuck in its read; the program ends now and takes it along.
        thread.detach();
        return false;
    }
    const bool answered = probe->answered;
    lock.unlock();
    thread.join();
    return answered;
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        if ((type == QtWarningMsg || type == QtCriticalMsg) && context.category
            && std::strncmp(context.category, "qt.qpa", 6) == 0)
            g_platformWarnings += sentence(text) + ' ';
        g_previous(type, context, text);
        return;
    }
    if (g_reach == Reach::Unreachable)
        writeAll(g_programName + ": cannot start: no display could be opened (" + g_displayNamed
                 + "). Start it in a desktop session, or set DISPLAY to a running X server.\n");
    else
        writeAll(g_programName + ": cannot start: " + g_platformWarnings + oneLine(text) + '\n');
    // Nothing of the run exists yet that would need an orderly end; an exit
    // would run the destructors of what is half made.
    ::_exit(1);
}

} // namespace

NoDisplayGuard::NoDisplayGuard(int argc, char **argv, int answerWaitMs)
{
    const char *program = argc > 0 && argv[0] ? argv[0] : nullptr;
    const char *slash = program ? std::strrchr(program, '/') : nullptr;
    g_programName = slash ? QByteArray(slash + 1) : QByteArray(program ? program : "velkora");
    g_platformWarnings.clear();
    g_reach = Reach::NotProbed;

    const QByteArray asked = optionValue(argc, argv, "-display");
    const QByteArray display = asked.isNull() ? qgetenv("DISPLAY") : asked;
    if (!asked.isNull())
        g_displayNamed = "-display is " + asked;
    else if (display.isEmpty())
        g_displayNamed = "DISPLAY is not set";
    else
        g_displayNamed = "DISPLAY is " + display;
    if (firstPlatform(argc, argv) == "xcb") {
        bool timedOut = false;
        g_reach = probeDisplay(asked, answerWaitMs, &timedOut) ? Reach::Answered : Reach::Unreachable;
        if (timedOut) {
            writeAll(g_programName + ": cannot start: the display does not answer (" + g_displayNamed + "; waited "
                     + QByteArray::number(answerWaitMs / 1000.0, 'g', 3)
                     + " s). Check that its X server runs and is not stopped, or set DISPLAY to one that answers.\n");
            ::_exit(1);
        }
    }
    g_previous = qInstallMessageHandler(onMessage);
}

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(g_previous);
}
