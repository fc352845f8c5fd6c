#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the build put the program and its files, for tests that run the
// program as a process or copy it elsewhere.
namespace TestEnv {

QString binDir();
// The checkout the build came from, for tests that read committed files.
QString sourceDir();
// Where the build put the stand-in resource library with a broken colour file.
QString brokenBrandDir();
// The program that ships, in bin/.
QString shippedProgramPath();
// The tests' build of the program, which tests start: the same main with
// the VELKORA_TEST_* requests, in a folder of its own beside links to the
// program's files.
QString programPath();
// The tests' build of the update helper, in the tests' own folder.
QString testHelperPath();
// The tests' build of the picture decoder, which misbehaves on request
// (VELKORA_TEST_DECODER_FAULTS), in the tests' own folder.
QString faultyPictureDecoderPath();

// Why no helper can be elevated here (empty when one can): the tests do
// not run as root, so they cannot lay one out that root alone can change
// (ElevatableHelpers does, wherever the build lies).
QString elevationUnavailable();

// How many times longer a started program takes than in a normal build:
// 3 under the sanitizers (the runner sets VELKORA_TEST_SANITIZED), else 1.
// Waits for a started program are stretched by it.
int timeScale();

// env with a home, data, settings, cache and runtime folder of its own
// below root (made here), for a program started beside the test's own
// copy of the program: two live copies must not share one data folder and
// browser profile, which the single-instance guard keeps from happening
// outside the tests.
QProcessEnvironment withOwnHome(QProcessEnvironment env, const QString &root);

// Copies the tests' executable (and, when asked, the resource bundle and
// config.json) into dir, so a test can run it without its files.
bool copyProgramTo(const QString &dir, bool withBundle, bool withConfigJson);

} // namespace TestEnv
