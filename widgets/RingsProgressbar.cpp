#include "widgets/RingsProgressbar.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"

#include <QPainter>

namespace {

// The theme colour is a style-sheet text such as "rgb(81,177,243)", which
// QColor does not read; the brand gives the same colour as components too.
QColor themeColor()
{
    const AppColor *colors = AppColor::instance();
    QColor color(colors->appTheme());
    if (!color.isValid()) {
        int r = 0, g = 0, b = 0, a = 0;
        colors->appThemeRgba(r, g, b, a);
        color = QColor(r, g, b, a);
    }
    return color;
}

} // namespace

RingsProgressbar::RingsProgressbar(QWidget *parent)
    : QWidget(parent)
{
}

RingsProgressbar::~RingsProgressbar() = default;

void RingsProgressbar::setValue(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

void RingsProgressbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_angle = m_percent * 360 / 100;

    const int side = qMin(width(), height());
    const QRect outer(0, 0, side, side);
    const QRect inner(10, 10, side - 20, side - 20);
    const QString text = formatPercent(m_percent);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(97, 117, 118, 255));
    painter.drawEllipse(outer);

    // Qt counts angles anticlockwise from three o'clock in 1/16 degree: start
    // at twelve and grow clockwise.
    painter.setBrush(themeColor());
    painter.drawPie(outer, (90 - m_angle) * 16, m_angle * 16);

    painter.setBrush(palette().color(QPalette::Window));
    painter.drawEllipse(inner);

    QFont font(QStringLiteral("Microsoft YaHei"), 15, 75, false);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#555555")));
    painter.drawText(inner, Qt::AlignCenter, text);
}
