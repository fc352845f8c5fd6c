/*
 * Reports where the build put its programs, from paths fixed at compile time, and prepares the
 * folders, environment and copies a test needs to start them. The helper and decoder paths are
 * worked out from binDir(), while copyProgramTo() copies from the folder of programPath(). Nothing
 * is kept between calls.
 */
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace TestEnv {

QProcessEnvironment withOwnHome(QProcessEnvironment env, const QString &root)
{
    const struct {
        const char *name;
        const char *folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    // With root /tmp/a, HOME becomes /tmp/a/home. These five variables replace what env held; the
    // others pass through.
    for (const auto &folder : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(folder.folder);
        QDir().mkpath(path);
        env.insert(QString::fromLatin1(folder.name), path);
    }
    // The XDG rules want the runtime folder open to its owner alone, and mkpath() leaves that to
    // the umask.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}

int timeScale()
{
    // Unset and empty both count as a normal build; a value of "0" already gives 3.
    return qEnvironmentVariableIsEmpty("VELKORA_TEST_SANITIZED") ? 1 : 3;
}

QString binDir()
{
    return QStringLiteral(VELKORA_TEST_BIN_DIR);
}

QString sourceDir()
{
    return QStringLiteral(VELKORA_TEST_SOURCE_DIR);
}

QString brokenBrandDir()
{
    return QStringLiteral(VELKORA_BROKEN_BRAND_DIR);
}

QString shippedProgramPath()
{
    return binDir() + QStringLiteral("/velkora");
}

QString programPath()
{
    return QStringLiteral(VELKORA_TEST_PROGRAM_DIR "/velkora");
}

QString testHelperPath()
{
    // tests/bin beside the build's bin/ (tests/CMakeLists.txt).
    return QDir::cleanPath(binDir() + QStringLiteral("/../tests/bin/velkora-update-helper-testkey"));
}

QString faultyPictureDecoderPath()
{
    return QDir::cleanPath(binDir() + QStringLiteral("/../tests/bin/velkora-picture-decoder-faults"));
}

bool copyProgramTo(const QString &dir, bool withBundle, bool withConfigJson)
{
    QDir().mkpath(dir);
    QStringList files{QStringLiteral("velkora")};
    if (withBundle)
        files << QStringLiteral("zirezevo.dll");
    if (withConfigJson)
        files << QStringLiteral("config.json");
    // The program's own folder holds links to bin/; a copy takes what
    // they point to.
    const QString from = QFileInfo(programPath()).path();
    // The first failed copy ends the work and leaves the earlier files in dir.
    for (const QString &name : files) {
        const QString target = dir + QLatin1Char('/') + name;
        // QFile::copy() refuses to overwrite, so a file left by an earlier copy has to go first.
        QFile::remove(target);
        if (!QFile::copy(from + QLatin1Char('/') + name, target))
            return false;
    }
    return QFile::setPermissions(dir + QStringLiteral("/velkora"),
                                 QFile::permissions(programPath()));
}

QString elevationUnavailable()
{
    if (::geteuid() != 0)
        return QStringLiteral("Elevation needs a helper that root owns: run the tests as root.");
    return QString();
}

} // namespace TestEnv
