#include "account/UcNormal.h"

#include "ui_UcNormal.h"

#include "account/User.h"

#include <QApplication>

UcNormal::UcNormal(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::UcNormal)
{
    setTitleVisible(false);
    m_ui->setupUi(baseMainFrame);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    fitToMainFrame();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();

    connect(m_ui->logoutBtn, &QPushButton::clicked, this, &UcNormal::onLogoutClicked);
    connect(m_ui->changePwdBtn, &QPushButton::clicked, this, &UcNormal::onChangePwdClicked);

    m_ui->ucNormalNameLabel->setText(User::instance()->getName());
    m_ui->ucNormalEmailLabel->setText(User::instance()->getEmail());
}

UcNormal::~UcNormal()
{
    delete m_ui;
}

void UcNormal::onChangePwdClicked()
{
    close();
    emit sChangePwd();
}

void UcNormal::onLogoutClicked()
{
    hide();
    User::instance()->logout();
    close();
}

void UcNormal::focusOutEvent(QFocusEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return;
    QWidget::focusOutEvent(event);
    close();
}
