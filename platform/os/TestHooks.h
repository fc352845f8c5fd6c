#pragma once

#include <QByteArray>
#include <QString>

// What the tests' builds may hand the library: the tests' build of the
// program and the test executables define these functions, the shipped
// program defines none. Each is a weak reference, null where nobody
// defines it, so the shipped build has no entry point through which
// anything could set them, as it has no test requests in its environment.
namespace TestHooks {

// A folder that stands in for the file-system root of the single-instance
// lookup, so that test runs side by side never meet at one lock; empty for
// the real root.
QString singleInstanceRoot() __attribute__((weak));

// A folder that stands in for the file-system root where debug mode's
// "debug" folder is looked for, so that tests never make one at the real
// root; empty for the real root.
QString debugModeRoot() __attribute__((weak));

// Another update helper than the program's own; empty for its own.
QString updateHelperPath() __attribute__((weak));

// Another picture decoder program than the program's own; empty for its
// own. The time after which an idle decoder process ends, and the time a
// start or a request may take off the processor; 0 for the program's own.
// Where a process's scheduler counters are read ("%1" for its pid); empty
// for the system's.
QString pictureDecoderPath() __attribute__((weak));
int pictureDecoderIdleMs() __attribute__((weak));
int pictureDecoderWaitMs() __attribute__((weak));
QString pictureDecoderSchedstatPath() __attribute__((weak));
// The clock the pauses between decoder starts are read on, in
// milliseconds; negative for the system's steady clock.
qint64 pictureDecoderPauseClockMs() __attribute__((weak));
// The start of the names of the environment variables the tests' decoder
// takes besides what decoding needs (the faults it is asked to show);
// none for the program's own.
QByteArray pictureDecoderTestVariables() __attribute__((weak));

// Called as a picture transfer into file begins, after the file is
// claimed and before the engine's call that returns the transfer's id, on
// the caller's thread: a test holds a caller there.
void pictureTransferBeginning(const QString &file) __attribute__((weak));

} // namespace TestHooks
