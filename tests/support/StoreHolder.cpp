#include "tests/support/StoreHolder.h"

#include <QDebug>

StoreHolder::~StoreHolder()
{
    end();
}

bool StoreHolder::hold(const QString &path)
{
    m_shell.setProgram(QStringLiteral("sqlite3"));
    m_shell.setArguments({path});
    m_shell.start();
    if (!m_shell.waitForStarted(30000))
        return false;
    return say("BEGIN IMMEDIATE;\n.print held\n", "held");
}

bool StoreHolder::release()
{
    return say("COMMIT;\n.print free\n", "free");
}

void StoreHolder::end()
{
    if (m_shell.state() == QProcess::NotRunning)
        return;
    m_shell.closeWriteChannel();
    if (!m_shell.waitForFinished(30000)) {
        m_shell.kill();
        m_shell.waitForFinished(30000);
    }
}

// Writes the commands and waits for the shell to print the word: the
// transaction began (or ended) when it does. A failed statement prints an
// error before the word, which stderr tells apart.
bool StoreHolder::say(const char *commands, const char *word)
{
    if (m_shell.state() != QProcess::Running)
        return false;
    m_shell.write(commands);
    QByteArray out;
    while (!out.contains(word)) {
        if (!m_shell.waitForReadyRead(30000))
            return false;
        out += m_shell.readAllStandardOutput();
    }
    const QByteArray errors = m_shell.readAllStandardError();
    if (!errors.isEmpty()) {
        qWarning() << "sqlite3:" << errors;
        return false;
    }
    return true;
}
