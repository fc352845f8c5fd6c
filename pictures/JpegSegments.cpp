/*
 * Walks a JPEG's markers with one cursor, m_pos, which only moves forward, so each next() resumes
 * where the last one stopped. After a scan's header, skipScan() carries the cursor to the
 * following marker. Running out of segments parks it at m_size, so later calls keep returning
 * false; end() is settled only then.
 */
#include "pictures/JpegSegments.h"

#include <QtEndian>

#include <cstring>

JpegSegments::JpegSegments(const QByteArray &bytes)
    : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
    , m_size(bytes.size())
    , m_end(bytes.size())
{
}

bool JpegSegments::next(Segment *segment)
{
    while (m_pos < m_size) {
        if (m_data[m_pos] != 0xFF) {
            const void *next = memchr(m_data + m_pos, 0xFF, size_t(m_size - m_pos));
            if (!next)
                break;
            m_pos = static_cast<const uchar *>(next) - m_data;
        }
        const qint64 fill = m_pos;
        while (m_pos < m_size && m_data[m_pos] == 0xFF)
            ++m_pos;
        if (m_pos >= m_size)
            break;
        const int marker = m_data[m_pos++];
        if (marker == 0xD9) {
            m_end = m_pos;
            break;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        segment->marker = marker;
        segment->fill = fill;
        segment->at = m_pos;
        segment->metadata = marker == 0xFE || (marker >= 0xE0 && marker <= 0xEF);
        // The length counts its own two bytes: 16 read at position 4 puts the next segment at 20.
        segment->length = m_pos + 2 <= m_size ? qFromBigEndian<quint16>(m_data + m_pos) : -1;
        if (segment->length < 2) {
            // A bad length is survivable only in metadata; a field cut off by the end (-1) stops
            // the walk for either kind.
            if (!segment->metadata || segment->length < 0)
                break;
            m_pos += 2;
            segment->next = m_pos;
            return true;
        }
        segment->next = qMin(m_size, m_pos + segment->length);
        if (segment->metadata) {
            m_pos = segment->next;
            return true;
        }
        // May land past m_size when the length overstates; both loops check the position before
        // reading.
        m_pos += segment->length;
        if (marker == 0xDA)
            skipScan();
        return true;
    }
    m_pos = m_size;
    return false;
}

void JpegSegments::skipScan()
{
    while (m_pos + 1 < m_size) {
        const void *next = memchr(m_data + m_pos, 0xFF, size_t(m_size - m_pos));
        if (!next) {
            m_pos = m_size;
            return;
        }
        m_pos = static_cast<const uchar *>(next) - m_data;
        qint64 after = m_pos + 1;
        while (after < m_size && m_data[after] == 0xFF)
            ++after;
        if (after >= m_size)
            return;
        const int following = m_data[after];
        // The cursor stays on the run's first 0xFF, so next() counts the fill from there.
        if (following != 0x00 && !(following >= 0xD0 && following <= 0xD7))
            return;
        m_pos = after + 1;
    }
}
