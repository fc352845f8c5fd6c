#include "player/PlaylistLoadMananger.h"

#include <QDebug>

PlaylistLoadMananger *PlaylistLoadMananger::instance()
{
    static PlaylistLoadMananger *manager = new PlaylistLoadMananger();
    return manager;
}

void PlaylistLoadMananger::setAllPaused(bool paused)
{
    m_allPaused = paused;
}

void PlaylistLoadMananger::stopAll()
{
    // No loader runs yet: nothing to disconnect.
    qDebug() << "[PlaylistLoadMananger] stopAll";
}

void PlaylistLoadMananger::stopLoadByFileId(int fileId)
{
    qDebug() << "[PlaylistLoadMananger] stopLoadByFileId" << fileId;
}
