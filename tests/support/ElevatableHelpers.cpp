/*
 * The constructor does all the work: it checks the folder, then copies both helpers, and the first
 * failure leaves its reason in m_why and ends it.
 */
#include "tests/support/ElevatableHelpers.h"

#include "platform/os/ElevatedInstall.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <sys/stat.h>

namespace {

bool copyProgram(const QString &from, const QString &to)
{
    // QFile::copy never overwrites, so a file already at the target fails; chmod sets the mode
    // whatever the source's was.
    return QFile::copy(from, to) && ::chmod(QFile::encodeName(to).constData(), 0755) == 0;
}

} // namespace

ElevatableHelpers::ElevatableHelpers()
{
    m_why = m_folder.unavailable();
    if (!m_why.isEmpty())
        return;
    const QString name = QString::fromLatin1(ElevatedInstall::kHelperName);
    const QString program = m_folder.filePath(name);
    const QString tests = m_folder.filePath(name + QStringLiteral("-testkey"));
    if (!copyProgram(TestEnv::binDir() + QLatin1Char('/') + name, program)
        || !copyProgram(TestEnv::testHelperPath(), tests)) {
        m_why = QStringLiteral("The update helpers could not be copied to %1.").arg(m_folder.path());
        return;
    }
    // Reached only with both copies in place: after a failure both paths stay empty.
    m_programHelper = program;
    m_testsHelper = tests;
}
