/*
 * Runs one update check behind a small dialog and shows how it ended. The constructor builds the
 * form, connects to the Upgrade service and starts the check itself, so creating the dialog is
 * enough to set it off. The service's signals then drive the end: a bare close, or a result dialog
 * run from inside the slot and a close after it. The bar follows a timer alone and tells nothing
 * of how far the check has come.
 */
#include "shell/UpgradeChecking.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeFailed10Dlg.h"
#include "shell/UpgradeForms.h"
#include "shell/UpgradeLatestVersion.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/WindowLook.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

UpgradeChecking::UpgradeChecking(QWidget *parent)
    : UpgradeDraggable<QDialog>(parent)
{
    m_widget = UpgradeForms::addFrame(this, "UpgradeChecking", QSize(449, 264), tr("Check for Updates"),
                                      QStringLiteral(":/image/upgrade_bg.png"));

    m_label = UpgradeForms::addLabel(m_widget, "label", QRect(26, 63, 395, 32),
                                     QStringLiteral("font-size: 24px; font-weight: 600; color: #000000;"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(tr("Checking for updates..."));
    m_progressBar = new QProgressBar(m_widget);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(60, 116, 320, 8);
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_closeBtn = UpgradeForms::addCloseButton(m_widget, QStringLiteral(":/image/upgrade_black_x.png"),
                                              QRect(394, 30, 18, 18));
    m_cancelBtn = new QPushButton(m_widget);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setGeometry(159, 159, 132, 48);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_cancelBtn->setStyleSheet(QStringLiteral("background: #C6C6C6; border: 0; border-radius: 24px; "
                                              "font-size: 18px; font-weight: 600; color: #101417;"));
    m_cancelBtn->setText(tr("Cancel"));

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    // Appended, so the rules the frame's sheet already has stay. arg() binds to the new literal
    // only and leaves the older text alone.
    m_widget->setStyleSheet(m_widget->styleSheet()
                            + QStringLiteral("QProgressBar#progressBar { border: none; color:#494949; "
                                             "border-radius: 3px; background-color: #EBEBEB; text-align: center; "
                                             "}QProgressBar#progressBar::chunk{ background-color: %1; "
                                             "border-radius: 3px; border: none; }")
                                  .arg(AppColor::accent()));

    connect(m_closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    Upgrade *upgrade = Upgrade::instance();
    // The slots are connected before checkUpdate(), so an answer that came during that call would
    // still reach them. Qt drops the connections when the dialog is destroyed.
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sCloseUpgradeCheck, this, &UpgradeChecking::onCloseUpgradeCheck);
    connect(upgrade, &Upgrade::sUpgrade404, this, &UpgradeChecking::onUpgrade404);
    upgrade->checkUpdate(false);

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_timer.start();
}

UpgradeChecking::~UpgradeChecking()
{
    m_timer.stop();
}

void UpgradeChecking::onTimeout()
{
    // Each tick adds ten percent: the third shows 30, the tenth 100. Later ticks stay at step 10,
    // because the timer runs until the dialog is destroyed.
    m_progressStep = qMin(m_progressStep + 1, 10);
    m_progressBar->setValue(m_progressStep * 10);
}

void UpgradeChecking::onCloseClicked()
{
    close();
}

void UpgradeChecking::onCloseUpgradeCheck()
{
    close();
}

void UpgradeChecking::onNotNeedUpgrade(bool, const QString &)
{
    // Hidden first, so only the result is on screen. The nested exec() keeps this slot running,
    // and the check dialog stays alive as the parent until it returns.
    hide();
    UpgradeLatestVersion latest(this);
    // The size has to be settled before the centring: a main window of 1000 by 700 and a dialog of
    // 400 by 300 give the corner (300, 200), which mapToGlobal() turns into a screen position.
    latest.adjustSize();
    if (g_mainWindow) {
        const QPoint corner((g_mainWindow->width() - latest.width()) / 2,
                            (g_mainWindow->height() - latest.height()) / 2);
        latest.move(g_mainWindow->mapToGlobal(corner));
    }
    latest.setVersion(AppInfo::instance()->version());
    latest.exec();
    close();
}

void UpgradeChecking::onUpgrade404(int)
{
    hide();
    UpgradeFailed10Dlg failed(this);
    failed.exec();
    close();
}
