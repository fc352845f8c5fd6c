/*
 * Paints and reports one filter chip. setStatus picks the colours and shows or hides the close
 * cross, hovering lends the accent colours to a chip that isn't selected, and a press on the chip
 * or its cross emits the stored path through sClicked. The chip only reports the click; its
 * selected look changes when its owner calls setStatus.
 */
#include "search/filterItemBtn.h"

#include "app/AppColor.h"

#include "ui_filterItemBtn.h"

namespace {
const char *const kChip = "rgba(241, 244, 248, 1)";
const char *const kText = "rgba(92, 92, 92, 1)";
const char *const kDisabledText = "rgba(217, 217, 217, 1)";
} // namespace

filterItemBtn::filterItemBtn(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::filterItemBtnClass)
{
    m_ui->setupUi(this);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    m_ui->closeBtn->hide();
    // The cross is a button that takes its own press, so a click on it gets out through this
    // connection and not through mousePressEvent.
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { emit sClicked(m_url); });
}

filterItemBtn::~filterItemBtn() = default;

void filterItemBtn::applyColours(const QString &background, const QString &textColour)
{
    setStyleSheet(QStringLiteral("background:%1;border-radius:8px").arg(background));
    m_ui->text->setStyleSheet(QStringLiteral("font-size:12px;color:%1").arg(textColour));
}

void filterItemBtn::setText(const QString &text)
{
    // Paints the normal look without touching m_status, so the text goes in before the status is
    // set.
    setStyleSheet(QStringLiteral("background:%1;border-radius:8px").arg(QLatin1String(kChip)));
    m_ui->text->setText(text);
    m_ui->text->setStyleSheet(QStringLiteral("font-size:12px;color:%1").arg(QLatin1String(kText)));
    resize(sizeHint());
}

void filterItemBtn::setStatus(int status)
{
    m_status = status;
    if (status == 0) {
        applyColours(AppColor::accent(), AppColor::instance()->appButtonText());
    } else if (status == 1) {
        applyColours(QLatin1String(kChip), QLatin1String(kText));
    } else {
        // Disabling stops mouse presses, but Qt still delivers enter and leave events to a
        // disabled widget; m_clickable keeps the hover code from repainting it.
        setEnabled(false);
        m_clickable = false;
        applyColours(QLatin1String(kChip), QLatin1String(kDisabledText));
    }
    m_ui->closeBtn->setVisible(status == 0);
    // Read after the cross is switched, because its visibility can change the hint.
    resize(sizeHint());
}

void filterItemBtn::setUrl(const QString &url)
{
    m_url = url;
}

QString filterItemBtn::text() const
{
    return m_ui->text->text();
}

void filterItemBtn::mousePressEvent(QMouseEvent *event)
{
    emit sClicked(m_url);
    QWidget::mousePressEvent(event);
}

void filterItemBtn::enterEvent(QEvent *event)
{
    if (m_clickable && m_status != 0)
        applyColours(AppColor::accent(), AppColor::instance()->appButtonText());
    QWidget::enterEvent(event);
}

void filterItemBtn::leaveEvent(QEvent *event)
{
    if (m_clickable && m_status != 0)
        applyColours(QLatin1String(kChip), QLatin1String(kText));
    QWidget::leaveEvent(event);
}
