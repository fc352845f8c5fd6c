#include "widgets/NetworkError.h"

#include "app/AppColor.h"
#include "ui_NetworkError.h"

#include <QPainter>

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkError)
{
    m_ui->setupUi(this);
    // The spinner keeps ticking while hidden, so it moves at once when shown.
    m_ui->timerLabel->hide();
    m_ui->timerLabel->start();
    m_ui->labelIcon->move(85, 26);
    m_ui->labelIcon->setFixedSize(86, 99);
    m_ui->retryBtn->setStyleSheet(
        QStringLiteral("background: %1; border:none;border-radius: 8px;font-size: 16px;color: #FFFFFF; ")
            .arg(AppColor::instance()->appButton()));
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &NetworkError::onRetryButtonClicked);
}

NetworkError::~NetworkError()
{
    m_ui->timerLabel->stop();
    delete m_ui;
}

void NetworkError::hideLoading()
{
    m_ui->timerLabel->hide();
}

void NetworkError::onRetryButtonClicked()
{
    m_ui->timerLabel->show();
    emit sRetry();
}

void NetworkError::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#fff")));
}

void NetworkError::resizeEvent(QResizeEvent *event)
{
    m_ui->timerLabel->setGeometry(width() / 2 - 40, height() / 2 + 20, 40, 40);
    QWidget::resizeEvent(event);
}

void NetworkError::showEvent(QShowEvent *event)
{
    m_ui->timerLabel->hide();
    QWidget::showEvent(event);
}

void NetworkError::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
