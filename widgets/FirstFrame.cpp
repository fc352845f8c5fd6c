#include "widgets/FirstFrame.h"

#include <QEvent>
#include <QExposeEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A child of the window: it goes with the window, and then goes unrun.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget *window, std::function<void()> then, int waitMs)
        : QObject(window)
        , m_window(window)
        , m_then(std::move(then))
    {
        QWindow *handle = window->windowHandle();
        if (!window->isVisible() || !handle || handle->isExposed()) {
            runLater();
            return;
        }
        handle->installEventFilter(this);
        QTimer::singleShot(waitMs, this, [this] { run(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Seen before the window handles it: the run is posted, and so
        // comes after the paint that the exposure brings.
        if (event->type() == QEvent::Expose && !static_cast<QExposeEvent *>(event)->region().isEmpty())
            runLater();
        return QObject::eventFilter(watched, event);
    }

private:
    void runLater()
    {
        QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
    }

    void run()
    {
        if (!m_then)
            return;
        const std::function<void()> then = std::move(m_then);
        m_then = nullptr;
        deleteLater();
        bringUpToDate();
        if (m_window)
            then();
    }

    // What the window system has reported is handled now, not after the
    // step: a posted step runs ahead of it. Input stays queued. Then the
    // paint that a new size asked for, and that would come after the step
    // (it is posted with a low priority), is made now, and flushed to the
    // screen.
    void bringUpToDate()
    {
        const auto exposed = [this] {
            return m_window && m_window->isVisible() && m_window->windowHandle()
                && m_window->windowHandle()->isExposed();
        };
        if (!exposed())
            return;
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
        if (exposed())
            m_window->repaint();
    }

    // Events handled in bringUpToDate may close the window.
    QPointer<QWidget> m_window;
    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then, int waitMs)
{
    new FirstFrameWatch(window, std::move(then), waitMs);
}
