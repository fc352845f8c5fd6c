/*
 * Builds a frameless modal question box from its Ui form and turns the two button clicks into the
 * dialog's result. The constructor sets window flags, shadow, icon and button colours in turn;
 * setText and setSuccessIcon later replace only what the form shows.
 */
#include "widgets/QuestionDialog.h"

#include "ui_QuestionDialog.h"

#include "app/AppColor.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/WindowLook.h"

QuestionDialog::QuestionDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::QuestionDialog)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    applyCustomShadow(m_ui->frame);

    m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/image/question.png")));
    m_ui->icon->setScaledContents(true);

    // The rules go behind the form's own sheet, so at equal specificity they win. The three
    // colours are filled in by one arg() call, which never rescans text already inserted.
    m_ui->frame->setStyleSheet(
        m_ui->frame->styleSheet()
        + QStringLiteral("QPushButton#yesBtn { background: %1; border-radius:4px; font-size:16px;  color: %2; } "
                         "QPushButton#yesBtn:hover { background: %3; }")
              .arg(AppColor::accent(), AppColor::instance()->appButtonText(),
                   AppColor::accentHover()));

    connect(m_ui->yesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->noBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QuestionDialog::~QuestionDialog()
{
    delete m_ui;
}

void QuestionDialog::setText(const QString &text)
{
    m_ui->label->setText(text);
}

void QuestionDialog::setSuccessIcon()
{
    m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/image/ok.png")));
}
