#include "platform/os/ElevatedLaunch.h"

#include "platform/os/ElevatedInstall.h"
#include "platform/os/TestHooks.h"
#include "platform/os/TrustedHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

constexpr int kNotAuthorized = 126;
constexpr int kCannotAuthenticate = 127;

} // namespace

QString ElevatedLaunch::helperPath()
{
    if (TestHooks::updateHelperPath) {
        const QString path = TestHooks::updateHelperPath();
        if (!path.isEmpty())
            return path;
    }
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString name = QLatin1String(ElevatedInstall::kHelperName);
    const QString installed = QDir::cleanPath(programDir + QStringLiteral("/" VELKORA_HELPER_FROM_APPDIR "/") + name);
    if (QFileInfo::exists(installed))
        return installed;
    return programDir + QLatin1Char('/') + name;
}

ElevatedLaunch *ElevatedLaunch::launchElevated(const QString &installerPath, const QString &signaturePath,
                                               const QString &launcher, TrustedHelper::Refusal *refusal)
{
    // No parent: the launcher and the installer go on when the window that
    // asked is gone. Left undestroyed when the program quits, so quitting
    // does not kill a running installer.
    TrustedHelper::Refusal why;
    // The physical path: no link on the way can be swapped afterwards.
    const QString helper = TrustedHelper::checkedPath(helperPath(), &why);
    if (refusal)
        *refusal = why;
    if (helper.isEmpty()) {
        qWarning() << "[launchElevated] not elevating" << helperPath() << ":" << why.why;
        return nullptr;
    }
    const QStringList arguments{helper, QFileInfo(installerPath).absoluteFilePath(),
                                QFileInfo(signaturePath).absoluteFilePath()};
    return new ElevatedLaunch(arguments, launcher.isEmpty() ? QString::fromLatin1(kDefaultLauncher) : launcher);
}

ElevatedLaunch::ElevatedLaunch(const QStringList &arguments, const QString &launcher)
{
    // The environment the launcher leaves: nothing of the user's that
    // steers the loader (LD_LIBRARY_PATH, LD_PRELOAD) makes it load here.
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    m_check = new QProcess(this);
    m_check->setProgram(arguments.first());
    m_check->setArguments({QString::fromLatin1(ElevatedInstall::kCheckArgument)});
    m_check->setProcessEnvironment(bare);
    m_check->setProcessChannelMode(QProcess::MergedChannels);
    m_check->setStandardInputFile(QProcess::nullDevice());
    connect(m_check, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qWarning() << "[launchElevated] the helper cannot start:" << m_check->errorString();
        emit helperCannotStart(m_check->errorString());
        deleteLater();
    });
    connect(m_check, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) { onChecked(code, status); });

    m_process = new QProcess(this);
    m_process->setProgram(launcher);
    m_process->setArguments(arguments);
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
    qDebug() << "[launchElevated]" << m_process->program() << arguments;
    // Started from the event loop so that a caller connects first.
    QTimer::singleShot(0, m_check, [check = m_check] { check->start(); });
}

void ElevatedLaunch::onChecked(int exitCode, int exitStatus)
{
    if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        m_process->start();
        return;
    }
    // The loader says which library it misses.
    const QString said = QString::fromLocal8Bit(m_check->readAll()).trimmed();
    const QString reason = said.isEmpty() ? QStringLiteral("exit code %1").arg(exitCode) : said;
    qWarning() << "[launchElevated] the helper cannot start:" << reason;
    emit helperCannotStart(reason);
    deleteLater();
}

void ElevatedLaunch::onFinished(int exitCode, int exitStatus)
{
    qDebug() << "[launchElevated] launcher ended with" << exitCode;
    // An installer that itself ends with one of these codes reads as a
    // failed launch too; the launcher leaves no other way to tell.
    if (exitStatus == QProcess::NormalExit
        && (exitCode == kNotAuthorized || exitCode == kCannotAuthenticate || exitCode == ElevatedInstall::kUsage
            || exitCode == ElevatedInstall::kNotVerified || exitCode == ElevatedInstall::kCannotRun
            || exitCode == ElevatedInstall::kNoPrivateCopy))
        emit failed(QStringLiteral("exit code %1").arg(exitCode));
    deleteLater();
}
