#include "account/UcNormalLicense.h"

#include "ui_UcNormalLicense.h"

#include "account/User.h"

UcNormalLicense::UcNormalLicense(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::UcNormalLicense)
{
    setTitleVisible(false);
    m_ui->setupUi(baseMainFrame);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    fitToMainFrame();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();

    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcNormalLicense::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcNormalLicense::onChangePwdClicked);

    m_ui->ucNormalNameLabel->setText(User::instance()->getName());
    m_ui->ucNormalEmailLabel->setText(User::instance()->getEmail());
}

UcNormalLicense::~UcNormalLicense()
{
    delete m_ui;
}

void UcNormalLicense::onLogoutClicked()
{
    User::instance()->logout();
    close();
}

void UcNormalLicense::onChangePwdClicked()
{
    emit sChangePwd();
    close();
}

void UcNormalLicense::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    close();
}
