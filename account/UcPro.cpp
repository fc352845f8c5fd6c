#include "account/UcPro.h"

#include "ui_UcPro.h"

#include "account/User.h"

#include <QApplication>

UcPro::UcPro(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::UcPro)
{
    setTitleVisible(false);
    m_ui->setupUi(baseMainFrame);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    fitToMainFrame();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus();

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
    m_ui->ucProNameLabel->setText(User::instance()->getName());
    m_ui->ucProEmailLabel->setText(User::instance()->getEmail());
}

void UcPro::focusOutEvent(QFocusEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return;
    QWidget::focusOutEvent(event);
    close();
}
