#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

class QThread;

// A plain HTTP forward proxy on 127.0.0.1 for tests, on its own thread.
// It forwards "GET http://host:port/path" only to this machine's loopback:
// a host that is, or resolves only to, a loopback address. Any other host
// gets a 502 without a connection, so a test through it can never reach
// another machine. Every target asked for is logged.
class ForwardProxy : public QObject
{
    Q_OBJECT
public:
    ForwardProxy();
    ~ForwardProxy() override;

    bool start();
    quint16 port() const { return m_port; }
    // "127.0.0.1:<port>", as a proxy setting names it.
    QString address() const;

    // The absolute addresses of the requests received, in order.
    QStringList targets() const;
    void clearLog();

private:
    friend class ForwardProxyWorker;
    void logTarget(const QString &target);

    mutable QMutex m_mutex;
    QStringList m_targets;
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    quint16 m_port = 0;
};
