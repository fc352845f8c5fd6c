// The native window's search dispatch: every new search of the window ends
// in onSearchKeyword, which picks the source and the type, offers the whole
// playlist for a clip of one and saves the text in the engine's history;
// and the suggestion drop-down under the title bar's search edit.
#include "native/MainWindow.h"

#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/JsonHelpers.h"
#include "app/SiteDomains.h"
#include "app/SystemServices.h"
#include "app/UrlHelpers.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "paste/PlaylistBox.h"
#include "search/SearchMusicHistoryList.h"
#include "widgets/FocusLineEdit.h"

#include <QDebug>
#include <QJsonArray>
#include <QUrl>

namespace {

constexpr int kSearchPageId = 2;
// The page host's search mode that shows the result pages.
constexpr int kResultPagesMode = 1;
// The drop-down sits this far below the search edit.
constexpr int kDropDownGap = 5;

// Removes the marker with the separator before it, so x?list=B&QuorvaneList=1 becomes x?list=B.
// Text without the marker comes back unchanged.
QString withoutPlaylistMarker(QString text)
{
    const QString marker = QLatin1String(MainWindow::kPlaylistMarker);
    text.remove(QLatin1Char('&') + marker);
    text.remove(QLatin1Char('?') + marker);
    return text;
}

} // namespace

int MainWindow::siteTypeOfUrl(const QString &url)
{
    return Search::siteTypeOf(url);
}

void MainWindow::onSearchKeyword(const QString &keyword)
{
    QString text = keyword;
    const QUrl url(text, QUrl::TolerantMode);
    // Only text that parses with a host is re-encoded, which turns a space in an address into %20.
    // Keywords such as "blue sky" have no host and stay as typed.
    if (!url.host(QUrl::FullyDecoded).isEmpty())
        text = QString::fromUtf8(url.toEncoded(QUrl::EncodeSpaces));
    text = expandYouTubeShortLink(text);

    GAnalytics *analytics = GAnalytics::instance();
    const QString appName = AppInfo::instance()->appName();
    MainMidWidget *host = pageHost();
    if (isValidUrl(text)) {
        analytics->sendEvent(text.contains(QLatin1String(SiteDomains::kInstagramDomain))
                                 ? QStringLiteral("search_ins")
                                 : QStringLiteral("search_url"));
    } else {
        analytics->sendEvent(QStringLiteral("search_keywords"));
        if (appName == QLatin1String("Wexalo")) {
            analytics->sendEvent(QStringLiteral("search_keywords_TT_Videos"));
        } else {
            const QString type = host->homeSearchType();
            // Other types send nothing, so the event name is one of three.
            if (type == QLatin1String("Videos") || type == QLatin1String("Music") || type == QLatin1String("Shorts"))
                analytics->sendEvent(QStringLiteral("search_keywords_YT_") + type);
        }
    }

    // Blanks alone are no search.
    if (text.trimmed().isEmpty())
        return;

    host->setSearchMode(kResultPagesMode);
    host->onToPage(kSearchPageId);

    // The marker is added to this copy only; text stays as it was for the history below.
    QString query = text;
    // An address that already carries the marker has its answer, so the question is skipped.
    if (isSearchMixedUrl(query) && !query.contains(QLatin1String(kPlaylistMarker))) {
        PlaylistBox box(nullptr);
        box.setUrl(query);
        // Accepting turns x?v=A&list=B into x?v=A&list=B&QuorvaneList=1. With another answer the
        // search still runs, on the address as it was.
        if (box.exec() == QDialog::Accepted)
            query += QLatin1Char('&') + QLatin1String(kPlaylistMarker);
    }

    const QString user = QStringLiteral("User");
    const bool isAddress = isValidUrl(query);
    if (!isAddress)
        analytics->sendEvent(user, QStringLiteral("search_source"), QStringLiteral("search_type"),
                             QStringLiteral("youtube"));
    analytics->sendEvent(user, QStringLiteral("search_os"), QStringLiteral("os_type"), windowsVersionText());
    analytics->sendEvent(user, QStringLiteral("search_os"), QStringLiteral("app_version"),
                         AppInfo::instance()->version());

    Search *search = Search::instance();
    search->setAutoLoading(false);
    // Sent before the new source is announced and searched, so it carries the site type Search
    // holds up to now.
    emit search->sClearAllList(search->getSiteType());

    int source = SiteYouTube;
    QString type;
    if (isAddress) {
        type = QStringLiteral("Videos");
        // An address decides its own source, and 0 is passed on when it matches none; for keywords
        // the product name decides, with YouTube as the default.
        source = siteTypeOfUrl(query);
    } else {
        if (appName == QLatin1String("Wexalo"))
            source = SiteTikTok;
        else if (appName == QLatin1String("Nimbrel"))
            source = SiteAdult;
        type = host->homeSearchType();
    }
    qDebug() << "[onSearchKeyword] source" << source << "type" << type;
    emit search->sChangeSearchType(source, type);
    search->search(query, source, type);

    // Saved without the marker, so picking a mixed address from the history later puts the
    // playlist question again.
    const QString history = withoutPlaylistMarker(text);
    if (!history.simplified().isEmpty())
        Zarovudoridera::instance()->saveAssociateHistory(history);
}

void MainWindow::showAssociate(const QString &json, bool isHistory)
{
    FocusLineEdit *edit = titleBar()->searchEdit();
    // The engine answers later, when the user may have left the edit; a late answer must not open
    // the list.
    if (!edit->hasFocus())
        return;
    // Suggestions for text that has since been erased are dropped, while the history is also
    // offered for an empty edit.
    if (edit->text().simplified().isEmpty() && !isHistory)
        return;
    QJsonArray array;
    if (parseJsonArray(json, array) != 0 || array.isEmpty())
        return;
    QStringList items;
    for (const QJsonValue &value : qAsConst(array))
        items << value.toString();
    m_historyList->setItems(isHistory, items);
    // An open list gets the new items but keeps its place and size.
    if (m_historyList->isVisible())
        return;
    // The edit and the list have different parents, so the corner goes through screen coordinates.
    // With the edit's top at 8 and a height of 32, the corner is at 39 and the list starts at 44.
    const QPoint below = mapFromGlobal(edit->mapToGlobal(edit->rect().bottomLeft())) + QPoint(0, kDropDownGap);
    m_historyList->setGeometry(below.x(), below.y(), edit->width(), m_historyList->height());
    m_historyList->show();
    m_historyList->raise();
}

void MainWindow::onAssociate(int callbackId, const QString &json)
{
    // Answers are not matched to their requests; the one that arrives last fills the list.
    Q_UNUSED(callbackId)
    showAssociate(json, false);
}

void MainWindow::onAssociateHistory(int callbackId, const QString &json)
{
    Q_UNUSED(callbackId)
    showAssociate(json, true);
}

void MainWindow::onShowAssociate(bool show)
{
    m_historyList->setVisible(show);
}

void MainWindow::onHistorySearchText(const QString &keyword)
{
    // A picked line takes the same path as typed text, so it can put the playlist question before
    // the list is hidden. A blank line returns early there and the list is still hidden.
    onSearchKeyword(keyword);
    m_historyList->hide();
}
