#include "app/StoragePath.h"

#include <QDir>
#include <QStandardPaths>

QString StoragePath::dataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString StoragePath::storagePath()
{
    const QString path = dataPath() + QStringLiteral("storage/");
    QDir().mkpath(path);
    return path;
}

QString StoragePath::language(const QString &lang)
{
    return lang.isEmpty() ? QStringLiteral("en") : lang;
}
