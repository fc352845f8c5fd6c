#pragma once

#include <QString>
#include <QStringList>

// Where the build put the program and its files, for tests that run the
// program as a process or copy it elsewhere.
namespace TestEnv {

QString binDir();
// The program that ships, in bin/.
QString shippedProgramPath();
// The tests' build of the program, which tests start: the same main with
// the VELKORA_TEST_* requests, in a folder of its own beside links to the
// program's files.
QString programPath();
// The tests' build of the update helper, in the tests' own folder.
QString testHelperPath();

// Copies the tests' executable (and, when asked, the resource bundle and
// config.json) into dir, so a test can run it without its files.
bool copyProgramTo(const QString &dir, bool withBundle, bool withConfigJson);

} // namespace TestEnv
