/*
 * Turns clicks on the music row's pop-up menu into signals and closes the menu after each one. The
 * menu knows neither the file nor the play queue: its opener passes in the play state through
 * setPlaying and connects the signals to its own actions.
 */
#include "pages/downloaded/MusicMoreWd.h"

#include "ui_MusicMoreWd.h"

MusicMoreWd::MusicMoreWd(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::MusicMoreWd)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // The menu closes by losing the focus, so it asks for the focus first.
    setFocus();
    // Clicks on an icon reach the button under it.
    for (QLabel *icon : {m_ui->playIcon, m_ui->playlistIcon, m_ui->folderIcon, m_ui->linkIcon, m_ui->deleteIcon})
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(m_ui->playBtn, &QPushButton::clicked, this, &MusicMoreWd::onPlayBtnClick);
    connect(m_ui->playlistBtn, &QPushButton::clicked, this, &MusicMoreWd::onPlaylistBtnClick);
    connect(m_ui->folderBtn, &QPushButton::clicked, this, &MusicMoreWd::onFolderBtnClick);
    connect(m_ui->linkBtn, &QPushButton::clicked, this, &MusicMoreWd::onLinkBtnClick);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &MusicMoreWd::onDeleteBtnClick);
}

MusicMoreWd::~MusicMoreWd()
{
    delete m_ui;
}

// Changes only the caption and icon; a click on the item emits sMorePlay in both states, and the
// receiver decides between play and pause.
void MusicMoreWd::setPlaying(bool playing)
{
    if (playing) {
        m_ui->playBtn->setText(tr("Pause"));
        m_ui->playIcon->setPixmap(QPixmap(QStringLiteral(":/image/mid_operate_more_pause.png")));
    } else {
        m_ui->playBtn->setText(tr("Play Music"));
        m_ui->playIcon->setPixmap(QPixmap(QStringLiteral(":/image/mid_operate_more_music.png")));
    }
}

void MusicMoreWd::onPlayBtnClick()
{
    // With a direct connection the receiver's action has already run by the time the menu closes.
    emit sMorePlay();
    close();
}

void MusicMoreWd::onPlaylistBtnClick()
{
    emit sMorePlaylist();
    close();
}

void MusicMoreWd::onFolderBtnClick()
{
    emit sMoreFolder();
    close();
}

void MusicMoreWd::onLinkBtnClick()
{
    emit sMoreLink();
    close();
}

void MusicMoreWd::onDeleteBtnClick()
{
    emit sMoreDelete();
    close();
}

void MusicMoreWd::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    close();
}
