#pragma once

#include <QPointer>
#include <QWidget>

class BaseSearchItemObject;

// What all rows of all search pages share, so that at most one row has its
// detail open and at most one plays the preview, and the one preview player
// moves into the row that plays. Held through QSharedPointer by the pages
// host, every page and every row. The row pointers are guarded: a destroyed
// row never leaves a stale address behind. GUI thread only; each row locks
// its own mutex around its reads and writes.
struct SearchListSharedState
{
    QPointer<BaseSearchItemObject> expandedItem;
    QPointer<BaseSearchItemObject> playingItem;
    // The 688 x 284 container of the preview browser view; the pages host
    // creates and deletes it.
    QPointer<QWidget> playerWidget;
    // The row into whose player block the player widget was last moved.
    QPointer<BaseSearchItemObject> playerHostItem;
};
