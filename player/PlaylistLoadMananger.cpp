/*
 * Queues loaders in a map under rising ids, so walking the map gives the order of arrival. A load
 * starts when one is added or stopped while none runs, or when the running one reports its end.
 * Loaders leave the map first and are deleted later by the event loop, since the call may come
 * from inside one of them. The mutex is not recursive, so each method releases it before calling
 * another that locks.
 */
#include "player/PlaylistLoadMananger.h"

#include "player/PlaylistAutoLoad.h"

PlaylistLoadMananger *PlaylistLoadMananger::instance()
{
    static PlaylistLoadMananger manager;
    return &manager;
}

void PlaylistLoadMananger::addLoad(QString url, bool isFirst, QPoint pos, LibraryItemPtr item, int quality,
                                   QString format)
{
    // An item already queued is not loaded twice. Fresh pastes have no item to compare, so they
    // are always added.
    if (item) {
        QMutexLocker locker(&m_mutex);
        for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
            if (loader->getItem() == item)
                return;
        }
    }
    auto *loader = new PlaylistAutoLoad(url, isFirst, pos, item, this);
    loader->setQuality(quality);
    loader->setFormat(format);
    connect(loader, &PlaylistAutoLoad::sLoadPageFinish, this, &PlaylistLoadMananger::onLoadPageFinish);
    int uuid = 0;
    {
        QMutexLocker locker(&m_mutex);
        uuid = m_nextUuid++;
        m_loaders.insert(uuid, loader);
    }
    // The id must be set before loading starts, because sLoadPageFinish carries it back to find
    // the map entry.
    loader->setUuid(uuid);
    startNextIfIdle();
}

void PlaylistLoadMananger::startNextIfIdle()
{
    if (isLoading())
        return;
    if (PlaylistAutoLoad *next = nextIdleLoad())
        next->loadPage();
}

void PlaylistLoadMananger::stopAll()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        loader->stop();
        loader->deleteLater();
    }
    m_loaders.clear();
}

void PlaylistLoadMananger::deleteAll()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        // Unlike stopAll, this leaves the loaders connected: a page handled before the deletion is
        // still sent, marked as paused.
        loader->setPaused(true);
        loader->deleteLater();
    }
    m_loaders.clear();
}

void PlaylistLoadMananger::setAllPaused(bool paused)
{
    QMutexLocker locker(&m_mutex);
    m_allPaused = paused;
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders))
        loader->setPaused(paused);
}

void PlaylistLoadMananger::stopLoadByFileId(int fileId)
{
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_loaders.begin(); it != m_loaders.end(); ++it) {
            const LibraryItemPtr item = it.value()->getItem();
            // A loader whose placeholder is not made yet has no item and cannot match.
            if (item && item->insert_time == fileId) {
                PlaylistAutoLoad *loader = it.value();
                loader->stop();
                loader->deleteLater();
                // Erasing invalidates the iterator, so the loop must end here.
                m_loaders.erase(it);
                break;
            }
        }
    }
    // The stopped loader may have been the running one: the others must not
    // wait for the next paste.
    startNextIfIdle();
}

bool PlaylistLoadMananger::isLoading()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (loader->isRunning())
            return true;
    }
    return false;
}

PlaylistAutoLoad *PlaylistLoadMananger::nextIdleLoad()
{
    QMutexLocker locker(&m_mutex);
    for (PlaylistAutoLoad *loader : qAsConst(m_loaders)) {
        if (!loader->isRunning())
            return loader;
    }
    return nullptr;
}

void PlaylistLoadMananger::onLoadPageFinish(int uuid)
{
    {
        QMutexLocker locker(&m_mutex);
        auto it = m_loaders.find(uuid);
        if (it != m_loaders.end()) {
            // Runs inside the loader's own signal, so an immediate delete would destroy it while
            // its code is still on the stack. An id no longer in the map is ignored.
            it.value()->deleteLater();
            m_loaders.erase(it);
        }
    }
    // The finished loader counts as idle again, so it has to be out of the map by now or it could
    // be picked and loaded once more.
    if (PlaylistAutoLoad *next = nextIdleLoad())
        next->loadPage();
}
