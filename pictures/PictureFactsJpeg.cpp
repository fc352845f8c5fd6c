#include "pictures/PictureFacts.h"

#include "pictures/JpegSegments.h"
#include "pictures/PictureBytes.h"

void PictureFacts::jpeg(const QByteArray &bytes)
{
    // Walked as the decoder walks it (JpegSegments). Each scan is a pass
    // over the whole picture, so a few hundred kilobytes of scans cost
    // minutes.
    const PictureBytes b(bytes);
    JpegSegments walk(bytes);
    JpegSegments::Segment segment;
    bool frame = false;
    while (walk.next(&segment)) {
        ++m_steps;
        const int marker = segment.marker;
        if (segment.metadata)
            continue;
        // Arithmetic-coded frames: the decoder reads some, slowly, and
        // no site sends them.
        if (marker == 0xC9 || marker == 0xCA || marker == 0xCB || (marker >= 0xCD && marker <= 0xCF)) {
            m_refused = true;
            return;
        }
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        // A frame header holds its sizes within 8 bytes (its length, the
        // sample precision, the height and the width, the components'
        // count); one stating fewer is no frame to the decoder, which
        // refuses the picture, and what follows it is another segment's.
        if (startOfFrame && segment.length < 8) {
            m_refused = true;
            return;
        }
        if (startOfFrame && b.has(segment.at, 7)) {
            const qint64 height = b.be16(segment.at + 3);
            const qint64 width = b.be16(segment.at + 5);
            if (frame) {
                fit(width, height);
            } else {
                m_size = QSize(int(width), int(height));
                note(width, height);
            }
            frame = true;
        }
        if (marker == 0xDA)
            ++m_scans;
    }
    if (frame)
        m_format = "jpeg";
}
