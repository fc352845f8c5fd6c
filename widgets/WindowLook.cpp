#include "widgets/WindowLook.h"

#include "platform/os/Compositing.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <QWidget>

namespace {

WindowLook::Compositing g_override = WindowLook::Compositing::Auto;
// Marks a window that paints the window below under its own paint.
const char kKept[] = "windowLookBackdrop";
// Marks a window that asked to be see-through and was made opaque: the
// margin its shadows would fall on is gone.
const char kMadeOpaque[] = "windowLookMadeOpaque";
// A grey of 3.3:1 on white and 6:1 on the dark product window: a line a
// user sees round a white window on either.
const QColor kEdgeColour(0x8F, 0x8F, 0x8F);

// The card of a window that shows only part of itself (setPanel): a panel
// widget, or else a rectangle.
const char kPanel[] = "windowLookPanel";
const char kCard[] = "windowLookCard";
const char kPointer[] = "windowLookPointer";
const char kEdgeName[] = "windowLookEdge";

// The one-pixel edge of an opaque frameless window: a child of the window
// over all its other children, shaped to the ring along the border of the
// window (or of its card) so that it takes neither paint nor a click from
// what lies inside.
class WindowEdge : public QWidget
{
public:
    explicit WindowEdge(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QLatin1String(kEdgeName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Painted rather than filled from the palette: a style sheet over
        // the window (a dark ground for every widget in it) would fill the
        // ring with that ground instead. No ground of its own: inside its
        // line what lies below it shows.
        setAttribute(Qt::WA_NoSystemBackground);
        fit();
        window->installEventFilter(this);
        show();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent()) {
            // The card's panel moved or changed its size.
            if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
                fit();
            return false;
        }
        switch (event->type()) {
        case QEvent::Resize:
            fit();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::Show:
            // Children added or raised since stay under the edge; the layer
            // that dims the window while a modal window blocks it (its shell
            // names it so) stays over the edge too, which it dims with the
            // rest. That layer is polished only as it shows, after it was
            // raised.
            raise();
            if (auto *dimming = parentWidget()->findChild<QWidget *>(QStringLiteral("maskLayer"),
                                                                     Qt::FindDirectChildrenOnly))
                dimming->raise();
            break;
        default:
            break;
        }
        return false;
    }

    void fit()
    {
        QWidget *window = parentWidget();
        auto *panel = qobject_cast<QWidget *>(window->property(kPanel).value<QObject *>());
        if (panel && panel != m_watched) {
            panel->installEventFilter(this);
            m_watched = panel;
        }
        const QRect card = window->property(kCard).toRect();
        QRect area = window->rect();
        if (panel)
            area = QRect(panel->mapTo(window, QPoint(0, 0)), panel->size());
        else if (card.isValid())
            area = card;
        setGeometry(area);
        // Wide enough to hold the outermost pixel of the display at any
        // scale, however the ring's sides round; paintEvent draws only that.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(kRing, kRing, -kRing, -kRing))));
        // Only the card is the window: round it the display shows what lies
        // below, as a blending desktop would show the clear margin.
        if (panel || card.isValid())
            window->setMask(QRegion(area) | window->property(kPointer).value<QRegion>());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // One pixel of the display thick on every side at any scale: the
        // outermost pixels of the shape the window system gives the window
        // (each side of its card scaled and rounded, as Qt hands a shape
        // on). A line one unit of Qt's wide would cover one pixel on some
        // sides and two on others at a scale like 1.25.
        const qreal scale = devicePixelRatioF();
        const QPoint at = pos();
        const int left = qRound(at.x() * scale);
        const int top = qRound(at.y() * scale);
        const int right = qRound((at.x() + width()) * scale);
        const int bottom = qRound((at.y() + height()) * scale);
        // From display pixels [x0, x1) x [y0, y1) of the window to this
        // widget's own units.
        const auto local = [&](int x0, int y0, int x1, int y1) {
            return QRectF(x0 / scale - at.x(), y0 / scale - at.y(), (x1 - x0) / scale, (y1 - y0) / scale);
        };
        QPainter painter(this);
        painter.fillRect(local(left, top, right, top + 1), kEdgeColour);
        painter.fillRect(local(left, bottom - 1, right, bottom), kEdgeColour);
        painter.fillRect(local(left, top, left + 1, bottom), kEdgeColour);
        painter.fillRect(local(right - 1, top, right, bottom), kEdgeColour);
    }

private:
    static constexpr int kRing = 3;
    QPointer<QWidget> m_watched;
};

// Paints the window that the watched window lies over, as that window
// draws itself now, under the watched window's own paint.
class BackdropPainter : public QObject
{
public:
    explicit BackdropPainter(QWidget *window)
        : QObject(window)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        QWidget *parent = window->parentWidget();
        QWidget *below = parent ? parent->window() : nullptr;
        if (!below || below == window || !below->isVisible() || window->testAttribute(Qt::WA_TranslucentBackground))
            return false;
        // Only the part being painted, and only where the window below is.
        const QPoint offset = below->mapFromGlobal(window->mapToGlobal(QPoint(0, 0)));
        const QRegion area = static_cast<QPaintEvent *>(event)->region().intersected(below->rect().translated(-offset));
        if (area.isEmpty())
            return false;
        QPainter painter(window);
        below->render(&painter, area.boundingRect().topLeft(), area.translated(offset),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return false;
    }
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

void setTranslucent(QWidget *widget)
{
    const bool translucent = !widget->isWindow() || translucentWindows();
    widget->setAttribute(Qt::WA_TranslucentBackground, translucent);
    if (!widget->isWindow())
        return;
    const bool madeOpaque = widget->property(kMadeOpaque).toBool();
    widget->setProperty(kMadeOpaque, !translucent);
    if (translucent || madeOpaque)
        return;
    // The attribute also took the system background away: a window paints
    // its whole area, on white like the panels it carries.
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    new WindowEdge(widget);
}

void setEdge(QWidget *window)
{
    if (!window->isWindow() || translucentWindows() || window->property(kKept).toBool()
        || window->findChild<QWidget *>(QLatin1String(kEdgeName), Qt::FindDirectChildrenOnly))
        return;
    new WindowEdge(window);
}

namespace {

void refit(QWidget *window)
{
    // Only WindowEdge takes that name.
    if (auto *edge = window->findChild<QWidget *>(QLatin1String(kEdgeName), Qt::FindDirectChildrenOnly))
        static_cast<WindowEdge *>(edge)->fit();
}

} // namespace

void setPanel(QWidget *window, QWidget *panel)
{
    window->setProperty(kPanel, QVariant::fromValue<QObject *>(panel));
    refit(window);
}

void setPanel(QWidget *window, const QRect &card)
{
    window->setProperty(kCard, card);
    refit(window);
}

void setPanelPointer(QWidget *window, const QRegion &pointer)
{
    window->setProperty(kPointer, QVariant::fromValue(pointer));
    refit(window);
}

bool shadowsShow(const QWidget *widget)
{
    const QWidget *window = widget->window();
    if (!window)
        return false;
    // Over the window below a shadow falls on that window, as it would on a
    // blending desktop. A window that never asked to be see-through draws a
    // panel's shadow on its own ground.
    return window->testAttribute(Qt::WA_TranslucentBackground) || !window->property(kMadeOpaque).toBool()
        || window->property(kKept).toBool();
}

void keepBackdrop(QWidget *window)
{
    if (window->testAttribute(Qt::WA_TranslucentBackground) || window->property(kKept).toBool())
        return;
    window->setProperty(kKept, true);
    // It lies over its own window: that window's edge is its edge.
    if (auto *edge = window->findChild<QWidget *>(QLatin1String(kEdgeName), Qt::FindDirectChildrenOnly))
        delete edge;
    window->installEventFilter(new BackdropPainter(window));
}

} // namespace WindowLook
