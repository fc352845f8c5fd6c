#include "store/LibraryItemArena.h"

#include <QAtomicInt>

#include <atomic>
#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::atomic<qint64> g_mappedBytes{0};

} // namespace

// A block's bookkeeping sits at its start, the records after it.
struct LibraryItemArena::Block
{
    // One for each record in the block still alive, and one for the arena
    // while it fills the block.
    QAtomicInt holds;
    std::size_t bytes = 0;
    int capacity = 0;
    int used = 0;

    LibraryItem *slot(int index)
    {
        auto *first = reinterpret_cast<unsigned char *>(this) + recordsOffset();
        return reinterpret_cast<LibraryItem *>(first + std::size_t(index) * sizeof(LibraryItem));
    }

    static constexpr std::size_t recordsOffset()
    {
        return (sizeof(Block) + alignof(LibraryItem) - 1) / alignof(LibraryItem) * alignof(LibraryItem);
    }

    // The first block of a read: room for kFirstRecords.
    static Block *mapFirst()
    {
        const std::size_t page = 4096;
        const std::size_t bytes =
            (recordsOffset() + std::size_t(kFirstRecords) * sizeof(LibraryItem) + page - 1) / page * page;
        int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#if defined(MAP_POPULATE)
        // The records will fill the block: its few pages are faulted in by
        // this one call rather than one fault each.
        flags |= MAP_POPULATE;
#endif
        void *area = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
        return area == MAP_FAILED ? nullptr : place(area, bytes);
    }

    // A further block: kBlockBytes on a boundary of their size, advised for
    // huge pages. Only advice: where the system declines, pages stay small.
    static Block *mapHuge()
    {
        const std::size_t size = 2 * kBlockBytes;
        void *area = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            return nullptr;
        const auto start = reinterpret_cast<quintptr>(area);
        const quintptr aligned = (start + kBlockBytes - 1) & ~quintptr(kBlockBytes - 1);
        if (aligned > start)
            munmap(area, aligned - start);
        if (start + size > aligned + kBlockBytes)
            munmap(reinterpret_cast<void *>(aligned + kBlockBytes), start + size - aligned - kBlockBytes);
#if defined(MADV_HUGEPAGE)
        madvise(reinterpret_cast<void *>(aligned), kBlockBytes, MADV_HUGEPAGE);
#endif
        return place(reinterpret_cast<void *>(aligned), kBlockBytes);
    }

    static Block *place(void *area, std::size_t bytes)
    {
        g_mappedBytes += qint64(bytes);
#if defined(__SANITIZE_ADDRESS__)
        // The records hold heap blocks (their texts, their transfer state):
        // the leak checker looks for pointers to them here too.
        __lsan_register_root_region(area, bytes);
#endif
        auto *block = new (area) Block;
        block->holds.storeRelaxed(1);
        block->bytes = bytes;
        block->capacity = int((bytes - recordsOffset()) / sizeof(LibraryItem));
        return block;
    }

    void release()
    {
        if (!holds.deref()) {
            const std::size_t size = bytes;
            this->~Block();
#if defined(__SANITIZE_ADDRESS__)
            __lsan_unregister_root_region(this, size);
#endif
            munmap(this, size);
            g_mappedBytes -= qint64(size);
        }
    }
};

// Ends a record made in a block.
struct LibraryItemArena::Release
{
    Block *block;

    void operator()(LibraryItem *item) const
    {
        item->~LibraryItem();
        block->release();
    }
};

qint64 LibraryItemArena::mappedBytes()
{
    return g_mappedBytes;
}

LibraryItemArena::~LibraryItemArena()
{
    if (m_block)
        m_block->release();
}

LibraryItemPtr LibraryItemArena::make(const QString &createdAt)
{
    if (m_block && m_block->used == m_block->capacity) {
        m_block->release();
        m_block = nullptr;
    }
    if (!m_block) {
        m_block = m_blocks == 0 ? Block::mapFirst() : Block::mapHuge();
        if (!m_block)
            return LibraryItemPtr::create(createdAt);
        ++m_blocks;
    }
    LibraryItem *item = new (m_block->slot(m_block->used)) LibraryItem(createdAt);
    ++m_block->used;
    m_block->holds.ref();
    return LibraryItemPtr(item, Release{m_block});
}
