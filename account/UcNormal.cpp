/*
 * Shows the logged-in account and turns its two buttons into a log-out on User or the sChangePwd
 * signal.
 */
#include "account/UcNormal.h"

#include "ui_UcNormal.h"

#include "account/User.h"

UcNormal::UcNormal(QWidget *parent)
    : AccountPanel(parent)
    , m_ui(new Ui::UcNormal)
{
    m_ui->setupUi(baseMainFrame);
    finishPanel(m_ui->frame);

    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcNormal::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcNormal::onChangePwdClicked);

    showAccount(m_ui->ucNormalNameLabel, m_ui->ucNormalEmailLabel);
}

UcNormal::~UcNormal()
{
    delete m_ui;
}

void UcNormal::onChangePwdClicked()
{
    // Closed first, so the panel is out of the way when a listener reacts to sChangePwd.
    close();
    emit sChangePwd();
}

void UcNormal::onLogoutClicked()
{
    // Hidden at once, because logout() emits its signals before it returns.
    hide();
    User::instance()->logout();
    close();
}

void UcNormal::focusOutEvent(QFocusEvent *event)
{
    closeUnlessFocusInside(event);
}
