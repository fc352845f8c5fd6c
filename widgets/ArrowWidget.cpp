/*
 * Paints a tip bubble with a triangle on one side and decides whether it may be seen. Requests to
 * show it pass through setVisible, which grants them only while the tip is enabled and has not
 * been clicked away. Each granted request starts the timer that closes the tip. That close does
 * not count as a dismissal, so the tip can be shown again without being enabled anew.
 */
#include "widgets/ArrowWidget.h"

#include "app/AppColor.h"
#include "app/StyleHelpers.h"
#include "widgets/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTimer>

namespace {

int s_closeDelayMs = 3000;
// The body's corners are round with a 15 px radius; text keeps clear of them.
constexpr int kTextPadding = 12;

} // namespace

ArrowWidget::ArrowWidget(QWidget *parent)
    : QWidget(parent)
{
    // No window type: under a parent it stays a child drawn over it.
    setWindowFlags(Qt::FramelessWindowHint);
    WindowLook::setTranslucent(this);

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    // A text longer than the body wraps inside it rather than running past
    // the rounded edge and under the triangle.
    m_textLabel->setWordWrap(true);
    // Ignored drops the label's preferred width from the layout, so a long text doesn't ask for a
    // wider tip.
    m_textLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Room between the text and the body's rounded ends.
    m_textLabel->setContentsMargins(kTextPadding, 0, kTextPadding, 0);
    m_textLabel->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(AppColor::instance()->appButtonText()));

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // These margins match the body drawn in paintEvent: 15 at the sides and bottom, and 25 on top,
    // which is 15 plus the arrow height of 10. Change them together.
    layout->setContentsMargins(15, 25, 15, 15);
    layout->addWidget(m_textLabel);
}

ArrowWidget::~ArrowWidget() = default;

void ArrowWidget::setCloseDelay(int ms)
{
    s_closeDelayMs = ms;
}

void ArrowWidget::setText(const QString &text)
{
    m_textLabel->setText(text);
}

void ArrowWidget::setArrowDirection(int direction)
{
    m_arrowDirection = direction;
}

void ArrowWidget::setTipEnabled(bool enabled)
{
    // Only the state changes here. Enabling doesn't show the tip and disabling doesn't hide a
    // visible one; the next setVisible call applies it.
    m_tipEnabled = enabled;
    if (enabled)
        m_closedByUser = false;
}

void ArrowWidget::setVisible(bool visible)
{
    // show() ends up here as well, so it can't get past the conditions. A refused request to show
    // hides the tip.
    const bool show = visible && !m_closedByUser && m_tipEnabled;
    QWidget::setVisible(show);
    // With the tip as the timer's context object, nothing is called if the tip is destroyed first.
    if (show && m_autoClose)
        QTimer::singleShot(s_closeDelayMs, this, &QWidget::close);
}

void ArrowWidget::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_closedByUser = true;
    // This class sets no delete-on-close, so closing only hides the tip and the owner can use it
    // again.
    close();
}

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    parseRgba(AppColor::accent(), r, g, b, a);
    // The parsed alpha is left out: the shape is painted fully opaque.
    painter.setBrush(QColor(r, g, b, 255));

    const int w = width();
    const int h = height();
    const int o = m_arrowOffset;
    const int aw = m_arrowWidth;
    const int ah = m_arrowHeight;

    QPainterPath path;
    // A 200 x 100 tip with arrow height 10 gets a body at (15, 25), 170 wide and 60 high. The free
    // border leaves room for the triangle.
    path.addRoundedRect(QRectF(15, 15 + ah, w - 30, h - 30 - ah), m_radius, m_radius, Qt::AbsoluteSize);

    QPolygon triangle;
    switch (m_arrowDirection) {
    case 0:
        triangle << QPoint(ah + 3, 43) << QPoint(8, aw / 2 + 48) << QPoint(ah + 3, aw + 39);
        break;
    case 1:
        triangle << QPoint(w - 15, 40) << QPoint(w - 15 + ah, aw / 2 + 48) << QPoint(w - 15, aw + 39);
        break;
    case 2:
        // With offset 50, width 15 and height 10 the points are (50, 25), (57, 15) and (65, 25):
        // the base lies on the body's top edge and the point faces up.
        triangle << QPoint(o, ah + 15) << QPoint(o + aw / 2, 15) << QPoint(o + aw, ah + 15);
        break;
    case 3:
        // The body's lower edge is at height - 15, so y 65 meets it in a tip 80 high.
        triangle << QPoint(o, 65) << QPoint(o + aw / 2, 65 + ah) << QPoint(o + aw, 65);
        break;
    default:
        break;
    }
    // Any other direction leaves the polygon empty, and only the body is drawn. The path uses Qt's
    // default odd-even fill, so a triangle overlapping the body would cut a hole in it instead of
    // merging.
    if (!triangle.isEmpty())
        path.addPolygon(triangle);
    painter.drawPath(path);
}
