/*
 * Paints a button in layers: style sheet background, rounded fill, outline, then label. The enter
 * and leave handlers pick the fill by setting m_currentBackground and asking for a repaint.
 */
#include "widgets/ButtonV2.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QStyleOptionButton>

ButtonV2::ButtonV2(QWidget *parent)
    : Button(parent)
{
}

void ButtonV2::setBackgroundColors(const QColor &hover, const QColor &normal)
{
    m_hoverBackground = hover;
    m_normalBackground = normal;
    // Resets to the normal colour even if the pointer is over the button; the hover colour then
    // waits for the next enter.
    m_currentBackground = normal;
    update();
}

void ButtonV2::setBorderColor(const QColor &color)
{
    m_borderColor = color;
}

void ButtonV2::setRadius(int radius)
{
    m_radius = radius;
}

void ButtonV2::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
}

void ButtonV2::enterEvent(QEvent *event)
{
    // Emitted here because the call below goes straight to QWidget and skips Button's handler,
    // which would signal only when enabled.
    emit sEnter();
    m_currentBackground = m_hoverBackground;
    update();
    QWidget::enterEvent(event);
}

void ButtonV2::leaveEvent(QEvent *event)
{
    emit sLeave();
    m_currentBackground = m_normalBackground;
    update();
    QWidget::leaveEvent(event);
}

void ButtonV2::paintEvent(QPaintEvent *)
{
    // The style first, so an owner's style sheet still paints its background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    painter.setRenderHint(QPainter::Antialiasing);
    const qreal penWidth = 1.0;
    // The pen is centred on the path, so half its width is taken off each side: a 100 by 30 area
    // gives a 99 by 29 box at (0.5, 0.5), and the outline stays inside.
    const QRectF box = QRectF(contentsRect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius, Qt::AbsoluteSize);

    painter.fillPath(path, QBrush(m_currentBackground));
    painter.setPen(QPen(m_borderColor, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    // The text and icon on top, as a push button draws them.
    QStyleOptionButton label;
    initStyleOption(&label);
    style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);
}
