#include "platform/os/TrustedHelper.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstring>
#include <elf.h>
#include <glob.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace TrustedHelper {

namespace {

// The kernel's own bound on links in one lookup.
constexpr int kMaxLinks = 40;
// Far above any real dependency tree; a crafted one stops here.
constexpr int kMaxObjects = 512;

struct Walk
{
    // Objects checked, each with the RPATHs it was reached through.
    QSet<QString> seen;
    // Folders checked with their searched subfolders: what they hold.
    QHash<QString, QStringList> searched;
    QStringList systemFolders;
    // The program's machine; the loader passes over libraries of others.
    int machine = -1;
    // While the way to the helper itself is walked.
    bool helperPath = false;
    Refusal refusal;

    bool fail(const QString &reason, Refusal::Kind kind = Refusal::Kind::Unusable, const QString &path = QString())
    {
        if (refusal.why.isEmpty()) {
            refusal.why = reason;
            refusal.kind = kind;
            refusal.path = path;
        }
        return false;
    }

    bool failOwner(const QString &path, uid_t owner)
    {
        return fail(QStringLiteral("%1 belongs to uid %2").arg(path).arg(owner),
                    helperPath ? Refusal::Kind::NotRootsInstall : Refusal::Kind::Changeable, path);
    }

    bool failWritable(const QString &path)
    {
        return fail(QStringLiteral("%1 can be changed by others than root").arg(path), Refusal::Kind::Changeable, path);
    }
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString parentOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString joined(const QString &folder, const QString &name)
{
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

// Walks path from "/" one entry at a time, following links as the kernel
// does, and checks every entry it meets: root's, and (links aside, whose
// mode means nothing) not writable by group or others. physical receives
// the path without links. With allowMissing, a path whose tail does not
// exist passes when the folder where it ends does (only root can add the
// rest there); physical is then empty.
bool resolve(const QString &path, bool allowMissing, Walk &walk, QString *physical)
{
    physical->clear();
    if (!path.startsWith(QLatin1Char('/')))
        return walk.fail(QStringLiteral("%1 is not an absolute path").arg(path));
    QStringList pending = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    struct stat info;
    if (::lstat("/", &info) != 0 || info.st_uid != 0 || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return walk.failWritable(QStringLiteral("/"));
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            current = parentOf(current);
            continue;
        }
        const QString next = joined(current, part);
        if (::lstat(encoded(next).constData(), &info) != 0) {
            if (errno == ENOENT && allowMissing)
                return true;
            return walk.fail(QStringLiteral("%1 cannot be read").arg(next));
        }
        if (info.st_uid != 0)
            return walk.failOwner(next, info.st_uid);
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks)
                return walk.fail(QStringLiteral("%1: too many links").arg(path));
            char target[PATH_MAX];
            const ssize_t length = ::readlink(encoded(next).constData(), target, sizeof target);
            if (length <= 0 || size_t(length) >= sizeof target)
                return walk.fail(QStringLiteral("%1 cannot be read").arg(next));
            const QString text = QFile::decodeName(QByteArray(target, int(length)));
            pending = text.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
            if (text.startsWith(QLatin1Char('/')))
                current = QStringLiteral("/");
            continue;
        }
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return walk.failWritable(next);
        if (!pending.isEmpty() && !S_ISDIR(info.st_mode))
            return walk.fail(QStringLiteral("%1 is not a folder").arg(next));
        current = next;
    }
    *physical = current;
    return true;
}

// What the loader reads from a program or library.
struct Dependencies
{
    // Of another machine or word size: the loader passes over it.
    bool foreign = false;
    QString interpreter;
    QStringList needed;
    // Unexpanded entries. With a RUNPATH the loader ignores the RPATH.
    bool hasRunpath = false;
    QStringList runpath;
    QStringList rpath;
};

bool readDependencies(const QString &path, Dependencies *out, Walk &walk)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return walk.fail(QStringLiteral("%1 cannot be read").arg(path));
    const quint64 size = quint64(file.size());
    const uchar *data = size > 0 ? file.map(0, qint64(size)) : nullptr;
    if (!data)
        return walk.fail(QStringLiteral("%1 cannot be read").arg(path));
    const auto within = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    const QString notProgram = QStringLiteral("%1 is not a program of this machine").arg(path);
    ElfW(Ehdr) header;
    if (!within(0, sizeof header))
        return walk.fail(notProgram);
    std::memcpy(&header, data, sizeof header);
    const unsigned char wantClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
    const unsigned char wantData = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return walk.fail(notProgram);
    if (header.e_ident[EI_CLASS] != wantClass || header.e_ident[EI_DATA] != wantData
        || (walk.machine >= 0 && header.e_machine != walk.machine)) {
        out->foreign = true;
        return true;
    }
    if (walk.machine < 0)
        walk.machine = header.e_machine;
    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return walk.fail(notProgram);

    std::vector<ElfW(Phdr)> segments;
    for (int i = 0; i < header.e_phnum; ++i) {
        const quint64 offset = quint64(header.e_phoff) + quint64(i) * sizeof(ElfW(Phdr));
        ElfW(Phdr) segment;
        if (!within(offset, sizeof segment))
            return walk.fail(notProgram);
        std::memcpy(&segment, data + offset, sizeof segment);
        segments.push_back(segment);
    }
    const auto text = [&](quint64 offset, quint64 limit, QString *result) {
        if (!within(offset, limit))
            return false;
        const void *end = std::memchr(data + offset, 0, size_t(limit));
        if (!end)
            return false;
        *result = QFile::decodeName(reinterpret_cast<const char *>(data + offset));
        return true;
    };

    const ElfW(Phdr) *dynamic = nullptr;
    for (const ElfW(Phdr) &segment : segments) {
        if (segment.p_type == PT_INTERP && !text(segment.p_offset, segment.p_filesz, &out->interpreter))
            return walk.fail(notProgram);
        if (segment.p_type == PT_DYNAMIC)
            dynamic = &segment;
    }
    if (!dynamic)
        return true; // linked statically: loads nothing
    if (!within(dynamic->p_offset, dynamic->p_filesz))
        return walk.fail(notProgram);

    std::vector<ElfW(Dyn)> entries;
    for (quint64 at = 0; at + sizeof(ElfW(Dyn)) <= dynamic->p_filesz; at += sizeof(ElfW(Dyn))) {
        ElfW(Dyn) entry;
        std::memcpy(&entry, data + dynamic->p_offset + at, sizeof entry);
        if (entry.d_tag == DT_NULL)
            break;
        entries.push_back(entry);
    }
    quint64 tableAddress = 0;
    quint64 tableSize = 0;
    for (const ElfW(Dyn) &entry : entries) {
        if (entry.d_tag == DT_STRTAB)
            tableAddress = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_STRSZ)
            tableSize = entry.d_un.d_val;
    }
    // The string table is named by its address once loaded.
    quint64 tableOffset = 0;
    bool mapped = false;
    for (const ElfW(Phdr) &segment : segments) {
        if (segment.p_type == PT_LOAD && tableAddress >= segment.p_vaddr
            && tableAddress - segment.p_vaddr < segment.p_filesz) {
            tableOffset = segment.p_offset + (tableAddress - segment.p_vaddr);
            mapped = true;
            break;
        }
    }
    if (!mapped || !within(tableOffset, tableSize))
        return walk.fail(notProgram);
    for (const ElfW(Dyn) &entry : entries) {
        if (entry.d_tag != DT_NEEDED && entry.d_tag != DT_RUNPATH && entry.d_tag != DT_RPATH)
            continue;
        QString value;
        if (entry.d_un.d_val >= tableSize || !text(tableOffset + entry.d_un.d_val, tableSize - entry.d_un.d_val, &value))
            return walk.fail(notProgram);
        if (entry.d_tag == DT_NEEDED) {
            out->needed.append(value);
        } else if (entry.d_tag == DT_RUNPATH) {
            out->hasRunpath = true;
            out->runpath.append(value.split(QLatin1Char(':')));
        } else {
            out->rpath.append(value.split(QLatin1Char(':')));
        }
    }
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The folders the loader configuration file names, in order, as ldconfig
// reads it: a "#" ends the line; "include" and a blank start blank-parted
// patterns, each globbed, a relative one from the file's own folder;
// "hwcap" (any case) and a blank starts a line it ignores. Any other line
// is one folder, blanks inside it included: what follows a "=" names a
// library type and is no part of the folder, and trailing blanks and
// slashes go.
void readLoaderConfig(const QString &file, QStringList &folders, int depth)
{
    QFile config(file);
    if (depth > 8 || !config.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = config.readAll().split('\n');
    for (QByteArray line : lines) {
        const int comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        int start = 0;
        while (start < line.size() && isSpace(line.at(start)))
            ++start;
        line.remove(0, start);
        if (line.isEmpty())
            continue;
        if (line.startsWith("include") && line.size() > 7 && isBlank(line.at(7))) {
            for (const QByteArray &part : line.mid(8).replace('\t', ' ').split(' ')) {
                if (part.isEmpty())
                    continue;
                QString pattern = QFile::decodeName(part);
                if (!pattern.startsWith(QLatin1Char('/')))
                    pattern = parentOf(file) + QLatin1Char('/') + pattern;
                glob_t found{};
                if (::glob(encoded(pattern).constData(), 0, nullptr, &found) == 0) {
                    for (size_t i = 0; i < found.gl_pathc; ++i)
                        readLoaderConfig(QFile::decodeName(found.gl_pathv[i]), folders, depth + 1);
                }
                ::globfree(&found);
            }
            continue;
        }
        if (line.size() > 5 && line.left(5).toLower() == "hwcap" && isBlank(line.at(5)))
            continue;
        const int type = line.indexOf('=');
        if (type >= 0)
            line.truncate(type);
        int end = line.size();
        while (end > 0 && isSpace(line.at(end - 1)))
            --end;
        while (end > 1 && line.at(end - 1) == '/')
            --end;
        if (end > 0)
            folders.append(QFile::decodeName(line.left(end)));
    }
}

QStringList systemFolders()
{
    QStringList folders = loaderConfigFolders(QStringLiteral("/etc/ld.so.conf"));
    folders << QStringLiteral("/lib64") << QStringLiteral("/usr/lib64") << QStringLiteral("/lib")
            << QStringLiteral("/usr/lib");
    folders.removeDuplicates();
    return folders;
}

// The per-processor subfolders the loader of glibc up to 2.36 still tries
// below every folder it searches, nested in any order (tls/x86_64/x86_64,
// haswell/avx512_1): which ones depends on the processor, so all are
// checked. Missing ones need no look: their parent is checked.
QStringList legacySubfolders()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("tls"), QStringLiteral("x86_64"), QStringLiteral("haswell"),
                         QStringLiteral("xeon_phi"), QStringLiteral("avx512_1")};
        struct utsname system;
        if (::uname(&system) == 0)
            list << QString::fromLatin1(system.machine);
        list.removeDuplicates();
        return list;
    }();
    return names;
}
constexpr int kLegacyDepth = 4;

bool checkLegacy(const QString &folder, int depth, QStringList &found, Walk &walk)
{
    if (depth >= kLegacyDepth)
        return true;
    for (const QString &name : legacySubfolders()) {
        const QString sub = joined(folder, name);
        struct stat info;
        if (::lstat(encoded(sub).constData(), &info) != 0)
            continue;
        QString physical;
        if (!resolve(sub, true, walk, &physical))
            return false;
        if (physical.isEmpty() || ::stat(encoded(physical).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;
        found << physical;
        if (!checkLegacy(physical, depth + 1, found, walk))
            return false;
    }
    return true;
}

// Checks folder and every subfolder the loader searches below it, empty
// or not: the glibc-hwcaps levels (whatever is there, missing levels
// being covered by their parent) and the older per-processor ones. The
// existing ones, folder first, go to found.
bool checkSearchFolder(const QString &folder, QStringList *found, Walk &walk)
{
    const auto known = walk.searched.constFind(folder);
    if (known != walk.searched.constEnd()) {
        *found = known.value();
        return true;
    }
    found->clear();
    QString physical;
    if (!resolve(folder, true, walk, &physical))
        return false;
    if (!physical.isEmpty()) {
        found->append(physical);
        const QString hwcaps = joined(physical, QStringLiteral("glibc-hwcaps"));
        struct stat info;
        if (::lstat(encoded(hwcaps).constData(), &info) == 0) {
            QString levels;
            if (!resolve(hwcaps, true, walk, &levels))
                return false;
            if (!levels.isEmpty()) {
                const QStringList entries = QDir(levels).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                for (const QString &entry : entries) {
                    QString level;
                    if (!resolve(joined(levels, entry), true, walk, &level))
                        return false;
                    if (!level.isEmpty())
                        found->append(level);
                }
            }
        }
        if (!checkLegacy(physical, 0, *found, walk))
            return false;
    }
    walk.searched.insert(folder, *found);
    return true;
}

bool checkObject(const QString &physical, Walk &walk, const QStringList &inheritedRpath, bool isProgram = false);

// Every file of that name in folder and its searched subfolders must
// pass; each is checked with its own dependencies.
bool checkCandidates(const QString &folder, const QString &name, const QStringList &rpath, Walk &walk)
{
    QStringList folders;
    if (!checkSearchFolder(folder, &folders, walk))
        return false;
    for (const QString &searched : qAsConst(folders)) {
        const QString candidate = joined(searched, name);
        struct stat info;
        if (::lstat(encoded(candidate).constData(), &info) != 0)
            continue;
        QString physical;
        if (!resolve(candidate, false, walk, &physical) || !checkObject(physical, walk, rpath))
            return false;
    }
    return true;
}

// The search path entries with $ORIGIN filled in for the object in origin.
bool expanded(const QStringList &entries, const QString &origin, const QString &object, QStringList *folders,
              Walk &walk)
{
    for (QString entry : entries) {
        entry.replace(QLatin1String("${ORIGIN}"), origin).replace(QLatin1String("$ORIGIN"), origin);
        // An empty entry means the working folder; other tokens name
        // folders that depend on the machine.
        if (entry.isEmpty() || entry.contains(QLatin1Char('$')) || !entry.startsWith(QLatin1Char('/')))
            return walk.fail(QStringLiteral("%1 searches libraries in \"%2\"").arg(object, entry));
        folders->append(entry);
    }
    return true;
}

// inheritedRpath: the RPATHs of the objects that loaded this one, up to
// the program. An object without RUNPATH has its libraries looked up in
// its own RPATH and then in those; one with RUNPATH in that alone.
bool checkObject(const QString &physical, Walk &walk, const QStringList &inheritedRpath, bool isProgram)
{
    const QString key = physical + QLatin1Char('\n') + inheritedRpath.join(QLatin1Char(':'));
    if (walk.seen.contains(key))
        return true;
    walk.seen.insert(key);
    if (walk.seen.size() > kMaxObjects)
        return walk.fail(QStringLiteral("too many libraries"));
    struct stat info;
    if (::stat(encoded(physical).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return walk.fail(QStringLiteral("%1 is not a file").arg(physical));
    Dependencies dependencies;
    if (!readDependencies(physical, &dependencies, walk))
        return false;
    if (dependencies.foreign) {
        if (isProgram)
            return walk.fail(QStringLiteral("%1 is not a program of this machine").arg(physical));
        return true;
    }
    // Libraries may name one too (the C library does); the loader the
    // program names is the one that runs.
    if (!dependencies.interpreter.isEmpty()) {
        QString loader;
        if (!resolve(dependencies.interpreter, false, walk, &loader) || !checkObject(loader, walk, {}))
            return false;
    }
    const QString origin = parentOf(physical);
    QStringList rpath;
    if (!dependencies.hasRunpath && !expanded(dependencies.rpath, origin, physical, &rpath, walk))
        return false;
    rpath << inheritedRpath;
    QStringList folders;
    if (dependencies.hasRunpath) {
        if (!expanded(dependencies.runpath, origin, physical, &folders, walk))
            return false;
    } else {
        folders = rpath;
    }
    folders << walk.systemFolders;
    for (const QString &name : qAsConst(dependencies.needed)) {
        if (name.contains(QLatin1Char('/'))) {
            QString library;
            if (!resolve(name, false, walk, &library) || !checkObject(library, walk, rpath))
                return false;
            continue;
        }
        for (const QString &folder : qAsConst(folders)) {
            if (!checkCandidates(folder, name, rpath, walk))
                return false;
        }
    }
    return true;
}

} // namespace

QString checkedPath(const QString &path, Refusal *refusal)
{
    Walk walk;
    walk.systemFolders = systemFolders();
    QString physical;
    walk.helperPath = true;
    bool ok = resolve(path, false, walk, &physical);
    walk.helperPath = false;
    ok = ok && checkObject(physical, walk, {}, true);
    if (refusal)
        *refusal = ok ? Refusal() : walk.refusal;
    return ok ? physical : QString();
}

QString checkedPath(const QString &path, QString *why)
{
    Refusal refusal;
    const QString physical = checkedPath(path, &refusal);
    if (why)
        *why = refusal.why;
    return physical;
}

QStringList loaderConfigFolders(const QString &configFile)
{
    QStringList folders;
    readLoaderConfig(configFile, folders, 0);
    return folders;
}

} // namespace TrustedHelper
