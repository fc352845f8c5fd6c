#pragma once

#include <linux/filter.h>

#include <vector>

// The picture decoder's system-call filter (seccomp, in the kernel's own
// terms): once installed, every thread of the process may read its
// request, write its answer, use memory it maps privately, wait on futexes,
// read clocks and end; any other call is never made, and the whole
// process dies of SIGSYS, so that code a picture got to run in the decoder
// costs that picture and nothing more. Before it dies, it writes the call's
// number on its socket (PictureDecoderWire::kRefusedCallMagic), so that a
// call a library of another system makes is told from a picture's doing.
class SyscallFilter
{
public:
    // Installs the filter on every thread of the process (those started
    // already too); false when the kernel refuses it, and then the process
    // must take no picture. Calls the process makes before this (loading
    // plugins, starting threads) are not filtered: they must all be done.
    // reportTo: the descriptor a refused call is reported on.
    static bool install(int reportTo);

    // The filter's program, as the kernel runs it on each call (the tests
    // run it on calls this kernel may not be able to make).
    static std::vector<sock_filter> program();
};
