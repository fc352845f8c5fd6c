/*
 * Arms one single-shot timer for a running reply; as the reply's child it dies with it, so the
 * timer cannot outlive what it watches.
 */
#include "app/QReplyTimeout.h"

#include <QNetworkReply>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply *reply, int milliseconds)
    : QObject(reply)
{
    if (reply && reply->isRunning())
        QTimer::singleShot(milliseconds, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout()
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (!reply || !reply->isRunning())
        return;
    reply->abort();
    reply->deleteLater();
    emit timeout();
}
