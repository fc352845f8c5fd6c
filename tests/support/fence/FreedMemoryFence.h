#pragma once

#include <cstddef>

// Catches a read of freed memory without the sanitizers. While armed for a
// size, every allocation of exactly that size gets pages of its own, and
// freeing one takes all access to its pages away instead of handing them
// back: a later read of the object stops the test with SIGSEGV, where a
// normal build would read stale memory and go on. The pages stay taken for
// the rest of the process, so arm it around a few allocations only.
//
// It replaces the global operator new and delete of the test program it is
// built into (tests/CMakeLists.txt adds it to those that use it). Under
// AddressSanitizer, which sees such reads itself, it stays out of the way.
namespace FreedMemoryFence {

// False under AddressSanitizer: arming then does nothing.
bool available();
void arm(std::size_t size);
void disarm();
// How many allocations have had pages of their own so far.
int fencedCount();

} // namespace FreedMemoryFence
