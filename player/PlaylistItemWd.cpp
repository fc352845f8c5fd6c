/*
 * Shows one queue track and passes its clicks on to Playlist by file id. A click does not restyle
 * the row: the look changes when onCurrentItemStateChanged reports which track is loaded and
 * whether it plays. The file id must therefore be set before that report can match. Title and
 * duration are kept in full, so that languageChanged can write them again after the form's texts
 * are reset.
 */
#include "player/PlaylistItemWd.h"
#include "ui_PlaylistItemWd.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/TextHelpers.h"
#include "store/Playlist.h"

#include <QFile>
#include <QListWidget>
#include <QListWidgetItem>

namespace {
const QString kTitleGrey = QStringLiteral("#4f4f4f");
// Dark enough to read on white and on the light selection.
const QString kLightGrey = QStringLiteral("#6b6b6b");
constexpr int kTitleWidth = 240;

// The brand's own playing-row picture when the resources hold one, else the
// generic one.
QString playingIconName()
{
    const QString branded = QStringLiteral("playlist_music_icon_%1.png").arg(appBrandKey());
    if (QFile::exists(QStringLiteral(":/image/") + branded))
        return branded;
    return QStringLiteral("playlist_music_icon.png");
}
} // namespace

PlaylistItemWd::PlaylistItemWd(int playlistId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PlaylistItemWd)
    , m_playlistId(playlistId)
    , m_item(item)
    , m_model(Playlist::instance())
{
    m_ui->setupUi(this);
    // m_fileId is still -1 here, so id 0 does not match and the row starts as neither loaded nor
    // playing, with the play picture set.
    onCurrentItemStateChanged(0, false);
    // Rows count from 0 and the shown number from 1. An item that is in no list yet shows 0 until
    // a paint finds its place.
    refreshRowTxt(m_item && m_item->listWidget() ? m_item->listWidget()->row(m_item) + 1 : 0);
    m_ui->playlistitem_icon->hide();
    m_ui->playlistitem_icon->setAttribute(Qt::WA_StyledBackground);
    m_ui->playlistitem_icon->setStyleSheet(
        QStringLiteral("QWidget#playlistitem_icon{border-image: url(:/image/%1);}").arg(playingIconName()));
    connect(m_ui->playlistitem_play_btn, &QPushButton::clicked, this, &PlaylistItemWd::onPlayBtnclicked);
    connect(m_ui->playlistitem_erase_btn, &QPushButton::clicked, this, &PlaylistItemWd::onEraseBtnClicked);
    registerLanguageNotify();
}

PlaylistItemWd::~PlaylistItemWd()
{
    delete m_ui;
}

QString PlaylistItemWd::titleColour() const
{
    return m_current ? AppColor::instance()->appAccentText() : kTitleGrey;
}

QString PlaylistItemWd::numberColour() const
{
    return m_current ? AppColor::instance()->appAccentText() : kLightGrey;
}

void PlaylistItemWd::setTitle(QString title)
{
    m_title = title;
    m_ui->playlistitem_title->setText(elideTextRight(title, m_ui->playlistitem_title->font(), kTitleWidth));
    // The tooltip is built as HTML, so the title is escaped first; otherwise a title containing
    // "<b>" would be taken as markup. It carries the whole title, which the label may cut.
    m_ui->playlistitem_title->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
    setLabelColor(m_ui->playlistitem_title, titleColour());
}

void PlaylistItemWd::setDuration(QString duration)
{
    m_duration = duration;
    m_ui->playlistitem_time->setText(duration);
    setLabelColor(m_ui->playlistitem_time, numberColour());
}

void PlaylistItemWd::refreshRowTxt(int idx)
{
    const QString text = QStringLiteral("%1").arg(idx);
    if (m_ui->playlistitem_idx->text() != text)
        m_ui->playlistitem_idx->setText(text);
    setLabelColor(m_ui->playlistitem_idx, numberColour());
}

// Can be sent to all rows alike, as those that do not match reset themselves. For a row with id 7:
// (7, true) shows the icon and the pause picture, (7, false) the number in the accent colour and
// the play picture, (9, true) the grey number and the play picture.
void PlaylistItemWd::onCurrentItemStateChanged(int fileId, bool isPlayling)
{
    m_current = fileId == m_fileId;
    m_playing = m_current && isPlayling;
    m_ui->playlistitem_idx->setVisible(!m_playing);
    m_ui->playlistitem_icon->setVisible(m_playing);
    setPlayButtonImage(m_playing);
    setLabelColor(m_ui->playlistitem_title, titleColour());
    setLabelColor(m_ui->playlistitem_idx, numberColour());
    setLabelColor(m_ui->playlistitem_time, numberColour());
}

// The picture shows what the next click will ask for, not the present state: pause while playing,
// play otherwise.
void PlaylistItemWd::setPlayButtonImage(bool playing)
{
    m_ui->playlistitem_play_btn->setStyleSheet(
        QStringLiteral("QPushButton#playlistitem_play_btn\n{\nborder-color: #00ffffff; \nborder-width: 0px 0px 0px 0px; "
                       "\nbackground: transparent; \nborder-style: solid; \nimage: url(:/image/%1); \n}\n"
                       "QPushButton#playlistitem_play_btn:hover\n{\nborder-width: 1px 1px 1px 1px; \n}\n"
                       "QPushButton#playlistitem_play_btn : pressed\n{\nborder-width: 2px 1px 1px 2px; \n}")
            .arg(playing ? QStringLiteral("playlist_pause.png") : QStringLiteral("playlist_play.png")));
}

void PlaylistItemWd::setLabelColor(QLabel *label, QString colour)
{
    // A label's style sheet is replaced as a whole, so the font size has to be given again with
    // each colour. The time label is recognised by its object name, which must match the form.
    const QString sheet = label->objectName() == QLatin1String("playlistitem_time")
                              ? QStringLiteral("QLabel\n{\ncolor:%1;font-family:open sans\nfont-size: 12px;\n}")
                              : QStringLiteral("QLabel\n{\ncolor:%1;\nfont-size: 12px;\n}");
    const QString filled = sheet.arg(colour);
    // Rows repaint often (the number follows the row's place); restyling
    // only on a change keeps painting cheap.
    if (label->styleSheet() != filled)
        label->setStyleSheet(filled);
}

void PlaylistItemWd::onPlayBtnclicked()
{
    // Asks for the opposite of the last reported state: a playing row asks to pause, a paused or
    // unloaded one to play. m_playing itself waits for the report.
    m_model->setCurrentMediaPlaying(m_fileId, !m_playing);
}

void PlaylistItemWd::onEraseBtnClicked()
{
    m_model->removeMusic(m_fileId);
}

void PlaylistItemWd::paintEvent(QPaintEvent *event)
{
    // Reading the place at paint time renumbers rows without the list telling them: when a row
    // above is removed, the one at index 3 moves to 2 and its "4" becomes "3".
    if (m_item && m_item->listWidget())
        refreshRowTxt(m_item->listWidget()->row(m_item) + 1);
    QWidget::paintEvent(event);
}

void PlaylistItemWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlayBtnclicked();
    QWidget::mouseDoubleClickEvent(event);
}

void PlaylistItemWd::languageChanged()
{
    // The form's empty label texts are written again by the retranslation.
    m_ui->retranslateUi(this);
    // Starts from the stored full title; reading it back from the label would return the shortened
    // text.
    setTitle(m_title);
    setDuration(m_duration);
    if (m_item && m_item->listWidget())
        refreshRowTxt(m_item->listWidget()->row(m_item) + 1);
}
