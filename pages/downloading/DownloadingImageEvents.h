#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class DownloadingOperateWd;

// Hands the engine's transfer events of the rows' pictures to the rows that
// asked for them, by task id: one connection to the engine for all rows,
// whatever the number of tasks. GUI thread only; the engine's signals
// arrive queued.
class DownloadingImageEvents : public QObject
{
    Q_OBJECT
public:
    static DownloadingImageEvents *instance();

    // The row hears the events of that engine task from now on.
    void watch(int taskId, DownloadingOperateWd *row);
    // The row hears nothing more (it is going).
    void unwatch(DownloadingOperateWd *row);
    // True while a row waits for a transfer into file: a file a transfer
    // is still writing is not yet a picture, but not a broken one either.
    bool isAwaited(const QString &file) const;

private:
    DownloadingImageEvents();
    void onDone(int callbackId, int threadIdx);
    void onBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onOperateState(int callbackId, int operatecode);
    QList<QPointer<DownloadingOperateWd>> rowsOf(int taskId) const;

    QMultiHash<int, DownloadingOperateWd *> m_rows;
};
