#pragma once

#include <QString>

// The operating system's name and version as one line of text, for reports
// and analytics, e.g. "Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64".
QString osVersionText();
