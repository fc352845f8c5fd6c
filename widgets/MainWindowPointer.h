#pragma once

#include <QPointer>

class QWidget;

// The top-level window that dialogs, toasts and tips take as parent and
// centre; set by the main windows, null before one exists.
extern QWidget *g_mainWindow;

// The native window's page host, set by its constructor; null while no
// native window exists. Tips that outlive the window find it cleared.
extern QPointer<QWidget> g_mainMidWidget;
