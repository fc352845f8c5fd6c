#include "pages/downloaded/VideoOperateWd.h"

#include "ui_VideoOperateWd.h"

#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "pages/downloaded/LibraryRowLayout.h"
#include "pages/downloaded/VideoMoreWd.h"

#include <QListWidgetItem>
#include <QMouseEvent>

VideoOperateWd::VideoOperateWd(int fileId, QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , m_fileId(fileId)
    , m_listItem(item)
    , m_ui(new Ui::VideoOperateWd)
    , m_layoutParent(parent)
{
    m_ui->setupUi(this);
    // Site titles are shown as they are, never as markup.
    m_ui->video_title->setTextFormat(Qt::PlainText);
    m_ui->video_new->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                                       .arg(QLatin1String("rgba(83, 251, 213, 1)")));

    connect(m_ui->video_play_btn, &QPushButton::clicked, this, &VideoOperateWd::onPlayBtnClicked);
    connect(m_ui->video_more_btn, &QPushButton::clicked, this, &VideoOperateWd::onMoreBtnClicked);
    connect(DataManage::instance(), &DataManage::sChangeFileState, this, &VideoOperateWd::onStateChange);

    m_columns = {m_ui->video_title, m_ui->video_duration, m_ui->video_size, m_ui->video_datelab};
    onStateChange(m_fileId);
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

void VideoOperateWd::setItemVisible(bool visible)
{
    if (m_listItem)
        m_listItem->setHidden(!visible);
}

void VideoOperateWd::languageChanged()
{
    m_ui->video_play_btn->setToolTip(smallLabelHtml(tr("Play")));
    m_ui->video_more_btn->setToolTip(smallLabelHtml(tr("More operations")));
}

void VideoOperateWd::onStateChange(int fileId)
{
    if (fileId != m_fileId)
        return;
    const LibraryItemPtr record = DataManage::instance()->getItem(fileId, false);
    if (record)
        m_ui->video_new->setVisible(record->isNewFile());
}

void VideoOperateWd::onPlayBtnClicked()
{
    DataManage::instance()->setFileState(m_fileId, FILE_SEEN);
    emit playVideo(m_fileId);
}

void VideoOperateWd::onMoreBtnClicked()
{
    DataManage::instance()->setFileState(m_fileId, FILE_SEEN);
    auto *menu = new VideoMoreWd(this);
    menu->setModal(false);
    connect(menu, &VideoMoreWd::sMorePlay, this, &VideoOperateWd::onPlayBtnClicked);
    connect(menu, &VideoMoreWd::sMoreFolder, this, &VideoOperateWd::onOpenFolder);
    connect(menu, &VideoMoreWd::sMoreLink, this, &VideoOperateWd::onViewLink);
    connect(menu, &VideoMoreWd::sMoreDelete, this, &VideoOperateWd::onRemove);
    LibraryRowLayout::showMenuAtCursor(menu);
}

void VideoOperateWd::onOpenFolder()
{
    LibraryRowLayout::openRecordFolder(m_fileId);
}

void VideoOperateWd::onViewLink()
{
    DataManage::instance()->viewSourceLink(m_fileId);
}

void VideoOperateWd::onRemove()
{
    emit sRemoveItem(m_fileId, LibraryRowLayout::listRow(m_listItem));
}

void VideoOperateWd::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        onMoreBtnClicked();
    QWidget::mouseReleaseEvent(event);
}

void VideoOperateWd::mouseDoubleClickEvent(QMouseEvent *event)
{
    onPlayBtnClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void VideoOperateWd::paintEvent(QPaintEvent *event)
{
    const QString number = LibraryRowLayout::rowNumber(m_listItem);
    if (!number.isEmpty() && m_ui->video_idx->text() != number)
        m_ui->video_idx->setText(number);
    QWidget::paintEvent(event);
}

void VideoOperateWd::resizeEvent(QResizeEvent *event)
{
    const int W = m_layoutParent ? m_layoutParent->rect().width() : rect().width();
    LibraryRowLayout::layoutColumns(m_columns, W);
    m_ui->video_play_btn->move(W - 100, m_ui->video_play_btn->y());
    m_ui->video_more_btn->move(m_ui->video_play_btn->x() + m_ui->video_play_btn->width() + 15,
                               m_ui->video_more_btn->y());
    LibraryRowLayout::showRecordTitle(m_ui->video_title, m_fileId, W);
    QWidget::resizeEvent(event);
}
