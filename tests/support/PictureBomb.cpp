#include "tests/support/PictureBomb.h"

#include "app/StoragePath.h"

#include <QFile>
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

} // namespace

namespace PictureBomb {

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

} // namespace PictureBomb
