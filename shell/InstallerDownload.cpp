/*
 * Downloads the installer together with its signature file, then verifies the pair and hands it to
 * an elevated helper. start() clears earlier leftovers and asks the engine for two tasks, whose
 * ids the engine's signals are matched against. sCompleted goes out once the installer is done and
 * the signature task has ended, with or without a file. verifyAndLaunch() is meant for after that;
 * it makes the decision on the signature.
 */
#include "shell/InstallerDownload.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "platform/os/ElevatedLaunch.h"
#include "platform/os/InstallerSignature.h"
#include "store/Config.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr int kOperateFailed = 64;
// Added to a download's path to name its record, which removeFiles() deletes along with the file.
const QString kRecordSuffix = QStringLiteral(".rec");

} // namespace

InstallerDownload::InstallerDownload(QObject *parent)
    : QObject(parent)
{
    // The engine is shared, so its signals can concern other downloads too; each slot compares ids
    // before it acts.
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloading, this, &InstallerDownload::onDownloading);
    connect(engine, &Zarovudoridera::sDownloadDone, this, &InstallerDownload::onDownloadDone);
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, &InstallerDownload::onOperateState);
}

InstallerDownload::~InstallerDownload()
{
    // Keeps the engine from writing on for an object that is gone.
    cancelTasks();
}

QString InstallerDownload::installerAddress()
{
    return AppUrl::instance()->installerUrl();
}

QString InstallerDownload::installerFileName()
{
    return QStringLiteral("%1-win.exe").arg(AppInfo::instance()->appFileName());
}

QString InstallerDownload::installerPath()
{
    // Joined without a separator, so the folder path has to end in one.
    return StoragePath::downloadingPath() + installerFileName();
}

// Gives whole percent, rounded down: 50 of 200 is 25, and 199 of 200 is 99, so 100 is not shown
// early. A total of 0 gives 100 once bytes have arrived and 0 before that. qBound() holds odd
// reports in range: 300 of 200 gives 100, a negative total 0.
int InstallerDownload::percent(qlonglong total, qlonglong downloaded)
{
    double value = 0.0;
    if (total == 0)
        value = downloaded > 0 ? 100.0 : 0.0;
    else
        value = 100.0 * static_cast<double>(downloaded) / static_cast<double>(total);
    return static_cast<int>(qBound(0.0, value, 100.0));
}

void InstallerDownload::cancelTasks()
{
    Zarovudoridera *engine = Zarovudoridera::instance();
    // A negative id means that no task was started.
    if (m_callbackId >= 0)
        engine->cancelDownoad(m_callbackId);
    if (m_signatureId >= 0)
        engine->cancelDownoad(m_signatureId);
}

void InstallerDownload::removeFiles()
{
    const QString signature = m_path + QLatin1String(kSignatureSuffix);
    // Files that do not exist are no problem: remove() just returns false, which is ignored here.
    for (const QString &file : {m_path, m_path + kRecordSuffix, signature, signature + kRecordSuffix})
        QFile::remove(file);
}

void InstallerDownload::start()
{
    // A task left over from a failed attempt must neither write on nor be
    // resumed from its record by the new one.
    cancelTasks();
    const QString address = installerAddress();
    // Set before removeFiles(), which works on m_path. Verification and launch use this stored
    // path later, so they do not depend on the download folder staying the same.
    m_path = installerPath();
    removeFiles();
    // Without this reset, a second start() would count the last run's results and m_completed
    // would block its sCompleted.
    m_installerDone = false;
    m_signatureEnded = false;
    m_completed = false;
    Zarovudoridera *engine = Zarovudoridera::instance();
    m_callbackId = engine->downloadFile(address, m_path, QString(), false, 0, 0);
    // The signature has the installer's address and path plus the same suffix, so
    // verifyAndLaunch() finds it beside the installer.
    m_signatureId = engine->downloadFile(address + QLatin1String(kSignatureSuffix),
                                         m_path + QLatin1String(kSignatureSuffix), QString(), false, 0, 0);
    qDebug() << "[InstallerDownload]" << address << "->" << m_path << "ids" << m_callbackId << m_signatureId;
}

void InstallerDownload::onDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize, qlonglong,
                                      qlonglong downloadedSize, int)
{
    // Only the installer's reports with thread index -1 move the progress; the signature's
    // download is not shown.
    if (callbackId != m_callbackId || threadIdx != -1 || m_callbackId < 0)
        return;
    emit sProgress(percent(totoalSize, downloadedSize));
}

void InstallerDownload::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    if (callbackId == m_callbackId && m_callbackId >= 0)
        m_installerDone = true;
    else if (callbackId == m_signatureId && m_signatureId >= 0)
        m_signatureEnded = true;
    else
        return;
    // The two tasks may finish in either order, so each end checks whether the other is already
    // in.
    completeIfReady();
}

void InstallerDownload::onOperateState(int callbackId, int operatecode)
{
    if (operatecode != kOperateFailed)
        return;
    if (callbackId == m_callbackId && m_callbackId >= 0) {
        // m_installerDone stays false here, so a failed installer does not lead to sCompleted.
        emit sFailed();
    } else if (callbackId == m_signatureId && m_signatureId >= 0) {
        // No signature is a verification failure at launch, not a failed
        // download.
        qDebug() << "[InstallerDownload] no signature for the installer";
        m_signatureEnded = true;
        completeIfReady();
    }
}

void InstallerDownload::completeIfReady()
{
    // m_completed limits the signal to one per start(), even if the engine reports an end twice.
    if (!m_installerDone || !m_signatureEnded || m_completed)
        return;
    m_completed = true;
    // Stored before the signal, so receivers already find it in Config. toInt() yields 0 for a
    // version that is no whole number, such as 5.1.
    Config::instance()->setUpgradeSuccessDialog(true, AppInfo::instance()->webVersion().toInt());
    emit sCompleted();
}

InstallerDownload::Launch InstallerDownload::verifyAndLaunch()
{
    const InstallerSignature::Result result = InstallerSignature::verify(
        m_path, m_path + QLatin1String(kSignatureSuffix), AppInfo::instance()->upgradePublicKey());
    // Every result but Valid ends here, a missing signature included. The files are deleted, so
    // another attempt has to begin with start().
    if (result != InstallerSignature::Result::Valid) {
        qWarning() << "[runInstaller] not launched:" << InstallerSignature::resultName(result);
        removeFiles();
        return Launch::NotVerified;
    }
    const QString launcher = Config::instance()->getConfigValue(QString::fromLatin1(kLauncherSetting)).trimmed();
    // What the elevated helper runs is its own copy, verified again where
    // this user cannot change it.
    ElevatedLaunch *launch
        = ElevatedLaunch::launchElevated(m_path, m_path + QLatin1String(kSignatureSuffix), launcher, &m_refusal);
    // The files stay in place in this case, unlike after a failed verification; m_refusal was
    // passed in to take the reason.
    if (!launch)
        return Launch::NotElevated;
    connect(launch, &ElevatedLaunch::failed, this, &InstallerDownload::sLaunchFailed);
    connect(launch, &ElevatedLaunch::helperCannotStart, this, [this](const QString &reason) {
        // Filled before the signal, so the reason is there when receivers react.
        m_refusal = TrustedHelper::Refusal{TrustedHelper::Refusal::Kind::Unusable, ElevatedLaunch::helperPath(), reason};
        emit sNotElevated();
    });
    // Says only that the launch is under way: later trouble arrives as sLaunchFailed or
    // sNotElevated.
    return Launch::Started;
}
