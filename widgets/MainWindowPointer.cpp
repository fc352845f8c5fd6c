/*
 * Both start null; the QPointer also clears itself when its widget is destroyed.
 */
#include "widgets/MainWindowPointer.h"

#include <QWidget>

QWidget *g_mainWindow = nullptr;
QPointer<QWidget> g_mainMidWidget;
