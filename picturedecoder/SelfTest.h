#pragma once

#include <functional>

// The decoder's test of itself, under its system-call filter and before it
// says it is ready: one tiny picture of each format and kind it reads,
// decoded and scaled as a request's would be. A system whose libraries
// make a call the filter lacks, or that lacks a reader, fails here, at the
// start, where no picture's verdict rests on it.
namespace SelfTest {

// Whether every built-in picture decodes as it should. beforeEach runs
// before each decode (the tests' build misbehaves there on request).
bool decodesEachFormat(const std::function<void()> &beforeEach);

} // namespace SelfTest
