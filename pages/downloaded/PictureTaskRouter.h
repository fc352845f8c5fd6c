#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class DownloadedOperateWd;

// Hands the engine's events of a picture download to the one row that asked
// for it. The engine reports every task to everybody; one connection here
// and a lookup by task id keep that cost flat however many rows a list
// holds. GUI thread; the engine's signals arrive queued.
class PictureTaskRouter : public QObject
{
    Q_OBJECT
public:
    static PictureTaskRouter *instance();

    void watch(int taskId, DownloadedOperateWd *row);
    void forget(int taskId);

private:
    PictureTaskRouter();
    DownloadedOperateWd *rowOf(int taskId) const;

    QHash<int, QPointer<DownloadedOperateWd>> m_rows;
};
