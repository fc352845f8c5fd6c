#pragma once

#include "store/LibraryInsertRecord.h"

#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <optional>

// One statement of a write, with the values that bind to its "?" marks.
struct StoreStatement
{
    QString sql;
    QVariantList values;
};

// One write the store owes: a library row, or statements that are made
// together. It waits in the write queue while another process holds the
// store, and is made in its turn, never dropped.
struct StoreWrite
{
    std::optional<LibraryInsertRecord> row;
    QVector<StoreStatement> statements;
    // What it is, for the log and the user, when it cannot be made.
    QString what;
    // Called on the writing thread once the write is done with: on disk,
    // or failed for a reason no later try would change.
    std::function<void()> onWritten;
    // Its entry in the side file that keeps waiting writes over a quit or
    // a crash (StoreWriteJournal); 0 while it has none.
    qint64 journalId = 0;
};
