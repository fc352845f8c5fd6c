// Reads 10,000 library rows with encrypted addresses through LibraryData and
// compares its CPU time with the sqlite3 shell selecting the same rows.
// Both run the statement the program reads its library with. Run on its own:
// bench_library_read [rows [runs]] (10,000 rows, 11 runs by default; under
// valgrind a single run is enough). Exit 1 when the median ratio is above
// 0.8, 2 when the benchmark itself fails. Each figure is printed with its
// spread over the runs (least, median, most), so a verdict that holds only
// in the middle shows as such.
//
// The user meets the library's first read in a fresh process, with a heap
// that has never held the records, so every read is timed in a process of
// its own and only the first read there counts. The machine may be busy
// with other work, so the times are CPU times (a run that waits for a core
// takes longer on the clock, not on the CPU), and each read of ours is
// paired with a read of the shell right after it: the verdict is the
// median of the pairs' ratios, which a slow spell moves in neither.
//
// It says on which processor and at which load it ran, and the page faults
// of each side: a read that keeps its records touches fresh memory the
// shell never needs, and what a first touch costs differs widely between
// machines (virtual ones above all).
#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "app/UrlCrypto.h"
#include "bench/BenchMachine.h"
#include "store/Database.h"
#include "store/LibraryData.h"
#include "store/LibraryRowReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

const double kMaxRatio = 0.8;
const int kDefaultRuns = 11;
const char kReadArgument[] = "--first-read";

// One timed read: its CPU time and the page faults it caused.
struct Cost
{
    qint64 cpuNs = -1;
    long faults = 0;
};

qint64 processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString librarySql()
{
    return LibraryRowReader::wholeLibrary();
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// In the child: the first read of the store the parent made, on a thread of
// its own as the program reads it (a thread's blocks come from a heap of its
// own, not the main thread's). Prints the CPU nanoseconds it took, the number
// of rows and its page faults.
int firstRead(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    qint64 elapsed = -1;
    long readFaults = 0;
    QVector<LibraryItemPtr> items;
    QThread *reading = QThread::create([&elapsed, &readFaults, &items] {
        LibraryData reader;
        reader.doInit();
        const long faults = minorFaults();
        const qint64 start = processCpuNs();
        items = reader.queryWholeLibrary();
        elapsed = processCpuNs() - start;
        readFaults = minorFaults() - faults;
    });
    reading->start();
    reading->wait();
    delete reading;
    if (items.isEmpty() || !items.first()->downloadUrl.startsWith(QLatin1String("https://")))
        return 2;
    out << elapsed << ' ' << items.size() << ' ' << readFaults << '\n';
    return 0;
}

void fillStore(int rows)
{
    Database *db = Database::instance();
    const int location = db->insertLocation(StoragePath::defaultSavePath());
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    db->transaction();
    for (int i = 0; i < rows; ++i) {
        const QString url = QStringLiteral("https://media.example.com/videoplayback/%1?expire=1718000000&ei=abcdef"
                                           "&ip=203.0.113.7&id=o-AbCdEfGhIjKlMnOpQrStUvWxYz&itag=140&source=web")
                                .arg(i);
        db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
                                "medialocation, state, locationId, relativepath, insert_time, filed_order, snapshot) "
                                "VALUES(?, ?, ?, ?, 'mp3', '03:25', '{\"title\":\"t\"}', 1, 3, ?, ?, ?, ?, ?)"),
                 {QStringLiteral("A song title number %1 (official audio)").arg(i), 4000000 + i,
                  aesEncryptString(url, passphrase), QStringLiteral("https://www.example.com/watch?v=%1").arg(i),
                  location, QStringLiteral("A song title number %1.mp3").arg(i), 1700000000 + i, 1700000000 + i,
                  QStringLiteral("https://img.example.com/vi/%1/hqdefault.jpg").arg(i)});
    }
    db->commit();
}

// Our read in a fresh process; a CPU time of -1 when it fails or reads the
// wrong count.
Cost timeOurs(const QString &program, int rows)
{
    QProcess process;
    process.start(program, {QString::fromLatin1(kReadArgument)});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Cost();
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    bool ok = fields.size() == 3 && fields.at(1).toInt() == rows;
    Cost cost;
    cost.cpuNs = ok ? fields.at(0).toLongLong(&ok) : -1;
    cost.faults = ok ? fields.at(2).toLong(&ok) : 0;
    if (!ok)
        cost.cpuNs = -1;
    return cost;
}

// The CPU time of the shell's whole run, its start included, as the earlier
// wall-clock figures were; a CPU time of -1 when it fails or takes over a
// minute.
Cost timeShell(const QString &sqlite3)
{
    QByteArray program = QFile::encodeName(sqlite3);
    QByteArray database = QFile::encodeName(StoragePath::databasePath());
    QByteArray sql = librarySql().toUtf8();
    char *const args[] = {program.data(), database.data(), sql.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return Cost();
    // wait4 is what reports a child's CPU time; polled, so a hung shell
    // ends the benchmark instead of holding it.
    int status = 0;
    rusage usage{};
    QElapsedTimer clock;
    clock.start();
    pid_t reaped = 0;
    while ((reaped = wait4(pid, &status, WNOHANG, &usage)) == 0 && clock.elapsed() < 60000)
        usleep(500);
    if (reaped == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return Cost();
    }
    if (reaped != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Cost();
    const qint64 micros = qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
    Cost cost;
    cost.cpuNs = micros * 1000;
    cost.faults = usage.ru_minflt;
    return cost;
}

template<typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kReadArgument) == 0)
        return firstRead(argc, argv);

    // Keep the benchmark's store and the folder its rows name away from the
    // user's own; the reading children inherit these and so open the same
    // store.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : kDefaultRuns;

    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        out << "sqlite3 is not installed\n";
        return 2;
    }
    fillStore(rows);
    const QString loadBefore = BenchMachine::loadText();

    const QString self = QCoreApplication::applicationFilePath();
    std::vector<qint64> ours;
    std::vector<qint64> shell;
    std::vector<double> ratios;
    std::vector<long> ourFaults;
    std::vector<long> shellFaults;
    for (int i = 0; i < runs; ++i) {
        const Cost read = timeOurs(self, rows);
        const Cost selected = timeShell(sqlite3);
        if (read.cpuNs < 0 || selected.cpuNs <= 0) {
            out << "benchmark failed in run " << i + 1 << " of " << runs << "\n";
            return 2;
        }
        ours.push_back(read.cpuNs);
        shell.push_back(selected.cpuNs);
        ratios.push_back(double(read.cpuNs) / double(selected.cpuNs));
        ourFaults.push_back(read.faults);
        shellFaults.push_back(selected.faults);
    }

    const double ratio = median(ratios);
    const auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 2); };
    const auto spread = [](const auto &values, const auto &text) {
        const auto least = *std::min_element(values.begin(), values.end());
        const auto most = *std::max_element(values.begin(), values.end());
        return text(least) + QStringLiteral(" / ") + text(median(values)) + QStringLiteral(" / ") + text(most);
    };
    const auto count = [](long value) { return QString::number(value); };
    const auto plain = [](double value) { return QString::number(value, 'f', 3); };
    out << "machine: " << BenchMachine::processorText() << "; load average " << loadBefore << " before, "
        << BenchMachine::loadText() << " after\n"
        << "rows: " << rows << "; " << runs << " fresh processes each; least / median / most of the runs\n"
        << "LibraryData: " << spread(ours, ms) << " ms CPU time of the read, " << spread(ourFaults, count)
        << " page faults\n"
        << "sqlite3:     " << spread(shell, ms) << " ms CPU time of the whole run, " << spread(shellFaults, count)
        << " page faults\n"
        << "ratio:       " << spread(ratios, plain) << " (each run's read against the shell right after it; "
        << "the median at most " << kMaxRatio << ")\n";
    return ratio <= kMaxRatio ? 0 : 1;
}
