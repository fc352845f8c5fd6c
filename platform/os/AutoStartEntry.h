#pragma once

#include <QString>

// Start with the desktop session: an XDG autostart entry under the user's
// configuration folder. The entry is named after the executable's base name
// and starts it hidden in the tray (" -m").
namespace AutoStartEntry {

// <config>/autostart/<base name>.desktop
QString entryPath(const QString &executablePath);

// The Exec value: the path in double quotes, escaped for the desktop-entry
// format, followed by " -m".
QString execLine(const QString &executablePath);

// Writes (replacing) the entry; false when it cannot be written.
bool write(const QString &executablePath);

// Removes the entry; false when there was none or it cannot be removed.
bool remove(const QString &executablePath);

// Whether the entry is there (a failed remove may have had nothing to do).
bool exists(const QString &executablePath);

} // namespace AutoStartEntry
