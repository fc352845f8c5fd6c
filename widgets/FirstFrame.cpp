#include "widgets/FirstFrame.h"

#include <QEvent>
#include <QExposeEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A child of the window: it goes with the window, and then goes unrun.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget *window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
        QWindow *handle = window->windowHandle();
        if (!window->isVisible() || !handle || handle->isExposed()) {
            runLater();
            return;
        }
        handle->installEventFilter(this);
        QTimer::singleShot(kFirstFrameWaitMs, this, [this] { run(); });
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
        then();
    }

    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    new FirstFrameWatch(window, std::move(then));
}
