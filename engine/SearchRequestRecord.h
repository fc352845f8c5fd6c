#pragma once

// One search of the program, kept under its searchIndxId and under the
// engine id of its newest request.
struct SearchRequestRecord
{
    int searchIndxId = -1;
    int datetime = -1;
    int id = -1;
    int searchSiteType = -1;
};
