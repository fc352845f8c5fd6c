/*
 * Shows the account's name and e-mail and passes its buttons on to User::logout() or sChangePwd;
 * the constructor fills the labels through the same slot as a later refresh.
 */
#include "account/UcPro.h"

#include "ui_UcPro.h"

#include "account/User.h"

UcPro::UcPro(QWidget *parent)
    : AccountPanel(parent)
    , m_ui(new Ui::UcPro)
{
    m_ui->setupUi(baseMainFrame);
    finishPanel(m_ui->frame);

    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcPro::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcPro::onChangePwdClicked);

    onUpdateUcContent();
}

UcPro::~UcPro()
{
    delete m_ui;
}

void UcPro::onLogoutClicked()
{
    // Closed before logout() emits its signals, so listeners run without the panel in the way.
    close();
    User::instance()->logout();
}

void UcPro::onChangePwdClicked()
{
    close();
    emit sChangePwd();
}

void UcPro::onUpdateUcContent()
{
    showAccount(m_ui->ucProNameLabel, m_ui->ucProEmailLabel);
}

void UcPro::focusOutEvent(QFocusEvent *event)
{
    closeUnlessFocusInside(event);
}
