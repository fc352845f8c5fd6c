#pragma once

#include "pictures/PictureBytes.h"

#include <QPair>
#include <QVector>

#include <algorithm>

// The entries an icon's directory lists, as the measuring and the cleaning
// of it both read them: each entry's stated bytes, [offset, offset + size).
// Entries naming the same bytes (icon makers share a PNG between sizes)
// name them once; apart from that, entries that overlap or nest so that
// their bytes and the directory add up to more than the file are no icon
// any maker writes. That is also what a rebuild of the icon writes at
// most: it never comes out larger than the file.
struct IconEntries
{
    using Range = QPair<qint64, qint64>;

    // In the directory's order, as far as its records lie in the file.
    QVector<Range> listed;
    // Sorted, each once.
    QVector<Range> distinct;
    // Every entry's bytes lie in the file, and the directory and the
    // distinct ones add up to no more than it.
    bool sound = false;

    static IconEntries of(const PictureBytes &b)
    {
        IconEntries entries;
        const qint64 stated = b.le16(4);
        qint64 count = 0;
        while (count < stated && b.has(6 + 16 * count, 16))
            ++count;
        entries.listed.reserve(int(count));
        for (qint64 i = 0; i < count; ++i) {
            const qint64 entry = 6 + 16 * i;
            const qint64 size = b.le32(entry + 8);
            const qint64 offset = b.le32(entry + 12);
            if (!b.has(offset, size))
                return entries;
            entries.listed.append({offset, size});
        }
        entries.distinct = entries.listed;
        std::sort(entries.distinct.begin(), entries.distinct.end());
        entries.distinct.erase(std::unique(entries.distinct.begin(), entries.distinct.end()), entries.distinct.end());
        qint64 named = 6 + 16 * count;
        for (const Range &range : qAsConst(entries.distinct))
            named += range.second;
        entries.sound = named <= b.size();
        return entries;
    }
};
