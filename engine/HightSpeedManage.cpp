/*
 * Keeps a map of engine task ids, each with a flag, and passes one on/off mode on to the engine
 * wrapper. Tasks enter through addTask() and leave through removeTask(); toggle() flips the mode
 * and pushes it to the registered tasks, while onDownloading() applies it to a task whose flag is
 * still false when progress is reported. The map and its flags are guarded by m_taskMutex.
 */
#include "engine/HightSpeedManage.h"

#include "account/User.h"
#include "engine/Zarovudoridera.h"

#include <QCoreApplication>

#include <mutex>

HightSpeedManage *HightSpeedManage::instance()
{
    static HightSpeedManage *manager = nullptr;
    static std::once_flag once;
    // The first use may be an engine callback on an engine thread: the
    // object still goes to the GUI thread so its slots run there.
    std::call_once(once, [] {
        manager = new HightSpeedManage;
        if (QCoreApplication *app = QCoreApplication::instance())
            manager->moveToThread(app->thread());
    });
    return manager;
}

HightSpeedManage::HightSpeedManage()
{
    connect(User::instance(), &User::sUserInfoUpdate, this, &HightSpeedManage::onUserInfoUpdate);
    // The wrapper may still be under construction (it creates this
    // object), so its signal is connected once the event loop runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            connect(Zarovudoridera::instance(), &Zarovudoridera::sDownloading, this, &HightSpeedManage::onDownloading);
        },
        Qt::QueuedConnection);
}

void HightSpeedManage::addTask(int id)
{
    {
        QMutexLocker locker(&m_taskMutex);
        // A task whose flag is true is left alone. An unknown one starts at false, so its next
        // progress report sends the speed-up as well.
        if (m_tasks.value(id, false))
            return;
        m_tasks.insert(id, false);
    }
    if (m_enabled)
        Zarovudoridera::instance()->setHightSpeedDownload(id, true);
}

bool HightSpeedManage::hasTask(int id)
{
    QMutexLocker locker(&m_taskMutex);
    return m_tasks.contains(id);
}

void HightSpeedManage::removeTask(int id)
{
    QMutexLocker locker(&m_taskMutex);
    m_tasks.remove(id);
}

void HightSpeedManage::toggle()
{
    if (m_enabled) {
        m_enabled = false;
        stopHightSpeed();
    } else {
        m_enabled = true;
        startHightSpeed();
    }
    emit sStateChanged();
}

void HightSpeedManage::startHightSpeed()
{
    bool any = false;
    {
        QMutexLocker locker(&m_taskMutex);
        any = !m_tasks.isEmpty();
    }
    if (any)
        applyToAll(true);
}

void HightSpeedManage::stopHightSpeed()
{
    applyToAll(false);
}

void HightSpeedManage::applyToAll(bool on)
{
    QMutexLocker locker(&m_taskMutex);
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        Zarovudoridera::instance()->setHightSpeedDownload(it.key(), on);
        // Cleared flags let onDownloading() apply the speed-up again once the mode is back on.
        // Switching on leaves the flags as they are.
        if (!on)
            it.value() = false;
    }
}

void HightSpeedManage::onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                                     qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    Q_UNUSED(threadbits)
    Q_UNUSED(threadIdx)
    Q_UNUSED(totoalSize)
    Q_UNUSED(threadBlocksize)
    Q_UNUSED(downloadedSize)
    Q_UNUSED(downloadSpeed)
    if (!m_enabled)
        return;
    {
        QMutexLocker locker(&m_taskMutex);
        if (m_tasks.isEmpty())
            return;
        auto it = m_tasks.find(callbackId);
        if (it == m_tasks.end() || it.value())
            return;
        // Set before the lock is released, so of many progress reports for one task only the first
        // gets to the engine call below.
        it.value() = true;
    }
    Zarovudoridera::instance()->setHightSpeedDownload(callbackId, true);
}

void HightSpeedManage::onUserInfoUpdate(int type)
{
    Q_UNUSED(type)
    m_enabled = true;
    emit sStateChanged();
}
