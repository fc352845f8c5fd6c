#include "pictures/PictureFacts.h"

#include "pictures/PictureBytes.h"

QSize PictureFacts::pngSize(const PictureBytes &b, qint64 at)
{
    // The header chunk is 13 bytes: one stating another length holds no
    // size the decoder reads.
    if (!b.isPng(at) || b.be32(at + 8) != 13 || !b.is(at + 12, "IHDR", 4))
        return QSize();
    const qint64 width = b.be32(at + 16);
    const qint64 height = b.be32(at + 20);
    if (width < 0 || height < 0)
        return QSize();
    return QSize(clampedSide(width), clampedSide(height));
}

void PictureFacts::png(const QByteArray &bytes)
{
    // Its header says it all: one image, decoded once.
    const QSize size = pngSize(PictureBytes(bytes), 0);
    if (!size.isValid())
        return;
    m_format = "png";
    m_size = size;
    note(size.width(), size.height());
}
