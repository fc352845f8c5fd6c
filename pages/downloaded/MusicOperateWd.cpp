/*
 * Shows one audio file as a row and keeps its look in step with the play queue. Clicks only ask
 * the queue to play or pause; the queue's state report then reaches onMediaStateChanged, which
 * sets m_playing and recolours the row through updatePlayState. The text setters and the language
 * change read m_playing, so new texts arriving during playback keep the highlight and the Pause
 * button. The more menu leads back to the same slots as the row's own actions.
 */
#include "pages/downloaded/MusicOperateWd.h"

#include "ui_MusicOperateWd.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "pages/downloaded/LibraryRowLayout.h"
#include "pages/downloaded/MusicMoreWd.h"

namespace {

const char *const kTitleColour = "#4F4F4F";
// Dark enough to read on white and on the light selection.
const char *const kDataColour = "#6B6B6B";

} // namespace

MusicOperateWd::MusicOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : LibraryFileRow(fileId, item, parent)
    , m_ui(new Ui::MusicOperateWd)
{
    m_ui->setupUi(this);
    // Site titles are shown as they are, never as markup.
    m_ui->music_downloading_title->setTextFormat(Qt::PlainText);
    // The columns are listed as title, duration, size, date, the order in which
    // LibraryRowLayout::layoutColumns hands out its widths.
    attachForm(m_ui->music_idx, m_ui->music_new,
               {m_ui->music_downloading_title, m_ui->music_duration, m_ui->music_size, m_ui->music_datelab});

    connect(m_ui->music_play_btn, &QPushButton::clicked, this, &MusicOperateWd::onPlayBtnClicked);
    connect(m_ui->music_more_btn, &QPushButton::clicked, this, &MusicOperateWd::onMoreBtnClicked);
    // Each row hears the reports for every file and picks out its own by id; Qt drops the
    // connection when the row is destroyed.
    connect(Playlist::instance(), &Playlist::sMediaStateChanged, this, &MusicOperateWd::onMediaStateChanged);

    setPlayBtnState(false);
    m_ui->music_icon->hide();
    onStateChange(m_fileId);
    languageChanged();
    registerLanguageNotify();
}

MusicOperateWd::~MusicOperateWd()
{
    delete m_ui;
}

void MusicOperateWd::setLabelColor(QLabel *label, const QString &colour)
{
    label->setStyleSheet(QStringLiteral("QLabel { color:%1; }").arg(colour));
}

// Called after each text change, so the colour comes from m_playing and not from what the label
// showed before.
void MusicOperateWd::colourLabel(QLabel *label)
{
    if (m_playing) {
        setLabelColor(label, AppColor::instance()->appAccentText());
        return;
    }
    setLabelColor(label, QLatin1String(label == m_ui->music_downloading_title ? kTitleColour : kDataColour));
}

void MusicOperateWd::setTitle(const QString &title)
{
    m_ui->music_downloading_title->setText(title);
    // The tool tip is built as HTML, so the title is escaped here, while the label is set to plain
    // text and takes it raw. A title such as "A <b> B" thus reads the same in both places.
    m_ui->music_downloading_title->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
    colourLabel(m_ui->music_downloading_title);
}

void MusicOperateWd::setDuration(const QString &duration)
{
    m_ui->music_duration->setText(duration);
    colourLabel(m_ui->music_duration);
}

void MusicOperateWd::setSize(const QString &size)
{
    m_ui->music_size->setText(size);
    colourLabel(m_ui->music_size);
}

void MusicOperateWd::setDate(const QString &date)
{
    m_ui->music_datelab->setText(date);
    colourLabel(m_ui->music_datelab);
}

void MusicOperateWd::languageChanged()
{
    // Setting the button state again fetches the tool tips anew through tr(), without changing
    // whether the row counts as playing.
    setPlayBtnState(m_playing);
}

void MusicOperateWd::setPlayBtnState(bool playing)
{
    const QString image = playing ? QStringLiteral("mid_operate_pause.png") : QStringLiteral("mid_operate_music.png");
    const QString text = playing ? tr("Pause") : tr("Play");
    // The borders are fully transparent and only take up room: 1 px at rest, 2 px under the
    // pointer, and 3 px at the top and left against 2 px at the other sides when pressed. The icon
    // shrinks a little and moves towards the lower right, which gives the feedback.
    m_ui->music_play_btn->setStyleSheet(
        QStringLiteral("QPushButton#music_play_btn { background: transparent; border: 1px solid #00ffffff; "
                       "image: url(:/image/%1); }"
                       "QPushButton#music_play_btn:hover { border: 2px solid #00ffffff; }"
                       "QPushButton#music_play_btn:pressed { border-top: 3px solid #00ffffff; "
                       "border-right: 2px solid #00ffffff; border-bottom: 2px solid #00ffffff; "
                       "border-left: 3px solid #00ffffff; }")
            .arg(image));
    m_ui->music_play_btn->setToolTip(smallLabelHtml(text));
    m_ui->music_more_btn->setToolTip(smallLabelHtml(tr("More operations")));
}

// Also serves the menu's play item. A current file that is paused has m_playing false, so it goes
// through playMusic like a file that is not in play.
void MusicOperateWd::onPlayBtnClicked()
{
    markSeen();
    // The row's look follows the queue's state report, not this click.
    if (m_playing)
        Playlist::instance()->setCurrentMediaPlaying(m_fileId, false);
    else
        Playlist::instance()->playMusic(m_fileId, 1);
}

// A report about another file matters too, because it takes the highlight off this row. For a row
// with id 7, a report of 9 as Playing gives isCurrent false, so m_playing becomes false and the
// normal colours return.
void MusicOperateWd::onMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    const bool isCurrent = fileId == m_fileId;
    if (isCurrent)
        markSeen();
    updatePlayState(isCurrent, state == Playlist::Playing);
}

// Tells three cases apart: current and playing shows the icon, Pause and the highlight; current
// but not playing keeps the highlight with the number and Play; any other row gets number, Play
// and normal colours.
void MusicOperateWd::updatePlayState(bool isCurrent, bool playing)
{
    m_playing = isCurrent && playing;
    m_ui->music_icon->setVisible(m_playing);
    m_ui->music_idx->setVisible(!m_playing);
    QLabel *const data[] = {m_ui->music_datelab, m_ui->music_duration, m_ui->music_size};
    if (isCurrent) {
        setPlayBtnState(playing);
        // The row in play reads in the accent's text colour: the accent
        // itself is too pale for text on white.
        const QString current = AppColor::instance()->appAccentText();
        for (QLabel *label : data)
            setLabelColor(label, current);
        setLabelColor(m_ui->music_downloading_title, current);
        return;
    }
    setPlayBtnState(false);
    for (QLabel *label : data)
        setLabelColor(label, QLatin1String(kDataColour));
    setLabelColor(m_ui->music_downloading_title, QLatin1String(kTitleColour));
}

void MusicOperateWd::onMoreBtnClicked()
{
    markSeen();
    auto *menu = new MusicMoreWd(this);
    menu->setModal(false);
    // The caption is set once, at opening; the menu does not listen to later state reports.
    menu->setPlaying(m_playing);
    connect(menu, &MusicMoreWd::sMorePlay, this, &MusicOperateWd::onPlayBtnClicked);
    connect(menu, &MusicMoreWd::sMorePlaylist, this, &MusicOperateWd::onAddToPlaylist);
    connect(menu, &MusicMoreWd::sMoreFolder, this, &MusicOperateWd::onOpenFolder);
    connect(menu, &MusicMoreWd::sMoreLink, this, &MusicOperateWd::onViewLink);
    connect(menu, &MusicMoreWd::sMoreDelete, this, &MusicOperateWd::onRemove);
    LibraryRowLayout::showMenuAtCursor(menu);
}

void MusicOperateWd::onAddToPlaylist()
{
    // The signal goes out only when the queue reports that it took the file.
    if (Playlist::instance()->addMusic(m_fileId, 1))
        emit sAddPlaylist(m_fileId);
}

void MusicOperateWd::onRemove()
{
    // The queue is told to drop the file before the row's removal is requested.
    Playlist::instance()->removeMusic(m_fileId);
    requestRemove();
}

void MusicOperateWd::resizeEvent(QResizeEvent *event)
{
    // The buttons follow the columns, so they are placed after them. If the columns end at x = 800
    // and the play button is 24 wide, the buttons land at 815 and 854; their heights stay as the
    // form set them.
    int x = layoutColumns(m_ui->music_downloading_title);
    x += 15;
    m_ui->music_play_btn->move(x, m_ui->music_play_btn->y());
    x += m_ui->music_play_btn->width() + 15;
    m_ui->music_more_btn->move(x, m_ui->music_more_btn->y());
    QWidget::resizeEvent(event);
}
