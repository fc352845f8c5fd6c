#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

// What every target shares: a property that fails stops the run with a
// report, which libFuzzer keeps as a finding and the corpus run of the
// normal build fails on.
#define FUZZ_CHECK(condition, ...)                                                                        \
    do {                                                                                                  \
        if (!(condition)) {                                                                               \
            std::fprintf(stderr, "fuzz check failed: %s: ", #condition);                                  \
            std::fprintf(stderr, __VA_ARGS__);                                                            \
            std::fputc('\n', stderr);                                                                     \
            std::abort();                                                                                 \
        }                                                                                                 \
    } while (0)

namespace Fuzz {

// What the corpus run (CorpusMain) knows of the input now given, and what
// the target tells it back. Under libFuzzer nothing reads it.
struct Corpus
{
    // The folder the input comes from: "seeds" (each must reach what the
    // target exists for), "refused" (each must be refused before it),
    // "findings"; empty under libFuzzer.
    std::string folder;
    bool reached = false;
};

inline Corpus &corpus()
{
    static Corpus current;
    return current;
}

// The target reached what it exists for with this input (handed a picture
// to the cleaning, parsed a reply): a target that returns before that for
// every input fails its corpus run.
inline void reached()
{
    corpus().reached = true;
}

// The processor time of the calling thread, in nanoseconds: what a parse
// costs, however busy the machine.
inline std::int64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// How many times slower the code under test runs here than in the
// program: the fuzzer's coverage counters and the sanitizers' checks.
inline int slowdown()
{
#if defined(VELKORA_FUZZING)
    return 6;
#elif defined(__SANITIZE_ADDRESS__)
    return 4;
#else
    return 1;
#endif
}

} // namespace Fuzz
