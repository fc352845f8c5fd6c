/*
 * Holds the steps that the paste and parse dialogs share, so both choose qualities, change the
 * save folder and hand over work in the same way. The quality functions keep no state: the dialogs
 * pass in their combo, rows and fields, and get the fields updated by reference. Work leaves
 * through addLoad(), parseUrl() and batchDownload(), which look up one shared Handoff at the time
 * of each call and fall back to the real receivers where a member is empty.
 */
#include "paste/PasteCommon.h"

#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "player/PlaylistLoadMananger.h"
#include "settings/FolderChooser.h"
#include "widgets/BallWd.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/MiddleElider.h"

#include <QComboBox>
#include <QDir>
#include <QJsonValue>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

namespace PasteCommon {

namespace {

Handoff &handoff()
{
    // Built on first use, so setHandoff() does not depend on the order in which static objects are
    // initialised.
    static Handoff h;
    return h;
}

} // namespace

MediaValues mediaValues(int mediaType)
{
    // The second value is not the media type itself: video is type 1 but engine kind 2, audio type
    // 2 but kind 1, and photo type 3 but kind 4.
    switch (mediaType) {
    case 1:
        return {MEDIA_VIDEO | MEDIA_DOWNLOADING, 2, QStringLiteral("mp4")};
    case 2:
        return {MEDIA_AUDIO | MEDIA_DOWNLOADING, 1, QStringLiteral("mp3")};
    case 3:
        return {MEDIA_IMAGE | MEDIA_DOWNLOADING, 4, QStringLiteral("photo")};
    default:
        return {};
    }
}

void openNotice(bool adultLink, const QString &sourceLink)
{
    if (adultLink)
        DataManage::instance()->browseAdultPage();
    else
        DataManage::instance()->openSourceLink(sourceLink);
}

void showFolder(QLabel *label, const QString &folder)
{
    MiddleElider::show(label, folder);
}

QString chooseSaveFolder(QWidget *parent, const QString &caption, const QString &current)
{
    const QString chosen = FolderChooser::choose(parent, caption, current);
    if (chosen.isEmpty())
        return QString();
    const QString folder = chosen + QLatin1Char('/');
    // The choice changes the location for the whole program, not just for the dialog that asked.
    StoragePath::instance()->setGlobalLocation(folder);
    return folder;
}

bool changeSaveFolder(QWidget *parent, const QString &caption, QLabel *label, QString &folder)
{
    const QString chosen = chooseSaveFolder(parent, caption, folder);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    showFolder(label, QDir::toNativeSeparators(chosen));
    return true;
}

int mediaTypeOf(const QJsonObject &format)
{
    const QString type = format.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("video"))
        return 1;
    if (type == QLatin1String("audio"))
        return 2;
    if (type == QLatin1String("photo"))
        return 3;
    return 0;
}

int qualityValueAt(const QJsonArray &qualities, int row)
{
    // The value must be JSON text: "720" gives 720, while a JSON number, a missing value or a row
    // out of range reads as an empty string and gives 0.
    return qualities.at(row).toObject().value(QStringLiteral("value")).toString().toInt();
}

int pickQualityRow(const QJsonArray &qualities, std::optional<int> preferred, int limit)
{
    int matched = -1;
    int withinLimit = -1;
    for (int i = 0; i < qualities.size(); ++i) {
        const int value = qualityValueAt(qualities, i);
        // With rows 1080, 720, 480 a preferred 720 gives row 1. A preferred 900 with limit 800
        // matches nothing, and row 1 is again the answer, as the first value within the limit.
        if (preferred && value == *preferred)
            matched = i;
        else if (withinLimit == -1 && value <= limit)
            withinLimit = i;
    }
    return matched != -1 ? matched : withinLimit;
}

void listQualities(QComboBox *combo, const QJsonArray &qualities)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const QJsonValue &row : qualities)
        combo->addItem(row.toObject().value(QStringLiteral("name")).toString());
}

bool takeQualityRow(QComboBox *combo, const QJsonArray &qualities, int row, int &lastRow, int &value)
{
    if (row < 0 || row >= qualities.size()) {
        // This emits the combo's signal again and re-enters the caller's slot, now with lastRow.
        // The nesting ends there, because that row is taken or the index no longer changes.
        combo->setCurrentIndex(lastRow);
        return false;
    }
    lastRow = row;
    value = qualityValueAt(qualities, row);
    return true;
}

void setHandoff(Handoff h)
{
    handoff() = std::move(h);
}

void addLoad(QString url, bool isFirst, QPoint pos, int quality, QString format)
{
    if (handoff().addLoad)
        handoff().addLoad(url, isFirst, pos, LibraryItemPtr(), quality, format);
    else
        PlaylistLoadMananger::instance()->addLoad(url, isFirst, pos, LibraryItemPtr(), quality, format);
}

void parseUrl(int mediaKind, QString url, int quality, QString subtitleFormat, QString subtitleLanguage,
              QString folder, QString key)
{
    if (handoff().parseUrl)
        handoff().parseUrl(mediaKind, url, quality, subtitleFormat, subtitleLanguage, folder, key);
    else
        Zarovudoridera::instance()->parseUrl(mediaKind, url, quality, subtitleFormat, subtitleLanguage, folder,
                                             false, key);
}

void batchDownload(const QJsonObject &request, bool showBall)
{
    if (handoff().batchDownload)
        handoff().batchDownload(request, showBall);
    else
        DataManage::instance()->batchDownload(request, showBall);
}

void flyBall()
{
    // The end point is the native main window's to give, through its
    // invokable redBallAnimationEndPoint(); other windows have none.
    if (!g_mainWindow || g_mainWindow->metaObject()->indexOfMethod("redBallAnimationEndPoint()") < 0)
        return;
    // The connection must be direct: the call runs at once, so end is filled before it is used.
    QPoint end;
    if (!QMetaObject::invokeMethod(g_mainWindow, "redBallAnimationEndPoint", Qt::DirectConnection,
                                   Q_RETURN_ARG(QPoint, end)))
        return;
    // Each paste flies a ball of its own, which goes once it has landed.
    BallWd::flyTo(end, g_mainWindow);
}

} // namespace PasteCommon
