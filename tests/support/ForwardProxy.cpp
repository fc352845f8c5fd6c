/*
 * Accepts HTTP connections on a loopback port, reads one request head from each and passes it on
 * to a server on this machine, relaying the answer back. The work is split over two threads:
 * ForwardProxy belongs to its creator, while the worker and its sockets live on the proxy thread.
 * start() and the destructor cross over with blocking calls, so each step there is finished before
 * the next begins. The log of targets is the state both threads touch, and m_mutex guards it.
 */
#include "ForwardProxy.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

// The loopback address to reach host by; null when host is, or resolves
// to, anything but loopback.
QHostAddress loopbackOf(const QString &host)
{
    QList<QHostAddress> addresses;
    // An address written out is taken as it is; anything else is looked up, which blocks the proxy
    // thread until the answer is there.
    QHostAddress literal;
    if (literal.setAddress(host))
        addresses.append(literal);
    else
        addresses = QHostInfo::fromName(host).addresses();
    if (addresses.isEmpty())
        return QHostAddress();
    for (const QHostAddress &a : addresses) {
        if (!a.isLoopback())
            return QHostAddress();
    }
    return addresses.first();
}

} // namespace

// Lives on the proxy thread.
class ForwardProxyWorker : public QObject
{
public:
    explicit ForwardProxyWorker(ForwardProxy *owner)
        : m_owner(owner)
    {
    }

    bool listen(quint16 *port)
    {
        // Created inside the call start() sends to the proxy thread, so the server and the sockets
        // it makes belong to that thread. Port 0 lets the system choose a free one.
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return false;
        *port = m_server->serverPort();
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *client = m_server->nextPendingConnection())
                accept(client);
        });
        return true;
    }

private:
    void accept(QTcpSocket *client)
    {
        // Freed with the connection that holds it, when the socket goes.
        auto head = std::make_shared<QByteArray>();
        QObject::connect(client, &QTcpSocket::disconnected, client, [client] { client->deleteLater(); });
        QObject::connect(client, &QTcpSocket::readyRead, this, [this, client, head] {
            *head += client->readAll();
            // A head may arrive in pieces, so bytes are gathered until the blank line that ends
            // it. The property then stops later data on this connection from starting a second
            // forward.
            const int end = head->indexOf("\r\n\r\n");
            if (end < 0 || client->property("forwarded").toBool())
                return;
            client->setProperty("forwarded", true);
            forward(client, head->left(end));
        });
    }

    void forward(QTcpSocket *client, const QByteArray &head)
    {
        QList<QByteArray> lines = head.split('\n');
        // value() gives an empty string where a part is missing, so a malformed first line ends up
        // with no http scheme and gets the 502 below.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QUrl target(QString::fromUtf8(first.value(1)));
        m_owner->logTarget(target.toString());
        const QHostAddress to = target.scheme() == QLatin1String("http") ? loopbackOf(target.host()) : QHostAddress();
        if (to.isNull()) {
            client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            client->disconnectFromHost();
            return;
        }
        QByteArray request = first.value(0) + ' ' + target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                             + " HTTP/1.1\r\n";
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            // Headers meant for the proxy itself stay behind: "Proxy-Connection: keep-alive" is
            // dropped, "Host: localhost:8080" passes. Connection is replaced below, so that the
            // server's closing marks the end of the answer.
            const QByteArray name = line.left(line.indexOf(':')).toLower();
            if (!line.isEmpty() && !name.startsWith("proxy-") && name != "connection")
                request += line + "\r\n";
        }
        request += "Connection: close\r\n\r\n";
        // As a child of the client socket, the upstream goes when the client goes. The guard is
        // null by then, so signals raised during that teardown do not touch the client.
        auto *upstream = new QTcpSocket(client);
        QPointer<QTcpSocket> guard(client);
        QObject::connect(upstream, &QTcpSocket::connected, upstream, [upstream, request] { upstream->write(request); });
        QObject::connect(upstream, &QTcpSocket::readyRead, upstream, [upstream, guard] {
            if (guard)
                guard->write(upstream->readAll());
        });
        QObject::connect(upstream, &QTcpSocket::disconnected, upstream, [guard] {
            if (guard)
                guard->disconnectFromHost();
        });
        QObject::connect(upstream, &QAbstractSocket::errorOccurred, upstream, [upstream, guard] {
            // A server closing after its answer is reported as an error too, while the socket
            // still counts as connected. Adding a 502 then would spoil an answer already relayed.
            if (upstream->state() == QAbstractSocket::ConnectedState || !guard)
                return;
            guard->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            guard->disconnectFromHost();
        });
        upstream->connectToHost(to, static_cast<quint16>(target.port(80)));
    }

    ForwardProxy *m_owner;
    QTcpServer *m_server = nullptr;
};

ForwardProxy::ForwardProxy() = default;

ForwardProxy::~ForwardProxy()
{
    if (m_thread) {
        // The worker's server and sockets must be destroyed on their own thread, and that needs
        // its event loop, so this comes before quit(). Once it returns, nothing can call
        // logTarget() on this object any more.
        QMetaObject::invokeMethod(m_worker, [w = m_worker] { delete w; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

bool ForwardProxy::start()
{
    // A second call only reports how the first one ended: a failed listen left the port at 0, and
    // the thread stays for the destructor to stop.
    if (m_thread)
        return m_port != 0;
    m_thread = new QThread;
    auto *worker = new ForwardProxyWorker(this);
    worker->moveToThread(m_thread);
    m_worker = worker;
    m_thread->start();
    quint16 port = 0;
    bool ok = false;
    // The call writes to locals of this function, so it has to block until the worker is done with
    // them.
    QMetaObject::invokeMethod(worker, [worker, &port, &ok] { ok = worker->listen(&port); },
                              Qt::BlockingQueuedConnection);
    m_port = ok ? port : 0;
    return ok;
}

QString ForwardProxy::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QStringList ForwardProxy::targets() const
{
    QMutexLocker locker(&m_mutex);
    return m_targets;
}

void ForwardProxy::clearLog()
{
    QMutexLocker locker(&m_mutex);
    m_targets.clear();
}

void ForwardProxy::logTarget(const QString &target)
{
    QMutexLocker locker(&m_mutex);
    m_targets.append(target);
}
