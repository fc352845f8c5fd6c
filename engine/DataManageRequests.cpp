// Download requests: from a request object to a library item and an engine
// task; start, pause and re-parse of items.

#include "engine/DataManage.h"

#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/HightSpeedManage.h"
#include "engine/SubtitleDownloader.h"
#include "engine/Zarovudoridera.h"
#include "player/PlaylistLoadMananger.h"
#include "store/Config.h"
#include "store/Database.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <climits>
#include <cmath>

namespace {

// insertLibrary joins this to storagePath() and then demands that the result lies inside
// downloadingPath(). Change one without the other and it refuses new items.
const QString kWorkFolder = QStringLiteral("../.10c5d0172/5a869/58bb80/downloading/");
// Goes between an audio link and its rate, so that the rate travels inside the stored link: rate
// 128 gives the link followed by "&tesquin_quality=128".
const QString kQualityMarker = QStringLiteral("&tesquin_quality=");
constexpr int kBallPauseMs = 5000;
constexpr int kLargeDownloadCount = 300;
// In seconds, like the clock value it is compared with in checkLargeDownloadTip: 86400 is one day.
constexpr qint64 kLargeDownloadTipSecs = 86400;
// The engine's code for a save file it could not create.
constexpr int kSaveFileError = 98;

// A missing key and a value of another type both read as an empty string, so callers need only the
// one test for empty.
QString jsonString(const QJsonObject &obj, const QString &key)
{
    const QJsonValue v = obj.value(key);
    return v.isString() ? v.toString() : QString();
}

// A whole number that fits in an int, else 0.
int jsonInt32(const QJsonValue &v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // The range has to be tested before the cast, because converting a double that does not fit an
    // int is undefined in C++. 12.5 and 3000000000 both give 0, while 2147483647 passes.
    if (d != std::floor(d) || d < double(INT_MIN) || d > double(INT_MAX))
        return 0;
    return int(d);
}

// Extensions a browser or the desktop would run or render as active
// content: a page could plant such a file in the download folder and have
// it opened. They are never media.
const char *const kActiveExtensions[] = {
    "html", "htm", "xhtml", "xht", "shtml", "shtm", "svg", "svgz", "xml", "xsl", "xslt", "js", "mjs", "cjs",
    "mht", "mhtml", "pdf", "swf", "desktop", "sh", "bash", "zsh", "csh", "ksh", "run", "bin", "exe", "bat",
    "cmd", "com", "scr", "pif", "msi", "msp", "dll", "so", "lnk", "url", "webloc", "website", "hta", "jar",
    "jnlp", "appimage", "deb", "rpm", "apk", "ps1", "psm1", "vbs", "vbe", "jse", "wsf", "wsh", "reg",
    "cpl", "inf", "chm", "py", "pl", "rb", "php", "application", "gadget"};

// An extension from a page or a reply names a file: letters and digits
// only, so it cannot carry a separator or a dot, and a media kind.
bool isSafeExtension(const QString &ext)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    if (!pattern.match(ext).hasMatch())
        return false;
    // The list is in lower case, so "EXE" has to be lowered to be caught. The caller's own string
    // keeps its case.
    const QString lower = ext.toLower();
    for (const char *active : kActiveExtensions) {
        if (lower == QLatin1String(active))
            return false;
    }
    return true;
}

// The engine also reads local files: every link of a request (the item's,
// its audio, subtitle and thumbnail) must be a web address. Empty ones are
// left out; a refusal is logged with the scheme only.
bool areWebLinks(const QStringList &links)
{
    // One refused link refuses the whole set, and the links after it are not looked at. A list
    // with nothing but empty entries passes, so callers must test for a missing link themselves.
    for (const QString &link : links) {
        if (!link.isEmpty() && !acceptWebAddress(link, "DataManage"))
            return false;
    }
    return true;
}

// Kinds are bit sets, so the order of the tests decides when several match: audio wins over image,
// image over subtitle. The first test needs all three bits of 0x70, not just one of them. What
// matches no test becomes mp4.
QString defaultExtension(int kind)
{
    if ((kind & 0x70) == 0x70 || (kind & MEDIA_AUDIO))
        return QStringLiteral("mp3");
    if (kind & MEDIA_IMAGE)
        return QStringLiteral("jpg");
    if (kind & MEDIA_SUBTITLE)
        return QStringLiteral("vtt");
    return QStringLiteral("mp4");
}

// True for "/home/u/.cache/x". A ".." part starts with a dot as well, so a path that still climbs
// upwards counts as hidden too.
bool hasHiddenComponent(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1Char('.')))
            return true;
    }
    return false;
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    return isPathInsideFolder(path, folder) || QDir(path) == QDir(folder);
}

} // namespace

// Callers are not told of a refusal: an empty or refused request simply yields the current
// location. addDownload appends "image/" straight to the result, so it counts on a trailing slash.
QString DataManage::safeSaveFolder(const QString &requested)
{
    const QString current = StoragePath::instance()->currentLocation(false);
    if (requested.trimmed().isEmpty())
        return current;
    const QString folder = normalizeDirPath(requested);
    // Only folders the user could have chosen: below the home folder or
    // one of the registered download locations, and never a hidden one,
    // neither as named nor where its links lead (a link into a hidden
    // folder, dangling or not).
    bool ok = QDir::isAbsolutePath(folder) && !hasHiddenComponent(folder);
    if (ok) {
        // The name alone is not enough, since a visible link can lead to a hidden folder. The
        // resolved path is tested as well, and one that cannot be resolved is refused.
        const QString resolved = canonicalOrCleanPath(folder);
        ok = !resolved.isEmpty() && !hasHiddenComponent(resolved);
    }
    if (ok)
        ok = isSameOrInside(folder, QDir::homePath()) || StoragePath::instance()->locationId(folder) >= 0;
    if (!ok) {
        qDebug() << "[DataManage] save folder refused:" << folder;
        return current;
    }
    return folder;
}

// Serves two cases. A "param" holding a file id brings a fresh link for an existing row; without
// one a new row is made. Links are checked first, then joined into one link text, then the row is
// updated or inserted and started, and last come the report and the subtitles. An image takes a
// short way out with no row at all.
void DataManage::addDownload(const QJsonObject &request, bool fromRemote)
{
    int fileId = 0;
    if (request.value(QStringLiteral("param")).isString()) {
        bool ok = false;
        // "57" gives 57, while "abc", a JSON number or a missing key leaves 0. From here on 0
        // means a new item.
        fileId = request.value(QStringLiteral("param")).toString().toInt(&ok);
        if (!ok)
            fileId = 0;
    }
    const QString folder = safeSaveFolder(jsonString(request, QStringLiteral("saveLocation")));
    QString ext = jsonString(request, QStringLiteral("ext"));
    // A refused extension does not refuse the request. It is treated as not given, and the code
    // below picks one from the media kind.
    if (!ext.isEmpty() && !isSafeExtension(ext)) {
        qDebug() << "[DataManage] extension refused:" << ext;
        ext.clear();
    }
    // The row shows the title as the page gave it; the file and its side
    // files take the name made of it (sanitizeFileName).
    const QString requested = jsonString(request, QStringLiteral("name"));
    // A title made only of characters that cannot stand in a file name may leave nothing, so the
    // current time steps in. The title shown falls back to this name in turn.
    QString name = sanitizeFileName(requested);
    if (name.trimmed().isEmpty())
        name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QString title = shownTitle(requested);
    if (title.isEmpty())
        title = name;
    const QString thumbnail = jsonString(request, QStringLiteral("thumbnail"));
    const QString duration = jsonString(request, QStringLiteral("duration"));
    const int totalSize = jsonInt32(request.value(QStringLiteral("totalSize")));
    const QString sourceUrl = jsonString(request, QStringLiteral("downloadUrl"));
    // The rows have the engine fetch the site icon each time they show the
    // item: a page's icon address that is no web address counts as none.
    QString favicon = jsonString(request, QStringLiteral("favicon")).trimmed();
    if (!favicon.isEmpty() && !acceptWebAddress(favicon, "DataManage favicon"))
        favicon.clear();
    if (favicon.isEmpty())
        favicon = faviconUrl(sourceUrl);
    // The address derived from the source page gets the same test as the page's own, so the row
    // stores either a web address or nothing.
    if (!isWebAddress(favicon))
        favicon.clear();
    const int hideThumbnails = request.value(QStringLiteral("hideThumbnails")).toInt(0);
    // Both flags are taken now because the video branch below overwrites ext with "mp4", after
    // which a playlist could no longer be told from a plain file.
    const bool isHls = ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    const bool isDash = ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    const QString subtitles = jsonString(request, QStringLiteral("subtitles")).trimmed();
    int hasCc = subtitles.isEmpty() ? 0 : 1;
    const QJsonObject info = request.value(QStringLiteral("downloadInfo")).toObject();
    const auto infoLink = [&info](const char *part) {
        return jsonString(info.value(QLatin1String(part)).toObject(), QStringLiteral("link"));
    };
    // Checked before anything is fetched. The source page is fetched again
    // when the item is parsed anew.
    if (!areWebLinks({infoLink("video"), infoLink("audio"), infoLink("image"), subtitles, thumbnail, sourceUrl})) {
        // A row that was waiting for this answer is marked failed so that it does not wait on. A
        // new request has no row yet and is just dropped.
        if (fileId != 0)
            markItemFailed(getItem(fileId, true), kUnsupportedProtocolCode);
        return;
    }

    QString meta;
    QString link;
    QString standbyUrls;
    int bit = 0;
    int videoQuality = 0;
    int audioQuality = 0;
    if (!info.isEmpty()) {
        if (info.value(QStringLiteral("meta")).isObject())
            meta = QString::fromUtf8(QJsonDocument(info.value(QStringLiteral("meta")).toObject()).toJson());
        const QJsonValue bitValue = info.value(QStringLiteral("bit"));
        // Accepts both "3" and 3. The value is a bit set: 1 asks for audio, 2 for video and 4 for
        // an image, so 3 asks for video with a separate audio link.
        bit = bitValue.isString() ? bitValue.toString().toInt() : bitValue.toInt(0);
        if (bit == 1 && ext.isEmpty())
            ext = QStringLiteral("mp3");
        if ((bit & 2) && info.value(QStringLiteral("video")).isObject()) {
            const QJsonObject video = info.value(QStringLiteral("video")).toObject();
            link = jsonString(video, QStringLiteral("link"));
            videoQuality = video.value(QStringLiteral("quality")).toInt();
            ext = QStringLiteral("mp4");
            standbyUrls = Zarovudoridera::instance()->getStandbyUrls(64, sourceUrl, videoQuality);
        }
        if ((bit & 1) && info.value(QStringLiteral("audio")).isObject()) {
            const QJsonObject audio = info.value(QStringLiteral("audio")).toObject();
            const QString audioLink = jsonString(audio, QStringLiteral("link"));
            audioQuality = audio.value(QStringLiteral("quality")).toInt();
            // Only remote requests get this default. A local one without a rate keeps 0, which
            // then also ends up in the link's quality marker.
            if (fromRemote && audioQuality == 0)
                audioQuality = 128;
            if (!audioLink.isEmpty()) {
                // With a video link V and an audio link A at 128 the result is
                // "V;A&tesquin_quality=128"; with audio alone there is no semicolon. startDownload
                // relies on this order and on the semicolon to pair links with save paths.
                if (!link.isEmpty())
                    link += QLatin1Char(';');
                link += audioLink + kQualityMarker + QString::number(audioQuality);
            }
        }
        // An image goes straight to the engine: no library row, no report and no subtitles. The
        // folder is made first, as it is a subfolder of the chosen one and may not exist yet.
        if ((bit & 4) && info.value(QStringLiteral("image")).isObject()) {
            const QString imageFolder = folder + QStringLiteral("image/");
            makePath(imageFolder);
            downloadImage(imageFolder, name, ext.isEmpty() ? defaultExtension(MEDIA_IMAGE) : ext,
                          jsonString(info.value(QStringLiteral("image")).toObject(), QStringLiteral("link")));
            return;
        }
    }

    int quality = 0;
    int kind = 0;
    // Video is tested first, so a request with bit 3 is filed as kind 18 with the video's quality,
    // and its audio rate lives on only in the link.
    if (bit & 2) {
        quality = videoQuality;
        kind = 18;
        qDebug() << "[fileType] FILE_DOWNLOADING_VIDEO";
    } else if (bit & 1) {
        quality = audioQuality;
        kind = 17;
        qDebug() << "[fileType] FILE_DOWNLOADING_MUSIC";
    } else if (bit & 4) {
        quality = videoQuality;
        kind = 24;
        qDebug() << "[fileType] FILE_DOWNLOADING_PHOTO";
    }
    if (ext.isEmpty() && kind != 0)
        ext = defaultExtension(kind);
    const QString playlistHead = buildPlaylistHead(request);
    // This compares whole values, so it has to run before MEDIA_M3U8 or MEDIA_MPD is added to kind
    // below. After that a playlist video would no longer equal 18 and would lose its subtitle
    // mark.
    if (kind != 17 && kind != 18)
        hasCc = 0;

    // Without a link there is nothing to download, report or subtitle.
    if (link.isEmpty())
        return;

    if (fileId != 0) {
        LibraryItemPtr item = getItem(fileId, true);
        if (!item)
            return;
        item->title = title;
        item->filesize = totalSize;
        item->duration = duration;
        item->downloadUrl = link;
        if (AppInfo::instance()->appName() != QLatin1String("Wexalo"))
            item->snapshot = thumbnail;
        item->favicon = favicon;
        item->quality = quality;
        item->has_cc = hasCc;
        item->show_snapshot = hideThumbnails ? 0 : 1;
        item->standbyUrls = standbyUrls;
        item->meta = meta;
        // The flag is added to the bits the row already has, so its media kind stays as it was
        // when inserted.
        if (isHls)
            item->medialocation |= MEDIA_M3U8;
        else if (isDash)
            item->medialocation |= MEDIA_MPD;
        // The item in memory is changed first and the store is then written from its fields, so
        // the two agree, including fields this request left alone.
        updateLibraryItem(fileId, item->duration, item->downloadUrl, item->title, item->filesize, item->snapshot,
                          item->favicon, item->quality, item->has_cc, item->show_snapshot, item->medialocation,
                          item->meta);
        // An item paused while its page was being parsed gets its new link but stays paused; the
        // link waits for the next start.
        if (!(item->getProgressState() & PROGRESS_PAUSED))
            startDownload(item);
    } else {
        if (isHls) {
            kind |= MEDIA_M3U8;
            // An audio playlist arrives with ext "m3u8", so the earlier default for an empty
            // extension did not apply. The row and its work file are named for the mp3 that is
            // wanted, while kind remembers the playlist.
            if (bit == 1)
                ext = QStringLiteral("mp3");
        } else if (isDash) {
            kind |= MEDIA_MPD;
        }
        LibraryItemPtr item = insertLibrary(thumbnail, favicon, quality, hasCc, hideThumbnails, title, totalSize,
                                            duration, link, sourceUrl, ext, folder, kind, 0, meta, false,
                                            playlistHead);
        if (!item)
            return;
        // insertLibrary takes no standby addresses, so they are set on the item here, before
        // startDownload can use it.
        item->standbyUrls = standbyUrls;
        item->meta = meta;
        startDownload(item);
        // insert_time is the row's id. Setting it here lets the subtitle code below work alike for
        // new and existing items.
        fileId = item->insert_time;
        if (!m_ballShown) {
            m_ballShown = true;
            qDebug() << "[Animation Ball]";
            emit sShowBallAnimation(QPoint(0, 0));
            // New items within the next five seconds find the flag set and show no ball, so a
            // burst of downloads gives one animation.
            QTimer::singleShot(kBallPauseMs, this, [this] { m_ballShown = false; });
        }
    }

    const bool kilobits = ext == QLatin1String("mp3") || ext == QLatin1String("m4a");
    // 128 with mp3 or m4a is reported as "128k"; 1080 with another extension is reported as
    // "1080p".
    reportDownloadRecord(QString::number(quality) + (kilobits ? QStringLiteral("k") : QStringLiteral("p")));
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads"));

    if (subtitles.isEmpty())
        return;
    QString subtitleFolder;
    QString suffix;
    int flags = 0;
    if (kind & MEDIA_VIDEO) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_sub_sub"));
        suffix = QStringLiteral(".vtt");
        // Subtitles that are themselves a playlist go to the work folder with their own flags. A
        // plain subtitle file goes directly to the video location.
        if (isHls && subtitles.contains(QLatin1String(".m3u8"))) {
            subtitleFolder = StoragePath::downloadingPath();
            flags = 12;
        } else {
            subtitleFolder = StoragePath::instance()->videoLocation();
        }
    } else if (kind & MEDIA_AUDIO) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_sub_lrc"));
        suffix = QStringLiteral(".lrc");
        subtitleFolder = StoragePath::instance()->musicLocation();
    } else {
        return;
    }
    const QString target = QDir::cleanPath(subtitleFolder + QLatin1Char('/') + name + suffix);
    // The name was cleaned above, but the finished path is tested again before the downloader is
    // told to write there.
    if (!isPathInsideFolder(target, subtitleFolder)) {
        qDebug() << "[DataManage] subtitle path refused:" << target;
        return;
    }
    SubtitleDownloader::instance()->download(fileId, subtitles, target, flags);
}

// Makes the item, its store row and its entry in m_itemMap, but neither starts it nor emits a
// signal that it exists; that is left to the caller. Extension and folder are tested again here
// because other callers do not come through addDownload.
LibraryItemPtr DataManage::insertLibrary(QString thumbnail, QString favicon, int quality, int hasCc,
                                         int hideThumbnails, QString name, qint64 filesize, QString duration,
                                         QString link, QString sourceUrl, QString ext, QString folder, int kind,
                                         int isBatch, QString meta, bool batchInsert, QString playlistHead)
{
    if (!isSafeExtension(ext))
        ext = defaultExtension(kind);
    // An empty folder is left empty for locationIdFor to settle, as addPlaylistItem passes none.
    if (!folder.trimmed().isEmpty())
        folder = safeSaveFolder(folder);

    LibraryItemPtr item(new LibraryItem());
    item->snapshot = thumbnail;
    item->favicon = favicon;
    item->quality = quality;
    item->spec_quality = quality;
    item->has_cc = hasCc;
    item->show_snapshot = hideThumbnails ? 0 : 1;
    // The work file takes a fresh UUID and not the title, so two items with the same title do not
    // write to one file.
    item->relativepath = kWorkFolder + QUuid::createUuid().toString() + QLatin1Char('.') + ext;
    item->path = StoragePath::storagePath() + item->relativepath;
    // Tested before the store is touched, so a null result leaves no row behind.
    if (!isPathInsideFolder(item->path, StoragePath::downloadingPath())) {
        qDebug() << "[Download insertLibrary] work path refused:" << item->path;
        return LibraryItemPtr();
    }
    item->format = ext;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = link;
    item->title = name;
    item->medialocation = kind;
    if (filesize < 0) {
        qDebug() << QStringLiteral("[Download insertLibrary] filesize(%1) < 0").arg(filesize);
        filesize = 0;
    }
    item->filesize = filesize;
    item->duration = duration;
    item->state = FILE_NEW;
    item->is_batch = isBatch;
    item->meta = meta;
    item->playlist_head = playlistHead;

    const int locationId = locationIdFor(folder);
    item->locationId = locationId;

    // The store hands out the id, so this must come before the map insert below, which uses it as
    // the key. The same id is later sent with each parse as text.
    item->insert_time = Database::instance()->libraryWithSnapshotInsert(
        thumbnail, favicon, quality, hasCc, hideThumbnails, name, filesize, ext, meta, kind, locationId,
        item->relativepath, duration, link, sourceUrl, isBatch, FILE_NEW, playlistHead);
    item->progressState = m_pauseNewItems ? PROGRESS_PAUSED : PROGRESS_WAITING;

    int count = 0;
    {
        QMutexLocker locker(&m_itemMutex);
        m_itemMap.insert(item->insert_time, item);
        // The size is copied under the lock and used after it. checkLargeDownloadTip emits a
        // signal, and a slot that needs m_itemMutex could otherwise block on it.
        count = m_itemMap.size();
    }
    if (batchInsert)
        item->setCountOnInsert(false);
    if (count > kLargeDownloadCount)
        checkLargeDownloadTip();
    return item;
}

// Takes the first case that fits: a playlist placeholder goes to the loader, a busy item is left
// alone, a refused link is parsed anew, a task the engine still holds goes on, an item without a
// link is parsed, and only then is a new engine task made. The order matters, as each case assumes
// the earlier ones do not apply.
void DataManage::startDownload(LibraryItemPtr item)
{
    if (!item)
        return;
    if (item->medialocation == MEDIA_PLAYLIST_PLACEHOLDER) {
        // A placeholder's title holds its list address; the loader goes on
        // with the list from there.
        PlaylistLoadMananger::instance()->addLoad(item->title, false, QPoint(0, 0), item, 0,
                                                  Config::instance()->getPasteurlFormat());
        return;
    }
    const int progress = item->getProgressState();
    if (progress & (PROGRESS_DOWNLOADING | PROGRESS_CONVERTING | PROGRESS_MERGING))
        return;
    if (!prepareStart(item))
        return;
    const int httpCode = item->getHttpCode();
    // 403 and anything below 200 lead to a new parse, while 404 goes on. reparseItem sets the code
    // back to 200, without which the fresh link would be sent round again on the next start.
    if (httpCode == 403 || httpCode < 200) {
        qDebug() << "[Retry parse] http 403" << item->sourceUrl << item->downloadUrl << item->standbyUrls;
        reparseItem(item);
        return;
    }
    item->progressState = PROGRESS_WAITING;
    // An id of 0 or more means the engine has a task for this item. Making a second one would have
    // two tasks write to the same file.
    if (item->getDownloadCallbackId() >= 0) {
        Zarovudoridera::instance()->goonDownload(item->getDownloadCallbackId());
        // With every slot busy the engine reports nothing until the task
        // runs again: the row learns of the wait, and of the share already
        // saved, from here.
        emit sUpdateLibraryItem(item);
        return;
    }
    if (item->downloadUrl.isEmpty() || !QUrl(item->downloadUrl).isValid()) {
        // A parse already under way will bring the link, so only the row is refreshed; a second
        // parse is not begun.
        if (item->isParsing()) {
            emit sUpdateLibraryItem(item);
        } else {
            parseItemSource(item);
            emit sUpdateLibraryItem(item);
        }
        return;
    }
    // Links of older rows and of every entry path meet the same rule as a
    // new request's.
    if (!areWebLinks(item->downloadUrl.split(QLatin1Char(';')))) {
        markItemFailed(item, kUnsupportedProtocolCode);
        return;
    }
    QString savePath = item->path;
    // Two links need two save paths in the same order. For a work file "a.mp4" this gives
    // "a.mp4;a.mp4.mp3": the video goes to the first, the audio to the second.
    if (item->downloadUrl.contains(QLatin1Char(';')))
        savePath = item->path + QLatin1Char(';') + item->path + QStringLiteral(".mp3");

    const bool speedUp = HightSpeedManage::instance()->isEnabled();
    const bool video = item->isVideo();
    // A playlist flag is added to the base value: video gives 2, or 6 for m3u8 and 10 for mpd;
    // other items give 1, 5 and 9. The has_cc test comes first, so a value above 1 overrides the
    // media kind and sends 0 for both flags and quality.
    int flags = video ? 2 : 1;
    int quality = item->quality;
    bool useSpeedUp = speedUp;
    if (item->has_cc > 1) {
        flags = 0;
        quality = 0;
        useSpeedUp = false;
    } else if (item->isM3u8() || item->isMpd()) {
        flags += item->isM3u8() ? 4 : 8;
    } else if (item->medialocation == MEDIA_SUBTITLE) {
        flags = 0;
        quality = -1;
        useSpeedUp = false;
    }
    const int id = Zarovudoridera::instance()->downloadFile(item->downloadUrl, savePath, QString(), useSpeedUp,
                                                            flags, quality);
    if (id < 0) {
        // The engine refused the task (save path too long or unusable).
        qDebug() << "[DataManage] engine refused the download of" << item->insert_time;
        markItemFailed(item, kSaveFileError);
        return;
    }
    item->setDownloadCallbackId(id);
    {
        QMutexLocker locker(&m_itemMutex);
        // The id is kept on the item and as a key in m_taskMap, and the two must change together:
        // reparseItem finds the entry to remove by the id on the item. m_itemMutex guards this map
        // as well as m_itemMap.
        m_taskMap.insert(id, item);
    }
    item->progressState = PROGRESS_WAITING;
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

// Works for both stages of an item. If it has a download task, that is paused; if not, the id of
// its parse is used.
void DataManage::pauseDownload(LibraryItemPtr item)
{
    if (!item || item->isHttpLive())
        return;
    qDebug() << QStringLiteral("[pause item]%1").arg(item->getDownloadCallbackId());
    item->setPaused(true);
    int id = item->getDownloadCallbackId();
    if (id < 0) {
        id = item->getParseCallbackId();
        // The parse id is forgotten once taken. With download id -1 and parse id 12, the engine is
        // told to pause 12 and the item is left with no parse.
        item->setParseCallbackId(-1);
    }
    Zarovudoridera::instance()->pauseDownload(id);
    emit sUpdateLibraryItem(item);
}

// More than a test: on refusal it has already marked the item failed, so callers just return. An
// item with no page address passes.
bool DataManage::acceptSourcePage(LibraryItemPtr item)
{
    // A parse has the engine fetch the item's page: older rows, and batch
    // entries refused at the start, may hold any address.
    const QString page = sourceUrlOfRequestText(item->sourceUrl);
    if (page.isEmpty() || acceptWebAddress(page, "DataManage source"))
        return true;
    markItemFailed(item, kUnsupportedProtocolCode);
    return false;
}

// The first parse of an item that has no usable link. It keeps what the item has saved, unlike
// reparseItem, and announces the row with sInsertLibraryItem.
void DataManage::parseItemSource(LibraryItemPtr item)
{
    if (!item || !acceptSourcePage(item))
        return;
    const QString folder = StoragePath::instance()->locationPath(item->locationId);
    QString subtitleFormat;
    QString subtitleLanguage;
    if (item->has_cc == 1) {
        subtitleFormat = Config::instance()->getSettingsSubtitleFormat();
        subtitleLanguage = Config::instance()->getSettingsSubtitleLanguage();
    }
    const QString fileIdText = QString::number(item->insert_time);
    int parseId;
    // A source that carries request text after the address goes to the remote request call, with
    // the file id joined to its end. The marker must come after something: at position 0 there
    // would be no address in front of it.
    if (item->sourceUrl.indexOf(QLatin1String("\"quality")) > 0) {
        parseId = Zarovudoridera::instance()->requestFromRemoteWwebServer(item->sourceUrl + fileIdText);
    } else {
        parseId = Zarovudoridera::instance()->parseUrl(item->isAudio() ? 1 : 2, item->sourceUrl, item->quality,
                                                       subtitleFormat, subtitleLanguage, folder, false, fileIdText);
    }
    item->setParseCallbackId(parseId);
    item->progressState = PROGRESS_WAITING | PROGRESS_PARSE_PENDING;
    registerParseId(parseId, item);
    emit sInsertLibraryItem(item);
}

// Throws away the old link's task and progress, then asks for a new link under the same file id,
// so that the answer finds this row again.
void DataManage::reparseItem(LibraryItemPtr item)
{
    if (!item || !acceptSourcePage(item))
        return;
    {
        QMutexLocker locker(&m_itemMutex);
        // Must run before the id is set to -1 below, as the id is the key. The entry is removed
        // only if it still belongs to this item; an id now held by another item is left in place.
        if (m_taskMap.value(item->getDownloadCallbackId()) == item)
            m_taskMap.remove(item->getDownloadCallbackId());
    }
    QString subtitleFormat;
    QString subtitleLanguage;
    if (item->has_cc == 1) {
        subtitleFormat = Config::instance()->getSettingsSubtitleFormat();
        subtitleLanguage = Config::instance()->getSettingsSubtitleLanguage();
    }
    QString folder = StoragePath::instance()->locationPath(item->locationId);
    if (folder.isEmpty())
        folder = StoragePath::instance()->currentLocation(false);
    // With -1 the next startDownload makes a new task instead of going on with the old one. Size
    // and thread progress are cleared with it, as they counted the old task's bytes.
    item->setDownloadCallbackId(-1);
    item->setDownloadedSize(0);
    item->resetThreadProgress();
    item->setHttpCode(200);
    const int parseId =
        Zarovudoridera::instance()->parseUrl(item->isAudio() ? 1 : 2, item->sourceUrl, item->quality, subtitleFormat,
                                             subtitleLanguage, folder, false, QString::number(item->insert_time));
    item->setParseCallbackId(parseId);
    registerParseId(parseId, item);
    item->progressState = PROGRESS_WAITING;
    emit sUpdateLibraryItem(item);
}

// Leaves the failed item as it is and makes a second one from its source page. Null means that
// there was no source or that the insert was refused. An item that is returned can already be
// marked failed, if acceptSourcePage turned its address down.
LibraryItemPtr DataManage::downloadSourceAsMp3(const LibraryItemPtr &failed)
{
    if (!failed || failed->sourceUrl.isEmpty())
        return LibraryItemPtr();
    QString folder = StoragePath::instance()->locationPath(failed->locationId);
    if (folder.isEmpty())
        folder = StoragePath::instance()->currentLocation(false);
    // As the paste dialog asks for MP3 at its best rate; the name comes
    // with the parse.
    const int quality = 320;
    const LibraryItemPtr item =
        insertLibrary(QString(), QString(), quality, 0, 0, failed->sourceUrl, 0, QString(), QString(),
                      failed->sourceUrl, QStringLiteral("mp3"), folder, MEDIA_AUDIO | MEDIA_DOWNLOADING, 1, QString(),
                      false, QString());
    if (!item)
        return LibraryItemPtr();
    // There is no link yet, so the parse is asked for directly, without going through
    // startDownload.
    parseItemSource(item);
    return item;
}

void DataManage::downloadImage(QString folder, QString name, QString ext, QString link)
{
    if (!isSafeExtension(ext))
        ext = defaultExtension(MEDIA_IMAGE);
    const QString base = folder + sanitizeFileName(name);
    QString target = base + QLatin1Char('.') + ext;
    // Counts up until a name is free on disk: "photo.jpg", then "photo(1).jpg", then
    // "photo(2).jpg". Existing pictures are not overwritten.
    for (int n = 1; fileExists(target); ++n)
        target = base + QLatin1Char('(') + QString::number(n) + QStringLiteral(").") + ext;
    if (!isPathInsideFolder(target, folder)) {
        qDebug() << "[DataManage] image path refused:" << target;
        return;
    }
    // The task id is not kept, so no row follows this download and it cannot be paused from the
    // library.
    Zarovudoridera::instance()->downloadFile(link, target, QString(), false, 0, 0);
}

// The list address is stored as the title as well as the source, because startDownload hands a
// placeholder's title to the playlist loader. The item is announced here but not started.
LibraryItemPtr DataManage::addPlaylistItem(QString url, bool showBall, QPoint point)
{
    if (showBall)
        emit sShowBallAnimation(point);
    LibraryItemPtr item = insertLibrary(QString(), QString(), 0, 0, 0, url, 0, QString(), QString(), url,
                                        QStringLiteral("mp3"), QString(), MEDIA_PLAYLIST_PLACEHOLDER, 0, QString(),
                                        false, QString());
    if (item)
        emit sInsertLibraryItem(item);
    return item;
}

// For a picture already on disk: it gets a store row, but no work file, no engine task and no
// entry in m_itemMap. The file serves as its own snapshot.
LibraryItemPtr DataManage::insertLocalFile(QString path, QString favicon, QString title, QString link,
                                           QString sourceUrl, QString format, QString folder, QString relativePath)
{
    LibraryItemPtr item(new LibraryItem());
    item->snapshot = path;
    item->path = path;
    item->favicon = favicon;
    item->relativepath = relativePath;
    item->format = format;
    item->sourceUrl = sourceUrl;
    item->downloadUrl = link;
    item->title = title;
    item->medialocation = MEDIA_IMAGE;
    // QFileInfo gives 0 for a file that does not exist, and the item then keeps its default size.
    const qint64 size = QFileInfo(path).size();
    if (size > 0)
        item->filesize = size;
    item->state = FILE_NEW;
    const int locationId = locationIdFor(folder);
    item->locationId = locationId;
    item->insert_time = Database::instance()->libraryWithSnapshotInsert(
        path, favicon, -1, -1, 0, title, item->filesize, format, QString(), MEDIA_IMAGE, locationId, relativePath,
        QString(), link, sourceUrl, 0, FILE_NEW, QString());
    return item;
}

// Gives a small JSON text for requests that come from a list, and an empty string for any other
// search type, which marks the item as not part of one.
QString DataManage::buildPlaylistHead(const QJsonObject &request)
{
    const QString title = sanitizeFileName(jsonString(request, QStringLiteral("playlistTitle")).simplified());
    const QString type = jsonString(request, QStringLiteral("searchType"));
    if (type == QLatin1String("playlist") || isYouTubeChannelListType(type) || type == QLatin1String("tiktok_tag")
        || isTikTokAccountListType(type)) {
        QJsonObject head;
        head.insert(QStringLiteral("playlistTitle"), title);
        head.insert(QStringLiteral("searchType"), type);
        return jsonObjectToString(head);
    }
    return QString();
}

void DataManage::checkLargeDownloadTip()
{
    const QString app = AppInfo::instance()->appName();
    if (app == QLatin1String("Wexalo") || app == QLatin1String("Nimbrel"))
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The time is saved before the signal goes out, so further inserts past the count stay quiet
    // for a day. The test is strict: after exactly 86400 seconds there is still no tip.
    if (now - Config::instance()->getLargeDownloadTipTime() > kLargeDownloadTipSecs) {
        Config::instance()->setLargeDownloadTipTime(now);
        emit sShowLargeDownloadTip(true);
    }
}

// Cuts request text down to the page address: with a page P, 'P"quality*1080' gives P. Text
// without the marker is returned unchanged, so plain addresses can be passed too.
QString DataManage::sourceUrlOfRequestText(const QString &text)
{
    const int at = text.indexOf(QLatin1String("\"quality*"));
    return at < 0 ? text : text.left(at);
}

// Gives 1 for audio, 2 for video and 0 for anything else. The comparison is case-sensitive, so
// "MP3" gives 0 and callers should pass lower case.
int DataManage::formatKind(const QString &ext)
{
    if (ext == QLatin1String("mp3") || ext == QLatin1String("m4a"))
        return 1;
    if (ext == QLatin1String("mp4") || ext == QLatin1String("avi") || ext == QLatin1String("mov"))
        return 2;
    return 0;
}
