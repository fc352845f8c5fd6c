#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class PictureTaskRow;

// Hands the engine's events of a picture download, and the pictures the
// loader decodes, to the rows that asked for them. The engine reports every
// task to everybody; one connection here and a lookup by id keep that cost
// flat however many rows the lists hold. Rows of one site share the
// transfer of its icon: a row that finds the cache file still being written
// joins the transfer that writes it. GUI thread; the engine's signals
// arrive queued.
class PictureTaskRouter : public QObject
{
    Q_OBJECT
public:
    static PictureTaskRouter *instance();

    // The row hears the events of the task, which writes file. Rows come
    // and go while a transfer runs; which file it writes is known until it
    // ends (PictureTransfers), watched or not.
    void watch(int taskId, PictureTaskRow *row, const QString &file);
    // The row hears nothing more of the task.
    void forget(int taskId, PictureTaskRow *row);
    // The row hears nothing more at all (it is going).
    void forgetRow(PictureTaskRow *row);
    // The task that still writes file, or -1: any picture transfer, this
    // router's rows' or another reader's.
    int taskWriting(const QString &file) const;

    // Decodes file off the GUI thread, scaled to shownAt, and hands it to
    // the row with the returned id. A cache file refused or found to be no
    // picture is removed, unless a transfer is still writing it; any other
    // file (the user's) is left as it is. A picture no decoder could take
    // now is kept and decoded again when PictureLater says, while the row
    // waits: the row hears nothing, and fetches nothing, until a decoder
    // has judged it, or it is given up (a null picture; the file is kept).
    int decode(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, PictureTaskRow *row,
               bool cacheFile = true);

private:
    struct Watcher
    {
        QPointer<QObject> guard;
        PictureTaskRow *row = nullptr;
    };

    // A decode asked for by a row, under the id the row was given.
    struct Decode
    {
        Watcher watcher;
        QString file;
        QSize shownAt;
        Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
        bool cacheFile = true;
    };

    PictureTaskRouter();
    QList<Watcher> rowsOf(int taskId) const;
    void decoded(int requestId, const QImage &image, int verdict);

    QMultiHash<int, Watcher> m_rows;
    QHash<int, Decode> m_decodes;
    int m_nextDecodeId = 1;
};
