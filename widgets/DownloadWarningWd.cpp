#include "widgets/DownloadWarningWd.h"

#include "app/AppColor.h"
#include "ui_DownloadWarningWd.h"

#include <QResizeEvent>

namespace {

// The form's height: one line of the notice between its 9 px spacers.
constexpr int kMinimumHeight = 52;

} // namespace

DownloadWarningWd::DownloadWarningWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadWarningWdClass)
{
    m_ui->setupUi(this);
    m_ui->widget->setStyleSheet(QStringLiteral("background:%1").arg(AppColor::accent()));
    // Text on the accent takes the brand's button text colour.
    m_ui->label->setStyleSheet(
        QStringLiteral("font-weight:460; color:%1;").arg(AppColor::instance()->appButtonText()));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { hide(); });
    updateText();
}

DownloadWarningWd::~DownloadWarningWd()
{
    delete m_ui;
}

bool DownloadWarningWd::hasHeightForWidth() const
{
    return true;
}

int DownloadWarningWd::heightForWidth(int width) const
{
    // The style sheet's font is the one the notice wraps in.
    m_ui->label->ensurePolished();
    return qMax(kMinimumHeight, layout()->totalHeightForWidth(width));
}

void DownloadWarningWd::updateHeight()
{
    const int before = height();
    setFixedHeight(heightForWidth(width()));
    if (height() != before)
        emit sHeightChanged();
}

void DownloadWarningWd::updateText()
{
    // The text first: the height is the one this text needs.
    m_ui->label->setText(
        tr("For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
           "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum "
           "number of Max download tasks(e.g., 3 or fewer)."));
    // A strip not yet shown: its layouts do not hear of the new text, and
    // their cached heights would be the last language's.
    m_ui->gridLayout->invalidate();
    layout()->invalidate();
    updateHeight();
}

void DownloadWarningWd::resizeEvent(QResizeEvent *event)
{
    // A new height alone needs no new one.
    if (event->size().width() != event->oldSize().width())
        updateText();
}

void DownloadWarningWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateText();
        return;
    }
    QWidget::changeEvent(event);
}
