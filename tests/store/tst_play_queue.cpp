/*
 * Tests the play queue as the rest of the program sees it: which signals Playlist sends, in which
 * order, and what the queue tables hold afterwards. Recorder turns each signal into a line of
 * text, and the tests compare the list from take() with the exact sequence they expect. Playlist
 * and Database are used through their shared instances, so init() empties the tables and the
 * recorded events before each test. A library row's insert_time serves as the fileId in the queue,
 * while a queue row has its own playlist id.
 */
#include "store/Database.h"
#include "store/LibraryItem.h"
#include "store/Playlist.h"

#include <QtTest>

// Records every Playlist signal in emission order.
class Recorder : public QObject
{
public:
    // The recorder is the context object of each connection, so the lambdas are disconnected when
    // it is destroyed. It needs no Q_OBJECT, because it declares no signals or slots of its own.
    explicit Recorder(Playlist *playlist)
    {
        connect(playlist, &Playlist::sCurrentMediaChanged, this, [this](int f, const QString &t, const QString &p) {
            // Title and path go in with one two-argument arg() call, which replaces both at once;
            // a percent mark in the title is therefore not taken for a placeholder.
            events << QStringLiteral("current %1 %2 %3").arg(f).arg(t, p);
        });
        // The two state signals get different words, request and state, so a test can tell them
        // apart. The state is written as its enum number.
        connect(playlist, &Playlist::sCurrentMediaStateChanged, this,
                [this](int f, Playlist::PlaylistState s) { events << QStringLiteral("request %1 %2").arg(f).arg(s); });
        connect(playlist, &Playlist::sMediaStateChanged, this,
                [this](int f, Playlist::PlaylistState s) { events << QStringLiteral("state %1 %2").arg(f).arg(s); });
        connect(playlist, &Playlist::sAddMusic, this,
                [this](int f, int id) { events << QStringLiteral("add %1 %2").arg(f).arg(id); });
        connect(playlist, &Playlist::sRemoveMusic, this, [this](int f) { events << QStringLiteral("remove %1").arg(f); });
        connect(playlist, &Playlist::sAlreadyInPlaylist, this,
                [this](int f) { events << QStringLiteral("already %1").arg(f); });
        connect(playlist, &Playlist::sClearMusics, this, [this](int c) { events << QStringLiteral("clear %1").arg(c); });
        connect(playlist, &Playlist::sRefreshMusics, this,
                [this](int c) { events << QStringLiteral("refresh %1").arg(c); });
        // The bool is written as a number: show 1 means show the player, show 0 means hide it.
        connect(playlist, &Playlist::sShowPlayer, this,
                [this](bool show) { events << QStringLiteral("show %1").arg(show); });
    }
    // Hands over the recorded events and starts a new list, so each comparison covers just what
    // happened since the previous call. A test calls it after its setup steps to drop their
    // events.
    QStringList take()
    {
        const QStringList taken = events;
        events.clear();
        return taken;
    }
    QStringList events;
};

class TestPlayQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void addAndPlay();
    void apostrophesSurvive();
    void playAll();
    void playAllWithoutAudio();
    void failedWritesEmitNothing();
    void removeAndClear();
    void readBackInQueueOrder();
    void hiddenRowLeavesTheQueueView();
    void playStates();
    void positionsAndNumbering();
    void itemToPlaylistRecord();

private:
    // The defaults give a visible row in the shared location: state 3, and a locationId of -1 that
    // stands for m_location.
    int addLibraryRow(const QString &title, int medialocation, int state = 3, int locationId = -1);
    QVector<int> queuedFileIds();

    // Both instances are shared by the whole process and are not owned by this class.
    Database *m_db = nullptr;
    Playlist *m_playlist = nullptr;
    Recorder *m_recorder = nullptr;
    int m_location = 0;
    // Goes up with each row and is not reset between tests, so a fileId is not used twice in a
    // run, and a row added later counts as newer.
    int m_nextInsertTime = 1000;
};

// Runs once before the first test. Connecting a recorder in init() instead would add another one
// for each test to the same Playlist.
void TestPlayQueue::initTestCase()
{
    m_db = Database::instance();
    m_playlist = Playlist::instance();
    m_recorder = new Recorder(m_playlist);
    m_location = m_db->insertLocation(QStringLiteral("/home/u/Music"));
    QVERIFY(m_location > 0);
}

void TestPlayQueue::init()
{
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM playlist")));
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library")));
    // Removes the trigger that failedWritesEmitNothing() creates; if it stayed, later tests could
    // not add to the queue.
    m_db->exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_playlist"));
    m_recorder->take();
}

// Writes a library row with plain SQL, so it is there when the call returns and no Playlist signal
// is involved. Returns the insert_time, which the tests pass on as the fileId, or -1 when the
// insert fails. The file name is the title plus .mp3, so the title "one" leads to the path
// /home/u/Music/one.mp3.
int TestPlayQueue::addLibraryRow(const QString &title, int medialocation, int state, int locationId)
{
    const int insertTime = m_nextInsertTime++;
    const bool ok = m_db->exec(
        QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, "
                       "state, locationId, relativepath, insert_time) VALUES(?, 10, '', '', 'mp3', '03:10', ?, ?, ?, ?, ?)"),
        {title, medialocation, state, locationId < 0 ? m_location : locationId, title + QStringLiteral(".mp3"),
         insertTime});
    return ok ? insertTime : -1;
}

// Returns the fileIds of category 1 in the order getMusics() gives them, so it also checks the
// queue's order and leaves out what that view hides.
QVector<int> TestPlayQueue::queuedFileIds()
{
    QVector<int> ids;
    for (const PlaylistRecordPtr &record : m_playlist->getMusics(1))
        ids << record->fileId;
    return ids;
}

void TestPlayQueue::addAndPlay()
{
    const int first = addLibraryRow(QStringLiteral("one"), 1);
    const int second = addLibraryRow(QStringLiteral("two"), 1);

    QVERIFY(m_playlist->addMusic(first, 1));
    // The playlist id is assigned during the insert, so it is read back to build the expected add
    // event.
    const int firstId = m_db->getPlaylistId(first, 1);
    QCOMPARE(m_recorder->take(), QStringList({"show 1", QStringLiteral("add %1 %2").arg(first).arg(firstId)}));

    // A second add returns false and leaves the queue as it is, but still asks for the player to
    // be shown.
    QVERIFY(!m_playlist->addMusic(first, 1));
    QCOMPARE(m_recorder->take(), QStringList({"show 1", QStringLiteral("already %1").arg(first)}));

    // Playing a queued track neither adds it again nor calls it queued.
    m_playlist->playMusic(first, 1);
    QCOMPARE(m_recorder->take(),
             QStringList({"show 1", QStringLiteral("current %1 one /home/u/Music/one.mp3").arg(first)}));

    // This track is not queued yet, so playing it first adds it at the end and then makes it
    // current.
    m_playlist->playMusic(second, 1);
    const int secondId = m_db->getPlaylistId(second, 1);
    QVERIFY(secondId > firstId);
    QCOMPARE(m_recorder->take(),
             QStringList({"show 1", QStringLiteral("add %1 %2").arg(second).arg(secondId),
                          QStringLiteral("current %1 two /home/u/Music/two.mp3").arg(second)}));
    QCOMPARE(queuedFileIds(), QVector<int>({first, second}));

    // A track with no visible row does nothing.
    QVERIFY(!m_playlist->addMusic(424242, 1));
    m_playlist->playMusic(424242, 1);
    // Not even a show event may appear, so the track must be looked up before the player is asked
    // for.
    QCOMPARE(m_recorder->take(), QStringList());
}

void TestPlayQueue::apostrophesSurvive()
{
    // This location ends in a slash while the one from initTestCase() does not; both must give a
    // path with a single slash before the file name.
    const int location = m_db->insertLocation(QStringLiteral("/home/u/it's music/"));
    const int track = addLibraryRow(QStringLiteral("Don't Stop"), 1, 3, location);
    QVERIFY(m_playlist->addMusic(track, 1));
    const QVector<PlaylistRecordPtr> queue = m_playlist->getMusics(1);
    QCOMPARE(queue.size(), 1);
    QCOMPARE(queue.first()->title, QStringLiteral("Don't Stop"));
    QCOMPARE(queue.first()->path, QStringLiteral("/home/u/it's music/Don't Stop.mp3"));
    const PlaylistRecordPtr byId = m_playlist->getMusicByPlaylistId(queue.first()->id);
    QVERIFY(byId);
    QCOMPARE(byId->path, queue.first()->path);

    // Empties the queue behind Playlist's back, so that Play All has to write the track again and
    // the apostrophe passes through that path too.
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM playlist")));
    m_recorder->take();
    m_playlist->playAllMusic(1);
    QCOMPARE(m_recorder->take(),
             QStringList({"show 1", "refresh 1",
                          QStringLiteral("current %1 Don't Stop /home/u/it's music/Don't Stop.mp3").arg(track)}));
    QCOMPARE(queuedFileIds(), QVector<int>({track}));
}

void TestPlayQueue::playAll()
{
    // Of the six rows, three must stay out: the video with medialocation 2, the one with 0x11,
    // which has the audio bit but is not exactly 1, and the hidden one with state 2. The newest
    // row has state 1, which still counts as visible.
    const int old = addLibraryRow(QStringLiteral("old"), 1);
    addLibraryRow(QStringLiteral("video"), 2);
    addLibraryRow(QStringLiteral("downloading"), 0x11);
    addLibraryRow(QStringLiteral("hidden"), 1, 2);
    const int newest = addLibraryRow(QStringLiteral("newest"), 1, 1);
    const int earlier = addLibraryRow(QStringLiteral("earlier queued"), 1);
    QVERIFY(m_playlist->addMusic(earlier, 1));
    m_recorder->take();

    // The track queued beforehand is also the last library row added, so it leads the list and
    // becomes current, and it must not appear twice.
    m_playlist->playAllMusic(1);
    QCOMPARE(m_recorder->take(),
             QStringList({"show 1", "refresh 1",
                          QStringLiteral("current %1 earlier queued /home/u/Music/earlier queued.mp3").arg(earlier)}));
    // Newest row first; only exact audio rows that are visible.
    QCOMPARE(queuedFileIds(), QVector<int>({earlier, newest, old}));
    Q_UNUSED(newest)
}

void TestPlayQueue::playAllWithoutAudio()
{
    const int video = addLibraryRow(QStringLiteral("video"), 2);
    const int hiddenAudio = addLibraryRow(QStringLiteral("gone"), 1, 2);
    Q_UNUSED(hiddenAudio)
    m_db->exec(QStringLiteral("INSERT INTO playlist(fileId, categoryId, path, title, duration) VALUES(?, 1, '', '', '')"),
               {video});
    // The only audio row is hidden, so there is nothing to play. The video placed in the queue by
    // SQL must survive, which means the old queue may not be cleared before audio has been found.
    m_playlist->playAllMusic(1);
    QCOMPARE(m_recorder->take(), QStringList());
    QCOMPARE(queuedFileIds(), QVector<int>({video}));
}

void TestPlayQueue::failedWritesEmitNothing()
{
    const int queued = addLibraryRow(QStringLiteral("queued"), 1);
    const int other = addLibraryRow(QStringLiteral("other"), 1);
    QVERIFY(m_playlist->addMusic(queued, 1));
    // The trigger makes each insert into the playlist table fail while deletes still work, so a
    // queue that is emptied before a failed refill would show up as lost.
    QVERIFY(m_db->exec(QStringLiteral(
        "CREATE TRIGGER refuse_playlist BEFORE INSERT ON playlist BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    m_recorder->take();

    QVERIFY(!m_playlist->addMusic(other, 1));
    // The player is asked for before the write, so show 1 appears even though the add fails; the
    // add event must not.
    QCOMPARE(m_recorder->take(), QStringList({"show 1"}));

    // Play All that cannot write keeps the old queue and announces nothing.
    m_playlist->playAllMusic(1);
    QCOMPARE(m_recorder->take(), QStringList());
    QCOMPARE(queuedFileIds(), QVector<int>({queued}));
}

void TestPlayQueue::removeAndClear()
{
    const int a = addLibraryRow(QStringLiteral("a"), 1);
    const int b = addLibraryRow(QStringLiteral("b"), 1);
    QVERIFY(m_playlist->addMusic(a, 1));
    QVERIFY(m_playlist->addMusic(b, 1));
    m_recorder->take();

    // Takes the fileId, not the playlist id.
    m_playlist->removeMusic(a);
    QCOMPARE(m_recorder->take(), QStringList({QStringLiteral("remove %1").arg(a)}));
    QCOMPARE(queuedFileIds(), QVector<int>({b}));

    m_playlist->clearMusics(1);
    // Clearing also hides the player, after the clear event.
    QCOMPARE(m_recorder->take(), QStringList({"clear 1", "show 0"}));
    QVERIFY(queuedFileIds().isEmpty());
}

// The queue comes back in the order the tracks were queued, whatever the
// order of their library rows: a track queued again after its removal goes
// to the end.
void TestPlayQueue::readBackInQueueOrder()
{
    const int a = addLibraryRow(QStringLiteral("a"), 1);
    const int b = addLibraryRow(QStringLiteral("b"), 1);
    const int c = addLibraryRow(QStringLiteral("c"), 1);
    const int d = addLibraryRow(QStringLiteral("d"), 1);
    // The queue starts as c, a, d, b. Removing a and adding it again gives c, d, b, a, and playing
    // b, which is already queued, must not move it.
    for (int track : {c, a, d, b})
        QVERIFY(m_playlist->addMusic(track, 1));
    m_playlist->removeMusic(a);
    QVERIFY(m_playlist->addMusic(a, 1));
    m_playlist->playMusic(b, 1);

    // What a new player bar and queue panel read at the next start.
    QCOMPARE(queuedFileIds(), QVector<int>({c, d, b, a}));
    QVector<int> positions;
    for (const PlaylistRecordPtr &record : m_playlist->getMusics(1))
        positions << m_db->getPlaylistIndex(1, record->id);
    // Positions count from 0 and have no gap where the removed row was, so they come from the
    // order of the rows and not from their ids.
    QCOMPARE(positions, QVector<int>({0, 1, 2, 3}));
}

void TestPlayQueue::hiddenRowLeavesTheQueueView()
{
    const int a = addLibraryRow(QStringLiteral("a"), 1);
    QVERIFY(m_playlist->addMusic(a, 1));
    const int id = m_db->getPlaylistId(a, 1);
    // Hides the library row while its queue row stays in the table.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE library SET state = 2 WHERE insert_time = ?"), {a}));
    QVERIFY(m_playlist->getMusics(1).isEmpty());
    // Only the list view filters by state: the track can still be reached by its playlist id, so
    // one that is already known by id can be resolved after it was hidden.
    QVERIFY(m_playlist->getMusicByPlaylistId(id));
    QCOMPARE(m_db->getPlaylistId(a, 1), id);
}

void TestPlayQueue::playStates()
{
    m_playlist->setCurrentMediaPlaying(7, false);
    m_playlist->setCurrentMediaPlaying(7, true);
    m_playlist->notifyMediaStateChanged(-1, Playlist::Stopped);
    // Not playing gives 2, playing gives 1 and Stopped is 0. No row with the id 7 exists in the
    // emptied tables, and -1 passes through unchanged: these calls announce a state without
    // looking up the track.
    QCOMPARE(m_recorder->take(), QStringList({"request 7 2", "request 7 1", "state -1 0"}));
}

void TestPlayQueue::positionsAndNumbering()
{
    // An empty queue has no position 0, which is reported as -1.
    QCOMPARE(m_db->getPlaylistIdAt(0, 1), -1);
    QVector<PlaylistRecordPtr> records;
    for (int i = 0; i < 3; ++i) {
        PlaylistRecordPtr record(new PlaylistRecord);
        record->fileId = 50 + i;
        record->title = QStringLiteral("it's %1").arg(i);
        records << record;
    }
    // A row with id 7 in category 2 fixes the numbering: the three records that follow get 8, 9
    // and 10, since ids are shared by all categories.
    m_db->exec(QStringLiteral("INSERT INTO playlist(id, fileId, categoryId) VALUES(7, 1, 2)"));
    m_db->addPlaylistRecords(records);
    // The new ids are written back into the records passed in, which the caller still holds
    // through its shared pointers.
    QCOMPARE(records.at(0)->id, 8);
    QCOMPARE(records.at(2)->id, 10);
    // Row 7 belongs to category 2 and is not counted, so id 8 is at position 0. Mind the argument
    // order: the category comes first here but last in getPlaylistIdAt().
    QCOMPARE(m_db->getPlaylistIndex(1, 8), 0);
    QCOMPARE(m_db->getPlaylistIdAt(2, 1), 10);
    QCOMPARE(m_db->getPlaylistFileId(9), 51);
    QCOMPARE(m_db->getPlaylistIdsByFileId(52), QVector<int>({10}));
    m_db->deletePlaylistItem(9);
    // With 9 gone, id 10 moves from position 2 to position 1.
    QCOMPARE(m_db->getPlaylistIndex(1, 10), 1);
    m_db->clearDefaultPlaylist();
    QCOMPARE(m_db->getPlaylistIdAt(0, 1), -1);
    // Clearing the default queue removes category 1 only, so row 7 of category 2 is still found.
    QCOMPARE(m_db->getPlaylistFileId(7), 1);
}

// Needs no database: the record is built from the item's fields alone. The item's insert_time of
// 12345 becomes the fileId, the category is 1, and the id of -1 says that no queue row exists yet.
void TestPlayQueue::itemToPlaylistRecord()
{
    LibraryItem item;
    item.insert_time = 12345;
    item.path = QStringLiteral("/music/it's.mp3");
    item.title = QStringLiteral("It's");
    item.duration = QStringLiteral("00:03:10");
    const PlaylistRecordPtr record = item.toPlaylistRecord();
    QCOMPARE(record->id, -1);
    QCOMPARE(record->fileId, 12345);
    QCOMPARE(record->categoryId, 1);
    QCOMPARE(record->path, item.path);
    QCOMPARE(record->title, item.title);
    QCOMPARE(record->duration, item.duration);
}

// Runs the tests with a QCoreApplication only, as no window is needed to check the signals.
QTEST_GUILESS_MAIN(TestPlayQueue)
#include "tst_play_queue.moc"
