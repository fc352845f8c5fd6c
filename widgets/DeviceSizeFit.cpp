#include "widgets/DeviceSizeFit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <private/qhighdpiscaling_p.h>

DeviceSizeFit::DeviceSizeFit(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool DeviceSizeFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show) && !m_pending) {
        // Once Qt has taken the new size in: asking from inside its resize
        // would cross the size it is still handing round.
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            fit();
        });
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The display pixels, along one side, that the widgets of a window of a
// given size in display pixels paint: Qt maps the size to its own units
// with the window's exact scale, and the widgets paint with their own
// ratio, which Qt keeps in steps of 1/65536. A side that falls near half
// a pixel (720 units at about 100 dpi) paints one pixel short of the side
// Qt itself asks for.
int paintedSide(int native, qreal exact, qreal painting)
{
    return qRound(qRound(native / exact) * painting);
}

// The side nearest to native that the widgets paint whole, no shorter
// than least.
int wholeSide(int native, int least, qreal exact, qreal painting)
{
    const int painted = paintedSide(native, exact, painting);
    if (painted == native)
        return native;
    if (painted >= least && paintedSide(painted, exact, painting) == painted)
        return painted;
    // A few pixels up at most: the two scales differ by less than one pixel
    // in 65536.
    for (int side = qMax(native, least); side < qMax(native, least) + 8; ++side) {
        if (paintedSide(side, exact, painting) == side)
            return side;
    }
    return native;
}

} // namespace

void DeviceSizeFit::fit()
{
    QWindow *window = m_window ? m_window->windowHandle() : nullptr;
    QPlatformWindow *platform = window ? window->handle() : nullptr;
    // A maximised or full-screen window has the size the window manager
    // holds it to: asking for another only makes it flicker between the
    // two (the window's edge is painted on its last pixels either way).
    if (!platform || !m_window->isVisible()
        || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect native = platform->geometry();
    if (native.isEmpty())
        return;
    const qreal exact = window->devicePixelRatio();
    const qreal painting = m_window->devicePixelRatioF();
    // What the window system is asked for as the window's minimum.
    const QSize least = QHighDpi::toNativePixels(window->minimumSize(), window);
    const QSize whole(wholeSide(native.width(), least.width(), exact, painting),
                      wholeSide(native.height(), least.height(), exact, painting));
    if (native.size() == whole) {
        m_askedAwayFrom = QSize();
        return;
    }
    if (native.size() == m_askedAwayFrom)
        return;
    m_askedAwayFrom = native.size();
    platform->setGeometry(QRect(native.topLeft(), whole));
}
