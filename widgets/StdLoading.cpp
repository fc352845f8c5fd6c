/*
 * Animates a ring of dots with a timer whose ticks force a repaint. A resize computes the dots'
 * centres and radii; painting pairs them up with an offset taken from m_frame, then advances it,
 * so the centres stay fixed while the sizes travel round.
 */
#include "widgets/StdLoading.h"

#include "app/AppColor.h"
#include "app/StyleHelpers.h"

#include <QPainter>
#include <QtMath>

StdLoading::StdLoading(QWidget *parent)
    : QWidget(parent)
    , m_color(colorFromRgba(AppColor::accent()))
{
    connect(&m_timer, &QTimer::timeout, this, &StdLoading::refresh);
    m_minDiameter = 3;
    m_maxDiameter = 8;
}

StdLoading::~StdLoading() = default;

void StdLoading::start()
{
    // At 50 ms a tick, eight dots take 400 ms for one turn.
    m_timer.setInterval(m_interval);
    m_timer.start();
}

void StdLoading::stop()
{
    m_timer.stop();
}

void StdLoading::setDotCount(int count)
{
    m_dotCount = count;
}

void StdLoading::setColor(const QColor &color)
{
    m_color = color;
}

void StdLoading::setMaxDotDiameter(float diameter)
{
    m_maxDiameter = diameter;
}

void StdLoading::setMinDotDiameter(float diameter)
{
    m_minDiameter = diameter;
}

void StdLoading::refresh()
{
    repaint();
}

void StdLoading::resizeEvent(QResizeEvent *)
{
    m_side = float(qMin(width(), height()));
    const float half = m_side / 2;
    // Keeps the largest dot and its outline inside the widget: a side of 40 with a diameter of 8
    // gives 20 - 4 - 1 = 15.
    m_ringRadius = half - m_maxDiameter / 2 - 1;
    m_dotCount = 8;

    // Halved because radii are stored, not diameters: 8 and 3 over eight dots give about 0.357, so
    // the radii fall from 4 to 1.5.
    const float step = (m_maxDiameter - m_minDiameter) / (m_dotCount - 1) / 2;
    const float angleStep = 360.0f / m_dotCount;
    m_radii.clear();
    m_centres.clear();
    for (int i = 0; i < m_dotCount; ++i) {
        m_radii.append(m_maxDiameter / 2 - i * step);
        // Negative angles turn clockwise on the screen (y grows downwards).
        const float angle = -(angleStep * i) * float(M_PI / 180);
        m_centres.append(QPointF(half + double(m_ringRadius) * qCos(double(angle)),
                                 half - double(m_ringRadius) * qSin(double(angle))));
    }
}

void StdLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_color);
    painter.setBrush(QBrush(m_color));

    // A count given after the last layout may not match the laid-out dots;
    // never draw more dots than exist.
    const int count = qMin(m_dotCount, m_radii.size());
    for (int i = 0; i < count; ++i) {
        // Adding count keeps the index from going negative. With eight dots, frame 0 gives dot 0
        // the largest radius; in frame 1, dot 1 gets it, as (1 + 8 - 1) % 8 = 0.
        const float radius = m_radii.at((m_frame + count - i) % count);
        painter.drawEllipse(m_centres.at(i), double(radius), double(radius));
    }
    ++m_frame;
}
