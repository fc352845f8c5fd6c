#include "pictures/PictureFacts.h"

#include "pictures/IconEntries.h"
#include "pictures/PictureLoader.h"

#include <algorithm>

void PictureFacts::ico(const QByteArray &bytes)
{
    // The directory's sizes are only a claim: an entry is a PNG of its own
    // size, or a bitmap whose header the decoder also reads. Every entry
    // counts, not only the one read first. Only the directory and each
    // entry's header are read, never an entry's data.
    const PictureBytes b(bytes);
    const qint64 listed = b.le16(4);
    // More entries than the loader takes: refused on the count alone.
    if (listed > PictureLoader::kMaxImages) {
        m_refused = true;
        return;
    }
    // The decoder takes an entry's stated bytes in one piece before it
    // looks at them: they lie in the file, and entries that name more than
    // the file beside the directory would have the decoder's side clean the
    // same bytes many times, or rebuild the icon larger than it was.
    const IconEntries entries = IconEntries::of(b);
    if (!entries.sound) {
        m_refused = true;
        return;
    }
    const qint64 count = entries.listed.size();
    // Entries naming the same bytes are one image to the decoder.
    QVector<bool> seen(entries.distinct.size(), false);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * i;
        ++m_steps;
        // Each entry from its stated bytes alone, as the decoder takes a
        // PNG entry's: what lies past them (another entry's bytes, or the
        // PNG an entry of two bytes points into) is not the entry's, nor
        // is anything where an entry states no bytes.
        const IconEntries::Range &range = entries.listed.at(int(i));
        const PictureBytes stated = b.part(range.first, range.second);
        qint64 width = -1;
        qint64 height = -1;
        if (stated.isPng(0)) {
            const QSize size = pngSize(stated, 0);
            if (size.isValid()) {
                width = size.width();
                height = size.height();
            }
        } else if (stated.has(0, 12)) {
            const qint64 listedWidth = b.byte(entry) == 0 ? 256 : b.byte(entry);
            const qint64 listedHeight = b.byte(entry + 1) == 0 ? 256 : b.byte(entry + 1);
            // A bitmap entry holds the picture and its mask: twice the height.
            width = qMax(listedWidth, stated.le32Magnitude(4));
            height = qMax(listedHeight, stated.le32Magnitude(8) / 2);
        }
        if (width < 0)
            continue;
        if (i == 0)
            m_size = QSize(clampedSide(width), clampedSide(height));
        const auto first = entries.distinct.cbegin();
        const int named = int(std::lower_bound(first, entries.distinct.cend(), range) - first);
        note(width, height, seen.at(named));
        seen[named] = true;
    }
    if (m_images > 0 && m_size.isValid())
        m_format = b.le16(2) == 1 ? "ico" : "cur";
}
