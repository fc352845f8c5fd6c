#include "platform/os/OsVersion.h"

#include <QSysInfo>

QString osVersionText()
{
    QString text = QSysInfo::prettyProductName();
    const QString kernel = QSysInfo::kernelVersion();
    if (!kernel.isEmpty() && !text.contains(kernel))
        text += QLatin1Char(' ') + kernel;
    return text;
}
