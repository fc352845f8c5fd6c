#pragma once

// On a fatal signal (segmentation fault, bus error, illegal instruction,
// arithmetic fault, abort) the handler writes YYYYMMDD_hhmmss.dmp into the
// working directory, holding the signal and a backtrace, prints
// "I'm so sorry, but the program crashed.\r\ndump file : <path>" to the
// error output and ends the process with the signal's default action.
void installCrashHandler(bool enable);

// Formats the dump file name for a local time into buf (at least 20 bytes):
// "YYYYMMDD_hhmmss.dmp". Exposed for tests.
void formatDumpFileName(char *buf, int year, int month, int day, int hour, int minute, int second);
