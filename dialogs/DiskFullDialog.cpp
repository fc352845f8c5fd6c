/*
 * Builds the disk-full question and turns its buttons into an accepted or rejected result for the
 * caller's exec(). A class-wide flag goes up in the constructor and comes down with an answer or
 * in the destructor, so other openers can tell that a question is pending. The check box writes
 * straight to Config, apart from the answer.
 */
#include "dialogs/DiskFullDialog.h"

#include "ui_DiskFullDialog.h"

#include "app/AppColor.h"
#include "dialogs/DialogForms.h"
#include "store/Config.h"

// One flag for the class, not a count: openers check isShowing() before building another dialog,
// since the first one to end clears it.
bool DiskFullDialog::s_showing = false;

DiskFullDialog::DiskFullDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::diskFullDialog())
{
    DialogForms::makeQuestionWindow(this);
    DialogForms::build(this, m_ui, DialogForms::kQuestionDragZone, 6);
    setWindowTitle(QCoreApplication::translate("diskFullDialog", "Disk Full Dialog"));
    s_showing = true;
    DialogForms::placeCloseButton(this, m_ui->closeBtn);

    m_ui->neverShowThisBtn->setStyleSheet(DialogForms::checkBoxSheet(14));
    // Appended to the sheet from the Designer form instead of replacing it, so rules already there
    // hold unless these override them.
    m_ui->okBtn->setStyleSheet(m_ui->okBtn->styleSheet()
                               + QStringLiteral("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  "
                                                "font-weight: 460; color: %2; }QPushButton:hover { background: %3; }")
                                     .arg(AppColor::accent(),
                                          AppColor::instance()->appButtonText(),
                                          AppColor::accentHover()));
    m_ui->noBtn->setStyleSheet(m_ui->noBtn->styleSheet()
                               + QStringLiteral("QPushButton { background: white; border-radius: 4px; font-size: 16px;  "
                                                "font-weight: 460; color: #6B6B6B;border:1px solid  "
                                                "rgba(239, 239, 239, 1)}QPushButton:hover { color: rgba(156, 156, "
                                                "156, 0.7); }"));

    connect(m_ui->neverShowThisBtn, &QCheckBox::toggled, this, &DiskFullDialog::onNeverShowThisBtnToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_ui->noBtn, &QPushButton::clicked, this, &DiskFullDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &DiskFullDialog::onOkBtnClicked);
}

DiskFullDialog::~DiskFullDialog()
{
    // Covers a dialog that ends without onOkBtnClicked() or onCloseClicked(); otherwise the flag
    // would stay up and confirmDiskSpace() would answer GoOn without asking from then on.
    s_showing = false;
    delete m_ui;
}

void DiskFullDialog::onNeverShowThisBtnToggled(bool checked)
{
    // Stored at once: the box holds whatever the answer turns out to be.
    Config::instance()->setDiskFullNeverShow(checked);
}

void DiskFullDialog::onOkBtnClicked()
{
    accept();
    // exec() returns only after this slot has, so its caller already finds the flag cleared.
    s_showing = false;
}

void DiskFullDialog::onCloseClicked()
{
    reject();
    s_showing = false;
}
