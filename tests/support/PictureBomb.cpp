#include "tests/support/PictureBomb.h"

#include "app/StoragePath.h"
#include "tests/support/TestServer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <zlib.h>

namespace {

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    QByteArray body(type, 4);
    body.append(data);
    png.append(body);
    char crc[4];
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
                          crc);
    png.append(crc, 4);
}

void appendLe16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

void appendLe24(QByteArray &bytes, int value)
{
    appendLe16(bytes, value & 0xFFFF);
    bytes.append(char((value >> 16) & 0xFF));
}

void appendLe32(QByteArray &bytes, quint32 value)
{
    appendLe16(bytes, int(value & 0xFFFF));
    appendLe16(bytes, int(value >> 16));
}

QByteArray riffChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(type, 4);
    appendLe32(chunk, quint32(data.size()));
    chunk.append(data);
    if (data.size() % 2)
        chunk.append('\0');
    return chunk;
}

} // namespace

namespace PictureBomb {

QByteArray icon(const QByteArray &png, bool cursor)
{
    QByteArray ico;
    appendLe16(ico, 0);
    appendLe16(ico, cursor ? 2 : 1);
    appendLe16(ico, 1);
    ico.append(char(16)); // listed width and height
    ico.append(char(16));
    ico.append(char(0));
    ico.append(char(0));
    appendLe16(ico, cursor ? 0 : 1);
    appendLe16(ico, cursor ? 0 : 32);
    appendLe32(ico, quint32(png.size()));
    appendLe32(ico, quint32(ico.size() + 4));
    ico.append(png);
    return ico;
}

QByteArray gif(const QSize &screen, int frames, const QList<QSize> &later)
{
    QByteArray gif("GIF89a");
    appendLe16(gif, screen.width());
    appendLe16(gif, screen.height());
    gif.append(char(0x80)); // a table of two colours
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray("\x00\x00\x00\xff\xff\xff", 6));
    // One pixel: clear, colour 0, end, in codes of three bits.
    const QByteArray pixel("\x02\x02\x44\x01\x00", 5);
    const auto frame = [&gif, &pixel](const QSize &size) {
        gif.append(char(0x2C));
        appendLe16(gif, 0);
        appendLe16(gif, 0);
        appendLe16(gif, size.width());
        appendLe16(gif, size.height());
        gif.append(char(0));
        gif.append(pixel);
    };
    for (int i = 0; i < frames; ++i)
        frame(QSize(1, 1));
    for (const QSize &size : later)
        frame(size);
    gif.append(char(0x3B));
    return gif;
}

QByteArray webp(const QSize &canvas, const QSize &coded, const QSize &frame)
{
    QByteArray extended(4, '\0');
    if (frame.isValid())
        extended[0] = char(0x02); // animation
    appendLe24(extended, canvas.width() - 1);
    appendLe24(extended, canvas.height() - 1);
    QByteArray lossless(1, char(0x2F));
    appendLe32(lossless, quint32(coded.width() - 1) | quint32(coded.height() - 1) << 14);
    QByteArray body("WEBP");
    body.append(riffChunk("VP8X", extended));
    if (frame.isValid()) {
        QByteArray animation;
        appendLe32(animation, 0);
        appendLe16(animation, 0);
        body.append(riffChunk("ANIM", animation));
        QByteArray anmf;
        appendLe24(anmf, 0);
        appendLe24(anmf, 0);
        appendLe24(anmf, frame.width() - 1);
        appendLe24(anmf, frame.height() - 1);
        appendLe24(anmf, 100);
        anmf.append(char(0));
        anmf.append(riffChunk("VP8L", lossless));
        body.append(riffChunk("ANMF", anmf));
    } else {
        body.append(riffChunk("VP8L", lossless));
    }
    QByteArray riff("RIFF");
    appendLe32(riff, quint32(body.size()));
    return riff + body;
}

QByteArray progressiveJpeg(const QSize &size, int scans)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        return QByteArray();
    // The last scan (a refinement of the whole picture) again and again:
    // the decoder warns once and makes another pass for each.
    const QByteArray start("\xFF\xDA", 2);
    const int made = bytes.count(start);
    const int last = bytes.lastIndexOf(start);
    if (made == 0 || !bytes.endsWith("\xFF\xD9") || scans < made)
        return QByteArray();
    const QByteArray scan = bytes.mid(last, bytes.size() - 2 - last);
    QByteArray jpeg = bytes.left(bytes.size() - 2);
    for (int i = made; i < scans; ++i)
        jpeg.append(scan);
    jpeg.append("\xFF\xD9", 2);
    return jpeg;
}

QByteArray svgWithPicture(const QByteArray &png)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"16\" height=\"16\"><image width=\"16\" height=\"16\" "
                      "xlink:href=\"data:image/png;base64,")
        + png.toBase64() + "\"/></svg>";
}

QByteArray svgNaming(const QString &file)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"16\" height=\"16\"><image width=\"16\" height=\"16\" xlink:href=\"")
        + QUrl::fromLocalFile(file).toEncoded() + "\"/></svg>";
}

QByteArray gzip(const QByteArray &bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray png(const QSize &size)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    appendChunk(png, "IHDR", header);

    // Rows of zeros (filter byte included), deflated a row at a time so
    // that the raw picture is never held in memory.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    const QByteArray row(size.width() + 1, '\0');
    QByteArray out(1 << 16, '\0');
    QByteArray idat;
    for (int y = 0; y <= size.height(); ++y) {
        const bool last = y == size.height();
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            idat.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(png, "IDAT", idat);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

qint64 peakResidentKb(qint64 pid)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

GuiLateness::GuiLateness()
{
    m_clock.start();
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        const qint64 now = m_clock.elapsed();
        m_worst = qMax(m_worst, now - m_last);
        m_last = now;
    });
    m_timer.start();
}

bool seedCache(const QStringList &addresses, const QByteArray &bytes)
{
    for (const QString &address : addresses) {
        QFile cache(StoragePath::snapshotPath(address));
        if (!cache.open(QIODevice::WriteOnly) || cache.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

Bounds::Bounds()
    : m_peakBeforeKb(peakResidentKb())
{
}

bool Bounds::held() const
{
    const qint64 grownKb = peakResidentKb() - m_peakBeforeKb;
    const bool within = m_lateness.worstMs() < 1500 && grownKb < 200 * 1024;
    if (!within)
        qWarning("GUI thread late by %lld ms, memory grown by %lld KiB", m_lateness.worstMs(), grownKb);
    return within;
}

void addRowBombRows()
{
    QTest::addColumn<QByteArray>("bomb");
    QTest::newRow("png") << png();
    QTest::newRow("ico") << icon(png());
    QTest::newRow("gif") << gif(QSize(16000, 16000));
    QTest::newRow("svgz") << gzip(svgWithPicture(png()));
}

bool serveRowBomb(TestServer &server, const QByteArray &bomb, QString *thumb, QString *icon)
{
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString thumbPath = QStringLiteral("/bomb-%1.jpg").arg(tag);
    const QString iconPath = QStringLiteral("/bomb-%1.ico").arg(tag);
    server.setRoute(thumbPath, TestServer::Route::text(bomb, "image/jpeg"));
    server.setRoute(iconPath, TestServer::Route::text(bomb, "image/png"));
    *thumb = server.url(thumbPath);
    *icon = server.url(iconPath);
    return seedCache({*thumb, *icon}, bomb);
}

} // namespace PictureBomb
