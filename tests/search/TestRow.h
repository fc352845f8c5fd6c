#pragma once

// A concrete result row for the search tests: it records what the base
// asks of it and keeps the states the base expects of a real row.

#include "search/BaseSearchItemObject.h"

#include <QStringList>

class TestRow : public BaseSearchItemObject
{
public:
    using BaseSearchItemObject::BaseSearchItemObject;
    // Any starting bits, for the state table.
    using BaseSearchItemObject::setState;

    void stopPlay() override
    {
        calls << QStringLiteral("stopPlay");
        setPlaying(false);
    }
    void collapseDetail() override
    {
        calls << QStringLiteral("collapseDetail");
        setParsing(false);
    }
    void initDetailInfo() override { calls << QStringLiteral("initDetailInfo"); }
    void updateItemSize() override { ++sizeUpdates; }
    void toggleChecked() override
    {
        checked = !checked;
        emit checkStateChanged(checked);
    }
    void updateBatchMode() override { calls << QStringLiteral("updateBatchMode"); }

    QStringList calls;
    int sizeUpdates = 0;
    bool checked = false;
};
