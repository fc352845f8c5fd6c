// One run of the engine's performance checks against the local test server:
//  1. 1 GiB over one connection, against the curl command line;
//  2. a per-connection rate limit: four connections against one;
//  3. the peak resident memory of a process doing (1);
//  4. progress callbacks per second of one task.
// Each engine download runs in a child process of this program, so its
// memory and timing are its own.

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

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// The program plays two parts. As the parent, main starts the test server, times curl, and has
// runEngine start this same executable again with --child for each engine download. As the child,
// runChild loads the engine library, waits on the flags its callbacks set, and prints one RESULT
// line, which runEngine parses into a ChildResult. These globals therefore matter in the child
// alone, and start fresh for each download. main folds the checks into one exit code.
std::atomic<bool> g_done{false};
std::atomic<bool> g_failed{false};
// Guards g_progressAt, since a callback may still arrive while maxPerSecond reads it.
std::mutex g_progressMutex;
std::vector<qint64> g_progressAt;
QElapsedTimer g_clock;

void onProgress(int, int, int64_t, int64_t, int64_t, int)
{
    // The time is read under the lock, so the entries stay in ascending order, which the window in
    // maxPerSecond relies on.
    std::lock_guard<std::mutex> lock(g_progressMutex);
    g_progressAt.push_back(g_clock.elapsed());
}

// Index -1 is taken as the end of the whole task; calls with another index do not end the wait.
void onDone(int, int threadIdx)
{
    if (threadIdx == -1)
        g_done = true;
}

void onOperate(int, int code)
{
    if (code == 64)
        g_failed = true;
}

// Slides a window of less than 1000 ms over the callback times and keeps the largest count. With
// callbacks at 0, 100, ... 1000 ms, the last one pushes out the one at 0 and the answer is 10, not
// 11. No callbacks give 0.
int maxPerSecond()
{
    std::lock_guard<std::mutex> lock(g_progressMutex);
    int best = 0;
    size_t first = 0;
    for (size_t i = 0; i < g_progressAt.size(); ++i) {
        while (g_progressAt[i] - g_progressAt[first] >= 1000)
            ++first;
        best = std::max(best, static_cast<int>(i - first + 1));
    }
    return best;
}

// Child: download url to path with the given number of connections and
// print one result line.
int runChild(const QString &url, const QString &path, int connections)
{
    // Named after the connection count, so runs with different counts do not share a
    // configuration.
    const QString data = QFileInfo(path).absolutePath() + QStringLiteral("/appdata-%1/").arg(connections);
    QDir().mkpath(data + QStringLiteral(".link"));
    QFile cfg(data + QStringLiteral(".link/engine.json"));
    if (!cfg.open(QIODevice::WriteOnly))
        return 2;
    // The connection count is not an argument of downloadFile; this file is what carries it to the
    // engine.
    cfg.write(QStringLiteral("{\"connections\":%1}").arg(connections).toUtf8());
    // Closing flushes the text to disk before the engine is given the folder below.
    cfg.close();

    QLibrary lib(TestEnv::binDir() + QStringLiteral("/libzarovudoridera.so"));
    if (!lib.load())
        return 2;
    // The callbacks are registered before the download starts, so an early event is not lost. The
    // casts take their signatures from the engine's header, so a change there shows up when this
    // is compiled.
    reinterpret_cast<decltype(&::setDownloadingCallback)>(lib.resolve("setDownloadingCallback"))(onProgress);
    reinterpret_cast<decltype(&::setDownloadDoneCallback)>(lib.resolve("setDownloadDoneCallback"))(onDone);
    reinterpret_cast<decltype(&::setDownloadOperateStateCallback)>(lib.resolve("setDownloadOperateStateCallback"))(onOperate);
    reinterpret_cast<decltype(&::checkUpdateYoutbueDl)>(lib.resolve("checkUpdateYoutbueDl"))(data.toLocal8Bit().constData());
    auto download = reinterpret_cast<decltype(&::downloadFile)>(lib.resolve("downloadFile"));
    auto terminate = reinterpret_cast<decltype(&::terminationAll)>(lib.resolve("terminationAll"));

    // Zero-filled, so the path copied in without its terminator still ends in one. The path must
    // be shorter than the buffer.
    char buffer[ZV_SAVE_PATH_BUFFER] = {};
    const QByteArray p = path.toLocal8Bit();
    std::memcpy(buffer, p.constData(), static_cast<size_t>(p.size()));
    // Started before the download, because onProgress reads this clock.
    g_clock.start();
    download(url.toUtf8().constData(), buffer, false, 2, 0, "");
    // There is no time limit here: the wait ends when a callback reports the end or a failure.
    // Polling adds up to about 5 ms to the time.
    while (!g_done && !g_failed)
        QThread::msleep(5);
    // Read before terminate(), so shutting the engine down is not counted.
    const qint64 ms = g_clock.elapsed();
    terminate();
    struct rusage usage;
    // ru_maxrss is the peak of the whole process, in kilobytes on Linux, with Qt and the engine
    // library included.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("RESULT ok=%d ms=%lld rss_kb=%ld progress_per_s=%d\n", g_failed ? 0 : 1, static_cast<long long>(ms),
                usage.ru_maxrss, maxPerSecond());
    return g_failed ? 1 : 0;
}

// The defaults are what a child leaves behind when it exits without a RESULT line, so such a run
// counts as failed.
struct ChildResult
{
    bool ok = false;
    qint64 ms = 0;
    qint64 rssKb = 0;
    int progressPerS = 0;
};

ChildResult runEngine(const QString &url, const QString &path, int connections)
{
    QProcess child;
    // Errors go straight to the terminal, while standard output stays captured for the parsing
    // below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), url, path, QString::number(connections)});
    child.waitForFinished(-1);
    ChildResult r;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        // Skips whatever else was written to standard output.
        if (!line.startsWith(QLatin1String("RESULT ")))
            continue;
        // Drops the 7 characters of "RESULT " and reads pairs: "ms=812" gives key ms and value
        // 812. The keys must match those runChild prints.
        for (const QString &kv : line.mid(7).split(QLatin1Char(' '))) {
            const QString key = kv.section(QLatin1Char('='), 0, 0);
            const qint64 value = kv.section(QLatin1Char('='), 1).toLongLong();
            if (key == QLatin1String("ok"))
                r.ok = value == 1;
            else if (key == QLatin1String("ms"))
                r.ms = value;
            else if (key == QLatin1String("rss_kb"))
                r.rssKb = value;
            else if (key == QLatin1String("progress_per_s"))
                r.progressPerS = static_cast<int>(value);
        }
    }
    return r;
}

// Compares 8 MiB at a time, so the 1 GiB file is not held in memory whole: 12 MiB is read as 8 and
// then 4. A short read differs from the pattern and fails too.
bool sameAsPattern(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != size)
        return false;
    const qint64 chunk = 8 * 1024 * 1024;
    for (qint64 off = 0; off < size; off += chunk) {
        const qint64 n = qMin(chunk, size - off);
        if (f.read(n) != TestServer::patternData(off, n))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Must come before the server starts, as a child uses the parent's server through the url it
    // is given.
    if (args.size() == 5 && args.at(1) == QLatin1String("--child"))
        return runChild(args.at(2), args.at(3), args.at(4).toInt());

    QTextStream out(stdout);
    TestServer server;
    if (!server.start())
        return 2;
    QTemporaryDir dir;
    const qint64 big = qint64(1) << 30;
    server.setRoute(QStringLiteral("/big.bin"), TestServer::Route::generated(big));
    const QString url = server.url(QStringLiteral("/big.bin"));
    bool pass = true;

    // 1. One connection against the curl command line.
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    qint64 curlMs = -1;
    if (!curl.isEmpty()) {
        QElapsedTimer t;
        t.start();
        QProcess::execute(curl, {QStringLiteral("-s"), QStringLiteral("-o"), dir.filePath(QStringLiteral("curl.bin")), url});
        curlMs = t.elapsed();
        // Removed before the engine runs, so the disk need not hold two files of 1 GiB.
        QFile::remove(dir.filePath(QStringLiteral("curl.bin")));
    }
    const QString enginePath = dir.filePath(QStringLiteral("engine.bin"));
    const ChildResult one = runEngine(url, enginePath, 1);
    const bool identical = one.ok && sameAsPattern(enginePath, big);
    QFile::remove(enginePath);
    // In whole milliseconds: with curl at 1000 the engine may take 1100. Without curl, curlMs
    // stays -1 and the check fails.
    const bool speedOk = curlMs > 0 && one.ms <= curlMs * 11 / 10;
    out << "1 GiB, 1 connection: engine " << one.ms << " ms, curl " << curlMs << " ms, ratio "
        << (curlMs > 0 ? QString::number(double(one.ms) / curlMs, 'f', 2) : QStringLiteral("n/a"))
        << (identical ? ", file identical" : ", FILE DIFFERS") << (speedOk ? "  [pass]" : "  [FAIL]") << "\n";
    pass = pass && speedOk && identical;

    // 3. and 4. from the same run.
    const bool rssOk = one.rssKb > 0 && one.rssKb < 64 * 1024;
    out << "peak RSS of the downloading process: " << one.rssKb / 1024 << " MiB" << (rssOk ? "  [pass]" : "  [FAIL]")
        << "\n";
    // An upper bound only; a failed download, which may show 0 here, is already caught by
    // identical.
    const bool progressOk = one.progressPerS <= 10;
    out << "progress callbacks, most in one second: " << one.progressPerS << (progressOk ? "  [pass]" : "  [FAIL]")
        << "\n";
    pass = pass && rssOk && progressOk;

    // 2. A per-connection limit: four connections against one.
    const qint64 limited = 12 * 1024 * 1024;
    const int rate = 4 * 1024 * 1024;
    server.setRoute(QStringLiteral("/limited.bin"), TestServer::Route::generated(limited, rate));
    const QString limitedUrl = server.url(QStringLiteral("/limited.bin"));
    const ChildResult single = runEngine(limitedUrl, dir.filePath(QStringLiteral("l1.bin")), 1);
    const ChildResult four = runEngine(limitedUrl, dir.filePath(QStringLiteral("l4.bin")), 4);
    const double speedup = four.ms > 0 ? double(single.ms) / four.ms : 0;
    // The four-connection file is compared byte by byte, because a fast run proves nothing if its
    // parts were put together wrongly.
    const bool limitOk = single.ok && four.ok && speedup >= 3.0
        && sameAsPattern(dir.filePath(QStringLiteral("l4.bin")), limited);
    out << "rate-limited 12 MiB at 4 MiB/s a connection: 1 connection " << single.ms << " ms, 4 connections "
        << four.ms << " ms, x" << QString::number(speedup, 'f', 2) << (limitOk ? "  [pass]" : "  [FAIL]") << "\n";
    pass = pass && limitOk;

    out << (pass ? "engine bench: pass\n" : "engine bench: FAIL\n");
    out.flush();
    return pass ? 0 : 1;
}
