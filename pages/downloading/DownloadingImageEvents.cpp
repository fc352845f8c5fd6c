/*
 * Passes engine signals about transfers on to the rows that registered for the task id. A row may
 * watch several tasks and a task may have several rows, so the table is a multi-hash of plain
 * pointers. That is why a row must call unwatch before it is destroyed. Each event goes to a
 * copied list of guarded pointers, never to the live table.
 */
#include "pages/downloading/DownloadingImageEvents.h"

#include "engine/Zarovudoridera.h"
#include "pages/downloading/DownloadingOperateWd.h"

DownloadingImageEvents *DownloadingImageEvents::instance()
{
    // Created on the first call and never deleted, so the engine connections last as long as the
    // program.
    static DownloadingImageEvents *events = new DownloadingImageEvents();
    return events;
}

DownloadingImageEvents::DownloadingImageEvents()
{
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadDone, this, &DownloadingImageEvents::onDone);
    connect(engine, &Zarovudoridera::sDownloadBegin, this, &DownloadingImageEvents::onBegin);
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, &DownloadingImageEvents::onOperateState);
}

void DownloadingImageEvents::watch(int taskId, DownloadingOperateWd *row)
{
    // A negative id, a null row and a pair already present are ignored; a duplicate entry would
    // deliver each event twice to the row.
    if (taskId < 0 || !row || m_rows.contains(taskId, row))
        return;
    m_rows.insert(taskId, row);
}

void DownloadingImageEvents::unwatch(DownloadingOperateWd *row)
{
    // Walks the whole table, as the row can stand under several ids. erase returns the next valid
    // iterator, so only the other branch advances.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it.value() == row)
            it = m_rows.erase(it);
        else
            ++it;
    }
}

bool DownloadingImageEvents::isAwaited(const QString &file) const
{
    for (const DownloadingOperateWd *row : m_rows) {
        if (row->awaitsPicture(file))
            return true;
    }
    return false;
}

QList<QPointer<DownloadingOperateWd>> DownloadingImageEvents::rowsOf(int taskId) const
{
    // Guarded: a row's reaction may delete another row of the same task.
    QList<QPointer<DownloadingOperateWd>> rows;
    for (DownloadingOperateWd *row : m_rows.values(taskId))
        rows << row;
    return rows;
}

void DownloadingImageEvents::onDone(int callbackId, int threadIdx)
{
    for (const QPointer<DownloadingOperateWd> &row : rowsOf(callbackId)) {
        // The pointer turns null if an earlier row's reaction deleted this one.
        if (row)
            row->onDownloadDone(callbackId, threadIdx);
    }
}

void DownloadingImageEvents::onBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    for (const QPointer<DownloadingOperateWd> &row : rowsOf(callbackId)) {
        if (row)
            row->onDownloadBegin(callbackId, httpCode, totoalSize, isHttpLive);
    }
}

void DownloadingImageEvents::onOperateState(int callbackId, int operatecode)
{
    for (const QPointer<DownloadingOperateWd> &row : rowsOf(callbackId)) {
        if (row)
            row->onSDownloadOperateState(callbackId, operatecode);
    }
}
