// The Downloading page: its form, its row model and window of rows, and
// its reactions to the download manager.

#include "pages/downloading/DownloadingWd.h"

#include "account/GAnalytics.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "app/StyleHelpers.h"
#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "pages/NoFilesYet.h"
#include "pages/ParseUrlGuid.h"
#include "player/PlaylistLoadMananger.h"
#include "store/Config.h"
#include "web/CefCookiesManage.h"
#include "widgets/Button.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/OwnPrompt.h"
#include "widgets/StdIconDropdownGray.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The pattern must hold one %1, which the brand key replaces: with a key of "abc",
// "start_all_h_%1.png" becomes "start_all_h_abc.png".
QString brandImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(appBrandKey());
}

QString greyTextStyle()
{
    return QStringLiteral("font-size: 14px;\nfont-weight:460;\ncolor: #6B6B6B;");
}

// Failed tasks already reported to analytics, for the life of the process.
QSet<int> &reportedFailures()
{
    // Built at the first call and handed out by reference, so loadAllDbLibraryItemVec and
    // onUpdateLibraryItem work on one set. The ids are insert_time values. Nothing takes an id out
    // again, so a task that fails, is resumed and fails once more is counted once.
    static QSet<int> ids;
    return ids;
}

} // namespace

// buildForm has to come first, since the rest of the constructor uses the widgets it creates.
// Signals are connected only after the form stands, and the combo and the speed button get their
// first state at the end.
DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setToolTips();

    // No frame, as on the library pages: the style's dark frame ran past the
    // header line above, which ends where the rows end.
    m_list->setFrameShape(QFrame::NoFrame);
    // Makes a pixel the unit of the scroll bar, which the step of 100 set below relies on. Counted
    // in items, the same step would jump a hundred rows.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A step is a row (each is 100 tall): a turn of the wheel moves as many
    // rows as the desktop's own lists move, an arrow key one.
    m_list->verticalScrollBar()->setSingleStep(100);
    // Added to the sheet the list already carries, because setStyleSheet replaces the whole of it.
    m_list->setStyleSheet(m_list->styleSheet() + QStringLiteral("QListWidget::item{ margin-right: 20px;}"));
    useLightSelection(m_list);
    m_speedBtn->setStyleSheet(
        QStringLiteral("QPushButton {border-image: url(:/image/speed_up_disabled.png);border:none;}")
        + QStringLiteral("QPushButton:checked{border-image: url(:image/speed_up_enabled_%1.png);}").arg(appBrandKey()));

    // The two big buttons change their icon under the mouse: the hover picture depends on the
    // brand, the normal one is shared by all brands.
    connect(m_startAllBtn, &Button::sEnter, this, [this] {
        m_startAllBtn->setIcon(QIcon(brandImage(":/image/download_list_widget/start_all_h_%1.png")));
    });
    connect(m_startAllBtn, &Button::sLeave, this, [this] {
        m_startAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_n.png")));
    });
    connect(m_pauseAllBtn, &Button::sEnter, this, [this] {
        m_pauseAllBtn->setIcon(QIcon(brandImage(":/image/download_list_widget/all_pause_h_%1.png")));
    });
    connect(m_pauseAllBtn, &Button::sLeave, this, [this] {
        m_pauseAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_n.png")));
    });

    connect(m_list, &DownloadBaseListWidget::sScrollBarMax, this, &DownloadingWd::onScrollBarMax);
    connect(m_list, &DownloadBaseListWidget::sScrollBarMin, this, &DownloadingWd::onScrollBarMin);
    connect(m_pauseAllBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(m_startAllBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(m_emptyAllBtn, &QPushButton::clicked, this, &DownloadingWd::onEmptyall);
    connect(PlaylistLoadMananger::instance(), &PlaylistLoadMananger::sClearAll, this,
            &DownloadingWd::onEmptyCriticalItem);
    // With automatic connections, a signal the manager emits in another thread is queued and its
    // slot runs in this widget's thread, where touching widgets is allowed. Having this page as
    // receiver also ends the connections when it is destroyed.
    DataManage *manager = DataManage::instance();
    connect(manager, &DataManage::sInsertLibraryItem, this, &DownloadingWd::onInsertLibraryItem);
    connect(manager, &DataManage::sUpdateLibraryItem, this, &DownloadingWd::onUpdateLibraryItem);
    connect(manager, &DataManage::sArchivesLibraryItem, this, &DownloadingWd::onArchivesLibraryItem);
    connect(manager, &DataManage::sBatchNewItemCount, this, &DownloadingWd::onBatchNewItemCount);
    connect(manager, &DataManage::sReparseAllItems, this, &DownloadingWd::resumeLoginWaitingItems);
    connect(manager, &DataManage::sRemoVevirtualLibraryItem, this, &DownloadingWd::onRemoveVirtualLibraryItem);
    connect(CefCookiesManage::instance(), &CefCookiesManage::toDownloadingWindow, this,
            &DownloadingWd::onContinueDownload);
    connect(m_speedBtn, &QPushButton::clicked, this, &DownloadingWd::onHighSpeedBtnClicked);
    connect(HightSpeedManage::instance(), &HightSpeedManage::sStateChanged, this,
            &DownloadingWd::onSpeedUpStateChanged);
    connect(m_openFileBtn, &QPushButton::clicked, this, &DownloadingWd::onOpenfolderClicked);
    // The page listens to its own signal because onInsertLibraryItem fires it from a single-shot
    // timer, some time after the task came in.
    connect(this, &DownloadingWd::sTipChangeSavePath, this, &DownloadingWd::onChangeSavePath);
    m_pathTip = new OwnPrompt(OwnPrompt::Need::UserAtTheWindow, this);
    fillMaxTasksCombo();
    // Called by hand once, so that the button need not wait for the first sStateChanged to show
    // the state at start.
    onSpeedUpStateChanged();
    registerLanguageNotify();
}

DownloadingWd::~DownloadingWd()
{
    // Gone while Delete All asks: the batch worker must not wait for ever.
    if (!m_deleteAnswered) {
        // The hold is lifted before the wake call, so that a worker that wakes finds it gone.
        DataManage::instance()->setBatchHold(false);
        DataManage::instance()->wakeBatchQueue();
    }
}

// Creates the widgets and layouts but almost no wording: the texts that depend on the language
// come from retranslateForm at the end, and the tool tips from setToolTips. Widgets made here
// belong to their Qt parents, so nothing has to delete them.
void DownloadingWd::buildForm()
{
    setObjectName(QStringLiteral("DownloadingWd"));
    resize(862, 584);
    auto *page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout"));
    page->setSpacing(0);
    page->setContentsMargins(0, 24, 0, 0);

    // Header line: "Downloading(n)" and the max-tasks choice.
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("widget_3"));
    m_header->setFixedHeight(30);
    auto *header = new QHBoxLayout(m_header);
    header->setObjectName(QStringLiteral("horizontalLayout_3"));
    header->setSpacing(8);
    header->setContentsMargins(36, 0, 43, 0);
    m_titleBlock = new QWidget(m_header);
    m_titleBlock->setObjectName(QStringLiteral("widget_5"));
    // The smaller minimum for Italian leaves 40 pixels more of the header line to the label and
    // the combo.
    m_titleBlock->setMinimumWidth(LinkTranslatorManage::instance()->currentLanguage() == QLatin1String("it") ? 260
                                                                                                             : 300);
    auto *titleLayout = new QHBoxLayout(m_titleBlock);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(m_titleBlock);
    m_title->setObjectName(QStringLiteral("downloading_title"));
    // This label's text is also where the shown number is kept: updateCount and shownCount read it
    // back with toInt. It must stay a bare number, which is why the brackets sit in the labels on
    // either side of it.
    m_count = new QLabel(QStringLiteral("0"), m_titleBlock);
    m_count->setObjectName(QStringLiteral("downloadingCnt"));
    auto *closing = new QLabel(QStringLiteral(")"), m_titleBlock);
    closing->setObjectName(QStringLiteral("label_2"));
    titleLayout->addWidget(m_title);
    titleLayout->addWidget(m_count);
    titleLayout->addWidget(closing);
    titleLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_maxTasksLabel = new QLabel(m_header);
    m_maxTasksLabel->setObjectName(QStringLiteral("downloading_maxTasksLabel"));
    // The stretch of 4 here and of 1 in comboPolicy below share the spare width of the header line
    // four to one between label and combo.
    QSizePolicy labelPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    labelPolicy.setHorizontalStretch(4);
    m_maxTasksLabel->setSizePolicy(labelPolicy);
    m_maxTasksLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_maxTasksLabel->setStyleSheet(greyTextStyle());
    m_tipBtn = new QLabel(m_header);
    m_tipBtn->setObjectName(QStringLiteral("tipBtn"));
    m_tipBtn->setFixedSize(20, 20);
    m_tipBtn->setCursor(Qt::PointingHandCursor);
    m_tipBtn->setScaledContents(true);
    m_tipBtn->setPixmap(QPixmap(QStringLiteral(":/image/help.png")));
    const QString appName = AppInfo::instance()->appName();
    // Only hidden, not left out, so setToolTips can use the label without asking which application
    // is running.
    if (appName == QLatin1String("Wexalo") || appName == QLatin1String("Nimbrel"))
        m_tipBtn->hide();
    m_maxTasksCombo = new StdIconDropdownGray(m_header);
    m_maxTasksCombo->setObjectName(QStringLiteral("maxDownloadTasksCombo"));
    QSizePolicy comboPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    comboPolicy.setHorizontalStretch(1);
    m_maxTasksCombo->setSizePolicy(comboPolicy);
    m_maxTasksCombo->setMinimumSize(130, 30);
    m_maxTasksCombo->setFixedHeight(30);
    m_maxTasksCombo->setMaxVisibleItems(32);
    header->addWidget(m_titleBlock);
    header->addWidget(m_maxTasksLabel);
    header->addWidget(m_tipBtn);
    header->addWidget(m_maxTasksCombo);
    page->addWidget(m_header);

    // Tool bar.
    auto *barBox = new QWidget(this);
    barBox->setObjectName(QStringLiteral("widget_4"));
    barBox->setFixedHeight(69);
    auto *barBoxLayout = new QVBoxLayout(barBox);
    barBoxLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    barBoxLayout->setSpacing(0);
    barBoxLayout->setContentsMargins(0, 17, 0, 0);
    m_toolBar = new QWidget(barBox);
    m_toolBar->setObjectName(QStringLiteral("widget"));
    auto *bar = new QHBoxLayout(m_toolBar);
    bar->setObjectName(QStringLiteral("horizontalLayout_2"));
    bar->setSpacing(0);
    bar->setContentsMargins(36, 0, 43, 0);
    m_startAllBtn = new Button(m_toolBar);
    m_startAllBtn->setObjectName(QStringLiteral("downloading_startallBtn"));
    m_startAllBtn->setMinimumSize(104, 28);
    m_startAllBtn->setFixedHeight(28);
    m_startAllBtn->setCursor(Qt::PointingHandCursor);
    // A click on the button leaves the keyboard focus where it was, for instance in the list.
    m_startAllBtn->setFocusPolicy(Qt::NoFocus);
    m_startAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/start_all_n.png")));
    m_startAllBtn->setIconSize(QSize(16, 16));
    m_startAllBtn->setCheckable(true);
    m_pauseAllBtn = new Button(m_toolBar);
    m_pauseAllBtn->setObjectName(QStringLiteral("downloading_pausedAllBtn"));
    m_pauseAllBtn->setMinimumSize(122, 28);
    m_pauseAllBtn->setFixedHeight(28);
    m_pauseAllBtn->setCursor(Qt::PointingHandCursor);
    m_pauseAllBtn->setFocusPolicy(Qt::NoFocus);
    m_pauseAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/all_pause_n.png")));
    m_pauseAllBtn->setIconSize(QSize(16, 16));
    m_emptyAllBtn = new QPushButton(m_toolBar);
    m_emptyAllBtn->setObjectName(QStringLiteral("downloading_emptyAllBtn"));
    m_emptyAllBtn->setFixedSize(24, 24);
    m_emptyAllBtn->setCursor(Qt::PointingHandCursor);
    m_emptyAllBtn->setFocusPolicy(Qt::NoFocus);
    m_emptyAllBtn->setIconSize(QSize(16, 16));
    m_emptyAllBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/delete_all.png")));
    m_openFileBtn = new QPushButton(m_toolBar);
    m_openFileBtn->setObjectName(QStringLiteral("openFileBtn"));
    m_openFileBtn->setFixedSize(24, 24);
    m_openFileBtn->setCursor(Qt::PointingHandCursor);
    m_openFileBtn->setIconSize(QSize(16, 16));
    m_openFileBtn->setIcon(QIcon(QStringLiteral(":/image/download_list_widget/open_folder.png")));
    auto *gap = new QWidget(m_toolBar);
    gap->setObjectName(QStringLiteral("widget_2"));
    auto *speedUp = new QWidget(m_toolBar);
    speedUp->setObjectName(QStringLiteral("downloading_speedUpWd"));
    speedUp->setMinimumWidth(120);
    speedUp->setStyleSheet(QStringLiteral("QPushButton {\nborder: none;\n}"));
    auto *speedLayout = new QHBoxLayout(speedUp);
    speedLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    speedLayout->setSpacing(9);
    speedLayout->setContentsMargins(0, 0, 0, 0);
    m_speedUpLabel = new QLabel(speedUp);
    m_speedUpLabel->setObjectName(QStringLiteral("label_5"));
    m_speedUpLabel->setStyleSheet(greyTextStyle());
    m_speedBtn = new QPushButton(speedUp);
    m_speedBtn->setObjectName(QStringLiteral("downloading_speedBtn"));
    m_speedBtn->setFixedSize(42, 22);
    m_speedBtn->setCursor(Qt::PointingHandCursor);
    m_speedBtn->setCheckable(true);
    speedLayout->addWidget(m_speedUpLabel);
    speedLayout->addWidget(m_speedBtn);
    bar->addWidget(m_startAllBtn);
    bar->addItem(new QSpacerItem(20, 13, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bar->addWidget(m_pauseAllBtn);
    bar->addItem(new QSpacerItem(20, 13, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bar->addWidget(m_emptyAllBtn);
    bar->addItem(new QSpacerItem(20, 13, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bar->addWidget(m_openFileBtn);
    bar->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bar->addWidget(gap);
    bar->addWidget(speedUp);
    // Everything in the bar, the speed switch included, is dead until a task exists.
    // loadAllDbLibraryItemVec enables it for a list that is not empty, onInsertLibraryItem when a
    // new task arrives.
    m_toolBar->setEnabled(false);
    barBoxLayout->addWidget(m_toolBar);
    barBoxLayout->addItem(new QSpacerItem(20, 21, QSizePolicy::Minimum, QSizePolicy::Expanding));
    page->addWidget(barBox);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("downloading_line_frame"));
    line->setFixedHeight(1);
    line->setFrameShape(QFrame::NoFrame);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(36, 0, 36, 0);
    auto *separator = new QLabel(line);
    separator->setObjectName(QStringLiteral("label_6"));
    separator->setStyleSheet(QStringLiteral("background:rgba(234, 239, 243, 1)"));
    lineLayout->addWidget(separator);
    page->addWidget(line);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("downloading_stackedWidget"));
    m_stack->setLayoutDirection(Qt::LeftToRight);
    m_noFiles = new NoFilesYet(m_stack);
    m_noFiles->setObjectName(QStringLiteral("downloading_nofileswd"));
    m_noFiles->setDownloadedLink();
    auto *listPage = new QWidget(m_stack);
    listPage->setObjectName(QStringLiteral("page_downloading_tab"));
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(36, 7, 5, 10);
    m_list = new DownloadBaseListWidget(listPage);
    m_list->setObjectName(QStringLiteral("downloading_tab"));
    listLayout->addWidget(m_list);
    m_parseGuid = new ParseUrlGuid(m_stack);
    m_parseGuid->setObjectName(QStringLiteral("parseGuid"));
    // The order of these calls fixes the page numbers: 0 is the placeholder, 1 the list, 2 the
    // parse page. showListOrPlaceholder and isPlaceholderShown use the bare numbers, so a page
    // added in front would break both.
    m_stack->addWidget(m_noFiles);
    m_stack->addWidget(listPage);
    m_stack->addWidget(m_parseGuid);
    m_stack->setCurrentIndex(1);
    page->addWidget(m_stack);

    // Comes last because it writes to labels and buttons from all parts of the form.
    retranslateForm();
}

// Runs at building and again at each change of language, so it may only set texts and must not
// create anything. The title's translation has to keep its opening bracket, since the closing one
// is a label of its own.
void DownloadingWd::retranslateForm()
{
    setWindowTitle(tr("DownloadingWd"));
    m_title->setText(tr("Downloading("));
    m_maxTasksLabel->setText(tr("Max download tasks:"));
    m_startAllBtn->setText(tr("Start All"));
    m_pauseAllBtn->setText(tr("Pause All"));
    m_speedUpLabel->setText(tr("Boost Speed"));
}

void DownloadingWd::setToolTips()
{
    m_tipBtn->setToolTip(smallLabelHtml(
        tr("For YouTube download: High intensity can improve speed but may lead to a temporary IP block")));
    m_emptyAllBtn->setToolTip(smallLabelHtml(tr("Delete All")));
    m_openFileBtn->setToolTip(smallLabelHtml(tr("Open File Location")));
}

// The new texts must be in place before the widths are fitted, because fitButtonWidth measures the
// text the button holds at that moment.
void DownloadingWd::languageChanged()
{
    retranslateForm();
    setToolTips();
    fillMaxTasksCombo();
    fitButtonWidth(m_startAllBtn);
    fitButtonWidth(m_pauseAllBtn);
}

// The 50 pixels on top of the text leave room for the 16 pixel icon and the padding: a text 70
// wide gives a button 120 wide. A fixed width sets minimum and maximum alike, so it takes the
// place of the minimum widths given in buildForm.
void DownloadingWd::fitButtonWidth(QAbstractButton *button)
{
    button->setFixedWidth(button->fontMetrics().boundingRect(button->text()).width() + 50);
}

// The layouts place the children, and QWidget's own handler does nothing, so there is nothing to
// pass on.
void DownloadingWd::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event);
}

// Walks the list from top to bottom, so the result is in the order on screen and holds only tasks
// inside the window. Items without a row widget are left out.
QList<DownloadingOperateWd *> DownloadingWd::rows() const
{
    QList<DownloadingOperateWd *> result;
    for (int i = 0; i < m_list->count(); ++i) {
        if (auto *row = qobject_cast<DownloadingOperateWd *>(m_list->itemWidget(m_list->item(i))))
            result << row;
    }
    return result;
}

// Counts tasks inside and outside the window. It can differ from shownCount, which also includes
// tasks that a batch has announced but that are not in the map yet.
int DownloadingWd::recordCount()
{
    QMutexLocker locker(&m_mapMutex);
    return m_rows.size();
}

int DownloadingWd::shownCount() const
{
    return m_count->text().toInt();
}

bool DownloadingWd::isPlaceholderShown() const
{
    return m_stack->currentIndex() == 0;
}

bool DownloadingWd::isToolBarEnabled() const
{
    return m_toolBar->isEnabled();
}

// Looks a task up by its insert_time. Null means that the page has no record or that the manager
// does not know the id. A record that is returned may still have a null row, when the task lies
// outside the window, so callers test that themselves.
DownloadingWd::RecordPtr DownloadingWd::findRow(int fileId)
{
    RecordPtr record;
    {
        // The lock covers the lookup alone and is released before the manager is asked, so the map
        // is not blocked during that call. The pointer stays usable if the entry is taken out
        // meanwhile.
        QMutexLocker locker(&m_mapMutex);
        record = m_rows.value(fileId);
    }
    if (!record)
        return record;
    const LibraryItemPtr known = DataManage::instance()->getItem(fileId, false);
    if (!known)
        return RecordPtr();
    // A lookup also brings the record's item up to date with the manager's callback id. A value of
    // -1 is not copied, so the record then keeps the id it has.
    if (known->getDownloadCallbackId() != -1 && record->item)
        record->item->setDownloadCallbackId(known->getDownloadCallbackId());
    return record;
}

// Finds the entry of the map just beyond one end of the window. The map is sorted by insert_time
// and the rows are a run of consecutive entries, so the last or first row serves as anchor. With
// keys 10, 20, 30, 40 and rows for 20 and 30, after gives 40 and before gives 10. Null means that
// there is no entry on that side.
LibraryItemPtr DownloadingWd::neighbourItem(bool after)
{
    QMutexLocker locker(&m_mapMutex);
    // Without rows there is no anchor, so the window starts again at the oldest task, whichever
    // direction was asked for.
    if (m_list->count() == 0)
        return m_rows.isEmpty() ? LibraryItemPtr() : m_rows.first()->item;
    QListWidgetItem *anchorItem = m_list->item(after ? m_list->count() - 1 : 0);
    auto *anchor = qobject_cast<DownloadingOperateWd *>(m_list->itemWidget(anchorItem));
    if (!anchor)
        return LibraryItemPtr();
    auto it = m_rows.constFind(anchor->fileId());
    if (it == m_rows.constEnd())
        return LibraryItemPtr();
    if (after) {
        ++it;
        return it == m_rows.constEnd() ? LibraryItemPtr() : it.value()->item;
    }
    // Has to be tested before stepping back, as decrementing the first iterator of a map is
    // undefined.
    if (it == m_rows.constBegin())
        return LibraryItemPtr();
    --it;
    return it.value()->item;
}

// An item that is neither video nor audio passes 0 in place of its stored quality.
void DownloadingWd::showQuality(DownloadingOperateWd *row, const LibraryItemPtr &item)
{
    row->setQuality(item->isVideo() || item->isAudio() ? item->quality : 0, item->isAudio());
}

// Gives a new row its first contents. The media location and the lyrics badge are set here and not
// touched by onUpdateLibraryItem, and the snapshot is set here without a condition. The status
// line is left to onUpdateLibraryItem.
void DownloadingWd::fillRow(DownloadingOperateWd *row, const LibraryItemPtr &item)
{
    row->setProgress(item->getProgress());
    row->setTitle(item->title);
    row->setSizeText(item->getSizeText());
    row->setFormat(item->format);
    row->setDuration(item->duration);
    row->setHttpCode(item->getHttpCode());
    row->setFavicon(item->favicon);
    row->setSourceUrl(item->sourceUrl);
    row->setErrorText(item->errorText);
    row->setMediaLocation(item->medialocation);
    row->setSnapshot(item->snapshot);
    showQuality(row, item);
    row->setSubtitleVisible(item->has_cc == 1);
    if (item->isAudio())
        row->setLyricsBadge();
}

// Builds the row widget for a task and ties it to the task's record. The task must not have a row
// yet, and atEnd must agree with the map order: neighbourItem takes the first and last rows as
// anchors, so a row put at the wrong end would break the consecutive run. Items that are null or
// not downloading are ignored.
void DownloadingWd::insertLibraryItem(LibraryItemPtr item, bool atEnd, bool scrollTo)
{
    if (!item || !item->isDownloading())
        return;
    // Done before findRow below, which returns null for an id the manager cannot find. The record
    // already in the map would then be replaced by a new one.
    DataManage::instance()->cacheItem(item);
    auto *listItem = new QListWidgetItem();
    // The height of 100 is the scroll step set in the constructor; change the two together.
    listItem->setSizeHint(QSize(0, 100));
    if (atEnd)
        m_list->addItem(listItem);
    else
        m_list->insertItem(0, listItem);
    // insert_time serves as the task's id and as its key in m_rows, so two tasks with the same
    // value would share one entry.
    const int fileId = item->insert_time;
    auto *row = new DownloadingOperateWd(fileId, PROGRESS_STATE(item->getProgressState()), listItem, item, this);
    fillRow(row, item);
    // Works only once the item is in the list. From here the view owns the row.
    m_list->setItemWidget(listItem, row);
    connect(row, &DownloadingOperateWd::oprateBtnClicked, this, &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingOperateWd::sRemoveItem, this, &DownloadingWd::onOperateWdRemoveItem);
    connect(row, &DownloadingOperateWd::sDownloadAsMp3, this, &DownloadingWd::onDownloadAsMp3);

    // A task coming into the window normally has a record already, and keeping that one means that
    // holders of the pointer see the new row too.
    RecordPtr record = findRow(fileId);
    if (!record)
        record = RecordPtr(new DownloadingRowRecord{row, listItem, item});
    record->row = row;
    record->listItem = listItem;
    // Adds the live values and the status line, which fillRow does not set. It reaches the row
    // through the record in the map, so the two pointers above must be set first.
    onUpdateLibraryItem(item);
    {
        QMutexLocker locker(&m_mapMutex);
        m_rows.insert(fileId, record);
        qDebug() << "insertLibraryItem" << m_rows.size();
    }
    showListOrPlaceholder();
    // Comes after the lock's block has ended, because renumberRows locks m_mapMutex itself.
    renumberRows();
    if (scrollTo)
        m_list->scrollToItem(listItem);
}

// Takes a task's row off the list but keeps the record and its item, so the task can get a new row
// later. It does nothing for a task without a row. It takes no lock and must not start to take
// m_mapMutex: onArchivesLibraryItem and onRemoveVirtualLibraryItem call it with that mutex held.
void DownloadingWd::dropRow(const RecordPtr &record)
{
    if (!record || !record->listItem)
        return;
    QListWidgetItem *listItem = record->listItem;
    DownloadingOperateWd *row = record->row;
    // The record forgets both pointers before the widgets go, so nothing that reads it afterwards
    // can reach a deleted one.
    record->row = nullptr;
    record->listItem = nullptr;
    m_list->removeItemWidget(listItem);
    // takeItem hands ownership to the caller, hence the delete.
    delete m_list->takeItem(m_list->row(listItem));
    // Put off until the event loop runs again, since the call may come from one of the row's own
    // signals, whose handler still has to return through it.
    if (row)
        row->deleteLater();
}

// At the window's end a turn of the wheel brings in as many rows as it
// moves inside the window, so that the list moves on at one pace.
void DownloadingWd::onScrollBarMax()
{
    // With a setting of 3 lines the window moves by up to three rows. A setting of 0 still moves
    // it by one, so the tasks beyond the window can always be reached.
    for (int i = qMax(1, QApplication::wheelScrollLines()); i > 0; --i)
        moveWindow(true);
}

void DownloadingWd::onScrollBarMin()
{
    for (int i = qMax(1, QApplication::wheelScrollLines()); i > 0; --i)
        moveWindow(false);
}

// Shifts the window by one task. With keys 10 to 50 in tens, a window of three and rows 10, 20,
// 30, a move down drops 10 and adds 40. A window that is not full grows instead, and nothing is
// dropped.
void DownloadingWd::moveWindow(bool down)
{
    // Asked before a row is dropped: at the end of the map there is no incoming task, and the
    // window must then stay as it is instead of shrinking.
    const LibraryItemPtr incoming = neighbourItem(down);
    if (!incoming)
        return;
    if (m_list->count() >= m_windowSize) {
        // The row at the far end leaves the window.
        QMutexLocker rowLocker(&m_rowMutex);
        // Moving down gives up the top row, moving up the bottom one, so the remaining rows stay
        // consecutive.
        QListWidgetItem *far = m_list->item(down ? 0 : m_list->count() - 1);
        auto *row = qobject_cast<DownloadingOperateWd *>(m_list->itemWidget(far));
        RecordPtr record;
        if (row) {
            QMutexLocker locker(&m_mapMutex);
            record = m_rows.value(row->fileId());
        }
        if (record)
            dropRow(record);
    }
    // Stands outside the block above so that m_rowMutex is free again: insertLibraryItem calls
    // onUpdateLibraryItem, which locks it. The direction doubles as atEnd, since a move down
    // appends.
    insertLibraryItem(incoming, down, true);
}

// Lets a caller go through the tasks without holding the lock. Only the map is copied: the records
// are the page's own, so a change to one shows here as well.
QMap<int, DownloadingWd::RecordPtr> DownloadingWd::recordsCopy()
{
    QMutexLocker locker(&m_mapMutex);
    return m_rows;
}

// Works in three passes: all items go into the map, the first of them get rows, then all are put
// into the manager's cache. The map has to be complete before rows are chosen, because it does the
// sorting and the items may come in any order.
void DownloadingWd::loadAllDbLibraryItemVec(QList<LibraryItemPtr> items)
{
    // The window at start: the first items in map order (oldest first), so
    // that the rows form a run of consecutive entries.
    for (const LibraryItemPtr &item : qAsConst(items)) {
        if (!item)
            continue;
        // A download that had failed shows why, as before the restart; the
        // failure was counted then.
        if (item->isHttpOk()) {
            // The task comes back stopped whatever state it was stored with; nothing in this
            // method resumes it.
            item->progressState = PROGRESS_STOPPED;
        } else {
            item->progressState = PROGRESS_FAILED;
            reportedFailures().insert(item->insert_time);
        }
        QMutexLocker locker(&m_mapMutex);
        m_rows.insert(item->insert_time, RecordPtr(new DownloadingRowRecord{nullptr, nullptr, item}));
        qDebug() << "loadAllDbLibraryItemVec" << m_rows.size();
    }
    // Collected under the lock but turned into rows after it, since insertLibraryItem locks
    // m_mapMutex itself and also writes to the map this loop is reading.
    QList<LibraryItemPtr> first;
    {
        QMutexLocker locker(&m_mapMutex);
        for (const RecordPtr &record : qAsConst(m_rows)) {
            if (first.size() >= m_windowSize)
                break;
            if (!record->row)
                first << record->item;
        }
    }
    // Appending in map order makes the rows on screen follow the keys, as neighbourItem expects.
    for (const LibraryItemPtr &item : qAsConst(first))
        insertLibraryItem(item, true, false);
    // Covers the tasks outside the window too; findRow returns a record only if the manager knows
    // its id.
    for (const LibraryItemPtr &item : qAsConst(items)) {
        if (item)
            DataManage::instance()->cacheItem(item);
    }
    // With fromMap set the number is the size of the map, and the first argument has no effect.
    updateCount(true, true);
    if (!items.isEmpty())
        m_toolBar->setEnabled(true);
    // 300 tasks do not trigger the check, 301 do.
    if (items.size() > 300)
        DataManage::instance()->checkLargeDownloadTip();
}

// Takes in one new task: it gets a record at once, but a row only while the window has room. A
// task already in the map is ignored, so a repeated signal neither counts it nor reports its
// format a second time.
void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading())
        return;
    {
        QMutexLocker locker(&m_mapMutex);
        if (m_rows.contains(item->insert_time))
            return;
    }
    m_toolBar->setEnabled(true);
    DataManage::instance()->cacheItem(item);
    const QString format = item->format.toLower();
    if (format == QLatin1String("mp3"))
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_format_mp3"));
    else if (format == QLatin1String("mp4"))
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_format_mp4"));
    {
        QMutexLocker locker(&m_mapMutex);
        if (!Config::instance()->isPathTip()) {
            // The flag is set before the timer starts, so tasks that arrive during the delay do
            // not start a second tip.
            Config::instance()->setPathTip(true);
            QTimer::singleShot(m_pathTipDelayMs, this, &DownloadingWd::sTipChangeSavePath);
        }
        qDebug() << "onInsertLibraryItem" << m_rows.size();
        m_rows.insert(item->insert_time, RecordPtr(new DownloadingRowRecord{nullptr, nullptr, item}));
    }
    // Lets a task in without raising the number, which onBatchNewItemCount may have raised ahead
    // of it.
    if (item->getCountOnInsert())
        updateCount(true, false);
    // The row goes to the entry after the last one shown, which keeps the run consecutive and need
    // not be the new task. With a full window no row is made, and scrolling or a finished task
    // brings it in later.
    if (m_list->count() < m_windowSize) {
        if (const LibraryItemPtr next = neighbourItem(true))
            insertLibraryItem(next, true, false);
    }
}

// Copies the item's current state to its row. A task without a row needs nothing more here,
// because insertLibraryItem calls this method again once it gets one.
void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr item)
{
    if (!item || !item->isDownloading())
        return;
    // HTTP 403 means that the server refused the request. This comes before the row lookup, so
    // tasks outside the window are retried too. When a retry is started the method ends, and the
    // row goes on showing what it showed instead of a failure.
    if (item->getHttpCode() == 403) {
        bool known;
        {
            QMutexLocker locker(&m_mapMutex);
            known = m_rows.contains(item->insert_time);
        }
        if (known && canRetryAfter403(item)) {
            retryAfter403(item);
            return;
        }
    }
    // Held to the end of the method, so that moveWindow, which takes the same mutex, cannot drop
    // the row while it is being written. The order is m_rowMutex first and m_mapMutex, inside
    // findRow, second; moveWindow keeps to it as well.
    QMutexLocker rowLocker(&m_rowMutex);
    const RecordPtr record = findRow(item->insert_time);
    if (!record || !record->row)
        return;
    DownloadingOperateWd *row = record->row;
    row->setLive(item->isHttpLive());
    row->setDuration(item->duration);
    row->setTitle(item->title);
    showQuality(row, item);
    row->setSubtitleVisible(item->has_cc != 0);
    row->setSpeedText(item->getSpeedText());
    row->setSizeText(item->getSizeText());
    row->setFormat(item->format);
    row->setProgress(item->getProgress());
    row->setProgressState(PROGRESS_STATE(item->getProgressState()));
    row->setSourceUrl(item->sourceUrl);
    row->setHttpCode(item->getHttpCode());
    row->setErrorText(item->errorText);
    // Otherwise the row keeps the picture it already has.
    if (item->show_snapshot == 1)
        row->setSnapshot(item->snapshot);
    row->setFavicon(item->favicon);

    const int state = item->getProgressState();
    struct StatusLine
    {
        int bit;
        const char *text;
    };
    // The states are bits and may be combined, so the order of this table decides: waiting and
    // paused together show "Waiting in queue". QT_TRANSLATE_NOOP only marks the texts for
    // translation; tr below translates them when they are shown.
    static const StatusLine lines[] = {
        {PROGRESS_WAITING, QT_TRANSLATE_NOOP("DownloadingWd", "Waiting in queue")},
        {PROGRESS_CONVERTING, QT_TRANSLATE_NOOP("DownloadingWd", "Converting music ...")},
        {PROGRESS_MERGING, QT_TRANSLATE_NOOP("DownloadingWd", "Merging video ...")},
        {PROGRESS_PAUSED, QT_TRANSLATE_NOOP("DownloadingWd", "Paused")},
        {PROGRESS_STOPPED, QT_TRANSLATE_NOOP("DownloadingWd", "Stop")},
    };
    bool statusSet = false;
    bool chosen = false;
    for (const StatusLine &line : lines) {
        if (state & line.bit) {
            row->setStatusText(tr(line.text));
            // Keeps the untranslated text beside the shown one, so the status can be identified
            // whatever the language.
            row->statusKey = QString::fromLatin1(line.text);
            statusSet = true;
            chosen = true;
            break;
        }
    }
    // Failure is looked at only if no line of the table applied: a task that is both paused and
    // failed shows "Paused" and is not reported here.
    if (!chosen && (state & PROGRESS_FAILED)) {
        if (!item->isHttpOk()) {
            row->showFailure();
            statusSet = true;
        }
        // Sent once for each task in the life of the process, even though this method runs at
        // every update. Tasks loaded as failed are in the set from the start.
        if (!reportedFailures().contains(item->insert_time)) {
            reportedFailures().insert(item->insert_time);
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_downloads_failed"));
        }
    }
    // A state with none of these bits, or a failed one whose HTTP result is fine, hides the status
    // line.
    row->setStatusVisible(statusSet);
}

// Takes a finished task off the page, gives its place to the next one and cleans up once none is
// left. If the page has no record of the task, only its retry counter is cleared.
void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    // A finished download of a key that kept failing with 403 makes the key
    // worth trying again.
    m_retryCounters.remove(retryKey(item));
    // The page's own record, not findRow: the manager has let go of a filed
    // item, and the store may not have its row yet (a write that waits out
    // another program's lock), so asking either would keep the row for ever.
    {
        QMutexLocker locker(&m_mapMutex);
        const RecordPtr record = m_rows.take(item->insert_time);
        if (!record)
            return;
        if (record->row && record->listItem)
            dropRow(record);
    }
    // Outside the lock, which neighbourItem takes itself. If the window already reaches the newest
    // task there is no next one, and the window becomes a row shorter; if it has become empty, it
    // starts again at the oldest.
    if (const LibraryItemPtr next = neighbourItem(true))
        insertLibraryItem(next, true, false);
    deleteDownloadingDirIfNoItem();
    // Counts down from the shown number and not from the map, whose size would leave out tasks a
    // batch has announced but not yet delivered.
    updateCount(false, false);
    renumberRows();
    // An empty list after the refill above means that no downloading task was left to take the
    // place.
    if (m_list->count() == 0)
        emit DataManage::instance()->sAllTaskComplete();
}

// Removes a task together with its files. Taking the record out decides whether the page held it,
// so a repeated signal neither deletes files nor lowers the number again. The window is not
// refilled here: it stays a row shorter until a new task arrives or the list is scrolled.
void DownloadingWd::onRemoveVirtualLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    bool known = false;
    {
        QMutexLocker locker(&m_mapMutex);
        const RecordPtr record = m_rows.take(item->insert_time);
        if (record) {
            known = true;
            dropRow(record);
        }
    }
    if (!known)
        return;
    DataManage::instance()->removeItemFiles(item);
    renumberRows();
    updateCount(false, false);
}

// Either takes the size of the map, ignoring increment, or moves the shown number by one: "7"
// becomes 8 or 6. The number never goes below 0.
void DownloadingWd::updateCount(bool increment, bool fromMap)
{
    int count;
    if (fromMap) {
        QMutexLocker locker(&m_mapMutex);
        count = m_rows.size();
    } else {
        count = qMax(0, m_count->text().toInt() + (increment ? 1 : -1));
    }
    m_count->setText(QString::number(count));
    showListOrPlaceholder();
    emit sDownloadingCountChanged(count);
}

// Shows the tasks still to come together with those in the map: 20 announced and 5 present give
// 25. The number is set outright, not added to, so repeated signals do not pile up. A count of -1
// is treated as nothing to come.
void DownloadingWd::onBatchNewItemCount(int count)
{
    if (count == -1)
        count = 0;
    int size;
    {
        QMutexLocker locker(&m_mapMutex);
        size = m_rows.size();
    }
    m_count->setText(QString::number(count + size));
    showListOrPlaceholder();
    emit sDownloadingCountChanged(count + size);
}

// Goes by the rows and not by the shown number, so the placeholder can stand beside a number above
// 0 until the first row exists. It also switches away from the parse page.
void DownloadingWd::showListOrPlaceholder()
{
    m_stack->setCurrentIndex(m_list->count() > 0 ? 1 : 0);
}

// Gives each task its place in map order, counted from 1 and including those outside the window,
// then shows it on the rows. With keys 10, 20, 30, once 10 has gone the task with key 20 becomes
// number 1. It has to run after the map has changed.
void DownloadingWd::renumberRows()
{
    {
        QMutexLocker locker(&m_mapMutex);
        int position = 1;
        for (const RecordPtr &record : qAsConst(m_rows)) {
            if (record->item)
                record->item->downloadingPosition = position;
            ++position;
        }
    }
    for (DownloadingOperateWd *row : rows()) {
        QMutexLocker locker(&m_mapMutex);
        const RecordPtr record = m_rows.value(row->fileId());
        if (record && record->item)
            row->setIndex(record->item->downloadingPosition);
    }
}

// Empties the work folder only when neither the window nor the map holds a task. The test of the
// list just saves taking the lock while rows are still shown.
void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (m_list->count() > 0)
        return;
    // Tasks outside the window may still write into the work folder.
    {
        QMutexLocker locker(&m_mapMutex);
        if (!m_rows.isEmpty())
            return;
    }
    removeLeftoverFiles(StoragePath::downloadingPath());
    StoragePath::downloadingPath();
    qDebug() << "deleteDownloadingDirIfNoItem()";
}

// Empties a folder from the deepest level up but keeps png, json and zip files, whatever the case
// of their suffix. "clip.mp4.part" goes, because only the last suffix counts, while "cover.PNG"
// stays.
void DownloadingWd::removeLeftoverFiles(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Hidden and system entries are included because one left behind would keep the folder from
    // being removed. NoDotAndDotDot is vital: without it the recursion would enter the folder
    // itself and its parent.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot,
                                                    QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // A link is removed as a link: its target is never entered.
        if (entry.isDir() && !entry.isSymLink()) {
            removeLeftoverFiles(entry.absoluteFilePath());
            continue;
        }
        const QString suffix = entry.suffix().toLower();
        if (suffix != QLatin1String("png") && suffix != QLatin1String("json") && suffix != QLatin1String("zip"))
            QFile::remove(entry.absoluteFilePath());
    }
    // rmdir removes empty folders only, so a folder that still holds a kept file stays, and so do
    // the folders above it.
    dir.rmdir(dir.absolutePath());
}

// Searches the rows of the window only. For a task outside it nothing happens: the window is not
// moved and the current selection stays.
void DownloadingWd::onSelect(int fileId)
{
    for (int i = 0; i < m_list->count(); ++i) {
        auto *row = qobject_cast<DownloadingOperateWd *>(m_list->itemWidget(m_list->item(i)));
        if (row && row->fileId() == fileId) {
            m_list->scrollToItem(m_list->item(i));
            m_list->setCurrentItem(m_list->item(i));
            return;
        }
    }
}
