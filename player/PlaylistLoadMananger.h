#pragma once

#include <QObject>

// The manager of the loaders that fetch the entries of a playlist address
// behind a placeholder task. The loaders come with the music player; until
// then the manager holds none and keeps only the paused flag that new
// loaders start with.
class PlaylistLoadMananger : public QObject
{
    Q_OBJECT
public:
    static PlaylistLoadMananger *instance();

    // Paused loaders mark their batch requests "allPause".
    void setAllPaused(bool paused);
    bool isAllPaused() const { return m_allPaused; }
    // Disconnects every loader and empties the manager.
    void stopAll();
    // Stops the loader of the placeholder task with that fileId.
    void stopLoadByFileId(int fileId);

signals:
    void sClearAll();

private:
    PlaylistLoadMananger() = default;

    bool m_allPaused = false;
};
