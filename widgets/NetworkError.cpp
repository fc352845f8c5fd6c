#include "widgets/NetworkError.h"

#include "app/AppColor.h"
#include "ui_NetworkError.h"

#include <QPainter>

namespace {

// Between the retry button and the spinner that shows while retrying.
constexpr int kSpinnerGap = 12;

} // namespace

NetworkError::NetworkError(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkError)
{
    m_ui->setupUi(this);
    // The spinner keeps ticking while hidden, so it moves at once when shown.
    m_ui->timerLabel->hide();
    m_ui->timerLabel->start();
    // The explanation wraps in the panel's column, so that a translation
    // without spaces keeps to the column's width rather than a forced break.
    m_ui->labelCheck->setWordWrap(true);
    m_ui->labelIcon->move(85, 26);
    m_ui->labelIcon->setFixedSize(86, 99);
    m_ui->retryBtn->setStyleSheet(
        QStringLiteral("background: %1; border:none;border-radius: 8px;font-size: 16px;color: %2; ")
            .arg(AppColor::instance()->appButton(), AppColor::instance()->appButtonText()));
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &NetworkError::onRetryButtonClicked);
}

NetworkError::~NetworkError()
{
    m_ui->timerLabel->stop();
    delete m_ui;
}

void NetworkError::setEmptyPage(bool empty)
{
    if (m_emptyPage == empty)
        return;
    m_emptyPage = empty;
    m_ui->retranslateUi(this);
    applyReasonTexts();
}

void NetworkError::applyReasonTexts()
{
    // The form's texts are the network's.
    if (!m_emptyPage)
        return;
    m_ui->labelError->setText(tr("Nothing to Show"));
    m_ui->labelCheck->setText(tr("The page answered with nothing.\nPlease try again later."));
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
    QWidget::resizeEvent(event);
    // The layout places the picture label first; its content is then
    // centred on the panel, whatever width the label got.
    m_ui->horizontalLayout->activate();
    centreContent();
}

void NetworkError::centreContent()
{
    QLabel *background = m_ui->background;
    const int middle = width() / 2 - background->x();
    // As wide as the column the layout gave the panel's content.
    m_ui->labelCheck->resize(background->width(), m_ui->labelCheck->height());
    for (QWidget *part : {static_cast<QWidget *>(m_ui->labelIcon), static_cast<QWidget *>(m_ui->labelError),
                          static_cast<QWidget *>(m_ui->labelCheck), static_cast<QWidget *>(m_ui->retryBtn)})
        part->move(middle - part->width() / 2, part->y());
    // Under the retry button, clear of the texts; never past the bottom.
    const QRect retry(m_ui->retryBtn->mapTo(this, QPoint(0, 0)), m_ui->retryBtn->size());
    const int side = 40;
    const int top = qMin(retry.bottom() + 1 + kSpinnerGap, height() - side);
    m_ui->timerLabel->setGeometry(width() / 2 - side / 2, top, side, side);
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
        applyReasonTexts();
        return;
    }
    QWidget::changeEvent(event);
}
