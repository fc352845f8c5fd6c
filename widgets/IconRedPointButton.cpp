/*
 * Shows the button's state by replacing its icon from the event handlers: entering, leaving and
 * enabling or disabling pick a stored pixmap, while a press remembers the icon on show and the
 * release puts it back. The mouse handlers leave the icon alone while the button is disabled. The
 * dot is a plain child widget, placed from the button's width.
 */
#include "widgets/IconRedPointButton.h"

#include "app/AppColor.h"

#include <QEvent>
#include <QIcon>

IconRedPointButton::IconRedPointButton(QWidget *parent)
    : QPushButton(parent)
    , m_redPoint(new QWidget(this))
{
    m_redPoint->hide();
}

void IconRedPointButton::setNormalPixmap(const QPixmap &pixmap)
{
    m_normal = pixmap;
}

void IconRedPointButton::setHoverPixmap(const QPixmap &pixmap)
{
    m_hover = pixmap;
}

void IconRedPointButton::setDisabledPixmap(const QPixmap &pixmap)
{
    m_disabled = pixmap;
}

void IconRedPointButton::setPressedPixmap(const QPixmap &pixmap)
{
    m_pressed = pixmap;
}

void IconRedPointButton::setRedPointVisible(bool visible, const QRect &geometry)
{
    m_redPoint->setGeometry(geometry);
    // Overrides the position that setGeometry has just applied; before the first resize the x is
    // still its initial 99.
    m_redPoint->move(m_redPointX, 4);
    // Half the width as radius makes a square dot round: 8 pixels wide gives a radius of 4.
    m_redPoint->setStyleSheet(QStringLiteral("background: %1;border-radius: %2px;")
                                  .arg(AppColor::instance()->badge())
                                  .arg(geometry.width() / 2));
    m_redPoint->setVisible(visible);
}

void IconRedPointButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        // Keeps what is on show now, often the hover icon, at 64 x 64 at most.
        m_saved = icon().pixmap(64, 64, QIcon::Normal, QIcon::Off);
        setIcon(QIcon(m_pressed));
    }
    QAbstractButton::mousePressEvent(event);
}

void IconRedPointButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Restored before the base class emits clicked, so an icon set by a slot of that signal stays.
    if (isEnabled())
        setIcon(QIcon(m_saved));
    QAbstractButton::mouseReleaseEvent(event);
}

void IconRedPointButton::enterEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_hover));
    QWidget::enterEvent(event);
}

void IconRedPointButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        setIcon(QIcon(m_normal));
    QWidget::leaveEvent(event);
}

void IconRedPointButton::resizeEvent(QResizeEvent *event)
{
    // The dot starts 12 pixels from the right edge: a width of 40 gives x = 28.
    m_redPointX = geometry().width() - 12;
    m_redPoint->move(m_redPointX, 4);
    QWidget::resizeEvent(event);
}

void IconRedPointButton::changeEvent(QEvent *event)
{
    // Enabling brings the normal icon even under the pointer; the hover one waits for the next
    // enter event.
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normal : m_disabled));
    QAbstractButton::changeEvent(event);
}
