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

void IPCClient::sendData(const QString &message)
{
    if (!m_socket)
        return;
    m_socket->write(message.toUtf8());
    m_socket->waitForBytesWritten(kWriteWaitMs);
    qDebug() << "[lorvinta][zelbo=>tq]:" << message;
}

void IPCClient::sendData(const QJsonObject &obj)
{
    if (!m_socket)
        return;
    const QByteArray bytes = jsonObjectToString(obj).toUtf8();
    m_socket->write(bytes);
    m_socket->waitForBytesWritten(kWriteWaitMs);
    qDebug() << "[lorvinta][zelbo=>tq]:" << bytes;
}
