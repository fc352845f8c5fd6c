#include "tests/support/ProgramProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <unistd.h>

ProgramProcess::ProgramProcess(const QStringList &args, const QString &exe, const QProcessEnvironment &env)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(env);
    m_process.start(exe, args);
}

ProgramProcess::~ProgramProcess()
{
    // Ask first, so a failed check does not leave a killed instance's
    // files behind for the next case.
    if (m_process.state() != QProcess::NotRunning) {
        terminate();
        if (!m_process.waitForFinished(15000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

QString ProgramProcess::output()
{
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

// The test's own event loop keeps turning while it waits: the program may
// be waiting for the test process (for the clipboard the test owns, for a
// server the test runs on its thread).
void ProgramProcess::waitForActivity(int ms)
{
    if (!QCoreApplication::instance()) {
        m_process.waitForReadyRead(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    loop.exec();
}

bool ProgramProcess::waitForOutput(const QString &text, int timeoutMs)
{
    timeoutMs *= TestEnv::timeScale();
    QElapsedTimer timer;
    timer.start();
    while (!output().contains(text)) {
        if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
            return output().contains(text);
        waitForActivity(100);
    }
    return true;
}

int ProgramProcess::finish(int timeoutMs)
{
    if (!m_process.waitForFinished(timeoutMs * TestEnv::timeScale()))
        return -1000;
    output();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1000;
}

void ProgramProcess::terminate()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
}

void ProgramProcess::killHard()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
}
