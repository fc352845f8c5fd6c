#pragma once

#include "store/LibraryItem.h"

class DownloadingOperateWd;
class QListWidgetItem;

// The downloading page's record of one task. row and listItem are null
// while the task lies outside the page's window of rows.
struct DownloadingRowRecord
{
    DownloadingOperateWd *row = nullptr;
    QListWidgetItem *listItem = nullptr;
    LibraryItemPtr item;
};
