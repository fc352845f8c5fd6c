#pragma once

// Shared by the tests of colours: the contrast of a text colour on its
// ground as the web's accessibility guidelines (WCAG 2) measure it, from
// the colour texts of the brand files and the style sheets.

#include <QColor>
#include <QRegularExpression>
#include <QString>
#include <QtMath>

namespace WcagContrast {

// "rgb(r, g, b)", "rgba(r, g, b, a)" (a a fraction, or 0-255 above 1),
// "#rgb", "#rrggbb" or a colour name; an invalid colour for anything else.
inline QColor parse(const QString &text)
{
    static const QRegularExpression function(
        QStringLiteral("^rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,\\s*([\\d.]+)\\s*)?\\)$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = function.match(t);
    if (m.hasMatch()) {
        QColor c(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!m.captured(4).isEmpty()) {
            const double a = m.captured(4).toDouble();
            c.setAlphaF(a > 1.0 ? a / 255.0 : a);
        }
        return c;
    }
    return QColor::isValidColor(t) ? QColor(t) : QColor();
}

// The colour as it shows over an opaque ground.
inline QColor over(const QColor &colour, const QColor &ground)
{
    const double a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + ground.redF() * (1 - a), colour.greenF() * a + ground.greenF() * (1 - a),
                            colour.blueF() * a + ground.blueF() * (1 - a));
}

inline double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// From 1 (none) to 21 (black on white). A see-through ground lies on the
// page's white; a see-through text on its ground.
inline double ratio(const QColor &text, const QColor &ground)
{
    const QColor solidGround = over(ground, Qt::white);
    const double a = luminance(over(text, solidGround));
    const double b = luminance(solidGround);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// Level AA: 4.5 for text, 3 for large text (24 px, or 18.66 px bold).
inline double required(int pixelSize, int weight)
{
    return pixelSize >= 24 || (pixelSize >= 19 && weight >= 700) ? 3.0 : 4.5;
}

} // namespace WcagContrast
