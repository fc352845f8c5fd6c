/*
 * Builds a column of nine pages and one hidden player, and passes a chosen source on to the pages.
 * The constructor's order matters: pages from the table, then shared state and player, then
 * setSite with that state, then lists and titles. A page's sUseSource comes back to onUseSource,
 * which translates the key, stops the playing item and tells the first seven pages.
 */
#include "search/SearchPages.h"

#include "platform/cef/QCefSetting.h"
#include "search/BaseSearchItemObject.h"
#include "search/SearchListSharedState.h"
#include "search/SearchPage.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageType.h"

#include <QVBoxLayout>

namespace {

// The position in kPages is also the index in m_pages, so the constructor, page() and
// onUseSource() depend on this order. Each site type from 0 to 8 has to occur once.
struct PageSlot
{
    const char *name;
    int siteType;
};

// Top to bottom in the host's column.
const PageSlot kPages[] = {
    {"archiveSearchListWd", 3},     {"foursharedSearchListWd", 2}, {"instagramSearchListWd", 6},
    {"jamendoSearchListWd", 5},     {"soundcloundSearchListWd", 4}, {"unknownSearchListWd", 0},
    {"youtubeSearchListWd", 1},     {"tiktokSearchListWd", 7},     {"quadrelSearchListWd", 8},
};

} // namespace

SearchPages::SearchPages(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchPages"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const PageSlot &slot : kPages) {
        auto *page = new SearchPage(this);
        page->setObjectName(QLatin1String(slot.name));
        layout->addWidget(page);
        m_pages.append(page);
    }

    m_sharedState = QSharedPointer<SearchListSharedState>::create();
    m_player = new QWidget(this);
    m_sharedState->playerWidget = m_player;
    m_player->hide();
    m_player->setMinimumSize(688, 284);
    m_player->setMaximumSize(688, 284);
    auto *playerLayout = new QVBoxLayout(m_player);
    playerLayout->setContentsMargins(0, 0, 0, 0);

    // The player shows media addresses and markup of search replies: its
    // scripts get no clipboard access.
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(false);
    CefBridge *bridge = CefBridge::instance();
    // Without a bridge the view gets id 0 and is neither connected nor registered.
    const int pageId = bridge ? bridge->newPageId(false) : 0;
    // The host is only the first parent: adding the view to playerLayout moves it under m_player,
    // so it travels with the player.
    m_playerView = new CefViewWidget(webPageUrl(PAGE_PLAYER), &setting, PAGE_PLAYER, this);
    m_playerView->setPageId(pageId);
    if (bridge)
        connect(m_playerView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    playerLayout->addWidget(m_playerView);
    if (bridge)
        bridge->addAppView(m_playerView);

    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setSite(kPages[i].siteType, m_sharedState);
    for (SearchPage *page : qAsConst(m_pages))
        page->hide();
    // Walks site types, not column positions: site 0 is the sixth slot, index 5. The result of
    // page() is used unchecked, so the table must cover 0 to 8.
    for (int site = 0; site <= 8; ++site) {
        SearchPage *sitePage = page(site);
        sitePage->createLists(site);
        sitePage->setTitlesSite(site);
        connect(sitePage, &SearchPage::sUseSource, this, &SearchPages::onUseSource);
    }
}

SearchPages::~SearchPages()
{
    // Wherever a row or page parented it last, the player goes later.
    if (m_player)
        m_player->deleteLater();
    // Drops the host's reference only; the state lives on while another shared pointer holds it.
    m_sharedState.reset();
}

SearchPage *SearchPages::page(int siteType) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (kPages[i].siteType == siteType)
            return m_pages.at(i);
    }
    return nullptr;
}

// Compares the whole key, ignoring case: "Jamendo" gives site 5 and index 1. Both pointers are
// written on every path and must not be null.
void SearchPages::sourceOfKey(const QString &key, int *siteType, int *index)
{
    const auto is = [&key](const char *name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("jamendo")) {
        *siteType = 5;
        *index = 1;
    } else if (is("fourshared")) {
        *siteType = 2;
        *index = 2;
    } else if (is("soundcloud")) {
        *siteType = 4;
        *index = 3;
    } else {
        *siteType = 1;
        *index = 0;
    }
}

// The loop limit counts column positions, not site types: it reaches types 3, 2, 6, 5, 4, 0 and 1,
// so reordering the table changes which pages are told.
void SearchPages::onUseSource(const QString &source)
{
    int siteType = 1;
    int index = 0;
    sourceOfKey(source, &siteType, &index);
    if (m_sharedState->playingItem)
        m_sharedState->playingItem->stopPlay();
    // The TikTok and adult pages keep their visibility.
    for (int i = 0; i < 7; ++i)
        m_pages.at(i)->onUseSource(static_cast<SiteType>(siteType), index);
}
