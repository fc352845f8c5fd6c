/*
 * Makes a scratch folder under the first system folder that passes rootsAlone(), and removes it
 * with the object. Without root, or when no parent serves, m_path stays empty and m_why holds the
 * reason.
 */
#include "tests/support/RootOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Whether folder and each one above it is root's and writable by nobody
// else, and programs may run from it.
bool rootsAlone(const QString &folder)
{
    struct statvfs system;
    if (::statvfs(QFile::encodeName(folder).constData(), &system) != 0 || (system.f_flag & ST_NOEXEC) != 0)
        return false;
    QString path = folder;
    for (;;) {
        struct stat info;
        // lstat does not follow links, so a symbolic link anywhere on the way up fails the
        // directory test.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != 0
            || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return false;
        if (path == QLatin1String("/"))
            return true;
        // Moves to the parent: /var/lib is checked, then /var, then /, where the loop ends.
        path = QFileInfo(path).path();
    }
}

} // namespace

RootOnlyFolder::RootOnlyFolder()
{
    if (::geteuid() != 0) {
        m_why = QStringLiteral("Trees that root alone can change are laid out by root: run the tests as root.");
        return;
    }
    const QStringList parents{QStringLiteral("/run"), QStringLiteral("/root"), QStringLiteral("/var/lib")};
    for (const QString &parent : parents) {
        if (!rootsAlone(parent))
            continue;
        QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/velkora-tests.XXXXXX"));
        // mkdtemp replaces the X's in pattern itself and creates the folder with mode 0700.
        if (::mkdtemp(pattern.data())) {
            m_path = QFile::decodeName(pattern);
            return;
        }
    }
    m_why = QStringLiteral("No folder that root alone can change to lay out trees in (tried %1).")
                .arg(parents.join(QStringLiteral(", ")));
}

RootOnlyFolder::~RootOnlyFolder()
{
    // An empty path would make QDir mean the current directory, and that would be deleted.
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}

QString RootOnlyFolder::filePath(const QString &name) const
{
    return m_path + QLatin1Char('/') + name;
}
