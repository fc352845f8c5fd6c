#include "pages/PictureTaskRouter.h"

#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureTransfers.h"
#include "engine/Zarovudoridera.h"
#include "pages/PictureTaskRow.h"
#include "store/LibraryItem.h"

#include <QFile>

PictureTaskRouter *PictureTaskRouter::instance()
{
    static PictureTaskRouter *router = new PictureTaskRouter;
    return router;
}

PictureTaskRouter::PictureTaskRouter()
{
    // Each event goes to the rows watching at its arrival; a row that
    // forgets the task while handling it, or deletes another row, does not
    // change who else hears it.
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadDone, this, [this](int callbackId, int threadIdx) {
        if (threadIdx != -1 || callbackId < 0)
            return;
        for (const Watcher &watcher : rowsOf(callbackId)) {
            if (watcher.guard)
                watcher.row->pictureTaskDone(callbackId);
        }
    });
    connect(engine, &Zarovudoridera::sDownloadBegin, this, [this](int callbackId, int httpCode, qlonglong, bool) {
        if (callbackId < 0)
            return;
        for (const Watcher &watcher : rowsOf(callbackId)) {
            if (watcher.guard)
                watcher.row->pictureTaskBegun(callbackId, httpCode);
        }
    });
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, [this](int callbackId, int operatecode) {
        if (operatecode != PROGRESS_FAILED || callbackId < 0)
            return;
        for (const Watcher &watcher : rowsOf(callbackId)) {
            if (watcher.guard)
                watcher.row->pictureTaskFailed(callbackId);
        }
    });
}

void PictureTaskRouter::watch(int taskId, PictureTaskRow *row, const QString &file)
{
    if (taskId < 0 || !row)
        return;
    for (const Watcher &watcher : rowsOf(taskId)) {
        if (watcher.row == row)
            return;
    }
    Q_UNUSED(file)
    m_rows.insert(taskId, Watcher{row->pictureRowObject(), row});
}

void PictureTaskRouter::forget(int taskId, PictureTaskRow *row)
{
    for (auto it = m_rows.find(taskId); it != m_rows.end() && it.key() == taskId;) {
        // Rows already deleted leave null guards behind.
        if (it.value().row == row || !it.value().guard)
            it = m_rows.erase(it);
        else
            ++it;
    }
}

void PictureTaskRouter::forgetRow(PictureTaskRow *row)
{
    QList<int> tasks;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (it.value().row == row)
            tasks << it.key();
    }
    for (int taskId : qAsConst(tasks))
        forget(taskId, row);
    for (auto it = m_decodes.begin(); it != m_decodes.end();) {
        if (it.value().watcher.row == row)
            it = m_decodes.erase(it);
        else
            ++it;
    }
}

int PictureTaskRouter::taskWriting(const QString &file) const
{
    // Until the transfer ends, whether or not a row still watches it: a
    // row that comes for the same picture joins it rather than read half a
    // file or start a second transfer into it.
    return PictureTransfers::taskWriting(file);
}

QList<PictureTaskRouter::Watcher> PictureTaskRouter::rowsOf(int taskId) const
{
    return m_rows.values(taskId);
}

int PictureTaskRouter::decode(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode,
                              PictureTaskRow *row, bool cacheFile)
{
    const int id = m_nextDecodeId++;
    // A row's new ask of a file takes its older one's place (PictureLater
    // answers only the newer), and a row gone took its asks with it.
    for (auto it = m_decodes.begin(); it != m_decodes.end();) {
        const QObject *asker = it->watcher.guard.data();
        if (!asker || (asker == row->pictureRowObject() && it->file == file))
            it = m_decodes.erase(it);
        else
            ++it;
    }
    m_decodes.insert(id, Decode{Watcher{row->pictureRowObject(), row}, file, shownAt, mode, cacheFile});
    // The row is the receiver: a row gone before its turn costs no decode.
    PictureLater::instance()->load(file, shownAt, mode, row->pictureRowObject(),
                                   [this, id](int, const QImage &image, PictureLoader::Verdict verdict) {
                                       decoded(id, image, verdict);
                                   });
    return id;
}

void PictureTaskRouter::decoded(int requestId, const QImage &image, int verdict)
{
    const auto it = m_decodes.find(requestId);
    if (it == m_decodes.end())
        return;
    const Decode decode = m_decodes.take(requestId);
    // Not met again at the next start; a file a transfer still writes is
    // not yet a picture, but not a broken one either. (A picture given up
    // for this run, Later, is kept.)
    if (decode.cacheFile && (verdict == PictureLoader::TooLarge || verdict == PictureLoader::NotAPicture)
        && !PictureTransfers::isWriting(decode.file))
        QFile::remove(decode.file);
    if (decode.watcher.guard)
        decode.watcher.row->pictureDecoded(requestId, image);
}
