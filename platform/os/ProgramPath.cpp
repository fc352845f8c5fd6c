#include "platform/os/ProgramPath.h"

#include <QFileInfo>

QString programDirectory()
{
    // The kernel's link to the executable, as Qt reads it later on.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString target = exe.canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}
