#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstring>

// Reads of fixed-size fields of a picture's bytes, for the measuring
// (PictureFacts) and the cleaning (PictureCleaning) of them; a field past
// the end reads as absent (-1), never as bytes beyond it.
class PictureBytes
{
public:
    explicit PictureBytes(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(bytes.size())
    {
    }
    qint64 size() const { return m_size; }
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= m_size - count; }
    int byte(qint64 at) const { return has(at, 1) ? m_data[at] : -1; }
    qint64 be16(qint64 at) const { return has(at, 2) ? qFromBigEndian<quint16>(m_data + at) : -1; }
    qint64 be32(qint64 at) const { return has(at, 4) ? qFromBigEndian<quint32>(m_data + at) : -1; }
    qint64 le16(qint64 at) const { return has(at, 2) ? qFromLittleEndian<quint16>(m_data + at) : -1; }
    qint64 le24(qint64 at) const
    {
        return has(at, 3) ? qint64(m_data[at]) | qint64(m_data[at + 1]) << 8 | qint64(m_data[at + 2]) << 16 : -1;
    }
    qint64 le32(qint64 at) const { return has(at, 4) ? qFromLittleEndian<quint32>(m_data + at) : -1; }
    // A signed little-endian 32-bit field, as a size: its magnitude.
    qint64 le32Magnitude(qint64 at) const
    {
        return has(at, 4) ? qAbs(qint64(qFromLittleEndian<qint32>(m_data + at))) : -1;
    }
    bool is(qint64 at, const char *text, qint64 count) const
    {
        return has(at, count) && memcmp(m_data + at, text, size_t(count)) == 0;
    }
    // A PNG's signature at at.
    bool isPng(qint64 at) const { return is(at, "\x89PNG\r\n\x1a\n", 8); }
    const uchar *data() const { return m_data; }
    // The count bytes at at, read as bytes of their own: a field past them
    // reads as absent, whatever follows them here. None where they do not
    // lie within these.
    PictureBytes part(qint64 at, qint64 count) const
    {
        return has(at, count) ? PictureBytes(m_data + at, count) : PictureBytes(m_data, 0);
    }

private:
    PictureBytes(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }

    const uchar *m_data;
    qint64 m_size;
};
