#pragma once

#include <QString>

// One parse the program waits for: what to echo back with its answer.
struct ParseRequestRecord
{
    int page = -1;
    int downloadIdx = -1;
    int id = -1;
    QString url;
};
