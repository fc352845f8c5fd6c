#pragma once

class QWidget;

// The top-level window that dialogs, toasts and tips take as parent and
// centre; set by the main windows, null before one exists.
extern QWidget *g_mainWindow;
