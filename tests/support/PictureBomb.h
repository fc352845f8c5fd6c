#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QVector>

class TestServer;

namespace PictureBomb {

// A valid grey PNG of the given size whose pixels are all black: a few
// hundred kilobytes that decode to width x height bytes and more.
QByteArray png(const QSize &size = QSize(20000, 20000));
// The dearest PNG of its size to decode: RGBA of depth bits a channel
// (8 or 16), Adam7-interlaced, every row filtered with Paeth, its samples
// noise of one bit (incompressible enough to keep the inflater busy, small
// enough to stay far inside the loader's file bound), or zero, which makes
// the file small.
QByteArray dearPng(const QSize &size, int depth, bool noise = true);
// The dearest JPEG of its size to decode: a progressive one of scans scans
// over a noisy gradient (0: the scans the writer makes, ten).
QByteArray dearJpeg(const QSize &size, int scans);
// A lossless WebP of size over colour noise, made by the system's encoder.
QByteArray dearWebp(const QSize &size);
// An animated GIF of frames frames, each of frame's size in noise of four
// colours, on a screen of screen.
QByteArray dearGif(const QSize &screen, const QSize &frame, int frames);

// Pictures whose first look (a directory, a first frame, a header) says
// little and whose decode would take far more, made small:
// An icon (or a cursor) of one entry, listed as 16x16, whose data is png.
QByteArray icon(const QByteArray &png, bool cursor = false);
// A GIF whose logical screen is screen, with a 1x1 first frame and then a
// frame of each of later's sizes (their data is never decoded).
QByteArray gif(const QSize &screen, int frames = 1, const QList<QSize> &later = {});
// A WebP of canvas (VP8X) holding a bitstream header of coded, and an
// animation frame of frame where that is valid.
QByteArray webp(const QSize &canvas, const QSize &coded, const QSize &frame = QSize());
// A progressive JPEG of size with scans scans in all.
QByteArray progressiveJpeg(const QSize &size, int scans);
// png with chunks more chunks of type (tEXt, zTXt or iTXt) whose text
// takes text bytes once inflated, placed after the header or, afterImage,
// after the image data.
QByteArray pngWithText(const QByteArray &png, const char *type, int chunks, int text, bool afterImage = false);
// png with a chunk of type and data placed after the header.
QByteArray pngWithChunk(const QByteArray &png, const char *type, const QByteArray &data);
// The chunk types of png, in order.
QList<QByteArray> pngChunkTypes(const QByteArray &png);
// An icon whose only entry states stated bytes, whatever it holds.
QByteArray iconStating(const QByteArray &png, quint32 stated);
// An icon of data after its directory, whose entries (listed as 16x16)
// each name a range of data: (where in data it begins, bytes).
QByteArray iconNaming(const QByteArray &data, const QVector<QPair<quint32, quint32>> &entries);
// An icon of count entries all naming png, as icon makers share a PNG
// between sizes.
QByteArray iconSharing(const QByteArray &png, int count);
// A GIF of one frame of size, its pixels (indices into a palette of 256
// greys, a row after another) coded by a real LZW encoder.
QByteArray lzwGif(const QSize &size, const QByteArray &pixels);
// A GIF of one frame of size made of the LZW codes given, with a palette
// of 2^minimumCodeSize greys.
QByteArray codedGif(const QSize &size, int minimumCodeSize, const QVector<int> &codes);
// A GIF of one frame of size whose codes build ever longer strings, codes
// of them: the first few thousand make millions of pixels.
QByteArray expandingGif(const QSize &size, int codes);
// A GIF of one frame of size whose codes make exactly pixels pixels (ever
// longer strings, then single ones).
QByteArray gifMaking(const QSize &size, qint64 pixels);
// A GIF of one frame of size whose coded data takes exactly bytes bytes:
// one pixel and the end code, then bytes the decoder never reads.
QByteArray gifOfCodeBytes(const QSize &size, int bytes);
// A lossless WebP of size whose entropy image names groups groups (each of
// one-symbol codes): a decoder builds tables for each before any pixel.
// Its pixels are all transparent black.
QByteArray groupedWebp(const QSize &size, int groups);
// A lossy WebP of size with an alpha channel compressed losslessly, that
// alpha's stream replaced by one of groups groups (as groupedWebp()).
QByteArray groupedAlphaWebp(const QSize &size, int groups);
// A JPEG of size from Qt's writer with a segment of marker (0xFE for a
// comment, 0xE0 + n for APPn) holding data before its frame, count times.
QByteArray jpegWithSegment(const QSize &size, int marker, const QByteArray &data, int count = 1);
// jpeg with its first frame marker (0xC0 or 0xC2) made into marker.
QByteArray jpegFramed(const QByteArray &jpeg, int marker);
// An SVG showing png as an embedded data: picture, or naming a file.
QByteArray svgWithPicture(const QByteArray &png);
QByteArray svgNaming(const QString &file);
// Gzip, as an SVGZ is.
QByteArray gzip(const QByteArray &bytes);

// A data table, column "bomb", of the pictures a row meets from pages:
// each small, each declaring a small picture at first look, each a decode
// of 400 MiB or more.
void addRowBombRows();
// A row's thumbnail and site icon on server, named after the current data
// row: both answer bomb, and both are in the cache as an earlier run left
// them.
bool serveRowBomb(TestServer &server, const QByteArray &bomb, QString *thumb, QString *icon);

// How late the GUI thread answers: a short repeating timer notes the
// longest gap between two of its turns while the probe lives, less the time
// the thread waited for a processor in that gap.
class GuiLateness
{
public:
    GuiLateness();
    qint64 worstMs() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastWait = 0;
    qint64 m_worst = 0;
};

// Writes bytes as the picture cache file of each address.
bool seedCache(const QStringList &addresses, const QByteArray &bytes);

// What a decode of a bomb on the GUI thread would break: the GUI thread
// answers within 1.5 s and memory grows by less than 200 MiB from the
// probe's creation on. Says which when not.
class Bounds
{
public:
    Bounds();
    bool held() const;

private:
    qint64 m_peakBeforeKb;
    GuiLateness m_lateness;
};

} // namespace PictureBomb
