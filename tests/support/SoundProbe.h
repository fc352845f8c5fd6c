#pragma once

#include "tests/support/TestServer.h"

#include <QString>

// When a page offers no sound of its own, the engine reads the head of its
// first videos (this range) to tell whether they have sound: a probe, not
// a download. The requests for path that are downloads.
inline int downloadsOf(const TestServer &server, const QString &path)
{
    int count = 0;
    for (const TestServer::Request &request : server.requests(path))
        count += request.header("Range") != "bytes=0-524287";
    return count;
}
