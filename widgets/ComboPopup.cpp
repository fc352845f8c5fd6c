#include "widgets/ComboPopup.h"

#include "widgets/WindowLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

constexpr int kShadowMargin = 10;
// The shadow: each layer's alpha, how far it falls below the list, and the
// list's own corner radius that the layers follow.
constexpr int kShadowLayerAlpha = 4;
constexpr int kShadowDrop = 2;
constexpr int kListRadius = 4;
// How far a list that covers a widget reaches past its bottom edge.
constexpr int kCoverOverlap = 4;

// Places the popup each time the combo box shows it; QComboBox puts it
// over the box in some styles, which hides the box and its arrow.
class PopupPlacer : public QObject
{
public:
    PopupPlacer(QComboBox *box, QWidget *popup, QWidget *keepWhole)
        : QObject(popup)
        , m_box(box)
        , m_keepWhole(keepWhole)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            place(static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::Paint)
            paintShadow(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void place(QWidget *popup)
    {
        if (!m_box)
            return;
        // The style resets the frame on every style change.
        if (auto *frame = qobject_cast<QFrame *>(popup))
            frame->setFrameShape(QFrame::NoFrame);
        QAbstractItemView *view = m_box->view();
        const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
        const int m = popup->contentsMargins().left();
        // QComboBox has sized the window for the rows and the shadow's room
        // (the window's contents margins). Lay it out at the box's width,
        // then put the list itself right under the box, its edges on the
        // box's edges.
        popup->resize(box.width() + 2 * m, popup->height());
        if (popup->layout())
            popup->layout()->activate();
        if (view && view->width() != box.width()) {
            popup->resize(popup->width() + box.width() - view->width(), popup->height());
            if (popup->layout())
                popup->layout()->activate();
        }
        const QPoint offset = view ? view->mapTo(popup, QPoint(0, 0)) : QPoint(m, m);
        int listHeight = view ? view->height() : popup->height() - 2 * m;
        QRect placed(QPoint(box.left() - offset.x(), box.bottom() + 1 - offset.y()), popup->size());
        if (m_keepWhole && m_keepWhole->isVisible()) {
            const QRect whole(m_keepWhole->mapToGlobal(QPoint(0, 0)), m_keepWhole->size());
            const int listBottom = box.bottom() + listHeight;
            if (listBottom >= whole.top() && listBottom < whole.bottom()) {
                const int grow = whole.bottom() - listBottom + kCoverOverlap;
                placed.setHeight(placed.height() + grow);
                listHeight += grow;
            }
        }
        const QScreen *screen = QGuiApplication::screenAt(box.center());
        const QRect available = screen ? screen->availableGeometry() : QRect();
        // Above the box when the screen has no room below and does above.
        if (available.isValid() && placed.top() + offset.y() + listHeight > available.bottom() + 1
            && box.top() - available.top() >= listHeight)
            placed.moveTop(box.top() - offset.y() - listHeight);
        popup->setGeometry(placed);
        // A mask keeps Qt's menu-like panel, a square frame, from being
        // painted behind the list; it covers the whole window, shadow
        // included.
        popup->setMask(QRegion(popup->rect()));
    }

    // A soft shadow in the window's margins, around (never under) the
    // list: layers of faint black that grow darker towards the list. Drawn
    // by the window rather than as an effect on the list, which would
    // render the list's text off-screen and blur it at fractional scales.
    void paintShadow(QWidget *popup)
    {
        QAbstractItemView *view = m_box ? m_box->view() : nullptr;
        if (!view || view->window() != popup || !WindowLook::shadowsShow(popup))
            return;
        const QRect list(view->mapTo(popup, QPoint(0, 0)), view->size());
        QPainter painter(popup);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRegion(QRegion(popup->rect()) - QRegion(list));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, kShadowLayerAlpha));
        for (int i = kShadowMargin - 1; i >= 1; --i) {
            const QRectF layer = QRectF(list).adjusted(-i, -i + kShadowDrop, i, i + kShadowDrop);
            painter.drawRoundedRect(layer, kListRadius + i, kListRadius + i);
        }
    }

    QPointer<QComboBox> m_box;
    QPointer<QWidget> m_keepWhole;
};

} // namespace

namespace ComboPopup {

void install(QComboBox *box, QWidget *keepWhole)
{
    QWidget *popup = box->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    WindowLook::setTranslucent(popup);
    // An opaque list window keeps no room for a shadow.
    const int m = WindowLook::shadowsShow(popup) ? kShadowMargin : 0;
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    popup->setContentsMargins(m, m, m, m);
    popup->installEventFilter(new PopupPlacer(box, popup, keepWhole));
}

} // namespace ComboPopup
