/*
 * Shows the play queue as a list whose entries hold their record's data in item roles, while the
 * row widgets are made from those roles on demand. Signals from Playlist add, remove or reload
 * entries; scrolling, showing, resizing and removing lead to buildVisibleRows, which fills the
 * gaps in view. m_rows tracks the built widgets, so a change of the current track reaches them
 * directly, and rows built later take it from the two stored current values.
 */
#include "player/PlaylistWd.h"
#include "ui_PlaylistWd.h"

#include "app/StyleHelpers.h"
#include "player/PlaylistItemWd.h"

#include <QScrollBar>

namespace {
enum RowRole { PlaylistIdRole = Qt::UserRole, FileIdRole, TitleRole, DurationRole };
} // namespace

PlaylistWd::PlaylistWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PlayerlistWd)
{
    m_ui->setupUi(this);
    m_ui->playlist_frame->setFrameShape(QFrame::NoFrame);
    m_ui->playlist_headframe->setFrameShape(QFrame::NoFrame);
    m_ui->playlist_listwd->setAlternatingRowColors(true);
    // In per-item mode the scroll bar's value is the index of the top row, which addMusicRow and
    // buildVisibleRows rely on.
    m_ui->playlist_listwd->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_ui->playlist_listwd->setUniformItemSizes(true);
    useLightSelection(m_ui->playlist_listwd);
    setScrollBarStyleSheet(m_ui->playlist_listwd->verticalScrollBar(), QStringLiteral("#fff"),
                           QStringLiteral("rgb(217, 217, 217)"), QStringLiteral("rgb(217, 217, 217)"),
                           QStringLiteral("rgb(217, 217, 217)"), 20, 0, 10);

    connect(m_ui->playlist_closebtn, SIGNAL(clicked()), this, SLOT(onHide()));
    connect(m_ui->playlist_clearButton, SIGNAL(clicked()), this, SLOT(onClearBtnClicked()));
    Playlist *model = Playlist::instance();
    connect(model, &Playlist::sMediaStateChanged, this, &PlaylistWd::onMediaStateChanged);
    connect(model, &Playlist::sRefreshMusics, this, &PlaylistWd::onRefreshMusics);
    connect(model, &Playlist::sAddMusic, this, &PlaylistWd::onAddMusic);
    connect(model, &Playlist::sRemoveMusic, this, &PlaylistWd::onRemoveMusic);
    // One connection for all rows: only rows in view have widgets.
    connect(this, &PlaylistWd::currentItemStateChanged, this, &PlaylistWd::relayCurrentState);
    connect(m_ui->playlist_listwd->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PlaylistWd::buildVisibleRows);
    loadMusics(1);
    registerLanguageNotify();
}

PlaylistWd::~PlaylistWd()
{
    delete m_ui;
}

void PlaylistWd::loadMusics(int categoryId)
{
    const QVector<PlaylistRecordPtr> records = Playlist::instance()->getMusics(categoryId);
    m_ui->playlist_listwd->setUpdatesEnabled(false);
    for (const PlaylistRecordPtr &record : records)
        addMusicRow(record);
    m_ui->playlist_listwd->setUpdatesEnabled(true);
    updateCountText();
}

void PlaylistWd::addMusicRow(const PlaylistRecordPtr &record)
{
    auto *item = new QListWidgetItem;
    // The height has to be kRowHeight, because the visible range is found by dividing the viewport
    // height by it.
    item->setSizeHint(QSize(0, kRowHeight));
    item->setData(PlaylistIdRole, record->id);
    item->setData(FileIdRole, record->fileId);
    item->setData(TitleRole, record->title);
    item->setData(DurationRole, record->duration);
    m_ui->playlist_listwd->addItem(item);
    const int row = m_ui->playlist_listwd->count() - 1;
    const int first = m_ui->playlist_listwd->verticalScrollBar()->value();
    // Entries past the view get no widget yet: with the bar at 0 and a viewport 350 high the limit
    // is 0 + 10 + 1, so rows 0 to 11 are built.
    if (row <= first + m_ui->playlist_listwd->viewport()->height() / kRowHeight + 1)
        buildRow(item);
    updateCountText();
}

PlaylistItemWd *PlaylistWd::buildRow(QListWidgetItem *item)
{
    auto *row = new PlaylistItemWd(item->data(PlaylistIdRole).toInt(), item, nullptr);
    row->setFileId(item->data(FileIdRole).toInt());
    row->setTitle(item->data(TitleRole).toString());
    row->setDuration(item->data(DurationRole).toString());
    // A row built late has missed the earlier state signals, so it gets the stored state now.
    row->onCurrentItemStateChanged(m_currentFileId, m_currentPlaying);
    m_ui->playlist_listwd->setItemWidget(item, row);
    m_rows.append(row);
    return row;
}

void PlaylistWd::buildVisibleRows()
{
    QListWidget *list = m_ui->playlist_listwd;
    const int first = list->verticalScrollBar()->value();
    // The extra row covers one cut off at the bottom edge: with first 20, a viewport 360 high and
    // 100 entries, 360 / 35 gives 10 and last is 31. An empty list gives -1, so the loop does not
    // run.
    const int last = qMin(list->count() - 1, first + list->viewport()->height() / kRowHeight + 1);
    for (int row = qMax(first, 0); row <= last; ++row) {
        QListWidgetItem *item = list->item(row);
        // Entries already built are skipped, so repeated calls add no second widget to m_rows.
        if (!list->itemWidget(item))
            buildRow(item);
    }
}

PlaylistItemWd *PlaylistWd::rowWidget(int row) const
{
    QListWidgetItem *item = m_ui->playlist_listwd->item(row);
    // An index out of range gives a null item and so a null result too.
    return item ? qobject_cast<PlaylistItemWd *>(m_ui->playlist_listwd->itemWidget(item)) : nullptr;
}

void PlaylistWd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    buildVisibleRows();
}

void PlaylistWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    buildVisibleRows();
}

void PlaylistWd::updateCountText()
{
    const int count = m_ui->playlist_listwd->count();
    m_ui->playlist_musiclabel->setText(tr("%n songs in the playlist", nullptr, count));
    m_ui->playlist_clearButton->setEnabled(count > 0);
}

void PlaylistWd::clearRows()
{
    // Rows may be the sender of the click that empties the list.
    for (PlaylistItemWd *row : qAsConst(m_rows))
        row->deleteLater();
    // Emptied at once, before the deferred deletes run, so relayCurrentState cannot reach a row
    // that is going away.
    m_rows.clear();
    m_ui->playlist_listwd->clear();
}

void PlaylistWd::onHide()
{
    setFocus();
    hide();
}

void PlaylistWd::onClearBtnClicked()
{
    clearRows();
    Playlist::instance()->clearMusics(1);
    updateCountText();
}

void PlaylistWd::onMediaStateChanged(int fileId, Playlist::PlaylistState state)
{
    // A state other than Playing goes out as false, still together with the file id.
    emit currentItemStateChanged(fileId, state == Playlist::Playing);
}

void PlaylistWd::relayCurrentState(int fileId, bool isPlayling)
{
    m_currentFileId = fileId;
    m_currentPlaying = isPlayling;
    for (PlaylistItemWd *row : qAsConst(m_rows))
        row->onCurrentItemStateChanged(fileId, isPlayling);
}

void PlaylistWd::onAddMusic(int fileId, int playlistId)
{
    Q_UNUSED(fileId)
    const PlaylistRecordPtr record = Playlist::instance()->getMusicByPlaylistId(playlistId);
    if (!record)
        return;
    addMusicRow(record);
    updateCountText();
}

void PlaylistWd::onRefreshMusics(int categoryId)
{
    clearRows();
    loadMusics(categoryId);
}

void PlaylistWd::onRemoveMusic(int fileId)
{
    QListWidget *list = m_ui->playlist_listwd;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (item->data(FileIdRole).toInt() != fileId)
            continue;
        // Null for an entry that was never built; such an entry is not in m_rows either.
        if (auto *row = qobject_cast<PlaylistItemWd *>(list->itemWidget(item))) {
            m_rows.removeOne(row);
            // The row's own delete button may have started this.
            row->deleteLater();
        }
        // takeItem only detaches the entry and hands its ownership to the caller, hence the
        // delete. The loop ends here, so just the first match goes.
        delete list->takeItem(i);
        break;
    }
    // The entries below have moved up, and one without a widget may now be in view.
    buildVisibleRows();
    if (list->count() == 0)
        emit Playlist::instance()->sShowPlayer(false);
    updateCountText();
}

void PlaylistWd::languageChanged()
{
    m_ui->retranslateUi(this);
    updateCountText();
}
