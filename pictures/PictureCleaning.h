#pragma once

#include <QByteArray>

// What a decoder reads but needs not to show a picture, left out of the
// bytes it decodes: a PNG's text, private and oversized chunks (also in an
// icon's entries); a JPEG's comments and metadata but for its orientation,
// colour profile and colour transform. This builds new bytes from bytes
// from outside, so it runs where those are decoded, in the decoder process
// (PictureDecode::run()), under its bounds. Even so it is linear: each
// byte is visited a bounded number of times, bytes several icon entries
// share are cleaned once, and what it makes is no larger than what it was
// given.
class PictureCleaning
{
public:
    // A colour profile larger than this is left out: the picture shows, in
    // colours a little off. Most take a few kilobytes, the largest some
    // hundreds.
    static constexpr qint64 kMaxProfileBytes = 1024 * 1024;

    // bytes, of the reader's format named, less what no decoder needs to
    // show them. What stays goes on as it was. The given bytes, shared,
    // where nothing is left out; empty (no picture) for an icon whose
    // entries name bytes outside it or, apart from those they share, more
    // bytes than it holds.
    static QByteArray forDecoder(const QByteArray &bytes, const QByteArray &format);

private:
    static QByteArray png(const QByteArray &bytes);
    static QByteArray jpeg(const QByteArray &bytes);
    static QByteArray icon(const QByteArray &bytes);
};
