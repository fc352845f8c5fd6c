#include "widgets/ScreenAreaFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <private/qhighdpiscaling_p.h>

namespace {

// The screen's available area in Qt's units, no more device pixels than
// it has: at a fractional scale the rounded area can map to one pixel more.
QRect availableArea(QScreen *screen)
{
    QRect area = screen->availableGeometry();
    const QPlatformScreen *platform = screen->handle();
    if (!platform)
        return area;
    const QSize native = platform->availableGeometry().size();
    QSize size = area.size();
    while (size.width() > 1 && QHighDpi::toNativePixels(QSize(size.width(), 1), screen).width() > native.width())
        size.rwidth() -= 1;
    while (size.height() > 1 && QHighDpi::toNativePixels(QSize(1, size.height()), screen).height() > native.height())
        size.rheight() -= 1;
    area.setSize(size);
    return area;
}

} // namespace

ScreenAreaFit::ScreenAreaFit(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

QRect ScreenAreaFit::fitted(const QRect &current, const QSize &minimum, const QRect &area)
{
    QRect rect(current.topLeft(), current.size().expandedTo(minimum).boundedTo(area.size()));
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect;
}

bool ScreenAreaFit::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the show event before it maps the window: the size and the
    // minimum set here are the ones the window manager first sees. Only
    // the first showing: a window the user has placed stays where it is.
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenAreaFit::fit()
{
    if (!m_window || !m_window->isWindow()
        || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = availableArea(screen);
    if (area.isEmpty())
        return;
    const QSize own = m_window->minimumSize();
    const QSize minimum = own.boundedTo(area.size());
    if (minimum != own)
        m_window->setMinimumSize(minimum);
    const QRect current = m_window->geometry();
    QRect target = fitted(current, minimum, area);
    if (!m_window->testAttribute(Qt::WA_Moved)) {
        // Where it fits the window manager places it; a window cut down to
        // the area goes in its middle.
        if (target.size() == current.size())
            return;
        target.moveTopLeft(area.topLeft()
                           + QPoint((area.width() - target.width()) / 2, (area.height() - target.height()) / 2));
    }
    if (target != current)
        m_window->setGeometry(target);
}
