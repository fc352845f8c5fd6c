#pragma once

// Shared by the tests of the search page's replies: every search the engine
// runs is answered from its data folder with an empty page (never a fetch
// from a site), pages are built as the page host builds them, and replies
// are written as the engine writes them.

#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "search/SearchListSharedState.h"
#include "search/SearchPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace SearchReplies {

inline bool answerSearchesLocally()
{
    if (!loadAppConfig())
        return false;
    const QString link = StoragePath::dataPath() + QStringLiteral(".link/");
    QDir().mkpath(link);
    QFile search(link + QStringLiteral("search.json"));
    if (!search.open(QIODevice::WriteOnly))
        return false;
    search.write(R"({"https://*":"empty.json","http://*":"empty.json"})");
    search.close();
    QFile empty(link + QStringLiteral("empty.json"));
    if (!empty.open(QIODevice::WriteOnly))
        return false;
    empty.write(R"({"code":{"error":"0000"},"data":{"items":[]}})");
    empty.close();
    return Zarovudoridera::instance()->isLoaded();
}

// A page of the site, waiting for request 'requestId' of the search type.
inline SearchPage *makePage(int site, int requestId, const QString &searchType = QStringLiteral("Videos"))
{
    auto *page = new SearchPage;
    page->resize(900, 778);
    page->setSite(site, QSharedPointer<SearchListSharedState>::create());
    page->hide();
    page->createLists(site);
    page->setTitlesSite(site);
    page->onToSource(SiteType(site), false, true, false, searchType, requestId);
    return page;
}

inline QJsonArray items(int n, const QString &tag = QStringLiteral("r"), int bit = 2)
{
    QJsonArray array;
    for (int i = 0; i < n; ++i) {
        array.append(QJsonObject{{"title", QStringLiteral("%1 %2").arg(tag).arg(i)},
                                 {"url", QStringLiteral("https://www.youtube.com/watch?v=%1%2").arg(tag).arg(i)},
                                 {"thumbnail", QStringLiteral("http://127.0.0.1:9/%1%2.jpg").arg(tag).arg(i)},
                                 {"duration", "3:05"},
                                 {"bit", bit}});
    }
    return array;
}

inline QString reply(const QJsonArray &results, bool nextPage = true, const QJsonObject &extraData = {},
                     const QString &error = QStringLiteral("0000"), int cateId = 0)
{
    QJsonObject data = extraData;
    data.insert(QStringLiteral("items"), results);
    data.insert(QStringLiteral("is_next_page"), nextPage);
    data.insert(QStringLiteral("next_page"), nextPage ? QStringLiteral("https://127.0.0.1/next") : QString());
    const QJsonObject code{{"error", error}, {"cate_id", cateId}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"code", code}, {"data", data}}).toJson(QJsonDocument::Compact));
}

} // namespace SearchReplies
