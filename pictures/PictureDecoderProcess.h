#pragma once

#include <atomic>
#include <chrono>
#include <sys/types.h>
#include <time.h>

// A decoder process as the program holds it: its pid, its end of the
// socket, and what is known of how it is doing.
struct PictureDecoderProcess
{
    pid_t pid = -1;
    int socket = -1;
    std::chrono::steady_clock::time_point idleSince;
    // Ended by the decoder itself (quit, a test), not by its picture.
    std::atomic<bool> endedByUs{false};
    // It said it takes requests.
    bool ready = false;
    // Its processor time, as the kernel counts it; none known when the
    // system gives no such clock.
    clockid_t cpuClock = 0;
    bool cpuKnown = false;
    // It ended by itself (a zombie until end() reaps it, so that its pid
    // is no other process's yet): the signal it died of, or 0 and its exit
    // status.
    bool ended = false;
    int signal = 0;
    int exitStatus = 0;
};
