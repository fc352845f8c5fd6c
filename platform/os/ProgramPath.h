#pragma once

#include <QString>

// The folder of the running executable, known before the application
// object exists (QCoreApplication::applicationDirPath needs one). Empty
// when the system does not tell.
QString programDirectory();
