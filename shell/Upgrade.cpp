#include "shell/Upgrade.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "engine/Zarovudoridera.h"
#include "shell/CheckUpdateDlg.h"
#include "store/Database.h"
#include "widgets/OwnPrompt.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <atomic>

namespace {

constexpr int kFailureCode = 28;
constexpr int kOperateFailed = 64;
// Progress of a transfer whose size the server does not tell.
constexpr qlonglong kUnknownTotal = 102400;

std::atomic<bool> g_upgradeWindowOpen{false};

int partAt(const QStringList &parts, int index)
{
    return index < parts.size() ? parts.at(index).toInt() : 0;
}

} // namespace

void setUpgradeWindowOpen(bool open)
{
    g_upgradeWindowOpen = open;
}

bool isUpgradeWindowOpen()
{
    return g_upgradeWindowOpen;
}

Upgrade *Upgrade::instance()
{
    static Upgrade *const upgrade = new Upgrade;
    return upgrade;
}

Upgrade::Upgrade()
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the bound is meant exactly.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kWatchdogMs);
    connect(&m_timer, &QTimer::timeout, this, &Upgrade::onNetworkTimerout);
}

Upgrade::~Upgrade() = default;

// The windows make this service as they are built, before they show: the
// engine (whose library takes a while to load) is reached only when a check
// starts its first transfer, which only then has answers to hear.
void Upgrade::connectEngine()
{
    if (m_engineConnected)
        return;
    m_engineConnected = true;
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadBegin, this, &Upgrade::onDownloadBegin);
    connect(engine, &Zarovudoridera::sDownloadDone, this, &Upgrade::onDownloadDone);
    connect(engine, &Zarovudoridera::sDownloading, this, &Upgrade::onDownloading);
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, &Upgrade::onDownloadOperateState);
}

QString Upgrade::currentVersion()
{
    return AppInfo::instance()->version();
}

QString Upgrade::buildDate()
{
    return AppInfo::instance()->upgradeDate();
}

QString Upgrade::descriptionPath()
{
    return StoragePath::downloadingPath() + QStringLiteral("upgrade.json");
}

void Upgrade::setDialogParent(QWidget *parent)
{
    m_dialogParent = parent;
}

void Upgrade::setGuideShowing(bool showing)
{
    m_bGuideShowing = showing;
}

void Upgrade::setLocalOsVersion(const QString &version)
{
    m_localOsVersion = version;
    m_localOsVersionSet = true;
}

void Upgrade::setWatchdogInterval(int ms)
{
    m_timer.setInterval(ms);
}

void Upgrade::checkUpdate(bool showDialog)
{
    if (m_tipPrompt)
        m_tipPrompt->cancel();
    if (!m_checkDlg) {
        m_checkDlg = new CheckUpdateDlg(m_dialogParent);
        connect(m_checkDlg, &CheckUpdateDlg::cancelCheckUpdate, this, &Upgrade::onCancelChekcUpdate);
    }
    if (showDialog) {
        m_bShowDialog = true;
        // A check joined after its transfer ended only waits for the parse;
        // its result tip will show.
        if (m_phase != Parsing) {
            m_checkDlg->setShowState(CheckUpdateDlg::SHOW_CHECKING);
            if (m_phase == Idle)
                m_checkDlg->setProgress(0);
            moveToDesktopCenter(m_checkDlg);
            m_checkDlg->show();
        }
    }

    // A second transfer into the same file would delete the one being
    // written: a check asked for meanwhile joins the running one.
    if (m_phase == Transferring) {
        qDebug() << "[checkUpdate] joins the running check";
        if (showDialog)
            m_timer.start();
        return;
    }
    if (m_phase == Parsing) {
        qDebug() << "[checkUpdate] joins the check being read";
        return;
    }

    const QString address = AppUrl::instance()->jsServer() + AppUrl::instance()->upgradeJson();
    const QString path = descriptionPath();
    qDebug() << "[checkUpdate]" << address;
    qDebug() << "[FileName]" << path;

    m_timer.start();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".rec"));
    m_phase = Transferring;
    connectEngine();
    m_callbackId = Zarovudoridera::instance()->downloadFile(address, path, QString(), false, 0, 0);
    qDebug() << "[Upgrade CallbackId]" << m_callbackId;
}

void Upgrade::onDownloadBegin(int callbackId, int httpCode, qlonglong, bool)
{
    if (callbackId != m_callbackId || m_phase != Transferring)
        return;
    if (httpCode == 200 && m_checkDlg && m_bShowDialog)
        m_checkDlg->setProgress(35);
}

void Upgrade::onDownloading(int callbackId, int, int threadIdx, qlonglong totoalSize, qlonglong,
                            qlonglong downloadedSize, int)
{
    if (callbackId != m_callbackId || threadIdx != -1 || m_phase != Transferring || !m_checkDlg || !m_bShowDialog)
        return;
    const qlonglong total = totoalSize < 0 ? kUnknownTotal : totoalSize;
    if (total == 0)
        return;
    m_checkDlg->setProgress(static_cast<int>(static_cast<double>(downloadedSize) / static_cast<double>(total) * 100.0));
}

void Upgrade::onDownloadOperateState(int callbackId, int operatecode)
{
    if (callbackId != m_callbackId || operatecode != kOperateFailed || m_phase != Transferring)
        return;
    qDebug() << "[checkUpdate] the transfer failed";
    fail();
}

void Upgrade::onDownloadDone(int callbackId, int threadIdx)
{
    if (callbackId != m_callbackId || threadIdx != -1)
        return;
    // A completion after a time-out, a failure or a cancel is dropped.
    if (!m_timer.isActive() || m_phase != Transferring)
        return;
    m_timer.stop();
    // Only a check the user asked for shows its progress; an automatic one
    // leaves alone the result the user may still be reading.
    if (m_checkDlg && m_bShowDialog) {
        m_checkDlg->setProgress(100);
        m_checkDlg->accept();
    }
    m_phase = Parsing;
    QTimer::singleShot(m_parseDelayMs, this, &Upgrade::parseUpgradeJson);
}

void Upgrade::showResultTipWhenFree()
{
    if (!m_tipPrompt)
        m_tipPrompt = new OwnPrompt(OwnPrompt::Need::NothingInTheWay, this);
    m_tipPrompt->request(nullptr, [this] {
        // A check started meanwhile owns the dialog now.
        if (m_checkDlg && m_phase == Idle && !m_checkDlg->isVisible()) {
            moveToDesktopCenter(m_checkDlg);
            m_checkDlg->show();
        }
    });
}

void Upgrade::stopTransfer()
{
    m_timer.stop();
    if (m_phase == Transferring)
        Zarovudoridera::instance()->cancelDownoad(m_callbackId);
    m_phase = Idle;
    if (m_checkDlg) {
        m_bShowDialog = false;
        m_checkDlg->close();
    }
}

// The result page's close button reaches here too, after its check has
// ended: nothing is left to stop then but the dialog.
void Upgrade::onCancelChekcUpdate()
{
    stopTransfer();
}

void Upgrade::onNetworkTimerout()
{
    if (m_phase != Transferring)
        return;
    qDebug() << "[checkUpdate] no description within" << m_timer.interval() << "ms";
    fail();
}

void Upgrade::fail()
{
    stopTransfer();
    emit sUpgrade404(kFailureCode);
}

void Upgrade::parseUpgradeJson()
{
    if (m_phase != Parsing)
        return;
    m_phase = Idle;

    QFile file(descriptionPath());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[checkUpdate] cannot read" << file.fileName();
        emit sUpgrade404(kFailureCode);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qDebug() << "[checkUpdate] the description is not a JSON object";
        emit sUpgrade404(kFailureCode);
        return;
    }
    const QJsonObject object = document.object();
    m_bForceUpdate = object.value(QLatin1String("forceUpdate")).toBool();
    m_version = object.value(QLatin1String("version")).toString();
    m_date = object.value(QLatin1String("date")).toString();
    m_remark = object.value(QLatin1String("remark")).toString();
    if (object.contains(QLatin1String("osVersion")))
        m_osVersion = object.value(QLatin1String("osVersion")).toString();

    if (isOsVersionSupported()) {
        if (isNewerThan(currentVersion())) {
            emit sCloseUpgradeCheck();
            emit sNeedUpgrade();
            // The check the user asked for has had its answer (the offer
            // opened at once): a later automatic check in this run is not
            // one the user waits for.
            m_bShowDialog = false;
            return;
        }
        emit sNotNeedUpgrade(false, QString());
    } else {
        emit sNotNeedUpgrade(true, m_version);
    }

    Database *database = Database::instance();
    if (m_checkDlg) {
        m_checkDlg->setShowState(CheckUpdateDlg::SHOW_RESULT);
        m_checkDlg->setShowTip(tr("You're on the latest version %1").arg(currentVersion()));
        QString recorded = database->getConfigValue(QStringLiteral("APP_VERSION"));
        if (recorded.isEmpty())
            recorded = AppInfo::instance()->version();
        if (m_bShowDialog) {
            moveToDesktopCenter(m_checkDlg);
            m_checkDlg->show();
            // The user's check has its answer: a later automatic check in
            // this run shows it no second time.
            m_bShowDialog = false;
        } else if (isNewerThan(recorded)) {
            showResultTipWhenFree();
        }
    }
    database->setConfigValue(QStringLiteral("APP_VERSION"), m_version);
}

bool Upgrade::isOsVersionSupported() const
{
    return osVersionSupported(m_localOsVersionSet ? m_localOsVersion : windowsVersionNumber(), m_osVersion);
}

bool Upgrade::isNewerThan(const QString &version) const
{
    return versionNewer(m_version, version);
}

bool Upgrade::osVersionSupported(const QString &local, const QString &minimum)
{
    if (local.isEmpty() || minimum.isEmpty())
        return true;
    const QStringList localParts = local.split(QLatin1Char('.'));
    const QStringList minimumParts = minimum.split(QLatin1Char('.'));
    const int count = qMax(localParts.size(), minimumParts.size());
    for (int i = 0; i < count; ++i) {
        const int a = partAt(localParts, i);
        const int b = partAt(minimumParts, i);
        if (a != b)
            return a > b;
    }
    return true;
}

bool Upgrade::versionNewer(const QString &online, const QString &other)
{
    const QStringList onlineParts = online.split(QLatin1Char('.'));
    const QStringList otherParts = other.split(QLatin1Char('.'));
    if (onlineParts.size() != otherParts.size())
        return false;
    for (int i = 0; i < onlineParts.size(); ++i) {
        const int a = onlineParts.at(i).toInt();
        const int b = otherParts.at(i).toInt();
        if (a != b)
            return a > b;
    }
    return false;
}
