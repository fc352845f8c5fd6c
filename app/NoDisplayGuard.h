#pragma once

// Held while the application object is made. Qt ends the program (a fatal
// message, then abort) when it cannot open a display; the crash handler
// would take that for a crash, apologise and leave a report in the working
// folder. While the guard is held, that end is a line on the standard error
// that says no display could be opened, and exit code 1, with nothing
// written. Every other message goes where it went before.
class NoDisplayGuard
{
public:
    // programName starts the line, as a command-line tool's does.
    explicit NoDisplayGuard(const char *programName);
    ~NoDisplayGuard();

    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};
