/*
 * Tests the result holder and the single result record directly, without a search page.
 * storeResults plays the page's part: it takes uuids from the global counter and stores the JSON
 * and a record under each one, after which addRow puts rows for chosen uuids into the list widget.
 * The holder finds its place by the uuid of the first or last row, so results are stored before
 * rows are added. The counter is shared and keeps rising through the whole run, so expected uuids
 * come from what was just stored and are never fixed numbers.
 */
#include "tests/search/TestRow.h"

#include "search/ListItemPrivateData.h"
#include "search/SearchResultList.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QListWidgetItem>
#include <QPointer>
#include <QtTest>

// The result holder of a search page and the record of one result: uuids,
// row numbers, the window of rows, the batch selection and the cached
// parse reply.
class TestSearchResultStore : public QObject
{
    Q_OBJECT
private slots:
    void recordFromJson_data();
    void recordFromJson();
    void recordCheckState();
    void parseReplyOnlyForOwnCallback();
    void windowNavigation();
    void foreignRowAnswersMinusOne();
    void clearRestartsRowsNotUuids();
    void clearDeletesRowsBeforeRecords();
    void checkAllOverManyRecords();
    void pendingResultsTakeNextUuids();
    void holderInAContainerIsDeletedOnce();

private:
    // Stores n results under fresh uuids, as a page does.
    static QList<int> storeResults(SearchResultList &list, int n, const QString &prefix = QStringLiteral("r"));
    static BaseSearchItemObject *addRow(SearchResultList &list, int uuid, bool atTop = false);
};

QList<int> TestSearchResultStore::storeResults(SearchResultList &list, int n, const QString &prefix)
{
    QList<int> uuids;
    for (int i = 0; i < n; ++i) {
        // The counter moves on with each result, so the returned uuids are consecutive and unique
        // across all holders of the process.
        const int uuid = g_searchResultUuid++;
        QJsonObject result{{QStringLiteral("title"), QStringLiteral("%1%2").arg(prefix).arg(i + 1)},
                           {QStringLiteral("uuid"), uuid},
                           {QStringLiteral("playlistTitle"), QStringLiteral("%1-list").arg(prefix)}};
        // Each result is kept twice under one uuid: the JSON is what nextResult hands out for
        // building a row, and the record is what itemData returns.
        list.storeResult(uuid, result);
        // The record is created without a parent. From here on it belongs to the holder, which
        // deletes it when cleared.
        list.storeItemData(uuid, new ListItemPrivateData(result, nullptr));
        uuids.append(uuid);
    }
    return uuids;
}

// Adds a row at either end, because a window that moves up gets its new row at the top. The uuid
// need not be stored: for one the holder does not know, the row gets a null record.
BaseSearchItemObject *TestSearchResultStore::addRow(SearchResultList &list, int uuid, bool atTop)
{
    // The item goes into the list before its widget is set, since setItemWidget has no effect for
    // an item that is not in the list.
    auto *item = new QListWidgetItem;
    if (atTop)
        list.listWidget()->insertItem(0, item);
    else
        list.listWidget()->addItem(item);
    auto *row = new TestRow(1, item, list.itemData(uuid));
    row->setUuid(uuid);
    list.listWidget()->setItemWidget(item, row);
    return row;
}

void TestSearchResultStore::recordFromJson_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<int>("infoCount");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<QString>("title");

    // Two images and one video, so the number of kept entries tells which of the two arrays was
    // read.
    const QJsonObject info{{QStringLiteral("images"),
                            QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://a/1.jpg")}},
                                       QJsonObject{{QStringLiteral("url"), QStringLiteral("http://a/2.jpg")}}}},
                           {QStringLiteral("videos"),
                            QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://a/v.mp4")}}}}};
    // Bit 1 keeps nothing even though the result is parsed, while bit 4 takes the images and bit 2
    // the videos.
    QTest::newRow("parsed audio keeps no formats")
        << QJsonObject{{QStringLiteral("isParsed"), true}, {QStringLiteral("bit"), 1}, {QStringLiteral("download_info"), info}}
        << 0 << QString() << QString();
    // With several images the address of the last one becomes the download address, here 2.jpg.
    QTest::newRow("parsed image: last image")
        << QJsonObject{{QStringLiteral("isParsed"), true}, {QStringLiteral("bit"), 4}, {QStringLiteral("download_info"), info}}
        << 2 << QStringLiteral("http://a/2.jpg") << QString();
    QTest::newRow("parsed video")
        << QJsonObject{{QStringLiteral("isParsed"), true}, {QStringLiteral("bit"), 2}, {QStringLiteral("download_info"), info}}
        << 1 << QStringLiteral("http://a/v.mp4") << QString();
    // The same input as for the parsed image, but isParsed is false, so its formats are ignored.
    QTest::newRow("not parsed image")
        << QJsonObject{{QStringLiteral("isParsed"), false}, {QStringLiteral("bit"), 4}, {QStringLiteral("download_info"), info}}
        << 0 << QString() << QString();
    // Spaces at both ends go, and each inner run of blanks and line breaks becomes a single space.
    QTest::newRow("title simplified")
        << QJsonObject{{QStringLiteral("title"), QStringLiteral("  first \n   second  ")}} << 0 << QString()
        << QStringLiteral("first second");
    // A member of the wrong JSON type is read as an empty text, not converted: 42 does not become
    // "42".
    QTest::newRow("title of another kind")
        << QJsonObject{{QStringLiteral("title"), 42}, {QStringLiteral("url"), QJsonArray{}}} << 0 << QString() << QString();
}

void TestSearchResultStore::recordFromJson()
{
    QFETCH(QJsonObject, json);
    QFETCH(int, infoCount);
    QFETCH(QString, downloadUrl);
    QFETCH(QString, title);
    ListItemPrivateData data(json);
    QCOMPARE(data.getDownloadInfo().size(), infoCount);
    QCOMPARE(data.getDownloadUrl(), downloadUrl);
    QCOMPARE(data.getTitle(), title);
    QCOMPARE(data.getUrl(), QString());
    // A new record waits for no parse reply, which is what -1 stands for.
    QCOMPARE(data.parseCallbackId(), -1);
}

void TestSearchResultStore::recordCheckState()
{
    ListItemPrivateData empty{QJsonObject()};
    QVERIFY(!empty.isChecked());
    // A new record takes part in "select all" until its own check state has been set.
    QVERIFY(empty.isFollowSelectAll());
    QCOMPARE(empty.getBit(), 0);
    QSignalSpy checked(&empty, &ListItemPrivateData::sChecked);
    // The value does not change here, yet the call counts as a choice: the record stops following
    // "select all" and the signal is sent all the same.
    empty.setChecked(false);
    QVERIFY(!empty.isFollowSelectAll());
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), false);

    ListItemPrivateData preset{QJsonObject{{QStringLiteral("isChecked"), true}, {QStringLiteral("isShort"), true}}};
    QVERIFY(preset.isChecked());
    QVERIFY(preset.isShort());
    // A check mark that comes with the JSON is not a choice made through setChecked, so the record
    // goes on following.
    QVERIFY(preset.isFollowSelectAll());
}

void TestSearchResultStore::parseReplyOnlyForOwnCallback()
{
    ListItemPrivateData data{QJsonObject()};
    QSignalSpy passed(&data, &ListItemPrivateData::sParseUtubedlUrl);
    // No parse started: not even a reply numbered -1 is taken.
    data.onParseUtubedlUrl(-1, 200, QStringLiteral("{}"), 0, 0);
    // -1 is the value for no callback at all, so a plain comparison of ids would have let this
    // reply through.
    QCOMPARE(passed.count(), 0);

    data.setParseCallbackId(7);
    // The body is a good one, so it is the id alone that keeps this reply out.
    data.onParseUtubedlUrl(8, 200, QStringLiteral(R"({"code":{"error":"0000"}})"), 0, 0);
    QCOMPARE(passed.count(), 0);
    QVERIFY(data.getParseReply().isEmpty());
    QVERIFY(!data.isParseResultOk());

    // Its own id is cached whatever the status, and passed on unchanged.
    data.onParseUtubedlUrl(7, 429, QStringLiteral("Too Many Requests"), 3, 4);
    QCOMPARE(passed.count(), 1);
    QCOMPARE(passed.at(0), (QVariantList{7, 429, QStringLiteral("Too Many Requests"), 3, 4}));
    QCOMPARE(data.getParseReply(), QStringLiteral("Too Many Requests"));
    QVERIFY(!data.isParseResultOk());
    // The id stays in place after a reply, which is why the next two replies numbered 7 are taken
    // as well, each replacing the cached one.
    QCOMPARE(data.parseCallbackId(), 7);

    // Status 200 is not enough: the result is good only when the code in the body is 0000 too.
    data.onParseUtubedlUrl(7, 200, QStringLiteral(R"({"code":{"error":"10003"}})"), 0, 0);
    QVERIFY(!data.isParseResultOk());
    data.onParseUtubedlUrl(7, 200, QStringLiteral(R"({"code":{"error":"0000"},"data":{}})"), 0, 0);
    QVERIFY(data.isParseResultOk());
    // With true a good reply survives the reset; with false it is dropped whatever it was.
    data.resetParseResult(true);
    QVERIFY(data.isParseResultOk());
    data.resetParseResult(false);
    QVERIFY(data.getParseReply().isEmpty());
    QVERIFY(!data.isParseResultOk());
}

void TestSearchResultStore::windowNavigation()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    // With nothing stored there is no next result, and removing an edge row from an empty list
    // does nothing.
    QVERIFY(list.nextResult(true).isEmpty());
    list.removeEdgeRow(true);
    QCOMPARE(list.listWidget()->count(), 0);

    const QList<int> uuids = storeResults(list, 25);
    QCOMPARE(list.resultCount(), 25);
    QCOMPARE(list.firstPlaylistTitle(), QStringLiteral("r-list"));

    // No row yet: the first stored result, whichever way.
    QCOMPARE(list.nextResult(true).value(QStringLiteral("uuid")).toInt(), uuids.first());
    QCOMPARE(list.nextResult(false).value(QStringLiteral("uuid")).toInt(), uuids.first());
    // Without any row every stored result counts as lying below the window.
    QCOMPARE(list.countAfterLastRow(), 25);

    for (int i = 0; i < 20; ++i)
        addRow(list, uuids.at(i));
    QCOMPARE(list.nextResult(true).value(QStringLiteral("uuid")).toInt(), uuids.at(20));
    // The row number is the place among all stored results counted from 1, so the result at index
    // 20 is row 21.
    QCOMPARE(list.nextResult(true).value(QStringLiteral("row")).toInt(), 21);
    QVERIFY(list.nextResult(false).isEmpty());
    QCOMPARE(list.countAfterLastRow(), 5);

    // Slide the window down to the end: the first row goes, the next comes.
    for (int i = 20; i < 25; ++i) {
        // False means the top edge and true the bottom edge, for removing a row as well as for
        // asking for the next result. Moving down therefore removes with false and asks with true.
        list.removeEdgeRow(false);
        addRow(list, list.nextResult(true).value(QStringLiteral("uuid")).toInt());
    }
    QCOMPARE(list.listWidget()->count(), 20);
    QVERIFY(list.nextResult(true).isEmpty());
    // After five steps the window covers indexes 5 to 24, so nothing is left below and the nearest
    // result above is index 4.
    QCOMPARE(list.countAfterLastRow(), 0);
    QCOMPARE(list.nextResult(false).value(QStringLiteral("uuid")).toInt(), uuids.at(4));

    // And back up by one.
    list.removeEdgeRow(true);
    // Taking off the last row and adding index 4 at the top leaves the window at 4 to 23, with one
    // result below it.
    addRow(list, list.nextResult(false).value(QStringLiteral("uuid")).toInt(), true);
    QCOMPARE(qobject_cast<BaseSearchItemObject *>(list.listWidget()->itemWidget(list.listWidget()->item(0)))->getUuid(),
             uuids.at(4));
    QCOMPARE(list.countAfterLastRow(), 1);
    QCOMPARE(list.itemData(uuids.at(3))->getTitle(), QStringLiteral("r4"));
    QCOMPARE(list.itemData(-5), nullptr);
}

void TestSearchResultStore::foreignRowAnswersMinusOne()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    storeResults(list, 3);
    // The single-address result row: a row whose uuid the holder does not keep.
    addRow(list, -2);
    // -1 says that the row's place is unknown, which differs from 0, where the last row is the
    // last result. The three stored results are not offered either, since there is no place to
    // count from.
    QCOMPARE(list.countAfterLastRow(), -1);
    QVERIFY(list.nextResult(true).isEmpty());
    QVERIFY(list.nextResult(false).isEmpty());
}

void TestSearchResultStore::clearRestartsRowsNotUuids()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    // The photo kind is set along with the values that clear resets, to show that it alone is
    // kept.
    list.setPhotoList(true);
    list.setShowAllPages(true);
    list.setNextPageToken(QStringLiteral("token"));
    list.setPending(QJsonArray{QJsonObject()});
    const QList<int> before = storeResults(list, 3);
    QCOMPARE(list.nextResult(true).value(QStringLiteral("row")).toInt(), 1);
    // A uuid already stored changes nothing.
    list.storeResult(before.first(), QJsonObject{{QStringLiteral("title"), QStringLiteral("other")}});
    // The result stored first wins: its title stays "r1" and the number of results does not grow.
    QCOMPARE(list.resultCount(), 3);
    QCOMPARE(list.nextResult(true).value(QStringLiteral("title")).toString(), QStringLiteral("r1"));
    addRow(list, before.first());

    list.clear();
    QCOMPARE(list.resultCount(), 0);
    QCOMPARE(list.listWidget()->count(), 0);
    QVERIFY(list.nextPageToken().isEmpty());
    QVERIFY(list.pending().isEmpty());
    QVERIFY(!list.isShowAllPages());
    QVERIFY(list.isPhotoList());
    // The record can no longer be found as soon as clear returns, although the object itself is
    // deleted later.
    QCOMPARE(list.itemData(before.first()), nullptr);

    const QList<int> after = storeResults(list, 1);
    // Uuids go on rising after a clear, so a uuid remembered from before can never point to a new
    // result. Row numbers do start again at 1.
    QVERIFY(after.first() > before.last());
    QCOMPARE(list.nextResult(true).value(QStringLiteral("row")).toInt(), 1);
}

void TestSearchResultStore::clearDeletesRowsBeforeRecords()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    const QList<int> uuids = storeResults(list, 2);
    QStringList order;
    // The guarded pointers turn null when their object is destroyed, so they can be asked safely
    // after clear.
    QPointer<ListItemPrivateData> record = list.itemData(uuids.at(0));
    QPointer<BaseSearchItemObject> row = addRow(list, uuids.at(0));
    // The handlers write down the order of destruction. The row was built with a pointer to the
    // record, so the record has to outlive it.
    connect(record, &QObject::destroyed, this, [&order] { order << QStringLiteral("record"); });
    connect(row, &QObject::destroyed, this, [&order] { order << QStringLiteral("row"); });

    list.clear();
    // Both go later, so a row still running its own handler stays valid.
    QVERIFY(row);
    QVERIFY(record);
    // The deletions wait for the event loop, which this check keeps running until the record is
    // gone. By then the row must be gone too.
    QTRY_VERIFY(!record);
    QVERIFY(!row);
    QCOMPARE(order, (QStringList{QStringLiteral("row"), QStringLiteral("record")}));
}

void TestSearchResultStore::checkAllOverManyRecords()
{
    SearchResultList list(QStringLiteral("Videos"), 1);
    const QList<int> uuids = storeResults(list, 300);
    QVERIFY(!list.hasChecked());
    int checkedCount = 0;
    for (int uuid : uuids)
        connect(list.itemData(uuid), &ListItemPrivateData::sChecked, this, [&checkedCount](bool checked) {
            // Counts only the signals that carry true, so 300 means that each record was told
            // once.
            checkedCount += checked ? 1 : 0;
        });
    list.checkAll(true);
    QCOMPARE(checkedCount, 300);
    // Starting at -1 shows whether countChecked really writes both numbers, even when one of them
    // is 0.
    int checked = -1, unchecked = -1;
    list.countChecked(checked, unchecked);
    QCOMPARE(checked, 300);
    QCOMPARE(unchecked, 0);
    QVERIFY(list.hasChecked());

    // A record unchecked on its own shows up at once in the totals, 299 and 1, so the holder keeps
    // no outdated count.
    list.itemData(uuids.at(10))->setChecked(false);
    list.countChecked(checked, unchecked);
    QCOMPARE(checked, 299);
    QCOMPARE(unchecked, 1);
    list.checkAll(false);
    QVERIFY(!list.hasChecked());
}

void TestSearchResultStore::pendingResultsTakeNextUuids()
{
    SearchResultList list(QStringLiteral("playlist"), 1);
    storeResults(list, 2);
    list.setPending(QJsonArray{QJsonObject{{QStringLiteral("title"), QStringLiteral("p1")}},
                               QJsonObject{{QStringLiteral("title"), QStringLiteral("p2")}}});
    // Read before the call, because storePending takes its uuids from the counter it is given and
    // moves it on, here by two.
    const int first = g_searchResultUuid;
    list.storePending(g_searchResultUuid);
    QCOMPARE(g_searchResultUuid, first + 2);
    QVERIFY(list.pending().isEmpty());
    QCOMPARE(list.resultCount(), 4);
    // The held-back results are stored in their own order, so p1 gets the uuid first and p2 gets
    // first + 1.
    QCOMPARE(list.itemData(first + 1)->getTitle(), QStringLiteral("p2"));
    // The third stored result in order of storing.
    addRow(list, first - 1);
    // The one row shows the second stored result, whose uuid is first - 1. The next below it is
    // p1, the first of the results that were held back, as row 3.
    const QJsonObject next = list.nextResult(true);
    QCOMPARE(next.value(QStringLiteral("uuid")).toInt(), first);
    QCOMPARE(next.value(QStringLiteral("row")).toInt(), 3);
}

void TestSearchResultStore::holderInAContainerIsDeletedOnce()
{
    QPointer<DownloadBaseListWidget> listWidget;
    {
        auto *page = new QWidget;
        auto *holder = new SearchResultList(QStringLiteral("Videos"), 1);
        listWidget = holder->listWidget();
        // Once it has a parent, the list widget is deleted along with that parent, so the holder
        // must notice when it is already gone.
        listWidget->setParent(page);
        storeResults(*holder, 2);
        // The page goes first, taking its list along; the holder then
        // finds no list of its own to delete.
        delete page;
        QVERIFY(!listWidget);
        delete holder;
    }
    {
        // This list widget was never put into a page, so deleting it is left to the holder, and it
        // must not outlive the holder.
        auto *holder = new SearchResultList(QStringLiteral("Videos"), 1);
        listWidget = holder->listWidget();
        delete holder;
        QVERIFY(!listWidget);
    }
}

QTEST_MAIN(TestSearchResultStore)
#include "tst_search_result_store.moc"
