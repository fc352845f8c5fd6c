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

// Each opaque colour of the badge with the number of its pixels.
inline QHash<QRgb, int> opaqueColours(const QImage &badge)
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
    return counts;
}

// The most frequent of the colours but except; of equally frequent ones,
// the one that stands out more from except. Invalid when none is left.
inline QColor mostFrequent(const QHash<QRgb, int> &counts, const QColor &except = QColor())
{
    QColor best;
    int bestCount = 0;
    double bestRatio = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const QColor colour(it.key());
        if (colour == except)
            continue;
        const double r = except.isValid() ? WcagContrast::ratio(colour, except) : 0;
        if (it.value() > bestCount || (it.value() == bestCount && r > bestRatio)) {
            best = colour;
            bestCount = it.value();
            bestRatio = r;
        }
    }
    return best;
}

// The badge's ground: its most frequent opaque colour (the corners that
// its rounding leaves are not opaque, or are few).
inline QColor ground(const QImage &badge)
{
    return mostFrequent(opaqueColours(badge));
}

// The word drawn into a picture: the colour of the letters' core, the
// most frequent opaque colour after the ground. Their soft edges spread
// over many shades of a few pixels each, and a stray pixel or a speck of
// dirt is no word: the colour that stands out most would be either.
inline QColor drawnText(const QImage &badge, const QColor &ground)
{
    return mostFrequent(opaqueColours(badge), ground);
}

} // namespace BadgeColours
