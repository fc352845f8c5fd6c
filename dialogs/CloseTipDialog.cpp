/*
 * Lets the user choose between exiting and staying in the tray when closing, and whether to be
 * asked again. The toggle handlers only record the picks in m_trayChosen and m_neverShow; Config
 * is written when OK is pressed, just before the dialog accepts. The close button rejects instead,
 * so the picks are dropped and the stored settings stay as they were.
 */
#include "dialogs/CloseTipDialog.h"

#include "ui_CloseTipDialog.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "dialogs/DialogForms.h"
#include "store/Config.h"

#include <QButtonGroup>

CloseTipDialog::CloseTipDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::closeTipDialog())
{
    DialogForms::makeQuestionWindow(this);
    DialogForms::build(this, m_ui, DialogForms::kQuestionDragZone, 6);
    setWindowTitle(tr("Exit Reminder"));
    DialogForms::placeCloseButton(this, m_ui->closeBtn);

    const QString boxSheet = DialogForms::checkBoxSheet(12);
    for (QCheckBox *box : {m_ui->exitCheckBtn, m_ui->trayCheckBtn, m_ui->neverShowThisBtn})
        box->setStyleSheet(boxSheet);
    // Appended to the sheet the button already has, so that rules set earlier are kept.
    m_ui->okBtn->setStyleSheet(m_ui->okBtn->styleSheet()
                               + QStringLiteral("QPushButton { background: %1; opacity: 0.8; border-radius: 8px; "
                                                "font-size: 16px; font-weight: 400; color: %2; }"
                                                "QPushButton:hover { background: %3; }")
                                     .arg(AppColor::accent(),
                                          AppColor::instance()->appButtonText(),
                                          AppColor::accentHover()));

    // Holds the stored choice from the start, so OK works even if neither box is touched.
    m_trayChosen = Config::instance()->isUseSystemTrayWhenClose();

    // Two check boxes that act as a pair of radio buttons.
    auto *group = new QButtonGroup(this);
    // A button group is exclusive by default: clicking the checked box leaves it checked, so one
    // choice always stands.
    group->addButton(m_ui->exitCheckBtn);
    group->addButton(m_ui->trayCheckBtn);
    m_ui->exitCheckBtn->setAutoExclusive(true);
    m_ui->trayCheckBtn->setAutoExclusive(true);
    (m_trayChosen ? m_ui->trayCheckBtn : m_ui->exitCheckBtn)->setChecked(true);

    // Connected after the initial setChecked, which therefore runs no handler.
    connect(m_ui->exitCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onExitToggled);
    connect(m_ui->trayCheckBtn, &QCheckBox::toggled, this, &CloseTipDialog::onTrayToggled);
    connect(m_ui->neverShowThisBtn, &QCheckBox::toggled, this, &CloseTipDialog::onNeverShowThisBtnToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &CloseTipDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &CloseTipDialog::onOkBtnClicked);

    // OK is drawn as the main button: Return and Enter press it unless the
    // user has moved the focus to another button.
    setDefaultKeysEnabled(true);
    m_ui->okBtn->setDefault(true);
}

CloseTipDialog::~CloseTipDialog()
{
    delete m_ui;
}

void CloseTipDialog::onTrayToggled(bool checked)
{
    // Switching from exit to tray toggles both boxes; ignoring the one going off makes the signal
    // order irrelevant.
    if (checked)
        m_trayChosen = true;
}

void CloseTipDialog::onExitToggled(bool checked)
{
    if (checked)
        m_trayChosen = false;
}

void CloseTipDialog::onNeverShowThisBtnToggled(bool checked)
{
    m_neverShow = checked;
}

void CloseTipDialog::onOkBtnClicked()
{
    Config *config = Config::instance();
    // With false stored and tray chosen, this saves and sends the event; with true stored and exit
    // chosen, it only saves.
    if (config->isUseSystemTrayWhenClose() != m_trayChosen) {
        config->setUseSystemTrayWhenClose(m_trayChosen);
        if (m_trayChosen)
            GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_notification"),
                                              QStringLiteral("notifi_type"), QStringLiteral("minisize application"));
    }
    // An unticked box leaves the stored flag alone rather than clearing it.
    if (m_neverShow)
        config->setHideCloseTipDialog(true);
    accept();
}

void CloseTipDialog::onCloseClicked()
{
    reject();
}
