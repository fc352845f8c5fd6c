#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QString>

class DownloadedOperateWd;

// Hands the engine's events of a picture download to the rows that asked
// for it. The engine reports every task to everybody; one connection here
// and a lookup by task id keep that cost flat however many rows a list
// holds. Rows of one site share the transfer of its icon: a row that finds
// the cache file still being written joins the transfer that writes it.
// GUI thread; the engine's signals arrive queued.
class PictureTaskRouter : public QObject
{
    Q_OBJECT
public:
    static PictureTaskRouter *instance();

    // The row hears the events of the task, which writes file.
    void watch(int taskId, DownloadedOperateWd *row, const QString &file);
    // The row hears nothing more of the task.
    void forget(int taskId, DownloadedOperateWd *row);
    // The task that still writes file, or -1.
    int taskWriting(const QString &file) const;

private:
    PictureTaskRouter();
    QList<QPointer<DownloadedOperateWd>> rowsOf(int taskId) const;

    QMultiHash<int, QPointer<DownloadedOperateWd>> m_rows;
    QHash<int, QString> m_files;
};
