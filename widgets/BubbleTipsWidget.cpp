/*
 * Shows a tip window beside an anchor widget and paints it as a rounded body with a small triangle
 * pointing at the anchor. Without a close button, eventFilter watches the anchor's Enter and Leave
 * and shows or hides the bubble. With one, hover is ignored: the owner shows the bubble through
 * showAtAnchor, and a click on the button hides it and emits sTipResult. The arrow side and ratio
 * feed both showAtAnchor and triangle, which must agree for the tip to point at the anchor.
 */
#include "widgets/BubbleTipsWidget.h"

#include "widgets/NoticeWindow.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>

BubbleTipsWidget::BubbleTipsWidget(QWidget *parent, bool closable)
    : QWidget(parent)
    , m_closable(closable)
{
    // Runs before the close button exists, so updateCloseButton returns at once here; the later
    // call, made once the button is there, applies this colour to it.
    setBackgroundColor(92, 92, 92, 255);
    setArrowPosition(4, 0.75);
    m_radius = 4;

    // Qt::Tool makes this a window of its own even with a parent, so move() takes screen
    // coordinates.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    NoticeWindow::neverTakeFocus(this);
    WindowLook::setTranslucent(this);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QHBoxLayout(this);
    m_textLabel = new QLabel(this);
    m_textLabel->setStyleSheet(QStringLiteral(
        "color: #FFFFFF;font-size: 12px;line-height: 20px;text-align: left;font-weight: 400;"));
    layout->addWidget(m_textLabel);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setVisible(m_closable);
    m_closeBtn->setFixedSize(16, 16);
    updateCloseButton();
    layout->addWidget(m_closeBtn);

    setContentsMargins(m_hMargin, m_vMargin, m_closable ? 4 : m_hMargin, m_vMargin);

    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        // hide() rather than close(): with WA_DeleteOnClose a close would destroy the bubble,
        // while a hidden one can be shown again.
        hide();
        emit sTipResult();
    });
}

BubbleTipsWidget::~BubbleTipsWidget() = default;

void BubbleTipsWidget::updateCloseButton()
{
    if (!m_closeBtn)
        return;
    const QSize iconSize(16, 16);
    QPixmap icon = QIcon(QStringLiteral(":/image/nav_close@2x.png")).pixmap(iconSize);
    if (!icon.isNull()) {
        // Recolour the cross's shape to the close button's grey.
        QPainter painter(&icon);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), QColor(QStringLiteral("#9C9C9C")));
        painter.end();
    }
    m_closeBtn->setIcon(QIcon(icon));
    m_closeBtn->setIconSize(m_closeBtn->size());
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton{background-color: rgba(%1, %2, %3, %4); border-radius:2px; }")
                                  .arg(m_backgroundColor.red())
                                  .arg(m_backgroundColor.green())
                                  .arg(m_backgroundColor.blue())
                                  .arg(m_backgroundColor.alpha()));
}

void BubbleTipsWidget::setAnchorWidget(QWidget *anchor)
{
    // The anchor is borrowed, not owned, and must stay alive while it is set here. Events from an
    // earlier anchor are ignored, since eventFilter compares the sender with m_anchor.
    m_anchor = anchor;
    if (m_anchor)
        m_anchor->installEventFilter(this);
}

void BubbleTipsWidget::setArrowPosition(int side, double ratio)
{
    m_arrowSide = side;
    m_arrowRatio = ratio;
    updateShape();
}

void BubbleTipsWidget::setText(const QString &text, const QColor &textColor, bool wordWrap)
{
    m_textLabel->setText(text);
    // This overrides the wrapping that setTextWidth turns on, so with a fixed width pass true or
    // call setTextWidth afterwards.
    m_textLabel->setWordWrap(wordWrap);
    m_textLabel->setStyleSheet(
        QStringLiteral("background-color:transparent;color: rgb(%1, %2, %3);font-size: 12px;line-height: 18px; text-align: left;")
            .arg(textColor.red())
            .arg(textColor.green())
            .arg(textColor.blue()));
}

void BubbleTipsWidget::setTextWidth(int width)
{
    m_textLabel->setFixedWidth(width);
    m_textLabel->setWordWrap(true);
}

void BubbleTipsWidget::setBackgroundColor(int r, int g, int b, int a)
{
    m_backgroundColor = QColor(r, g, b, a);
    updateCloseButton();
}

void BubbleTipsWidget::showAtAnchor()
{
    if (!m_anchor)
        return;
    // Shown first so that the layout has settled the size; the width and height read below place
    // the bubble.
    show();

    const QWidget *anchorParent = m_anchor->parentWidget();
    const QPoint a = anchorParent ? anchorParent->mapToGlobal(m_anchor->pos()) : m_anchor->pos();
    const int aw = m_anchor->width();
    const int ah = m_anchor->height();
    const int w = width();
    const int h = height();
    const double r = m_arrowRatio;

    int x = 0;
    int y = 0;
    switch (m_arrowSide) {
    case 1:
        x = a.x() + aw;
        y = int(a.y() - (ah / 2) * r);
        break;
    case 2:
        x = int(a.x() - w * r + aw / 2);
        y = a.y() + ah;
        break;
    case 3:
        x = a.x() - w;
        y = int(a.y() - (ah / 2) * r);
        break;
    default:
        // Puts the triangle's tip at the anchor's middle: an anchor at x 100, 40 wide, and a
        // bubble 120 wide with ratio 0.75 give 100 - 90 + 20 = 30, and the tip lies at 30 + 90 =
        // 120.
        x = int(a.x() - w * r + aw / 2);
        y = a.y() - h;
        break;
    }
    move(x, y);
    update();
}

bool BubbleTipsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_anchor && !m_closable) {
        if (event->type() == QEvent::Enter)
            showAtAnchor();
        else if (event->type() == QEvent::Leave)
            hide();
    }
    return QObject::eventFilter(watched, event);
}

void BubbleTipsWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // The pointer left the anchor for the bubble: a hover bubble hides.
    if (m_anchor) {
        // The event passes through eventFilter, which does the hiding, and then reaches the anchor
        // itself. A closable bubble stays open, because the filter skips it.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_anchor, &leave);
    }
}

void BubbleTipsWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawRoundedRect(body(), m_radius, m_radius, Qt::AbsoluteSize);
    painter.drawPolygon(triangle(), Qt::OddEvenFill);
}

void BubbleTipsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShape();
}

QRectF BubbleTipsWidget::body() const
{
    return QRectF(10, 10, width() - 20, height() - 20);
}

QPolygonF BubbleTipsWidget::triangle() const
{
    const double w = width();
    const double h = height();
    const double r = m_arrowRatio;
    QPolygonF triangle;
    switch (m_arrowSide) {
    case 1:
        triangle << QPointF(10, h * r - 4) << QPointF(6, h * r) << QPointF(10, h * r + 4);
        break;
    case 2:
        triangle << QPointF(w * r - 4, 10) << QPointF(w * r, 6) << QPointF(w * r + 4, 10);
        break;
    case 3:
        triangle << QPointF(w - 10, h * r - 4) << QPointF(w - 4, h * r) << QPointF(w - 10, h * r + 4);
        break;
    case 4:
        // In a bubble 120 by 50 with ratio 0.75, the base runs from x 86 to 94 along the body's
        // bottom edge at y 40, and the tip is at (90, 46).
        triangle << QPointF(w * r - 4, h - 10) << QPointF(w * r, h - 4) << QPointF(w * r + 4, h - 10);
        break;
    default:
        // An unknown side gets an empty triangle, though showAtAnchor still places the bubble
        // above the anchor.
        triangle << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 0);
        break;
    }
    return triangle;
}

void BubbleTipsWidget::updateShape()
{
    // The margin round the body leaves room for the triangle and clear
    // corners; where windows are opaque only the body and its triangle
    // show, not a plate of the window's ground round a dark bubble.
    WindowLook::setPanel(this, body().toRect());
    WindowLook::setPanelPointer(this, QRegion(triangle().toPolygon()));
}
