// The main search result row in the gallery: collapsed, with its format
// panel open, and after a parse that asked for a log-in.

#include "Gallery.h"

#include "search/SearchListItemWd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A list as wide as the search page's, holding one row; the list is the
// shot's widget, the row its only item.
QListWidget *listWithRow(SearchListItemWd **rowOut)
{
    // The list is created without a parent, so it belongs to whoever receives it; the item and the
    // row go with it when it is deleted.
    auto *list = new QListWidget;
    list->resize(900, 620);
    list->setFrameShape(QFrame::NoFrame);
    // Constructing the item with the list also appends it, which setItemWidget below relies on: a
    // widget can only be set on an item already in the list.
    auto *item = new QListWidgetItem(list);
    auto *row = new SearchListItemWd(1, item, nullptr, list);
    list->setItemWidget(item, row);
    row->setIndex(3);
    row->setUrl(QStringLiteral("https://www.youtube.com/watch?v=gallery"));
    row->setTitle(QStringLiteral("Evening walk through the old town, with the sounds of the market"));
    row->setInfoText(QStringLiteral("Walks and Streets - 12K views - 3 weeks ago"));
    row->setDuration(QStringLiteral("12:34"), false);
    *rowOut = row;
    return list;
}

// Feeds a reply to the row as its Download does while it waits.
void feed(SearchListItemWd *row, const QString &reply)
{
    row->setParsing(true);
    // The id comes from the row itself, so the reply matches the parse the row is waiting for. The
    // status is fixed at 200; a failed request needs its own call.
    row->onParseUtubedlUrl(row->parseCallbackId(), 200, reply, 0, 0);
}

// Two keys differ only in spelling: formatNote carries the quality and format_note the track name.
// The second audio of the formats shot has "128k" in one and "Deutsch" in the other.
QJsonObject audio(const QString &ext, const QString &quality, const QString &track)
{
    return QJsonObject{{"ext", ext}, {"fileSize", "3400000"}, {"formatNote", quality}, {"url", "https://a.test/a"},
                       {"hd", false}, {"format_note", track}};
}

QJsonObject video(const QString &quality, bool hd)
{
    return QJsonObject{{"ext", "mp4"}, {"fileSize", "52000000"}, {"formatNote", quality}, {"url", "https://v.test/v"},
                       {"hd", hd}, {"audio_exist", true}, {"standby_items", QJsonArray()}};
}

} // namespace

GALLERY_SHOT("search/SearchListItemWd-collapsed", Grab)
{
    Q_UNUSED(stage);
    SearchListItemWd *row = nullptr;
    // The row is not used here, but listWithRow writes through its argument unconditionally, so it
    // needs a real pointer.
    return listWithRow(&row);
}

GALLERY_SHOT("search/SearchListItemWd-formats", Grab)
{
    SearchListItemWd *row = nullptr;
    QListWidget *list = listWithRow(&row);
    // Both audios share extension and quality and differ only in track name, and there are two
    // subtitle languages; the check expects the track and subtitle choices to be visible.
    const QJsonObject data{
        {"audios", QJsonArray{audio("m4a", "128k", "English original"), audio("m4a", "128k", "Deutsch")}},
        {"videos", QJsonArray{video("1080p", true), video("720p", true), video("360p", false)}},
        {"images", QJsonArray()},
        {"subtitles", QJsonArray{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "https://s.test/en"}},
                                 QJsonObject{{"abbr", "de"}, {"showname", "Deutsch"}, {"url", "https://s.test/de"}}}}};
    feed(row, json(QJsonObject{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}}));
    stage.check([row] {
        const SearchListItemWd::DetailForm *d = row->detailForm();
        QVERIFY(row->isFormatListShown());
        QVERIFY(d->subtitleConWd->isVisible());
        QVERIFY(d->audioTrackWd->isVisible());
        QPushButton *download = d->searchItemQualityDownloadBtn;
        // Maps the button's bottom edge into the detail block, so a clipped button fails: at y 200
        // with height 30 it ends at 230, too low for a block 220 high.
        QVERIFY(download->mapTo(d->detailBlock, QPoint(0, download->height())).y() <= d->detailBlock->height());
    });
    return list;
}

GALLERY_SHOT("search/SearchListItemWd-login-failed", Grab)
{
    SearchListItemWd *row = nullptr;
    QListWidget *list = listWithRow(&row);
    // This reply has an error code and no data. The check tells it from a plain failure by
    // label_10 showing in place of label_7.
    feed(row, json(QJsonObject{{"code", QJsonObject{{"error", "10003"}}}}));
    stage.check([row] {
        const SearchListItemWd::DetailForm *d = row->detailForm();
        QVERIFY(row->isParseFailed());
        QVERIFY(d->label_10->isVisible());
        QVERIFY(!d->label_7->isVisible());
        QCOMPARE(d->mp3BtnIcon_3->text(), QStringLiteral("Login"));
    });
    return list;
}

GALLERY_SHOT("search/SearchListItemWd-retry-failed", Grab)
{
    SearchListItemWd *row = nullptr;
    QListWidget *list = listWithRow(&row);
    // Done without feed, which always passes status 200: this case needs 500 with an empty body,
    // so it must set the parsing state itself first.
    row->setParsing(true);
    row->onParseUtubedlUrl(row->parseCallbackId(), 500, QString(), 0, 0);
    stage.check([row] { QVERIFY(row->detailForm()->label_7->isVisible()); });
    return list;
}
