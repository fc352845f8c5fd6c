// The program's first starts as real processes: the store it leaves behind.
#include "tests/support/PictureBomb.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/StoreHolder.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// Runs the program hidden in the tray until it is up, then ends it through
// its normal quit path.
bool runHiddenOnce(QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TestEnv::programPath(), {QStringLiteral("-m")});
    QElapsedTimer timer;
    timer.start();
    while (!output->contains(QLatin1String("started hidden in the tray"))) {
        if (timer.elapsed() > 30000 || process.state() == QProcess::NotRunning)
            break;
        process.waitForReadyRead(100);
        *output += QString::fromLocal8Bit(process.readAll());
    }
    const bool started = output->contains(QLatin1String("started hidden in the tray"));
    if (process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    *output += QString::fromLocal8Bit(process.readAll());
    return started && process.exitStatus() == QProcess::NormalExit;
}

QString storePath()
{
    QDirIterator it(qEnvironmentVariable("XDG_DATA_HOME"), {QStringLiteral(".link.db")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QMap<QString, QString> configRows(const QString &path)
{
    QMap<QString, QString> rows;
    for (const QVariantList &row : storeRows(path, QStringLiteral("SELECT param, value FROM config")))
        rows.insert(row.value(0).toString(), row.value(1).toString());
    return rows;
}

// The picture cache file of address, beside the store.
QString cacheFileOf(const QString &storePath, const QString &address)
{
    const QString root = QStringLiteral("/.10c5d0172/");
    return storePath.left(storePath.indexOf(root) + root.size()) + QStringLiteral("5a869/58bb80/snapshot/")
        + QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
}

// A decode of any of the tests' hostile pictures makes one block of
// 400 MiB or more; the program's own largest is far below this.
constexpr int kLargestBlockMb = 256;

// The program's environment with server as one of its own origins: the
// engine fetches pictures from this machine only for those. In the
// sanitizer build its allocator refuses, with a report that ends the
// program, any block a decode of a hostile picture would take: what the
// sanitizers add to the program's memory (shadow, freed blocks held back)
// moves no such bound.
QProcessEnvironment picturesFrom(const TestServer &server)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_IMAGE_PROXY"), server.baseUrl());
    if (env.contains(QStringLiteral("VELKORA_TEST_SANITIZED"))) {
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS"))
                                                        + QStringLiteral(":allocator_may_return_null=0:max_allocation_size_mb=%1")
                                                              .arg(kLargestBlockMb));
    }
    return env;
}

// No hostile picture was decoded in the program's process. In the normal
// build its peak stays below a decode of one; the sanitizer build's peak
// says little (its shadow and its held-back blocks grow with the load of
// the machine), and its allocator has refused every block of that size
// (picturesFrom()): the program still runs.
bool decodedNoHostilePicture(ProgramProcess &program, QString *why)
{
    if (program.process().state() != QProcess::Running) {
        *why = QStringLiteral("the program ended: ") + program.output().right(4000);
        return false;
    }
    if (qEnvironmentVariableIsSet("VELKORA_TEST_SANITIZED"))
        return true;
    const qint64 peakKb = ProcessMemory::peakResidentKb(program.process().processId());
    *why = QStringLiteral("peak %1 KiB").arg(peakKb);
    return peakKb > 0 && peakKb < 600 * 1024;
}

} // namespace

class tst_StartupStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartsUnderCleanHome();
    void clearTextSecretRowsLeaveAtStart();
    void startsWithABombPictureInItsCache();
    void startsWithHostileRowPicturesInItsCache();
    void quitWhileAnotherProgramHoldsTheStore();
};

void tst_StartupStore::initTestCase()
{
    // The started program reaches nothing but a closed local port.
    for (const char *name : {"VELKORA_BACKEND_BASE", "VELKORA_PAGE_SERVER", "VELKORA_CONFIG_SERVICE"})
        qputenv(name, "http://127.0.0.1:9");
}

void tst_StartupStore::firstStartsUnderCleanHome()
{
    QString output;
    QVERIFY2(runHiddenOnce(&output), qPrintable(output));

    const QString path = storePath();
    QVERIFY(path.endsWith(QLatin1String("/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db")));
    QMap<QString, QString> rows = configRows(path);
    QCOMPARE(rows.value(QStringLiteral("dbversion")), QStringLiteral("18"));
    QCOMPARE(rows.value(QStringLiteral("CurLocationId")), QStringLiteral("1"));
    QCOMPARE(rows.value(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
    const QString clientId = rows.value(QStringLiteral("ga_client_id"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                 .match(clientId)
                 .hasMatch(),
             qPrintable(clientId));

    // The next start reuses the id and, started hidden, clears the flag again.
    {
        const QString name = QStringLiteral("startup_store_writer");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(
                QStringLiteral("UPDATE config SET value = '1' WHERE param = 'cache/clear_web_cache_flag'")));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    output.clear();
    QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    rows = configRows(path);
    QCOMPARE(rows.value(QStringLiteral("ga_client_id")), clientId);
    QCOMPARE(rows.value(QStringLiteral("cache/clear_web_cache_flag")), QStringLiteral("0"));
}

void tst_StartupStore::clearTextSecretRowsLeaveAtStart()
{
    // What an older store left: the token and the remembered password in
    // clear text. Nothing in a hidden start reads a secret; they go anyway.
    const QString path = storePath();
    QVERIFY(!path.isEmpty());
    const QString token = QStringLiteral("ROW-TOKEN-5d2e");
    const QString pwd = QStringLiteral("ROW-PWD-81aa");
    {
        const QString name = QStringLiteral("startup_store_secrets");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const auto &pair : {qMakePair(QStringLiteral("account_token"), token),
                                     qMakePair(QStringLiteral("member_remember_login_pwd"), pwd)}) {
                QVERIFY(query.prepare(QStringLiteral("DELETE FROM config WHERE param = ?")));
                query.addBindValue(pair.first);
                QVERIFY(query.exec());
                QVERIFY(query.prepare(QStringLiteral("INSERT INTO config (param, value) VALUES (?, ?)")));
                query.addBindValue(pair.first);
                query.addBindValue(pair.second);
                QVERIFY(query.exec());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    QCOMPARE(configRows(path).value(QStringLiteral("account_token")), token);

    QString output;
    QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    const QMap<QString, QString> rows = configRows(path);
    QCOMPARE(rows.value(QStringLiteral("account_token")), QString());
    QCOMPARE(rows.value(QStringLiteral("member_remember_login_pwd")), QString());
    QVERIFY(!output.contains(token));
    QVERIFY(!output.contains(pwd));
}

void tst_StartupStore::startsWithABombPictureInItsCache()
{
    // A broadcast the last run kept names a picture whose cached file is
    // small but declares 20000 x 20000 pixels; the site answers the same.
    // The native window reads the kept broadcasts as it starts.
    QString output;
    if (storePath().isEmpty())
        QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    const QString path = storePath();
    QVERIFY(!path.isEmpty());
    TestServer server;
    QVERIFY(server.start());
    const QByteArray bomb = PictureBomb::png();
    server.setRoute(QStringLiteral("/pic/bomb.png"), TestServer::Route::text(bomb, "image/png"));
    const QString picture = server.url(QStringLiteral("/pic/bomb.png"));
    const QString cache = cacheFileOf(path, picture);
    QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
    {
        QFile file(cache);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bomb), qint64(bomb.size()));
    }
    const QJsonObject broadcast{{"Picture", picture},
                                {"Text", "t"},
                                {"Behavior", QJsonObject{{"ClickType", "browse"}, {"Url", "https://www.velkora.example/x"}}}};
    const QJsonObject rect{{"Bar", "Downloaded"}, {"Width", "300"}, {"Height", "60"},
                           {"Pos", QJsonObject{{"Direction", "RightBottom"}, {"Point", QJsonObject{{"X", 5}, {"Y", 7}}}}}};
    const QJsonArray kept{QJsonObject{{"Broadcasts", QJsonArray{broadcast}}, {"BroadcastRect", rect}}};
    {
        const QString name = QStringLiteral("startup_store_broadcasts");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral("DELETE FROM config WHERE param = 'ad_data'")) && query.exec());
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO config (param, value) VALUES ('ad_data', ?)")));
            query.addBindValue(QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
            QVERIFY(query.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    ProgramProcess program({QStringLiteral("--native-window"), QStringLiteral("-m")}, TestEnv::programPath(),
                           picturesFrom(server));
    QVERIFY2(program.waitForOutput(QStringLiteral("[main] start-up done"), 90000), qPrintable(program.output()));
    // The program met the picture: refused, fetched anew, refused again and
    // gone from the cache, so that the next start does not meet it.
    QVERIFY(server.waitForRequests(QStringLiteral("/pic/bomb.png"), 1, 60000));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(cache), 30000);
    // A decode of the picture alone takes 400 MiB or more.
    QString why;
    QVERIFY2(decodedNoHostilePicture(program, &why), qPrintable(why));
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

void tst_StartupStore::startsWithHostileRowPicturesInItsCache()
{
    // A finished and an unfinished download of each kind, their thumbnail
    // and site icon left in the cache by an earlier run: each small, each
    // declaring a small picture at first look, each a decode of 400 MiB or
    // more; the site answers the same. The native window builds the rows
    // of both lists as it starts.
    QString output;
    if (storePath().isEmpty())
        QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    const QString path = storePath();
    QVERIFY(!path.isEmpty());
    TestServer server;
    QVERIFY(server.start());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray bomb = PictureBomb::png();
    const QList<QPair<QString, QByteArray>> kinds = {
        {QStringLiteral("ico"), PictureBomb::icon(bomb)},
        {QStringLiteral("gif"), PictureBomb::gif(QSize(16000, 16000))},
        {QStringLiteral("svgz"), PictureBomb::gzip(PictureBomb::svgWithPicture(bomb))},
    };
    QStringList routes;
    QStringList caches;
    const QString name = QStringLiteral("startup_store_rows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // No broadcast of an earlier test to fetch.
        QVERIFY(query.exec(QStringLiteral("DELETE FROM config WHERE param = 'ad_data'")));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO location (path) VALUES (?)")));
        query.addBindValue(folder.path());
        QVERIFY(query.exec());
        const int locationId = query.lastInsertId().toInt();
        int insertTime = 900000;
        for (const auto &kind : kinds) {
            QStringList addresses;
            for (const QString &part : {QStringLiteral("thumb"), QStringLiteral("icon")}) {
                const QString route = QStringLiteral("/pic/%1-%2.png").arg(part, kind.first);
                server.setRoute(route, TestServer::Route::text(kind.second, "image/png"));
                routes << route;
                addresses << server.url(route);
                const QString cache = cacheFileOf(path, server.url(route));
                QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
                QFile file(cache);
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write(kind.second), qint64(kind.second.size()));
                caches << cache;
            }
            // 0x2: a video; 0x10: still downloading.
            for (int media : {0x2, 0x12}) {
                const QString file = QStringLiteral("%1-%2.mp4").arg(kind.first).arg(media);
                QFile clip(folder.filePath(file));
                QVERIFY(clip.open(QIODevice::WriteOnly));
                clip.close();
                QVERIFY(query.prepare(QStringLiteral(
                    "INSERT INTO library (title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, "
                    "state, locationId, relativepath, snapshot, favicon, show_snapshot, insert_time) "
                    "VALUES (?, 1, ?, ?, 'mp4', '00:10', ?, 1, ?, ?, ?, ?, 1, ?)")));
                for (const QVariant &value : QVariantList{file, server.url(QStringLiteral("/clip.mp4")),
                                                          server.url(QStringLiteral("/page")), media, locationId,
                                                          file, addresses.at(0), addresses.at(1), ++insertTime})
                    query.addBindValue(value);
                QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);

    ProgramProcess program({QStringLiteral("--native-window"), QStringLiteral("-m")}, TestEnv::programPath(),
                           picturesFrom(server));
    QVERIFY2(program.waitForOutput(QStringLiteral("[main] start-up done"), 90000), qPrintable(program.output()));
    // Each cached picture was met, refused and removed, fetched anew,
    // refused again and removed, so that the next start does not meet it.
    for (const QString &route : qAsConst(routes))
        QVERIFY2(server.waitForRequests(route, 1, 60000), qPrintable(route));
    for (const QString &cache : qAsConst(caches))
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(cache), 30000);
    QString why;
    QVERIFY2(decodedNoHostilePicture(program, &why), qPrintable(why));
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

void tst_StartupStore::quitWhileAnotherProgramHoldsTheStore()
{
    QString output;
    QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    const QString path = storePath();
    QVERIFY(!path.isEmpty());

    // A run whose every write meets a viewer's transaction: it starts and
    // quits all the same, within the quit's bound, and says at the quit
    // what it could not write and that it keeps it.
    StoreHolder holder;
    QVERIFY(holder.hold(path));
    qputenv("VELKORA_TEST_DISMISS_MODAL_MS", "200");
    output.clear();
    const bool ran = runHiddenOnce(&output);
    qunsetenv("VELKORA_TEST_DISMISS_MODAL_MS");
    QVERIFY2(ran, qPrintable(output.right(4000)));
    QVERIFY2(output.contains(QLatin1String("(kept for the next start)")), qPrintable(output.right(4000)));
    QVERIFY2(output.contains(QLatin1String("[main] dismissing:"))
                 && output.contains(QLatin1String("They are kept and written at the next start")),
             qPrintable(output.right(4000)));
    QVERIFY(holder.release());
    holder.end();

    // The next start makes them before anything of its own, once.
    output.clear();
    QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("changes a last run left waiting")), qPrintable(output.right(4000)));
    output.clear();
    QVERIFY2(runHiddenOnce(&output), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("changes a last run left waiting")), qPrintable(output.right(4000)));
}

QTEST_GUILESS_MAIN(tst_StartupStore)
#include "tst_startup_store.moc"
