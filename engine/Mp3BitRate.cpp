#include "engine/Mp3BitRate.h"

#include <QByteArray>
#include <QFile>

#include <cmath>
#include <cstring>

namespace {

// How far past the tags the first frame is looked for, and how much is
// read to find it and its neighbour: encoders pad a little, not more.
constexpr int kWindow = 64 * 1024;
// Tags in a row at the front that are skipped before giving up.
constexpr int kMaxTags = 4;

struct Frame
{
    bool mpeg1 = false;
    bool mono = false;
    int bitRate = 0; // kbit/s
    int sampleRate = 0;
    int samples = 0; // per frame
    int length = 0;  // bytes, the header included
};

// An MPEG audio layer III frame header at h (4 bytes).
bool readFrame(const uchar *h, Frame *frame)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return false;
    const int version = (h[1] >> 3) & 3; // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    const int layer = (h[1] >> 1) & 3;   // 1 layer III
    const int rateIndex = h[2] >> 4;
    const int sampleIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3)
        return false;
    static const int mpeg1Rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int mpeg2Rates[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int sampleRates[] = {44100, 48000, 32000};
    frame->mpeg1 = version == 3;
    frame->bitRate = frame->mpeg1 ? mpeg1Rates[rateIndex] : mpeg2Rates[rateIndex];
    frame->sampleRate = sampleRates[sampleIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    frame->samples = frame->mpeg1 ? 1152 : 576;
    frame->mono = ((h[3] >> 6) & 3) == 3;
    const int padding = (h[2] >> 1) & 1;
    frame->length = frame->samples / 8 * frame->bitRate * 1000 / frame->sampleRate + padding;
    return true;
}

quint32 bigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Where the audio begins: past the ID3v2 tags in front, by their stated
// sizes; -1 when a tag claims more than the file holds.
qint64 audioStart(QFile &file)
{
    qint64 at = 0;
    for (int i = 0; i < kMaxTags; ++i) {
        uchar head[10];
        if (!file.seek(at) || file.read(reinterpret_cast<char *>(head), sizeof head) != qint64(sizeof head)
            || std::memcmp(head, "ID3", 3) != 0)
            return at;
        // A synchsafe size: seven bits a byte.
        if ((head[6] | head[7] | head[8] | head[9]) & 0x80)
            return -1;
        const qint64 size = qint64(head[6]) << 21 | qint64(head[7]) << 14 | qint64(head[8]) << 7 | head[9];
        at += 10 + size + ((head[5] & 0x10) ? 10 : 0);
        if (at > file.size())
            return -1;
    }
    return at;
}

} // namespace

int mp3BitRateKbps(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 start = audioStart(file);
    if (start < 0 || !file.seek(start))
        return 0;
    const QByteArray window = file.read(kWindow);
    const auto *bytes = reinterpret_cast<const uchar *>(window.constData());
    const int size = window.size();

    // The first header whose frame is followed by another of the same
    // stream (or by the end of the file): a lone 0xFF 0xFB in padding or in
    // a tag's leftovers is no frame.
    int at = -1;
    Frame first;
    for (int i = 0; i + 4 <= size; ++i) {
        if (!readFrame(bytes + i, &first))
            continue;
        const qint64 next = i + first.length;
        Frame second;
        if (start + next >= file.size()
            || (next + 4 <= size && readFrame(bytes + next, &second) && second.mpeg1 == first.mpeg1
                && second.sampleRate == first.sampleRate)) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return 0;

    // A Xing or Info header sits after the side information, a VBRI header
    // 32 bytes after the frame header; their counts give the average.
    const int sideInfo = first.mpeg1 ? (first.mono ? 17 : 32) : (first.mono ? 9 : 17);
    const uchar *frame = bytes + at;
    const int room = size - at;
    qint64 frames = 0;
    qint64 audioBytes = 0;
    bool counted = false;
    const int xing = 4 + sideInfo;
    if (room >= xing + 8 && std::memcmp(frame + xing, "Info", 4) == 0) {
        // A constant rate, which the next frame tells exactly; the counts
        // of a short file are off by the encoder's few extra frames.
        counted = true;
    } else if (room >= xing + 8 && std::memcmp(frame + xing, "Xing", 4) == 0) {
        counted = true;
        const quint32 flags = bigEndian32(frame + xing + 4);
        int field = xing + 8;
        if ((flags & 1) && room >= field + 4) {
            frames = bigEndian32(frame + field);
            field += 4;
        }
        if ((flags & 2) && room >= field + 4)
            audioBytes = bigEndian32(frame + field);
    } else if (room >= 36 + 18 && std::memcmp(frame + 36, "VBRI", 4) == 0) {
        counted = true;
        audioBytes = bigEndian32(frame + 36 + 10);
        frames = bigEndian32(frame + 36 + 14);
    }
    if (counted && frames > 0) {
        if (audioBytes <= 0) {
            // The audio runs to the end, less an ID3v1 tag there.
            audioBytes = file.size() - start - at;
            char tail[3] = {};
            if (file.size() >= 128 && file.seek(file.size() - 128) && file.read(tail, 3) == 3
                && std::memcmp(tail, "TAG", 3) == 0)
                audioBytes -= 128;
        }
        // The counts take in the header frame, which holds no sound: its
        // size is the muxer's choice (a copied stream's is larger), and
        // counting it would tell one song two rates.
        audioBytes -= first.length;
        const double seconds = double(frames) * first.samples / first.sampleRate;
        const double rate = double(audioBytes) * 8 / seconds / 1000;
        // Rounded first: a rate of 999.5 is 1000, past the bound.
        if (!std::isfinite(rate) || rate < 0 || rate >= 1000)
            return 0;
        const long kbps = std::lround(rate);
        return kbps >= 1 && kbps < 1000 ? int(kbps) : 0;
    }
    if (counted) {
        // The header frame's own rate says nothing; the next frame's does.
        Frame next;
        return at + first.length + 4 <= size && readFrame(frame + first.length, &next) ? next.bitRate : 0;
    }
    return first.bitRate;
}
