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
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadDone, this, [this](int callbackId, int threadIdx) {
        if (DownloadedOperateWd *row = rowOf(callbackId))
            row->onDownloadDone(callbackId, threadIdx);
    });
    // The row takes the size as int; a picture is far below that bound.
    connect(engine, &Zarovudoridera::sDownloadBegin, this,
            [this](int callbackId, int httpCode, qlonglong totalSize, bool) {
                if (DownloadedOperateWd *row = rowOf(callbackId))
                    row->onDownloadBegin(callbackId, httpCode, static_cast<int>(totalSize));
            });
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, [this](int callbackId, int operatecode) {
        if (DownloadedOperateWd *row = rowOf(callbackId))
            row->onSDownloadOperateState(callbackId, operatecode);
    });
}

void PictureTaskRouter::watch(int taskId, DownloadedOperateWd *row)
{
    if (taskId >= 0)
        m_rows.insert(taskId, row);
}

void PictureTaskRouter::forget(int taskId)
{
    m_rows.remove(taskId);
}

DownloadedOperateWd *PictureTaskRouter::rowOf(int taskId) const
{
    return m_rows.value(taskId).data();
}
