#pragma once

#include "tests/support/TestEnv.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program run as a process for a test, its standard output and error
// read together. Still running at the end, it is asked to quit and, failing
// that, killed. Its waits are stretched by TestEnv::timeScale().
class ProgramProcess
{
public:
    explicit ProgramProcess(const QStringList &args = {}, const QString &exe = TestEnv::programPath(),
                            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    ~ProgramProcess();

    QProcess &process() { return m_process; }
    // Everything written so far.
    QString output();
    // Turns the test's event loop while it waits: the program may be
    // waiting for the test process meanwhile.
    bool waitForOutput(const QString &text, int timeoutMs = 60000);
    // Exit code, or -1000 when it did not end in time or crashed. It does
    // not turn the event loop: a test may stand for a program that hangs.
    int finish(int timeoutMs = 60000);
    void terminate();
    void killHard();
    // Turns the test's event loop until the program writes or ends, or ms
    // have passed; what it wrote is kept for output().
    void waitForActivity(int ms);

private:

    QProcess m_process;
    QString m_output;
};
