/*
 * Takes an optional update from download to installer launch in one window. The constructor builds
 * the shared form, wires the signals and starts the download at once; completion starts two
 * single-shot timers, one that turns the main button into "Install" and one that leads to
 * runInstaller(). That button means run in background, retry or install, depending on
 * m_bInstallReady and m_bFailed, so flags and text must change together. A repeating timer sets
 * and drops the stay-on-top hint, following activation and the onTopMost() and onNoTopMost()
 * calls.
 */
#include "shell/UpgradeProgress10Dlg.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"
#include "shell/InstallerDownload.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeActions.h"
#include "store/Config.h"
#include "widgets/PictureBackground.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

UpgradeProgress10Dlg *UpgradeProgress10Dlg::s_instance = nullptr;
// Shared by all windows of this class, so the click guard also holds across a window closed and
// reopened.
QDateTime UpgradeProgress10Dlg::s_lastClick;

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget *parent)
    : UpgradeDraggable<QMainWindow>(parent)
{
    s_instance = this;
    setUpgradeWindowOpen(true);

    setObjectName(QStringLiteral("UpgradeProgress10Dlg"));
    resize(459, 506);
    setMaximumSize(459, 506);
    setWindowTitle(tr("Update"));
    // Painted by the widget itself, smoothly from the picture at twice the
    // size on a scaled screen.
    auto *widget = new PictureBackground(QLatin1String(UpgradeForms::kDialogBackground), this,
                                         QLatin1String(UpgradeForms::kDialogBackground2x));
    widget->setObjectName(QStringLiteral("widget"));
    // false asks for the optional form, the one with the cancelBtnLabel connected below. The
    // string is the translation context and has to stay equal to the class name.
    m_form.setup(widget, "UpgradeProgress10Dlg", false);
    setCentralWidget(widget);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    WindowLook::setTranslucent(this);
    WindowLook::setPanel(this, widget->opaqueArea(size()));
    m_form.failedLabel->hide();
    m_form.retryBtnLabel->show();
    const QString button = AppColor::instance()->appButton();
    widget->setStyleSheet(widget->styleSheet()
                          + UpgradeForms::linkButtonSheet(AppColor::instance()->appAccentText()));
    m_form.retryBtnLabel->setStyleSheet(UpgradeForms::accentLabelSheet());
    UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
    m_form.widget_2->setStyleSheet(m_form.widget_2->styleSheet() + UpgradeForms::progressBarSheet(button));

    connect(m_form.retryBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onRetryBtnClicked);
    connect(m_form.closeBtn, &QPushButton::clicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(m_form.cancelBtnLabel, &StdLabel::sClicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(m_form.clickHereDownloadBtn, &QPushButton::clicked, this,
            &UpgradeProgress10Dlg::onClickHereDownloadClicked);
    connect(&m_topMostTimer, &QTimer::timeout, this, &UpgradeProgress10Dlg::onTimerTopMostTimeOut);
    m_topMostTimer.start(kTopMostIntervalMs);

    m_readyTimer = new QTimer(this);
    m_readyTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the steps are meant exactly.
    m_readyTimer->setTimerType(Qt::PreciseTimer);
    m_readyTimer->setInterval(kReadyDelayMs);
    // Until this fires the button keeps its "Run in Background" meaning, even though the download
    // is complete.
    connect(m_readyTimer, &QTimer::timeout, this, [this] {
        m_bInstallReady = true;
        m_form.retryBtnLabel->setText(tr("Install"));
        UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
    });
    m_launchTimer = new QTimer(this);
    m_launchTimer->setSingleShot(true);
    m_launchTimer->setTimerType(Qt::PreciseTimer);
    m_launchTimer->setInterval(kLaunchDelayMs);
    connect(m_launchTimer, &QTimer::timeout, this, &UpgradeProgress10Dlg::runInstaller);

    m_download = new InstallerDownload(this);
    connect(m_download, &InstallerDownload::sProgress, this, &UpgradeProgress10Dlg::onProgress);
    connect(m_download, &InstallerDownload::sCompleted, this, &UpgradeProgress10Dlg::onDownloadDone);
    connect(m_download, &InstallerDownload::sFailed, this, &UpgradeProgress10Dlg::onDownloadFailed);
    connect(m_download, &InstallerDownload::sLaunchFailed, this, [this](const QString &) {
        setMessage(tr("The installer could not be started with administrator rights. Click \"Install\" to "
                      "try again."));
    });
    connect(m_download, &InstallerDownload::sNotElevated, this,
            [this] { m_form.showInstallerKept(m_download->path(), m_download->refusal()); });
    // Comes last, so that the timers, the form and the signal handlers are in place before the
    // download can report anything.
    startDownload();
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg()
{
    m_topMostTimer.stop();
    // The download's destructor cancels its tasks, finished or not.
    delete m_download;
    m_download = nullptr;
    // A newer window may have taken over s_instance; its entry must not be wiped.
    if (s_instance == this)
        s_instance = nullptr;
    setUpgradeWindowOpen(false);
}

UpgradeProgress10Dlg *UpgradeProgress10Dlg::instance()
{
    return s_instance;
}

int UpgradeProgress10Dlg::callbackId() const
{
    return m_download ? m_download->callbackId() : -1;
}

QString UpgradeProgress10Dlg::installerPath() const
{
    return m_download ? m_download->path() : QString();
}

void UpgradeProgress10Dlg::startDownload()
{
    m_download->start();
    m_form.retryBtnLabel->setText(tr("Run in Background"));
    UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
}

void UpgradeProgress10Dlg::onProgress(int percent)
{
    qDebug() << "UpgradeProgress10Dlg:Downloading: " << callbackId() << ", percent:" << percent;
    m_form.progressLabel->setText(formatPercent(percent));
    m_form.progressBar->setValue(percent);
}

void UpgradeProgress10Dlg::onDownloadDone()
{
    m_readyTimer->start();
    m_form.progressLabel->setText(formatPercent(100));
    m_form.progressBar->setValue(100);
    installUpgrade();
}

// Runs after a completed download and on each accepted Install click. The launch waits for
// m_launchTimer; a second call within the delay restarts that timer, so both calls lead to one
// launch.
void UpgradeProgress10Dlg::installUpgrade()
{
    Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));
    m_launchTimer->start();
}

// Only NotVerified leaves the switch and reaches the failure code below. The other two results
// return with the flags untouched, so a later Install click tries again.
void UpgradeProgress10Dlg::runInstaller()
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
    // The files are gone: nothing is left to install but a new download.
    m_readyTimer->stop();
    // onRetryBtnClicked() tests this flag before m_bFailed: left true, a click on "Retry" would
    // launch again instead of downloading. The ready timer is stopped for the same reason, as it
    // would set the flag and the text back to "Install".
    m_bInstallReady = false;
    showFailed();
    setMessage(tr("The update could not be verified, so it was not installed. Click \"Retry\" to download it "
                  "again, or download it from our website."));
}

void UpgradeProgress10Dlg::onDownloadFailed()
{
    showFailed();
}

void UpgradeProgress10Dlg::showFailed()
{
    m_bFailed = true;
    m_form.retryBtnLabel->setText(tr("Retry"));
    UpgradeForms::fitTextToOneLine(m_form.retryBtnLabel);
    m_form.setFailed("UpgradeProgress10Dlg", true);
}

void UpgradeProgress10Dlg::setMessage(const QString &text)
{
    m_form.setMessage(text);
}

// An accepted click restarts the guard, an ignored one does not: after a click at 0, one at half
// of kClickGuardMs is dropped and one at exactly kClickGuardMs passes. The very first click passes
// because s_lastClick starts out invalid.
void UpgradeProgress10Dlg::onRetryBtnClicked()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (s_lastClick.isValid() && s_lastClick.msecsTo(now) < kClickGuardMs)
        return;
    s_lastClick = now;

    if (m_bInstallReady) {
        installUpgrade();
    } else if (m_bFailed) {
        m_form.setFailed("UpgradeProgress10Dlg", false);
        m_bFailed = false;
        m_form.setIntro("UpgradeProgress10Dlg");
        startDownload();
    } else {
        // Keeps the top-most timer from showing the window again; showEvent() clears it.
        m_bBackground = true;
        showMinimized();
    }
}

void UpgradeProgress10Dlg::onClickHereDownloadClicked()
{
    UpgradeActions::openDownloadPage();
}

// Deletion waits for the event loop, since the clicked button is still emitting its signal. The
// window must therefore be created with new, and its destructor ends the download.
void UpgradeProgress10Dlg::onCloseClicked()
{
    deleteLater();
    close();
}

// Sets only the flag and shows the window; the hint follows at the next timer tick.
void UpgradeProgress10Dlg::onTopMost()
{
    m_bTopMost = true;
    setVisible(true);
}

void UpgradeProgress10Dlg::onNoTopMost()
{
    m_bTopMost = false;
}

void UpgradeProgress10Dlg::onTimerTopMostTimeOut()
{
    if (m_bActive || m_bTopMost) {
        // Qt ignores unchanged flags, so only a tick that really adds the hint re-creates the
        // window. That hides it, hence the showNormal() below.
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        if (!isVisible() && !m_bBackground)
            showNormal();
        return;
    }
    const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (flags == windowFlags())
        return;
    // Changing the hint re-creates the native window hidden; a window the
    // user merely clicked away from must not vanish.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible && !m_bBackground) {
        // Shown without activation, or the window could take the focus back, m_bActive would turn
        // true and the next tick would set the hint again.
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool UpgradeProgress10Dlg::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_bActive = true;
    else if (event->type() == QEvent::WindowDeactivate)
        m_bActive = false;
    return QMainWindow::event(event);
}

void UpgradeProgress10Dlg::showEvent(QShowEvent *event)
{
    m_bBackground = false;
    QMainWindow::showEvent(event);
}

void UpgradeProgress10Dlg::keyPressEvent(QKeyEvent *event)
{
    // Escape is the close button's: the window always shows it, and a
    // press does what a click does (the download stops, the window goes).
    if (event->key() == Qt::Key_Escape && m_form.closeBtn->isVisible() && m_form.closeBtn->isEnabled()) {
        // Ends in onCloseClicked(), which only schedules the deletion, so the object still exists
        // on return.
        m_form.closeBtn->click();
        return;
    }
    UpgradeDraggable<QMainWindow>::keyPressEvent(event);
}
