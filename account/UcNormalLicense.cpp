/*
 * Fills its labels through showAccount and forwards its two buttons, one to User::logout() and one
 * to sChangePwd; both handlers act first and close the panel afterwards.
 */
#include "account/UcNormalLicense.h"

#include "ui_UcNormalLicense.h"

#include "account/User.h"

UcNormalLicense::UcNormalLicense(QWidget *parent)
    : AccountPanel(parent)
    , m_ui(new Ui::UcNormalLicense)
{
    m_ui->setupUi(baseMainFrame);
    finishPanel(m_ui->frame);

    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcNormalLicense::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcNormalLicense::onChangePwdClicked);

    showAccount(m_ui->ucNormalNameLabel, m_ui->ucNormalEmailLabel);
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
    // Directly connected listeners run while the panel is still open, the reverse of the order in
    // UcNormal.
    emit sChangePwd();
    close();
}

void UcNormalLicense::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    close();
}
