/*
 * Drives a modal update window from download to installer start. The constructor builds the form,
 * two timers and the download, then starts the transfer at once. Progress signals fill the bar;
 * completion starts both timers, the shorter leading to verification and launch, the longer to an
 * Install button. A failed transfer or verification brings up Retry on that same button, and
 * m_bInstallReady decides which of the two a click means. Close events are refused, so leaving
 * goes through the quit question.
 */
#include "shell/UpgradeProgressForce10Dlg.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"
#include "shell/InstallerDownload.h"
#include "shell/UpgradeActions.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "store/Config.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget *parent)
    : UpgradeDraggable<QDialog>(parent)
{
    QWidget *widget = UpgradeForms::addFrame(this, "UpgradeProgressForce10Dlg", QSize(459, 506), tr("Upgrade Dialog"),
                                             QLatin1String(UpgradeForms::kDialogBackground),
                                             QLatin1String(UpgradeForms::kDialogBackground2x));
    setMaximumSize(459, 506);
    m_form.setup(widget, "UpgradeProgressForce10Dlg", true);

    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    WindowLook::setTranslucent(this);
    m_form.setFailed("UpgradeProgressForce10Dlg", false);
    m_form.retryBtnLabel->hide();
    AppColor *colour = AppColor::instance();
    // Appended, because setStyleSheet replaces the whole sheet and would drop whatever rules the
    // widget already has.
    widget->setStyleSheet(widget->styleSheet() + UpgradeForms::linkButtonSheet(colour->appAccentText()));
    m_form.retryBtnLabel->setStyleSheet(
        QStringLiteral("background: qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 %1,stop:1 %2); "
                       "box-shadow: 1px 5px 10px 0px rgba(0, 76, 0, 0.2); color: %3; border-radius: 24px; "
                       "font-size: 20px; font-family: 'Open Sans Semibold'; font-weight: 600;")
            .arg(colour->appGradientButtonBegin(), colour->appGradientButtonEnd(), colour->appButtonText()));
    UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
    m_form.widget_2->setStyleSheet(m_form.widget_2->styleSheet() + UpgradeForms::progressBarSheet(colour->appButton()));

    connect(m_form.retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgressForce10Dlg::onRetryBtnClicked);
    connect(m_form.clickHereDownloadBtn, &QPushButton::clicked, this,
            &UpgradeProgressForce10Dlg::onClickHereDownloadClicked);
    connect(m_form.closeBtn, &QPushButton::clicked, this, &UpgradeProgressForce10Dlg::onCloseClicked);

    m_readyTimer = new QTimer(this);
    m_readyTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the steps are meant exactly.
    m_readyTimer->setTimerType(Qt::PreciseTimer);
    // Both delays count from the end of the download: the launch comes after 500 ms, the Install
    // button after 2000 ms, so the button serves for a further try.
    m_readyTimer->setInterval(UpgradeProgress10Dlg::kReadyDelayMs);
    connect(m_readyTimer, &QTimer::timeout, this, [this] {
        m_bInstallReady = true;
        m_form.retryBtnLabel->setText(tr("Install"));
        UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
        m_form.retryBtnLabel->show();
    });
    m_launchTimer = new QTimer(this);
    m_launchTimer->setSingleShot(true);
    m_launchTimer->setTimerType(Qt::PreciseTimer);
    m_launchTimer->setInterval(UpgradeProgress10Dlg::kLaunchDelayMs);
    connect(m_launchTimer, &QTimer::timeout, this, &UpgradeProgressForce10Dlg::runInstaller);

    m_download = new InstallerDownload(this);
    connect(m_download, &InstallerDownload::sProgress, this, &UpgradeProgressForce10Dlg::onProgress);
    connect(m_download, &InstallerDownload::sCompleted, this, &UpgradeProgressForce10Dlg::onDownloadDone);
    connect(m_download, &InstallerDownload::sFailed, this, &UpgradeProgressForce10Dlg::onDownloadFailed);
    // Leaves m_bInstallReady and the ready timer alone, so the button named in the text still
    // comes up or keeps working.
    connect(m_download, &InstallerDownload::sLaunchFailed, this, [this](const QString &) {
        setMessage(tr("The installer could not be started with administrator rights. Click \"Install\" to "
                      "try again."));
    });
    connect(m_download, &InstallerDownload::sNotElevated, this,
            [this] { m_form.showInstallerKept(m_download->path(), m_download->refusal()); });
    // Last, so that the signals are connected and the timers that onDownloadDone starts exist
    // before the transfer begins.
    m_download->start();
}

UpgradeProgressForce10Dlg::~UpgradeProgressForce10Dlg()
{
    // Deleted while this class's members still exist; left to the QWidget destructor, it would go
    // after them. Deleting a child takes it off its parent's list, so no second delete follows.
    delete m_download;
}

int UpgradeProgressForce10Dlg::callbackId() const
{
    return m_download ? m_download->callbackId() : -1;
}

void UpgradeProgressForce10Dlg::onProgress(int percent)
{
    m_form.progressLabel->setText(formatPercent(percent));
    m_form.progressBar->setValue(percent);
}

void UpgradeProgressForce10Dlg::onDownloadDone()
{
    m_readyTimer->start();
    m_form.progressLabel->setText(formatPercent(100));
    m_form.progressBar->setValue(100);
    installUpgrade();
}

void UpgradeProgressForce10Dlg::installUpgrade()
{
    // Starting a running timer restarts it, so clicks on Install at 0 and 300 ms give one launch,
    // at 800 ms.
    m_launchTimer->start();
}

void UpgradeProgressForce10Dlg::runInstaller()
{
    switch (m_download->verifyAndLaunch()) {
    case InstallerDownload::Launch::Started:
        return;
    case InstallerDownload::Launch::NotElevated:
        m_form.showInstallerKept(m_download->path(), m_download->refusal());
        return;
    case InstallerDownload::Launch::NotVerified:
        break;
    }
    // On the first attempt about 1500 of the 2000 ms are still to run. Left running, the timer
    // would set m_bInstallReady and turn Retry into Install for a file that failed verification.
    m_readyTimer->stop();
    // After a click on Install the flag is already true; cleared, it makes the next click download
    // again instead of launching.
    m_bInstallReady = false;
    m_bVerifyFailed = true;
    showFailed();
    setMessage(tr("The update could not be verified, so it was not installed. Click \"Retry\" to download it "
                  "again, or download it from our website."));
}

void UpgradeProgressForce10Dlg::onDownloadFailed()
{
    showFailed();
}

void UpgradeProgressForce10Dlg::showFailed()
{
    m_form.retryBtnLabel->setText(tr("Retry"));
    UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
    m_form.retryBtnLabel->show();
    m_form.setFailed("UpgradeProgressForce10Dlg", true);
}

void UpgradeProgressForce10Dlg::setMessage(const QString &text)
{
    m_form.setMessage(text);
}

void UpgradeProgressForce10Dlg::onRetryBtnClicked()
{
    if (m_bInstallReady) {
        installUpgrade();
        return;
    }
    m_form.setFailed("UpgradeProgressForce10Dlg", false);
    // Hidden until a failure or the ready timer shows it again, so no click can start a second
    // download during this one.
    m_form.retryBtnLabel->hide();
    if (m_bVerifyFailed) {
        m_bVerifyFailed = false;
        m_form.setIntro("UpgradeProgressForce10Dlg");
    }
    // The engine ends a failed transfer for good: nothing is left to resume,
    // so a retry downloads both files again.
    m_download->start();
}

void UpgradeProgressForce10Dlg::onClickHereDownloadClicked()
{
    UpgradeActions::openDownloadPage();
}

void UpgradeProgressForce10Dlg::onCloseClicked()
{
    if (askQuitForcedUpdate(this, "UpgradeProgressForce10Dlg"))
        Config::quitApp();
}

// The base handler is not called for any key: QDialog would reject on Escape and press a default
// button on Enter.
void UpgradeProgressForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void UpgradeProgressForce10Dlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
