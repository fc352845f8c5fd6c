/*
 * Checks the row base through TestRow, which lists the calls made to a row in calls and counts its
 * size updates. Each row keeps its own state bits, while a SearchListSharedState records which row
 * is playing, which is expanded and which hosts the player. A row that takes one of these places
 * first has the recorded row stop or collapse, then records itself. A row that is destroyed gives
 * up its own records and lets go of the player. Each test makes its own rows and state, so the
 * tests do not depend on their order.
 */
#include "tests/search/TestRow.h"

#include "search/SearchListSharedState.h"

#include <QPointer>
#include <QtTest>

// The row base: its state bits, batch mode, and the shared state that keeps
// one open detail and one playing preview across the rows of all pages.
class TestSearchRowBase : public QObject
{
    Q_OBJECT
private slots:
    void stateBits_data();
    void stateBits();
    void previewHeight_data();
    void previewHeight();
    void expandHandedAcrossPages();
    void playHandedAcrossPages();
    void playerSurvivesItsHost();
    void destroyedRowLeavesOthersRecorded();
    void resetActiveItems();
    void batchModeStopsAndCollapses();
    void clickInBatchModeToggles();
    void noSharedStateDoesNothing();
};

void TestSearchRowBase::stateBits_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("on");
    QTest::addColumn<qint64>("after");
    // op: 0 parsing, 1 parse failed, 2 format list, 3 banner, 4 playing,
    // 5 clearStates.
    QTest::newRow("parsing clears the list") << qint64(4 | 8) << 0 << true << qint64(1 | 8);
    // The bits are 1 parsing, 2 parse failed, 4 format list, 8 banner and 16 playing. Here 17
    // becomes 20: the list replaces parsing and playing stays, since the first three exclude one
    // another and the last two stand apart.
    QTest::newRow("list clears parsing") << qint64(1 | 16) << 2 << true << qint64(4 | 16);
    QTest::newRow("failure clears both") << qint64(1 | 4) << 1 << true << qint64(2);
    // Only switching a bit on clears its rivals; switching parsing off leaves the open list alone.
    QTest::newRow("parsing off when not parsing") << qint64(4) << 0 << false << qint64(4);
    QTest::newRow("failure off") << qint64(2 | 16) << 1 << false << qint64(16);
    QTest::newRow("banner on keeps all") << qint64(1 | 16) << 3 << true << qint64(1 | 8 | 16);
    QTest::newRow("playing off") << qint64(4 | 16) << 4 << false << qint64(4);
    // For clearStates() the on column says whether playing goes too: 31 becomes 24 without it and
    // 8 with it. The banner stays in both cases.
    QTest::newRow("clear keeps banner and playing") << qint64(31) << 5 << false << qint64(8 | 16);
    QTest::newRow("clear also playing") << qint64(31) << 5 << true << qint64(8);
}

void TestSearchRowBase::stateBits()
{
    QFETCH(qint64, before);
    QFETCH(int, op);
    QFETCH(bool, on);
    QFETCH(qint64, after);
    TestRow row(1, nullptr, nullptr);
    // The second argument is the mask of bits to change; with all of them set, the row takes on
    // exactly the starting value.
    row.setState(before, ~qint64(0));
    QCOMPARE(row.itemStates(), before);
    // Read after setState(), so that only the update caused by the tested setter is counted.
    const int updates = row.sizeUpdates;
    switch (op) {
    case 0: row.setParsing(on); break;
    case 1: row.setParseFailed(on); break;
    case 2: row.setFormatListShown(on); break;
    case 3: row.setAdShown(on); break;
    case 4: row.setPlaying(on); break;
    default: row.clearStates(on); break;
    }
    QCOMPARE(row.itemStates(), after);
    // Every setter recomputes the size, also when no bit changed.
    QCOMPARE(row.sizeUpdates, updates + 1);
    QCOMPARE(row.isParsing(), bool(after & 1));
    QCOMPARE(row.isParseFailed(), bool(after & 2));
    QCOMPARE(row.isFormatListShown(), bool(after & 4));
    QCOMPARE(row.isAdShown(), bool(after & 8));
    QCOMPARE(row.isPlaying(), bool(after & 16));
}

void TestSearchRowBase::previewHeight_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("height");
    // Sites without a height of their own share 296; the three rows after the loop are the
    // exceptions.
    for (int site : {0, 1, 3, 4, 7, 8})
        QTest::addRow("site %d", site) << site << 296;
    QTest::newRow("4shared") << 2 << 152;
    QTest::newRow("jamendo") << 5 << 100;
    QTest::newRow("instagram") << 6 << 284;
}

void TestSearchRowBase::previewHeight()
{
    QFETCH(int, site);
    QFETCH(int, height);
    TestRow row(site, nullptr, nullptr);
    QCOMPARE(row.previewHeight(), height);
    QCOMPARE(row.siteType(), site);
    // A new row has no id yet, which reads as -1, and no state bit set.
    QCOMPARE(row.getUuid(), -1);
    QCOMPARE(row.itemStates(), qint64(0));
}

void TestSearchRowBase::expandHandedAcrossPages()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    // Two rows of two different pages share the one state.
    TestRow youtube(1, nullptr, nullptr), soundcloud(4, nullptr, nullptr);
    youtube.setSharedState(state);
    soundcloud.setSharedState(state);

    // setAsExpandedItem() only enters the row in the shared state; showing the list is a separate
    // step, and so is the play bit.
    youtube.setAsExpandedItem();
    youtube.setFormatListShown(true);
    youtube.setPlaying(true);
    QCOMPARE(state->expandedItem.data(), &youtube);
    // The open row itself collapses nothing.
    youtube.setAsExpandedItem();
    QVERIFY(youtube.calls.isEmpty());

    soundcloud.setAsExpandedItem();
    QCOMPARE(state->expandedItem.data(), &soundcloud);
    // The row that loses the place is collapsed once, and its list bit goes with it.
    QCOMPARE(youtube.calls, QStringList{QStringLiteral("collapseDetail")});
    QVERIFY(!youtube.isFormatListShown());
    // Its preview keeps playing.
    QVERIFY(youtube.isPlaying());
}

void TestSearchRowBase::playHandedAcrossPages()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    TestRow a(1, nullptr, nullptr), b(7, nullptr, nullptr);
    a.setSharedState(state);
    b.setSharedState(state);

    // As with expanding, recording the row does not set its play bit; the caller does that
    // afterwards.
    a.setAsPlayingItem();
    a.setPlaying(true);
    QCOMPARE(state->playingItem.data(), &a);
    b.setAsPlayingItem();
    QCOMPARE(a.calls, QStringList{QStringLiteral("stopPlay")});
    QVERIFY(!a.isPlaying());
    QCOMPARE(state->playingItem.data(), &b);

    // A row recorded as playing is stopped first even when it is the row
    // itself and its bit is already off.
    b.setAsPlayingItem();
    // b's play bit was never set in this test, yet its stopPlay runs: the record decides, not the
    // bit.
    QCOMPARE(b.calls, QStringList{QStringLiteral("stopPlay")});
    QCOMPARE(state->playingItem.data(), &b);
}

void TestSearchRowBase::playerSurvivesItsHost()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    QWidget page;
    auto *player = new QWidget;
    player->resize(688, 284);
    state->playerWidget = player;

    auto *host = new TestRow(1, nullptr, nullptr, &page);
    host->setSharedState(state);
    host->setAsPlayingItem();
    state->playerHostItem = host;
    // Being a child of the row, the player would be deleted along with it if the row did not
    // release it while being destroyed.
    player->setParent(host);
    delete host;

    // Comes first because the next line reads through player, which is allowed only while the
    // widget lives.
    QVERIFY(state->playerWidget);
    QCOMPARE(player->parent(), nullptr);
    QVERIFY(!state->playingItem);
    QVERIFY(!state->playerHostItem);

    // The next row that plays takes the player in.
    TestRow next(1, nullptr, nullptr, &page);
    next.setSharedState(state);
    next.setAsPlayingItem();
    // The destroyed host left no record behind, so there is no row to stop.
    QVERIFY(next.calls.isEmpty());
    state->playerHostItem = &next;
    player->setParent(&next);
    QCOMPARE(state->playingItem.data(), &next);
    // next would let go of the player on its own destruction just as host did, so the test deletes
    // it here.
    delete player;
}

void TestSearchRowBase::destroyedRowLeavesOthersRecorded()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    TestRow a(1, nullptr, nullptr), c(1, nullptr, nullptr);
    a.setSharedState(state);
    c.setSharedState(state);
    a.setAsExpandedItem();
    {
        // The inner block ends b's life while the state and the other two rows live on.
        TestRow b(1, nullptr, nullptr);
        b.setSharedState(state);
        b.setAsPlayingItem();
    }
    // The destroyed row was playing: its record is gone, a's stays.
    QVERIFY(!state->playingItem);
    QCOMPARE(state->expandedItem.data(), &a);
    // a's record is not just present but still works: the next row to expand collapses it.
    c.setAsExpandedItem();
    QCOMPARE(a.calls, QStringList{QStringLiteral("collapseDetail")});
}

void TestSearchRowBase::resetActiveItems()
{
    auto state = QSharedPointer<SearchListSharedState>::create();
    TestRow playing(1, nullptr, nullptr), expanded(1, nullptr, nullptr), first(6, nullptr, nullptr);
    for (TestRow *row : {&playing, &expanded, &first})
        row->setSharedState(state);
    playing.setAsPlayingItem();
    playing.setPlaying(true);
    expanded.setAsExpandedItem();
    expanded.setParseFailed(true);
    first.setAdShown(true);
    first.setPlaying(true);

    // The calling row stops and collapses the recorded ones, takes both places and clears its own
    // bits except the banner: 8 and 16 set before leave 8.
    first.resetActiveItems();
    QCOMPARE(playing.calls, QStringList{QStringLiteral("stopPlay")});
    QCOMPARE(expanded.calls, QStringList{QStringLiteral("collapseDetail")});
    QVERIFY(!expanded.isParseFailed());
    QCOMPARE(state->playingItem.data(), &first);
    QCOMPARE(state->expandedItem.data(), &first);
    QCOMPARE(first.itemStates(), qint64(BaseSearchItemObject::StateAdBanner));
}

void TestSearchRowBase::batchModeStopsAndCollapses()
{
    TestRow row(1, nullptr, nullptr);
    row.setPlaying(true);
    row.setParsing(true);
    row.onBatchState(true);
    QVERIFY(row.isBatchMode());
    // The order counts as well: the preview stops and the detail closes before the row changes its
    // view.
    QCOMPARE(row.calls, (QStringList{QStringLiteral("stopPlay"), QStringLiteral("collapseDetail"),
                                     QStringLiteral("updateBatchMode")}));
    // Leaving batch mode changes no bit: an open list comes back.
    row.calls.clear();
    // The list is opened while batch mode is on, so that leaving it has a bit it could wrongly
    // clear.
    row.setFormatListShown(true);
    row.setBatchMode(false);
    QVERIFY(row.isFormatListShown());
    QCOMPARE(row.calls, QStringList{QStringLiteral("updateBatchMode")});
}

void TestSearchRowBase::clickInBatchModeToggles()
{
    TestRow row(1, nullptr, nullptr);
    row.resize(300, 60);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy toggled(&row, &BaseSearchItemObject::checkStateChanged);
    QTest::mouseClick(&row, Qt::LeftButton);
    // Outside batch mode a click on the row toggles nothing.
    QCOMPARE(toggled.count(), 0);
    row.setBatchMode(true);
    QTest::mouseClick(&row, Qt::RightButton);
    QCOMPARE(toggled.count(), 0);
    QTest::mouseClick(&row, Qt::LeftButton);
    QTest::mouseClick(&row, Qt::LeftButton);
    // The right click added nothing, and the two left clicks tick the row and untick it again, in
    // that order.
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

void TestSearchRowBase::noSharedStateDoesNothing()
{
    TestRow row(1, nullptr, nullptr);
    // With no shared state set, each of these calls has to return without touching the missing
    // state or calling the row's own hooks.
    row.setAsPlayingItem();
    row.setAsExpandedItem();
    row.resetActiveItems();
    QVERIFY(row.calls.isEmpty());
}

QTEST_MAIN(TestSearchRowBase)
#include "tst_search_row_base.moc"
