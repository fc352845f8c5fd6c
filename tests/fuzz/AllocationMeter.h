#pragma once

#include <cstdint>

// The heap the process holds, counted at every allocation and release of
// every thread: under the sanitizers by their allocator's hooks, in the
// normal build by the C library's allocator wrapped in this program.
namespace AllocationMeter {

// From now on, the peak is counted from what is held now.
void start();
// The most held at once since start(), above what was held then.
std::int64_t peak();

} // namespace AllocationMeter
