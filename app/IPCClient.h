#pragma once

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <functional>

// The program's end of a local-socket channel to a sibling program: JSON
// object texts written back to back, no length prefix, no separator.
//
// The channel is never opened: no socket exists, every send returns at once
// and nothing arrives from outside. Pages still use the client as a local
// message point. Before it is ever opened, the framing needs a splitter that
// knows JSON strings (the present one cuts and strips inside them) and the
// peer needs a check.
class IPCClient : public QObject
{
    Q_OBJECT
public:
    static IPCClient *instance();

    // Frames bytes read from the channel and emits one sDataReceived per
    // object; see onDataReceived.
    void dispatchIncoming(const QByteArray &bytes);

    // Whether the last sendData handed its whole message to a peer. False
    // while the channel is closed, so callers that hand work over (and then
    // step aside) can tell that nobody took it.
    bool lastSendWritten() const { return m_lastSendWritten; }

    // Takes the place of the socket: receives the bytes each sendData would
    // write and answers whether they were written. Empty: the socket again.
    using Writer = std::function<bool(const QByteArray &bytes)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

signals:
    void sDataReceived(const QString &message);

public slots:
    void onDataReceived();
    void onErrorOccurred(QLocalSocket::LocalSocketError socketError);
    void sendData(const QString &message);
    void sendData(const QJsonObject &obj);

private:
    IPCClient() = default;

    bool write(const QByteArray &bytes);

    QLocalSocket *m_socket = nullptr;
    Writer m_writer;
    bool m_lastSendWritten = false;
};
