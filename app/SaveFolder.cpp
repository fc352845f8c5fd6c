#include "app/SaveFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace SaveFolder {

bool isWritable(const QString &folder)
{
    if (folder.trimmed().isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return false;
    if (!info.exists() && !QDir().mkpath(folder))
        return false;
    // Permission bits do not tell: root ignores them, and a read-only mount
    // or an access list refuses what they allow. Creating a file does tell.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
}

QString refusalText(const QString &folder)
{
    return QCoreApplication::translate("SaveFolder",
                                       "Files cannot be saved in the folder \"%1\". Please choose another folder.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

} // namespace SaveFolder
