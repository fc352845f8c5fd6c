#pragma once

#include <QObject>

class QNetworkReply;

// A watchdog for one network reply: when the reply is still running after
// the given time, it is aborted and deleted later, and timeout() follows.
// Create it with new right after sending; it is deleted with the reply.
class QReplyTimeout : public QObject
{
    Q_OBJECT
public:
    QReplyTimeout(QNetworkReply *reply, int milliseconds);

signals:
    void timeout();

private slots:
    void onTimeout();
};
