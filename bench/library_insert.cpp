// Queues 10,000 library inserts from the GUI thread, with a settings read
// between them, and times them until all are committed; then has the
// sqlite3 command line insert the same rows into a fresh store in one
// transaction. Passes when the time ratio is at most 3.0 and no store call
// held the GUI thread for more than 16 ms. The machine's load is printed
// with the figures: on a busy machine the longest call stretches with it.

#include "app/CryptoConstants.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// getloadavg returns how many averages it could fill in, so anything short of three prints no line
// at all rather than zeros that would read as an idle machine.
void printLoad(const char *when)
{
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load %s: %.1f %.1f %.1f (1, 5, 15 min) on %d cores\n", when, load[0], load[1], load[2],
                    QThread::idealThreadCount());
}

constexpr int kRows = 10000;
constexpr double kMaxRatio = 3.0;
// Sixteen milliseconds written in nanoseconds, the unit of nsecsElapsed. The verdict compares with
// <=, so a call of exactly 16,000,000 ns still passes.
constexpr qint64 kMaxBlockNs = 16 * 1000 * 1000;

struct Row
{
    QString title;
    QString downloadUrl;
    QString sourceUrl;
    QString relativepath;
};

// Builds row i from its number alone, so both sides can generate the same rows separately without
// a shared list. The apostrophe in the title makes the script depend on quoted(): row 7 is "Bench
// title 7 it's".
Row rowFor(int i)
{
    return {QStringLiteral("Bench title %1 it's").arg(i),
            QStringLiteral("https://media.example/v/%1.mp4?sig=abcdef0123456789").arg(i),
            QStringLiteral("https://page.example/watch?v=%1").arg(i),
            QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/%1.mp4").arg(i)};
}

// Turns text into an SQL string literal by doubling the single quotes inside it: it's becomes
// 'it''s'. Without the doubling, the title's apostrophe would end the literal early and break the
// INSERT.
QString quoted(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// The same table as the program's store, built by the command line.
const char *kSchema =
    "PRAGMA journal_mode=WAL;\n"
    "CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,"
    "downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,meta TEXT DEFAULT '' NOT NULL,"
    "createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,"
    "locationId INTEGER default 1 not null,relativepath  TEXT);\n"
    "ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;\n"
    "ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;\n";

// Feeds the script to sqlite3 on its standard input. The time written to elapsedNs runs from
// before the process starts until it has ended, so launching the shell counts too; it is written
// on failure as well.
bool runSqlite(const QString &dbPath, const QString &scriptPath, qint64 *elapsedNs)
{
    QProcess process;
    process.setStandardInputFile(scriptPath);
    QElapsedTimer clock;
    clock.start();
    // With -bail the shell stops at the first failing statement instead of running on, so a
    // half-loaded table is not timed as a full one.
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), dbPath});
    // The order matters: exit status and code mean something once the process has finished, and
    // the code only after a normal exit. A shell that cannot be started or runs beyond two minutes
    // fails at the first test.
    const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    *elapsedNs = clock.nsecsElapsed();
    if (!ok)
        std::fprintf(stderr, "sqlite3 failed: %s\n", process.readAllStandardError().constData());
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    printLoad("at the start");
    QTemporaryDir dir;
    // Exit code 2 means the benchmark could not run; 1 is kept for a run that finished but missed
    // a limit.
    if (!dir.isValid())
        return 2;

    // Declared after dir, so it is destroyed first and the temporary folder is removed afterwards.
    Database db;
    if (!db.init(dir.filePath(QStringLiteral(".link.db"))))
        return 2;
    db.setConfigValue(QStringLiteral("bench_setting"), QStringLiteral("1"));

    // The same reads with no writer at all: what the machine alone costs.
    qint64 idleLongestNs = 0;
    for (int i = 0; i < kRows; ++i) {
        QElapsedTimer call;
        call.start();
        db.getConfigValue(QStringLiteral("bench_setting"));
        // The maximum is kept, not the mean, because one long call is what freezes a window. This
        // figure is printed for comparison and does not enter the verdict.
        idleLongestNs = qMax(idleLongestNs, call.nsecsElapsed());
    }

    QVector<int> keys;
    // The append to keys falls inside the timed call below; reserving room keeps a growing
    // vector's reallocations out of the longest-call figure.
    keys.reserve(kRows);
    qint64 longestNs = 0;
    const char *longestCall = "";
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < kRows; ++i) {
        const Row row = rowFor(i);
        QElapsedTimer call;
        call.start();
        keys << db.libraryWithSnapshotInsert(QString(), QString(), 720, 0, 0, row.title, 1048576 + i,
                                             QStringLiteral("mp4"), QString(), 0x12, 1, row.relativepath,
                                             QStringLiteral("03:21"), row.downloadUrl, row.sourceUrl, 0, 3, QString());
        qint64 ns = call.nsecsElapsed();
        if (ns > longestNs) {
            longestNs = ns;
            longestCall = "libraryWithSnapshotInsert";
        }
        // Restarted so the settings read is timed apart from the insert before it.
        call.restart();
        const QString value = db.getConfigValue(QStringLiteral("bench_setting"));
        ns = call.nsecsElapsed();
        if (ns > longestNs) {
            longestNs = ns;
            longestCall = "getConfigValue";
        }
        // Checked after the clock was read, so the comparison is not charged to the store.
        if (value != QLatin1String("1")) {
            std::fprintf(stderr, "settings read failed\n");
            return 2;
        }
    }
    // Time until the last insert was handed over. It and programNs also include building the rows
    // and the 10,000 settings reads, work the sqlite3 side does not do.
    const qint64 queuedNs = total.nsecsElapsed();
    db.waitForLibraryInserts();
    const qint64 programNs = total.nsecsElapsed();
    const int written = db.librarysCount(QStringLiteral("SELECT COUNT(*) AS count FROM library"));
    // A short count would make the program look fast for work it had not done, so it ends the run
    // instead of giving a ratio.
    if (written != kRows) {
        std::fprintf(stderr, "only %d of %d rows written\n", written, kRows);
        return 2;
    }

    // The same rows, values already encrypted, for the command line.
    const QString freshDb = dir.filePath(QStringLiteral("fresh.db"));
    // The schema has a script of its own, so creating the table stays out of the timed run.
    const QString schemaPath = dir.filePath(QStringLiteral("schema.sql"));
    const QString insertsPath = dir.filePath(QStringLiteral("inserts.sql"));
    {
        // Both files live in this block so that they are closed before sqlite3 reads them. The
        // stream is declared last and destroyed first, which flushes its buffer into the inserts
        // file while that is still open.
        QFile schema(schemaPath);
        if (!schema.open(QIODevice::WriteOnly))
            return 2;
        schema.write(kSchema);
        QFile inserts(insertsPath);
        if (!inserts.open(QIODevice::WriteOnly | QIODevice::Text))
            return 2;
        QTextStream out(&inserts);
        out.setCodec("UTF-8");
        // WAL mode is stored in the database file by the schema script, but synchronous belongs to
        // a connection and has to be set again here, before the transaction begins.
        out << "PRAGMA synchronous=NORMAL;\nBEGIN;\n";
        for (int i = 0; i < kRows; ++i) {
            const Row row = rowFor(i);
            // The values repeat those passed to the program's insert; 0x12 reaches the script as
            // decimal 18. The last column, insert_time, takes the key the program's insert
            // returned for the same i.
            out << "INSERT INTO library(snapshot, favicon, quality, spec_quality, has_cc, title, filesize, format, "
                   "medialocation, locationId, relativepath, duration, show_snapshot, downloadUrl, sourceUrl, "
                   "is_batch, state, meta,playlist_head,insert_time) values(' ', '', 720, 720, 0, "
                << quoted(row.title) << ", " << (1048576 + i) << ", 'mp4', " << 0x12 << ", 1, "
                << quoted(row.relativepath) << ", '03:21', 1, "
                << quoted(aesEncryptString(row.downloadUrl, CryptoConstants::storedUrlPassphrase())) << ", "
                << quoted(row.sourceUrl) << ", 0, 3, ' ', '', " << keys.at(i) << ");\n";
        }
        out << "COMMIT;\n";
    }
    qint64 ignored = 0;
    qint64 sqliteNs = 0;
    // The schema must succeed before the inserts run; its time goes to ignored.
    if (!runSqlite(freshDb, schemaPath, &ignored) || !runSqlite(freshDb, insertsPath, &sqliteNs))
        return 2;

    // For example, 300 ms for the program against 150 ms for the shell gives 2.00, within the
    // limit.
    const double ratio = double(programNs) / double(sqliteNs);
    printLoad("at the end");
    std::printf("rows: %d\n", kRows);
    std::printf("program: %.1f ms until committed (%.1f ms to queue)\n", programNs / 1e6, queuedNs / 1e6);
    std::printf("sqlite3: %.1f ms in one transaction\n", sqliteNs / 1e6);
    std::printf("ratio: %.2f (limit %.1f)\n", ratio, kMaxRatio);
    std::printf("longest store call on the GUI thread: %.3f ms (%s, limit 16 ms)\n", longestNs / 1e6, longestCall);
    std::printf("longest settings read with no writer: %.3f ms\n", idleLongestNs / 1e6);
    // Both limits must hold: a quick total does not excuse one long call on the GUI thread.
    const bool pass = ratio <= kMaxRatio && longestNs <= kMaxBlockNs;
    std::printf("%s\n", pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
