#include "widgets/ComboPopup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QScreen>

namespace {

constexpr int kShadowMargin = 10;

// Places the popup each time the combo box shows it; QComboBox puts it
// over the box in some styles, which hides the box and its arrow.
class PopupPlacer : public QObject
{
public:
    PopupPlacer(QComboBox *box, QWidget *popup)
        : QObject(popup)
        , m_box(box)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            place(static_cast<QWidget *>(watched));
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
        if (view && !view->graphicsEffect()) {
            auto *shadow = new QGraphicsDropShadowEffect(view);
            shadow->setBlurRadius(kShadowMargin * 1.6);
            shadow->setOffset(0, 2);
            shadow->setColor(QColor(0, 0, 0, 40));
            view->setGraphicsEffect(shadow);
        }
        const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
        const int m = kShadowMargin;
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
        const int listHeight = view ? view->height() : popup->height() - 2 * m;
        QRect placed(QPoint(box.left() - offset.x(), box.bottom() + 1 - offset.y()), popup->size());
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

    QPointer<QComboBox> m_box;
};

} // namespace

namespace ComboPopup {

void install(QComboBox *box)
{
    QWidget *popup = box->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    popup->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    popup->installEventFilter(new PopupPlacer(box, popup));
}

} // namespace ComboPopup
