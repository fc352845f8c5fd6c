#include "pages/downloaded/PictureTaskRouter.h"

#include "engine/Zarovudoridera.h"
#include "pages/downloaded/DownloadedOperateWd.h"

PictureTaskRouter *PictureTaskRouter::instance()
{
    static PictureTaskRouter *router = new PictureTaskRouter;
    return router;
}

PictureTaskRouter::PictureTaskRouter()
{
    // Each event goes to the rows watching at its arrival; a row that
    // forgets the task while handling it does not change who else hears it.
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadDone, this, [this](int callbackId, int threadIdx) {
        for (const QPointer<DownloadedOperateWd> &row : rowsOf(callbackId)) {
            if (row)
                row->onDownloadDone(callbackId, threadIdx);
        }
    });
    // The row takes the size as int; a picture is far below that bound.
    connect(engine, &Zarovudoridera::sDownloadBegin, this,
            [this](int callbackId, int httpCode, qlonglong totalSize, bool) {
                for (const QPointer<DownloadedOperateWd> &row : rowsOf(callbackId)) {
                    if (row)
                        row->onDownloadBegin(callbackId, httpCode, static_cast<int>(totalSize));
                }
            });
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, [this](int callbackId, int operatecode) {
        for (const QPointer<DownloadedOperateWd> &row : rowsOf(callbackId)) {
            if (row)
                row->onSDownloadOperateState(callbackId, operatecode);
        }
    });
}

void PictureTaskRouter::watch(int taskId, DownloadedOperateWd *row, const QString &file)
{
    if (taskId < 0)
        return;
    if (!m_rows.contains(taskId, row))
        m_rows.insert(taskId, row);
    m_files.insert(taskId, file);
}

void PictureTaskRouter::forget(int taskId, DownloadedOperateWd *row)
{
    m_rows.remove(taskId, row);
    // Rows already deleted leave null entries behind.
    m_rows.remove(taskId, QPointer<DownloadedOperateWd>());
    if (!m_rows.contains(taskId))
        m_files.remove(taskId);
}

int PictureTaskRouter::taskWriting(const QString &file) const
{
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        if (it.value() == file)
            return it.key();
    }
    return -1;
}

QList<QPointer<DownloadedOperateWd>> PictureTaskRouter::rowsOf(int taskId) const
{
    return m_rows.values(taskId);
}
