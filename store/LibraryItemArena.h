#pragma once

#include "store/LibraryItem.h"

#include <cstddef>

// Room for the records of one library read. A read makes a record per row,
// thousands at once; the arena places them side by side in blocks of memory
// it maps itself instead of a heap block each on pages the C library hands
// out and the system faults in one at a time as its heap grows. The first
// block is small and faulted in by one call, so a short read maps little;
// the blocks after it are whole huge pages, advised as such, one fault each
// where the system gives them (on virtual machines a 4 KB fault can cost
// more than reading a row).
//
// A record lives as long as its shared pointer, as any other does; a block
// goes back to the system when its last record has gone and the arena that
// filled it has too. Used by the one thread that reads; the records may end
// on any thread.
class LibraryItemArena
{
public:
    LibraryItemArena() = default;
    ~LibraryItemArena();
    Q_DISABLE_COPY(LibraryItemArena)

    // A new record (made with the given creation text) in the arena, or on
    // the heap where the system gives no block.
    LibraryItemPtr make(const QString &createdAt = QString());

    // The bytes of all arenas' blocks the process holds now.
    static qint64 mappedBytes();

    // Records in the first block; each further block takes kBlockBytes.
    static constexpr int kFirstRecords = 64;
    static constexpr std::size_t kBlockBytes = std::size_t(2) << 20;

private:
    struct Block;
    struct Release;

    Block *m_block = nullptr;
    int m_blocks = 0;
};
