#include "platform/os/AutoStartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace AutoStartEntry {

QString entryPath(const QString &executablePath)
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        + QStringLiteral("/autostart/") + QFileInfo(executablePath).baseName()
        + QStringLiteral(".desktop");
}

QString execLine(const QString &executablePath)
{
    // Inside a quoted argument the desktop-entry format reserves ", `, $ and
    // \ (escaped by a backslash); "%" starts a field code and is doubled.
    // The whole value then goes through the string escaping of the format,
    // which doubles every backslash once more.
    QString quoted;
    quoted.reserve(executablePath.size() + 8);
    for (const QChar c : executablePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QStringLiteral("\" -m");
}

bool write(const QString &executablePath)
{
    // A line break would end the Exec key early and inject further keys.
    if (executablePath.isEmpty() || executablePath.contains(QLatin1Char('\n'))
        || executablePath.contains(QLatin1Char('\r')))
        return false;

    const QString path = entryPath(executablePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;

    const QString name = QFileInfo(executablePath).baseName();
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + name.toUtf8() + '\n';
    text += "Exec=" + execLine(executablePath).toUtf8() + '\n';
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return file.commit();
}

bool remove(const QString &executablePath)
{
    return QFile::remove(entryPath(executablePath));
}

bool exists(const QString &executablePath)
{
    return QFileInfo::exists(entryPath(executablePath));
}

} // namespace AutoStartEntry
