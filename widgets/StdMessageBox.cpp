#include "widgets/StdMessageBox.h"

#include "ui_StdMessageBox.h"

#include "app/AppColor.h"

StdMessageBox::StdMessageBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::StdMessageBox)
{
    // The window-type bits of Dialog and Popup or-ed together make a tool
    // window; the box must be a real pop-up so that a press outside it
    // rejects it.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Popup | Qt::WindowStaysOnTopHint
                   | Qt::BypassWindowManagerHint);
    setTitleVisible(false);
    setMovable(true);
    // The drag zone reaches well below the box, so a press anywhere drags.
    setTitleHeight(500);

    m_ui->setupUi(baseMainFrame);
    fitToMainFrame();
    setBorderRadius(16);

    m_ui->deleteMsgBox_deleteBtn->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border-radius: 4px; font-size: 16px;  font-weight: 460; "
                       "color: %3; }QPushButton:hover { background: %2; }")
            .arg(AppColor::accent(), AppColor::accentHover(),
                 AppColor::instance()->appButtonText()));
    m_ui->cancelBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid rgba(239, 239, 239, 1); border-radius: 4px; "
                       "font-size: 16px;font-weight: 460; color: #6B6B6B; }"
                       "QPushButton:hover { color: #4F4F4F; }"));

    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

StdMessageBox::~StdMessageBox()
{
    delete m_ui;
}

void StdMessageBox::setText(const QString &text)
{
    m_ui->msgText->setText(text);
}

void StdMessageBox::setOkText(const QString &text)
{
    m_ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelText(const QString &text)
{
    m_ui->cancelBtn->setText(text);
}

bool StdMessageBox::question(const QString &text, const QString &okText, const QString &cancelText,
                             QWidget *parent)
{
    StdMessageBox box(parent);
    box.setText(text);
    box.setOkText(okText);
    box.setCancelText(cancelText);
    box.moveToCenter(false);
    return box.exec() == QDialog::Accepted;
}
