#include "app/PrivateFolders.h"

#include "app/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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

// The same for name in the folder open at dirFd, with no link followed.
// The file is not opened (the C library goes through an O_PATH descriptor,
// whose close drops no lock): it may be a store a connection holds.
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

namespace {

// Whether an account other than user (and root, which may do anything
// anyway) has gid as its primary group. Only an account found says yes: a
// walk cut short (an error, or more than kMaxAccountsWalked entries) found
// none, and a start is not refused on what was not seen. Answered once per
// group while the program runs: the walk may cross a directory service.
bool anotherAccountsPrimaryGroup(gid_t gid, uid_t user)
{
    // The database's position is the process's: one walk at a time, which
    // also guards the answers.
    static QMutex walking;
    static QHash<quint64, bool> answers;
    const quint64 key = (quint64(gid) << 32) | quint64(user);
    QMutexLocker locker(&walking);
    const auto known = answers.constFind(key);
    if (known != answers.cend())
        return *known;
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd *found = nullptr;
    bool another = false;
    int walked = 0;
    ::setpwent();
    for (;;) {
        const int error = ::getpwent_r(&entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (size_t(1) << 20)) {
            // The same entry again, with room for it.
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || ++walked > kMaxAccountsWalked)
            break;
        if (found->pw_gid == gid && found->pw_uid != user && found->pw_uid != 0) {
            another = true;
            break;
        }
    }
    ::endpwent();
    answers.insert(key, another);
    return another;
}

// The user's own private group: it bears the user's name, is their
// primary group, has no other member and is no other account's primary
// group. A group write right through it reaches nobody else (the usual
// group of systems whose umask is 002).
bool isUsersPrivateGroup(gid_t gid)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> userBuffer(size_t(size > 0 ? std::max(size, 16384L) : 16384L));
    struct passwd user;
    struct passwd *userFound = nullptr;
    if (::getpwuid_r(::geteuid(), &user, userBuffer.data(), userBuffer.size(), &userFound) != 0 || !userFound
        || user.pw_gid != gid)
        return false;
    size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> groupBuffer(size_t(size > 0 ? std::max(size, 16384L) : 16384L));
    struct group group;
    struct group *groupFound = nullptr;
    if (::getgrgid_r(gid, &group, groupBuffer.data(), groupBuffer.size(), &groupFound) != 0 || !groupFound
        || qstrcmp(group.gr_name, user.pw_name) != 0)
        return false;
    for (char **member = group.gr_mem; member && *member; ++member) {
        if (qstrcmp(*member, user.pw_name) != 0)
            return false;
    }
    return !anotherAccountsPrimaryGroup(gid, user.pw_uid);
}

// The access list (POSIX ACL) of a folder, as the kernel keeps it in the
// system.posix_acl_access attribute: a version (2) of 32 bits, then
// entries of a tag (16 bits), rights (16 bits) and an id (32 bits), all
// little-endian. A folder whose list says no more than its mode has none.
constexpr quint32 kAclVersion = 2;
constexpr quint16 kAclUser = 0x02;     // a named account
constexpr quint16 kAclGroupObj = 0x04; // the folder's group
constexpr quint16 kAclGroup = 0x08;    // a named group
constexpr quint16 kAclWrite = 0x02;
// The attribute's largest size on Linux (XATTR_SIZE_MAX).
constexpr int kMaxAclBytes = 65536;

// What lets another account into a folder, in a few words for the log;
// empty when nothing does.
struct Openness
{
    FolderRefusal::Cause cause = FolderRefusal::NoCause;
    QString why;
    bool isOpen() const { return cause != FolderRefusal::NoCause; }
};

Openness openness(FolderRefusal::Cause cause, const char *why)
{
    return {cause, QString::fromLatin1(why)};
}

// Why the group class of the folder at native, whose stat is info, lets
// another account rename what it holds; nothing when it does not. The
// class is the folder's group and, with an access list, the accounts and
// groups the list names. With a list the mode's group bits are the list's
// mask, which bounds every entry of the class: without its write right
// none of them may write.
Openness groupClassOpenness(const QByteArray &native, const struct stat &info)
{
    if ((info.st_mode & S_IWGRP) == 0)
        return {};
    const Openness groupOpen = openness(FolderRefusal::GroupWrites, "its group may rename what it holds");
    const Openness unread = openness(FolderRefusal::AccessListUnread, "its access list cannot be read");
    QByteArray list(kMaxAclBytes, Qt::Uninitialized);
    const ssize_t size = ::getxattr(native.constData(), "system.posix_acl_access", list.data(), size_t(list.size()));
    if (size < 0) {
        if (errno == ENODATA || errno == ENOTSUP)
            return isUsersPrivateGroup(info.st_gid) ? Openness() : groupOpen;
        return unread;
    }
    const auto *bytes = reinterpret_cast<const uchar *>(list.constData());
    if (size < 4 || (size - 4) % 8 != 0 || qFromLittleEndian<quint32>(bytes) != kAclVersion)
        return unread;
    const uid_t user = ::geteuid();
    for (ssize_t at = 4; at < size; at += 8) {
        const quint16 tag = qFromLittleEndian<quint16>(bytes + at);
        const quint16 rights = qFromLittleEndian<quint16>(bytes + at + 2);
        const quint32 id = qFromLittleEndian<quint32>(bytes + at + 4);
        if ((rights & kAclWrite) == 0)
            continue;
        if (tag == kAclGroupObj && !isUsersPrivateGroup(info.st_gid))
            return groupOpen;
        if (tag == kAclUser && id != user && id != 0)
            return openness(FolderRefusal::AccessListWrites,
                            "its access list lets another account rename what it holds");
        if (tag == kAclGroup && !isUsersPrivateGroup(gid_t(id)))
            return openness(FolderRefusal::AccessListWrites, "its access list lets a group rename what it holds");
    }
    return {};
}

// Why another account may rename or replace the entries of the folder at
// native, whose stat is info and whose entry on the way to the path is
// next (null: not made yet, so it will be the user's); nothing when none
// may. Root may do anything anyway: a folder of root's, or an entry of
// root's in a sticky folder, is as safe as one of the user's.
Openness ancestorOpenness(const QByteArray &native, const struct stat &info, const struct stat *next)
{
    const uid_t user = ::geteuid();
    if (info.st_uid != user && info.st_uid != 0)
        return openness(FolderRefusal::OtherOwner, "it belongs to another account");
    const Openness reason = (info.st_mode & S_IWOTH) != 0
                                ? openness(FolderRefusal::EveryoneWrites, "every account may rename what it holds")
                                : groupClassOpenness(native, info);
    if (!reason.isOpen())
        return {};
    // In a sticky folder only an entry's owner (or root) may rename or
    // remove it, whoever may write the folder.
    if ((info.st_mode & S_ISVTX) != 0 && (!next || next->st_uid == user || next->st_uid == 0))
        return {};
    return reason;
}

// openAncestor along one clean absolute path.
QString openAncestorAlong(const QString &path, const QString &home, Openness *why)
{
    const bool inHome = !home.isEmpty() && home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/'));
    QString child = path;
    while (child != QLatin1String("/") && !child.isEmpty()) {
        const int slash = child.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash <= 0 ? QStringLiteral("/") : child.left(slash);
        struct stat info;
        const QByteArray native = QFile::encodeName(folder);
        if (::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
            struct stat next;
            const bool made = ::lstat(QFile::encodeName(child).constData(), &next) == 0;
            const Openness reason = ancestorOpenness(native, info, made ? &next : nullptr);
            if (reason.isOpen()) {
                *why = reason;
                return folder;
            }
        }
        if (inHome && folder == home)
            break;
        child = folder;
    }
    return QString();
}

} // namespace

QString openAncestor(const QString &path, const QString &home, QString *why, FolderRefusal::Cause *cause)
{
    Openness reason;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QString cleanHome = home.isEmpty() ? QString() : QDir::cleanPath(QDir(home).absolutePath());
    QString found = openAncestorAlong(clean, cleanHome, &reason);
    if (found.isEmpty()) {
        // Where the path's links lead, which may be another tree.
        const QString real = canonicalOrCleanPath(clean);
        const QString realHome = cleanHome.isEmpty() ? QString() : canonicalOrCleanPath(cleanHome);
        if (!real.isEmpty() && (real != clean || realHome != cleanHome))
            found = openAncestorAlong(real, realHome, &reason);
    }
    if (why)
        *why = reason.why;
    if (cause)
        *cause = reason.cause;
    return found;
}

QString claimPrivateFolder(const QString &path, FolderRefusal *refusal, const QString &home, bool narrowOpen)
{
    FolderRefusal found;
    FolderRefusal::Cause cause = FolderRefusal::NoCause;
    const auto refuse = [&found, &cause, refusal](FolderRefusal::Kind kind, const QString &folder,
                                                  const QString &why) {
        found.kind = kind;
        found.cause = kind == FolderRefusal::OpenAncestor ? cause : FolderRefusal::NoCause;
        found.folder = folder;
        if (refusal)
            *refusal = found;
        return why;
    };
    if (refusal)
        *refusal = found;
    if (path.isEmpty())
        return refuse(FolderRefusal::Unusable, path, QStringLiteral("no folder is named"));
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray native = QFile::encodeName(clean);
    const QString homeFolder = home.isEmpty() ? QDir::homePath() : home;
    // Checked before anything is made, and again once the folders exist:
    // another account that may rename entries above the folder may swap it
    // for its own at any time, whatever is checked below.
    QString why;
    QString ancestor = openAncestor(clean, homeFolder, &why, &cause);
    if (ancestor.isEmpty()) {
        makePrivatePath(clean);
        ancestor = openAncestor(clean, homeFolder, &why, &cause);
    }
    if (!ancestor.isEmpty())
        return refuse(FolderRefusal::OpenAncestor, ancestor,
                      QStringLiteral("the folder %1 above it: %2").arg(ancestor, why));
    // The folder itself is opened without following a link in its place,
    // and checked and narrowed through that descriptor: what is checked is
    // what is narrowed.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat entry;
        if (::lstat(native.constData(), &entry) == 0 && S_ISLNK(entry.st_mode))
            return refuse(FolderRefusal::Link, clean, QStringLiteral("it is a link"));
        if (error == ELOOP || error == ENOTDIR)
            return refuse(FolderRefusal::NotOwn, clean, QStringLiteral("it is no folder"));
        return refuse(FolderRefusal::Unusable, clean, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info;
    FolderRefusal::Kind kind = FolderRefusal::None;
    if (::fstat(fd, &info) != 0) {
        kind = FolderRefusal::Unusable;
        why = QString::fromLocal8Bit(std::strerror(errno));
    } else if (info.st_uid != ::geteuid()) {
        kind = FolderRefusal::NotOwn;
        why = QStringLiteral("it belongs to another account");
    } else if ((info.st_mode & 022) != 0 && !narrowOpen) {
        kind = FolderRefusal::OpenToOthers;
        why = QStringLiteral("other accounts may change it");
    } else if (!narrowOpened(fd, info.st_mode)) {
        kind = FolderRefusal::Unusable;
        why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::close(fd);
    if (kind != FolderRefusal::None)
        return refuse(kind, clean, why);
    return QString();
}

bool createPrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // A file made here did not exist a moment ago: no lock of this process
    // can be on it, so closing it drops none.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EEXIST)
        return false;
    // What is there already is looked at and narrowed by its path, never
    // opened: it may be a store a connection of this process holds, and
    // closing any descriptor of a file drops every lock the process has on
    // it, SQLite's included. It must be a plain file of the user's with one
    // name; one an older version left open is narrowed.
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || info.st_nlink != 1)
        return false;
    if ((info.st_mode & 077) == 0)
        return true;
    // Without following a link (the C library looks through an O_PATH
    // descriptor, whose close drops no lock); what was narrowed must be
    // what was looked at.
    if (::fchmodat(AT_FDCWD, native.constData(), info.st_mode & 0700, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    struct stat after;
    return ::lstat(native.constData(), &after) == 0 && after.st_dev == info.st_dev && after.st_ino == info.st_ino
           && (after.st_mode & 077) == 0;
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
