#pragma once

#include <QByteArray>
#include <QSize>

// What a picture's own bytes say a decode of it will allocate and take,
// read from its structure before any decoder sees it. A decoder's declared
// size is not enough: an icon's directory, a GIF's first frame or a WebP's
// first chunk may name a size far below the one decoded. Only the formats
// pictures from outside come in are known here (PNG, JPEG, GIF, WebP, BMP,
// ICO and CUR); any other, SVG above all, has no format. What a decoder
// reads but needs not to show the picture (text, metadata) is left out of
// the bytes it gets.
class PictureFacts
{
public:
    static PictureFacts of(const QByteArray &bytes);

    // The reader's format name; empty when the bytes are none of the
    // formats above, too broken to tell any size, or made to cost a decoder
    // far more than the picture they show: a GIF frame's data expanding past
    // its pixels, a lossless WebP's entropy tables past any real picture's,
    // an icon entry stating more bytes than the file holds, an arithmetic-
    // coded JPEG.
    QByteArray format() const { return m_format; }
    // The bytes to hand to the decoder: the picture's own less what no
    // decoder needs to show it (a PNG's text, private and oversized chunks,
    // also in an icon's entries; a JPEG's comments and metadata but for its
    // orientation, colour profile and colour transform). The given bytes,
    // shared, where nothing is left out.
    QByteArray decoderBytes() const { return m_decoderBytes; }
    // The size of the image a read of it gives (an icon's first entry, a
    // GIF's screen).
    QSize size() const { return m_size; }
    // The longest side and the most pixels of any image the file holds
    // (every icon entry, every frame, the canvas or screen they go on).
    int largestSide() const { return m_largestSide; }
    qint64 largestPixels() const { return m_largestPixels; }
    // Frames, icon entries or 1; and their pixels added up.
    int images() const { return m_images; }
    qint64 allPixels() const { return m_allPixels; }
    // A JPEG's scans: each is a pass over every pixel of the picture.
    int scans() const { return m_scans; }

private:
    // An image the file holds; fit(): a size one is made at (a canvas, a
    // screen) without another image.
    void note(qint64 width, qint64 height);
    void fit(qint64 width, qint64 height);
    void png(const QByteArray &bytes);
    void jpeg(const QByteArray &bytes);
    void gif(const QByteArray &bytes);
    void webp(const QByteArray &bytes);
    void bmp(const QByteArray &bytes);
    void ico(const QByteArray &bytes);
    // A lossless WebP stream (a VP8L chunk's, or an ALPH chunk's) of width x
    // height at [from, to): refused when its entropy tables are too large.
    void lossless(const QByteArray &bytes, qint64 from, qint64 to, qint64 width, qint64 height);

    QByteArray m_format;
    QSize m_size;
    int m_largestSide = 0;
    qint64 m_largestPixels = 0;
    int m_images = 0;
    qint64 m_allPixels = 0;
    int m_scans = 0;
    QByteArray m_decoderBytes;
    bool m_refused = false;
    // Pixels of a lossless WebP's entropy images and transforms read so far:
    // bounds the work of reading many frames.
    qint64 m_losslessRead = 0;
};
