/*
 * Drives a playlist object through its public calls and checks the signals it emits, its current
 * index and the bytes it saves. Each data slot lists rows and its partner slot builds a fresh list
 * per row, brings it to the starting state, attaches signal spies and then makes the one call
 * under test. Records get file ids of 100 plus their index, so an emitted id tells which record
 * started. Direct moves are checked straight after the call, while automatic ones come from a
 * worker thread and have to be waited for. The saved state lives at one path shared by the tests,
 * so it is cleared before each run.
 */
#include "app/StoragePath.h"
#include "player/LPlayerList.h"
#include "player/PlaylistThread.h"
#include "store/Playlist.h"
#include "tests/player/PlayQueueTurn.h"
#include "tests/support/PostedTurn.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QtTest>

// The play order: what each mode plays next, the delayed automatic moves,
// removals, and the 20-byte player state file.
class TestPlayerOrder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void moves_data();
    void moves();
    void removals_data();
    void removals();
    void restore_data();
    void restore();
    void stateBytes();
    void automaticMovesAreSpacedAndOrdered();
    void automaticMoveFollowsTheBackwardFlag();
    void noPlayableTrackStopsAutomaticMoves();
    void stoppingTheWaitingWorkerReturnsAtOnce();

private:
    // A list of n records with file ids 100, 101, ...
    static void fill(LPlayerList &list, int n);
    // Builds the five fields in the order in which they are stored; four bytes each make the full
    // 20.
    static QByteArray stateFile(qint32 fileId, qint32 position, qint32 length, qint32 mode, qint32 volume);
    static void writeState(const QByteArray &bytes);
    // Index started by the list (by its currentMediaChanged), or -1.
    static int started(const QSignalSpy &spy);
};

void TestPlayerOrder::initTestCase()
{
    // Signal spies and queued connections can carry these argument types only once they are
    // registered, so this runs before any test.
    qRegisterMetaType<QMediaContent>();
    qRegisterMetaType<Playlist::PlaylistState>();
}

void TestPlayerOrder::init()
{
    // Qt Test calls init before each data row as well as each plain test, so a state written by
    // one restore row can't reach the "no file" row or stateBytes.
    QFile::remove(StoragePath::currentMusicPath());
}

void TestPlayerOrder::fill(LPlayerList &list, int n)
{
    QVector<PlaylistRecordPtr> musics;
    for (int i = 0; i < n; ++i) {
        PlaylistRecordPtr music(new PlaylistRecord);
        music->id = i + 1;
        // Index i gets file id 100 + i and id i + 1. The two differ on purpose in value, so a
        // mix-up of index, id and file id shows in the comparisons.
        music->fileId = 100 + i;
        music->path = QStringLiteral("/music/%1.mp3").arg(i);
        music->title = QStringLiteral("Track %1").arg(i);
        musics << music;
    }
    list.setMusics(musics);
}

QByteArray TestPlayerOrder::stateFile(qint32 fileId, qint32 position, qint32 length, qint32 mode, qint32 volume)
{
    QByteArray bytes;
    // QDataStream writes big-endian by default, so file id 102 becomes 00 00 00 66 on any machine.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << fileId << position << length << mode << volume;
    return bytes;
}

void TestPlayerOrder::writeState(const QByteArray &bytes)
{
    // The file object closes on return, which flushes the bytes before the list under test opens
    // the same path.
    QFile file(StoragePath::currentMusicPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

int TestPlayerOrder::started(const QSignalSpy &spy)
{
    if (spy.isEmpty())
        return -1;
    // Takes the file id from the last emission and undoes the offset set in fill: 103 gives index
    // 3.
    return spy.last().first().toInt() - 100;
}

void TestPlayerOrder::moves_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("expected"); // -2: the shuffle pick of the seed

    QTest::newRow("loop next") << 1 << 5 << 2 << "next" << false << 3;
    QTest::newRow("loop next wraps") << 1 << 5 << 4 << "next" << true << 0;
    QTest::newRow("loop next without current") << 1 << 5 << -1 << "next" << true << 0;
    QTest::newRow("loop previous") << 1 << 5 << 2 << "previous" << true << 1;
    // Only the forward direction wraps: previous at index 0 stays at 0 and does not jump to 4.
    QTest::newRow("loop previous at first replays it") << 1 << 5 << 0 << "previous" << true << 0;
    QTest::newRow("loop previous without current") << 1 << 5 << -1 << "previous" << false << 0;
    // The step after a removal stays on the current index in loop mode, because the list has
    // already shifted by then.
    QTest::newRow("loop after removal") << 1 << 5 << 2 << "byRemove" << false << 2;
    QTest::newRow("loop one record again") << 1 << 1 << 0 << "next" << false << 0;
    // A single record can be replayed by next but not by previous, which starts nothing.
    QTest::newRow("one record: no previous") << 1 << 1 << 0 << "previous" << true << -1;
    QTest::newRow("empty: no next") << 1 << 0 << -1 << "next" << true << -1;
    QTest::newRow("empty: no byRemove") << 2 << 0 << -1 << "byRemove" << false << -1;
    // With manual false, repeat mode replays the current record in either direction; with manual
    // true it steps and wraps as loop mode does.
    QTest::newRow("repeat end replays") << 3 << 5 << 2 << "next" << false << 2;
    QTest::newRow("repeat end of previous replays") << 3 << 5 << 2 << "previous" << false << 2;
    QTest::newRow("repeat button next") << 3 << 5 << 2 << "next" << true << 3;
    QTest::newRow("repeat button wraps") << 3 << 5 << 4 << "next" << true << 0;
    QTest::newRow("repeat button previous") << 3 << 5 << 2 << "previous" << true << 1;
    QTest::newRow("repeat after removal, button") << 3 << 5 << 2 << "byRemove" << true << 3;
    QTest::newRow("repeat after removal") << 3 << 5 << 2 << "byRemove" << false << 2;
    QTest::newRow("repeat end without current") << 3 << 5 << -1 << "next" << false << -1;
    QTest::newRow("shuffle next") << 2 << 5 << 2 << "next" << true << -2;
    QTest::newRow("shuffle previous") << 2 << 5 << 2 << "previous" << true << -2;
    QTest::newRow("shuffle after removal") << 2 << 5 << 2 << "byRemove" << false << -2;
    // The number is cast to the enum unchecked, and a mode without a name must neither start a
    // track nor set the backward flag.
    QTest::newRow("unknown mode") << 7 << 5 << 2 << "next" << true << -1;
}

void TestPlayerOrder::moves()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(QString, operation);
    QFETCH(bool, manual);
    QFETCH(int, expected);

    LPlayerList list;
    fill(list, count);
    list.setPlaybackMode(LPlayerList::PlaybackMode(mode));
    // A negative index passed to play asks for the saved state instead, so rows without a current
    // record skip the call.
    if (current >= 0)
        list.play(current);
    // Seeding comes after play, right before the move, so the pick under test is the first draw
    // from this seed.
    list.setRandomSeed(42);
    // Repeats the pick with a second generator of the same seed: the first 32-bit draw modulo the
    // count. A list that drew twice, or reduced the number in another way, would fail here.
    if (expected == -2)
        expected = int(QRandomGenerator(42).generate() % quint32(count));
    // Attached after play, so the start made during setup is not counted.
    QSignalSpy spy(&list, &LPlayerList::currentMediaChanged);
    QSignalSpy thumbnails(&list, &LPlayerList::sUpdatePlayerThumbnail);
    if (operation == QLatin1String("next"))
        list.nextMedia(manual);
    else if (operation == QLatin1String("previous"))
        list.preMedia(manual);
    else
        list.nextMediaByRemove(manual);
    QCOMPARE(started(spy), expected);
    QCOMPARE(spy.count(), expected >= 0 ? 1 : 0);
    QCOMPARE(thumbnails.count(), spy.count());
    if (expected >= 0) {
        QCOMPARE(list.currentIndex(), expected);
        QCOMPARE(spy.first().at(1).value<QMediaContent>().request().url(),
                 QUrl::fromLocalFile(QStringLiteral("/music/%1.mp3").arg(expected)));
        QCOMPARE(spy.first().at(2).toString(), QStringLiteral("Track %1").arg(expected));
    }
    // Every previous step on more than one record turns the list backwards.
    QCOMPARE(list.isBackward(), operation == QLatin1String("previous") && count > 1 && mode != 7);
}

void TestPlayerOrder::removals_data()
{
    // current and removed are indexes in the list before the removal, while the last two columns
    // are file ids, which stay with a record when its index shifts.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("startedFileId"); // -1: nothing starts
    QTest::addColumn<int>("currentFileId");

    QTest::newRow("loop: before current") << 1 << 5 << 3 << 1 << -1 << 103;
    QTest::newRow("repeat: before current") << 3 << 5 << 3 << 1 << -1 << 103;
    QTest::newRow("shuffle: before current") << 2 << 5 << 3 << 1 << -1 << 103;
    QTest::newRow("shuffle: just before current") << 2 << 5 << 3 << 2 << -1 << 103;
    QTest::newRow("loop: after current") << 1 << 5 << 3 << 4 << -1 << 103;
    // Removing the playing index 2 starts the record before it, 101, and not 103, which slides
    // into the gap.
    QTest::newRow("loop: current third of five") << 1 << 5 << 2 << 2 << 101 << 101;
    // With no record before it, the new first one starts: 101 moves from index 1 to 0.
    QTest::newRow("loop: current first") << 1 << 5 << 0 << 0 << 101 << 101;
    QTest::newRow("loop: current last") << 1 << 5 << 4 << 4 << 103 << 103;
    QTest::newRow("loop: the only record") << 1 << 1 << 0 << 0 << -1 << -1;
    // Index 5 gives file id 105, which no record has, so the list must stay as it was.
    QTest::newRow("out of range") << 1 << 5 << 3 << 5 << -1 << 103;
}

void TestPlayerOrder::removals()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, startedFileId);
    QFETCH(int, currentFileId);

    LPlayerList list;
    fill(list, count);
    list.setPlaybackMode(LPlayerList::PlaybackMode(mode));
    list.play(current);
    QSignalSpy spy(&list, &LPlayerList::currentMediaChanged);
    list.removeByFileId(100 + removed);
    // Reads the first emission, so a wrong start followed by a right one would still be caught.
    QCOMPARE(spy.isEmpty() ? -1 : spy.first().first().toInt(), startedFileId);
    QCOMPARE(list.currentFileId(), currentFileId);
    if (currentFileId >= 0)
        QVERIFY(list.isCurrent(currentFileId));
}

void TestPlayerOrder::restore_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("volume");

    QTest::newRow("repeat, volume 30") << stateFile(102, 61000, 200000, 3, 30) << true << 3 << 30;
    QTest::newRow("mode 0 is loop") << stateFile(102, 61000, 200000, 0, 80) << true << 1 << 80;
    // A damaged file can hold any number: only a named mode is taken.
    QTest::newRow("mode 7 is loop") << stateFile(102, 61000, 200000, 7, 80) << true << 1 << 80;
    QTest::newRow("negative mode is loop") << stateFile(102, 61000, 200000, -3, 80) << true << 1 << 80;
    QTest::newRow("volume 0 is 50") << stateFile(102, 61000, 200000, 2, 0) << true << 2 << 50;
    // The mode is taken over even when the saved track is not in the list; the volume column is
    // not checked for rows that show nothing.
    QTest::newRow("track no longer queued") << stateFile(999, 61000, 200000, 3, 30) << false << 3 << 0;
    QTest::newRow("negative id") << stateFile(-1, 0, 0, 2, 30) << false << 2 << 0;
    // Ten bytes hold the file id, the position and half of the length. The track and position are
    // still restored, while length, mode and volume fall back to 0, 1 and 50.
    QTest::newRow("short file") << stateFile(102, 61000, 200000, 3, 30).left(10) << true << 1 << 50;
    QTest::newRow("no file") << QByteArray() << false << 1 << 0;
}

void TestPlayerOrder::restore()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, shown);
    QFETCH(int, mode);
    QFETCH(int, volume);
    if (!file.isEmpty())
        writeState(file);

    LPlayerList list;
    fill(list, 5);
    // Starts from a mode that most rows do not expect, so a result of 1 or 3 must come from the
    // restore, even when there is no file.
    list.setPlaybackMode(LPlayerList::Shuffle);
    QSignalSpy show(&list, &LPlayerList::currentMediaShow);
    QSignalSpy started(&list, &LPlayerList::currentMediaChanged);
    QSignalSpy thumbnails(&list, &LPlayerList::sUpdatePlayerThumbnail);
    // The playlist instance outlives the rows, so the spy is made anew for each and counts only
    // what is emitted from here on.
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
    // Index -1 restores the saved track: it is shown through currentMediaShow, and
    // currentMediaChanged must stay silent.
    list.play(-1);
    QCOMPARE(int(list.playbackMode()), mode);
    QCOMPARE(started.count(), 0);
    QCOMPARE(show.count(), shown ? 1 : 0);
    if (!shown) {
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(thumbnails.count(), 0);
        return;
    }
    QCOMPARE(list.currentFileId(), 102);
    const QList<QVariant> args = show.first();
    QCOMPARE(args.at(0).value<QMediaContent>().request().url(), QUrl::fromLocalFile("/music/2.mp3"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("Track 2"));
    // Only the cut-off row has fewer than 20 bytes, and it is the one whose length reads as 0.
    const bool complete = file.size() == 20;
    QCOMPARE(args.at(2).toInt(), 61000);
    QCOMPARE(args.at(3).toInt(), complete ? 200000 : 0);
    QCOMPARE(args.at(4).toInt(), mode);
    QCOMPARE(args.at(5).toInt(), volume);
    QCOMPARE(thumbnails.count(), 1);
    // Three seconds later the listeners hear that the track is paused.
    QTRY_COMPARE_WITH_TIMEOUT(states.count(), 1, 4000);
    QCOMPARE(states.first().at(0).toInt(), 102);
    QCOMPARE(states.first().at(1).toInt(), int(Playlist::Paused));
}

void TestPlayerOrder::stateBytes()
{
    LPlayerList list;
    fill(list, 3);
    // Nothing current: nothing written.
    list.saveState(1, 2, 3);
    QVERIFY(!QFile::exists(StoragePath::currentMusicPath()));

    list.setPlaybackMode(LPlayerList::Repeat);
    list.play(1);
    // The arguments are position, length and volume; the file id and mode come from the list
    // itself.
    list.saveState(0x01020304, 3905000, 70);
    QFile file(StoragePath::currentMusicPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In order: 0x65 is file id 101, then the position as given, 0x3b95e8 is 3905000, mode 3, and
    // 0x46 is volume 70. The position has four different bytes so that a changed byte order shows.
    QCOMPARE(file.readAll().toHex(), QByteArray("00000065" "01020304" "003b95e8" "00000003" "00000046"));
}

void TestPlayerOrder::automaticMovesAreSpacedAndOrdered()
{
    PlaylistThread worker;
    QElapsedTimer clock;
    // Noted on the worker's thread as it moves: a queued arrival here would
    // add the test thread's own delays (a busy machine's), which can bring
    // two moves closer together than the worker spaced them.
    QMutex movesLock;
    QList<QPair<int, qint64>> moves;
    // The worker appends while this thread polls, so the size is read under the same lock.
    auto movesMade = [&] {
        QMutexLocker locker(&movesLock);
        return moves.size();
    };
    connect(
        &worker, &PlaylistThread::playlistOperate, this,
        [&](int op) {
            QMutexLocker locker(&movesLock);
            moves << qMakePair(op, clock.elapsed());
        },
        Qt::DirectConnection);
    // Started before the worker, whose thread reads the clock in the slot above, and before the
    // first operation, so that its pause is measured in full.
    clock.start();
    worker.startThread();
    worker.addOperation(1);
    worker.addOperation(2);
    QTRY_COMPARE(movesMade(), 2);
    worker.stopThread();
    // The slot refers to locals that are destroyed before the worker is, so the thread must have
    // ended first. From here on moves is read without the lock.
    QVERIFY(worker.wait(30000));
    QCOMPARE(moves.at(0).first, 1);
    QCOMPARE(moves.at(1).first, 2);
    // The limit of 480 leaves 20 ms below the 500 ms pause for timer rounding. The second move is
    // measured from the first, which shows that the pauses do not overlap.
    QVERIFY2(moves.at(0).second >= 480, qPrintable(QString::number(moves.at(0).second)));
    QVERIFY2(moves.at(1).second - moves.at(0).second >= 480, qPrintable(QString::number(moves.at(1).second)));

    // The same through the list: the end of a track moves on 500 ms later.
    LPlayerList list;
    fill(list, 3);
    list.play(0);
    QSignalSpy spy(&list, &LPlayerList::currentMediaChanged);
    clock.restart();
    // Two ends in a row queue two moves, and each starts from the record then current: 0 to 1,
    // then 1 to 2. The limit below is twice 480.
    list.mediaEnded();
    list.mediaEnded();
    QTRY_COMPARE(spy.count(), 2);
    QVERIFY(clock.elapsed() >= 960);
    QCOMPARE(spy.at(0).first().toInt(), 101);
    QCOMPARE(spy.at(1).first().toInt(), 102);
}

void TestPlayerOrder::automaticMoveFollowsTheBackwardFlag()
{
    LPlayerList list;
    fill(list, 5);
    list.play(3);
    list.preMedia(true); // to 2, backwards
    // Attached after the backward step, so the first emission counted is the automatic move from
    // index 2 to 1.
    QSignalSpy spy(&list, &LPlayerList::currentMediaChanged);
    list.mediaEnded(); // the track failed: keep stepping backwards
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toInt(), 101);
    list.clearBackward(); // it loaded: the end of it goes forward
    list.mediaEnded();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toInt(), 102);
}

void TestPlayerOrder::noPlayableTrackStopsAutomaticMoves()
{
    LPlayerList list;
    fill(list, 2);
    list.play(0);
    QCOMPARE(list.playableCount(), 2);
    // The flag is changed through the shared record, and playableCount must see it without being
    // told. The manual step that follows reaches the second record so that it can be marked too.
    list.currentMusic()->playable = false;
    list.nextMedia(true);
    list.currentMusic()->playable = false;
    QCOMPARE(list.playableCount(), 0);
    QSignalSpy spy(&list, &LPlayerList::currentMediaChanged);
    list.mediaEnded();
    // A count of zero proves something only after the worker has had its turn, so this comes
    // before the comparison.
    QVERIFY(playQueueWorkerTurned(&list));
    QCOMPARE(spy.count(), 0);
    // The buttons still move.
    list.nextMedia(true);
    QCOMPARE(spy.count(), 1);
}

void TestPlayerOrder::stoppingTheWaitingWorkerReturnsAtOnce()
{
    // A pause far longer than any stop takes, however busy the machine.
    constexpr int pauseMs = 60000;
    // The delay is static and so applies to the list's own worker; it is set before the list is
    // created.
    PlaylistThread::setDelayMs(pauseMs);
    // Puts the normal delay back even when a failed check returns early, since later tests would
    // otherwise wait a minute per move.
    const auto restore = qScopeGuard([] { PlaylistThread::setDelayMs(PlaylistThread::kDelayMs); });
    LPlayerList list;
    fill(list, 3);
    list.play(0);
    QSignalSpy spy(&list, &LPlayerList::currentMediaChanged);
    // Started before the move is requested, so it runs out no later than the worker's own pause. A
    // stop that waited for that pause would find it expired.
    const QDeadlineTimer pause(pauseMs);
    list.mediaEnded();
    QTest::qWait(100); // the worker now waits out its pause
    list.stopThread();
    // Woken at once; a worker that slept out its pause would hold the call
    // to its end.
    QVERIFY(!pause.hasExpired());
    list.stopThread(); // a second call does nothing
    // The worker has ended; a move it had sent before would be in by now.
    QVERIFY(postedEventsDelivered());
    QCOMPARE(spy.count(), 0);
    list.mediaEnded(); // no worker: nothing happens
}

// Supplies main with an application object, which the queued signals and timed waits above need.
// The moc include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPlayerOrder)
#include "tst_player_order.moc"
