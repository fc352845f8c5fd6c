#include "search/PhotoPlaceholders.h"

#include "app/StoragePath.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

// A side list beside the store: it must be readable at start before
// anything else of the program runs, and survive a crash whole.
QString listPath()
{
    return StoragePath::dataPath() + QStringLiteral("photo-placeholders.json");
}

} // namespace

QStringList PhotoPlaceholders::recorded()
{
    QStringList paths;
    QFile file(listPath());
    if (!file.open(QIODevice::ReadOnly))
        return paths;
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : list) {
        if (!value.toString().isEmpty())
            paths << value.toString();
    }
    return paths;
}

void PhotoPlaceholders::store(const QStringList &paths)
{
    if (paths.isEmpty()) {
        QFile::remove(listPath());
        return;
    }
    QSaveFile file(listPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact));
    file.commit();
}

void PhotoPlaceholders::add(const QString &path)
{
    QStringList paths = recorded();
    if (!paths.contains(path)) {
        paths << path;
        store(paths);
    }
}

void PhotoPlaceholders::release(const QString &path)
{
    QStringList paths = recorded();
    if (paths.removeAll(path) > 0)
        store(paths);
}

void PhotoPlaceholders::discard(const QString &path)
{
    QStringList paths = recorded();
    if (paths.removeAll(path) == 0)
        return;
    removeIfEmpty(path);
    store(paths);
}

void PhotoPlaceholders::removeLeftovers()
{
    const QStringList paths = recorded();
    if (paths.isEmpty())
        return;
    for (const QString &path : paths)
        removeIfEmpty(path);
    store(QStringList());
}

void PhotoPlaceholders::removeIfEmpty(const QString &path)
{
    // Only a regular file of no bytes is a placeholder; a link is never
    // followed.
    const QFileInfo file(path);
    if (file.exists() && file.isFile() && !file.isSymLink() && file.size() == 0)
        QFile::remove(path);
}
