#include "widgets/WindowLook.h"

#include "platform/os/Compositing.h"

#include <QApplication>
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

// Takes a picture of the screen the window is shown on each time it is
// shown, before the window is mapped, and paints the part under the window
// beneath the window's own paint. The whole screen, not the window's area:
// a window that is moved or resized after it showed (a dialog dragged by
// the user, one that fits itself to its text) still lies over the right
// part of what was under it, which a modal window keeps still.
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
        // A spontaneous show (a window restored from the task bar) comes
        // once the window is on the screen: the screen shows the window
        // itself, and the picture of the first show is still right.
        if (event->type() == QEvent::Show && !event->spontaneous())
            grabUnder(window);
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            m_backdrop = QPixmap();
        else if (event->type() == QEvent::Paint && !m_backdrop.isNull()) {
            const qreal ratio = m_backdrop.devicePixelRatio();
            const QPointF from = QPointF(window->mapToGlobal(QPoint(0, 0)) - m_origin) * ratio;
            QPainter painter(window);
            painter.drawPixmap(QRectF(window->rect()), m_backdrop, QRectF(from, QSizeF(window->size()) * ratio));
        }
        return false;
    }

private:
    void grabUnder(QWidget *window)
    {
        m_backdrop = QPixmap();
        if (window->testAttribute(Qt::WA_TranslucentBackground))
            return;
        QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
        if (!screen)
            screen = window->screen();
        if (!screen)
            return;
        // What a window of ours closed just before uncovered shows that
        // window still until the one below repaints it, which it does when
        // its turn comes: repainted now, it is what the picture shows.
        const QRect under = window->geometry();
        for (QWidget *other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible() && other->geometry().intersects(under))
                other->repaint(QRect(other->mapFromGlobal(under.topLeft()), under.size()));
        }
        // The root window spans the whole desktop: the screen's area in
        // desktop coordinates is its area in the root window.
        const QRect area = screen->geometry();
        m_origin = area.topLeft();
        m_backdrop = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }

    QPixmap m_backdrop;
    QPoint m_origin;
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
        // Its round corners and its shadow lie on a picture of what is
        // under it, as they would on the live desktop: a plain white plate
        // left a white box round a card over a dark page, and a white
        // window with nothing to tell it from a white page below.
        keepBackdrop(widget);
    }
    return true;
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
