/*
 * Shows the header over a list of results: a stack of pages for normal, playlist, channel and
 * account results, with tabs, batch buttons and a filter pill. A press on a source tab goes out
 * through the signal of Search and comes back to onSearchTypeChange, which checks the matching
 * tab. Channel and account tabs instead build a new address from the one stored by setUrl and emit
 * it with their key. Covers are requested when a header is filled and arrive later in
 * onUpdateImage, matched by the id kept for that header.
 */
#include "search/SearchTitlesWd.h"

#include "ui_SearchTitlesWd.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/StyleHelpers.h"
#include "app/TextHelpers.h"
#include "engine/Search.h"
#include "engine/SiteType.h"
#include "search/FormatLists.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {


// Deletes a layout with every item and widget in it, nested layouts too.
void clearLayout(QLayout *layout)
{
    // A widget may have no layout yet, so null is accepted and does nothing.
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        // A layout item does not own its widget; without this delete the old widget would stay on
        // as a child of its parent.
        if (QWidget *w = item->widget())
            delete w;
        if (QLayout *child = item->layout())
            clearLayout(child);
        delete item;
    }
    delete layout;
}

// The search worker marks some addresses with this query part; a tab
// address must not carry it.
QString withoutSearchMarker(QString url)
{
    // The forms with a leading slash come first so that the slash goes too: "c/name/&..." becomes
    // "c/name", where the shorter form alone would leave "c/name/". The comparison is
    // case-sensitive, hence both spellings.
    static const char *const markers[] = {"/&quorvanesearch=1", "/&QuorvaneSearch=1", "&quorvanesearch=1",
                                          "&QuorvaneSearch=1"};
    for (const char *marker : markers) {
        const QString m = QString::fromLatin1(marker);
        if (url.contains(m))
            url.remove(m);
    }
    return url;
}

// A tab name belongs to the path, so it has to stand before the query: "u/name?lang=en" with
// "/like" gives "u/name/like?lang=en". Without "?lang" the part goes to the end.
QString insertBeforeLangQuery(QString url, const QString &part)
{
    const int at = url.indexOf(QStringLiteral("?lang"));
    if (at >= 0)
        url.insert(at, part);
    else
        url.append(part);
    return url;
}

} // namespace

SearchTitlesWd::SearchTitlesWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchTitlesWd)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    // Titles come from the sites: markup in them is text.
    for (QLabel *title : {m_ui->playlist_title_text, m_ui->channel_title_text, m_ui->account_title_text})
        title->setTextFormat(Qt::PlainText);

    const QString buttonSheet =
        QStringLiteral("QPushButton{font-size: 14px;font-weight: 460;color:%3;background:%1;border-radius:6px;}"
                       "\t\t\t\t\t\t\t\t QPushButton:hover{background:%2;}"
                       "QPushButton:disabled{background:%4;color:%5;} ")
            .arg(AppColor::accent(), AppColor::accentHover(), AppColor::instance()->appButtonText(),
                 AppColor::instance()->appButtonDisabled(), AppColor::instance()->appButtonDisabledText());
    setMouseTracking(true);

    // The pill's hover and press are handled in eventFilter. The icon and text inside it are made
    // transparent to the mouse below, so that events over them reach the pill, the one object
    // being watched.
    m_ui->filter_btn->installEventFilter(this);
    m_ui->filter_btn->setCursor(Qt::PointingHandCursor);
    // Only the pill itself: a child that painted the same background with
    // its own, smaller rounding would square the pill's end.
    m_ui->filter_btn->setStyleSheet(QStringLiteral("QWidget#filter_btn{background:%1;border-radius:15px;}")
                                        .arg(QStringLiteral("rgba(241, 244, 248, 1)")));
    m_ui->filterIcon->setScaledContents(true);
    m_ui->filterIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->normal_filter_text->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (QPushButton *b : {m_ui->normal_batch_down, m_ui->channel_batch_down, m_ui->account_batch_down,
                           m_ui->playlist_batch_down})
        b->setStyleSheet(buttonSheet);

    // The "key" property is what the press handler reads to choose the address; the group keeps
    // one of its checkable buttons checked at a time.
    m_channelGroup = new QButtonGroup(this);
    m_ui->channel_video_btn->setProperty("key", QStringLiteral("yt_channel_videos"));
    m_ui->channel_short_btn->setProperty("key", QStringLiteral("yt_channel_shorts"));
    m_ui->channel_live_btn->setProperty("key", QStringLiteral("yt_channel_streams"));
    m_channelGroup->addButton(m_ui->channel_video_btn);
    m_channelGroup->addButton(m_ui->channel_short_btn);
    m_channelGroup->addButton(m_ui->channel_live_btn);
    connect(m_channelGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonPressed), this,
            &SearchTitlesWd::onChannelSearchTypeClicked);

    m_accountGroup = new QButtonGroup(this);
    m_ui->account_videos_btn->setProperty("key", QStringLiteral("tiktok_account_videos"));
    m_ui->account_liked_btn->setProperty("key", QStringLiteral("tiktok_account_liked"));
    m_ui->account_favorites_btn->setProperty("key", QStringLiteral("tiktok_account_favorites"));
    m_accountGroup->addButton(m_ui->account_videos_btn);
    m_accountGroup->addButton(m_ui->account_liked_btn);
    m_accountGroup->addButton(m_ui->account_favorites_btn);
    connect(m_accountGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonPressed), this,
            &SearchTitlesWd::onAccountSearchTypeClicked);

    m_ui->playlist_avatar->setScaledContents(true);
    m_ui->channel_avatar->setScaledContents(true);

    // Starts with the filter row hidden on page 0, which makes the header 60 high.
    setFilterVisible(false);
    setPage(0);

    // The lambda keeps the event name as a bare pointer, which holds because the callers pass
    // string literals that live as long as the program. Only the normal page asks for the batch
    // list with autoLoad false.
    auto batch = [this](QPushButton *button, bool autoLoad, const char *event) {
        connect(button, &QPushButton::clicked, this, [this, autoLoad, event] {
            emit sShowBatchList(autoLoad);
            GAnalytics::instance()->sendEvent(QString::fromLatin1(event));
        });
    };
    batch(m_ui->normal_batch_down, false, "dl_batch_button_normal");
    batch(m_ui->playlist_batch_down, true, "dl_batch_button_playlist");
    batch(m_ui->channel_batch_down, true, "dl_batch_button_channel");
    batch(m_ui->account_batch_down, true, "dl_batch_button_account");

    // Search is shared, so this header also hears of images and type changes that others caused;
    // the slots compare ids or properties and ignore what does not match.
    connect(Search::instance(), &Search::sUpdateImage, this, &SearchTitlesWd::onUpdateImage);
    connect(Search::instance(), &Search::sChangeSearchType, this, &SearchTitlesWd::onSearchTypeChange);
    // Built in another language, the texts are already translated here.
    fitBatchButtons();
    fitFilterPill();
    retranslateSourceTabs();
}

void SearchTitlesWd::retranslateSourceTabs()
{
    // There is no group before the first setSearchTabs, as when the constructor calls this. The
    // "sourceName" property keeps the untranslated name, so the text can be made anew for any
    // language.
    const QList<QAbstractButton *> tabs = m_searchTypeGroup ? m_searchTypeGroup->buttons() : QList<QAbstractButton *>();
    for (QAbstractButton *button : tabs)
        button->setText(searchSourceTitle(button->property("sourceName").toString()));
    m_ui->account_videos_btn->setText(searchSourceTitle(QStringLiteral("Videos")));
    // The channel tabs stand side by side at fixed places: each as wide as
    // its form made it or its words need, the next 16 px after it.
    struct ChannelTab
    {
        QPushButton *button;
        const char *name;
        int width;
    };
    const ChannelTab channel[] = {{m_ui->channel_video_btn, "Videos", 75},
                                  {m_ui->channel_short_btn, "Shorts", 60},
                                  {m_ui->channel_live_btn, "Live", 43}};
    // The first tab keeps its place and the others follow it. With widths of 75, 60 and 43 and a
    // start at 0, the tabs stand at 0, 91 and 167.
    int x = m_ui->channel_video_btn->x();
    for (const ChannelTab &tab : channel) {
        tab.button->setText(searchSourceTitle(QLatin1String(tab.name)));
        fitWidthToText(tab.button->text(), tab.width, tab.button, 8);
        tab.button->move(x, tab.button->y());
        x += tab.button->width() + 16;
    }
}

void SearchTitlesWd::fitFilterPill()
{
    // As wide as its text and icon ask, with room inside both rounded ends.
    constexpr int kPillWidth = 98;
    constexpr int kEndRoom = 9;
    // Applies the style sheet's font before measuring; the invalidate below then drops the size
    // the layout has cached for the old text. The form has to give filter_btn a layout.
    m_ui->normal_filter_text->ensurePolished();
    QLayout *inside = m_ui->filter_btn->layout();
    inside->invalidate();
    // A hint of 70 needs 88 and so gets 98; a hint of 100 gets 118.
    m_ui->filter_btn->setFixedWidth(qMax(kPillWidth, inside->sizeHint().width() + 2 * kEndRoom));
}

// Measures the texts the buttons hold now, so it has to run after they are translated.
void SearchTitlesWd::fitBatchButtons()
{
    fitWidthToText(m_ui->normal_batch_down->text(), 125, m_ui->normal_batch_down, 8);
    fitWidthToText(m_ui->channel_batch_down->text(), 159, m_ui->channel_batch_down, 8);
    fitWidthToText(m_ui->playlist_batch_down->text(), 159, m_ui->playlist_batch_down, 8);
    fitWidthToText(m_ui->account_batch_down->text(), 159, m_ui->account_batch_down, 8);
}

SearchTitlesWd::~SearchTitlesWd() = default;

void SearchTitlesWd::setSearchTabs(int searchSiteType)
{
    // The old group goes once control is back in the event loop. Its buttons are children of
    // tabs_wd, not of the group, and are deleted by clearLayout below.
    if (m_searchTypeGroup)
        m_searchTypeGroup->deleteLater();
    m_searchTypeGroup = new QButtonGroup(m_ui->tabs_wd);
    connect(m_searchTypeGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonPressed), this,
            &SearchTitlesWd::onSearchTypeClicked);

    // For this app name the new group stays empty and tabs_wd is left as it was, so the later
    // loops over the group find nothing to do.
    if (AppInfo::instance()->appName() == QLatin1String("Wexalo"))
        return;

    // Passed empty for keywordSearchSources to fill with the key of the tab to check.
    QString checkedKey;
    const QList<SearchSourceEntry> entries = keywordSearchSources(searchSourceConfig(), searchSiteType, checkedKey);

    // A widget accepts a new layout only when it has none, so the old one must be deleted, not
    // just emptied.
    clearLayout(m_ui->tabs_wd->layout());
    auto *layout = new QHBoxLayout(m_ui->tabs_wd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (const SearchSourceEntry &entry : entries) {
        auto *button = new QPushButton(m_ui->tabs_wd);
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        button->setProperty("key", QStringLiteral("tabs"));
        // Site and type together identify a tab: onSearchTypeClicked sends them out and
        // onSearchTypeChange looks for them. The type is the entry's key, while its name serves
        // for the text.
        button->setProperty("searchSiteType", searchSiteType);
        button->setProperty("searchType", entry.key);
        button->setProperty("sourceName", entry.name);
        button->setText(searchSourceTitle(entry.name));
        button->setMinimumSize(76, 30);
        button->setChecked(entry.key == checkedKey);
        button->show();
        m_searchTypeGroup->addButton(button);
        layout->addWidget(button);
    }
    layout->addStretch();
}

void SearchTitlesWd::setSearchTabsVisible(bool visible)
{
    // The tabs are hidden one by one through the group, so before setSearchTabs there is nothing
    // to hide. Tabs built later are shown again whatever was set here.
    if (!m_searchTypeGroup)
        return;
    for (QAbstractButton *button : m_searchTypeGroup->buttons())
        button->setVisible(visible);
}

// The height depends on the page, so both change together; switching the stack directly would
// leave the old height.
void SearchTitlesWd::setPage(int page)
{
    m_currentPage = page;
    m_ui->stack_widget->setCurrentIndex(page);
    updateHeight();
}

void SearchTitlesWd::setFilterVisible(bool visible)
{
    m_filterVisible = visible;
    m_ui->normalVideoFilterWd->setVisible(visible);
    updateHeight();
}

bool SearchTitlesWd::isFilterVisible() const
{
    // Asks for the row's own hidden flag. isVisible would also be false while a parent is off
    // screen, although the row is switched on.
    return !m_ui->normalVideoFilterWd->isHidden();
}

void SearchTitlesWd::updateHeight()
{
    // The filter row adds height on page 0 alone, 60 more for a total of 120. Switched on under
    // another page, it is remembered and counted when page 0 returns.
    switch (m_currentPage) {
    case 0:
        setFixedHeight(m_filterVisible ? 120 : 60);
        break;
    case 1:
        setFixedHeight(122);
        break;
    case 2:
    case 3:
        setFixedHeight(168);
        break;
    default:
        setFixedHeight(110);
        break;
    }
}

// Has to be set before a channel or account tab is pressed, since their addresses are derived from
// it. It may already end in a tab name, which is taken off first.
void SearchTitlesWd::setUrl(const QString &url)
{
    m_searchUrl = url;
}

void SearchTitlesWd::setPlaylistBatchText(const QString &text)
{
    m_ui->playlist_batch_down->setText(text);
}

void SearchTitlesWd::setListInfo(bool isPlaylist, const QString &title, const QString &coverUrl,
                                 const QString &videoCount)
{
    fillHeader(false, isPlaylist, title, coverUrl, videoCount);
}

void SearchTitlesWd::setAccountInfo(const QString &title, const QString &coverUrl, const QString &videoCount)
{
    fillHeader(true, false, title, coverUrl, videoCount);
}

void SearchTitlesWd::fillHeader(bool isAccount, bool isPlaylist, const QString &title, const QString &coverUrl,
                                const QString &videoCount)
{
    // Each branch picks the three widgets and the member that takes the image id; isAccount is
    // tested first and wins over isPlaylist.
    QLabel *avatar, *titleLabel, *countLabel;
    int *imageId;
    if (isAccount) {
        avatar = m_ui->account_avatar;
        titleLabel = m_ui->account_title_text;
        countLabel = m_ui->account_video_cnt;
        imageId = &m_accountImageId;
        avatar->setScaledContents(true);
    } else if (isPlaylist) {
        avatar = m_ui->playlist_avatar;
        titleLabel = m_ui->playlist_title_text;
        countLabel = m_ui->playlist_video_cnt;
        imageId = &m_playlistImageId;
    } else {
        avatar = m_ui->channel_avatar;
        titleLabel = m_ui->channel_title_text;
        countLabel = m_ui->channel_video_cnt;
        imageId = &m_channelImageId;
    }

    if (isPlaylist) {
        avatar->setPixmap(QPixmap(QStringLiteral(":/image/downloading_picture.png")));
    } else {
        const QPixmap background(QStringLiteral(":/image/channel_background.png"));
        // A radius of half the width makes a square picture a circle: 64 wide gives a radius of
        // 32.
        avatar->setPixmap(roundedPixmap(background, background.width() / 2));
    }
    titleLabel->setText(elideTextMiddle(title, titleLabel->font(), 390));
    // The tooltip carries the full title as HTML, so the title is escaped; the plain-text format
    // set on the label does not cover its tooltip.
    titleLabel->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
    countLabel->setText(videoCount + tr("  videos"));
    // The account header shows its count line even when empty; the others
    // follow the count of each fill, so a later list with a count shows it.
    if (!isAccount)
        countLabel->setVisible(!videoCount.isEmpty());
    // The id replaces that of the previous cover, so an image arriving late for the earlier
    // request no longer matches. Without an address the placeholder set above stays for now.
    if (!coverUrl.isEmpty())
        *imageId = Search::instance()->requestImage(coverUrl);
}

void SearchTitlesWd::setChannelSearchType(int type)
{
    // The order is the meaning of type: 0 videos, 1 shorts, 2 live; other values change nothing.
    // Checking a button from code does not emit buttonPressed, so no search starts.
    QPushButton *buttons[] = {m_ui->channel_video_btn, m_ui->channel_short_btn, m_ui->channel_live_btn};
    if (type >= 0 && type < 3)
        buttons[type]->setChecked(true);
}

void SearchTitlesWd::setAccountSearchType(int type)
{
    // Here 0 is videos, 1 liked and 2 favorites, with values outside that range ignored as for the
    // channel tabs.
    QPushButton *buttons[] = {m_ui->account_videos_btn, m_ui->account_liked_btn, m_ui->account_favorites_btn};
    if (type >= 0 && type < 3)
        buttons[type]->setChecked(true);
}

void SearchTitlesWd::setBatchDownEnabled(int page, bool enabled)
{
    // Indexed by page number: 0 normal, 1 playlist, 2 channel, 3 account. A page without a batch
    // button is ignored.
    QPushButton *buttons[] = {m_ui->normal_batch_down, m_ui->playlist_batch_down, m_ui->channel_batch_down,
                              m_ui->account_batch_down};
    if (page >= 0 && page < 4)
        buttons[page]->setEnabled(enabled);
}

void SearchTitlesWd::clearAvatar()
{
    m_ui->playlist_avatar->setPixmap(QPixmap());
    m_ui->channel_avatar->setPixmap(QPixmap());
}

QString SearchTitlesWd::channelTabUrl(const QString &searchUrl, const QString &key)
{
    QString url = withoutSearchMarker(searchUrl);
    // For "c/name/shorts" and the videos key, last is "shorts"; chopping it and the slash leaves
    // "c/name", which becomes "c/name/videos". An address with no slash is taken whole, as
    // lastIndexOf then gives -1.
    const QString last = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    if (last == QLatin1String("videos") || last == QLatin1String("shorts") || last == QLatin1String("streams"))
        url.chop(last.size());
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    if (key == QLatin1String("yt_channel_videos"))
        url += QStringLiteral("/videos");
    else if (key == QLatin1String("yt_channel_shorts"))
        url += QStringLiteral("/shorts");
    else
        url += QStringLiteral("/streams");
    return url;
}

QString SearchTitlesWd::accountTabUrl(const QString &searchUrl, const QString &key)
{
    // Static, so the pattern is compiled once. For "u/name/like?lang=en" and the favorites key,
    // the removal leaves "u/name?lang=en" and the result is "u/name/favorites?lang=en".
    static const QRegularExpression tabPart(QStringLiteral("(/videos|/like|/favorites)"));
    QString url = withoutSearchMarker(searchUrl);
    url.remove(tabPart);
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    QString part;
    if (key == QLatin1String("tiktok_account_videos"))
        part = QStringLiteral("/videos");
    else if (key == QLatin1String("tiktok_account_liked"))
        part = QStringLiteral("/like");
    else
        part = QStringLiteral("/favorites");
    return insertBeforeLangQuery(url, part);
}

void SearchTitlesWd::onSearchTypeClicked(QAbstractButton *btn)
{
    const int site = btn->property("searchSiteType").toInt();
    const QString type = btn->property("searchType").toString();
    // The filter row belongs to YouTube videos; a press on another tab hides it before the change
    // of type is announced.
    setFilterVisible(site == SiteYouTube && type == QLatin1String("Videos"));
    emit Search::instance()->sChangeSearchType(site, type);
}

void SearchTitlesWd::onSearchTypeChange(int searchSiteType, const QString &searchType)
{
    if (!m_searchTypeGroup)
        return;
    for (QAbstractButton *button : m_searchTypeGroup->buttons()) {
        // Both values must match, because the same type key can occur for another site. setChecked
        // emits no press, so this answer to the signal does not send it again.
        if (button->property("searchSiteType").toInt() == searchSiteType
            && button->property("searchType").toString() == searchType)
            button->setChecked(true);
    }
}

void SearchTitlesWd::onChannelSearchTypeClicked(QAbstractButton *btn)
{
    const QString key = btn->property("key").toString();
    emit sChannelSearchTypeChange(key, channelTabUrl(m_searchUrl, key));
}

void SearchTitlesWd::onAccountSearchTypeClicked(QAbstractButton *btn)
{
    // The press comes before the group's own check; set it once the click
    // has gone through.
    QPointer<QAbstractButton> pressed(btn);
    // The button is the timer's context, so the call is dropped if the button is deleted within
    // the 100 ms.
    QTimer::singleShot(100, btn, [pressed] {
        if (pressed)
            pressed->setChecked(true);
    });
    const QString key = btn->property("key").toString();
    emit sChannelSearchTypeChange(key, accountTabUrl(m_searchUrl, key));
}

void SearchTitlesWd::onUpdateImage(int callbackId, const QImage &img)
{
    // The ids tell which header asked. A null image is dropped and leaves the picture already
    // shown; a playlist cover is fitted into 180 by 100 on a light ground, the others are rounded.
    if (callbackId == m_playlistImageId) {
        if (img.isNull() || img.height() == 0)
            return;
        m_ui->playlist_avatar->setPixmap(
            FormatLists::letterboxed(QPixmap::fromImage(img), QSize(180, 100), QColor(245, 246, 247, 255)));
    } else if (callbackId == m_channelImageId || callbackId == m_accountImageId) {
        if (img.isNull())
            return;
        const QPixmap source = QPixmap::fromImage(img);
        const QPixmap rounded = roundedPixmap(source, source.width() / 2);
        if (rounded.isNull())
            return;
        (callbackId == m_channelImageId ? m_ui->channel_avatar : m_ui->account_avatar)->setPixmap(rounded);
    }
}

bool SearchTitlesWd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->filter_btn) {
        switch (event->type()) {
        case QEvent::Enter:
            m_ui->normal_filter_text->setStyleSheet(
                QStringLiteral("font-size: 14px;font-weight: 400;color: %1;").arg(AppColor::instance()->appAccentText()));
            m_ui->filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_h_%1.png").arg(appBrandKey())));
            // The panel is asked for on entering the pill and again on a press, so a press can
            // bring it back after it has closed under a resting pointer.
            emit sShowFilterWd();
            break;
        case QEvent::Leave:
            m_ui->filterIcon->setPixmap(QPixmap(QStringLiteral(":/image/filter_n.png")));
            m_ui->normal_filter_text->setStyleSheet(
                QStringLiteral("font-size: 14px;font-weight: 400;color:rgba(92, 92, 92, 1); "));
            emit sFilterLeave();
            break;
        case QEvent::MouseButtonPress:
            emit sShowFilterWd();
            break;
        default:
            break;
        }
    }
    // The base class filters nothing out, so the pill still gets its events after they are handled
    // here.
    return QWidget::eventFilter(watched, event);
}

void SearchTitlesWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void SearchTitlesWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Comes first because it puts the form's texts back; the tabs then get their source
        // titles, and the widths are measured last, on the final words.
        m_ui->retranslateUi(this);
        retranslateSourceTabs();
        fitBatchButtons();
        fitFilterPill();
    }
    QWidget::changeEvent(event);
}
