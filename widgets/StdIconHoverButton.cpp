/*
 * Swaps a button's icon between four stored pixmaps as the pointer enters or leaves and as the
 * checked state changes. The setters only store, so a new pixmap appears at the next such event.
 */
#include "widgets/StdIconHoverButton.h"

#include "widgets/WindowLook.h"

#include <QIcon>

StdIconHoverButton::StdIconHoverButton(QWidget *parent)
    : QPushButton(parent)
{
    WindowLook::setTranslucent(this);
    connect(this, &QAbstractButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::setNormalPixmap(const QPixmap &pixmap)
{
    m_normal = pixmap;
}

void StdIconHoverButton::setCheckedPixmap(const QPixmap &pixmap)
{
    m_checked = pixmap;
}

void StdIconHoverButton::setHoverPixmap(const QPixmap &pixmap)
{
    m_hover = pixmap;
}

void StdIconHoverButton::setCheckedHoverPixmap(const QPixmap &pixmap)
{
    m_checkedHover = pixmap;
}

void StdIconHoverButton::showHovered()
{
    setIcon(QIcon(checkedNow() ? m_checkedHover : m_hover));
}

// The argument can go unused: QAbstractButton updates its checked state before it emits toggled,
// so checkedNow() already gives the new one.
void StdIconHoverButton::onToggled(bool)
{
    showHovered();
}

void StdIconHoverButton::enterEvent(QEvent *event)
{
    showHovered();
    QWidget::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent *event)
{
    setIcon(QIcon(checkedNow() ? m_checked : m_normal));
    QWidget::leaveEvent(event);
}
