// Start-up as real processes: refusal, start hidden, single instance,
// recovery from a crashed first instance, and the clean quit.
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"

#include "platform/os/SingleInstance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

using Program = ProgramProcess;

const char kAppName[] = "Velkora";

// Window ids of top-level windows titled like the product, visible ones only
// when asked.
QStringList productWindows(bool onlyVisible)
{
    QStringList args{QStringLiteral("search")};
    if (onlyVisible)
        args << QStringLiteral("--onlyvisible");
    args << QStringLiteral("--name") << QStringLiteral("^%1$").arg(QLatin1String(kAppName));
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    xdotool.waitForFinished(5000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool waitForVisibleWindow(int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!productWindows(true).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

QString dataFolder()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/velkora");
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedWithoutBundle();
    void refusedWithBrokenBrandFile();
    void minimizedArgument_data();
    void minimizedArgument();
    void secondInstanceRaisesFirst();
    void crashedFirstInstanceDoesNotBlock();
};

void TestStartup::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under xvfb-run");
    QVERIFY(QFileInfo::exists(TestEnv::programPath()));
}

void TestStartup::refusedWithoutBundle()
{
    const QString dir = QDir::tempPath() + QStringLiteral("/nobundle");
    QVERIFY(TestEnv::copyProgramTo(dir, false, true));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));

    Program program({}, dir + QStringLiteral("/velkora"), env);
    QCOMPARE(program.finish(), 255);
    QVERIFY(productWindows(false).isEmpty());
    QVERIFY2(!QFileInfo::exists(dataFolder()), "a refused start creates no data folder");
    QSharedMemory segment;
    QVERIFY2(!SingleInstance::attachSegment(segment, QString::fromLatin1(kAppName), QSharedMemory::ReadOnly),
             "a refused start leaves no single-instance segment");
}

void TestStartup::refusedWithBrokenBrandFile()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));
    // The stand-in resource library carries a colour file that is a JSON array.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(VELKORA_BROKEN_BRAND_DIR));

    Program program({}, TestEnv::programPath(), env);
    QCOMPARE(program.finish(), 255);
    QVERIFY(!QFileInfo::exists(dataFolder()));
    QSharedMemory segment;
    QVERIFY(!SingleInstance::attachSegment(segment, QString::fromLatin1(kAppName), QSharedMemory::ReadOnly));
}

void TestStartup::minimizedArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("-m") << QStringList{QStringLiteral("-m")} << true;
    QTest::newRow("-M") << QStringList{QStringLiteral("-M")} << false;
    QTest::newRow("-mx") << QStringList{QStringLiteral("-mx")} << false;
    QTest::newRow("none") << QStringList() << false;
}

void TestStartup::minimizedArgument()
{
    QFETCH(QStringList, args);
    QFETCH(bool, hidden);

    Program program(args);
    if (hidden) {
        QVERIFY2(program.waitForOutput(QStringLiteral("[main] started hidden in the tray")), qPrintable(program.output()));
        QTest::qWait(500);
        QVERIFY(productWindows(true).isEmpty());
    } else {
        QVERIFY2(waitForVisibleWindow(), qPrintable(program.output()));
    }

    // A termination request ends the program through its quit routine.
    program.terminate();
    const int code = program.finish();
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit code %1:\n%2").arg(code).arg(program.output().right(4000))));
    QVERIFY(program.output().contains(QStringLiteral("[quitApp]")));
    QVERIFY(productWindows(false).isEmpty());
}

void TestStartup::secondInstanceRaisesFirst()
{
    Program first;
    QVERIFY2(waitForVisibleWindow(), qPrintable(first.output()));

    QElapsedTimer timer;
    timer.start();
    Program second;
    QCOMPARE(second.finish(), 255);
    // At once: before any browser, window or configuration request.
    QVERIFY2(timer.elapsed() < 15000, "a second start exits at once");
    QVERIFY(first.waitForOutput(QStringLiteral("[SingleInstance] raise requested"), 5000));
    QCOMPARE(productWindows(true).size(), 1);

    // The second start marked the segment for the first instance.
    QSharedMemory segment;
    QVERIFY2(SingleInstance::attachSegment(segment, QString::fromLatin1(kAppName), QSharedMemory::ReadOnly),
             qPrintable(first.output()));
    segment.lock();
    const char mark = static_cast<const char *>(segment.constData())[0];
    segment.unlock();
    segment.detach();
    QCOMPARE(mark, 'o');

    first.terminate();
    QCOMPARE(first.finish(), 0);
}

void TestStartup::crashedFirstInstanceDoesNotBlock()
{
    {
        Program crashed;
        QVERIFY(waitForVisibleWindow());
        crashed.killHard();
        crashed.process().waitForFinished(5000);
    }
    // An empty file that held a photo's name when the crash came, recorded
    // in the side list, beside a user's empty file of a like name.
    const QString photos = QDir::homePath() + QStringLiteral("/crash-photos/");
    QVERIFY(QDir().mkpath(photos));
    const QString held = photos + QStringLiteral("photo.jpg");
    const QString users = photos + QStringLiteral("photo(1).jpg");
    for (const QString &path : {held, users}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        QFile list(dataFolder() + QStringLiteral("/photo-placeholders.json"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(QJsonDocument(QJsonArray{held}).toJson());
    }

    // Segment, lock file and socket of the dead instance are still there.
    Program next;
    QVERIFY2(waitForVisibleWindow(), qPrintable(next.output()));
    QVERIFY(!QFileInfo::exists(held));
    QVERIFY(QFileInfo::exists(users));
    QVERIFY(!QFileInfo::exists(dataFolder() + QStringLiteral("/photo-placeholders.json")));
    next.terminate();
    QCOMPARE(next.finish(), 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
