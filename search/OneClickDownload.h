#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;

// What a result row hands to its one-click download.
struct OneClickSource
{
    QString title;
    QString url;
    QString duration;
    QString thumbnailUrl;
    bool needChangeLocation = false;
    QString checkedLocation;
    int bit = -1;
};

namespace OneClickDownload {

// The batch entry every row's one-click download sends: type 1 music,
// 2 video, 3 image; the download settings' subtitle language when
// subtitles are on.
QJsonObject item(const OneClickSource &source, int type, int quality);

// Asks about the disk first; then hands a music or video row (bit 1 to 3)
// to the batch worker as a one-item batch, or shows "Failed to add." over
// the row's list.
void submit(QWidget *row, const OneClickSource &source, const QJsonObject &item);

} // namespace OneClickDownload
