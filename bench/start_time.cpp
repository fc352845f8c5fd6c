// How long the program takes to show its first window, set against a bare
// Qt WebEngine window (bench_bare_window: a browser view on a blank page)
// started the same way. The two start in turn, in an order that alternates
// from round to round, each run in a fresh home folder; the program makes
// its plain start, with the maker's stand-in services on 127.0.0.1 as
// scripts/run gives them. Both are timed alike: from the fork until the X
// server maps the process's first top-level window, watched from here on
// the display the bench runs on. Prints each one's median with the
// processor and the load beside them, and the ratio; beside it the main
// thread's processor time to the window, which a busy machine moves less
// (read from its schedstat when the window maps). Exits 1 when the
// ratio is above 1.15 or a run showed no window.
//
// Run on its own under a display of its own:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_start_time [rounds] [program]
// where program is another build of the program to time (with its files
// beside it), to set a change against what was before it.
// The program's single-instance lock is the account's: no other run of the
// program may be going at the time (its start would only raise that one).
#include "bench/BenchMachine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kMaxRatio = 1.15;
constexpr int kDefaultRounds = 7;
constexpr int kShowTimeoutMs = 60000;
constexpr int kQuitTimeoutMs = 15000;

qint64 nowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The bench's own connection to the display: it hears of every top-level
// window the server maps and tells whose process it is by _NET_WM_PID,
// which Qt sets on its windows before it maps them.
class MapWatch
{
public:
    ~MapWatch()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool open()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return false;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, it.data->root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof(name) - 1, name), nullptr);
        if (!atom)
            return false;
        m_pidAtom = atom->atom;
        free(atom);
        xcb_flush(m_connection);
        return true;
    }

    // Forgets the maps of runs before.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // The time of the first map of a top-level window of `pid`; -1 when
    // the process ended first (`ended` is set, `status` is its own) or the
    // wait ran out.
    qint64 waitForMap(pid_t pid, bool *ended, int *status)
    {
        const qint64 deadline = nowNs() + qint64(kShowTimeoutMs) * 1000000;
        pollfd fd { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        while (nowNs() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const qint64 at = nowNs();
                bool mine = false;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    mine = !map->override_redirect && windowPid(map->window) == pid;
                }
                free(event);
                if (mine)
                    return at;
            }
            if (xcb_connection_has_error(m_connection))
                return -1;
            if (::waitpid(pid, status, WNOHANG) == pid) {
                *ended = true;
                return -1;
            }
            ::poll(&fd, 1, 10);
        }
        return -1;
    }

private:
    pid_t windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<const uint32_t *>(xcb_get_property_value(reply)));
        free(reply);
        return pid;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

struct Run
{
    // The main thread's processor time when the window was mapped: what
    // the start did on its critical path, which a busy machine moves less
    // than the wall-clock time.
    qint64 mainCpuNs = 0;
    qint64 showNs = -1;
    QString failure;
};

// The first field of the main thread's schedstat: nanoseconds on a
// processor.
qint64 mainThreadCpuNs(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().split(' ').value(0).trimmed().toLongLong();
}

// Starts `program` in a fresh home folder, times it to its first window
// and ends it (and every process it started) before returning.
Run runOnce(MapWatch &watch, const QString &program, QProcessEnvironment environment)
{
    Run run;
    QTemporaryDir home;
    if (!home.isValid()) {
        run.failure = QStringLiteral("no temporary home folder");
        return run;
    }
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));

    // Everything the child needs is made before the fork: after it, only
    // calls that are safe there.
    const QByteArray path = program.toLocal8Bit();
    const QByteArray folder = home.path().toLocal8Bit();
    std::vector<QByteArray> texts;
    for (const QString &entry : environment.toStringList())
        texts.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &text : texts)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    char *argv[] = { const_cast<char *>(path.constData()), nullptr };

    watch.drain();
    const qint64 start = nowNs();
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.failure = QStringLiteral("fork failed");
        return run;
    }
    if (pid == 0) {
        // A group of its own: the browser's helper processes go with it.
        ::setpgid(0, 0);
        if (::chdir(folder.constData()) == 0)
            ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);

    int status = 0;
    bool ended = false;
    const qint64 shown = watch.waitForMap(pid, &ended, &status);
    if (shown < 0)
        run.failure = ended ? QStringLiteral("%1 ended without a window (status %2)").arg(program).arg(status)
                            : QStringLiteral("%1 showed no window in %2 s").arg(program).arg(kShowTimeoutMs / 1000);
    else
        run.showNs = shown - start;
    if (shown >= 0)
        run.mainCpuNs = mainThreadCpuNs(pid);

    // The program quits on SIGTERM through its own quit routine; one that
    // does not end in time is killed.
    if (!ended) {
        ::kill(pid, SIGTERM);
        const qint64 deadline = nowNs() + qint64(kQuitTimeoutMs) * 1000000;
        while (::waitpid(pid, nullptr, WNOHANG) == 0) {
            if (nowNs() > deadline) {
                ::kill(-pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                break;
            }
            ::usleep(20000);
        }
    }
    ::kill(-pid, SIGKILL);
    return run;
}

double medianMs(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double mid = n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
    return mid / 1e6;
}

QString listMs(const std::vector<qint64> &values)
{
    QStringList parts;
    for (qint64 v : values)
        parts << QString::number(double(v) / 1e6, 'f', 0);
    return parts.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRounds;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_start_time: needs a display of its own (xvfb-run -a ...)\n");
        return 2;
    }
    MapWatch watch;
    if (!watch.open()) {
        std::fprintf(stderr, "bench_start_time: cannot watch the display %s\n", qgetenv("DISPLAY").constData());
        return 2;
    }

    const QString bin = QCoreApplication::applicationDirPath();
    const QString product = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath()
                                     : bin + QStringLiteral("/velkora");
    const QString bare = bin + QStringLiteral("/bench_bare_window");

    // The maker's services, stood in on 127.0.0.1 for every run.
    QProcess standin;
    standin.setProcessChannelMode(QProcess::SeparateChannels);
    standin.setStandardErrorFile(QProcess::nullDevice());
    standin.start(bin + QStringLiteral("/velkora_standin"), QStringList());
    QString origin;
    while (origin.isEmpty() && standin.waitForReadyRead(10000)) {
        while (standin.canReadLine()) {
            const QString line = QString::fromUtf8(standin.readLine()).trimmed();
            if (line.startsWith(QLatin1String("origin ")))
                origin = line.mid(7);
        }
    }
    if (origin.isEmpty()) {
        std::fprintf(stderr, "bench_start_time: the stand-in services did not start\n");
        return 2;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "VELKORA_BACKEND_BASE", "VELKORA_PAGE_SERVER", "VELKORA_CONFIG_SERVICE",
                              "VELKORA_IMAGE_PROXY", "VELKORA_COUNTRY_LOOKUP_ORIGIN", "VELKORA_SOFTWARE_DOWNLOAD" })
        environment.insert(QString::fromLatin1(name), origin);
    environment.insert(QStringLiteral("VELKORA_GA_ENDPOINT"), origin + QStringLiteral("/mp/collect"));
    environment.insert(QStringLiteral("VELKORA_GA_COOKIE_PROBE"), QString());
    // Qt WebEngine's sandbox cannot run as root.
    if (::geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));

    const QString loadBefore = BenchMachine::loadText();
    std::vector<qint64> productNs;
    std::vector<qint64> bareNs;
    std::vector<qint64> productCpuNs;
    std::vector<qint64> bareCpuNs;
    // Round 0 warms the disk cache and is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const bool productFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isProduct = (turn == 0) == productFirst;
            const Run run = runOnce(watch, isProduct ? product : bare, environment);
            if (!run.failure.isEmpty()) {
                std::fprintf(stderr, "bench_start_time: %s\n", qPrintable(run.failure));
                standin.kill();
                standin.waitForFinished();
                return 1;
            }
            if (round > 0) {
                (isProduct ? productNs : bareNs).push_back(run.showNs);
                (isProduct ? productCpuNs : bareCpuNs).push_back(run.mainCpuNs);
            }
        }
    }
    standin.terminate();
    if (!standin.waitForFinished(5000)) {
        standin.kill();
        standin.waitForFinished();
    }

    const double productMs = medianMs(productNs);
    const double bareMs = medianMs(bareNs);
    const double ratio = productMs / bareMs;
    std::printf("Start to the first window shown, median of %d alternated rounds (fresh home each run)\n", rounds);
    std::printf("  machine: %s; load before %s, after %s\n", qPrintable(BenchMachine::processorText()),
                qPrintable(loadBefore), qPrintable(BenchMachine::loadText()));
    std::printf("  program      %7.1f ms   (runs: %s)\n", productMs, qPrintable(listMs(productNs)));
    std::printf("  bare window  %7.1f ms   (runs: %s)\n", bareMs, qPrintable(listMs(bareNs)));
    std::printf("  ratio        %7.2f     (at most %.2f)\n", ratio, kMaxRatio);
    std::printf("Main thread's processor time to that window (medians; less moved by a busy machine)\n");
    std::printf("  program      %7.1f ms   bare window %7.1f ms   ratio %.2f\n", medianMs(productCpuNs),
                medianMs(bareCpuNs), medianMs(productCpuNs) / medianMs(bareCpuNs));
    return ratio <= kMaxRatio ? 0 : 1;
}
