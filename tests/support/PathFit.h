#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

// A folder path under base that is as wide as still fits room pixels in
// font (just inside), or one character more (just past). Widths are the
// exact ones, as elision measures them: a whole-pixel width rounds a text
// up to half a pixel wider than the room down to the room.
// A bound of a path shown whole or elided gets one row of each.
inline QString pathAtRoom(const QString &base, const QFont &font, int room, bool past)
{
    const QFontMetricsF metrics(font);
    QString path = base + QLatin1Char('/');
    while (metrics.horizontalAdvance(path + QLatin1Char('a')) <= room)
        path += QLatin1Char('a');
    if (past)
        path += QLatin1Char('a');
    return path;
}

// Empty when shown is what a line of room pixels in font shows of whole:
// whole where it fits, else elided in the middle (both ends kept) and
// fitting; else what is wrong. Qt's elision measures the two ends and the
// ellipsis apart, and the text they make, shaped whole, can be a fraction
// of a pixel wider (up to 0.56 px in Noto Sans CJK JP): an elided text
// fits when it is less than a pixel over.
inline QString pathMisfit(const QString &shown, const QString &whole, const QFont &font, int room)
{
    const QFontMetricsF metrics(font);
    const QChar ellipsis(0x2026);
    if (metrics.horizontalAdvance(whole) <= room) {
        if (shown == whole)
            return QString();
        return QStringLiteral("fits %1 px whole, but shows \"%2\"").arg(room).arg(shown);
    }
    const QString head = shown.section(ellipsis, 0, 0);
    const QString tail = shown.section(ellipsis, -1);
    if (!shown.contains(ellipsis) || metrics.horizontalAdvance(shown) >= room + 1 || !whole.startsWith(head)
        || !whole.endsWith(tail) || head.isEmpty() || tail.isEmpty())
        return QStringLiteral("\"%1\" does not fit %2 px, but shows \"%3\"").arg(whole).arg(room).arg(shown);
    return QString();
}
