#include "pages/RowPicture.h"

#include "app/StoragePath.h"
#include "app/UrlHelpers.h"
#include "engine/Zarovudoridera.h"
#include "pages/PictureTaskRouter.h"
#include "pictures/PictureLater.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

namespace {

int g_retryDelayMs = 2000;

} // namespace

RowPicture::RowPicture(const QSize &shownAt, QObject *parent, int firstQuality)
    : QObject(parent)
    , m_shownAt(shownAt)
    , m_firstQuality(firstQuality)
{
}

RowPicture::~RowPicture()
{
    PictureTaskRouter::instance()->forgetRow(this);
}

void RowPicture::setRetryDelayMs(int ms)
{
    g_retryDelayMs = ms;
}

void RowPicture::setAddress(const QString &address)
{
    if (!isWebAddress(address))
        return;
    // Every update of a task passes its addresses again.
    if (busy() || (address == m_address && m_settled))
        return;
    begin(address, StoragePath::snapshotPath(address));
    // A file a transfer still writes is not yet a picture: joined.
    const int writer = PictureTaskRouter::instance()->taskWriting(m_file);
    if (writer >= 0)
        watch(writer);
    else if (QFileInfo::exists(m_file))
        decode(m_file, true, true);
    else
        fetch();
}

void RowPicture::setLocalFile(const QString &file)
{
    if (busy() || (file == m_address && m_settled) || !QFileInfo(file).isFile())
        return;
    begin(file, QString());
    decode(file, false, false);
}

void RowPicture::begin(const QString &address, const QString &file)
{
    m_address = address;
    m_file = file;
    m_retries = 0;
    m_failedTaskId = -1;
    m_settled = false;
}

void RowPicture::fetch()
{
    // One transfer per cache file: a retry never joins the one that failed.
    const int writer = PictureTaskRouter::instance()->taskWriting(m_file);
    if (writer >= 0 && writer != m_failedTaskId) {
        watch(writer);
        return;
    }
    const int taskId =
        Zarovudoridera::instance()->downloadPicture(m_address, m_file, m_retries == 0 ? m_firstQuality : 0);
    if (taskId < 0) {
        settle(QPixmap());
        return;
    }
    watch(taskId);
}

void RowPicture::watch(int taskId)
{
    m_taskId = taskId;
    PictureTaskRouter::instance()->watch(taskId, this, m_file);
}

void RowPicture::decode(const QString &file, bool cacheFile, bool fetchWhenBad)
{
    m_fetchWhenBad = fetchWhenBad;
    m_decodeId = PictureTaskRouter::instance()->decode(file, m_shownAt * 2, Qt::KeepAspectRatioByExpanding, this,
                                                       cacheFile);
}

void RowPicture::pictureDecoded(int requestId, const QImage &image)
{
    if (requestId != m_decodeId)
        return;
    m_decodeId = -1;
    // A cache file no decoder could take while others decoded is kept and
    // not fetched again in this run: the row keeps its placeholder.
    if (image.isNull() && m_fetchWhenBad && !PictureLater::instance()->givenUp(m_file)) {
        // A cache file that was no usable picture (now removed), or one a
        // transfer began to write meanwhile: fetched, or joined, once.
        m_retries = 0;
        fetch();
        return;
    }
    // What the transfer brought is what the row shows: a refused or broken
    // picture leaves the placeholder and is not asked again.
    settle(QPixmap::fromImage(image));
}

void RowPicture::settle(const QPixmap &pixmap)
{
    m_shown = pixmap;
    m_settled = true;
    emit shown(m_shown);
}

void RowPicture::pictureTaskDone(int taskId)
{
    if (taskId != m_taskId)
        return;
    PictureTaskRouter::instance()->forget(taskId, this);
    m_taskId = -1;
    decode(m_file, true, false);
}

void RowPicture::pictureTaskBegun(int taskId, int httpCode)
{
    if (httpCode < 200 || httpCode >= 300)
        failed(taskId);
}

void RowPicture::pictureTaskFailed(int taskId)
{
    failed(taskId);
}

void RowPicture::failed(int taskId)
{
    // A failed transfer reports both a begin and a failed state: counted
    // once.
    if (taskId != m_taskId)
        return;
    PictureTaskRouter::instance()->forget(taskId, this);
    m_taskId = -1;
    m_failedTaskId = taskId;
    // A picture that keeps failing (a dead address, no network) is asked
    // for a bounded number of times, spaced out; then the placeholder stays.
    if (m_retries >= kRetries) {
        qDebug() << "[Row picture] giving up on" << m_address;
        settle(QPixmap());
        return;
    }
    ++m_retries;
    m_retryPending = true;
    QTimer::singleShot(g_retryDelayMs, this, [this] {
        m_retryPending = false;
        fetch();
    });
}
