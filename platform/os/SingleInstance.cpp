#include "platform/os/SingleInstance.h"

#include "platform/os/RegularFile.h"
#include "platform/os/TestHooks.h"

#include <QDebug>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char kRaiseMessage[] = "raise\n";
// What the first instance answers once its event loop has taken the
// request: a later start that gets no answer knows that the first hangs.
const char kRaisedAnswer[] = "raised\n";

QString systemRoot()
{
    return TestHooks::singleInstanceRoot ? QDir::cleanPath(TestHooks::singleInstanceRoot()) : QString();
}

// A folder only this user may enter: theirs, not a link, with no rights for
// group or others.
bool isPrivateFolder(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The home folder of the password database, which a start's environment
// cannot change (HOME may name another user's folder after su).
QString userHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? std::max(size, 16384L) : 16384L));
    struct passwd entry;
    struct passwd *found = nullptr;
    QString home;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        home = QFile::decodeName(found->pw_dir);
    // A user without an entry (some containers) has only the home folder
    // the start was given.
    if (home.isEmpty())
        home = QDir::homePath();
    home = QDir::cleanPath(home);
    return QDir::isAbsolutePath(home) && home != QLatin1String("/") ? home : QString();
}

// The address of name in folder for bind() or connect(). A local socket's
// address holds at most 107 bytes, less than a deep home folder's path
// needs: such a path is reached through a descriptor of the folder
// (/proc/self/fd/<n>/<name>, which the kernel resolves like any path).
// folderFd then receives that descriptor, which must stay open while the
// address is used; it is -1 when the path fits. False when neither fits.
bool socketAddress(const QString &folder, const QString &name, sockaddr_un *address, int *folderFd)
{
    *folderFd = -1;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    const size_t room = sizeof(address->sun_path) - 1;
    QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    if (size_t(path.size()) > room) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        path = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd) + '/' + QFile::encodeName(name);
        if (size_t(path.size()) > room) {
            ::close(fd);
            return false;
        }
        *folderFd = fd;
    }
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// The machine id the file holds: 32 hexadecimal digits and, at most, a
// line end; empty text for anything else.
QString machineIdIn(const QString &path)
{
    QByteArray id;
    if (!readRegularFile(path, 34, &id))
        return QString();
    if (id.endsWith('\n'))
        id.chop(1);
    bool hex = id.size() == 32;
    for (const char c : id)
        hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    return hex ? QString::fromLatin1(id) : QString();
}

} // namespace

SingleInstance::SingleInstance(const QString &key, const QString &machine, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_folder(runtimeFolder())
{
    if (machine.isEmpty()) {
        m_otherNames = machineNames();
        m_machine = m_otherNames.takeFirst();
    } else {
        m_machine = machine;
    }
}

QStringList SingleInstance::machineNames()
{
    // The machine id stays while the machine runs, where the host name
    // changes with DHCP or hostnamectl: a start after such a change must
    // still meet the running instance's lock.
    QStringList names;
    // Read without waiting, from a plain file only: a pipe in its place
    // would hold the start in its open.
    for (const char *idFile : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const QString id = machineIdIn(systemRoot() + QLatin1String(idFile));
        if (!id.isEmpty() && !names.contains(id))
            names << id;
    }
    char host[256] = {};
    QString name;
    if (::gethostname(host, sizeof(host) - 1) == 0)
        name = QString::fromLocal8Bit(host).left(64);
    for (QChar &c : name) {
        const bool plain = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('-')
                           || c == QLatin1Char('_') || c == QLatin1Char('.');
        if (!plain)
            c = QLatin1Char('_');
    }
    name = name.isEmpty() || name.startsWith(QLatin1Char('.')) ? QStringLiteral("localhost") : name;
    if (!names.contains(name))
        names << name;
    return names;
}

QString SingleInstance::machineName()
{
    return machineNames().constFirst();
}

SingleInstance::~SingleInstance()
{
    // The lock and the socket go with this object. The server removes its
    // socket by the address it was bound at, which may lead through the
    // folder's descriptor: that closes last.
    if (m_server)
        m_server->close();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::runtimeFolder()
{
    const QString home = userHome();
    if (home.isEmpty())
        return QString();
    const QString cache = systemRoot() + home + QStringLiteral("/.cache");
    if (!QDir().mkpath(cache))
        return QString();
    const QString folder = cache + QStringLiteral("/" VELKORA_BRAND_KEY "-runtime");
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    // A folder of this user's with looser rights is tightened; anything else
    // in its place is not used.
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

QString SingleInstance::socketFileName(const QString &machine) const
{
    return m_key + QLatin1Char('@') + (machine.isEmpty() ? m_machine : machine) + QStringLiteral(".socket");
}

QString SingleInstance::serverName() const
{
    return m_folder + QLatin1Char('/') + socketFileName();
}

QString SingleInstance::lockName() const
{
    return m_folder + QLatin1Char('/') + m_key + QLatin1Char('@') + m_machine + QStringLiteral(".lock");
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_folder.isEmpty()) {
        qWarning() << "[SingleInstance] no private runtime folder; starting without the single-instance guard";
        return Claim::First;
    }
    switch (takeLock()) {
    case Lock::HeldByOther:
        if (sendRaise())
            return Claim::Raised;
        qWarning() << "[SingleInstance] the running instance did not answer";
        return Claim::NoAnswer;
    case Lock::Unavailable:
        // Without the lock this start cannot tell whether the socket is
        // another instance's: it leaves it alone.
        qWarning() << "[SingleInstance] lock unavailable; starting without the single-instance guard";
        return Claim::First;
    case Lock::Taken:
        break;
    }
    // A first instance of this machine that took its lock under another of
    // the machine's names: its machine id was written after it started (a
    // first boot of an image shipped without one). It is raised, rather
    // than a second first instance run on the same data.
    for (const QString &other : qAsConst(m_otherNames)) {
        if (raiseUnder(other)) {
            ::close(m_lockFd);
            m_lockFd = -1;
            return Claim::Raised;
        }
    }
    listen();
    return Claim::First;
}

bool SingleInstance::raiseUnder(const QString &machine)
{
    const QByteArray path =
        QFile::encodeName(m_folder + QLatin1Char('/') + m_key + QLatin1Char('@') + machine + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    bool held = false;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::flock(fd, LOCK_UN);
        else
            held = errno == EWOULDBLOCK;
    }
    ::close(fd);
    // Once only: a lock held by another machine sharing the home folder
    // has no socket this machine can reach.
    return held && sendRaiseOnce(QDeadlineTimer(m_raiseTimeoutMs), machine) == Send::Answered;
}

SingleInstance::Lock SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(lockName());
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Non-blocking, so that a pipe in its place cannot stall the open.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        struct stat info;
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            // The kernel drops the lock when its holder ends, however it
            // ends: a lock file left by a crash never blocks a start. The
            // descriptor is not inherited, so a child outliving this
            // process does not keep the lock either.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_lockFd = fd;
                return Lock::Taken;
            }
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Lock::HeldByOther : Lock::Unavailable;
        }
        if (fd >= 0)
            ::close(fd);
        // Only this user can write the folder, so whatever takes the lock's
        // place (a file of a run under another identity, a link, a folder)
        // is theirs to clear.
        if (::unlink(path.constData()) != 0 && ::rmdir(path.constData()) != 0)
            break;
    }
    return Lock::Unavailable;
}

bool SingleInstance::sendRaise()
{
    const QDeadlineTimer deadline(m_raiseTimeoutMs);
    do {
        switch (sendRaiseOnce(deadline)) {
        case Send::Answered:
            return true;
        case Send::Silent:
            return false;
        case Send::Unreachable:
            break;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

SingleInstance::Send SingleInstance::sendRaiseOnce(const QDeadlineTimer &deadline, const QString &machine)
{
    sockaddr_un address;
    int folderFd = -1;
    if (!socketAddress(m_folder, socketFileName(machine), &address, &folderFd))
        return Send::Unreachable;
    // Non-blocking: a first instance that no longer accepts cannot hold
    // this start; a full queue is tried again.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    Send result = Send::Unreachable;
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0) {
        const ssize_t size = ssize_t(sizeof(kRaiseMessage) - 1);
        if (::send(fd, kRaiseMessage, size_t(size), MSG_NOSIGNAL) == size) {
            // Sent means only that the kernel took it: the answer tells that
            // the first instance acted on it.
            result = Send::Silent;
            QByteArray answer;
            const QByteArray expected(kRaisedAnswer);
            for (;;) {
                const qint64 left = deadline.remainingTime();
                pollfd readable{fd, POLLIN, 0};
                if (left <= 0 || ::poll(&readable, 1, int(left)) <= 0)
                    break;
                char buffer[16];
                const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
                if (got <= 0)
                    break;
                answer.append(buffer, int(got));
                if (answer.startsWith(expected)) {
                    result = Send::Answered;
                    break;
                }
                if (answer.size() >= expected.size())
                    break;
            }
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (folderFd >= 0)
        ::close(folderFd);
    return result;
}

void SingleInstance::listen()
{
    // A socket file left by a crash would make the bind fail; holding the
    // lock, this instance knows it is nobody's.
    ::unlink(QFile::encodeName(serverName()).constData());
    sockaddr_un address;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The folder is this user's alone: the socket needs no rights of its
    // own to keep others out.
    if (fd < 0 || !socketAddress(m_folder, socketFileName(), &address, &m_folderFd)
        || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0) {
        const int error = errno;
        qWarning() << "[SingleInstance] cannot listen at" << serverName() << ":" << std::strerror(error);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    // The server owns the descriptor from here on, and closes it.
    m_server = new QLocalServer(this);
    if (!m_server->listen(qintptr(fd))) {
        qWarning() << "[SingleInstance] cannot listen:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine() == kRaiseMessage) {
                        qDebug() << "[SingleInstance] raise requested";
                        // Answered at once: this instance lives and takes
                        // the request, even where its window is still to
                        // come (a start that waits for the keyring).
                        socket->write(kRaisedAnswer);
                        socket->flush();
                        m_raisePending = true;
                    }
                }
                raiseIfPending();
            });
        }
    });
}

void SingleInstance::connectNotify(const QMetaMethod &signal)
{
    // A request that came while no window was there to raise is acted on
    // now, from the event loop: the receiver may still be on its way to
    // showing its window.
    if (signal == QMetaMethod::fromSignal(&SingleInstance::raiseRequested))
        QMetaObject::invokeMethod(this, &SingleInstance::raiseIfPending, Qt::QueuedConnection);
}

void SingleInstance::raiseIfPending()
{
    if (!m_raisePending || !isSignalConnected(QMetaMethod::fromSignal(&SingleInstance::raiseRequested)))
        return;
    // Requests that came together raise the window once.
    m_raisePending = false;
    emit raiseRequested();
}
