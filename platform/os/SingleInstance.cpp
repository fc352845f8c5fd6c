#include "platform/os/SingleInstance.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSharedMemory>
#include <QThread>

#include <unistd.h>

namespace {

const char kRaiseMessage[] = "raise\n";

QString userTag()
{
    return QString::number(static_cast<qulonglong>(::getuid()));
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

SingleInstance::~SingleInstance()
{
    // The first instance keeps its segment attached until the process ends;
    // the lock and the socket go with this object.
    if (m_server)
        m_server->close();
    delete m_lock;
}

QString SingleInstance::serverName() const
{
    return m_key + QStringLiteral("-") + userTag();
}

bool SingleInstance::claim()
{
    const QString lockPath = QDir::tempPath() + QLatin1Char('/') + serverName() + QStringLiteral(".lock");
    m_lock = new QLockFile(lockPath);
    m_lock->setStaleLockTime(0);
    // tryLock removes a lock whose owner process no longer exists, so a
    // crashed first instance never blocks later starts.
    if (!m_lock->tryLock(0)) {
        delete m_lock;
        m_lock = nullptr;
        markSegmentForRaise();
        if (!sendRaise())
            qWarning() << "[SingleInstance] the running instance did not answer";
        return false;
    }

    if (!claimSegment())
        qWarning() << "[SingleInstance] shared segment unavailable:" << m_segment->errorString();
    listen();
    return true;
}

bool SingleInstance::claimSegment()
{
    m_segment = new QSharedMemory(m_key, this);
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

void SingleInstance::markSegmentForRaise()
{
    QSharedMemory other(m_key);
    if (!other.attach(QSharedMemory::ReadWrite))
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
    // A socket file left by a crash would make listen() fail.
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
