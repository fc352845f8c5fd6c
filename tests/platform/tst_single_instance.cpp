// The single-instance guard in one process: which folder holds its files,
// what a later claim does, that nothing planted in its way stops a start,
// that another machine's instance never does, and what the user is told
// when the running instance does not answer.
#include "tests/support/ModalAutoAnswer.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "app/StartupHelpers.h"
#include "platform/os/SingleInstance.h"
#include "widgets/MessageDialog.h"

#include <QLabel>
#include <QtConcurrent>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// The home folder of the password database; empty text for an account
// without an entry there (some containers).
QString passwdHome()
{
    const struct passwd *entry = ::getpwuid(::geteuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

// The home folder the guard's files lie below: the password database's,
// which a start's environment cannot change, or HOME for an account that
// has no entry there.
QString guardHome()
{
    const QString home = passwdHome();
    return QDir::cleanPath(home.isEmpty() ? QDir::homePath() : home);
}

using Claim = SingleInstance::Claim;

// A later start's claim, made on a thread of its own while this one keeps
// its event loop turning, as a first instance's does: the first answers.
// The later instance ends with the thread's work.
Claim claimFromElsewhere(const QString &key, const QString &machine = QString())
{
    QFuture<Claim> later = QtConcurrent::run([key, machine] {
        SingleInstance instance(key, machine);
        instance.setRaiseTimeout(5000);
        return instance.claim();
    });
    // Generous: the answer waits for this thread's event loop only.
    if (!QTest::qWaitFor([&later] { return later.isFinished(); }, 20000))
        return Claim::NoAnswer;
    return later.result();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void laterClaimRaisesFirst();
    void plantedFilesNeverBlock_data();
    void plantedFilesNeverBlock();
    void oneLockWhateverTheEnvironment_data();
    void oneLockWhateverTheEnvironment();
    void anotherMachinesInstanceDoesNotBlock();
    void unansweredClaimTellsTheUser_data();
    void unansweredClaimTellsTheUser();
    void deepHomeFolder();
    void machineIdNamesTheLock_data();
    void machineIdNamesTheLock();
    void raiseBeforeAReceiverIsAnswered();
    void firstUnderAnEarlierMachineIdIsRaised();

private:
    QString privateFolder() const;

    QString m_root;
};

void TestSingleInstance::initTestCase()
{
    m_root = qEnvironmentVariable("VELKORA_TEST_SYSTEM_ROOT");
    QVERIFY2(!m_root.isEmpty(), "run through run_test.sh");
    QVERIFY(QDir().mkpath(m_root));
    SingleInstance::setSystemRootForTest(m_root);
    QVERIFY2(guardHome() != QLatin1String("/"), "no home folder, neither in the password database nor in HOME");
    // The brand's name and the translations come with the resource bundle.
    QVERIFY(loadAppConfig());
}

void TestSingleInstance::cleanup()
{
    SingleInstance::setSystemRootForTest(m_root);
}

QString TestSingleInstance::privateFolder() const
{
    return m_root + guardHome() + QStringLiteral("/.cache/velkora-runtime");
}

void TestSingleInstance::laterClaimRaisesFirst()
{
    const QString key = QStringLiteral("Raise");
    SingleInstance first(key);
    QCOMPARE(first.claim(), Claim::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    QCOMPARE(claimFromElsewhere(key), Claim::Raised);
    QCOMPARE(raised.size(), 1);

    // Lock and socket are in the private folder, named after this machine;
    // no System V key file is made anywhere, and nothing of the guard is in
    // the shared temporary folder.
    const QDir runtime(SingleInstance::runtimeFolder());
    QCOMPARE(runtime.path(), privateFolder());
    const QString named = key + QLatin1Char('@') + SingleInstance::machineName();
    QCOMPARE(first.lockName(), runtime.filePath(named + QStringLiteral(".lock")));
    QCOMPARE(first.serverName(), runtime.filePath(named + QStringLiteral(".socket")));
    QVERIFY(QFileInfo::exists(first.lockName()));
    QVERIFY(QFileInfo::exists(first.serverName()));
    QCOMPARE(runtime.entryList({QStringLiteral("qipc_*")}, QDir::AllEntries | QDir::System).size(), 0);
    const QStringList shared = QDir(QDir::tempPath()).entryList({QLatin1Char('*') + key + QLatin1Char('*'),
                                                                 QStringLiteral("qipc_*")},
                                                                QDir::AllEntries | QDir::System | QDir::Hidden);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char(' '))));
}

void TestSingleInstance::plantedFilesNeverBlock_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("planted"); // in the runtime folder, "<machine>" for this machine's name
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("guarded");

    QTest::newRow("stale lock, owner gone") << QStringLiteral("Stale") << QStringLiteral("Stale@<machine>.lock")
                                            << QStringLiteral("stale") << true;
    QTest::newRow("link in place of the lock") << QStringLiteral("Link") << QStringLiteral("Link@<machine>.lock")
                                               << QStringLiteral("link") << true;
    QTest::newRow("folder in place of the lock") << QStringLiteral("Folder") << QStringLiteral("Folder@<machine>.lock")
                                                 << QStringLiteral("folder") << false;
    // A crash leaves the socket's file behind: the next first instance
    // must listen there again, or later starts reach nobody.
    QTest::newRow("socket left by a crash") << QStringLiteral("Crash") << QStringLiteral("Crash@<machine>.socket")
                                            << QStringLiteral("stale") << true;
}

void TestSingleInstance::plantedFilesNeverBlock()
{
    QFETCH(QString, key);
    QFETCH(QString, planted);
    QFETCH(QString, kind);
    QFETCH(bool, guarded);

    const QString base = SingleInstance::runtimeFolder();
    QVERIFY(!base.isEmpty());
    const QString path =
        base + QLatin1Char('/') + planted.replace(QStringLiteral("<machine>"), SingleInstance::machineName());
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/content")));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("/nonexistent/velkora.lock"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2147483646\nvelkora\nnohost\n");
    }

    SingleInstance first(key);
    QCOMPARE(first.claim(), Claim::First);
    // The window that a raise brings up.
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(claimFromElsewhere(key), guarded ? Claim::Raised : Claim::First);
}

void TestSingleInstance::oneLockWhateverTheEnvironment_data()
{
    // What a later start's environment says, which su, sudo -u, cron and
    // ssh starts set otherwise or not at all: the folder comes from the
    // password database, which none of them changes.
    QTest::addColumn<QByteArray>("variable"); // empty: none changed
    QTest::addColumn<bool>("unset");          // else set to a folder of the temporary one
    QTest::addColumn<bool>("widened");        // the private folder opened to all by hand

    QTest::newRow("as the first") << QByteArray() << false << false;
    QTest::newRow("folder widened by hand") << QByteArray() << false << true;
    QTest::newRow("HOME elsewhere") << QByteArray("HOME") << false << false;
    QTest::newRow("XDG_CACHE_HOME elsewhere") << QByteArray("XDG_CACHE_HOME") << false << false;
    QTest::newRow("no XDG_RUNTIME_DIR") << QByteArray("XDG_RUNTIME_DIR") << true << false;
    QTest::newRow("XDG_RUNTIME_DIR elsewhere") << QByteArray("XDG_RUNTIME_DIR") << false << false;
}

void TestSingleInstance::oneLockWhateverTheEnvironment()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, unset);
    QFETCH(bool, widened);

    const QString key = QStringLiteral("Env") + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' '));
    SingleInstance first(key);
    QCOMPARE(first.claim(), Claim::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(QFileInfo(first.lockName()).path(), privateFolder());
    QCOMPARE(modeOf(privateFolder()), mode_t(0700));

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const bool had = !variable.isEmpty() && qEnvironmentVariableIsSet(variable.constData());
    const QByteArray before = variable.isEmpty() ? QByteArray() : qgetenv(variable.constData());
    const auto restore = qScopeGuard([&] {
        if (variable.isEmpty())
            return;
        if (had)
            qputenv(variable.constData(), before);
        else
            qunsetenv(variable.constData());
    });
    if (!variable.isEmpty()) {
        if (unset)
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), QFile::encodeName(elsewhere.path()));
    }
    if (variable == "HOME" && passwdHome().isEmpty()) {
        // An account without an entry has only HOME: a start given another
        // one is a start in another home, with a guard of its own.
        QCOMPARE(SingleInstance::runtimeFolder(),
                 m_root + QDir::cleanPath(elsewhere.path()) + QStringLiteral("/.cache/velkora-runtime"));
        QCOMPARE(claimFromElsewhere(key), Claim::First);
        QCOMPARE(raised.size(), 0);
        return;
    }
    if (widened)
        QCOMPARE(::chmod(QFile::encodeName(privateFolder()).constData(), 0755), 0);
    QCOMPARE(SingleInstance::runtimeFolder(), privateFolder());
    QCOMPARE(modeOf(privateFolder()), mode_t(0700));
    QCOMPARE(claimFromElsewhere(key), Claim::Raised);
}

void TestSingleInstance::anotherMachinesInstanceDoesNotBlock()
{
    // A home folder shared between machines: one machine's lock is seen
    // on the other, its socket cannot be reached from there.
    const QString key = QStringLiteral("Shared");
    SingleInstance alpha(key, QStringLiteral("alpha"));
    QCOMPARE(alpha.claim(), Claim::First);
    QSignalSpy alphaRaised(&alpha, &SingleInstance::raiseRequested);

    SingleInstance beta(key, QStringLiteral("beta"));
    QCOMPARE(beta.claim(), Claim::First);
    // Beta's start left alpha's socket alone: alpha's own later starts still
    // reach alpha, beta's reach beta.
    QVERIFY(QFileInfo::exists(alpha.serverName()));
    QSignalSpy betaRaised(&beta, &SingleInstance::raiseRequested);
    QCOMPARE(claimFromElsewhere(key, QStringLiteral("alpha")), Claim::Raised);
    QCOMPARE(alphaRaised.size(), 1);
    QCOMPARE(betaRaised.size(), 0);
    QCOMPARE(claimFromElsewhere(key, QStringLiteral("beta")), Claim::Raised);
    QCOMPARE(betaRaised.size(), 1);
    QCOMPARE(alphaRaised.size(), 1);
}

void TestSingleInstance::unansweredClaimTellsTheUser_data()
{
    QTest::addColumn<QString>("holder"); // "hangs": takes no request; "unreachable": no socket
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told"); // a part of the message

    QTest::newRow("holder hangs, English") << "hangs" << "en" << "does not respond";
    QTest::newRow("socket unreachable, German") << "unreachable" << "de" << "reagiert aber nicht";
    QTest::newRow("holder hangs, Japanese") << "hangs" << "ja" << "応答";
}

void TestSingleInstance::unansweredClaimTellsTheUser()
{
    QFETCH(QString, holder);
    QFETCH(QString, language);
    QFETCH(QString, told);

    const QString key = QStringLiteral("Mute") + holder;
    SingleInstance first(key);
    QCOMPARE(first.claim(), Claim::First);
    if (holder == QLatin1String("unreachable"))
        QVERIFY(QFile::remove(first.serverName()));

    // Claimed on this thread, whose event loop stands still meanwhile: the
    // first instance takes the request but never acts on it.
    SingleInstance later(key);
    later.setRaiseTimeout(300);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(later.claim(), Claim::NoAnswer);
    QVERIFY2(timer.elapsed() >= 250, "gave up before its time");
    QVERIFY2(timer.elapsed() < 10000, "waited far past its time");

    LinkTranslatorManage::instance()->load(language);
    const auto english = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    QString text;
    bool programsBox = false;
    ModalAutoAnswer answer([&text, &programsBox](QWidget *modal) {
        // The program's own message box, like every other message of it.
        programsBox = qobject_cast<MessageDialog *>(modal) != nullptr;
        for (const QLabel *label : modal->findChildren<QLabel *>())
            if (label->isVisibleTo(modal))
                // Read as shown: wrapping labels carry word joiners in
                // Japanese, and no-break spaces before a particle.
                text += label->text().remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), QLatin1Char(' '))
                        + QLatin1Char('\n');
        modal->close();
    });
    tellInstanceNotAnswering();
    QCOMPARE(answer.answered(), 1);
    QVERIFY(programsBox);
    QVERIFY2(text.contains(told), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Velkora")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("%1")), qPrintable(text));
}

void TestSingleInstance::deepHomeFolder()
{
    // A local socket's address holds 107 bytes; a home folder deep enough
    // makes the socket's path longer than that.
    SingleInstance::setSystemRootForTest(m_root + QLatin1Char('/') + QString(120, QLatin1Char('d')));
    const QString key = QStringLiteral("Deep");
    QString socket;
    {
        SingleInstance first(key);
        QCOMPARE(first.claim(), Claim::First);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        socket = first.serverName();
        QVERIFY(QFile::encodeName(socket).size() >= int(sizeof(sockaddr_un::sun_path)));
        QVERIFY(QFileInfo::exists(socket));
        QCOMPARE(claimFromElsewhere(key), Claim::Raised);
    }
    // The first instance takes its socket along.
    QVERIFY(!QFileInfo::exists(socket));
}

void TestSingleInstance::machineIdNamesTheLock_data()
{
    QTest::addColumn<QByteArray>("idFile"); // what /etc/machine-id holds; "-" for no file
    QTest::addColumn<bool>("byId");

    QTest::newRow("machine id") << QByteArray("0123456789abcdef0123456789abcdef\n") << true;
    QTest::newRow("no machine id") << QByteArray("-") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("not an id") << QByteArray("../../etc/passwd\n") << false;
    QTest::newRow("an id and more") << QByteArray("0123456789abcdef0123456789abcdef0\n") << false;
    // A pipe no one writes to: read, it would hold the start for good.
    QTest::newRow("a pipe") << QByteArray("|") << false;
}

void TestSingleInstance::machineIdNamesTheLock()
{
    QFETCH(QByteArray, idFile);
    QFETCH(bool, byId);

    const QString path = m_root + QStringLiteral("/etc/machine-id");
    const auto removeId = qScopeGuard([path] { QFile::remove(path); });
    if (idFile == "|") {
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/etc")));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (idFile != "-") {
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/etc")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(idFile), qint64(idFile.size()));
    }
    const QString name = SingleInstance::machineName();
    if (byId) {
        QCOMPARE(name, QString::fromLatin1(idFile.trimmed()));
    } else {
        // The host name, as a file name can carry it.
        QVERIFY(!name.isEmpty());
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(idFile.size() > 1 || name == QSysInfo::machineHostName().left(64) || name == QLatin1String("localhost"));
    }
    QVERIFY(SingleInstance(QStringLiteral("Named")).lockName().endsWith(QStringLiteral("Named@") + name + QStringLiteral(".lock")));
}

void TestSingleInstance::raiseBeforeAReceiverIsAnswered()
{
    // The first instance listens before its window is connected (the
    // keychain's local event loop comes between, as long as the user takes
    // to unlock the keyring): a later start in that span is answered at
    // once and ends as a hand-over does; the raise waits for the window.
    const QString key = QStringLiteral("Pending");
    SingleInstance first(key);
    QCOMPARE(first.claim(), Claim::First);

    // Far shorter than the span before the receiver comes: the later start
    // does not wait for it.
    QFuture<Claim> later = QtConcurrent::run([key] {
        SingleInstance instance(key);
        instance.setRaiseTimeout(3000);
        return instance.claim();
    });
    const auto waitForLater = qScopeGuard([&later] { later.waitForFinished(); });
    QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 20000);
    QCOMPARE(later.result(), Claim::Raised);

    // The window comes long after the later start has ended: it is raised
    // then, once for however many requests came meanwhile.
    QCOMPARE(claimFromElsewhere(key), Claim::Raised);
    int raised = 0;
    connect(&first, &SingleInstance::raiseRequested, this, [&raised] { ++raised; });
    QTRY_COMPARE(raised, 1);
    QTest::qWait(100);
    QCOMPARE(raised, 1);
    // Later requests raise it at once.
    QCOMPARE(claimFromElsewhere(key), Claim::Raised);
    QTRY_COMPARE(raised, 2);
}

void TestSingleInstance::firstUnderAnEarlierMachineIdIsRaised()
{
    // An image shipped without /etc/machine-id: the first instance named
    // its lock after the D-Bus id; the id written since names a later
    // start's lock. The later start still finds the first.
    const QString etcId = m_root + QStringLiteral("/etc/machine-id");
    const QString dbusId = m_root + QStringLiteral("/var/lib/dbus/machine-id");
    const auto removeIds = qScopeGuard([etcId, dbusId] {
        QFile::remove(etcId);
        QFile::remove(dbusId);
    });
    const auto write = [](const QString &path, const QByteArray &id) {
        QFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(id) == id.size();
    };
    QVERIFY(write(dbusId, "dbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdb\n"));
    const QString key = QStringLiteral("Renamed");
    SingleInstance first(key);
    QCOMPARE(first.claim(), Claim::First);
    QVERIFY(first.lockName().endsWith(QStringLiteral("@dbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdb.lock")));
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    QVERIFY(write(etcId, "e7c0e7c0e7c0e7c0e7c0e7c0e7c0e7c0\n"));
    QCOMPARE(SingleInstance::machineName(), QStringLiteral("e7c0e7c0e7c0e7c0e7c0e7c0e7c0e7c0"));
    QCOMPARE(claimFromElsewhere(key), Claim::Raised);
    QTRY_COMPARE(raised.size(), 1);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
