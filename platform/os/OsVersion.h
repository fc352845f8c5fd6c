#pragma once

#include <QString>

// The operating system's name and version as one line of text, for reports
// and analytics, e.g. "Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64".
QString osVersionText();

// The short name of the platform the program runs on, as it names itself in
// reports: "linux", "win" or "mac"; another system's kernel type otherwise.
QString platformName();
