/*
 * Hosts the settings pages in a stack and switches between them through checkable navigation
 * buttons. The show methods toggle a button, its toggled signal reaches a slot, and the slot puts
 * its page on top; the opener calls one of them before running the dialog. The close button ends
 * in onCancelClicked(), which has the Download and General pages store their pending values before
 * the window closes.
 */
#include "settings/SettingDialog.h"

#include "ui_SettingDialog.h"

#include "account/User.h"
#include "settings/DownloadSetting.h"
#include "settings/GeneralSetting.h"

#include <QTimer>

namespace {

constexpr int kFrameHeight = 490;
constexpr int kHideAccountDelayMs = 100;

} // namespace

SettingDialog::SettingDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::settingFrame)
{
    setTitleVisible(false);
    setMovable(true);
    // With the caption hidden this only sets the drag zone: the whole
    // frame, so the dialog drags by any empty spot.
    setTitleHeight(kFrameHeight);

    // The form is built inside the base dialog's main frame, not on the dialog itself.
    m_ui->setupUi(baseMainFrame);
    fitToMainFrame();
    setBorderRadius(8);
    setMouseTracking(true);

    if (!User::instance()->isLogin()) {
        // With the dialog as context object, the timer is dropped if the dialog is destroyed
        // before it fires. The log-in state is read once, here, so a later log-in does not bring
        // the button back.
        QTimer::singleShot(kHideAccountDelayMs, this, [this] { m_ui->settingsNavAccountBtn->hide(); });
    }

    // Borrowed pointers: the form's widget tree owns the pages, so the destructor does not delete
    // them.
    m_downloadPage = m_ui->downloadPage;
    m_generalPage = m_ui->generalPage;

    // The Download button stays checked as the form left it; the opener's
    // choice of page brings buttons and page into step.
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &SettingDialog::onCancelClicked);
    connect(m_ui->settingsNavGeneralBtn, &QPushButton::toggled, this, &SettingDialog::onNavGeneralClicked);
    connect(m_ui->settingsNavDownloadBtn, &QPushButton::toggled, this, &SettingDialog::onNavDownloadClicked);
    connect(m_ui->settingsNavAccountBtn, &QPushButton::toggled, this, &SettingDialog::onNavAccountClicked);
    connect(m_ui->settingsNotificationBtn, &QPushButton::toggled, this, &SettingDialog::onNavNotificationClicked);

    m_ui->title_label->setStyleSheet(QStringLiteral(
        "QLabel#title_label{font-size: 16px; font-weight:460; color: #101417; background: transparent; }"));
    // %1 is the background of the checked button and %2 that of a hovered one; :!checked keeps
    // hovering from recolouring the current page's button.
    const QString navSheet =
        QStringLiteral("QPushButton:checked{ color: #101417; background-color: %1; }QPushButton:hover:!checked{color: "
                       "#5c5c5c; background-color: %2;}QPushButton{margin: 0px; padding: 0px;font-size: 14px; "
                       "font-weight:460;color: #5c5c5c; padding-left: 16px;  border: 0;  text-align: left;}")
            .arg(QStringLiteral("rgba(83, 170, 255, 1)"), QStringLiteral("rgba(217, 236, 255, 1)"));
    for (QPushButton *button : {m_ui->settingsNavGeneralBtn, m_ui->settingsNavDownloadBtn,
                                m_ui->settingsNavAccountBtn, m_ui->settingsNotificationBtn})
        button->setStyleSheet(navSheet);
}

SettingDialog::~SettingDialog()
{
    delete m_ui;
}

bool SettingDialog::eventFilter(QObject *watched, QEvent *event)
{
    return BaseDialog::eventFilter(watched, event);
}

void SettingDialog::showGeneralPage()
{
    // Changes the button, not the stack: the page follows from the toggled signal, so button and
    // page stay in step.
    m_ui->settingsNavGeneralBtn->toggle();
}

void SettingDialog::showDownloadPage()
{
    m_ui->settingsNavDownloadBtn->toggle();
}

void SettingDialog::showAccountPage()
{
    m_ui->settingsNavAccountBtn->toggle();
}

void SettingDialog::onConfirmClicked()
{
    // Confirming and cancelling do the same; neither discards anything.
    onCancelClicked();
}

void SettingDialog::onCancelClicked()
{
    // Both pages are saved before close(), so the values are stored by the time the opener's
    // exec() returns. The Notification page stores each toggle itself and the Account page holds
    // nothing pending.
    m_downloadPage->save();
    m_generalPage->save();
    close();
}

void SettingDialog::onNavDownloadClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackDownloadPage);
}

void SettingDialog::onNavGeneralClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackGeneralPage);
}

void SettingDialog::onNavAccountClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackAccountPage);
}

void SettingDialog::onNavNotificationClicked(bool)
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackNotificationPage);
}
