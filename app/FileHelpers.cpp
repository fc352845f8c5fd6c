#include "app/FileHelpers.h"

#include "app/ClipboardWatch.h"
#include "app/PictureLoader.h"
#include "app/UrlHelpers.h"
#include "platform/os/DesktopActions.h"
#include "widgets/OpenFailureNotice.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool fileExists(QString path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool dirExists(QString path)
{
    return !path.isEmpty() && QDir().exists(path);
}

bool ensureDirExists(QString path)
{
    if (path.isEmpty())
        return false;
    return dirExists(path) || QDir().mkpath(path);
}

QString makePath(QString path)
{
    if (path.isEmpty())
        return path;
    if (!dirExists(path))
        QDir().mkpath(path);
    return path;
}

QString makeSubPath(QString base, QString name)
{
    return makePath(base + name);
}

namespace {

// A folder of the user's own, no link, that no other account may change.
bool isOwnSafeFolder(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

// Takes group's and others' rights from what fd holds, whose mode is
// mode: true when none are left.
bool narrowOpened(int fd, mode_t mode)
{
    return (mode & 077) == 0 || ::fchmod(fd, mode & 0700) == 0;
}

// The same for name in the folder open at dirFd (AT_FDCWD: a path), with
// no link followed.
void narrowEntry(int dirFd, const char *name, mode_t mode)
{
    if ((mode & 077) != 0)
        ::fchmodat(dirFd, name, mode & 0700, AT_SYMLINK_NOFOLLOW);
}

// Deep enough for any tree the program, the browser or the engine makes;
// each level holds a descriptor open.
constexpr int kMaxTreeDepth = 64;

// Narrows what lies in the folder open at dirFd. Nothing is reached through
// a link or on another device; each folder is narrowed through its own
// descriptor, each other entry without following a link.
void narrowEntries(int dirFd, dev_t device, int depth, const QStringList &skipped,
                   const std::atomic_bool *stop, int *visited)
{
    const int listFd = ::dup(dirFd);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    const uid_t user = ::geteuid();
    while (const dirent *entry = ::readdir(dir)) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const char *name = entry->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        ++*visited;
        struct stat info;
        if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(info.st_mode)
            || info.st_uid != user || info.st_dev != device)
            continue;
        if (!S_ISDIR(info.st_mode)) {
            narrowEntry(dirFd, name, info.st_mode);
            continue;
        }
        const int sub = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0)
            continue;
        struct stat opened;
        if (::fstat(sub, &opened) == 0 && opened.st_ino == info.st_ino && opened.st_dev == device
            && opened.st_uid == user) {
            narrowOpened(sub, opened.st_mode);
            if (depth < kMaxTreeDepth && !skipped.contains(QFile::decodeName(name)))
                narrowEntries(sub, device, depth + 1, {}, stop, visited);
        }
        ::close(sub);
    }
    ::closedir(dir);
}

} // namespace

QString makePrivatePath(QString path)
{
    if (path.isEmpty() || dirExists(path))
        return path;
    // mkdir gives no more than it is asked for, whatever the umask. A folder
    // made here that is not a plain folder of the user's the moment after
    // (another account swapped it) is not made a way into.
    QString folder;
    for (const QString &part : QDir::cleanPath(QDir(path).absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), 0700) == 0) {
            struct stat info;
            if (::lstat(native.constData(), &info) != 0 || !isOwnSafeFolder(info))
                break;
        } else if (errno != EEXIST) {
            break;
        }
    }
    return path;
}

QString claimPrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("no folder is named");
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray native = QFile::encodeName(clean);
    makePrivatePath(clean);
    // The folder itself is opened without following a link in its place,
    // and checked and narrowed through that descriptor: what is checked is
    // what is narrowed.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR)
            return QStringLiteral("it is a link or no folder");
        return QString::fromLocal8Bit(std::strerror(error));
    }
    struct stat info;
    QString refusal;
    if (::fstat(fd, &info) != 0)
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    else if (info.st_uid != ::geteuid())
        refusal = QStringLiteral("it belongs to another account");
    else if ((info.st_mode & 022) != 0)
        refusal = QStringLiteral("other accounts may change it");
    else if (!narrowOpened(fd, info.st_mode))
        refusal = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return refusal;
}

bool createPrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(native.constData(), flags, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EEXIST)
        return false;
    // What is there already must be a plain file of the user's; one an older
    // version left open is narrowed. Opened without following a link and
    // without blocking on a pipe.
    fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool own = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
                     && info.st_nlink == 1 && narrowOpened(fd, info.st_mode);
    ::close(fd);
    return own;
}

void restrictToOwner(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
        return;
    narrowEntry(AT_FDCWD, native.constData(), info.st_mode);
}

int restrictTreeToOwner(const QString &folder, const QStringList &skipped, const std::atomic_bool *stop)
{
    if (folder.isEmpty())
        return 0;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int visited = 0;
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid()) {
        narrowOpened(fd, info.st_mode);
        narrowEntries(fd, info.st_dev, 0, skipped, stop, &visited);
    }
    ::close(fd);
    return visited;
}

namespace {

mode_t processUmask()
{
    // umask() cannot be read without setting it, which races with the
    // threads that create files; the kernel tells it here since Linux 4.7.
    // The file reports a size of 0, so atEnd() holds before the first
    // read: it is read whole, until read() gives nothing more.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    return 022;
}

} // namespace

void giveUsualFileMode(const QString &path)
{
    static const mode_t mask = processUmask();
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

QString fileFolderPath(QString path)
{
    return QFileInfo(path).path();
}

QString picturesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString canonicalOrCleanPath(const QString &path)
{
    QString existing = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QString rest;
    // An absolute path ends at "/", which always exists. A dangling link
    // counts as existing: it canonicalises to nothing and is never inside.
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QString();
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    return QDir::cleanPath(canonical + rest);
}

bool isPathInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    QString root = canonicalOrCleanPath(folder);
    if (root.isEmpty())
        return false;
    if (!root.endsWith(QLatin1Char('/')))
        root.append(QLatin1Char('/'));
    const QString target = canonicalOrCleanPath(path);
    return target.startsWith(root) && target.size() > root.size();
}

bool hasPngOrJpegSignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() < 4)
        return false;
    const quint32 signature = qFromBigEndian<quint32>(head.constData());
    return signature == 0x89504E47u || (signature & 0xFFFFFF00u) == 0xFFD8FF00u;
}

bool isPngOrJpegFile(QString path)
{
    if (!hasPngOrJpegSignature(path))
        return false;
    // Loads, within the loader's bounds: a picture that declares a huge
    // size is refused from its header, never decoded.
    return !PictureLoader::read(path, QSize(64, 64), Qt::KeepAspectRatio).isNull();
}

void openUrlInBrowser(QString address)
{
    if (!acceptWebAddress(address, "openUrlInBrowser"))
        return;
    desktopActions()->openUrl(QUrl(address, QUrl::TolerantMode));
}

void openMailTo(const QString &recipient, const QString &subject, const QString &body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QStringList items;
    if (!subject.isEmpty())
        items << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty())
        items << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    if (!items.isEmpty())
        url.setQuery(items.join(QLatin1Char('&')));
    desktopActions()->openUrl(url);
}

DesktopActions *desktopActions()
{
    DesktopActions *actions = DesktopActions::instance();
    OpenFailureNotice::watch(actions);
    return actions;
}

void openLocalFile(QString path)
{
    desktopActions()->openFile(path);
}

void openFolderInExplorer(QString folder)
{
    desktopActions()->openFolder(folder);
}

void showFileInFolder(QString filePath)
{
    desktopActions()->showFile(filePath);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(QString text)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    // The clipboard watch must not offer the program its own copy.
    ClipboardWatch::instance()->copyOwnText(text);
}
