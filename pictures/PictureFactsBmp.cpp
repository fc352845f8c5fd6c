#include "pictures/PictureFacts.h"

#include "pictures/PictureBytes.h"

void PictureFacts::bmp(const QByteArray &bytes)
{
    const PictureBytes b(bytes);
    const qint64 header = b.le32(14);
    qint64 width = -1;
    qint64 height = -1;
    if (header == 12) {
        width = b.le16(18);
        height = b.le16(20);
    } else if (header >= 16) {
        // Negative heights are pictures stored top row first.
        width = b.le32Magnitude(18);
        height = b.le32Magnitude(22);
    }
    if (width < 0 || height < 0)
        return;
    m_format = "bmp";
    m_size = QSize(clampedSide(width), clampedSide(height));
    note(width, height);
}
