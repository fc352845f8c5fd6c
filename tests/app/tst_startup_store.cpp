// The program's first starts as real processes: the store it leaves behind.
#include "tests/support/PictureBomb.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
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
    const QString name = QStringLiteral("startup_store_reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT param, value FROM config"));
            while (query.next())
                rows.insert(query.value(0).toString(), query.value(1).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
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
    QCOMPARE(rows.value(QStringLiteral("dbversion")), QStringLiteral("16"));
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
    const QString root = QStringLiteral("/.10c5d0172/");
    const QString cache = path.left(path.indexOf(root) + root.size()) + QStringLiteral("5a869/58bb80/snapshot/")
        + QString::fromLatin1(QCryptographicHash::hash(picture.toUtf8(), QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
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

    ProgramProcess program({QStringLiteral("--native-window"), QStringLiteral("-m")});
    QVERIFY2(program.waitForOutput(QStringLiteral("[main] start-up done"), 90000), qPrintable(program.output()));
    // The program met the picture: refused, fetched anew, refused again and
    // gone from the cache, so that the next start does not meet it.
    QVERIFY(server.waitForRequests(QStringLiteral("/pic/bomb.png"), 1, 60000));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(cache), 30000);
    // A decode of the picture alone takes 400 MiB or more.
    const qint64 peakKb = PictureBomb::peakResidentKb(program.process().processId());
    QVERIFY2(peakKb > 0 && peakKb < 600 * 1024, qPrintable(QString::number(peakKb)));
    program.terminate();
    QCOMPARE(program.finish(), 0);
}

QTEST_GUILESS_MAIN(tst_StartupStore)
#include "tst_startup_store.moc"
