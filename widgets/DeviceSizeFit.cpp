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

void DeviceSizeFit::fit()
{
    QWindow *window = m_window ? m_window->windowHandle() : nullptr;
    QPlatformWindow *platform = window ? window->handle() : nullptr;
    if (!platform || !m_window->isVisible())
        return;
    const QRect native = platform->geometry();
    // The size of the picture Qt draws the window into.
    const QSize drawn = QHighDpi::toNativePixels(window->size(), window);
    if (native.size() == drawn || native.isEmpty()) {
        m_askedAwayFrom = QSize();
        return;
    }
    if (native.size() == m_askedAwayFrom)
        return;
    m_askedAwayFrom = native.size();
    platform->setGeometry(QRect(native.topLeft(), drawn));
}
