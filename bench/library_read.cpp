// Reads 10,000 library rows with encrypted addresses through LibraryData and
// compares the time with the sqlite3 shell selecting the same rows.
// Run on its own: bench_library_read [rows]. Exit 1 when the ratio is above 2.
#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"
#include "store/LibraryData.h"
#include "store/LibraryRowReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

const double kMaxRatio = 2.0;
const int kRuns = 5;

qint64 bestOf(const std::function<bool()> &run)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!run())
            return -1;
        best = std::min(best, clock.nsecsElapsed());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    // Keep the benchmark's store away from the user's own data.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;

    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        out << "sqlite3 is not installed\n";
        return 2;
    }

    Database *db = Database::instance();
    const int location = db->insertLocation(StoragePath::defaultSavePath());
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    db->transaction();
    for (int i = 0; i < rows; ++i) {
        const QString url = QStringLiteral("https://media.example.com/videoplayback/%1?expire=1718000000&ei=abcdef"
                                           "&ip=203.0.113.7&id=o-AbCdEfGhIjKlMnOpQrStUvWxYz&itag=140&source=web")
                                .arg(i);
        db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
                                "medialocation, state, locationId, relativepath, insert_time, snapshot) "
                                "VALUES(?, ?, ?, ?, 'mp3', '03:25', '{\"title\":\"t\"}', 1, 3, ?, ?, ?, ?)"),
                 {QStringLiteral("A song title number %1 (official audio)").arg(i), 4000000 + i,
                  aesEncryptString(url, passphrase), QStringLiteral("https://www.example.com/watch?v=%1").arg(i),
                  location, QStringLiteral("A song title number %1.mp3").arg(i), 1700000000 + i,
                  QStringLiteral("https://img.example.com/vi/%1/hqdefault.jpg").arg(i)});
    }
    db->commit();

    const QString sql = LibraryRowReader::selection() + QStringLiteral("ORDER BY fileId DESC");

    LibraryData reader;
    reader.doInit();
    int readCount = 0;
    const qint64 ours = bestOf([&] {
        const QVector<LibraryItemPtr> items = reader.queryLibraryItems(sql);
        readCount = items.size();
        return !items.isEmpty() && items.first()->downloadUrl.startsWith(QLatin1String("https://"));
    });

    const qint64 shell = bestOf([&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(sqlite3, {StoragePath::databasePath(), sql});
        return process.waitForFinished(60000) && process.exitCode() == 0;
    });

    if (ours < 0 || shell <= 0 || readCount != rows) {
        out << "benchmark failed: read " << readCount << " of " << rows << " rows\n";
        return 2;
    }
    const double ratio = double(ours) / double(shell);
    out << "rows: " << rows << "\n"
        << "LibraryData: " << ours / 1e6 << " ms\n"
        << "sqlite3:     " << shell / 1e6 << " ms\n"
        << "ratio:       " << ratio << " (at most " << kMaxRatio << ")\n";
    return ratio <= kMaxRatio ? 0 : 1;
}
