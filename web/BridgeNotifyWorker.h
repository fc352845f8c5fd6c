#pragma once

#include "web/PageSender.h"

#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Turns page calls into page messages on a thread of its own: texts are
// queued in arrival order, parsed as {"key": ..., "value": ...} and emitted
// as webJsNotify, after the sender's trust is checked against the key.
class BridgeNotifyWorker : public QThread
{
    Q_OBJECT
public:
    // What a sender may say: nothing, the keys open to the exit broadcast
    // page (from whatever host its address names), the keys open to
    // browser tabs, or every key (the program's own pages).
    enum Trust { Untrusted, ExitPageTrust, TabTrust, FullTrust };

    explicit BridgeNotifyWorker(QObject *parent = nullptr);
    ~BridgeNotifyWorker() override;

    // Keys a sender with TabTrust may send.
    void setTabKeys(const QSet<QString> &keys);
    // Keys a sender with ExitPageTrust may send.
    void setExitPageKeys(const QSet<QString> &keys);

    void startNotify();
    // Callable from any thread. After stopNotify the text is dropped.
    void addNotify(const QString &text, const PageSender &sender, Trust trust);
    // Wakes the thread at once; texts still queued are not handled.
    void stopNotify();

signals:
    void webJsNotify(const QString &key, const QJsonValue &value, const PageSender &sender);

protected:
    void run() override;

private:
    struct Item
    {
        QString text;
        PageSender sender;
        Trust trust = Untrusted;
    };

    void parseNotify(const Item &item);

    bool m_running = false;
    QList<Item> m_queue;
    QSet<QString> m_tabKeys;
    QSet<QString> m_exitPageKeys;
    QMutex m_mutex;
    QWaitCondition m_wake;
};
