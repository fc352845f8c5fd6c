// 2,000 small files from one host through the engine's exports, against
// the curl command line with 64 transfers in parallel on the same files.
// The engine side runs in a child process so that its peak thread count
// and peak resident memory are its own. Prints one line per figure and
// exits 1 when a bound is missed.

#include "platform/engine/zarovudoridera.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <cstring>

namespace {

// Compares a burst of small downloads in the engine with curl on the same urls. The parent sets up
// one server route per file, times curl, then starts itself again with --child. That child queues
// the whole set in the engine, counts endings through the two callbacks, samples its own thread
// count while it waits, and prints a RESULT line. The parent reads that line back and checks it
// against the bounds on time, threads and memory.
constexpr int kFiles = 2000;
constexpr qint64 kFileSize = 8 * 1024;

// The callbacks raise these counters while runChild polls them; being atomic, they lose no count
// when callbacks come from several threads at once.
std::atomic<int> g_done{0};
std::atomic<int> g_failed{0};

// Counts a file once its whole task ends, marked by index -1; calls for other indexes are left
// out.
void onDone(int, int threadIdx)
{
    if (threadIdx == -1)
        ++g_done;
}

void onOperate(int, int code)
{
    if (code == 64)
        ++g_failed;
}

// A figure of /proc/self/status, in its own unit.
qint64 statusValue(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Read in one go, since files under /proc report a size of 0.
    for (const QByteArray &line : f.readAll().split('\n')) {
        // The key includes its colon. For "VmHWM:", a line with 51200 kB after it is cut behind
        // the key, trimmed and split at the space, giving 51200. A key that is not found gives -1.
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

int runChild(const QString &base, const QString &folder)
{
    QLibrary lib(TestEnv::binDir() + QStringLiteral("/libzarovudoridera.so"));
    if (!lib.load())
        return 2;
    // Registered before the first download, as a missed ending would leave the loop below waiting
    // for its time limit.
    reinterpret_cast<decltype(&::setDownloadDoneCallback)>(lib.resolve("setDownloadDoneCallback"))(onDone);
    reinterpret_cast<decltype(&::setDownloadOperateStateCallback)>(lib.resolve("setDownloadOperateStateCallback"))(
        onOperate);
    auto download = reinterpret_cast<decltype(&::downloadFile)>(lib.resolve("downloadFile"));
    auto terminate = reinterpret_cast<decltype(&::terminationAll)>(lib.resolve("terminationAll"));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kFiles; ++i) {
        // A fresh zeroed buffer for each file, so the copied path is terminated and keeps nothing
        // of a longer one before it.
        char path[ZV_SAVE_PATH_BUFFER] = {};
        const QByteArray p = (folder + QStringLiteral("/e%1.jpg").arg(i)).toLocal8Bit();
        std::memcpy(path, p.constData(), size_t(p.size()));
        const QByteArray url = (base + QStringLiteral("/f/%1.jpg").arg(i)).toUtf8();
        // The files are queued without waiting for one another, and the clock is already running,
        // so the time taken by these calls counts.
        download(url.constData(), path, false, 0, 0, "");
    }
    qint64 peakThreads = 0;
    // Failures count as endings too, so one bad file does not hold up the run. After ten minutes
    // the wait ends anyway.
    while (g_done + g_failed < kFiles && clock.elapsed() < 600000) {
        // The kernel gives the present number of threads and no peak, so the highest value is
        // gathered from samples about 5 ms apart.
        peakThreads = qMax(peakThreads, statusValue("Threads:"));
        QThread::msleep(5);
    }
    const qint64 ms = clock.elapsed();
    // VmHWM is a peak the kernel keeps itself, so a single reading at the end is enough.
    const qint64 rssKb = statusValue("VmHWM:");
    terminate();
    // ok is 1 only when each file finished; a failure or the time limit gives 0. The exit code
    // stays 0 then, so the parent has to go by this line.
    QTextStream(stdout) << "RESULT ok=" << (g_done == kFiles ? 1 : 0) << " ms=" << ms << " threads=" << peakThreads
                        << " rss_kb=" << rssKb << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Checked before the server is set up: the child downloads from the parent's server, whose
    // base url is its first argument.
    if (args.size() == 4 && args.at(1) == QLatin1String("--child"))
        return runChild(args.at(2), args.at(3));

    QTextStream out(stdout);
    TestServer server;
    if (!server.start())
        return 2;
    for (int i = 0; i < kFiles; ++i)
        server.setRoute(QStringLiteral("/f/%1.jpg").arg(i), TestServer::Route::generated(kFileSize));
    QTemporaryDir dir;

    // curl: the same files, 64 at a time, over one process.
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    qint64 curlMs = -1;
    if (!curl.isEmpty()) {
        // The transfers go into a config file, as 2,000 urls and output paths would make a very
        // long command line. Each url line is paired with the output line after it.
        QFile config(dir.filePath(QStringLiteral("curl.cfg")));
        if (!config.open(QIODevice::WriteOnly))
            return 2;
        for (int i = 0; i < kFiles; ++i)
            config.write(QStringLiteral("url = \"%1\"\noutput = \"%2\"\n")
                             .arg(server.url(QStringLiteral("/f/%1.jpg").arg(i)), dir.filePath(QStringLiteral("c%1.jpg").arg(i)))
                             .toUtf8());
        // Flushes the list to disk before curl opens it.
        config.close();
        QProcess proc;
        QElapsedTimer t;
        t.start();
        proc.start(curl, {QStringLiteral("-s"), QStringLiteral("--parallel"), QStringLiteral("--parallel-max"),
                          QStringLiteral("64"), QStringLiteral("-K"), config.fileName()});
        while (!proc.waitForFinished(10))
            QCoreApplication::processEvents();
        curlMs = t.elapsed();
    }

    // The engine's files get a folder of their own, made before the child starts.
    QDir().mkpath(dir.filePath(QStringLiteral("engine")));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), server.baseUrl(), dir.filePath(QStringLiteral("engine"))});
    while (!child.waitForFinished(10))
        QCoreApplication::processEvents();
    // These values stand if the child prints no RESULT line; ok then stays false and the run
    // fails.
    qint64 ms = -1, threads = -1, rssKb = -1;
    bool ok = false;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        for (const QString &kv : line.mid(7).split(QLatin1Char(' '))) {
            const QString key = kv.section(QLatin1Char('='), 0, 0);
            const qint64 value = kv.section(QLatin1Char('='), 1).toLongLong();
            if (key == QLatin1String("ok"))
                ok = value == 1;
            else if (key == QLatin1String("ms"))
                ms = value;
            else if (key == QLatin1String("threads"))
                threads = value;
            else if (key == QLatin1String("rss_kb"))
                rssKb = value;
        }
    }
    const double ratio = curlMs > 0 ? double(ms) / curlMs : -1;
    // With curl at 500 ms the engine may take 600. Without curl the ratio is -1, which the test
    // for more than 0 turns into a failure.
    const bool pass = ok && ratio > 0 && ratio <= 1.2 && threads < 100 && rssKb < 64 * 1024;
    out << "2000 files: engine " << ms << " ms, curl (64 parallel) " << curlMs << " ms, ratio "
        << QString::number(ratio, 'f', 2) << "\n";
    // The division rounds down, so a peak just under the limit prints as 63 MiB.
    out << "peak threads " << threads << " (under 100), peak RSS " << rssKb / 1024 << " MiB (under 64)\n";
    out << (pass ? "PASS" : "FAIL") << "\n";
    return pass ? 0 : 1;
}
