#pragma once

#include <QByteArray>
#include <QSize>

class PictureBytes;

// What a picture's own bytes say a decode of it will allocate and take,
// read from its structure before any decoder sees it. A decoder's declared
// size is not enough: an icon's directory, a GIF's first frame or a WebP's
// first chunk may name a size far below the one decoded. Only the formats
// pictures from outside come in are known here (PNG, JPEG, GIF, WebP, BMP,
// ICO and CUR); any other, SVG above all, has no format.
//
// This runs in the program's own process on bytes from outside, so it only
// reads them: in time linear in their size and in memory of a small part
// of it, whatever they claim. Counts and sums are refused before anything
// is looped over by them, and bytes several entries share are read once.
// What the decoder is handed is cleaned where it decodes
// (PictureCleaning). Each format is measured in a file of its own
// (PictureFacts*.cpp).
class PictureFacts
{
public:
    // A GIF frame's coded data may take twice a byte per pixel and this
    // many bytes more: an encoder that never compresses spends 12 bits a
    // pixel at most. Its codes may make twice its pixels and this many
    // more; an encoder makes exactly its pixels.
    static constexpr qint64 kLzwSlackBytes = 1024;
    static constexpr qint64 kLzwSlackPixels = 64 * 1024;
    // The decoder gives each entropy group of a lossless WebP's five codes
    // tables of their own, all built before it decodes a pixel: this many
    // bytes of them in all, as much as the largest picture allowed takes,
    // a real encoder's groups need a fraction of.
    static constexpr qint64 kMaxEntropyTableBytes = 64LL * 1024 * 1024;
    // What one group's tables take with a colour cache of cacheBits bits:
    // entries of four bytes (the cache's symbols added) and a packed table.
    static constexpr qint64 entropyGroupBytes(int cacheBits)
    {
        return 4 * (2954 + (cacheBits > 0 ? qint64(1) << cacheBits : 0)) + 512;
    }
    // Pixels of a lossless WebP's transform and entropy images read in one
    // file: each is a sixteenth of its picture or less, so that no file
    // within the pixel bounds comes near; past it, its pixels refuse it
    // anyway.
    static constexpr qint64 kMaxLosslessRead = 16LL * 1024 * 1024;

    static PictureFacts of(const QByteArray &bytes);

    // The reader's format name; empty when the bytes are none of the
    // formats above, too broken to tell any size, or made to cost a decoder
    // far more than the picture they show: a GIF frame's data expanding past
    // its pixels, a lossless WebP's entropy tables past any real picture's,
    // an icon of more entries than the loader takes or whose entries state
    // more bytes than the file holds, an arithmetic-coded JPEG.
    QByteArray format() const { return m_format; }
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
    // The pixels a decode makes: as allPixels(), but an icon's entries
    // that name the same bytes once, as its decoder reads them.
    qint64 decodedPixels() const { return m_decodedPixels; }
    // The file's bytes: each passes through the decoder's reading, however
    // few pixels they make.
    qint64 bytes() const { return m_bytes; }
    // A JPEG's scans: each is a pass over every pixel of the picture.
    int scans() const { return m_scans; }
    // The steps the measuring took: segments, chunks, entries, codes and
    // pixels walked, tables filled. What it costs, counted where no busy
    // machine moves it: a small multiple of the file's bytes, whatever
    // they claim.
    qint64 steps() const { return m_steps; }

private:
    // An image the file holds (again: one whose bytes an earlier one
    // names already); fit(): a size one is made at (a canvas, a screen)
    // without another image.
    void note(qint64 width, qint64 height, bool again = false);
    void fit(qint64 width, qint64 height);
    static int clampedSide(qint64 side);
    // A PNG's own size, from its header chunk at at; invalid when there is
    // none.
    static QSize pngSize(const PictureBytes &b, qint64 at);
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
    qint64 m_decodedPixels = 0;
    qint64 m_bytes = 0;
    int m_scans = 0;
    bool m_refused = false;
    // Pixels of a lossless WebP's entropy images and transforms read so far:
    // bounds the work of reading many frames.
    qint64 m_losslessRead = 0;
    qint64 m_steps = 0;
};
