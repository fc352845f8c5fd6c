/*
 * Runs an installer from a private copy, so that the bytes that were verified are the bytes that
 * execute. The copy has to come before the check, since the source file could still change between
 * a check and the start. Once the folder exists, every outcome passes through its removal at the
 * end of run. Failures turn into the helper's own exit codes with a line on the error output;
 * otherwise the installer's code is handed on.
 */
#include "platform/os/ElevatedInstall.h"

#include "platform/os/InstallerSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ElevatedInstall {

namespace {

// Far above any installer; a link to an endless device is not copied
// forever.
constexpr qint64 kMaxCopySize = qint64(4) * 1024 * 1024 * 1024;

void report(const char *what)
{
    std::fprintf(stderr, "%s: %s\n", kHelperName, what);
}

// Copies the regular file at source into a new file at target with mode.
bool copyFile(const QString &source, const QString &target, mode_t mode)
{
    // O_NOFOLLOW refuses a link as the last path component, and O_NONBLOCK keeps the open from
    // hanging on a FIFO that has no writer.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info;
    // The check uses the open descriptor, so it describes the very file that is read below, even
    // if the path is replaced meanwhile.
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxCopySize) {
        ::close(in);
        return false;
    }
    // O_EXCL makes an existing target an error instead of overwriting it.
    const int out = ::open(QFile::encodeName(target).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    char buffer[64 * 1024];
    qint64 total = 0;
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        total += got;
        // Counted again while reading, because the file may grow after fstat.
        if (total > kMaxCopySize) {
            ok = false;
            break;
        }
        // A write may take less than asked: if 40000 of 65536 bytes go out, the next turn writes
        // 25536 from offset 40000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    ::close(in);
    // Delayed write errors can surface only at fsync or close, and a copy that hit one must not
    // count as complete.
    if (::fsync(out) != 0)
        ok = false;
    if (::close(out) != 0)
        ok = false;
    return ok;
}

// A new folder that only this process's user can enter, or empty.
QString makePrivateFolder()
{
    // Resolves links first, because isSafeParent uses lstat and rejects a path component that is a
    // link.
    const QString parent = QFileInfo(QDir::tempPath()).canonicalFilePath();
    if (parent.isEmpty() || !isSafeParent(parent))
        return QString();
    // mkdtemp replaces the X characters in place, so pattern must be writable and afterwards holds
    // the real name.
    QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/velkora-install.XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return QString();
    struct stat info;
    if (::lstat(pattern.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0)
        return QString();
    return QFile::decodeName(pattern);
}

} // namespace

bool isSafeParent(const QString &folder)
{
    // Cleaning removes ".." and trailing slashes, so each turn below climbs one real level. A
    // relative path would never reach "/", where the loop ends.
    QString path = QDir::cleanPath(folder);
    if (!QDir::isAbsolutePath(path))
        return false;
    for (;;) {
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
        if (info.st_uid != 0 && info.st_uid != ::geteuid())
            return false;
        // Mode 01777 passes because the sticky bit offsets the write bits; 0775 fails, even when
        // root owns the folder.
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
            return false;
        if (path == QLatin1String("/"))
            return true;
        path = QFileInfo(path).path();
    }
}

int run(const QString &installerPath, const QString &signaturePath, const QString &publicKeyBase64)
{
    const QString folder = makePrivateFolder();
    if (folder.isEmpty()) {
        report("no private folder for the installer");
        return kNoPrivateCopy;
    }
    const QString copy = folder + QLatin1Char('/') + QFileInfo(installerPath).fileName();
    const QString signatureCopy = copy + QStringLiteral(".sig");
    // Stands for a failed copy, so that branch only reports.
    int result = kNoPrivateCopy;
    if (!copyFile(installerPath, copy, 0700) || !copyFile(signaturePath, signatureCopy, 0600)) {
        report("the installer could not be copied");
    } else if (InstallerSignature::verify(copy, signatureCopy, publicKeyBase64) != InstallerSignature::Result::Valid) {
        report("the installer copy is not verified; not run");
        result = kNotVerified;
    } else {
        QProcess installer;
        installer.setProgram(copy);
        installer.setWorkingDirectory(folder);
        installer.setProcessChannelMode(QProcess::ForwardedChannels);
        installer.start();
        // -1 lifts the time limit, as an installer may run for long. After a crash the exit code
        // means nothing, hence kCannotRun.
        if (!installer.waitForStarted(-1) || !installer.waitForFinished(-1)
            || installer.exitStatus() != QProcess::NormalExit) {
            report("the installer did not run to its end");
            result = kCannotRun;
        } else {
            result = installer.exitCode();
        }
    }
    // Comes after the wait, since the installer runs from this folder; it also clears partial
    // copies.
    QDir(folder).removeRecursively();
    return result;
}

} // namespace ElevatedInstall
