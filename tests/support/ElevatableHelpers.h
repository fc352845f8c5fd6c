#pragma once

#include "tests/support/RootOnlyFolder.h"

#include <QString>

// Copies of the build's update helpers (the program's own and the tests'
// build) in a folder of the tests' own that root alone can change, so that
// the program elevates them wherever the checkout lies. Laid out where the
// tests run as root; removed at the end.
class ElevatableHelpers
{
public:
    ElevatableHelpers();

    // Empty when the copies are there; else why not.
    QString unavailable() const { return m_why; }
    QString programHelper() const { return m_programHelper; }
    QString testsHelper() const { return m_testsHelper; }
    // The folder that holds them, for trees of a test's own.
    const RootOnlyFolder &folder() const { return m_folder; }

private:
    RootOnlyFolder m_folder;
    QString m_programHelper;
    QString m_testsHelper;
    QString m_why;
};

// In a test function that needs a helper the program elevates: skips
// where the tests do not run as root, saying so, and fails where the
// copies could not be laid out.
#define VELKORA_REQUIRE_ELEVATION(helpers)                                                                             \
    do {                                                                                                               \
        if (const QString notRoot = TestEnv::elevationUnavailable(); !notRoot.isEmpty())                               \
            QSKIP(qPrintable(notRoot));                                                                                \
        QVERIFY2((helpers).unavailable().isEmpty(), qPrintable((helpers).unavailable()));                              \
    } while (false)
