#pragma once
// Precompiled Qt headers shared by the core library and the tests.
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtNetwork>
