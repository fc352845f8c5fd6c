/*
 * Turns outgoing messages into UTF-8 bytes and incoming bytes into signals. Both sendData
 * overloads go through write, which picks the writer function or the socket, and keep the outcome
 * in m_lastSendWritten. onDataReceived passes what it reads to dispatchIncoming, which emits
 * sDataReceived once per piece.
 */
#include "app/IPCClient.h"

#include "app/JsonHelpers.h"

#include <QDebug>
#include <QStringList>

namespace {

const int kWriteWaitMs = 30000;

} // namespace

IPCClient *IPCClient::instance()
{
    static IPCClient client;
    return &client;
}

void IPCClient::onDataReceived()
{
    if (!m_socket)
        return;
    dispatchIncoming(m_socket->readAll());
}

void IPCClient::dispatchIncoming(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\n'));
    qDebug() << "[lorvinta][tq=>zelbo]:" << text;
    // For {"a":1}{"b":2} the split eats the inner braces and leaves {"a":1 and "b":2}; the loop
    // puts the missing brace back on each. Empty input still gives one piece, emitted as {}.
    const QStringList parts = text.split(QStringLiteral("}{"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString part : parts) {
        if (!part.startsWith(QLatin1Char('{')))
            part.prepend(QLatin1Char('{'));
        if (!part.endsWith(QLatin1Char('}')))
            part.append(QLatin1Char('}'));
        emit sDataReceived(part);
    }
}

void IPCClient::onErrorOccurred(QLocalSocket::LocalSocketError socketError)
{
    qDebug() << "[lorvinta]: error:" << socketError;
}

bool IPCClient::write(const QByteArray &bytes)
{
    if (m_writer)
        return m_writer(bytes);
    if (!m_socket)
        return false;
    if (m_socket->write(bytes) != bytes.size())
        return false;
    // waitForBytesWritten also returns false when nothing is left to send, so an empty buffer
    // counts as success.
    return m_socket->waitForBytesWritten(kWriteWaitMs) || m_socket->bytesToWrite() == 0;
}

void IPCClient::sendData(const QString &message)
{
    // Cleared first, so the early return cannot leave an earlier send's success standing.
    m_lastSendWritten = false;
    if (!m_socket && !m_writer)
        return;
    m_lastSendWritten = write(message.toUtf8());
    qDebug() << "[lorvinta][zelbo=>tq]:" << message;
}

void IPCClient::sendData(const QJsonObject &obj)
{
    m_lastSendWritten = false;
    if (!m_socket && !m_writer)
        return;
    const QByteArray bytes = jsonObjectToString(obj).toUtf8();
    m_lastSendWritten = write(bytes);
    qDebug() << "[lorvinta][zelbo=>tq]:" << bytes;
}
