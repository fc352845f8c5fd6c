#pragma once

#include <QString>

class QWidget;
class WindowShell;

// Puts a top-level window where a later start of the program may find it:
// "tray" (hidden there through its shell), "minimised", "maximised,
// minimised", or "behind" (cover, another window, shown over it and
// active). False when it did not get there, as for "tray" when the shell
// sees no tray (WindowShell::setSystemTrayAvailableOverride decides).
bool placeWindowForRaise(QWidget *window, WindowShell *shell, const QString &place, QWidget *cover);
