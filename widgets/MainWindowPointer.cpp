#include "widgets/MainWindowPointer.h"

QWidget *g_mainWindow = nullptr;
