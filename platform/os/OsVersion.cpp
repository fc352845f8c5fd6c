/*
 * Builds the system's display text and short platform name from what QSysInfo reports.
 */
#include "platform/os/OsVersion.h"

#include <QSysInfo>

QString osVersionText()
{
    QString text = QSysInfo::prettyProductName();
    const QString kernel = QSysInfo::kernelVersion();
    // A product name that already contains the kernel version does not get it twice.
    if (!kernel.isEmpty() && !text.contains(kernel))
        text += QLatin1Char(' ') + kernel;
    return text;
}

QString platformName()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("win");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("mac");
    return kernel.isEmpty() ? QStringLiteral("unknown") : kernel;
}
