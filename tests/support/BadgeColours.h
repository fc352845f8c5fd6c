#pragma once

// Shared by the tests of badges, the small coloured tags with a word on
// them (quality, LIVE, CC): the colours of a badge read from its pixels,
// whether it is a picture with the word drawn in or a label drawn by its
// style sheet.

#include <QColor>
#include <QHash>
#include <QImage>

#include "tests/support/WcagContrast.h"

namespace BadgeColours {

// The badge's ground: its most frequent opaque colour (the corners that
// its rounding leaves are not opaque, or are few).
inline QColor ground(const QImage &badge)
{
    const QImage image = badge.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255)
                ++counts[p];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return mostCount ? QColor(most) : QColor();
}

// The word drawn into a picture: of its opaque pixels, the one that
// stands out most from the ground (the letters' core, past their soft
// edges).
inline QColor drawnText(const QImage &badge, const QColor &ground)
{
    const QImage image = badge.convertToFormat(QImage::Format_ARGB32);
    QColor best;
    double bestRatio = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            const double r = WcagContrast::ratio(QColor(p), ground);
            if (r > bestRatio) {
                bestRatio = r;
                best = QColor(p);
            }
        }
    }
    return best;
}

} // namespace BadgeColours
