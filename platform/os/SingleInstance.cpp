#include "platform/os/SingleInstance.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kRaiseMessage[] = "raise\n";

// A folder only this user may enter: theirs, with no rights for group or
// others.
bool isPrivateFolder(const QString &path, bool followLinks)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if ((followLinks ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info)) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Qt 5 keeps the key files of a QSharedMemory and of its semaphore in
// QDir::tempPath(), which it reads from TMPDIR when the key is set and when
// the segment is created or attached; the paths found then stay with the
// object. In the shared temporary folder another user could plant those
// files and tie the segment to a semaphore they hold, which would hang
// every start on its lock. While this lives, the temporary folder is the
// private one.
class TempPathIn
{
public:
    explicit TempPathIn(const QString &folder)
        : m_hadValue(qEnvironmentVariableIsSet("TMPDIR"))
        , m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TempPathIn()
    {
        if (m_hadValue)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }
    TempPathIn(const TempPathIn &) = delete;
    TempPathIn &operator=(const TempPathIn &) = delete;

private:
    bool m_hadValue;
    QByteArray m_previous;
};

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_folder(runtimeFolder())
{
}

SingleInstance::~SingleInstance()
{
    // The first instance keeps its segment attached until the process ends;
    // the lock and the socket go with this object.
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime, true))
        return QDir::cleanPath(runtime);

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    const QString fallback = QDir::cleanPath(cache) + QStringLiteral("/" VELKORA_BRAND_KEY "-runtime");
    const QByteArray native = QFile::encodeName(fallback);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    // A folder of this user's with looser rights is tightened; anything else
    // in its place is not used.
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) != 0)
        ::chmod(native.constData(), 0700);
    if (!isPrivateFolder(fallback, false))
        return QString();
    static bool told = false;
    if (!told)
        qDebug() << "[SingleInstance] no private XDG_RUNTIME_DIR; using the fallback under the cache folder";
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
        markSegmentForRaise();
        if (!sendRaise())
            qWarning() << "[SingleInstance] the running instance did not answer";
        return false;
    case Lock::Unavailable:
        // Without the lock this start cannot tell whether a socket or a
        // segment is another instance's: it leaves both alone.
        qWarning() << "[SingleInstance] lock unavailable; starting without the single-instance guard";
        return true;
    case Lock::Taken:
        break;
    }
    if (!claimSegment())
        qWarning() << "[SingleInstance] shared segment unavailable:" << m_segment->errorString();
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

bool SingleInstance::claimSegment()
{
    m_segment = new QSharedMemory(this);
    const TempPathIn privateTemp(m_folder);
    m_segment->setKey(m_key);
    if (!m_segment->create(1, QSharedMemory::ReadWrite)) {
        // We hold the lock, so no live instance owns the segment: it was
        // left by a crash. Attaching and detaching as its last user removes
        // it; then it can be made anew.
        if (m_segment->attach(QSharedMemory::ReadWrite))
            m_segment->detach();
        if (!m_segment->create(1, QSharedMemory::ReadWrite))
            return false;
    }
    m_segment->lock();
    static_cast<char *>(m_segment->data())[0] = 'c';
    m_segment->unlock();
    return true;
}

bool SingleInstance::attachSegment(QSharedMemory &segment, const QString &key, QSharedMemory::AccessMode mode)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return false;
    const TempPathIn privateTemp(folder);
    segment.setKey(key);
    return segment.attach(mode);
}

void SingleInstance::markSegmentForRaise()
{
    QSharedMemory other;
    if (!attachSegment(other, m_key, QSharedMemory::ReadWrite))
        return;
    other.lock();
    static_cast<char *>(other.data())[0] = 'o';
    other.unlock();
    other.detach();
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
