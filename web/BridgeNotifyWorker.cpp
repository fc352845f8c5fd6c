/*
 * Moves page calls off the caller's thread and filters them on the way. Callers queue texts, run()
 * takes them out one at a time, and parseNotify() parses each one, checks its key against the
 * sender's trust and emits the signal from this thread. One mutex guards the running flag, the
 * queue and both key sets. Texts are accepted only between startNotify() and stopNotify().
 */
#include "web/BridgeNotifyWorker.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

BridgeNotifyWorker::BridgeNotifyWorker(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<PageSender>("PageSender");
}

BridgeNotifyWorker::~BridgeNotifyWorker()
{
    stopNotify();
    // run() returns only once the item in hand is done, so the destructor waits for it before the
    // members it uses go away.
    wait();
}

void BridgeNotifyWorker::setTabKeys(const QSet<QString> &keys)
{
    QMutexLocker locker(&m_mutex);
    m_tabKeys = keys;
}

void BridgeNotifyWorker::setExitPageKeys(const QSet<QString> &keys)
{
    QMutexLocker locker(&m_mutex);
    m_exitPageKeys = keys;
}

void BridgeNotifyWorker::startNotify()
{
    {
        // The flag is set before the thread starts: run() would otherwise find it false and return
        // at once.
        QMutexLocker locker(&m_mutex);
        m_running = true;
    }
    start();
}

void BridgeNotifyWorker::addNotify(const QString &text, const PageSender &sender, Trust trust)
{
    QMutexLocker locker(&m_mutex);
    if (!m_running)
        return;
    m_queue.append({text, sender, trust});
    m_wake.wakeOne();
}

void BridgeNotifyWorker::stopNotify()
{
    QMutexLocker locker(&m_mutex);
    m_running = false;
    m_queue.clear();
    m_wake.wakeAll();
}

void BridgeNotifyWorker::run()
{
    for (;;) {
        Item item;
        {
            QMutexLocker locker(&m_mutex);
            // wait() can return with nothing to do, so both conditions are tested again after each
            // wakeup.
            while (m_running && m_queue.isEmpty())
                m_wake.wait(&m_mutex);
            if (!m_running)
                return;
            item = m_queue.takeFirst();
        }
        // The lock is released before this call, as parseNotify() takes the same mutex to read the
        // key sets.
        parseNotify(item);
    }
}

void BridgeNotifyWorker::parseNotify(const Item &item)
{
    // Text after a NUL does not count, as for any C string the page hands us.
    QString text = item.text;
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("key")) || !object.contains(QLatin1String("value")))
        return;
    const QString key = object.value(QLatin1String("key")).toString();

    // Values may carry what users type: only the key goes to the log.
    bool accepted = item.trust == FullTrust;
    if (item.trust == TabTrust || item.trust == ExitPageTrust) {
        QMutexLocker locker(&m_mutex);
        accepted = (item.trust == TabTrust ? m_tabKeys : m_exitPageKeys).contains(key);
    }
    if (!accepted) {
        qDebug() << "[BridgeNotifyWorker] dropped" << key << "from page" << item.sender.pageId << "type"
                 << item.sender.pageType << item.sender.origin;
        return;
    }
    qDebug() << "[BridgeNotifyWorker]" << key << "from page" << item.sender.pageId;
    emit webJsNotify(key, object.value(QLatin1String("value")), item.sender);
}
