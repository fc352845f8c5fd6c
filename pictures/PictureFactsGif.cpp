#include "pictures/PictureFacts.h"

#include "pictures/PictureBytes.h"

#include <array>

namespace {

// Follows the LZW codes of a GIF frame as the decoder expands them, and
// counts the pixels they make without making any. The decoder goes on
// expanding codes after a frame's last pixel, each to as many as 4096
// pixels: a frame of one pixel may cost minutes.
class LzwPixels
{
public:
    explicit LzwPixels(int minimumCodeSize)
    {
        if (minimumCodeSize < 0 || minimumCodeSize > kMaxBits) {
            m_ended = true;
            return;
        }
        m_minimum = minimumCodeSize;
        m_clear = 1 << minimumCodeSize;
        restart();
    }

    void feed(const uchar *data, qint64 count)
    {
        for (qint64 i = 0; i < count && !m_ended; ++i) {
            m_accumulator |= quint32(data[i]) << m_bits;
            m_bits += 8;
            while (m_bits >= m_codeSize && !m_ended) {
                const int code = int(m_accumulator & ((1u << m_codeSize) - 1));
                m_accumulator >>= m_codeSize;
                m_bits -= m_codeSize;
                take(code);
            }
        }
    }

    qint64 pixels() const { return m_pixels; }
    qint64 codes() const { return m_codes; }

private:
    static constexpr int kMaxBits = 12;
    static constexpr int kTableSize = 1 << kMaxBits;
    // The decoder gives up on a longer string.
    static constexpr int kLongest = 2 * kTableSize;

    void restart()
    {
        m_codeSize = m_minimum + 1;
        m_limit = 2 * m_clear;
        m_next = m_clear + 2;
    }

    int length(int code) const { return code < m_clear + 2 ? 1 : m_length[size_t(code)]; }

    void take(int code)
    {
        ++m_codes;
        if (code == m_clear) {
            if (!m_first)
                restart();
            m_first = true;
            return;
        }
        if (code == m_clear + 1) {
            m_ended = true;
            return;
        }
        if (m_first) {
            ++m_pixels;
            m_previous = code;
            m_first = false;
            return;
        }
        // A code not in the table yet stands for the previous string and
        // its first pixel again; one the decoder cannot walk ends its
        // decode.
        const bool unknown = code >= m_next;
        const int walked = unknown ? m_previous : code;
        if (walked >= m_next)
            return stop();
        const int made = length(walked) + (unknown ? 1 : 0);
        if (made > kLongest)
            return stop();
        m_pixels += made;
        if (m_next < kTableSize) {
            // The previous string and one pixel more. A previous code the
            // table did not hold (bytes no encoder writes) counts as long
            // as the decoder allows.
            m_length[size_t(m_next)] = m_previous < m_next ? qMin(length(m_previous) + 1, kLongest + 1) : kLongest;
            ++m_next;
            if (m_next >= m_limit && m_limit < kTableSize) {
                m_limit *= 2;
                ++m_codeSize;
            }
        }
        m_previous = code;
    }

    void stop() { m_ended = true; }

    std::array<int, kTableSize> m_length{};
    int m_minimum = 0;
    int m_clear = 0;
    int m_codeSize = 0;
    int m_limit = 0;
    int m_next = 0;
    int m_previous = 0;
    bool m_first = true;
    bool m_ended = false;
    quint32 m_accumulator = 0;
    int m_bits = 0;
    qint64 m_pixels = 0;
    qint64 m_codes = 0;
};

} // namespace

void PictureFacts::gif(const QByteArray &bytes)
{
    const PictureBytes b(bytes);
    const qint64 screenWidth = b.le16(6);
    const qint64 screenHeight = b.le16(8);
    const int flags = b.byte(10);
    if (flags < 0)
        return;
    qint64 pos = 13;
    if (flags & 0x80)
        pos += qint64(3) << ((flags & 7) + 1);
    const auto skipBlocks = [&b, &pos] {
        for (;;) {
            const int length = b.byte(pos++);
            if (length <= 0)
                return;
            pos += length;
        }
    };
    // The decoder draws every frame on the logical screen, made at the
    // screen's size (or the first frame's, where the screen names none):
    // a 1x1 frame on a screen of 16000 px is a picture of 16000 px.
    qint64 right = screenWidth;
    qint64 bottom = screenHeight;
    while (pos < b.size()) {
        ++m_steps;
        const int introducer = b.byte(pos);
        if (introducer == 0x21) {
            pos += 2;
            skipBlocks();
        } else if (introducer == 0x2C && b.has(pos, 10)) {
            const qint64 left = b.le16(pos + 1);
            const qint64 top = b.le16(pos + 3);
            const qint64 width = b.le16(pos + 5);
            const qint64 height = b.le16(pos + 7);
            const int frameFlags = b.byte(pos + 9);
            pos += 10;
            if (frameFlags & 0x80)
                pos += qint64(3) << ((frameFlags & 7) + 1);
            // The frame's codes, in blocks: bounded by what its pixels can
            // need, in bytes and in the pixels they expand to.
            const qint64 pixels = width * height;
            LzwPixels codes(b.byte(pos++));
            qint64 coded = 0;
            for (;;) {
                const int length = b.byte(pos++);
                if (length <= 0)
                    break;
                if (pos < b.size())
                    codes.feed(b.data() + pos, qMin<qint64>(length, b.size() - pos));
                coded += length;
                pos += length;
                if (coded > 2 * pixels + kLzwSlackBytes) {
                    m_refused = true;
                    return;
                }
            }
            m_steps += codes.codes();
            if (codes.pixels() > 2 * pixels + kLzwSlackPixels) {
                m_refused = true;
                return;
            }
            if (m_images == 0) {
                m_size = QSize(clampedSide(screenWidth > 0 ? screenWidth : left + width),
                               clampedSide(screenHeight > 0 ? screenHeight : top + height));
            }
            note(width, height);
            right = qMax(right, left + width);
            bottom = qMax(bottom, top + height);
        } else {
            break;
        }
    }
    if (m_images == 0)
        return;
    fit(right, bottom);
    m_format = "gif";
}

