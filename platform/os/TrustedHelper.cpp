#include "platform/os/TrustedHelper.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstring>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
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
    QSet<QString> seen;
    QStringList systemFolders;
    // The program's machine; the loader passes over libraries of others.
    int machine = -1;
    QString why;

    bool fail(const QString &reason)
    {
        if (why.isEmpty())
            why = reason;
        return false;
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
        return walk.fail(QStringLiteral("/ can be changed by others than root"));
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
            return walk.fail(QStringLiteral("%1 belongs to uid %2").arg(next).arg(info.st_uid));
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
            return walk.fail(QStringLiteral("%1 can be changed by others than root").arg(next));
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
    QStringList searchPath; // RUNPATH and RPATH entries, unexpanded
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
        if (entry.d_tag == DT_NEEDED)
            out->needed.append(value);
        else
            out->searchPath.append(value.split(QLatin1Char(':')));
    }
    return true;
}

// The folders the system's loader configuration names, in order.
void readLoaderConfig(const QString &file, QStringList &folders, int depth)
{
    QFile config(file);
    if (depth > 8 || !config.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromLocal8Bit(config.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        const int comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.startsWith(QLatin1String("include")) && line.size() > 7 && line.at(7).isSpace()) {
            QString pattern = line.mid(8).trimmed();
            if (!pattern.startsWith(QLatin1Char('/')))
                pattern = parentOf(file) + QLatin1Char('/') + pattern;
            const QString folder = parentOf(pattern);
            const QString names = pattern.mid(folder.size() + 1);
            QStringList found = QDir(folder).entryList({names}, QDir::Files, QDir::Name);
            for (const QString &name : found)
                readLoaderConfig(joined(folder, name), folders, depth + 1);
        } else if (!line.isEmpty() && !line.startsWith(QLatin1String("hwcap"))) {
            for (const QString &folder :
                 line.split(QRegularExpression(QStringLiteral("[\\s:,]+")), Qt::SkipEmptyParts))
                folders.append(folder);
        }
    }
}

QStringList systemFolders()
{
    QStringList folders;
    readLoaderConfig(QStringLiteral("/etc/ld.so.conf"), folders, 0);
    folders << QStringLiteral("/lib64") << QStringLiteral("/usr/lib64") << QStringLiteral("/lib")
            << QStringLiteral("/usr/lib");
    folders.removeDuplicates();
    return folders;
}

bool checkObject(const QString &physical, Walk &walk, bool isProgram = false);

// Every file of that name in folder (and in the folder's per-processor
// subfolders, which the loader tries first) must pass; each is checked
// with its own dependencies.
bool checkCandidates(const QString &folder, const QString &name, Walk &walk)
{
    QString physicalFolder;
    if (!resolve(folder, true, walk, &physicalFolder))
        return false;
    if (physicalFolder.isEmpty())
        return true;
    QStringList candidates;
    const QString hwcaps = joined(physicalFolder, QStringLiteral("glibc-hwcaps"));
    for (const QString &level : QDir(hwcaps).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        candidates << joined(joined(hwcaps, level), name);
    candidates << joined(physicalFolder, name);
    for (const QString &candidate : candidates) {
        struct stat info;
        if (::lstat(encoded(candidate).constData(), &info) != 0)
            continue;
        QString physical;
        if (!resolve(candidate, false, walk, &physical) || !checkObject(physical, walk))
            return false;
    }
    return true;
}

bool checkObject(const QString &physical, Walk &walk, bool isProgram)
{
    if (walk.seen.contains(physical))
        return true;
    walk.seen.insert(physical);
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
        if (!resolve(dependencies.interpreter, false, walk, &loader) || !checkObject(loader, walk))
            return false;
    }
    const QString origin = parentOf(physical);
    QStringList folders;
    for (QString entry : qAsConst(dependencies.searchPath)) {
        entry.replace(QLatin1String("${ORIGIN}"), origin).replace(QLatin1String("$ORIGIN"), origin);
        // An empty entry means the working folder; other tokens name
        // folders that depend on the machine.
        if (entry.isEmpty() || entry.contains(QLatin1Char('$')) || !entry.startsWith(QLatin1Char('/')))
            return walk.fail(QStringLiteral("%1 searches libraries in \"%2\"").arg(physical, entry));
        folders << entry;
    }
    folders << walk.systemFolders;
    for (const QString &name : qAsConst(dependencies.needed)) {
        if (name.contains(QLatin1Char('/'))) {
            QString library;
            if (!resolve(name, false, walk, &library) || !checkObject(library, walk))
                return false;
            continue;
        }
        for (const QString &folder : qAsConst(folders)) {
            if (!checkCandidates(folder, name, walk))
                return false;
        }
    }
    return true;
}

} // namespace

QString checkedPath(const QString &path, QString *why)
{
    Walk walk;
    walk.systemFolders = systemFolders();
    QString physical;
    const bool ok = resolve(path, false, walk, &physical) && checkObject(physical, walk, true);
    if (why)
        *why = ok ? QString() : walk.why;
    return ok ? physical : QString();
}

} // namespace TrustedHelper
