/*
 * Writes canned answers to disk for the engine and builds the JSON text that a result row takes as
 * its parse reply. The entry builders feed reply, which wraps them in a success code, and feed
 * passes such text straight into the row's callback with no request made.
 */
#pragma once

// Shared by the result-row panel tests: the engine's data folder answers
// every search and parse locally, and small parse replies are built here.

#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "search/SearchListItemWd.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace RowPanelTest {

inline bool answerSearchesLocally()
{
    const QString link = StoragePath::dataPath() + QStringLiteral(".link/");
    // mkpath also succeeds when the folder is already there, so repeated calls just rewrite the
    // two files.
    if (!QDir().mkpath(link))
        return false;
    QFile search(link + QStringLiteral("search.json"));
    if (!search.open(QIODevice::WriteOnly))
        return false;
    // Both patterns name the same file, so http and https searches alike get the page with no
    // items.
    search.write(R"({"https://*":"empty.json","http://*":"empty.json"})");
    search.close();
    QFile empty(link + QStringLiteral("empty.json"));
    if (!empty.open(QIODevice::WriteOnly))
        return false;
    empty.write(R"({"code":{"error":"0000"},"data":{"items":[]}})");
    return true;
}

inline QJsonObject audio(const QString &ext, const QString &quality, const QString &url,
                         const QString &track = QString(), bool hd = false)
{
    // Two keys differ by little: formatNote carries the quality, format_note the track.
    return QJsonObject{{"ext", ext},       {"fileSize", "1000"}, {"formatNote", quality},
                       {"url", url},       {"hd", hd},           {"format_note", track}};
}

inline QJsonObject video(const QString &ext, const QString &quality, const QString &url, bool sound = true,
                         const QString &separateAudio = QString(), const QStringList &backups = {})
{
    // Without backups the standby_items key is still present, as an empty array.
    QJsonArray standby;
    for (const QString &b : backups)
        standby.append(QJsonObject{{"url", b}});
    return QJsonObject{{"ext", ext},           {"fileSize", "2000"},         {"formatNote", quality},
                       {"url", url},           {"hd", true},                 {"audio_exist", sound},
                       {"orgin_audio_url", separateAudio}, {"standby_items", standby}};
}

inline QString reply(const QJsonArray &audios, const QJsonArray &videos, const QJsonArray &subtitles = {},
                     const QJsonArray &images = {}, const QJsonObject &meta = {})
{
    QJsonObject data{{"audios", audios}, {"videos", videos}, {"images", images}, {"subtitles", subtitles}};
    // An empty meta leaves the key out altogether, unlike the four lists, which are written even
    // when empty.
    if (!meta.isEmpty())
        data.insert("meta", meta);
    const QJsonObject root{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

inline QString failure(const QString &code)
{
    // A failure carries a code object and no data at all.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", code}}}}).toJson());
}

// Feeds a reply to a row that waits for its parse, as its Download does.
inline void feed(SearchListItemWd &row, const QString &text, int httpCode = 200)
{
    // The callback id is read after the row has entered its parsing state, so the reply bears the
    // id the row holds at that moment.
    row.setParsing(true);
    row.onParseUtubedlUrl(row.parseCallbackId(), httpCode, text, 0, 0);
}

} // namespace RowPanelTest
