#pragma once

// How long the X display that the application object is about to open may
// take to answer a connection: an X server answers at once, a forwarded
// one within a second or two. One that accepts and never answers (a
// stopped server, a forwarding whose far end is gone) would hold the start
// for ever.
constexpr int kDisplayAnswerWaitMs = 15000;

// Held while the application object is made. Qt ends the program (a fatal
// message, then abort) when no platform plugin starts; the crash handler
// would take that for a crash, apologise and leave a report in the working
// folder. While the guard is held, that end is a line on the standard error
// and exit code 1, with nothing written: that no display could be opened
// when the X display could not be reached, else Qt's own reason (a plugin
// that is missing, or misses its libraries). Every other message goes where
// it went before.
//
// Made, it first connects to the X display the application object will
// open, from another thread: one that has not answered within answerWaitMs
// ends the program the same way, saying so. Qt's own connection would wait
// on it for ever.
class NoDisplayGuard
{
public:
    // argv[0] starts the line, as a command-line tool's does; the
    // arguments also name the platform and the display where Qt reads them.
    NoDisplayGuard(int argc, char **argv, int answerWaitMs = kDisplayAnswerWaitMs);
    ~NoDisplayGuard();

    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};
