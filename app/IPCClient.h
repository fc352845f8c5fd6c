#pragma once

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QString>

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

signals:
    void sDataReceived(const QString &message);

public slots:
    void onDataReceived();
    void onErrorOccurred(QLocalSocket::LocalSocketError socketError);
    void sendData(const QString &message);
    void sendData(const QJsonObject &obj);

private:
    IPCClient() = default;

    QLocalSocket *m_socket = nullptr;
};
