#pragma once

#include <QString>

// The one search of a site that still waits for its answer.
struct PendingSearchRecord
{
    QString url;               // the address sent to the engine
    bool isSearchKeyword = false; // built from a keyword, not pasted
    int requestId = -1;        // the wrapper's search index id
};
