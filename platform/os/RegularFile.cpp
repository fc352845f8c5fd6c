/*
 * Opens a path without blocking, checks the file type and reads up to a limit.
 */
#include "platform/os/RegularFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool readRegularFile(const QString &path, int maxBytes, QByteArray *contents)
{
    contents->clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // Asked of the open descriptor, not the path, so the file checked is the one read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        contents->resize(maxBytes);
        int got = 0;
        while (got < maxBytes) {
            // One read may return less than asked; 0 means the end of the file.
            const ssize_t n = ::read(fd, contents->data() + got, size_t(maxBytes - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            got += int(n);
        }
        contents->resize(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}
