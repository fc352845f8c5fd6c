#pragma once

#include <QString>

#include <functional>

// The picture cache files that a transfer is writing now, and the task that
// writes each. Until its transfer ends such a file is not yet a picture, nor
// a broken one: readers leave it alone (no decode, no removal), and a row
// that wants it joins the transfer. Filled where picture transfers start and
// end (Zarovudoridera); read from any thread.
class PictureTransfers
{
public:
    // A caller that wants file: the task that writes it now, counted as
    // wanted by one more caller, or -1 when none does, with *token set and
    // the file counted as being written from now on: the caller begins the
    // transfer and names it with started(). One check and claim, so that
    // of callers on several threads exactly one begins a transfer; one that
    // comes while another is still beginning waits for that one's id.
    static int claim(const QString &file, int *token);
    // Before a transfer into file may begin, claimed without a look at
    // what writes it now. Returns a token for started().
    static int starting(const QString &file);
    // The transfer of token is the engine task taskId; a negative id: no
    // transfer began.
    static void started(int token, int taskId);
    // The task ended (done, failed or stopped). Any task may be named;
    // those that write no picture are ignored.
    static void ended(int taskId);

    // A caller that started or joined taskId no longer wants it: true when
    // no other caller does, so that it may be cancelled. True for a task
    // that writes no picture.
    static bool release(int taskId);

    // The task that writes file, or -1 (also while the task's id is not
    // yet known).
    static int taskWriting(const QString &file);
    static bool isWriting(const QString &file);

    // Callers of claim() waiting now for a transfer's id (tests, to know
    // that one waits).
    static int waiting();

#ifdef VELKORA_TEST_BUILD
    // Tests: called on the caller's thread as a picture transfer into file
    // begins, once the file is claimed and before the engine's call that
    // returns the transfer's id (empty for none). Defined by the tests'
    // support code only.
    static void setBeginningForTest(std::function<void(const QString &file)> hook);
#endif
};
