/*
 * Runs the player bar: button clicks, slider moves and playlist notices become calls on the play
 * queue and the media player, and their signals update what is shown. The queue chooses a track
 * and announces it; loadMedia() hands it to the player, whose state, position, status and error
 * reports flow back to the controls, the saved state and the queue. m_playWanted tells whether the
 * loaded track is meant to sound and m_fault why it failed; together they decide what an error, a
 * removal or a press on play does. Covers arrive later and are matched by request id.
 */
#include "player/PlayerWidget.h"
#include "ui_PlayerWidget.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "player/MediaPlayerControl.h"
#include "widgets/AutoCloseFailedBox.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QStyleOption>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace {
// Holds until a restored state brings its own volume through onCurrentMediaShow().
constexpr int kDefaultVolume = 50;

// The pattern needs one %1, which takes the brand key: with a key "x", "player_play_%1.png"
// becomes "player_play_x.png".
QString brandImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(appBrandKey());
}
} // namespace

// The new player has no parent yet; the constructor this one delegates to adopts it.
PlayerWidget::PlayerWidget(QWidget *parent)
    : PlayerWidget(new QtMediaPlayerControl, parent)
{
}

// Takes ownership of player, which becomes a child of the widget and is deleted with it.
PlayerWidget::PlayerWidget(MediaPlayerControl *player, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PlayerWidget)
    , m_player(player)
{
    m_player->setParent(this);
    init();
}

// The connections are made before the queue is filled and the saved state restored, because the
// queue answers by signals and one sent earlier would be lost.
void PlayerWidget::init()
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_list = new LPlayerList(this);

    connect(m_list, &LPlayerList::playbackModeChanged, this, &PlayerWidget::onPlaybackModeChanged);
    connect(m_list, &LPlayerList::currentMediaChanged, this, &PlayerWidget::onCurrentMediaChanged);
    connect(m_list, &LPlayerList::currentMediaShow, this, &PlayerWidget::onCurrentMediaShow);
    connect(m_list, &LPlayerList::sUpdatePlayerThumbnail, this, &PlayerWidget::onUpdatePlayerThumbnail);
    connect(m_player, &MediaPlayerControl::durationChanged, this, &PlayerWidget::onDurationChanged);
    connect(m_player, &MediaPlayerControl::positionChanged, this, &PlayerWidget::onPositionChanged);
    connect(m_player, &MediaPlayerControl::stateChanged, this, &PlayerWidget::onStateChanged);
    connect(m_player, &MediaPlayerControl::mediaStatusChanged, this, &PlayerWidget::onMediaStatusChanged);
    // The string form is resolved at run time, so onMediaError must stay a slot with exactly this
    // signature: after a rename the code still compiles and the connection fails with a warning.
    connect(m_player, SIGNAL(error(QMediaPlayer::Error)), this, SLOT(onMediaError(QMediaPlayer::Error)));
    connect(m_ui->playwd_recyclebtn, SIGNAL(clicked()), this, SLOT(onRecycleBtnClicked()));
    connect(m_ui->playwd_playbtn, SIGNAL(clicked()), this, SLOT(onPlayBtnClicked()));
    connect(m_ui->playwd_prebtn, &QPushButton::clicked, this, &PlayerWidget::onPlayPre);
    connect(m_ui->playwd_nextbtn, &QPushButton::clicked, this, &PlayerWidget::onPlayNext);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sFocus, this, &PlayerWidget::playlistShow);
    connect(m_ui->playwd_playlistbtn, &FocusButton::sUnfocus, this, &PlayerWidget::playlistHide);
    connect(m_ui->playwd_voicebtn, &QPushButton::clicked, this, &PlayerWidget::sVoiceCtrlClicked);
    connect(m_ui->playwd_progessbar, &QSlider::sliderReleased, this, &PlayerWidget::onSliderMoved);
    connect(m_ui->playwd_progessbar, &QSlider::sliderPressed, this, &PlayerWidget::onSliderPressed);
    connect(m_ui->playwd_progessbar, &LSlider::clickvValueChanged, this, &PlayerWidget::onClickvValueChanged);
    Playlist *playlist = Playlist::instance();
    connect(playlist, &Playlist::sCurrentMediaChanged, this, &PlayerWidget::onPlaylistCurrentMediaChanged);
    connect(playlist, &Playlist::sCurrentMediaStateChanged, this, &PlayerWidget::onCurrentMediaStateChanged);
    connect(playlist, &Playlist::sRemoveMusic, this, &PlayerWidget::onRemoveMusic);
    connect(playlist, &Playlist::sClearMusics, this, &PlayerWidget::onClearMusics);
    connect(playlist, &Playlist::sRefreshMusics, this, &PlayerWidget::onRefreshMusics);
    connect(playlist, &Playlist::sAddMusic, this, &PlayerWidget::onAddMusic);

    m_ui->playwd_progessbar->setEnabled(false);
    m_list->setPlaybackMode(LPlayerList::Loop);
    m_player->setVolume(kDefaultVolume);
    m_progressTimer = new QTimer(this);
    m_progressTimer->start(kProgressIntervalMs);
    connect(m_progressTimer, SIGNAL(timeout()), this, SLOT(onTimeout()));
    m_list->setMusics(playlist->getMusics(1));
    // A negative index asks for the saved state instead of starting a track. cueFirstTrack() then
    // steps in if no record became current.
    m_list->play(-1);
    cueFirstTrack();

    updateControls();
    languageChanged();
    // Added to the form's own sheet, so the rules already there are kept. The played part and the
    // handle both take the accent colour.
    m_ui->widget_3->setStyleSheet(
        m_ui->widget_3->styleSheet()
        + QStringLiteral("QSlider#playwd_progessbar::add-page:Horizontal { background-color: #E6E6E8; height:1px; }"
                         "QSlider#playwd_progessbar::sub-page:Horizontal { background-color: %1; height:1px; "
                         "border-radius: 1px; }"
                         "QSlider#playwd_progessbar::groove:Horizontal { background: transparent; height:2px; "
                         "border-radius: 1px; }"
                         "QSlider#playwd_progessbar::handle:Horizontal { background: %2; width:10px; height:30px; "
                         "margin: -4px 0px -4px 0px; border-radius: 5px; }")
              .arg(AppColor::accent(), AppColor::accent()));
    registerLanguageNotify();
}

// The workers stop while the form still exists, since the timer's slot uses it.
PlayerWidget::~PlayerWidget()
{
    stopWorkers();
    delete m_ui;
}

void PlayerWidget::stopWorkers()
{
    m_list->stopThread();
    if (m_progressTimer->isActive())
        m_progressTimer->stop();
}

// Draws the widget through its style, so that a style sheet's background and border apply to this
// QWidget subclass.
void PlayerWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// The title is elided to a pixel width, so it has to be cut again for the new size.
void PlayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTitleText();
}

// Leaves the progress timer running; stopWorkers() is what ends both.
void PlayerWidget::closeEvent(QCloseEvent *event)
{
    m_list->stopThread();
    QWidget::closeEvent(event);
}

// Cuts the largest centred square out of the picture before scaling, so a cover is cropped and not
// squeezed: for 160x90 the side is 90 and the cut starts at x = 35, y = 0. A null pixmap empties
// the label.
void PlayerWidget::setThumbnail(const QPixmap &pixmap)
{
    if (pixmap.isNull()) {
        m_ui->thumbnailLab->clear();
        return;
    }
    const int side = qMin(pixmap.width(), pixmap.height());
    const QPixmap square =
        pixmap.copy((pixmap.width() - side) / 2, (pixmap.height() - side) / 2, side, side);
    m_ui->thumbnailLab->setPixmap(square.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The queue learns of the new volume with the next position report, when onPositionChanged()
// passes it to saveState().
void PlayerWidget::onChangeCurrentVolume(int val)
{
    m_player->setVolume(val);
}

// With a single track there is no other to move to, so a click does nothing, although
// updateControls() enables the button from one track on.
void PlayerWidget::onPlayNext()
{
    if (m_list->count() > 1)
        m_list->nextMedia(true);
}

void PlayerWidget::onPlayPre()
{
    if (m_list->count() > 1)
        m_list->preMedia(true);
}

// Polls the player because onStateChanged() does not enable or disable the slider, and
// updateControls() leaves it alone in shuffle mode.
void PlayerWidget::onTimeout()
{
    m_ui->playwd_progessbar->setEnabled(m_player->state() != QMediaPlayer::StoppedState);
}

// An answer to an earlier request carries another id and is dropped, so a slow fetch cannot
// replace the present track's cover.
void PlayerWidget::onUpdateImage(int callbackId, QImage img)
{
    if (callbackId == m_imageRequestId)
        setThumbnail(QPixmap::fromImage(img));
}

// Appending comes first so that playByFileId() finds a record even when the queue did not hold the
// file.
void PlayerWidget::onPlaylistCurrentMediaChanged(int fileId, QString title, QString filePath)
{
    m_list->appendIfAbsent(fileId, title, filePath);
    m_list->playByFileId(fileId);
    DataManage::instance()->setFileState(fileId, FILE_SEEN);
}

// States other than Playing pause the player, but just for the current file: a notice about
// another one must not silence the loaded track.
void PlayerWidget::onCurrentMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    DataManage::instance()->setFileState(fileId, FILE_SEEN);
    if (state == Playlist::Playing) {
        m_list->playByFileId(fileId);
    } else if (m_list->isCurrent(fileId)) {
        // Without this, removing the paused track would start the one after it.
        m_playWanted = false;
        m_player->pause();
    }
}

// Loading null media also clears m_fault, so a failed track's message goes with it. The title is
// the caller's to clear, and before the call, because loadMedia() redraws it.
void PlayerWidget::emptyPlayer()
{
    m_playWanted = false;
    m_player->stop();
    loadMedia(QMediaContent(), false);
    // No track, no cover: nor may an answer still on its way for the track
    // that went bring one back.
    forgetCover();
}

// A cover can be pending as a fetch or as a decode. The decode is cancelled; the fetch runs on,
// but with m_imageRequestId reset its answer no longer matches in onUpdateImage().
void PlayerWidget::forgetCover()
{
    m_imageRequestId = -1;
    // The earlier track's cover, waiting for a decoder, is nobody's now.
    PictureLater::instance()->cancel(m_coverDecodeId);
    m_coverDecodeId = -1;
    setThumbnail(QPixmap());
}

void PlayerWidget::onRemoveMusic(int fileId)
{
    // The current track can go while the bar is stopped or paused (the
    // library drops a file deleted outside the program): the one after it
    // is then only loaded, as no one asked for music.
    const bool wasCurrent = m_list->isCurrent(fileId);
    // Read before the removal, which may start the following track and thereby set m_playWanted
    // through onCurrentMediaChanged().
    const bool playing = m_playWanted;
    m_list->removeByFileId(fileId, playing);
    if (m_list->count() == 0) {
        m_title.clear();
        emptyPlayer();
        // No file is current any more, hence the id -1.
        Playlist::instance()->notifyMediaStateChanged(-1, Playlist::Stopped);
        updateTitleText();
    } else if (wasCurrent && !playing) {
        // The queue has only moved its current record on; the player still holds the removed track
        // until this loads the new one.
        cueCurrentTrack();
    }
    updateControls();
}

// m_title is cleared before emptyPlayer(), whose redraw then already shows the "No music" text.
void PlayerWidget::onClearMusics(int categoryId)
{
    Q_UNUSED(categoryId)
    m_title.clear();
    m_list->clear();
    emptyPlayer();
    Playlist::instance()->notifyMediaStateChanged(-1, Playlist::Stopped);
    updateControls();
    updateTitleText();
}

void PlayerWidget::onRefreshMusics(int categoryId)
{
    m_list->clear();
    m_list->setMusics(Playlist::instance()->getMusics(categoryId));
    // The old index counted in the old list. With no current record, the play button starts the
    // first one and the next added track makes cueFirstTrack() load it.
    m_list->resetCurrentIndex();
    updateControls();
}

// The record is looked up by its playlist id, not its file id; an id without a record adds
// nothing. When no record was current, the first one is then loaded but not started.
void PlayerWidget::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistRecordPtr record = Playlist::instance()->getMusicByPlaylistId(playlistId);
    if (!record)
        return;
    m_list->appendMusic(record);
    cueFirstTrack();
}

// Leaves a current record, such as a restored one, alone. On an empty queue cue(0) fails and
// nothing is loaded.
void PlayerWidget::cueFirstTrack()
{
    if (m_list->currentIndex() >= 0 || !m_list->cue(0))
        return;
    cueCurrentTrack();
}

void PlayerWidget::cueCurrentTrack()
{
    const PlaylistRecordPtr music = m_list->currentMusic();
    if (!music)
        return;
    // The new length is unknown until the player reports it, and the earlier track's must not
    // scale the slider meanwhile.
    m_duration = 0;
    // A position the last run left belongs to the track that was loaded.
    m_restoredPosition = 0;
    loadMedia(QMediaContent(QUrl::fromLocalFile(music->path)), false);
    m_title = music->title;
    updateTitleText();
    updateControls();
}

// Loads in this class go through here, which keeps m_playWanted and m_fault in step with the media
// the player holds. With play false, or with null media, nothing is started.
void PlayerWidget::loadMedia(const QMediaContent &media, bool play)
{
    // Set first: a player may report a bad file while it loads it.
    m_playWanted = play;
    m_fault = TrackFault::None;
    m_player->setMedia(media);
    if (play && !media.isNull())
        m_player->play();
    // Removes the earlier fault's text, or shows a fault that was reported during the load itself.
    showTime();
}

// Notes the fault on the record and in the bar, then hands over to the queue if the track was
// meant to play.
void PlayerWidget::onMediaError(QMediaPlayer::Error error)
{
    if (error == QMediaPlayer::NoError)
        return;
    qDebug() << "[PlayerWidget] media error" << error;
    const PlaylistRecordPtr music = m_list->currentMusic();
    // One answer per load: a player may report the same bad file again
    // when it is asked to play it.
    if (!music || m_fault != TrackFault::None)
        return;
    // onPlayBtnClicked() sets this back when the user asks for another try.
    music->playable = false;
    m_fault = QFile::exists(music->path) ? TrackFault::Unplayable : TrackFault::Missing;
    showTime();
    // A track that was only loaded (cued at start, or the one the last run
    // left) stays, saying why; the queue moves on only from one the user
    // or the queue started.
    if (!m_playWanted)
        return;
    // Lower-cased first, so "Song.M4A" matches too.
    if (music->path.toLower().endsWith(QLatin1String(".m4a"))) {
        const QPoint corner = mapToGlobal(geometry().topLeft()) - QPoint(0, 300);
        AutoCloseFailedBox::showMessage(tr("M4A audio is not supported on %1").arg(AppInfo::instance()->appName()),
                                        QRect(corner, size()), this, true);
    }
    // A failed track is treated like one that ended, so the play mode decides what follows.
    m_list->mediaEnded();
}

// Buffered media ends the queue's backward state; a track that fails before it has buffered leaves
// that state set.
void PlayerWidget::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia)
        m_list->mediaEnded();
    else if (status == QMediaPlayer::BufferedMedia)
        m_list->clearBackward();
}

// The images are names below :/image/. The call replaces the button's whole sheet, so the shape
// rules have to be repeated in it.
void PlayerWidget::setModeButtonStyle(QPushButton *button, const QString &image, const QString &disabledImage,
                                      const QString &hoverImage)
{
    button->setStyleSheet(QStringLiteral("QPushButton{border-radius:10px;background:transparent;"
                                         "image:url(:/image/%1);}"
                                         "QPushButton:disabled{image:url(:/image/%2);}"
                                         "QPushButton:hover{image:url(:/image/%3);}")
                              .arg(image, disabledImage, hoverImage));
}

// Besides answering the queue's signal, it is called by languageChanged() to translate the tooltip
// and by onCurrentMediaShow() to show the restored mode. A number that names no mode leaves the
// button as it was.
void PlayerWidget::onPlaybackModeChanged(LPlayerList::PlaybackMode mode)
{
    QString name;
    switch (mode) {
    case LPlayerList::Loop:
        setModeButtonStyle(m_ui->playwd_recyclebtn, QStringLiteral("player_recycle.png"),
                           QStringLiteral("player_recycle-disable.png"), brandImage("player_recycle_h_%1.png"));
        name = tr("Loop");
        break;
    case LPlayerList::Shuffle:
        setModeButtonStyle(m_ui->playwd_recyclebtn, QStringLiteral("player_random.png"),
                           QStringLiteral("player_random-disable.png"), brandImage("player_random_h_%1.png"));
        name = tr("Shuffle");
        break;
    case LPlayerList::Repeat:
        setModeButtonStyle(m_ui->playwd_recyclebtn, QStringLiteral("player_recycle-1.png"),
                           QStringLiteral("player_recycle-1-disable.png"), brandImage("player_recycle-1_h_%1.png"));
        name = tr("Repeat");
        break;
    default:
        return;
    }
    m_ui->playwd_recyclebtn->setToolTip(smallLabelHtml(name));
}

// The queue's request to start a track. Null media still marks the file as seen, but the loaded
// track stays.
void PlayerWidget::onCurrentMediaChanged(int fileId, QMediaContent mdeia, QString title)
{
    DataManage::instance()->setFileState(fileId, FILE_SEEN);
    if (mdeia.isNull())
        return;
    loadMedia(mdeia, true);
    // Replaces the earlier track's length. If the player does not know the new one yet,
    // onDurationChanged() brings it later.
    m_duration = m_player->duration();
    m_title = title;
    updateTitleText();
    updateControls();
}

// Scales a position to the slider: 30000 ms of 120000 ms gives a quarter of kSliderRange, with
// fractions cut off. An unknown length gives 0 and avoids a division by zero.
int PlayerWidget::sliderValueFor(qint64 position) const
{
    if (m_duration <= 0)
        return 0;
    return int(double(position) / double(m_duration) * kSliderRange);
}

// Shows the track of the last run without starting it. Here duration is the saved position and
// allDuration the track's length: 30000 and 120000 put the handle at a quarter of the slider.
void PlayerWidget::onCurrentMediaShow(QMediaContent mdeia, QString title, int duration, int allDuration,
                                      int playmode, int volume)
{
    if (mdeia.isNull())
        return;
    m_title = title;
    updateTitleText();
    loadMedia(mdeia, false);
    // Set after the load, during which the player may report a length or a stop that would
    // overwrite it.
    m_duration = allDuration;
    m_restoredPosition = duration;
    m_ui->playwd_progessbar->setValue(sliderValueFor(m_restoredPosition));
    m_player->setPosition(m_restoredPosition);
    m_player->setVolume(volume);
    onPlaybackModeChanged(LPlayerList::PlaybackMode(playmode));
    QTimer::singleShot(kRestoreNoticeMs, this, &PlayerWidget::onRereshRecordDuration);
}

// Runs a while after the restore, because onDurationChanged() resets the time text to position 0
// when the player reports the length. If another track was cued meanwhile, m_restoredPosition is 0
// again.
void PlayerWidget::onRereshRecordDuration()
{
    updateTimeText(m_restoredPosition);
    emit notifyHistoryVolume(m_player->volume());
}

void PlayerWidget::onDurationChanged(qint64 duration)
{
    m_duration = duration;
    // The position shown is 0 until the next position report.
    updateTimeText(0);
}

// While the user holds the handle, playback must not pull it away and no state is saved; the time
// text runs on. The casts to int are wide enough for about 24 days in milliseconds.
void PlayerWidget::onPositionChanged(qint64 position)
{
    if (!m_sliderPressed) {
        m_ui->playwd_progessbar->setValue(sliderValueFor(position));
        m_list->saveState(int(position), int(m_duration), m_player->volume());
    }
    updateTimeText(position);
}

// The tooltip is taken from the player and not from the images given, so the player must already
// be in its new state when this is called.
void PlayerWidget::setPlayButtonStyle(const QString &image, const QString &hoverImage)
{
    m_ui->playwd_playbtn->setStyleSheet(QStringLiteral("QPushButton#playwd_playbtn{background:transparent;"
                                                       "image:url(:/image/%1);}"
                                                       "QPushButton#playwd_playbtn:hover{image:url(:/image/%2);}"
                                                       "QPushButton#playwd_playbtn:disabled{"
                                                       "image:url(:/image/player_play-disable.png);}")
                                            .arg(image, hoverImage));
    m_ui->playwd_playbtn->setToolTip(
        smallLabelHtml(m_player->state() == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play")));
}

void PlayerWidget::onStateChanged(QMediaPlayer::State state)
{
    const int fileId = m_list->currentFileId();
    switch (state) {
    case QMediaPlayer::PlayingState:
        setPlayButtonStyle(brandImage("player_pause_%1.png"), brandImage("player_hoverpause_%1.png"));
        Playlist::instance()->notifyMediaStateChanged(fileId, Playlist::Playing);
        break;
    case QMediaPlayer::PausedState:
        setPlayButtonStyle(brandImage("player_play_%1.png"), brandImage("player_hoverplay_%1.png"));
        Playlist::instance()->notifyMediaStateChanged(fileId, Playlist::Paused);
        break;
    case QMediaPlayer::StoppedState:
        setPlayButtonStyle(brandImage("player_play_%1.png"), brandImage("player_hoverplay_%1.png"));
        // With a length of 0, sliderValueFor() returns 0 and seekToSlider() does nothing until a
        // length is set again.
        m_duration = 0;
        m_ui->playwd_progessbar->setValue(0);
        updateTimeText(0);
        Playlist::instance()->notifyMediaStateChanged(fileId, Playlist::Stopped);
        break;
    }
}

// The cases are tried in order: with no current record the first one starts, a playing track
// pauses, a failed one is loaded anew, and any other, whether cued, restored or paused, plays.
void PlayerWidget::onPlayBtnClicked()
{
    if (m_list->currentIndex() < 0) {
        m_list->play(0);
    } else if (m_player->state() == QMediaPlayer::PlayingState) {
        m_playWanted = false;
        m_player->pause();
    } else if (m_fault != TrackFault::None) {
        // The loaded track failed: it is loaded again (its file may be
        // back); failing again, the queue moves on as from a played track.
        if (const PlaylistRecordPtr music = m_list->currentMusic()) {
            // Takes back the mark from onMediaError(). loadMedia() resets m_fault, without which a
            // second failure would be ignored there.
            music->playable = true;
            loadMedia(QMediaContent(QUrl::fromLocalFile(music->path)), true);
        }
    } else {
        // Set before play(), so that an error reported during the call already moves the queue on.
        m_playWanted = true;
        m_player->play();
    }
}

// Steps from Loop to Shuffle to Repeat and back to Loop. The button's look is not set here but
// follows from the queue's playbackModeChanged signal.
void PlayerWidget::onRecycleBtnClicked()
{
    switch (m_list->playbackMode()) {
    case LPlayerList::Loop:
        m_list->setPlaybackMode(LPlayerList::Shuffle);
        break;
    case LPlayerList::Shuffle:
        m_list->setPlaybackMode(LPlayerList::Repeat);
        break;
    case LPlayerList::Repeat:
        m_list->setPlaybackMode(LPlayerList::Loop);
        break;
    default:
        m_list->setPlaybackMode(LPlayerList::Repeat);
        break;
    }
    // On leaving shuffle mode this brings the slider up to date, which shuffle had skipped.
    updateControls();
}

// Connected to sliderReleased, so it seeks once at the end of a drag and not on the way.
void PlayerWidget::onSliderMoved()
{
    seekToSlider(m_ui->playwd_progessbar->value());
}

// Until seekToSlider() clears the flag, position reports neither move the handle nor save the
// state.
void PlayerWidget::onSliderPressed()
{
    m_sliderPressed = true;
}

void PlayerWidget::onClickvValueChanged(int val)
{
    // Moves the handle at once instead of waiting for the player's next position report.
    m_ui->playwd_progessbar->setValue(val);
    seekToSlider(val);
}

// The reverse of sliderValueFor(): half of kSliderRange on a 200000 ms track gives 100000 ms. The
// full range gives 200000, which is the end and is pulled back by kEndSeekMarginMs; on a track
// shorter than that margin the target becomes 0. Without a known length there is nothing to seek
// in.
void PlayerWidget::seekToSlider(int value)
{
    if (m_duration <= 0)
        return;
    qint64 target = qint64(double(value) / kSliderRange * double(m_duration));
    // A seek to the very end lands half a second before it.
    if (target == m_duration)
        target = qMax<qint64>(0, m_duration - kEndSeekMarginMs);
    // Cleared before the seek, so the position report that follows it can move the handle again.
    m_sliderPressed = false;
    m_player->setPosition(target);
}

void PlayerWidget::onUpdatePlayerThumbnail(int fileId)
{
    loadThumbnail(fileId);
}

// The caller has to keep the returned id in m_imageRequestId, or onUpdateImage() will drop the
// answer.
int PlayerWidget::requestCover(const QString &url)
{
    // Answered to the player alone, by id.
    return Search::instance()->requestImage(url, this, [this](int id, const QImage &image, const QString &) {
        onUpdateImage(id, image);
    });
}

// Tries the cached file first and fetches the cover when there is none. Without an item or a valid
// address the empty place left by forgetCover() stays.
void PlayerWidget::loadThumbnail(int fileId)
{
    // Whatever this track shows, an answer still on its way for an earlier
    // one is no longer wanted: it would put that track's picture, or the
    // empty picture of a failed fetch, over this one's. The earlier track's
    // cover goes at once: a track without a cover, or whose cover is still
    // being fetched, shows the empty place.
    forgetCover();
    const LibraryItemPtr item = DataManage::instance()->getItem(fileId, false);
    if (!item)
        return;
    const QString url = item->snapshot;
    if (!isValidUrl(url))
        return;
    const QString path = StoragePath::snapshotPath(url);
    if (!QFile::exists(path)) {
        m_imageRequestId = requestCover(url);
        return;
    }
    // Decoded off the GUI thread at twice the size shown; a cached file
    // that is refused or no picture leaves the cache and is fetched again.
    m_coverDecodeId = PictureLater::instance()->load(
        path, QSize(96, 96), Qt::KeepAspectRatioByExpanding, this,
        [this, url](int id, const QImage &image, PictureLoader::Verdict verdict) {
            // A decode begun for an earlier track has another id and must not touch this one's
            // cover or request.
            if (id != m_coverDecodeId)
                return;
            m_coverDecodeId = -1;
            // (A picture no decoder could take, given up for this run, is
            // kept and not fetched: the empty place shows.)
            if (image.isNull() && verdict != PictureLoader::Later)
                m_imageRequestId = requestCover(url);
            else
                setThumbnail(QPixmap::fromImage(image));
        },
        PictureLoader::DropBadFile);
}

// In shuffle mode it ends after the two buttons: the slider is then left to onTimeout(), and an
// empty queue does not empty the player here.
void PlayerWidget::updateControls()
{
    const bool hasMusic = m_list->count() > 0;
    m_ui->playwd_prebtn->setEnabled(hasMusic);
    m_ui->playwd_nextbtn->setEnabled(hasMusic);
    if (m_list->playbackMode() == LPlayerList::Shuffle)
        return;
    if (hasMusic) {
        m_ui->playwd_progessbar->setEnabled(m_player->state() != QMediaPlayer::StoppedState);
    } else {
        emptyPlayer();
        m_ui->playwd_progessbar->setEnabled(false);
    }
}

void PlayerWidget::updateTitleText()
{
    // The time needs about 95 pixels; a fault's text in its place may need
    // more.
    m_ui->playwd_musictime->ensurePolished();
    // The label is polished first so that its hint reflects the style sheet's font. In a container
    // 400 pixels wide, a hint of 60 gives max(95, 78) = 95 and leaves the title 305; a fault text
    // with a hint of 120 takes 138 and leaves 262.
    const int timeRoom = qMax(95, m_ui->playwd_musictime->sizeHint().width() + 18);
    const int available = m_ui->play_pregress_container->width() - timeRoom;
    const QString text = m_title.isEmpty() ? tr("No music") : m_title;
    const QFont font = m_ui->playwd_musictitle->font();
    // Measures m_title and not the "No music" text, so that placeholder is shown whole.
    if (textPixelWidth(m_title, font) > available) {
        m_ui->playwd_musictitle->setText(elideTextRight(m_title, font, available));
        // The tooltip is built as HTML, so the title is escaped: a "<" in it would otherwise be
        // read as markup.
        m_ui->playwd_musictitle->setToolTip(smallLabelHtml(m_title.toHtmlEscaped()));
    } else {
        m_ui->playwd_musictitle->setText(text);
        m_ui->playwd_musictitle->setToolTip(QString());
    }
}

// Hours appear from one hour on: 65000 gives "01:05" and 3661000 gives "01:01:01". Negative values
// and those of a day or more, which a QTime cannot hold, give an empty string.
QString PlayerWidget::formatTime(qint64 ms)
{
    if (ms < 0 || ms >= 24LL * 3600 * 1000)
        return QString();
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms));
    return time.toString(time.hour() == 0 ? QStringLiteral("mm:ss") : QStringLiteral("HH:mm:ss"));
}

// Position 65000 in a track of 200000 ms gives "01:05/03:20 ". The text is stored even while a
// fault hides it.
void PlayerWidget::updateTimeText(qint64 position)
{
    m_timeText = formatTime(position) + QLatin1Char('/') + formatTime(m_duration) + QLatin1Char(' ');
    qDebug().noquote() << "[PlayerWidget] time" << m_timeText;
    showTime();
}

// A fault's message stands in for the time without erasing m_timeText, which shows again once
// loadMedia() clears m_fault.
void PlayerWidget::showTime()
{
    QString text = m_timeText;
    if (m_fault == TrackFault::Missing)
        text = tr("File not found") + QLatin1Char(' ');
    else if (m_fault == TrackFault::Unplayable)
        text = tr("Cannot play this file") + QLatin1Char(' ');
    m_ui->playwd_musictime->setText(text);
    // The title keeps the room that the time leaves it.
    updateTitleText();
}

void PlayerWidget::languageChanged()
{
    // Puts the form's own texts back, so what the code sets itself has to follow this call.
    m_ui->retranslateUi(this);
    m_ui->playwd_playbtn->setToolTip(
        smallLabelHtml(m_player->state() == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play")));
    m_ui->playwd_prebtn->setToolTip(smallLabelHtml(tr("Previous")));
    m_ui->playwd_nextbtn->setToolTip(smallLabelHtml(tr("Next")));
    m_ui->playwd_voicebtn->setToolTip(smallLabelHtml(tr("Volume")));
    m_ui->playwd_playlistbtn->setToolTip(smallLabelHtml(tr("Playlist")));
    onPlaybackModeChanged(m_list->playbackMode());
    // The form's time label is empty in the form: the time of a loaded
    // track, played or not, comes back, with the title elided as before.
    showTime();
}
