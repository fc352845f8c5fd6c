/*
 * Routes the program's operator new and delete through allocate() and release(). An allocation of
 * the armed size is mapped on its own pages and noted in a fixed table; the rest go to malloc. On
 * delete, the table decides between closing the pages and calling free, so both sides must be
 * replaced together.
 */
#include "tests/support/fence/FreedMemoryFence.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELKORA_FENCE_AVAILABLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKORA_FENCE_AVAILABLE 0
#endif
#endif
#ifndef VELKORA_FENCE_AVAILABLE
#define VELKORA_FENCE_AVAILABLE 1
#endif

namespace {

// 0 means disarmed. Constant initialisation makes these usable by allocations that run before
// main().
std::atomic<std::size_t> s_armedSize{0};
std::atomic<int> s_count{0};

#if VELKORA_FENCE_AVAILABLE
struct Region
{
    void *start = nullptr;
    std::size_t length = 0;
};

// Slots are not reused: after 256 fenced allocations, further ones come from malloc.
constexpr int kMaxRegions = 256;
Region s_regions[kMaxRegions];
// std::mutex takes no memory from operator new.
std::mutex s_mutex;

void *fencedAllocation(std::size_t size)
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 100 bytes take 4096 and 5000 take 8192.
    const std::size_t length = (size + page - 1) / page * page;
    std::lock_guard<std::mutex> lock(s_mutex);
    const int count = s_count.load();
    if (count >= kMaxRegions)
        return nullptr;
    void *start = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
    s_regions[count] = {start, length};
    s_count.store(count + 1);
    return start;
}

// True when pointer was a fenced allocation, whose pages are now closed.
bool closedFence(void *pointer)
{
    // Until something has been fenced, a delete costs one atomic read and no lock.
    if (s_count.load() == 0)
        return false;
    std::lock_guard<std::mutex> lock(s_mutex);
    for (int i = 0; i < s_count.load(); ++i) {
        if (s_regions[i].start == pointer) {
            ::mprotect(s_regions[i].start, s_regions[i].length, PROT_NONE);
            // The entry stays, and so does the mapping, so the address cannot come back from a
            // later mmap or malloc.
            return true;
        }
    }
    return false;
}

void *allocate(std::size_t size)
{
    // Without the zero test, a request for 0 bytes would match the disarmed state.
    if (size != 0 && size == s_armedSize.load(std::memory_order_relaxed)) {
        if (void *fenced = fencedAllocation(size))
            return fenced;
    }
    // malloc(0) may return null, which would read as out of memory here.
    if (void *plain = std::malloc(size ? size : 1))
        return plain;
    throw std::bad_alloc();
}

void release(void *pointer) noexcept
{
    if (!pointer || closedFence(pointer))
        return;
    std::free(pointer);
}
#endif

} // namespace

namespace FreedMemoryFence {

bool available()
{
    return VELKORA_FENCE_AVAILABLE;
}

void arm(std::size_t size)
{
    s_armedSize.store(size);
}

void disarm()
{
    s_armedSize.store(0);
}

int fencedCount()
{
    return s_count.load();
}

} // namespace FreedMemoryFence

#if VELKORA_FENCE_AVAILABLE
void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void *pointer) noexcept
{
    release(pointer);
}

void operator delete[](void *pointer) noexcept
{
    release(pointer);
}

void operator delete(void *pointer, std::size_t) noexcept
{
    release(pointer);
}

void operator delete[](void *pointer, std::size_t) noexcept
{
    release(pointer);
}
#endif
