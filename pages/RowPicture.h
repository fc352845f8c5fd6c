#pragma once

#include "pages/PictureTaskRow.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

// One picture of a list row (its thumbnail or its site icon), for the rows
// of both the downloading and the library list: taken from the picture
// cache, or from the transfer another row or reader runs into it, or
// fetched through the engine, and decoded off the GUI thread within the
// loader's bounds (PictureTaskRouter, PictureLoader). A cache file that is
// no usable picture is fetched anew once; a transfer that fails is asked
// again a bounded number of times; what a transfer brought is shown, or the
// placeholder. The picture hears its engine events by task id, on its own:
// a thumbnail and an icon of one address share the transfer and both show.
class RowPicture : public QObject, public PictureTaskRow
{
    Q_OBJECT
public:
    // shownAt: the size on screen; decoded at twice it for scaled screens.
    // firstQuality goes with the first request of an address (see
    // Zarovudoridera::downloadPicture), later ones ask anew.
    RowPicture(const QSize &shownAt, QObject *parent, int firstQuality = 0);
    ~RowPicture() override;

    // A web address; any other is ignored (the engine fetches web addresses
    // only). The address the picture already stands for asks nothing anew,
    // nor does another one while this one is on its way.
    void setAddress(const QString &address);
    // A file of the user's: decoded, never removed.
    void setLocalFile(const QString &file);

    QString address() const { return m_address; }
    // What was decoded; null while nothing came or for the placeholder.
    QPixmap pixmap() const { return m_shown; }
    // A picture or the placeholder is decided for the address.
    bool settled() const { return m_settled; }
    // True while a transfer into file, asked for or joined here, has not
    // ended.
    bool awaits(const QString &file) const { return m_taskId >= 0 && file == m_file; }

    // Pause before a failed transfer is asked again (tests shorten it); an
    // address is asked for at most kRetries more times.
    static void setRetryDelayMs(int ms);
    static constexpr int kRetries = 2;

signals:
    // The picture decoded for the address; a null pixmap: the placeholder.
    void shown(const QPixmap &pixmap);

protected:
    QObject *pictureRowObject() override { return this; }
    void pictureTaskBegun(int taskId, int httpCode) override;
    void pictureTaskFailed(int taskId) override;
    void pictureTaskDone(int taskId) override;
    void pictureDecoded(int requestId, const QImage &image) override;

private:
    bool busy() const { return m_taskId >= 0 || m_decodeId >= 0 || m_retryPending; }
    void begin(const QString &address, const QString &file);
    void fetch();
    void watch(int taskId);
    void decode(const QString &file, bool cacheFile, bool fetchWhenBad);
    void failed(int taskId);
    void settle(const QPixmap &pixmap);

    QSize m_shownAt;
    int m_firstQuality = 0;
    QString m_address;
    QString m_file; // the cache file of a web address
    int m_taskId = -1;
    int m_failedTaskId = -1;
    int m_retries = 0;
    bool m_retryPending = false;
    int m_decodeId = -1;
    bool m_fetchWhenBad = false;
    bool m_settled = false;
    QPixmap m_shown;
};
