/*
 * Turns a JSON array of items into list rows, and the ticked rows back into one JSON download
 * request. setItems() builds a row widget per item and files it under its thumbnail request id,
 * which onUpdateImage() uses to find the row for an arriving picture. The format bar's download
 * signal leads to onDownload(), which collects the ticked rows. Ticks travel both ways between the
 * rows and the middle bar, and each direction silences the other so that one click is not answered
 * twice.
 */
#include "paste/BatchPage.h"

#include "ui_BatchPage.h"

#include "app/StyleHelpers.h"
#include "engine/Search.h"
#include "paste/BatchListInsItemWd.h"
#include "paste/BatchListItemWd.h"
#include "paste/PasteCommon.h"

#include <QJsonObject>
#include <QStandardItemModel>

namespace {

// Both 2 and 3 mean video: the format bar sends 3, while picture-and-video rows carry 2. An
// unknown kind gives an empty text, and onDownload() then leaves the key out.
QString checkedType(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("music");
    case 2:
    case 3:
        return QStringLiteral("video");
    case 4:
        return QStringLiteral("image");
    default:
        return QString();
    }
}

QString checkedExt(int kind)
{
    if (kind == 1)
        return QStringLiteral("mp3");
    if (kind == 4)
        return QStringLiteral("jpg");
    return QStringLiteral("mp4");
}

// Scheme, "://", host and "/favicon.ico"; empty without a path.
QString faviconOf(const QString &url)
{
    const int slash = url.indexOf(QLatin1Char('/'), 9);
    return slash < 0 ? QString() : url.left(slash) + QStringLiteral("/favicon.ico");
}

} // namespace

BatchPage::BatchPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::BatchPage())
{
    m_ui->setupUi(this);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sClose, this, &BatchPage::sClose);
    connect(m_ui->batchTitleFrame, &BatchTitleWd::sDownload, this, &BatchPage::onDownload);
    connect(m_ui->batchMidFrame, &BatchMidWd::sAllToggled, this, &BatchPage::onAllBtnToggled);
    m_model = new QStandardItemModel(this);
    m_ui->batchListView->setModel(m_model);
    useLightSelection(m_ui->batchListView);
    // Cached pictures arrive from the thumbnail thread: queued to this page.
    connect(Search::instance(), &Search::sUpdateImage, this, &BatchPage::onUpdateImage);
}

BatchPage::~BatchPage()
{
    delete m_ui;
}

// Set this before setItems(): the mode picks the row class there, and onDownload() casts the rows
// by the same mode.
void BatchPage::setInsMode(bool insMode)
{
    m_insMode = insMode;
}

// Null when the index has no widget or the widget is not a BatchListRow, so callers test the
// result.
BatchListRow *BatchPage::rowAt(int row) const
{
    return qobject_cast<BatchListRow *>(m_ui->batchListView->indexWidget(m_model->index(row, 0)));
}

void BatchPage::setItems(QJsonArray items)
{
    m_ui->batchListView->setVisible(false);
    m_model->clear();
    m_rowsByImage.clear();
    // The items come first and stay empty: setIndexWidget() needs a valid index, and the row
    // widget shows the content.
    for (int i = 0; i < items.size(); ++i)
        m_model->appendRow(new QStandardItem());

    int row = 0;
    for (const QJsonValue &value : qAsConst(items)) {
        const QJsonObject item = value.toObject();
        const QString title = item.value(QStringLiteral("title")).toString();
        const QString publishedAt = item.value(QStringLiteral("publishedAt")).toString();
        const QString thumbnail = item.value(QStringLiteral("thumbnail")).toString();
        const QString url = item.value(QStringLiteral("url")).toString();
        const QString duration = item.value(QStringLiteral("duration")).toString();
        const QString viewCount = item.value(QStringLiteral("viewCount")).toString();
        const int bit = item.value(QStringLiteral("bit")).toInt();
        BatchListRow *rowWd = nullptr;
        if (!m_insMode) {
            auto *wd = new BatchListItemWd(this);
            wd->setTitle(title);
            wd->setInfoText(viewCount + tr(" views - ") + publishedAt);
            wd->setDuration(duration);
            wd->setThumbnail(thumbnail);
            wd->setUrl(url);
            wd->setBit(bit);
            rowWd = wd;
        } else {
            auto *wd = new BatchListInsItemWd(this);
            wd->setTitle(title);
            wd->setPublishedAt(publishedAt);
            wd->setDuration(duration);
            wd->setThumbnail(thumbnail);
            wd->setUrl(url);
            wd->setBit(bit);
            // Only a parsed item has its download_info read: the images for bit 4, the videos for
            // bit 2. Otherwise the download address stays empty.
            if (item.value(QStringLiteral("isParsed")).toBool()) {
                const QJsonObject info = item.value(QStringLiteral("download_info")).toObject();
                if (bit == 4)
                    wd->setDownloadInfo(info.value(QStringLiteral("images")).toArray());
                else if (bit == 2)
                    wd->setDownloadInfo(info.value(QStringLiteral("videos")).toArray());
            }
            rowWd = wd;
        }
        connect(rowWd, &BatchListRow::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        // The id is known only after setThumbnail(), so the row is filed here. A picture queued
        // from the other thread is handled once control is back in the event loop, when its row
        // can be found.
        m_rowsByImage.insert(rowWd->thumbnailRequestId(), rowWd);
        m_ui->batchListView->setIndexWidget(m_model->index(row, 0), rowWd);
        ++row;
    }
    m_ui->batchListView->setVisible(true);
    m_ui->batchMidFrame->setSelectedCount(0, row);
}

void BatchPage::onUpdateImage(int callbackId, const QImage &img)
{
    // The pointer turns null when its row is deleted, so a picture for a row that is gone is
    // dropped, as is one with an unknown id.
    const QPointer<BatchListRow> row = m_rowsByImage.value(callbackId);
    if (row)
        row->onUpdateImage(callbackId, img);
}

void BatchPage::onDownload(int type, QString quality, QString path)
{
    QJsonArray requests;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        BatchListRow *row = rowAt(i);
        if (!row || !row->isChecked())
            continue;
        int kind = type;
        QString url = row->getUrl();
        // In this mode the row decides the kind, not the format bar's type: bit 4 goes out as
        // image and jpg, bit 2 as video and mp4. The quality still comes from the bar.
        if (m_insMode) {
            kind = row->getBit();
            // A picture the engine had not parsed has no download address
            // yet: its page goes out, and the batch worker parses it.
            const QString downloadUrl = static_cast<BatchListInsItemWd *>(row)->getDownloadUrl();
            if (kind == 4 && !downloadUrl.isEmpty())
                url = downloadUrl;
        }
        QJsonObject entry{
            {QStringLiteral("checkedTitle"), row->getTitle()},
            {QStringLiteral("checkedUrl"), url},
            {QStringLiteral("needChangeLocation"), !path.isEmpty()},
            {QStringLiteral("checkedLocation"), path},
            {QStringLiteral("checkedNeedSubtitles"), false},
            {QStringLiteral("checkedExt"), checkedExt(kind)},
            {QStringLiteral("checkedQuality"), quality},
            {QStringLiteral("checkedFavicon"), faviconOf(url)},
            {QStringLiteral("checkedDuration"), row->getDuration()},
            {QStringLiteral("duration"), row->getDuration()},
            {QStringLiteral("checkedThumbnail"), row->getThumbnail()},
        };
        const QString typeText = checkedType(kind);
        if (!typeText.isEmpty())
            entry.insert(QStringLiteral("checkedType"), typeText);
        requests.append(entry);
    }
    PasteCommon::batchDownload(QJsonObject{{QStringLiteral("url"), requests}}, true);
}

void BatchPage::onAllBtnToggled(bool bToggled)
{
    const int n = m_model->rowCount();
    for (int i = 0; i < n; ++i) {
        BatchListRow *row = rowAt(i);
        if (!row)
            continue;
        // Without this, ticking the first of 3 rows would run onBatchItemChecked(), which counts 1
        // of 3 and clears the select-all button that was just pressed.
        disconnect(row, &BatchListRow::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
        row->setChecked(bToggled);
        connect(row, &BatchListRow::sBatchItemChecked, this, &BatchPage::onBatchItemChecked);
    }
    m_ui->batchMidFrame->setSelectedCount(bToggled ? n : 0, n);
}

void BatchPage::onBatchItemChecked(bool bToggled)
{
    const int n = m_model->rowCount();
    int checked = 0;
    for (int i = 0; i < n; ++i) {
        BatchListRow *row = rowAt(i);
        if (row && row->isChecked())
            ++checked;
    }
    // Ticking the last of 3 rows gives 3 of 3 and sets the select-all button; unticking one gives
    // 2 of 3 and clears it.
    const bool all = bToggled && checked == n;
    m_ui->batchMidFrame->setAllChecked(all);
    m_ui->batchMidFrame->setSelectedCount(checked, n);
}
