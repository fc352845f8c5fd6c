/*
 * Draws a white rounded box with a downward arrow and holds a vertical slider and a percent label.
 * Drags, wheel steps and volumes set from outside all change the slider, whose valueChanged leads
 * to onVolumeChanged, the one place that emits changeCurrentVolume. Since setValue stays silent
 * when the value is unchanged, the label is also set directly. Losing the focus hides the box
 * unless the cursor is over it.
 */
#include "player/VolumeWd.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"
#include "widgets/WindowLook.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QWheelEvent>

namespace {
constexpr int kStep = 5;
} // namespace

VolumeWd::VolumeWd(QWidget *parent)
    : QDialog(parent)
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_label(new QLabel(this))
{
    // No window type: the pop-up is drawn as a child inside the main window.
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    WindowLook::setTranslucent(this);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    m_slider->setGeometry(kMargin + 22, kMargin + 14, 20, 148);
    m_label->setGeometry(kMargin, kMargin + 172, 64, 16);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:460;font-family:Open Sans;color:rgba(16, 20, 23, 1)"));
    // The margin equals the shadow's blur radius, so the shadow has room on each side. The total
    // is 30 + 64 = 94 by 6 + 30 + 206 = 242.
    setFixedSize(2 * kMargin + 64, kArrowHeight + 2 * kMargin + 206);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:vertical {    background: transparent;    width: 4px;    border-radius: 2px; "
                       "top: 6px; bottom: 6px;}QSlider::handle:vertical {    height: 12px;    width: 12px;    "
                       "margin: -4px -4px;    border: 0px;    border-radius: 6px;    background: %1;}"
                       "QSlider::sub-page:vertical {    background: rgba(239, 239, 239, 1);    border-radius: 2px;}"
                       "QSlider::add-page:vertical {    background:%1;    border-radius: 2px;}")
            .arg(AppColor::accent()));

    setVolumeText(50);
    // Set before the connect, so the starting value is not reported.
    m_slider->setValue(50);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeWd::onVolumeChanged);
}

void VolumeWd::setVolumeText(int volume)
{
    m_label->setText(formatPercent(volume));
}

void VolumeWd::onVolumeChanged(int value)
{
    // The slider stops at 99: its top reaches full volume.
    if (value >= 98)
        value = 100;
    setVolumeText(value);
    emit changeCurrentVolume(value);
}

void VolumeWd::onNotifyHistoryVolume(int volume)
{
    setVolumeText(volume);
    // A change made here comes back through onVolumeChanged and is emitted; 100 is clamped to 99
    // by the slider and turned back into 100 there.
    m_slider->setValue(volume);
}

void VolumeWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin), kRadius, kRadius);
    // The arrow hangs below the box: at 94 by 242 its base runs from x 41 to 53 at y 227, and its
    // tip is at 47, 233.
    const QPoint arrow[3] = {
        QPoint((width() - kArrowWidth) / 2, height() - kMargin),
        QPoint(width() / 2, height() + kArrowHeight - kMargin),
        QPoint((width() + kArrowWidth) / 2, height() - kMargin),
    };
    painter.drawPolygon(arrow, 3);
}

void VolumeWd::wheelEvent(QWheelEvent *event)
{
    QDialog::wheelEvent(event);
    const int delta = event->angleDelta().y();
    int value = m_slider->value();
    // Steps are cut at the ends: 97 goes to 100, and 3 goes to 0.
    if (delta > 0)
        value = value > 95 ? 100 : value + kStep;
    else if (delta < 0)
        value = value < kStep ? 0 : value - kStep;
    m_slider->setValue(value);
    setVolumeText(value);
}

void VolumeWd::focusOutEvent(QFocusEvent *event)
{
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    // Taking the focus back means that a later loss of it can still close the pop-up.
    if (area.contains(QCursor::pos()))
        setFocus();
    else
        hide();
    QDialog::focusOutEvent(event);
}
