/*
 * Measures how far the program's heap use rises above its level at start(). Allocations and
 * releases feed one running total, and each growth may raise a peak. The events come from
 * sanitizer hooks in sanitizer or fuzzing builds, and otherwise from replacements of the C
 * allocation functions that forward to the C library.
 */
#include "AllocationMeter.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<std::int64_t> g_held{0};
std::atomic<std::int64_t> g_peak{0};
std::atomic<std::int64_t> g_baseline{0};

// Runs inside malloc(), so it must not allocate itself. fetch_add returns the old total, hence the
// second addition. A failed exchange reloads peak, and the loop ends once another thread has
// stored a value at least as high.
void grew(std::size_t bytes)
{
    const std::int64_t held = g_held.fetch_add(std::int64_t(bytes), std::memory_order_relaxed) + std::int64_t(bytes);
    std::int64_t peak = g_peak.load(std::memory_order_relaxed);
    while (held > peak && !g_peak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void shrank(std::size_t bytes)
{
    g_held.fetch_sub(std::int64_t(bytes), std::memory_order_relaxed);
}

} // namespace

// With 1000 bytes held here, a rise to 1600 and a fall to 900, peak() gives 600.
void AllocationMeter::start()
{
    g_baseline.store(g_held.load());
    g_peak.store(g_baseline.load());
}

std::int64_t AllocationMeter::peak()
{
    return g_peak.load() - g_baseline.load();
}

#if defined(__SANITIZE_ADDRESS__) || defined(VELKORA_FUZZING)

// (Declared here: GCC ships no header for them.)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void *, std::size_t),
                                              void (*released)(const volatile void *));
std::size_t __sanitizer_get_allocated_size(const volatile void *pointer);
}

namespace {

void onAllocation(const volatile void *, std::size_t size)
{
    grew(size);
}

void onRelease(const volatile void *pointer)
{
    if (pointer)
        shrank(__sanitizer_get_allocated_size(pointer));
}

// The initializer is run for its side effect; the value is not needed.
[[maybe_unused]] const int g_hooked = __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease);

} // namespace

#else

// The C library's allocator under the names the program calls: each block
// is counted by the size the allocator gave it.
#include <malloc.h>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void *__libc_valloc(std::size_t size);
void *__libc_pvalloc(std::size_t size);
void __libc_free(void *pointer);
}

namespace {

void *counted(void *pointer)
{
    if (pointer)
        grew(malloc_usable_size(pointer));
    return pointer;
}

} // namespace

extern "C" {

void *malloc(std::size_t size)
{
    return counted(__libc_malloc(size));
}

void *calloc(std::size_t count, std::size_t size)
{
    return counted(__libc_calloc(count, size));
}

void *realloc(void *pointer, std::size_t size)
{
    // Read first, because the old block may be gone after the call.
    const std::size_t before = pointer ? malloc_usable_size(pointer) : 0;
    void *moved = __libc_realloc(pointer, size);
    if (moved) {
        // Subtracting before adding keeps old and new from counting together: growing a lone block
        // from 100 to 150 peaks at 150, not 250.
        shrank(before);
        grew(malloc_usable_size(moved));
    } else if (size == 0) {
        // Null for size zero means the block was freed; null for another size leaves the old block
        // alive and still counted.
        shrank(before);
    }
    return moved;
}

void *memalign(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **into, std::size_t alignment, std::size_t size)
{
    // An alignment of 24 passes the first test but fails the second, as 24 & 23 is 16.
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0)
        return 22; // EINVAL
    void *pointer = counted(__libc_memalign(alignment, size));
    if (!pointer)
        return 12; // ENOMEM
    *into = pointer;
    return 0;
}

void *valloc(std::size_t size)
{
    return counted(__libc_valloc(size));
}

void *pvalloc(std::size_t size)
{
    return counted(__libc_pvalloc(size));
}

void free(void *pointer)
{
    // The size must be read while the block is still allocated, and matches what counted() added.
    if (pointer)
        shrank(malloc_usable_size(pointer));
    __libc_free(pointer);
}

} // extern "C"

#endif
