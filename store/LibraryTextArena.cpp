#include "store/LibraryTextArena.h"

#include "app/Utf8Text.h"
#include "store/LibraryRowReader.h"

#include <QMutex>

#include <cstring>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// What an arena takes from the storage at a time: a lock per run, not per
// text.
constexpr std::size_t kRun = std::size_t(256) << 10;

constexpr std::size_t roundUp(std::size_t bytes)
{
    return (bytes + alignof(QStringData) - 1) & ~(alignof(QStringData) - 1);
}

constexpr std::size_t textBytes(int units)
{
    return roundUp(sizeof(QStringData) + (std::size_t(units) + 1) * sizeof(ushort));
}

// The storage of all arenas: one mapping of kMostBytes made at the first
// use, filled from its start and kept until the process ends. Reserved, not
// committed: only pages a text is written to take memory. Reachable from
// here for the process's life, so a leak checker sees nothing lost (it does
// not look into mappings anyway).
struct Storage
{
    QBasicMutex lock;
    char *base = nullptr;
    std::size_t top = 0;
    bool failed = false;

    // A run of up to kRun bytes, or fewer where the storage ends; false
    // when it has none left.
    bool take(char **from, char **to)
    {
        QMutexLocker locker(&lock);
        if (!base && !failed) {
            const std::size_t size = std::size_t(LibraryTextArena::kMostBytes) + kHugePage;
            void *area = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                              -1, 0);
            if (area == MAP_FAILED) {
                failed = true;
                return false;
            }
            // Whole huge pages from the start: the first texts share one
            // with those after them.
            const auto start = reinterpret_cast<quintptr>(area);
            const quintptr aligned = (start + kHugePage - 1) & ~quintptr(kHugePage - 1);
            if (aligned > start)
                munmap(area, aligned - start);
            const quintptr end = aligned + quintptr(LibraryTextArena::kMostBytes);
            if (start + size > end)
                munmap(reinterpret_cast<void *>(end), start + size - end);
            base = reinterpret_cast<char *>(aligned);
#if defined(MADV_HUGEPAGE)
            // A fault per 2 MB instead of per 4 KB; only advice: where the
            // system declines, pages stay small.
            madvise(base, std::size_t(LibraryTextArena::kMostBytes), MADV_HUGEPAGE);
#endif
        }
        if (!base)
            return false;
        const std::size_t left = std::size_t(LibraryTextArena::kMostBytes) - top;
        if (left < textBytes(0))
            return false;
        const std::size_t run = qMin(kRun, left);
        *from = base + top;
        *to = *from + run;
        top += run;
        return true;
    }

    // The unused end of the last run taken, given back if no run was
    // taken after it.
    void giveBack(char *from, char *to)
    {
        QMutexLocker locker(&lock);
        if (base && to == base + top)
            top = std::size_t(from - base);
    }

    qint64 held()
    {
        QMutexLocker locker(&lock);
        return qint64(top);
    }

    bool holds(const void *at)
    {
        QMutexLocker locker(&lock);
        const auto *c = static_cast<const char *>(at);
        return base && c >= base && c < base + top;
    }
};

Storage g_storage;

} // namespace

LibraryTextArena::~LibraryTextArena()
{
    if (m_next)
        g_storage.giveBack(m_next, m_end);
}

qint64 LibraryTextArena::heldBytes()
{
    return g_storage.held();
}

bool LibraryTextArena::holds(const QString &text)
{
    return !text.isEmpty() && g_storage.holds(text.constData());
}

QStringData *LibraryTextArena::allocate(int units)
{
    if (units <= 0 || units > kLongestText)
        return nullptr;
    const std::size_t bytes = textBytes(units);
    if (!m_next || std::size_t(m_end - m_next) < bytes) {
        if (m_next)
            g_storage.giveBack(m_next, m_end);
        m_next = m_end = nullptr;
        if (!g_storage.take(&m_next, &m_end))
            return nullptr;
        if (std::size_t(m_end - m_next) < bytes)
            return nullptr;
    }
    // The header QStringLiteral makes: a static reference count, no
    // capacity of its own, the characters right after it.
    auto *text = new (m_next) QStringData;
    text->ref.atomic.storeRelaxed(-1);
    text->size = units;
    text->alloc = 0;
    text->capacityReserved = 0;
    text->offset = sizeof(QStringData);
    text->data()[units] = 0;
    m_next += bytes;
    return text;
}

void LibraryTextArena::shrinkLast(QStringData *text, int units)
{
    text->size = units;
    text->data()[units] = 0;
    m_next = reinterpret_cast<char *>(text) + textBytes(units);
}

QString LibraryTextArena::fromUtf8(const char *bytes, int size)
{
    if (!bytes || size <= 0)
        return QString::fromUtf8(bytes, size);
    // Never more UTF-16 units than UTF-8 bytes.
    QStringData *text = allocate(size);
    if (!text)
        return utf8Text(bytes, size);
    if (!widenAscii(bytes, size, text->data())) {
        const QString decoded = QString::fromUtf8(bytes, size);
        std::memcpy(text->data(), decoded.constData(), sizeof(ushort) * std::size_t(decoded.size()));
        shrinkLast(text, decoded.size());
    }
    return QString(QStringDataPtr{text});
}

QString LibraryTextArena::copy(const QString &text)
{
    QStringData *kept = allocate(text.size());
    if (!kept)
        return text;
    std::memcpy(kept->data(), text.constData(), sizeof(ushort) * std::size_t(text.size()));
    return QString(QStringDataPtr{kept});
}

QString LibraryTextArena::joinPath(const QString &location, const QString &relativepath)
{
    const bool slash = !location.isEmpty() && !location.endsWith(QLatin1Char('/'));
    const int size = location.size() + (slash ? 1 : 0) + relativepath.size();
    QStringData *path = allocate(size);
    if (!path)
        return LibraryRowReader::joinPath(location, relativepath);
    ushort *to = path->data();
    std::memcpy(to, location.constData(), sizeof(ushort) * std::size_t(location.size()));
    to += location.size();
    if (slash)
        *to++ = '/';
    std::memcpy(to, relativepath.constData(), sizeof(ushort) * std::size_t(relativepath.size()));
    return QString(QStringDataPtr{path});
}
