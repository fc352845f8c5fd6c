#pragma once

// The picture decoder's system-call filter (seccomp, in the kernel's own
// terms): once installed, every thread of the process may read its
// request, write its answer, use memory it maps privately, wait on futexes,
// read clocks and end; any other call kills the whole process at once, so
// that code a picture got to run in the decoder costs that picture and
// nothing more.
class SyscallFilter
{
public:
    // Installs the filter on every thread of the process (those started
    // already too); false when the kernel refuses it, and then the process
    // must take no picture. Calls the process makes before this (loading
    // plugins, starting threads) are not filtered: they must all be done.
    static bool install();
};
