#include "platform/os/ElevatedLaunch.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

constexpr int kNotAuthorized = 126;
constexpr int kCannotAuthenticate = 127;

} // namespace

ElevatedLaunch *ElevatedLaunch::launchElevated(const QString &path, const QString &launcher)
{
    // No parent: the launcher and the installer go on when the window that
    // asked is gone. Left undestroyed when the program quits, so quitting
    // does not kill a running installer.
    return new ElevatedLaunch(path, launcher.isEmpty() ? QString::fromLatin1(kDefaultLauncher) : launcher);
}

ElevatedLaunch::ElevatedLaunch(const QString &path, const QString &launcher)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    QFile::setPermissions(absolute, QFile::permissions(absolute) | QFileDevice::ExeOwner);

    m_process = new QProcess(this);
    m_process->setProgram(launcher);
    m_process->setArguments({absolute});
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qDebug() << "[launchElevated] cannot start" << m_process->program() << m_process->errorString();
        emit failed(m_process->errorString());
        deleteLater();
    });
    connect(m_process, &QProcess::started, this, &ElevatedLaunch::started);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) { onFinished(code, status); });
    qDebug() << "[launchElevated]" << m_process->program() << absolute;
    // Started from the event loop so that a caller connects first.
    QTimer::singleShot(0, m_process, [process = m_process] { process->start(); });
}

void ElevatedLaunch::onFinished(int exitCode, int exitStatus)
{
    qDebug() << "[launchElevated] launcher ended with" << exitCode;
    if (exitStatus == QProcess::NormalExit && (exitCode == kNotAuthorized || exitCode == kCannotAuthenticate))
        emit failed(QStringLiteral("exit code %1").arg(exitCode));
    deleteLater();
}
