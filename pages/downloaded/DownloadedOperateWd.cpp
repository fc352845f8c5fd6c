/*
 * Each row is filled by setters that put ready values into the form, while two RowPicture members
 * deliver decoded pictures through their shown signal. A show timer re-applies those pictures
 * until counters shared by all rows pass a limit. Buttons, double clicks and the pop-up menu lead
 * to common handlers, which check that the file exists where they need it and then emit the row's
 * signal. The title is cut to the width the visible badges leave, so badge visibility has to be
 * set before the title. Static helpers build the companion addresses and the converter message
 * without needing a row.
 */
#include "pages/downloaded/DownloadedOperateWd.h"

#include "ui_DownloadedOperateWd.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "app/IPCClient.h"
#include "app/QualityName.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/downloaded/DownloadedMenu.h"
#include "pages/downloaded/MenuPlacement.h"
#include "pages/downloaded/OlvetraMenu.h"
#include "pages/RowPicture.h"
#include "store/Config.h"
#include "store/Playlist.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/RowHover.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPointer>

namespace {

const char *const kBrandKey = VELKORA_BRAND_KEY;
const int kShowIntervalMs = 2000;
// The snapshot label is fixed to this size and showSnapshot() paints a canvas of the same size, so
// the label never has to scale it.
const int kSnapshotWidth = 124;
const int kSnapshotHeight = 70;
const int kFaviconSide = 16;
// The title's free width: the row's parent less what the other columns take.
const int kTitleReserve = 365;

// Re-applications of downloaded pictures by the show timers of all rows.
int g_snapshotShows = 0;
int g_faviconShows = 0;

// Being listed under its application name is what makes a brand part of the family: the tag goes
// into the td parameter of the companion addresses.
struct CompanionBrand
{
    const char *appName;
    const char *tag;
};

// A new entry here turns on both the menu's tool links and the addresses behind them, since
// trimMenu() and companionToolUrl() both ask companionTag().
const CompanionBrand kCompanionBrands[] = {
    {"Brantoli", "music_more"},   {"Tesmaro", "tesmaro_more"},   {"Lorvinta", "lorvinta_more"},
    {"Pramquist", "pramquist_more"}, {"Faltrine", "faltrine_more"},
};

// The name must match exactly, upper and lower case included. An unknown name gives an empty
// string, which callers take as "no companion tools".
QString companionTag(const QString &appName)
{
    for (const CompanionBrand &brand : kCompanionBrands) {
        if (appName == QLatin1String(brand.appName))
            return QString::fromLatin1(brand.tag);
    }
    return QString();
}

// The hosts of the companion pages are settings, so a brand of the family
// can name its own.
QString companionHost(const QString &key, const QString &fallback)
{
    // A setting of blanks alone counts as unset. The value is placed between the scheme and the
    // path, so it has to be a bare host name.
    const QString host = Config::instance()->getConfigValue(key).trimmed();
    return host.isEmpty() ? fallback : host;
}

void sendEvent(const char *name)
{
    GAnalytics::instance()->sendEvent(QString::fromLatin1(name));
}

} // namespace

// The parent is also kept as m_page, the area for the missing-file tip. It stays the one given
// here even if the row is later reparented, while setTitle() asks parentWidget() each time.
DownloadedOperateWd::DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadedOperateWd)
    , m_page(parent)
    , m_listItem(item)
    , m_fileId(fileId)
{
    m_showTimer.setInterval(kShowIntervalMs);

    m_ui->setupUi(this);
    // These two need the form, so they follow setupUi(). Besides hiding the badges they set the
    // flags setTitle() reads when it works out the free width.
    setSubtitleVisible(false);
    setQualityVisible(false);
    // Site titles are shown as they are, never as markup.
    m_ui->downloadedTitle->setTextFormat(Qt::PlainText);

    // The hover buttons start hidden to agree with m_hoverShown, which starts false.
    m_ui->downloadedStatus->hide();
    m_ui->downloadedPlayBtn->hide();
    m_ui->downloadedLocationBtn->hide();
    m_ui->downloadedMoreBtn->hide();
    // Keeps the play button on top where it overlaps the duration. Stacking works among siblings
    // only, so both must keep the same parent in the form.
    m_ui->downloadedDuration->stackUnder(m_ui->downloadedPlayBtn);
    m_ui->downloadedSnapshot->setMinimumSize(kSnapshotWidth, kSnapshotHeight);
    m_ui->downloadedSnapshot->setMaximumSize(kSnapshotWidth, kSnapshotHeight);

    setToolTips();

    // Lets the mouse reach what lies under the duration label, so the label does not swallow
    // clicks meant for the picture area.
    m_ui->downloadedDuration->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->widget_7->stackUnder(m_ui->downloadedPlayBtn);

    // The brand key is part of the hover images' file names, so a new brand needs its own
    // open_folder_h and more_h pictures in the resources.
    const QString brand = QString::fromLatin1(kBrandKey);
    m_ui->downloadedLocationBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:0;image:url(:/image/download_list_widget/open_folder_n.png);}"
                       "QPushButton:hover{image:url(:/image/download_list_widget/open_folder_h_%1.png);}")
            .arg(brand));
    m_ui->addBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:0;image:url(:/image/download_list_widget/tq_add_n.png);}"
                       "QPushButton:hover{image:url(:/image/download_list_widget/tq_add_h.png);}"));
    m_ui->downloadedMoreBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:0;image:url(:/image/download_list_widget/more_n.png);}"
                       "QPushButton:hover{image:url(:/image/download_list_widget/more_h_%1.png);}")
            .arg(brand));

    // The converter button stays hidden: its menu is reached by no user path
    // while the companion converter is not part of this build.
    m_ui->addBtn->hide();

    connect(m_ui->addBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onOlvetraMenuClicked);
    connect(m_ui->downloadedLocationBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onFileLocation);
    connect(m_ui->downloadedMoreBtn, &QPushButton::clicked, this, &DownloadedOperateWd::onMoreBtnClicked);
    // onPlay() is shared with the menu entry and the double click and reports no event itself. The
    // event goes out after it even when the file was missing, so it counts clicks, not started
    // plays.
    connect(m_ui->downloadedPlayBtn, &QPushButton::clicked, this, [this] {
        onPlay();
        sendEvent("file_play_click");
    });
    connect(&m_showTimer, &QTimer::timeout, this, &DownloadedOperateWd::onTimerShowTimeout);
    // Each picture hears its own transfer: an icon and a thumbnail of one
    // address share it and both show.
    m_thumbnail = new RowPicture(QSize(kSnapshotWidth, kSnapshotHeight), this);
    m_favicon = new RowPicture(QSize(kFaviconSide, kFaviconSide), this);
    // A null thumbnail is dropped and the label keeps what it shows. The icon's null pixmap is
    // passed on instead, because showFavicon() has a substitute for it.
    connect(m_thumbnail, &RowPicture::shown, this, [this](const QPixmap &pixmap) {
        if (!pixmap.isNull())
            showSnapshot(pixmap);
    });
    connect(m_favicon, &RowPicture::shown, this, &DownloadedOperateWd::showFavicon);
}

DownloadedOperateWd::~DownloadedOperateWd()
{
    if (m_showTimer.isActive())
        m_showTimer.stop();
    // The form object has no parent to delete it; the widgets it points to are children of the row
    // and go with the row.
    delete m_ui;
}

void DownloadedOperateWd::setPictureRetryDelayMs(int ms)
{
    RowPicture::setRetryDelayMs(ms);
}

void DownloadedOperateWd::setToolTips()
{
    m_ui->downloadedLocationBtn->setToolTip(smallLabelHtml(tr("Open File Location")));
    m_ui->downloadedMoreBtn->setToolTip(smallLabelHtml(tr("More")));
}

// Until an item is set, fileExists() is false, so play, folder, playlist and converter actions end
// in the missing-file tip.
void DownloadedOperateWd::setLibraryItem(LibraryItemPtr item)
{
    m_item = item;
}

// Changes the look only: an empty style sheet gives the number its inherited colour back. The
// stored state is not written here, and onStateChange() brings the look in line with it again.
void DownloadedOperateWd::setNewFile(bool isNew)
{
    m_ui->downloadedIndex->setStyleSheet(isNew ? QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText())
                                               : QString());
}

void DownloadedOperateWd::setDate(const QString &date)
{
    m_ui->downloadedDateLabel->setText(date);
}

void DownloadedOperateWd::setFileSize(const QString &size)
{
    m_ui->downloadedSizeLabel->setText(size);
}

void DownloadedOperateWd::setFormat(const QString &ext)
{
    // Upper-casing first makes "mp3" and "MP3" act alike, and the label shows the same spelling
    // for both.
    const QString upper = ext.toUpper();
    m_ui->downloadedFormatLabel->setText(upper);
    QString icon;
    if (upper == QLatin1String("MP3")) {
        m_ui->downloadedQuality->setStyleSheet(m_ui->downloadedQuality->styleSheet()
                                               + QStringLiteral("background:%1").arg(QLatin1String("rgba(14, 116, 200, 1)")));
        icon = QStringLiteral("audio.png");
    } else if (upper == QLatin1String("JPG")) {
        icon = QStringLiteral("image.png");
        m_ui->downloadedPlayBtn->setIcon(QIcon(QStringLiteral(":/image/downloaded_photo@2x.png")));
    } else {
        icon = QStringLiteral("video.png");
    }
    m_ui->label_4->setStyleSheet(QStringLiteral("border-image: url(:/image/download_list_widget/%1);").arg(icon));
}

// The menus compare this with the MEDIA_ constants when they choose their entries, so it has to be
// set before a menu opens.
void DownloadedOperateWd::setMediaLocation(int mediaLocation)
{
    m_mediaLocation = mediaLocation;
}

void DownloadedOperateWd::setIndex(int row)
{
    // Rows count from 0 and numbers from 1, padded to two digits: row 0 shows "01", row 8 shows
    // "09" and row 9 shows "10".
    const QString number = QString::number(row + 1);
    m_ui->downloadedIndex->setText(row < 9 ? QLatin1Char('0') + number : number);
}

void DownloadedOperateWd::setQualityVisible(bool visible)
{
    m_ui->downloadedQuality->setVisible(visible);
    // Kept apart from the label because isVisible() is also false while a parent is hidden, and
    // setTitle() may run before the page is shown. A title already set is not cut anew here; that
    // waits for the next setTitle() or resize.
    m_qualityShown = visible;
}

void DownloadedOperateWd::setQuality(const QString &quality)
{
    // Code 0 marks a text that came ready-made, so changeEvent() leaves it alone instead of
    // replacing it with a name built from an older code.
    m_qualityCode = 0;
    m_ui->downloadedQuality->setText(quality);
}

void DownloadedOperateWd::setQuality(int quality, bool audio)
{
    m_qualityCode = quality;
    m_qualityAudio = audio;
    m_ui->downloadedQuality->setText(QualityName::of(quality, audio));
}

void DownloadedOperateWd::setSubtitleVisible(bool visible)
{
    m_ui->downloadedSubtitle->setVisible(visible);
    m_subtitleShown = visible;
}

void DownloadedOperateWd::setLrcSubtitle()
{
    m_ui->downloadedSubtitle->setText(QStringLiteral("LRC"));
}

void DownloadedOperateWd::setDuration(const QString &duration)
{
    // A file without a play time gets no label. The show() at the end is needed because an earlier
    // call may have hidden it.
    if (duration.isEmpty() || duration == QLatin1String("00:00")) {
        m_ui->downloadedDuration->hide();
        return;
    }
    m_ui->downloadedDuration->setText(duration);
    m_ui->downloadedDuration->show();
}

void DownloadedOperateWd::setTitle(const QString &title)
{
    // The full title is kept because resizeEvent() cuts it again for the new width; starting from
    // the label's text would lose the part already cut off.
    m_title = title;
    const QFont font = m_ui->downloadedTitle->font();
    const int textWidth = textPixelWidth(title, font);
    QWidget *holder = parentWidget();
    // With a holder 900 wide, 900 - 365 leaves 535. A visible quality badge 40 wide takes 51 more,
    // leaving 484, so a title of 500 pixels is cut to 464, while one of 484 or less is shown
    // whole.
    int freeWidth = (holder ? holder->width() : width()) - kTitleReserve;
    if (m_qualityShown)
        freeWidth -= m_ui->downloadedQuality->width() + 11;
    if (m_subtitleShown)
        freeWidth -= m_ui->downloadedSubtitle->width() + 11;
    m_ui->downloadedTitle->setText(freeWidth < textWidth ? elideTextRight(title, font, freeWidth - 20) : title);
    // The tooltip carries the whole title, escaped, because it is built as HTML and a "<" in a
    // title would otherwise be read as markup.
    m_ui->downloadedTitle->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
}

void DownloadedOperateWd::showSnapshot(const QPixmap &pixmap)
{
    // A null pixmap has height 0, which would divide by zero in the next step.
    if (pixmap.height() == 0)
        return;
    // Scales to the full height and centres sideways. A 480 x 360 picture becomes 93 wide and
    // starts at x = 15, with grey bars beside it; a 2000 x 500 one becomes 280 wide and starts at
    // -78, so both sides are cropped.
    const int w = pixmap.width() * kSnapshotHeight / pixmap.height();
    const QPixmap scaled = pixmap.scaled(w, kSnapshotHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap canvas(kSnapshotWidth, kSnapshotHeight);
    canvas.fill(QColor(247, 247, 247));
    QPainter painter(&canvas);
    painter.drawPixmap((kSnapshotWidth - w) / 2, 0, scaled);
    // The painter must let go of the canvas before the label takes it.
    painter.end();
    m_ui->downloadedSnapshot->setPixmap(canvas);
}

void DownloadedOperateWd::showFavicon(const QPixmap &pixmap)
{
    // A site icon that is no picture (an error page, a format Qt cannot
    // read) leaves the globe: an empty label would show nothing at all.
    m_ui->downloadedFavicon->setPixmap(pixmap.isNull() ? QPixmap(QStringLiteral(":/image/downloading_logo.png"))
                                                       : pixmap);
}

void DownloadedOperateWd::setThumbnail(const QString &address)
{
    // Pictures come from pages and replies, and older rows may hold any
    // address: the engine fetches web addresses only.
    if (isWebAddress(address)) {
        // Only web pictures start the show timer; the picture of a local file relies on the shown
        // signal.
        startShowTimer();
        m_thumbnail->setAddress(address);
        return;
    }
    // The pages pass an image's own file: the user's, never removed here.
    if (!address.isEmpty())
        m_thumbnail->setLocalFile(address);
}

// Unlike the thumbnail, an icon is never taken from a local file: any other address leaves the
// label as it is.
void DownloadedOperateWd::setFavicon(const QString &address)
{
    if (!isWebAddress(address))
        return;
    startShowTimer();
    m_favicon->setAddress(address);
}

void DownloadedOperateWd::startShowTimer()
{
    // Starting a running QTimer restarts its interval, so without this check the second picture of
    // a row would put off the tick due for the first.
    if (!m_showTimer.isActive())
        m_showTimer.start();
}

void DownloadedOperateWd::onTimerShowTimeout()
{
    // Re-applies what was decoded once; the files are not read again.
    if (m_thumbnail->settled() && !m_thumbnail->address().isEmpty()) {
        if (!m_thumbnail->pixmap().isNull())
            showSnapshot(m_thumbnail->pixmap());
        ++g_snapshotShows;
    }
    if (m_favicon->settled()) {
        showFavicon(m_favicon->pixmap());
        ++g_faviconShows;
    }
    // The counters belong to all rows together: once each has reached 4, every timer stops at its
    // next tick. A row that starts its timer after that gets one tick, which still re-applies its
    // settled pictures, and then stops.
    if (g_snapshotShows > 3 && g_faviconShows > 3)
        m_showTimer.stop();
}

bool DownloadedOperateWd::fileExists() const
{
    return m_item && m_item->isFileExists();
}

void DownloadedOperateWd::showFileMissingTip()
{
    // Without a page the tip is placed over the row itself. The rectangle is in screen
    // coordinates, hence the mapping of the top left corner.
    QWidget *area = m_page ? m_page : this;
    AutoCloseFailedBox::showMessage(tr("File does not exist"), QRect(area->mapToGlobal(QPoint(0, 0)), area->size()),
                                    m_page, true);
}

void DownloadedOperateWd::makeCurrent()
{
    // An item that is not in a list has a null listWidget(). The row does not own the item, so the
    // item must outlive the row's use of it.
    if (m_listItem && m_listItem->listWidget())
        m_listItem->listWidget()->setCurrentItem(m_listItem);
}

void DownloadedOperateWd::onPlay()
{
    // The check comes first so that a missing file changes neither the list's selection nor the
    // new mark.
    if (!fileExists()) {
        showFileMissingTip();
        return;
    }
    makeCurrent();
    setNewFile(false);
    emit sPlayItem(m_fileId);
}

void DownloadedOperateWd::onFileLocation()
{
    sendEvent("file_location_click");
    if (!fileExists()) {
        showFileMissingTip();
        return;
    }
    setNewFile(false);
    emit sOpenFileLocation(m_fileId);
}

// Copying or opening the link needs no file on disk, so neither handler checks for one and both
// work after the file is gone.
void DownloadedOperateWd::onCopyLink()
{
    sendEvent("file_more_copy_click");
    setNewFile(false);
    emit sCopyLink(m_fileId);
}

void DownloadedOperateWd::onOpenLinkInBrowser()
{
    sendEvent("file_more_browse_click");
    setNewFile(false);
    emit sOpenLinkInBrowser(m_fileId);
}

// There is no file check, so an item whose file has vanished can still be removed. The row does
// not take itself out of the list; that is left to the receiver of the signal.
void DownloadedOperateWd::onDelete()
{
    sendEvent("file_more_delete_click");
    emit sRemoveItem(m_fileId);
}

void DownloadedOperateWd::onMenuClose()
{
}

void DownloadedOperateWd::onAddPlaylist()
{
    sendEvent("file_more_playlist_click");
    if (!fileExists()) {
        showFileMissingTip();
        return;
    }
    // The page hears of the addition only when addMusic() reports success. The new mark stays, as
    // nothing was played or opened.
    if (Playlist::instance()->addMusic(m_fileId, 1))
        emit sAddPlaylist(m_fileId);
}

QString DownloadedOperateWd::companionToolUrl(CompanionTool tool, const QString &appName)
{
    const QString tag = companionTag(appName);
    if (tag.isEmpty())
        return QString();
    // Both values go into one arg() call, which fills the markers in a single pass: a percent sign
    // in a configured host cannot be mistaken for the tag's marker.
    if (tool == LyricsFinder) {
        return QStringLiteral("https://%1/lyric-finder/?td=%2")
            .arg(companionHost(QStringLiteral("companion_lyrics_host"), QStringLiteral("www.fennoric.example")), tag);
    }
    return QStringLiteral("https://%1/marquell/?td=%2")
        .arg(companionHost(QStringLiteral("companion_tags_host"), QStringLiteral("www.marquell.example")), tag);
}

void DownloadedOperateWd::onOpenLrcLink()
{
    sendEvent("ad_click_more_Lyric");
    const QString url = companionToolUrl(LyricsFinder, AppInfo::instance()->appName());
    // trimMenu() already hides this entry for brands outside the family; the test covers calls
    // that reach the slot some other way. The same holds for onOpenMRQLink().
    if (!url.isEmpty())
        openUrlInBrowser(url);
}

void DownloadedOperateWd::onOpenMRQLink()
{
    sendEvent("ad_click_more_MRQ");
    const QString url = companionToolUrl(TagEditor, AppInfo::instance()->appName());
    if (!url.isEmpty())
        openUrlInBrowser(url);
}

void DownloadedOperateWd::onMoreBtnClicked()
{
    sendEvent("file_more_click");
    // pos() is relative to the button's parent, so the mapping has to go through that parent. If
    // the button moves to another container in the form, widget_2 must change here too.
    const QPoint pt = m_ui->widget_2->mapToGlobal(m_ui->downloadedMoreBtn->pos());
    onMenu(menuStartPoint(pt));
}

// Only hides entries, so it expects a menu with all of them showing. Each setter also fixes the
// height and the last call wins, so the order matters: an image loses the playlist entry, then
// play, and the tool links last if the brand has no tag.
void DownloadedOperateWd::trimMenu(DownloadedMenu *menu, int mediaLocation, const QString &appName)
{
    if (mediaLocation != MEDIA_AUDIO)
        menu->setAddPlaylistVisible(false);
    if (mediaLocation == MEDIA_IMAGE)
        menu->setPlayVisible(false);
    if (companionTag(appName).isEmpty())
        menu->setToolLinksVisible(false);
}

void DownloadedOperateWd::onMenu(QPoint pt)
{
    auto *menu = new DownloadedMenu(this);
    // The fitted size decides, before the items are trimmed.
    pt = keepMenuInWorkArea(pt - QPoint(9, 9), menu->sizeWithShadow());
    trimMenu(menu, m_mediaLocation, AppInfo::instance()->appName());
    menu->moveWithShadow(pt);
    menu->show();
    menu->activateWindow();
    menu->setFocus();

    // With the row as context object, the connection ends when the row is destroyed, so the lambda
    // cannot run on a dead row.
    connect(menu, &DownloadedMenu::sPlay, this, [this] {
        onPlay();
        sendEvent("file_more_play_click");
    });
    connect(menu, &DownloadedMenu::sFileLocation, this, &DownloadedOperateWd::onFileLocation);
    connect(menu, &DownloadedMenu::sCopyLink, this, &DownloadedOperateWd::onCopyLink);
    connect(menu, &DownloadedMenu::sOpenLink, this, &DownloadedOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadedMenu::sDelete, this, &DownloadedOperateWd::onDelete);
    connect(menu, &DownloadedMenu::sClose, this, &DownloadedOperateWd::onMenuClose);
    connect(menu, &DownloadedMenu::sAddPlaylist, this, &DownloadedOperateWd::onAddPlaylist);
    connect(menu, &DownloadedMenu::sOpenLinkMRQ, this, &DownloadedOperateWd::onOpenMRQLink);
    connect(menu, &DownloadedMenu::sOpenLinkLrc, this, &DownloadedOperateWd::onOpenLrcLink);
}

void DownloadedOperateWd::onOlvetraMenuClicked()
{
    const QPoint pt = m_ui->widget_6->mapToGlobal(m_ui->addBtn->pos());
    onOlvetroMenu(menuStartPoint(pt));
}

void DownloadedOperateWd::onOlvetroMenu(QPoint pt)
{
    auto *menu = new OlvetraMenu(this);
    connect(menu, &OlvetraMenu::sAddConverter, this, &DownloadedOperateWd::onOlvetraMenu);
    // As in onMenu(), the place is worked out from the size before an entry is hidden.
    pt = keepMenuInWorkArea(pt - QPoint(85, 9), menu->sizeWithShadow());
    if (m_mediaLocation == MEDIA_AUDIO)
        menu->setMergerVisible(false);
    menu->moveWithShadow(pt);
    menu->show();
    menu->activateWindow();
    menu->setFocus();
}

// The index is a position in kTypes, so the table's order has to match the numbers OlvetraMenu
// emits: 2 gives "video_trimmer". An index outside 0 to 3 gives an empty type, with the path still
// filled in.
QJsonObject DownloadedOperateWd::handOffMessage(int index, const QString &filePath)
{
    static const char *const kTypes[] = {"video_converter", "video_compressor", "video_trimmer", "video_merger"};
    const QString type = index >= 0 && index < 4 ? QString::fromLatin1(kTypes[index]) : QString();
    return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("filePath"), filePath}};
}

void DownloadedOperateWd::onOlvetraMenu(int index)
{
    if (!fileExists()) {
        showFileMissingTip();
        return;
    }
    makeCurrent();
    setNewFile(false);
    IPCClient *client = IPCClient::instance();
    // m_item can be used without a null check here because fileExists() above is false for a null
    // item.
    client->sendData(handOffMessage(index, m_item->path));
    // The window steps aside for the converter only when the converter got
    // the file; with nobody listening the user keeps the window.
    if (client->lastSendWritten() && g_mainWindow)
        g_mainWindow->hide();
}

// Takes the id of any changed item and ignores all but its own. If the library no longer has the
// item, the row keeps its present look.
void DownloadedOperateWd::onStateChange(int fileId)
{
    if (fileId != m_fileId)
        return;
    const LibraryItemPtr item = DataManage::instance()->getItem(fileId, false);
    if (!item)
        return;
    setNewFile(item->isNewFile());
}

// Any mouse button counts, so a right click emits sClickedItem besides the sRightClickedItem of
// contextMenuEvent(). The base class ignores the press, which lets it travel on to the parent.
void DownloadedOperateWd::mousePressEvent(QMouseEvent *event)
{
    setNewFile(false);
    emit sClickedItem(m_fileId);
    QWidget::mousePressEvent(event);
}

void DownloadedOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlay();
    QWidget::mouseDoubleClickEvent(event);
}

// Enter, leave and event() all change the buttons through here, so m_hoverShown stays in step with
// them. The converter button is only ever hidden, never brought back by hovering.
void DownloadedOperateWd::showHovered(bool hovered)
{
    m_hoverShown = hovered;
    m_ui->downloadedPlayBtn->setVisible(hovered);
    m_ui->downloadedLocationBtn->setVisible(hovered);
    m_ui->downloadedMoreBtn->setVisible(hovered);
    if (!hovered)
        m_ui->addBtn->hide();
}

void DownloadedOperateWd::enterEvent(QEvent *event)
{
    showHovered(true);
    QWidget::enterEvent(event);
}

void DownloadedOperateWd::leaveEvent(QEvent *event)
{
    showHovered(false);
    QWidget::leaveEvent(event);
}

bool DownloadedOperateWd::event(QEvent *event)
{
    // The base deletes the row on a deferred deletion (deleteLater), and a
    // handler it runs may delete it too: no member is read once it is gone.
    const QPointer<QWidget> alive(this);
    const bool handled = QWidget::event(event);
    if (!alive)
        return handled;
    // The base call above has already run enterEvent() or leaveEvent(), so m_hoverShown is up to
    // date when it is read. An empty result leaves the buttons as they are.
    if (const std::optional<bool> hovered = RowHover::hoveredAfter(this, event, m_hoverShown))
        showHovered(*hovered);
    return handled;
}

void DownloadedOperateWd::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

void DownloadedOperateWd::resizeEvent(QResizeEvent *event)
{
    setTitle(m_title);
    QWidget::resizeEvent(event);
}

void DownloadedOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    setNewFile(false);
    emit sRightClickedItem(m_fileId);
    // This menu opens at the pointer, the more button's at the button; both positions pass through
    // menuStartPoint() and onMenu().
    onMenu(menuStartPoint(event->globalPos()));
}

void DownloadedOperateWd::changeEvent(QEvent *event)
{
    // Only the tooltips and a quality name built from a code depend on the language. The other
    // texts were handed in by setters and stay until they are set again.
    if (event->type() == QEvent::LanguageChange) {
        setToolTips();
        if (m_qualityCode > 0)
            m_ui->downloadedQuality->setText(QualityName::of(m_qualityCode, m_qualityAudio));
        return;
    }
    QWidget::changeEvent(event);
}
