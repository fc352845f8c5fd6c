/*
 * Drives a main result row through its click handlers and checks what comes out at the other end:
 * items the download engine announces, toasts, the place of the shared player and the storage
 * folder. A local test server provides the row addresses, and hooks stand in for the toast, the
 * free-space probe and the dialogs, so no test waits for a user. Downloads are watched from the
 * engine's side: DataManage signals a new library item, which is filed by title, and a test looks
 * up its own title. That map outlives a single test, so rows get distinct titles.
 */
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemWd.h"
#include "search/SearchListSharedState.h"
#include "search/SearchRowHooks.h"
#include "store/Config.h"
#include "store/LibraryItem.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/BatchTurn.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestServer.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

// What the main result row does when the user acts on it.
class TestSearchRowActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneClick_data();
    void oneClick();
    void photoKindIsNotAdded();
    void diskFullAcceptedDropsTheDownload();
    void formatDuration_data();
    void formatDuration();
    void englishSubtitlesFirst();
    void cancelDuringParse();
    void playMovesThePlayer();
    void folderChange();

private:
    SearchListItemWd *makeRow(const QString &title, int bit);
    QListWidget m_list;
    TestServer m_server;
    QMap<QString, LibraryItemPtr> m_announced;
    QStringList m_toasts;
};

void TestSearchRowActions::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    DataManage::instance()->setPauseNewItems(true);
    // With this as context the lambda runs in the test's thread, whichever thread emits. The map
    // therefore needs no lock, but an item announced from another thread shows up only once the
    // event loop runs, hence the QTRY_ checks.
    connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
            [this](LibraryItemPtr item) { m_announced.insert(item->title, item); });
    SearchRowHooks::setToast([this](bool, const QString &text, QWidget *) { m_toasts << text; });
    SearchRowHooks::setFreeSpaceProbe([](const QString &) { return true; });
}

void TestSearchRowActions::cleanupTestCase()
{
    // The toast lambda holds this, and the hooks are set through static functions, so they are
    // emptied before the test object goes away.
    SearchRowHooks::setToast({});
    SearchRowHooks::setFreeSpaceProbe({});
    Search::instance()->stop();
    Search::instance()->wait(5000);
    DownloadFixture::tearDown();
}

// Builds a row that m_list owns: the item joins the list through its constructor and
// setItemWidget() hands over the row, so callers delete neither. The address is the title's own
// path on the test server. The tests pass bit 2 for rows that may be downloaded and 4 for the one
// that must be refused.
SearchListItemWd *TestSearchRowActions::makeRow(const QString &title, int bit)
{
    auto *item = new QListWidgetItem(&m_list);
    auto *row = new SearchListItemWd(1, item, new ListItemPrivateData(QJsonObject(), this), nullptr);
    row->setTitle(title);
    row->setUrl(m_server.url(QStringLiteral("/") + title));
    row->setDuration(QStringLiteral("4:7"), false);
    row->setBit(bit);
    m_list.setItemWidget(item, row);
    return row;
}

void TestSearchRowActions::oneClick_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("quality");
    // The test stores quality 0 for both formats, so the last column is what the row makes of 0:
    // 8640 for mp4 and 320 for mp3.
    QTest::newRow("mp4") << "mp4" << "video" << "8640";
    QTest::newRow("mp3") << "mp3" << "music" << "320";
}

void TestSearchRowActions::oneClick()
{
    QFETCH(QString, format);
    QFETCH(QString, type);
    QFETCH(QString, quality);
    Config::instance()->setSettingsDownloadFormat(format);
    Config::instance()->setSettingsDownloadQuality(0);
    // one-mp4 and one-mp3 differ, so the second data row cannot pass on the item announced for the
    // first.
    const QString title = QStringLiteral("one-") + format;
    SearchListItemWd *row = makeRow(title, 2);
    row->onQuickDownloadBtnClicked();
    QTRY_VERIFY(m_announced.contains(title));
    const LibraryItemPtr item = m_announced.value(title);
    QCOMPARE(item->format, format);
    QVERIFY2(item->sourceUrl.contains(QStringLiteral("quality*") + quality), qPrintable(item->sourceUrl));
    QVERIFY2(item->sourceUrl.contains(QStringLiteral("type*") + type), qPrintable(item->sourceUrl));
}

void TestSearchRowActions::photoKindIsNotAdded()
{
    m_toasts.clear();
    SearchListItemWd *row = makeRow(QStringLiteral("photo-kind"), 4);
    row->quickDownload(2, 1080);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Failed to add.")});
    // Absence counts only after the worker has gone idle; checked straight after the call, it
    // would hold even with an item still on its way.
    QVERIFY(batchWorkerIdle());
    QVERIFY(!m_announced.contains(QStringLiteral("photo-kind")));
}

void TestSearchRowActions::diskFullAcceptedDropsTheDownload()
{
    SearchRowHooks::setFreeSpaceProbe([](const QString &) { return false; });
    int asked = 0;
    // The answer true gives the download up, false goes on in spite of the full disk. Both lambdas
    // refer to the local counter, so the hook must be emptied before the function ends.
    SearchRowHooks::setDiskFullQuestion([&](QWidget *) {
        ++asked;
        return true;
    });
    SearchListItemWd *row = makeRow(QStringLiteral("full-disk"), 2);
    row->quickDownload(2, 1080);
    QCOMPARE(asked, 1);
    QVERIFY(batchWorkerIdle());
    QVERIFY(!m_announced.contains(QStringLiteral("full-disk")));
    // "Download anyway".
    SearchRowHooks::setDiskFullQuestion([&](QWidget *) {
        ++asked;
        return false;
    });
    row->quickDownload(2, 1080);
    QTRY_VERIFY(m_announced.contains(QStringLiteral("full-disk")));
    SearchRowHooks::setDiskFullQuestion({});
    SearchRowHooks::setFreeSpaceProbe([](const QString &) { return true; });
}

void TestSearchRowActions::formatDuration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    // Each part of a text with colons is padded to two digits, 3:5 becoming 03:05; no missing hour
    // is added, and empty text stays empty.
    QTest::newRow("m:s") << "3:5" << "03:05";
    QTest::newRow("h:m:s") << "1:02:03" << "01:02:03";
    QTest::newRow("seconds") << "12" << "12";
    QTest::newRow("empty") << "" << "";
}

void TestSearchRowActions::formatDuration()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(SearchListItemWd::formatDuration(text), formatted);
}

void TestSearchRowActions::englishSubtitlesFirst()
{
    SearchListItemWd row(1, nullptr, nullptr, nullptr);
    // English moves to the front and the rest keep their order: German, English, French becomes
    // English, German, French. The size check rules out a copy left behind.
    row.sortSubtitles(QJsonArray{QJsonObject{{"showname", "German"}}, QJsonObject{{"showname", "English"}},
                                 QJsonObject{{"showname", "French"}}});
    QCOMPARE(row.subtitles().at(0).toObject().value("showname").toString(), QStringLiteral("English"));
    QCOMPARE(row.subtitles().at(1).toObject().value("showname").toString(), QStringLiteral("German"));
    QCOMPARE(row.subtitles().size(), 3);
}

void TestSearchRowActions::cancelDuringParse()
{
    SearchListItemWd *row = makeRow(QStringLiteral("parse-me"), 2);
    // Before the click: the engine may answer from its own thread at once.
    QueuedSpy replies(Zarovudoridera::instance(), &Zarovudoridera::sParseUtubedlUrl);
    row->onSearchItemDownloadBtnClicked();
    QVERIFY(row->isParsing());
    QVERIFY(row->parseCallbackId() > 1);
    QCOMPARE(row->itemData()->parseCallbackId(), row->parseCallbackId());
    QCOMPARE(row->rowForm().downloadBtnTitle->text(), QStringLiteral("Cancel"));
    // A second click cancels; the late reply changes nothing visible.
    const int parseId = row->parseCallbackId();
    // The id was read before this click, so the late reply can be recognised whatever cancelling
    // does to the row's own id.
    row->onSearchItemDownloadBtnClicked();
    QVERIFY(!row->isParsing());
    QCOMPARE(row->rowForm().downloadBtnTitle->text(), QStringLiteral("Download"));
    // The row hears the reply before this spy, which connected later.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(replies.cbegin(), replies.cend(),
                                         [parseId](const QList<QVariant> &r) { return r.at(0).toInt() == parseId; }),
                             20000);
    // The reply has passed the row by now, so flags that are still off show that it was ignored.
    QVERIFY(!row->isParsing() && !row->isFormatListShown() && !row->isParseFailed());
}

void TestSearchRowActions::playMovesThePlayer()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    QWidget player;
    state->playerWidget = &player;
    SearchListItemWd *a = makeRow(QStringLiteral("play-a"), 2);
    SearchListItemWd *b = makeRow(QStringLiteral("play-b"), 2);
    a->setSharedState(state);
    b->setSharedState(state);
    a->onSearchItemPlayBtnClicked();
    QVERIFY(a->isPlaying());
    QCOMPARE(player.parentWidget(), a->detailForm()->moviePlayerBlock);
    // Playing b goes through the shared state: a stops, and the one player moves from a's block
    // into b's.
    b->onSearchItemPlayBtnClicked();
    QVERIFY(!a->isPlaying());
    QVERIFY(b->isPlaying());
    QCOMPARE(player.parentWidget(), b->detailForm()->moviePlayerBlock);
    QCOMPARE(state->playerHostItem.data(), b);
    b->onSearchItemPlayBtnClicked();
    QVERIFY(!b->isPlaying());
    // The player lives on the stack while b lives on in m_list. A Qt parent deletes its children,
    // so the player is taken out before the function ends.
    player.setParent(nullptr);
}

void TestSearchRowActions::folderChange()
{
    SearchListItemWd *row = makeRow(QStringLiteral("folder"), 2);
    const QString target = QDir::homePath() + QStringLiteral("/Elsewhere");
    QVERIFY(QDir().mkpath(target));
    SearchRowHooks::setFolderDialog([&](QWidget *, const QString &, const QString &) { return target; });
    row->onSearchItemChangeBtnClicked();
    QCOMPARE(StoragePath::instance()->currentLocation(false), target + QLatin1Char('/'));
    QVERIFY(row->detailForm()->searchItemPathLabel->text().endsWith(QStringLiteral("Elsewhere/")));
    // A cancelled dialog changes nothing.
    SearchRowHooks::setFolderDialog([](QWidget *, const QString &, const QString &) { return QString(); });
    row->onSearchItemChangeBtnClicked();
    QCOMPARE(StoragePath::instance()->currentLocation(false), target + QLatin1Char('/'));
    SearchRowHooks::setFolderDialog({});
    StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
}

QTEST_MAIN(TestSearchRowActions)
#include "tst_search_row_actions.moc"
