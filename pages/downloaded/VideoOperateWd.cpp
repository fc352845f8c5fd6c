/*
 * Shows one video of the library as a row and passes the user's actions on by file id. The setters
 * fill the form's labels, which the base row also gets through attachForm. Play and More both mark
 * the file seen before they act, and the pop-up's entries lead back into the row's own slots. The
 * row places its two buttons by hand on every resize.
 */
#include "pages/downloaded/VideoOperateWd.h"

#include "ui_VideoOperateWd.h"

#include "app/TextHelpers.h"
#include "pages/downloaded/LibraryRowLayout.h"
#include "pages/downloaded/VideoMoreWd.h"

VideoOperateWd::VideoOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : LibraryFileRow(fileId, item, parent)
    , m_ui(new Ui::VideoOperateWd)
{
    m_ui->setupUi(this);
    // Site titles are shown as they are, never as markup.
    m_ui->video_title->setTextFormat(Qt::PlainText);
    attachForm(m_ui->video_idx, m_ui->video_new,
               {m_ui->video_title, m_ui->video_duration, m_ui->video_size, m_ui->video_datelab});

    connect(m_ui->video_play_btn, &QPushButton::clicked, this, &VideoOperateWd::onPlayBtnClicked);
    connect(m_ui->video_more_btn, &QPushButton::clicked, this, &VideoOperateWd::onMoreBtnClicked);

    onStateChange(m_fileId);
    // Called once by hand to fill the tool tips, which are set nowhere else in this class. Inside
    // a constructor the call reaches this class's own version, so the form must already be set up.
    languageChanged();
    registerLanguageNotify();
}

VideoOperateWd::~VideoOperateWd()
{
    delete m_ui;
}

void VideoOperateWd::setTitle(const QString &title)
{
    m_ui->video_title->setText(title);
    // The tool tip is built as HTML, so the title is escaped here, while the plain-text label
    // above takes it unchanged.
    m_ui->video_title->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
}

void VideoOperateWd::setDuration(const QString &duration)
{
    m_ui->video_duration->setText(duration);
}

void VideoOperateWd::setSize(const QString &size)
{
    m_ui->video_size->setText(size);
}

void VideoOperateWd::setDate(const QString &date)
{
    m_ui->video_datelab->setText(date);
}

void VideoOperateWd::languageChanged()
{
    m_ui->video_play_btn->setToolTip(smallLabelHtml(tr("Play")));
    m_ui->video_more_btn->setToolTip(smallLabelHtml(tr("More operations")));
}

void VideoOperateWd::onPlayBtnClicked()
{
    markSeen();
    emit playVideo(m_fileId);
}

void VideoOperateWd::onMoreBtnClicked()
{
    markSeen();
    auto *menu = new VideoMoreWd(this);
    menu->setModal(false);
    // Play in the menu runs the same slot as the button, so markSeen is called twice on that path
    // and has to bear repetition.
    connect(menu, &VideoMoreWd::sMorePlay, this, &VideoOperateWd::onPlayBtnClicked);
    connect(menu, &VideoMoreWd::sMoreFolder, this, &VideoOperateWd::onOpenFolder);
    connect(menu, &VideoMoreWd::sMoreLink, this, &VideoOperateWd::onViewLink);
    connect(menu, &VideoMoreWd::sMoreDelete, this, &VideoOperateWd::requestRemove);
    LibraryRowLayout::showMenuAtCursor(menu);
}

void VideoOperateWd::resizeEvent(QResizeEvent *event)
{
    layoutColumns(m_ui->video_title);
    const int W = layoutWidth();
    // Only x is computed; y stays as the form set it. With W = 900 and a play button 24 wide, play
    // goes to 800 and more to 800 + 24 + 15 = 839.
    m_ui->video_play_btn->move(W - 100, m_ui->video_play_btn->y());
    m_ui->video_more_btn->move(m_ui->video_play_btn->x() + m_ui->video_play_btn->width() + 15,
                               m_ui->video_more_btn->y());
    QWidget::resizeEvent(event);
}
