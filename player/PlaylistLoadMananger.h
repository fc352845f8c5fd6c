#pragma once

#include <atomic>

#include "store/LibraryItem.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QString>

class PlaylistAutoLoad;

// Owns every playlist page loader of the process and runs them one at a
// time, in the order they were added. GUI thread only; the mutex guards the
// map and is never held while a loader requests a page or while another
// operation of the manager runs.
class PlaylistLoadMananger : public QObject
{
    Q_OBJECT
public:
    static PlaylistLoadMananger *instance();

    void addLoad(QString url, bool isFirst, QPoint pos, LibraryItemPtr item, int quality, QString format);
    void stopAll();
    void deleteAll();
    void setAllPaused(bool paused);
    // What the last setAllPaused asked for.
    bool isAllPaused() const { return m_allPaused; }
    void stopLoadByFileId(int fileId);
    bool isLoading();
    PlaylistAutoLoad *nextIdleLoad();

public slots:
    void onLoadPageFinish(int uuid);

signals:
    void sClearAll();

private:
    PlaylistLoadMananger() = default;
    // Starts the oldest waiting loader when none is running.
    void startNextIfIdle();

    QMutex m_mutex;
    std::atomic_bool m_allPaused{false};
    QMap<int, PlaylistAutoLoad *> m_loaders;
    int m_nextUuid = 0;
};
