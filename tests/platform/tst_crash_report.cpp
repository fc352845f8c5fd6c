// The crash report: a fatal signal writes YYYYMMDD_hhmmss.dmp into the
// working directory and names it in the message, whatever the directory.
#include "platform/os/CrashHandler.h"

#include <QtTest>

#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Child mode: install the handler, optionally walk into a very deep working
// directory (longer than any path buffer), then crash.
int runChild(const QByteArray &mode)
{
    installCrashHandler(true);
    if (mode == "--crash-deep") {
        const std::string part(200, 'd');
        for (int i = 0; i < 30; ++i) {
            ::mkdir(part.c_str(), 0755);
            if (::chdir(part.c_str()) != 0)
                return 2;
        }
    }
    // A real fault, on a page that allows no access (a store through a null
    // pointer would be undefined behaviour, which the sanitizer build stops
    // at before any signal).
    void *page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return 4;
    *static_cast<volatile int *>(page) = 1;
    return 3;
}

// The child's fault must reach the program's own handler: under
// AddressSanitizer (the sanitizer build), the sanitizer would take the
// signal first. A normal build ignores the variable.
void startChild(QProcess &child, const QString &mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":handle_segv=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {mode});
}

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
    void crashWritesReport();
    void deepWorkingDirectory();
};

void TestCrashReport::fileName_data()
{
    QTest::addColumn<QList<int>>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("example") << QList<int>{2025, 2, 3, 14, 5, 9} << QStringLiteral("20250203_140509.dmp");
    QTest::newRow("year end") << QList<int>{1999, 12, 31, 23, 59, 59} << QStringLiteral("19991231_235959.dmp");
}

void TestCrashReport::fileName()
{
    QFETCH(QList<int>, time);
    QFETCH(QString, expected);
    char buf[32];
    formatDumpFileName(buf, time[0], time[1], time[2], time[3], time[4], time[5]);
    QCOMPARE(QString::fromLatin1(buf), expected);
}

void TestCrashReport::crashWritesReport()
{
    QTemporaryDir dir;
    QProcess child;
    child.setWorkingDirectory(dir.path());
    const QDateTime before = QDateTime::currentDateTime();
    startChild(child, QStringLiteral("--crash"));
    QVERIFY(child.waitForFinished(20000));
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList dumps = QDir(dir.path()).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(dumps.size(), 1);
    const QDateTime stamp = QDateTime::fromString(dumps.first(), QStringLiteral("yyyyMMdd_hhmmss'.dmp'"));
    QVERIFY(stamp.isValid());
    QVERIFY(stamp >= before.addSecs(-1) && stamp <= after.addSecs(1));

    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    const QString path = QDir(dir.path()).canonicalPath() + QLatin1Char('/') + dumps.first();
    QVERIFY2(err.contains(QStringLiteral("I'm so sorry, but the program crashed.\r\ndump file : ") + path), qPrintable(err));

    QFile dump(dir.filePath(dumps.first()));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QByteArray content = dump.readAll();
    QVERIFY(content.startsWith("signal 11\nbacktrace:\n"));
    QVERIFY(content.count('\n') > 3);
}

void TestCrashReport::deepWorkingDirectory()
{
    QTemporaryDir dir;
    QProcess child;
    child.setWorkingDirectory(dir.path());
    startChild(child, QStringLiteral("--crash-deep"));
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The handler itself must not fault: the process ends by the original
    // signal, and the message names the report relative to the directory.
    QCOMPARE(child.exitCode(), SIGSEGV);
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(err.contains(QRegularExpression(QStringLiteral("dump file : \\./\\d{8}_\\d{6}\\.dmp"))), qPrintable(err));
}

int main(int argc, char **argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "--crash") == 0 || qstrcmp(argv[1], "--crash-deep") == 0))
        return runChild(argv[1]);
    QCoreApplication app(argc, argv);
    TestCrashReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_report.moc"
