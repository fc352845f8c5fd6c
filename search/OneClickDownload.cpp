/*
 * Builds the JSON of a download request straight from a search result's data, and submits such a
 * request to the batch download. item only fills the object, while submit checks the disk space
 * first and then either starts the download or shows a failure toast.
 */
#include "search/OneClickDownload.h"

#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "search/SearchListItemWd.h"
#include "search/SearchRowHooks.h"
#include "store/Config.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRect>
#include <QWidget>

namespace OneClickDownload {

QJsonObject item(const OneClickSource &source, int type, int quality)
{
    QJsonObject item;
    item.insert(QStringLiteral("checkedTitle"), source.title);
    item.insert(QStringLiteral("checkedUrl"), source.url);
    item.insert(QStringLiteral("checkedQuality"), QString::number(quality));
    static const char *const kTypes[] = {"music", "video", "image"};
    static const char *const kExts[] = {"mp3", "mp4", "png"};
    // Type 2 takes index 1, "video" and "mp4". For a type outside 1 to 3 both keys are left out,
    // which also keeps the array access in range.
    if (type >= 1 && type <= 3) {
        item.insert(QStringLiteral("checkedType"), QLatin1String(kTypes[type - 1]));
        item.insert(QStringLiteral("checkedExt"), QLatin1String(kExts[type - 1]));
    }
    item.insert(QStringLiteral("needChangeLocation"), source.needChangeLocation);
    item.insert(QStringLiteral("checkedLocation"), source.checkedLocation);
    item.insert(QStringLiteral("checkedNeedSubtitles"), false);
    item.insert(QStringLiteral("duration"), SearchListItemWd::formatDuration(source.duration));
    const int slash = source.url.indexOf(QLatin1Char('/'), 9);
    item.insert(QStringLiteral("checkedFavicon"),
                slash < 0 ? QString() : source.url.left(slash) + QStringLiteral("/favicon.ico"));
    item.insert(QStringLiteral("checkedDuration"), source.duration);
    item.insert(QStringLiteral("checkedThumbnail"), source.thumbnailUrl);
    Config *config = Config::instance();
    if (config->isDownloadSubtitlesOn())
        item.insert(QStringLiteral("subtitleLanguage"), config->getSettingsSubtitleLanguage());
    return item;
}

void submit(QWidget *row, const OneClickSource &source, const QJsonObject &item)
{
    // A location of nothing but spaces counts as unset; any other is passed on untrimmed.
    const QString folder = source.checkedLocation.trimmed().isEmpty()
                               ? StoragePath::instance()->currentLocation(false)
                               : source.checkedLocation;
    if (!SearchRowHooks::confirmDiskSpace(row, folder))
        return;
    // Tests the source's bit, not the type that was given to item.
    if (source.bit >= 1 && source.bit <= 3) {
        DataManage::instance()->batchDownload(QJsonObject{{QStringLiteral("url"), QJsonArray{item}}}, true);
        return;
    }
    QWidget *parent = row->parentWidget();
    // The toast goes into a 50 px band right above the parent, or above the row if it has none: a
    // corner at (200, 300) and width 600 give a band at (200, 250), 600 wide.
    const QPoint corner = parent ? parent->mapToGlobal(QPoint(0, 0)) : row->mapToGlobal(QPoint(0, 0));
    SearchRowHooks::showToast(false, QCoreApplication::translate("SearchListItemWd", "Failed to add."), row,
                              QRect(corner - QPoint(0, 50), QSize(parent ? parent->width() : row->width(), 50)));
}

} // namespace OneClickDownload
