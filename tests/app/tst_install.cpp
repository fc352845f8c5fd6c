#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// `cmake --install` of this build into a fresh prefix, as root would run it
// with the loosest umask: everything it makes is writable by its owner
// alone, and the desktop finds the program through its entry.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installedTree_data();
    void installedTree();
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

} // namespace

void TestInstall::installedTree_data()
{
    QTest::addColumn<QString>("prefixName");
    QTest::newRow("plain") << QStringLiteral("opt/velkora");
    // The entry quotes the path; a space must not split it in two.
    QTest::newRow("space in prefix") << QStringLiteral("my programs/velkora");
}

void TestInstall::installedTree()
{
    QFETCH(QString, prefixName);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = root.filePath(prefixName);

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                         QStringLiteral("umask 0000 && exec cmake --install \"$1\" --prefix \"$2\""),
                                         QStringLiteral("sh"), buildDir(), prefix});
    QVERIFY(install.waitForFinished(120000));
    const QByteArray output = install.readAll();
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, output.constData());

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
    QCOMPARE(entryValue(entry, QStringLiteral("Exec")), QStringLiteral("\"%1/bin/velkora\"").arg(prefix));
    QCOMPARE(entryValue(entry, QStringLiteral("Icon")), QStringLiteral("velkora"));
    QCOMPARE(entryValue(entry, QStringLiteral("Name")), QStringLiteral("Velkora"));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
