#pragma once

#include <QString>
#include <QStringList>

// Where the build put the program and its files, for tests that run the
// program as a process or copy it elsewhere.
namespace TestEnv {

QString binDir();
QString programPath();
// The tests' build of the update helper, in the tests' own folder.
QString testHelperPath();

// Copies the executable (and, when asked, the resource bundle and
// config.json) into dir, so a test can run it without its files.
bool copyProgramTo(const QString &dir, bool withBundle, bool withConfigJson);

} // namespace TestEnv
