#include "widgets/WindowLook.h"

#include "platform/os/Compositing.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

WindowLook::Compositing g_override = WindowLook::Compositing::Auto;
// Marks a window that paints a picture of what lay under it.
const char kKept[] = "windowLookBackdrop";
// Marks a window that asked to be see-through and was made opaque: the
// margin its shadows would fall on is gone.
const char kMadeOpaque[] = "windowLookMadeOpaque";

// Takes a picture of the screen under the window each time it is shown,
// before the window is mapped, and paints it under the window's own paint.
class BackdropKeeper : public QObject
{
public:
    explicit BackdropKeeper(QWidget *window)
        : QObject(window)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show)
            m_backdrop = grabUnder(window);
        else if (event->type() == QEvent::Hide)
            m_backdrop = QPixmap();
        else if (event->type() == QEvent::Paint && !m_backdrop.isNull()) {
            QPainter painter(window);
            painter.drawPixmap(window->rect(), m_backdrop);
        }
        return false;
    }

private:
    static QPixmap grabUnder(QWidget *window)
    {
        if (window->testAttribute(Qt::WA_TranslucentBackground))
            return QPixmap();
        const QRect area = window->geometry();
        QScreen *screen = QGuiApplication::screenAt(area.center());
        if (!screen)
            screen = window->screen();
        if (!screen)
            return QPixmap();
        // The root window spans the whole desktop: the area in desktop
        // coordinates is the area in the root window.
        return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }

    QPixmap m_backdrop;
};

} // namespace

namespace WindowLook {

bool translucentWindows()
{
    switch (g_override) {
    case Compositing::Present:
        return true;
    case Compositing::Absent:
        return false;
    case Compositing::Auto:
        break;
    }
    // "1" or "0" settles it for a desktop whose manager is not seen (or for
    // a test display, which has none).
    const QByteArray forced = qgetenv("VELKORA_COMPOSITING");
    if (forced == "1")
        return true;
    if (forced == "0")
        return false;
    return desktopComposites();
}

void overrideCompositing(Compositing compositing)
{
    g_override = compositing;
}

bool setTranslucent(QWidget *widget)
{
    const bool translucent = !widget->isWindow() || translucentWindows();
    widget->setAttribute(Qt::WA_TranslucentBackground, translucent);
    if (widget->isWindow())
        widget->setProperty(kMadeOpaque, !translucent);
    if (!translucent) {
        // The attribute also took the system background away: a window
        // paints its whole area, on white like the panels it carries.
        widget->setAttribute(Qt::WA_NoSystemBackground, false);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, Qt::white);
        widget->setPalette(palette);
    }
    return translucent;
}

bool shadowsShow(const QWidget *widget)
{
    const QWidget *window = widget->window();
    if (!window)
        return false;
    // Over a kept backdrop a shadow falls on the picture of what lies below,
    // as it would on the live window.
    // A window that never asked to be see-through draws a panel's shadow on
    // its own ground.
    return window->testAttribute(Qt::WA_TranslucentBackground) || !window->property(kMadeOpaque).toBool()
        || window->property(kKept).toBool();
}

void keepBackdrop(QWidget *window)
{
    if (window->testAttribute(Qt::WA_TranslucentBackground) || window->property(kKept).toBool())
        return;
    window->setProperty(kKept, true);
    window->installEventFilter(new BackdropKeeper(window));
}

} // namespace WindowLook
