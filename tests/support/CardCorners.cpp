#include "tests/support/CardCorners.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <cmath>

namespace CardCorners {

namespace {

// As the gallery's edge check: a grey of #F7F7F7 against white is the least
// a user tells apart.
bool apart(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >= 24;
}

} // namespace

QStringList wedges(const QRect &card, int reach, const QColor &edge)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // The card's sides each scaled and rounded, as the window system gets
    // the shape of a window; a grab of the card's rectangle would round its
    // size instead and could leave out its last row.
    const QRect around = card.adjusted(-1, -1, 1, 1);
    const QImage wide = screen->grabWindow(0, around.x(), around.y(), around.width(), around.height()).toImage();
    if (wide.isNull())
        return {QStringLiteral("no picture of the screen")};
    const qreal scale = wide.devicePixelRatio();
    const auto device = [scale](int v) { return qRound(v * scale); };
    const QImage picture = wide.copy(device(card.x()) - device(around.x()), device(card.y()) - device(around.y()),
                                     device(card.x() + card.width()) - device(card.x()),
                                     device(card.y() + card.height()) - device(card.y()));
    const int width = picture.width();
    const int height = picture.height();
    // In the display's pixels: a scaled screen has more of them.
    const int r = int(std::ceil(reach * picture.devicePixelRatio()));
    if (width < 2 * r + 4 || height < 2 * r + 4)
        return {QStringLiteral("a card of %1x%2 pixels has no room for corners of %3").arg(width).arg(height).arg(r)};

    QStringList found;
    const struct
    {
        const char *name;
        bool right;
        bool bottom;
    } corners[] = {{"top left", false, false}, {"top right", true, false}, {"bottom left", false, true},
                   {"bottom right", true, true}};
    for (const auto &corner : corners) {
        // i runs in from the corner's side, j in from its top or bottom.
        const auto at = [&](int i, int j) {
            return picture.pixelColor(corner.right ? width - 1 - i : i, corner.bottom ? height - 1 - j : j);
        };
        const auto where = [&](int i, int j) {
            return QStringLiteral("%1 (%2,%3)")
                .arg(QLatin1String(corner.name))
                .arg(corner.right ? width - 1 - i : i)
                .arg(corner.bottom ? height - 1 - j : j);
        };
        int wrong = 0;
        QString first;
        // The edge: the outermost pixels along both sides.
        for (int k = 0; k < r; ++k) {
            for (const QPoint &p : {QPoint(k, 0), QPoint(0, k)}) {
                const QColor seen = at(p.x(), p.y());
                if (!apart(seen, edge))
                    continue;
                if (wrong++ == 0)
                    first = QStringLiteral("%1 is %2, not the edge %3").arg(where(p.x(), p.y()), seen.name(), edge.name());
            }
        }
        // Inside the edge, up to where the round outline runs: the card
        // as it is beyond the outline in the same row.
        for (int j = 1; j < r; ++j) {
            const QColor card = at(r + 1, j);
            for (int i = 1; i < r; ++i) {
                const QColor seen = at(i, j);
                if (!apart(seen, card))
                    continue;
                if (wrong++ == 0)
                    first = QStringLiteral("%1 is %2 beside the card's %3").arg(where(i, j), seen.name(), card.name());
            }
        }
        // Beyond the round outline, the line just inside the edge is the
        // card: a second line of the edge's grey along a side makes the
        // edge two pixels thick there.
        for (const bool alongTop : {true, false}) {
            bool line = true;
            const int end = qMin(2 * r + 1, (alongTop ? width : height) / 2);
            for (int k = r + 1; k <= end && line; ++k)
                line = !apart(alongTop ? at(k, 1) : at(1, k), edge);
            if (line && wrong++ == 0)
                first = QStringLiteral("%1 starts a second edge line along the %2")
                            .arg(where(alongTop ? r + 1 : 1, alongTop ? 1 : r + 1),
                                 QLatin1String(alongTop ? (corner.bottom ? "bottom" : "top")
                                                        : (corner.right ? "right side" : "left side")));
        }
        if (wrong > 0)
            found << QStringLiteral("%1 (%2 pixels)").arg(first).arg(wrong);
    }
    return found;
}

} // namespace CardCorners
