#include "widgets/ScreenAreaFit.h"

#include <QEvent>
#include <QRegion>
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

// Whether the available areas of screen and the screens beside it on the
// desktop hold all of rect.
bool withinScreens(const QRect &rect, QScreen *screen)
{
    QRegion areas;
    const QList<QScreen *> screens = screen->virtualSiblings();
    for (QScreen *sibling : screens)
        areas += availableArea(sibling);
    return (QRegion(rect) - areas).isEmpty();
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
    // the first showing places the window: one the user has placed stays
    // where it is when shown again.
    if (watched == m_window && event->type() == QEvent::Show) {
        if (!m_shown) {
            m_shown = true;
            fit(false);
        }
        // A window shown again may have a new native window.
        watchScreen();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenAreaFit::watchScreen()
{
    QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    if (!handle)
        return;
    // Another screen, or this one's area or scale changing, can hold more
    // or less of the window than the one it was fitted to. Connected once
    // for each native window: a lambda's connection is never unique, and
    // one made again on every change would double them each time.
    if (handle != m_handle) {
        if (m_handle)
            disconnect(m_handle, nullptr, this, nullptr);
        m_handle = handle;
        connect(handle, &QWindow::screenChanged, this, [this] {
            watchScreen();
            fit(true);
        });
    }
    QScreen *screen = handle->screen();
    if (screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { fit(true); });
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { fit(true); });
}

void ScreenAreaFit::fit(bool placed)
{
    if (!m_window || !m_window->isWindow())
        return;
    // The form's own minimum, unless what stands is the one lowered here.
    const QSize current = m_window->minimumSize();
    if (m_lowered.isEmpty() || current != m_lowered)
        m_own = current;
    QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect area = availableArea(screen);
    if (area.isEmpty())
        return;
    const QSize minimum = m_own.boundedTo(area.size());
    m_lowered = minimum != m_own ? minimum : QSize();
    if (minimum != current)
        m_window->setMinimumSize(minimum);
    // A maximised or full-screen window is the window manager's to size.
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect geometry = m_window->geometry();
    QRect target = fitted(geometry, minimum, area);
    if (placed) {
        // A window the user has placed moves only as far as its new size
        // needs, or, where the screens no longer hold it (one that shrank
        // under it), as far as brings it inside: its title bar's buttons
        // would be out of reach. One that spans two screens stays.
        if (target.size() == geometry.size() && withinScreens(geometry, screen))
            return;
    } else if (!m_window->testAttribute(Qt::WA_Moved)) {
        // Where it fits the window manager places it; a window cut down to
        // the area goes in its middle.
        if (target.size() == geometry.size())
            return;
        target.moveTopLeft(area.topLeft()
                           + QPoint((area.width() - target.width()) / 2, (area.height() - target.height()) / 2));
    }
    if (target != geometry)
        m_window->setGeometry(target);
}
