// Start-up as real processes: refusal, start hidden, single instance,
// recovery from a crashed first instance, and the clean quit.
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"

#include "app/GlobalApplication.h"
#include "platform/os/SingleInstance.h"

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
    void shippedProgramHasNoTestRequests();
    void debugModeOnlyFromAKnownFolder_data();
    void debugModeOnlyFromAKnownFolder();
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

void TestStartup::shippedProgramHasNoTestRequests()
{
    const auto contents = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray request("VELKORA_TEST_");
    const QByteArray shipped = contents(TestEnv::shippedProgramPath());
    QVERIFY(!shipped.isEmpty());
    QVERIFY2(!shipped.contains(request), "the shipped program reads test requests");
    QVERIFY(!contents(TestEnv::binDir() + QStringLiteral("/libvelkora_core.so")).contains(request));
    // What is looked for is what the tests' build has.
    QVERIFY(contents(TestEnv::programPath()).contains(request));
    QVERIFY(QFileInfo(TestEnv::programPath()).path() != QFileInfo(TestEnv::shippedProgramPath()).path());
}

void TestStartup::debugModeOnlyFromAKnownFolder_data()
{
    QTest::addColumn<QString>("folder"); // "<tmp>" stands for the temporary folder
    QTest::addColumn<bool>("debugMode");

    // An empty folder would look for /debug/; a relative one, in the
    // working folder.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("relative") << QStringLiteral("relative") << false;
    QTest::newRow("program folder with debug") << QStringLiteral("<tmp>/relative") << true;
    QTest::newRow("program folder without") << QStringLiteral("<tmp>") << false;
}

void TestStartup::debugModeOnlyFromAKnownFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, debugMode);

    const QString tmp = QDir::tempPath();
    QVERIFY(QDir().mkpath(tmp + QStringLiteral("/relative/debug")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp));
    GlobalApplication::detectDebugMode(folder.replace(QStringLiteral("<tmp>"), tmp));
    QDir::setCurrent(previous);
    QCOMPARE(GlobalApplication::isDebugMode(), debugMode);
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
    // Segment, lock file and socket of the dead instance are still there.
    Program next;
    QVERIFY2(waitForVisibleWindow(), qPrintable(next.output()));
    next.terminate();
    QCOMPARE(next.finish(), 0);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
