#include "platform/os/SingleInstance.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kRaiseMessage[] = "raise\n";

QString &systemRoot()
{
    static QString root;
    return root;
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

// A folder in which nobody but root and this user can rename or replace an
// entry.
bool isSafeParent(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (info.st_uid != 0 && info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 022) == 0 || (info.st_mode & S_ISVTX) != 0;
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

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_folder(runtimeFolder())
{
}

SingleInstance::~SingleInstance()
{
    // The lock and the socket go with this object.
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void SingleInstance::setSystemRootForTest(const QString &root)
{
    systemRoot() = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

QString SingleInstance::runtimeFolder()
{
    const QString root = systemRoot();
    const QString loginParent = root + QStringLiteral("/run/user");
    const QString login = loginParent + QLatin1Char('/') + QString::number(::geteuid());
    if (isSafeParent(loginParent) && isPrivateFolder(login))
        return login;

    const QString home = userHome();
    if (home.isEmpty())
        return QString();
    const QString cache = root + home + QStringLiteral("/.cache");
    if (!QDir().mkpath(cache))
        return QString();
    const QString fallback = cache + QStringLiteral("/" VELKORA_BRAND_KEY "-runtime");
    const QByteArray native = QFile::encodeName(fallback);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    // A folder of this user's with looser rights is tightened; anything else
    // in its place is not used.
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), 0700);
    if (!isPrivateFolder(fallback))
        return QString();
    static bool told = false;
    if (!told)
        qDebug() << "[SingleInstance] no private login runtime folder; using the fallback in the home folder";
    told = true;
    return fallback;
}

QString SingleInstance::serverName() const
{
    return m_folder + QLatin1Char('/') + m_key + QStringLiteral(".socket");
}

bool SingleInstance::claim()
{
    if (m_folder.isEmpty()) {
        qWarning() << "[SingleInstance] no private runtime folder; starting without the single-instance guard";
        return true;
    }
    switch (takeLock()) {
    case Lock::HeldByOther:
        if (!sendRaise())
            qWarning() << "[SingleInstance] the running instance did not answer";
        return false;
    case Lock::Unavailable:
        // Without the lock this start cannot tell whether the socket is
        // another instance's: it leaves it alone.
        qWarning() << "[SingleInstance] lock unavailable; starting without the single-instance guard";
        return true;
    case Lock::Taken:
        break;
    }
    listen();
    return true;
}

SingleInstance::Lock SingleInstance::takeLock()
{
    const QByteArray path = QFile::encodeName(m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock"));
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
    QElapsedTimer timer;
    timer.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (socket.waitForConnected(200)) {
            socket.write(kRaiseMessage);
            const bool written = socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            return written;
        }
        QThread::msleep(50);
    } while (timer.elapsed() < m_raiseTimeoutMs);
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crash would make listen() fail; holding the
    // lock, this instance knows it is nobody's.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName())) {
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
                        emit raiseRequested();
                    }
                }
            });
        }
    });
}
