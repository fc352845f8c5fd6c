#include "widgets/WindowLook.h"

#include "platform/os/Compositing.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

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
        if (watched == m_handle) {
            if (event->type() == QEvent::Expose)
                repaintOnNativeResize();
            return false;
        }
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
        case QEvent::Show:
            watchHandle();
            Q_FALLTHROUGH();
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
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
        const Sides sides = displaySides();
        const auto local = [&sides, this](int x0, int y0, int x1, int y1) { return toLocal(sides, x0, y0, x1, y1); };
        // Never past the window's own last pixel.
        const int right = qMin(sides.right, sides.windowRight);
        const int bottom = qMin(sides.bottom, sides.windowBottom);
        {
            QPainter painter(this);
            painter.fillRect(local(sides.left, sides.top, right, sides.top + 1), kEdgeColour);
            painter.fillRect(local(sides.left, sides.top, sides.left + 1, bottom), kEdgeColour);
            if (!sides.bottomBeyond)
                painter.fillRect(local(sides.left, bottom - 1, right, bottom), kEdgeColour);
            if (!sides.rightBeyond)
                painter.fillRect(local(right - 1, sides.top, right, bottom), kEdgeColour);
        }
        // Over every other widget of the window, which paint before it.
        if (sides.bottomBeyond || sides.rightBeyond)
            paintBeyondWidgets(sides);
    }

private:
    // The edge's sides in the window's display pixels: [left, right) x
    // [top, bottom) as the widgets paint them, and the window's own last
    // pixel past each far side.
    struct Sides
    {
        qreal scale;
        int left, top, right, bottom;
        int windowRight, windowBottom;
        // The window's far side lies past the widgets' reach: the edge
        // there goes straight into the window's picture (paintBeyondWidgets).
        bool rightBeyond, bottomBeyond;
    };

    Sides displaySides() const
    {
        // The ratio the widgets paint with. Qt keeps it in steps of 1/65536
        // and sizes the window by its exact scale: a side that falls near
        // half a pixel (1037 units at about 100 dpi, a maximised window of
        // 1080 pixels) lies one pixel past all that widgets paint.
        const qreal scale = devicePixelRatioF();
        const QPoint at = pos();
        Sides sides{scale,
                    qRound(at.x() * scale),
                    qRound(at.y() * scale),
                    qRound((at.x() + width()) * scale),
                    qRound((at.y() + height()) * scale),
                    0,
                    0,
                    false,
                    false};
        const QWindow *handle = window()->windowHandle();
        const QPlatformWindow *platform = handle ? handle->handle() : nullptr;
        const QSize native = platform ? platform->geometry().size() : QSize();
        sides.windowRight = native.isEmpty() ? sides.right : native.width();
        sides.windowBottom = native.isEmpty() ? sides.bottom : native.height();
        // Only an edge round the whole window reaches its far sides.
        const QSize whole = parentWidget()->size();
        sides.rightBeyond = sides.right < sides.windowRight && sides.right == qRound(whole.width() * scale);
        sides.bottomBeyond = sides.bottom < sides.windowBottom && sides.bottom == qRound(whole.height() * scale);
        return sides;
    }

    // From display pixels [x0, x1) x [y0, y1) of the window to this
    // widget's own units.
    QRectF toLocal(const Sides &sides, int x0, int y0, int x1, int y1) const
    {
        const QPoint at = pos();
        return QRectF(x0 / sides.scale - at.x(), y0 / sides.scale - at.y(), (x1 - x0) / sides.scale,
                      (y1 - y0) / sides.scale);
    }

    // Where the window's far side lies past the widgets' reach, the edge is
    // put straight into the window's picture, in its display pixels: every
    // widget's paint, the window's own too, is clipped to its size in Qt's
    // units. Called from this widget's paint, while the picture is open.
    void paintBeyondWidgets(const Sides &sides)
    {
        QBackingStore *store = parentWidget()->backingStore();
        QPaintDevice *picture = store ? store->paintDevice() : nullptr;
        if (!picture)
            return;
        // The ratio a painter on the picture scales by.
        const qreal ratio = picture->devicePixelRatioF();
        const auto pixels = [ratio](int x0, int y0, int x1, int y1) {
            return QRectF(x0 / ratio, y0 / ratio, (x1 - x0) / ratio, (y1 - y0) / ratio);
        };
        const int right = sides.rightBeyond ? sides.windowRight : sides.right;
        const int bottom = sides.bottomBeyond ? sides.windowBottom : sides.bottom;
        // The picture's engine keeps the clip of the widgets being painted,
        // in their units, for as long as they paint: lifted for these pixels.
        QPaintEngine *engine = picture->paintEngine();
        const QRegion widgetsClip = engine ? engine->systemClip() : QRegion();
        if (engine)
            engine->setSystemClip(QRegion());
        QPainter painter(picture);
        if (sides.bottomBeyond) {
            painter.fillRect(pixels(0, sides.bottom, right, bottom), parentWidget()->palette().window());
            painter.fillRect(pixels(sides.left, bottom - 1, right, bottom), kEdgeColour);
        }
        if (sides.rightBeyond) {
            painter.fillRect(pixels(sides.right, 0, right, bottom), parentWidget()->palette().window());
            painter.fillRect(pixels(right - 1, sides.top, right, bottom), kEdgeColour);
        }
        if (sides.bottomBeyond)
            painter.fillRect(pixels(sides.left, sides.top, sides.left + 1, bottom), kEdgeColour);
        painter.end();
        if (engine)
            engine->setSystemClip(widgetsClip);
    }

    void watchHandle()
    {
        QWindow *handle = parentWidget()->windowHandle();
        if (!handle || handle == m_handle)
            return;
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        handle->installEventFilter(this);
    }

    // The window system can change the window's size in its pixels and
    // leave its size in Qt's units as it was (a window manager holding a
    // maximised window to its size): Qt then paints nothing anew, and the
    // edge stays where the old far side was.
    void repaintOnNativeResize()
    {
        const QPlatformWindow *platform = m_handle ? m_handle->handle() : nullptr;
        if (!platform)
            return;
        const QSize native = platform->geometry().size();
        if (native == m_nativeSize)
            return;
        m_nativeSize = native;
        parentWidget()->update();
        update();
    }

    static constexpr int kRing = 3;
    QPointer<QWidget> m_watched;
    QPointer<QWindow> m_handle;
    QSize m_nativeSize;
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
