// What the photo result row does when the user acts on it: the photo save
// and its library entry, the format list and preview of video rows, the
// folder change, the title click and the transfer feedback.

#include "search/SearchInsListItemWd.h"

#include "account/GAnalytics.h"
#include "app/FileHelpers.h"
#include "app/Pages.h"
#include "pictures/PictureLoader.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "search/FormatLists.h"
#include "search/OneClickDownload.h"
#include "search/PhotoPlaceholders.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListSharedState.h"
#include "store/Config.h"
#include "search/SearchRowHooks.h"
#include "web/CefBridge.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QJsonDocument>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTimer>

namespace {

// The picture types a photo may be saved as; anything else is saved as jpg.
QString photoExtension(const QString &ext)
{
    // Case and outer blanks don't matter: " PNG " gives "png". Both spellings of JPEG end as
    // "jpg", so one kind of picture gets one suffix.
    const QString lower = ext.trimmed().toLower();
    if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpg"))
        return QStringLiteral("jpg");
    // An empty or unlisted extension, such as "mp4", falls through to "jpg". The result is
    // therefore never empty, and photoSavePath can put a dot before it without a check.
    static const QStringList allowed = {QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif"),
                                        QStringLiteral("bmp")};
    return allowed.contains(lower) ? lower : QStringLiteral("jpg");
}

} // namespace

// Both download buttons share one slot, which tells photo from video by m_bit. The engine is a
// single shared object, so this row also hears about tasks started elsewhere; the engine slots
// must compare the task id before they act.
void SearchInsListItemWd::connectActions()
{
    connect(m_ui.searchItemDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui.imageDownloadBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemDownloadBtnClicked);
    connect(m_ui.searchItemPlayBtn, &QPushButton::clicked, this, &SearchInsListItemWd::onSearchItemPlayBtnClicked);
    connect(m_ui.searchItemQuickDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onQuickDownloadBtnClicked);
    connect(m_ui.searchItemTitle, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    connect(m_ui.searchItemTitle_2, &StdLabel::sClicked, this, &SearchInsListItemWd::onSearchItemTitleClicked);
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadBegin, this, &SearchInsListItemWd::onDownloadBegin);
    connect(engine, &Zarovudoridera::sDownloadOperateState, this, &SearchInsListItemWd::onDownloadOperateState);
    // Queued, so the slot runs only after control is back in the event loop. By then savePhoto has
    // entered the id in m_pendingPhotoSaves, even if the transfer ended at once.
    connect(engine, &Zarovudoridera::sDownloadDone, this, &SearchInsListItemWd::onDownloadDone, Qt::QueuedConnection);
}

// m_detail is null until the detail form is built, so this must come after that, and once per
// form: a second run would make each click fire its slot twice.
void SearchInsListItemWd::connectDetailActions()
{
    connect(m_detail->searchItemChangeBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemChangeBtnClicked);
    connect(m_detail->searchItemQualityDownloadBtn, &QPushButton::clicked, this,
            &SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked);
}

// Gives the area in screen coordinates for the toasts. A page whose corner is at (200, 100) on the
// screen and that measures 800 x 600 gives exactly that rectangle; without a page, the row itself
// is measured.
QRect SearchInsListItemWd::pageArea() const
{
    const QWidget *area = m_page ? m_page : this;
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

// A non-empty result means that an empty file now exists on disk and is listed in
// PhotoPlaceholders. The caller owes it an end: release once the photo is there, discard when the
// transfer fails or never starts.
QString SearchInsListItemWd::photoSavePath(const QString &folder, const QString &title, const QString &ext)
{
    QString name = sanitizeFileName(title).trimmed();
    // Dots alone would name the folder or its parent.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        name = QStringLiteral("photo");
    // The engine creates the file only when its transfer runs: until then
    // an empty file holds the name, so that a second photo of the same
    // name saved meanwhile gets a name of its own.
    for (int attempt = 0; attempt < kPhotoNameAttempts; ++attempt) {
        // The name is free only at the moment of asking. Title "Sunset" with extension "JPEG" asks
        // for "Sunset" plus ".jpg".
        const QString free = uniqueFileName(folder, name, QLatin1Char('.') + photoExtension(ext));
        if (free.isEmpty())
            return QString();
        const QString path = folder + free;
        // A second guard behind the cleaned name, placed before the open so that nothing is ever
        // created outside the folder.
        if (!isPathInsideFolder(path, folder))
            return QString();
        QFile file(path);
        // NewOnly makes the test and the creation one step: if the name was taken since
        // uniqueFileName looked, the open fails instead of emptying the other file.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            PhotoPlaceholders::add(path);
            return path;
        }
        // A file at this path means that someone else won the name, so the next round asks for
        // another. No file means the open failed for a different reason, and more rounds would not
        // help.
        if (!QFile::exists(path))
            return QString(); // the folder refuses new files
    }
    // Reached only when each of the kPhotoNameAttempts rounds lost its name to someone else.
    return QString();
}

void SearchInsListItemWd::onSearchItemDownloadBtnClicked()
{
    // The code below writes to m_detail, so the detail form has to exist first.
    initDetailInfo();
    if (m_bit == kPhotoBit) {
        savePhoto();
        return;
    }
    // The label names what the next click will do: "Cancel" once the list is open, "Download" once
    // it is closed again.
    QString text = tr("Cancel");
    setAsExpandedItem();
    if (isFormatListShown()) {
        setFormatListShown(false);
        text = tr("Download");
    } else {
        setFormatListShown(true);
    }
    m_ui.downloadBtnTitle->setText(text);
    // Read again on each click, because the download folder is a global setting that can change
    // while this row exists.
    m_detail->searchItemPathLabel->setText(elideTextMiddle(StoragePath::instance()->currentLocation(false),
                                                           m_detail->searchItemPathLabel->font(), 310));
    if (listItem() && listItem()->listWidget())
        listItem()->listWidget()->scrollToItem(listItem());
    onDownloadBtnEnter();
}

// Runs in a fixed order: settle the folder, check the disk space, reserve the name, start the
// transfer, note it as pending. Leaving before the name is reserved needs no cleanup; after that,
// a failure must discard the placeholder.
void SearchInsListItemWd::savePhoto()
{
    StoragePath *storage = StoragePath::instance();
    QString folder = storage->getPhotoSavePath();
    // The user is asked only when no folder is remembered or the remembered one is gone; otherwise
    // the photo is saved without a dialog.
    if (folder.isEmpty() || !dirExists(folder)) {
        const QString location = storage->currentLocation(false);
        // Both "D:/Media" and "D:/Media/" lead to "D:/Media/image". The folder is created before
        // the dialog opens, so that the dialog can start in it.
        QString start = location + (location.endsWith(QLatin1Char('/')) ? "image" : "/image");
        ensureDirExists(start);
        folder = SearchRowHooks::askFolder(this, tr("Change saved Folder"), start);
        if (folder.isEmpty())
            return;
        // photoSavePath joins folder and name as plain text: without the slash, "D:/pics" and
        // "a.jpg" would become "D:/picsa.jpg".
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
    }
    // Stored before the disk space check, so the chosen folder is remembered even if the user
    // stops there.
    storage->setPhotoSavePath(folder);
    const QString diskFolder = folder.trimmed().isEmpty() ? storage->currentLocation(false) : folder;
    if (!SearchRowHooks::confirmDiskSpace(this, diskFolder))
        return;
    // The reply names the file: it gets a safe, free name inside the folder.
    const QString path = photoSavePath(folder, m_title, m_ext);
    if (path.isEmpty()) {
        SearchRowHooks::showToast(false, tr("Download failed, please try again"), m_page, pageArea());
        return;
    }
    // The picture is fetched from the thumbnail address; m_url goes only into the pending record,
    // for the library entry.
    m_photoDownloadId = Zarovudoridera::instance()->downloadFile(m_thumbnailUrl, path, QString(), false, 0, 0);
    // A negative id means that no transfer was started, so no later signal would clear the
    // placeholder; it is dropped here.
    if (m_photoDownloadId < 0) {
        PhotoPlaceholders::discard(path);
        SearchRowHooks::showToast(false, tr("Download failed, please try again"), m_page, pageArea());
        return;
    }
    // Keyed by task id, so several saves from one row can run side by side, while
    // m_photoDownloadId knows just the latest. The record holds copies, so a later setTitle or
    // setUrl doesn't alter a save under way.
    m_pendingPhotoSaves.insert(m_photoDownloadId, PendingPhotoSave{path, m_title, diskFolder,
                                                                   QFileInfo(path).fileName(), m_url});
    const QString shown = elideTextMiddle(folder, AutoCloseMessageBox::messageFont(), 200);
    SearchRowHooks::showToast(true, tr("Photo Added to local folder: ") + shown, m_page, pageArea());
    onDownloadBtnEnter();
}

void SearchInsListItemWd::onDownloadDone(int taskId, int threadIndex)
{
    // Only the whole task's end (-1) means the file is complete.
    if (threadIndex != -1 || !m_pendingPhotoSaves.contains(taskId))
        return;
    // With this row as context, the timer is dropped if the row is destroyed first. Only the id is
    // captured, so archivePhoto looks the record up afresh and finds nothing if a failure removed
    // it during the wait.
    QTimer::singleShot(kArchiveDelayMs, this, [this, taskId] { archivePhoto(taskId); });
}

void SearchInsListItemWd::archivePhoto(int taskId)
{
    if (!m_pendingPhotoSaves.contains(taskId))
        return;
    // Taking the record out makes this a one-time step: a repeated end signal for the same task
    // can't add a second library entry.
    const PendingPhotoSave save = m_pendingPhotoSaves.take(taskId);
    const QFileInfo file(save.path);
    // The placeholder itself is an empty file, so existence alone proves nothing; a size of 0
    // means that no picture data arrived.
    if (!file.exists() || file.size() <= 0) {
        qWarning() << "[SearchInsListItemWd] photo not saved:" << save.path;
        PhotoPlaceholders::discard(save.path);
        return;
    }
    // From here on the file is a real photo, so it leaves the placeholder list but stays on disk.
    PhotoPlaceholders::release(save.path);
    DataManage *manager = DataManage::instance();
    LibraryItemPtr item = manager->insertLocalFile(save.path, QString(), save.title, QString(), save.url,
                                                   QStringLiteral("JPG"), save.folder, save.fileName);
    if (item)
        emit manager->sArchivesLibraryItem(item);
}

// Only gives feedback, and only for the latest photo: a 404 shows the toast, while 200 and codes
// from 499 up are passed over. The pending record is left to onDownloadOperateState and
// archivePhoto.
void SearchInsListItemWd::onDownloadBegin(int taskId, int code, qlonglong totalSize, bool live)
{
    Q_UNUSED(totalSize)
    Q_UNUSED(live)
    if (taskId != m_photoDownloadId || code == 200 || code >= 499)
        return;
    qWarning() << "[Ins Download Error]callbackId=" << taskId << " [httpCode]" << code;
    SearchRowHooks::showToast(false, tr("Please check your network connection"), m_page, pageArea());
}

void SearchInsListItemWd::onDownloadOperateState(int taskId, int code)
{
    // 64 is the one state handled as a failure; others leave the pending save alone.
    if (code != 64)
        return;
    // A failed transfer leaves no photo: the file that held its name goes.
    if (m_pendingPhotoSaves.contains(taskId))
        PhotoPlaceholders::discard(m_pendingPhotoSaves.take(taskId).path);
    // An older save of this row that fails is still cleaned up above, but only the latest one
    // brings a message.
    if (taskId == m_photoDownloadId)
        SearchRowHooks::showToast(false, tr("Download failed, please try again"), m_page, pageArea());
}

void SearchInsListItemWd::onSearchItemPlayBtnClicked()
{
    initDetailInfo();
    if (m_bit == kPhotoBit) {
        // Only a picture goes to the system's viewer; the file is judged
        // off the GUI thread.
        const QString file = m_thumbnailFile;
        // The path is captured by value, so the file opened is the one that was judged, even if
        // the row gets another thumbnail meanwhile.
        PictureLoader::instance()->checkLater(file, this,
                                              [file](int, const QImage &, PictureLoader::Verdict verdict) {
                                                  if (verdict == PictureLoader::Loaded)
                                                      openLocalFile(file);
                                              });
        return;
    }
    // The same button starts and stops the preview, so a click while playing ends here.
    if (isPlaying()) {
        stopPlay();
        return;
    }
    setAsPlayingItem();
    // The rows share one player widget; playerHostItem records which row holds it now.
    QSharedPointer<SearchListSharedState> state = sharedState();
    if (state)
        state->playerHostItem = this;
    m_ui.searchItemPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_stop@2x.png")));
    if (state && state->playerWidget) {
        // Adding the widget to this layout also gives it a new parent, which takes it out of the
        // row that showed it before.
        m_detail->moviePlayerLayout->addWidget(state->playerWidget);
        state->playerWidget->show();
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("search_result_preview"));
    setPlaying(true);
    setVideoData(m_player);
    if (listItem() && listItem()->listWidget())
        listItem()->listWidget()->scrollToItem(listItem());
}

void SearchInsListItemWd::onSearchItemChangeBtnClicked()
{
    initDetailInfo();
    const QString folder = SearchRowHooks::askFolder(this, tr("Change saved Folder"),
                                                     StoragePath::instance()->currentLocation(false));
    if (folder.isEmpty())
        return;
    // The setting and the row's own copy carry the closing slash; the label shows the folder
    // without it.
    const QString withSlash = folder + QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(withSlash);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), QStringLiteral("Search"));
    m_detail->searchItemPathLabel->setText(folder);
    // From now on this row's requests name the folder themselves. While the flag is false they
    // send an empty saveLocation.
    m_needChangeLocation = true;
    m_checkedLocation = withSlash;
}

void SearchInsListItemWd::onSearchItemTitleClicked()
{
    // The address comes from the search reply, so anything that isn't a web address is logged and
    // not opened.
    if (!isWebAddress(m_url)) {
        qWarning() << "[SearchInsListItemWd] not a web address:" << m_url;
        return;
    }
    Pages::instance()->browseUrl(m_url, false);
}

void SearchInsListItemWd::onQuickDownloadBtnClicked()
{
    // Only the exact setting "mp4" asks for video; any other value, an empty one included, asks
    // for music.
    const int type = Config::instance()->getSettingsDownloadFormat() == QLatin1String("mp4") ? 2 : 1;
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_one_click"));
    buildQuickDownloadRequest(type, Config::instance()->getSettingsDownloadQuality());
}

void SearchInsListItemWd::buildQuickDownloadRequest(int type, int quality)
{
    // The values are matched by position, and the first four are all strings: a changed order
    // would still compile but mix up title, address, duration and thumbnail.
    const OneClickSource source{m_title, m_url, m_duration, m_thumbnailUrl,
                                m_needChangeLocation, m_checkedLocation, m_bit};
    OneClickDownload::submit(this, source, OneClickDownload::item(source, type, quality));
}

// Reads m_formatGroup directly, so the format list must have been built before this is called.
QJsonObject SearchInsListItemWd::qualityDownloadRequest() const
{
    // A fallback for when no format is checked; a checked format replaces it with its own output
    // extension further down.
    QString ext = m_bit == 1 ? QStringLiteral("mp3") : (m_bit == 2 || m_bit == 3) ? QStringLiteral("mp4") : QString();
    bool sizeOk = false;
    // Only a plain whole number that fits an int counts: "1048576" is passed on, while "1.2 MB" or
    // an empty text is sent as 0.
    const int totalSize = m_fileSize.toInt(&sizeOk);
    QJsonObject request{{QStringLiteral("name"), m_title},
                        {QStringLiteral("duration"), m_duration},
                        {QStringLiteral("saveLocation"), m_needChangeLocation ? m_checkedLocation : QString()},
                        {QStringLiteral("totalSize"), sizeOk ? totalSize : 0},
                        {QStringLiteral("subtitles"), QString()},
                        {QStringLiteral("downloadUrl"), m_url},
                        {QStringLiteral("thumbnail"), m_thumbnailUrl}};
    QJsonObject info;
    int kind = 0;
    QAbstractButton *checked = m_formatGroup->checkedButton();
    // The group knows only the buttons; the format's data sits in the widget around the checked
    // one. With nothing checked, the request goes out with kind 0 and no media link.
    auto *format = checked ? qobject_cast<SearchListItemQualityWd *>(checked->parentWidget()) : nullptr;
    if (format) {
        kind = format->getType();
        QString qualityText = format->getQuality();
        // These kinds carry a one-letter unit after the number: "720p" becomes "720" and then 720.
        // With the letter left on, toInt would give 0.
        if (kind >= 1 && kind <= 3)
            qualityText.chop(1);
        info.insert(QStringLiteral("video"), QJsonObject{{QStringLiteral("link"), format->getUrl()},
                                                         {QStringLiteral("quality"), qualityText.toInt()}});
        // A separate audio link turns the request into kind 3, whatever the format's own type.
        // This must follow the cut above, which depends on that original type.
        if (!format->getOriginAudioUrl().isEmpty()) {
            kind = 3;
            info.insert(QStringLiteral("audio"), QJsonObject{{QStringLiteral("link"), format->getOriginAudioUrl()},
                                                             {QStringLiteral("quality"), 0}});
        }
        ext = format->getOutputExt();
    }
    info.insert(QStringLiteral("bit"), kind);
    info.insert(QStringLiteral("meta"), m_meta);
    request.insert(QStringLiteral("ext"), ext);
    request.insert(QStringLiteral("downloadInfo"), info);
    return request;
}

void SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    const QJsonObject request = qualityDownloadRequest();
    const QString location = request.value(QStringLiteral("saveLocation")).toString();
    // An empty saveLocation stands for the current download folder, so the space is checked there.
    // A refusal ends the click before anything is logged or added.
    if (!SearchRowHooks::confirmDiskSpace(this, location.trimmed().isEmpty()
                                                    ? StoragePath::instance()->currentLocation(false)
                                                    : location))
        return;
    // Media links carry signed queries; the log keeps them without.
    const QJsonObject logged = FormatLists::withoutQueries(request).toObject();
    // The shortened copy is for the log alone; addDownload gets the request with its full links.
    qDebug().noquote() << "[downloadInfo]" << QJsonDocument(logged).toJson(QJsonDocument::Compact);
    DataManage::instance()->addDownload(request, false);
}
