#include "pictures/PictureFacts.h"

#include "pictures/PictureBytes.h"

#include <climits>

PictureFacts PictureFacts::of(const QByteArray &bytes)
{
    PictureFacts facts;
    facts.m_bytes = bytes.size();
    const PictureBytes b(bytes);
    // A JPEG is its start marker alone: its decoder skips stray bytes after
    // it as between any two segments, and the cleaning leaves them right
    // after it where it leaves out the segment that came first.
    if (b.isPng(0))
        facts.png(bytes);
    else if (b.byte(0) == 0xFF && b.byte(1) == 0xD8)
        facts.jpeg(bytes);
    else if (b.is(0, "GIF87a", 6) || b.is(0, "GIF89a", 6))
        facts.gif(bytes);
    else if (b.is(0, "RIFF", 4) && b.is(8, "WEBP", 4))
        facts.webp(bytes);
    else if (b.is(0, "BM", 2))
        facts.bmp(bytes);
    else if (b.le16(0) == 0 && (b.le16(2) == 1 || b.le16(2) == 2))
        facts.ico(bytes);
    // Nothing decodes a picture that makes no pixels.
    if (facts.m_size.isEmpty() || facts.m_refused)
        facts.m_format.clear();
    return facts;
}

void PictureFacts::note(qint64 width, qint64 height, bool again)
{
    ++m_images;
    fit(width, height);
    // Saturates: far past any bound already.
    const qint64 pixels = qBound<qint64>(0, width, INT_MAX) * qBound<qint64>(0, height, INT_MAX);
    m_allPixels = qMin(m_allPixels + pixels, qint64(1) << 62);
    if (!again)
        m_decodedPixels = qMin(m_decodedPixels + pixels, qint64(1) << 62);
}

void PictureFacts::fit(qint64 width, qint64 height)
{
    width = qBound<qint64>(0, width, INT_MAX);
    height = qBound<qint64>(0, height, INT_MAX);
    m_largestSide = clampedSide(qMax<qint64>(m_largestSide, qMax(width, height)));
    m_largestPixels = qMax(m_largestPixels, width * height);
}

int PictureFacts::clampedSide(qint64 side)
{
    return int(qBound<qint64>(0, side, INT_MAX));
}
