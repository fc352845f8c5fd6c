#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// `cmake --install` of this build into a fresh prefix, as root would run it
// with the loosest umask: everything it makes is writable by its owner
// alone, folders that were there keep their modes, and the desktop finds
// the program through its entry and starts it.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installedTree_data();
    void installedTree();
    void foldersThereKeepTheirModes();
};

namespace {

QString buildDir()
{
    return QDir::cleanPath(TestEnv::binDir() + QStringLiteral("/.."));
}

// The value of one key of the [Desktop Entry] group.
QString entryValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

// Installs this build into prefix with umask 0000; empty when it went
// well, else what cmake said.
QByteArray install(const QString &prefix)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                         QStringLiteral("umask 0000 && exec cmake --install \"$1\" --prefix \"$2\""),
                                         QStringLiteral("sh"), buildDir(), prefix});
    if (!install.waitForFinished(120000))
        return "cmake --install did not end";
    const QByteArray output = install.readAll();
    if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return output.isEmpty() ? QByteArray("cmake --install failed") : output;
    return {};
}

} // namespace

void TestInstall::installedTree_data()
{
    // "@" stands for the temporary folder the prefix lies in.
    QTest::addColumn<QString>("prefixName");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << QStringLiteral("opt/velkora") << QStringLiteral(R"("@/opt/velkora/bin/velkora")");
    // The entry quotes the path; a space must not split it in two.
    QTest::newRow("space in prefix") << QStringLiteral("my programs/velkora")
                                     << QStringLiteral(R"("@/my programs/velkora/bin/velkora")");
    // "%" starts a field code anywhere in Exec. GLib looks for the program
    // as written, "%%" and all, before it runs it with "%": env is what it
    // finds.
    QTest::newRow("percent in prefix") << QStringLiteral("100% sure/velkora")
                                       << QStringLiteral(R"(env "@/100%% sure/velkora/bin/velkora")");
    // Inside the quotes ", ` and $ are escaped, and each escape's
    // backslash once more as in any text value. (cmake --install itself
    // takes a backslash in a prefix for a folder separator.)
    QTest::newRow("quoting characters in prefix")
        << QStringLiteral(R"(say "hi" $HOME `id`/velkora)")
        << QStringLiteral(R"("@/say \\"hi\\" \\$HOME \\`id\\`/velkora/bin/velkora")");
}

void TestInstall::installedTree()
{
    QFETCH(QString, prefixName);
    QFETCH(QString, exec);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = root.filePath(prefixName);
    const QByteArray failed = install(prefix);
    QVERIFY2(failed.isEmpty(), failed.constData());

    // Every folder and file below the prefix, the prefix included.
    QStringList loose;
    int checked = 0;
    QDirIterator it(prefix, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList paths{prefix};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths) {
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0);
        if (S_ISLNK(st.st_mode))
            continue;
        ++checked;
        const mode_t mode = st.st_mode & 07777;
        const bool program = S_ISDIR(st.st_mode) || (st.st_mode & S_IXUSR);
        const mode_t wanted = program ? 0755 : 0644;
        if (mode != wanted)
            loose << QStringLiteral("%1 %2").arg(QString::number(mode, 8), QDir(prefix).relativeFilePath(path));
    }
    QVERIFY(checked > 10);
    QVERIFY2(loose.isEmpty(), qPrintable(loose.join(QLatin1Char('\n'))));

    const QFileInfo link(prefix + QStringLiteral("/bin/velkora"));
    QVERIFY(link.isSymLink());
    QCOMPARE(link.canonicalFilePath(), QFileInfo(prefix + QStringLiteral("/lib/velkora/velkora")).canonicalFilePath());

    for (const char *size : {"64x64", "128x128"}) {
        const QString icon = prefix + QStringLiteral("/share/icons/hicolor/%1/apps/velkora.png").arg(QLatin1String(size));
        QVERIFY2(!QImage(icon).isNull(), qPrintable(icon));
    }

    const QString entry = prefix + QStringLiteral("/share/applications/velkora.desktop");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validate.waitForFinished(30000), "desktop-file-validate is installed by scripts/setup");
    const QByteArray complaints = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && complaints.trimmed().isEmpty(), complaints.constData());
    QCOMPARE(entryValue(entry, QStringLiteral("Exec")), QString(exec).replace(QLatin1Char('@'), root.path()));
    QCOMPARE(entryValue(entry, QStringLiteral("Icon")), QStringLiteral("velkora"));
    QCOMPARE(entryValue(entry, QStringLiteral("Name")), QStringLiteral("Velkora"));

    // GLib loads the entry and starts the installed path, unchanged: a
    // stand-in in the link's place notes the path it was started by.
    const QString program = prefix + QStringLiteral("/bin/velkora");
    const QString noted = root.filePath(QStringLiteral("started"));
    QVERIFY(QFile::remove(program));
    QFile standIn(program);
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    standIn.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$0\" > '%1'\n").arg(noted).toUtf8());
    standIn.close();
    QVERIFY(standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner));
    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No session bus for GLib to announce the start on, nor one to start.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/velkora-test-bus"));
    launch.setProcessEnvironment(environment);
    launch.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
    QVERIFY2(launch.waitForFinished(30000), "gio is installed by scripts/setup");
    QVERIFY2(launch.exitStatus() == QProcess::NormalExit && launch.exitCode() == 0, launch.readAll().constData());
    const auto startedBy = [&noted] {
        QFile file(noted);
        return file.open(QIODevice::ReadOnly) ? QFile::decodeName(file.readAll()) : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(startedBy(), program, 20000);
}

void TestInstall::foldersThereKeepTheirModes()
{
    // Only root gives folders to another group; the suite runs as root.
    if (::geteuid() != 0)
        QSKIP("Folders of another group are laid out by root: run the tests as root.");
    // Debian's /usr/local: root:staff, setgid and writable by the group.
    constexpr gid_t kStaff = 50;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = root.filePath(QStringLiteral("local"));
    const QStringList there{QString(), QStringLiteral("bin"), QStringLiteral("share"), QStringLiteral("share/applications"),
                            QStringLiteral("lib")};
    for (const QString &folder : there) {
        const QByteArray path = QFile::encodeName(QDir(prefix).filePath(folder));
        QVERIFY(QDir().mkpath(QFile::decodeName(path)));
        QVERIFY(::chown(path.constData(), 0, kStaff) == 0);
        QVERIFY(::chmod(path.constData(), 02775) == 0);
    }
    const QByteArray failed = install(prefix);
    QVERIFY2(failed.isEmpty(), failed.constData());

    for (const QString &folder : there) {
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(QDir(prefix).filePath(folder)).constData(), &st) == 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QStringLiteral("2775"));
        QCOMPARE(st.st_gid, kStaff);
    }
    // What the install made there is still writable by root alone.
    QDirIterator it(prefix, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList loose;
    while (it.hasNext()) {
        const QString path = it.next();
        if (there.contains(QDir(prefix).relativeFilePath(path)))
            continue;
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0);
        if (!S_ISLNK(st.st_mode) && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            loose << QStringLiteral("%1 %2").arg(QString::number(st.st_mode & 07777, 8), QDir(prefix).relativeFilePath(path));
    }
    QVERIFY2(loose.isEmpty(), qPrintable(loose.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
