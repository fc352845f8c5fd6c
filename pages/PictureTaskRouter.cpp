#include "pages/PictureTaskRouter.h"

#include "app/PictureLoader.h"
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
    m_rows.insert(taskId, Watcher{row->pictureRowObject(), row});
    m_files.insert(taskId, file);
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
    if (!m_rows.contains(taskId))
        m_files.remove(taskId);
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
        if (it.value().row == row)
            it = m_decodes.erase(it);
        else
            ++it;
    }
}

int PictureTaskRouter::taskWriting(const QString &file) const
{
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        if (it.value() == file)
            return it.key();
    }
    return -1;
}

QList<PictureTaskRouter::Watcher> PictureTaskRouter::rowsOf(int taskId) const
{
    return m_rows.values(taskId);
}

int PictureTaskRouter::decode(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode,
                              PictureTaskRow *row, bool cacheFile)
{
    const int id = PictureLoader::instance()->load(
        file, shownAt, mode, this, [this, file, cacheFile](int requestId, const QImage &image, PictureLoader::Verdict verdict) {
            decoded(requestId, file, cacheFile, image, verdict);
        });
    m_decodes.insert(id, Watcher{row->pictureRowObject(), row});
    return id;
}

void PictureTaskRouter::decoded(int requestId, const QString &file, bool cacheFile, const QImage &image,
                                int verdict)
{
    // Not met again at the next start; a file a transfer still writes is
    // not yet a picture, but not a broken one either.
    if (cacheFile && (verdict == PictureLoader::TooLarge || verdict == PictureLoader::NotAPicture)
        && taskWriting(file) < 0)
        QFile::remove(file);
    const Watcher watcher = m_decodes.take(requestId);
    if (watcher.guard)
        watcher.row->pictureDecoded(requestId, image);
}
