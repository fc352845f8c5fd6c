/*
 * The launcher script shares two files with this class in one temporary folder: each run appends
 * to calls and reads code, so setExitCode() affects later launches without another install().
 * launches() splits calls back into lines, and a missing file means no launches.
 */
#include "tests/support/RecordingLauncher.h"

#include "shell/InstallerDownload.h"
#include "store/Config.h"

#include <QFile>

RecordingLauncher::RecordingLauncher() = default;

bool RecordingLauncher::install()
{
    const QString script = launcherPath();
    QFile file(script);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1/calls'\nexit $(cat '%1/code' 2>/dev/null || echo 0)\n")
                   .arg(m_dir.path())
                   .toUtf8());
    // Closed before anything runs it: this flushes the text, and Linux refuses to execute a file
    // still open for writing.
    file.close();
    if (!QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner))
        return false;
    Config::instance()->setConfigKeyValue(QString::fromLatin1(InstallerDownload::kLauncherSetting), script);
    return true;
}

QString RecordingLauncher::launcherPath() const
{
    return m_dir.filePath(QStringLiteral("launcher.sh"));
}

QString RecordingLauncher::callsFile() const
{
    return m_dir.filePath(QStringLiteral("calls"));
}

QStringList RecordingLauncher::launches() const
{
    QFile file(callsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A launch without arguments writes a blank line, which is dropped here and so not counted.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void RecordingLauncher::setExitCode(int code)
{
    QFile file(m_dir.filePath(QStringLiteral("code")));
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::number(code));
}

void RecordingLauncher::reset()
{
    QFile::remove(callsFile());
    setExitCode(0);
}
