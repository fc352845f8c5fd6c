#pragma once

#include <QByteArray>

// The segments of a JPEG, walked as its decoder walks them: stray bytes and
// fill bytes between segments are skipped, a comment or APPn segment with a
// bad length is two bytes long, a scan's coded data runs to the next marker
// that is neither a stuffed byte nor a restart, and the picture ends at its
// first end marker. One pass over the bytes, reading only.
class JpegSegments
{
public:
    struct Segment
    {
        int marker = 0;
        // Where its fill bytes begin, where its length field is, and where
        // the next segment may begin (for a scan: where its header ends).
        qint64 fill = 0;
        qint64 at = 0;
        qint64 next = 0;
        // The length field; below 2 for a metadata segment of a bad length.
        qint64 length = 0;
        // A comment or APPn segment: what the picture holds beside its
        // pixels.
        bool metadata = false;
    };

    // Walks bytes after their start marker; bytes must outlive the walk.
    explicit JpegSegments(const QByteArray &bytes);
    // The next segment; false past the last one.
    bool next(Segment *segment);
    // Where the picture ends: after its end marker, or the bytes' end.
    qint64 end() const { return m_end; }

private:
    // Past a scan's coded data.
    void skipScan();

    const uchar *m_data;
    qint64 m_size;
    qint64 m_pos = 2;
    qint64 m_end;
};
