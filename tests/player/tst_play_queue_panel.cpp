/*
 * Drives the play-queue panel by mouse clicks and model signals, and checks its count text,
 * buttons, row looks and the model's answers. Each test fills the library table by SQL, queues
 * tracks through the shared Playlist, builds its own panel and reads child widgets by object name.
 * Database, Playlist and the loaded language outlive a single test, so the tables are emptied
 * before each one and a changed language is put back. A track's insert_time doubles as its file
 * id, which links table rows, signals and row widgets.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "player/PlaylistItemWd.h"
#include "player/PlaylistWd.h"
#include "store/Database.h"
#include "store/Playlist.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <ctime>

namespace {

// CPU time this thread has used, in whole milliseconds: 2 s and 345678901 ns give 2345. Only the
// difference of two calls on the same thread means anything.
qint64 threadCpuMs()
{
    // Zeroed first, so a failed clock call yields 0 and not a stray value.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Widened before the multiplication, so that a 32-bit time_t cannot overflow.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

// The play-queue panel over the real play-queue model.
class TestPlayQueuePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void countTextAndClearButton();
    void countTextPlural_data();
    void countTextPlural();
    void clearButtonEmptiesTheQueue();
    void deletingTheLastRowHidesThePlayer();
    void currentRowLook();
    void playButtonAndDoubleClick();
    void rowsFollowTheModel();
    void longQueueBuildsOnlyVisibleRows();
    void controlsTakeNoFocus();

private:
    // Adds count audio rows to the library in one statement and queues
    // them all (newest first, as Play All does).
    void queueTracks(int count);
    int addTrack(const QString &title);
    QString countText(const PlaylistWd &panel) const
    {
        return panel.findChild<QLabel *>(QStringLiteral("playlist_musiclabel"))->text();
    }
    // Finds a child by its object name. An unknown name gives null, so the names here must stay in
    // step with those the panel and its rows set.
    static QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }
    static QString text(PlaylistItemWd *row, const char *name)
    {
        return row->findChild<QLabel *>(QLatin1String(name))->text();
    }
    // Colours and pictures are checked as substrings of the style sheet, so these tests depend on
    // how the sheet spells them.
    static QString sheet(PlaylistItemWd *row, const char *name)
    {
        return row->findChild<QWidget *>(QLatin1String(name))->styleSheet();
    }

    Database *m_db = nullptr;
    // Id of the one location row; every library row inserted here refers to it.
    int m_location = 0;
    // Goes up with each addTrack and is not reset by init, so an id from one test is not used
    // again by the next.
    int m_nextInsertTime = 9000;
};

void TestPlayQueuePanel::initTestCase()
{
    // English as the program shows it: its file gives the singular.
    QVERIFY(loadAppConfig());
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    // QSignalSpy stores signal arguments by their meta type, so the state enum is registered
    // before any spy is made.
    qRegisterMetaType<Playlist::PlaylistState>();
    m_db = Database::instance();
    m_location = m_db->insertLocation(QStringLiteral("/home/u/Music"));
    // A failure in initTestCase makes QtTest skip the tests, which would all insert rows with a
    // bad location.
    QVERIFY(m_location > 0);
}

// QtTest calls this before every test function and again before each data row, so each language
// row of countTextPlural also starts with empty tables.
void TestPlayQueuePanel::init()
{
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM playlist")));
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library")));
}

// The recursive query starts at 1 and adds i + 1 while i is below count: 3 gives tracks 1, 2, 3. A
// count of 0 would still insert one row. The insert times, 20000 + i, lie above those of addTrack,
// so the highest-numbered track is the newest and comes first.
void TestPlayQueuePanel::queueTracks(int count)
{
    // QVERIFY returns from this helper alone: the failure is recorded, but the calling test goes
    // on with nothing queued.
    QVERIFY(m_db->exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, "
                       "state, locationId, relativepath, insert_time) "
                       "SELECT 'Track ' || i, 10, '', '', 'mp3', '02:00', 1, 3, ?, 't' || i || '.mp3', 20000 + i FROM n"),
        {count, m_location}));
    Playlist::instance()->playAllMusic(1);
}

// Inserts one library row and queues it behind those already there. Returns its insert time, which
// is also its file id, or -1 if the insert or the queueing fails; QVERIFY cannot be used in a
// function that returns a value.
int TestPlayQueuePanel::addTrack(const QString &title)
{
    const int insertTime = m_nextInsertTime++;
    const bool ok = m_db->exec(
        QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, "
                       "state, locationId, relativepath, insert_time) VALUES(?, 10, '', '', 'mp3', '03:10', 1, 3, ?, ?, ?)"),
        {title, m_location, title + QStringLiteral(".mp3"), insertTime});
    return ok && Playlist::instance()->addMusic(insertTime, 1) ? insertTime : -1;
}

void TestPlayQueuePanel::countTextAndClearButton()
{
    // Built before the track is added, so the later counts show that the panel follows the model's
    // signals, not just its state at construction.
    PlaylistWd panel;
    QCOMPARE(countText(panel), QStringLiteral("0 songs in the playlist"));
    QVERIFY(!button(&panel, "playlist_clearButton")->isEnabled());
    addTrack(QStringLiteral("Alone"));
    QCOMPARE(countText(panel), QStringLiteral("1 song in the playlist"));
    QVERIFY(button(&panel, "playlist_clearButton")->isEnabled());
    // An addition the model cannot find adds nothing.
    emit Playlist::instance()->sAddMusic(1, 987654);
    // 987654 is far from the ids given out here, so the panel must look the track up and not
    // simply count signals.
    QCOMPARE(countText(panel), QStringLiteral("1 song in the playlist"));
}

void TestPlayQueuePanel::countTextPlural_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en 1") << "en" << 1 << "1 song in the playlist";
    QTest::newRow("en 2") << "en" << 2 << "2 songs in the playlist";
    QTest::newRow("de 1") << "de" << 1 << "1 Song in der Playlist";
    QTest::newRow("de 2") << "de" << 2 << "2 Songs in der Playlist";
    QTest::newRow("ja 1") << "ja" << 1 << QStringLiteral("プレイリストの曲数: 1");
    QTest::newRow("ja 2") << "ja" << 2 << QStringLiteral("プレイリストの曲数: 2");
}

// The count reads as the language counts: one song, two songs.
void TestPlayQueuePanel::countTextPlural()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    for (int i = 0; i < count; ++i)
        addTrack(QStringLiteral("Track %1").arg(i));
    LinkTranslatorManage::instance()->load(language);
    PlaylistWd panel;
    const QString shown = countText(panel);
    // English is restored before the comparison, because a failing QCOMPARE returns at once and
    // would leave the other tests in this language.
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    QCOMPARE(shown, expected);
}

void TestPlayQueuePanel::clearButtonEmptiesTheQueue()
{
    addTrack(QStringLiteral("A"));
    addTrack(QStringLiteral("B"));
    PlaylistWd panel;
    QCOMPARE(countText(panel), QStringLiteral("2 songs in the playlist"));
    QSignalSpy cleared(Playlist::instance(), &Playlist::sClearMusics);
    QSignalSpy shown(Playlist::instance(), &Playlist::sShowPlayer);
    panel.show();
    QTest::mouseClick(button(&panel, "playlist_clearButton"), Qt::LeftButton);
    // Checked with no wait: the text, the button and the signals must all be updated within the
    // click.
    QCOMPARE(countText(panel), QStringLiteral("0 songs in the playlist"));
    QVERIFY(!button(&panel, "playlist_clearButton")->isEnabled());
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toBool(), false);
    QVERIFY(Playlist::instance()->getMusics(1).isEmpty());
}

void TestPlayQueuePanel::deletingTheLastRowHidesThePlayer()
{
    const int first = addTrack(QStringLiteral("First"));
    addTrack(QStringLiteral("Second"));
    PlaylistWd panel;
    panel.show();
    QSignalSpy shown(Playlist::instance(), &Playlist::sShowPlayer);
    QTest::mouseClick(button(panel.rowWidget(0), "playlistitem_erase_btn"), Qt::LeftButton);
    QCOMPARE(countText(panel), QStringLiteral("1 song in the playlist"));
    // One track is left, so the player must not be told to hide yet.
    QCOMPARE(shown.count(), 0);
    QVERIFY(panel.rowWidget(0)->fileId() != first);
    // Row 0 is fetched again, since the widget clicked before belonged to the deleted track.
    QTest::mouseClick(button(panel.rowWidget(0), "playlistitem_erase_btn"), Qt::LeftButton);
    QCOMPARE(countText(panel), QStringLiteral("0 songs in the playlist"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toBool(), false);
    QVERIFY(Playlist::instance()->getMusics(1).isEmpty());
    // The rows go once control is back in the event loop.
    QTRY_VERIFY(panel.findChildren<PlaylistItemWd *>().isEmpty());
}

void TestPlayQueuePanel::currentRowLook()
{
    const int first = addTrack(QStringLiteral("First"));
    const int second = addTrack(QStringLiteral("Second"));
    PlaylistWd panel;
    panel.show();
    // isVisible() is true only when every ancestor is shown too, so the icon and number checks
    // need the window up.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    PlaylistItemWd *row0 = panel.rowWidget(0);
    PlaylistItemWd *row1 = panel.rowWidget(1);
    const QString accent = AppColor::instance()->appAccentText();

    Playlist::instance()->notifyMediaStateChanged(second, Playlist::Playing);
    QVERIFY(row1->isPlaying());
    QVERIFY(row1->findChild<QWidget *>("playlistitem_icon")->isVisible());
    QVERIFY(!row1->findChild<QWidget *>("playlistitem_idx")->isVisible());
    QVERIFY(sheet(row1, "playlistitem_title").contains(accent));
    QVERIFY(sheet(row1, "playlistitem_time").contains(accent));
    QVERIFY(sheet(row1, "playlistitem_play_btn").contains(QLatin1String("playlist_pause.png")));
    QVERIFY(sheet(row0, "playlistitem_title").contains(QLatin1String("#4f4f4f")));
    QVERIFY(sheet(row0, "playlistitem_idx").contains(QLatin1String("#6b6b6b")));
    QVERIFY(row0->findChild<QWidget *>("playlistitem_idx")->isVisible());

    // Paused: still highlighted, number and play picture back.
    Playlist::instance()->notifyMediaStateChanged(second, Playlist::Paused);
    QVERIFY(!row1->isPlaying());
    QVERIFY(row1->findChild<QWidget *>("playlistitem_idx")->isVisible());
    QVERIFY(!row1->findChild<QWidget *>("playlistitem_icon")->isVisible());
    QVERIFY(sheet(row1, "playlistitem_idx").contains(accent));
    QVERIFY(sheet(row1, "playlistitem_play_btn").contains(QLatin1String("playlist_play.png")));

    // A track without a row: every row looks not current.
    Playlist::instance()->notifyMediaStateChanged(-1, Playlist::Stopped);
    // No track has the id -1, so the accent must leave row 1 although no other row takes it over.
    QVERIFY(sheet(row1, "playlistitem_title").contains(QLatin1String("#4f4f4f")));
    QVERIFY(sheet(row0, "playlistitem_title").contains(QLatin1String("#4f4f4f")));
    Q_UNUSED(first)
}

void TestPlayQueuePanel::playButtonAndDoubleClick()
{
    const int first = addTrack(QStringLiteral("First"));
    const int second = addTrack(QStringLiteral("Second"));
    PlaylistWd panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy requests(Playlist::instance(), &Playlist::sCurrentMediaStateChanged);
    Playlist::instance()->notifyMediaStateChanged(first, Playlist::Playing);
    QTest::mouseClick(button(panel.rowWidget(0), "playlistitem_play_btn"), Qt::LeftButton);
    QTest::mouseDClick(panel.rowWidget(1), Qt::LeftButton);
    // The spy was already listening during notifyMediaStateChanged, so a count of 2 also shows
    // that a reported state is not sent back as a request, and that the double click asks just
    // once.
    QCOMPARE(requests.count(), 2);
    QCOMPARE(requests.at(0).at(0).toInt(), first);
    // The button of the playing row asks for a pause; the double click on the other row asks for
    // play.
    QCOMPARE(requests.at(0).at(1).toInt(), int(Playlist::Paused));
    QCOMPARE(requests.at(1).at(0).toInt(), second);
    QCOMPARE(requests.at(1).at(1).toInt(), int(Playlist::Playing));
}

void TestPlayQueuePanel::rowsFollowTheModel()
{
    addTrack(QStringLiteral("One"));
    const int two = addTrack(QStringLiteral("Two"));
    PlaylistWd panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(text(panel.rowWidget(1), "playlistitem_title"), QStringLiteral("Two"));
    QCOMPARE(text(panel.rowWidget(1), "playlistitem_time"), QStringLiteral("03:10"));
    // The number is set when the row paints, hence the retry; title and time are there at once.
    QTRY_COMPARE(text(panel.rowWidget(1), "playlistitem_idx"), QStringLiteral("2"));
    Playlist::instance()->removeMusic(panel.rowWidget(0)->fileId());
    // Numbers follow the row's place at its next paint.
    QCOMPARE(panel.rowWidget(0)->fileId(), two);
    QTRY_COMPARE(text(panel.rowWidget(0), "playlistitem_idx"), QStringLiteral("1"));

    // A refresh reloads every row.
    queueTracks(3);
    // The queue is the whole library again: One, removed from the queue above but still in the
    // library, Two, and three new tracks. Appending the three to the one left would give 4.
    QCOMPARE(countText(panel), QStringLiteral("5 songs in the playlist"));
    QCOMPARE(text(panel.rowWidget(0), "playlistitem_title"), QStringLiteral("Track 3"));
}

void TestPlayQueuePanel::longQueueBuildsOnlyVisibleRows()
{
    queueTracks(3000);
    // Taken after the queue is filled, so the database work is not counted against the panel.
    const qint64 cpuBefore = threadCpuMs();
    PlaylistWd panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(countText(panel), QStringLiteral("3000 songs in the playlist"));
    // The work of this thread, not the time a busy machine took for it.
    const qint64 cpuMs = threadCpuMs() - cpuBefore;
    QVERIFY2(cpuMs < 3000, qPrintable(QString::number(cpuMs)));
    const int built = panel.findChildren<PlaylistItemWd *>().size();
    // Between 11 and 19 row widgets for 3000 tracks: enough to fill the view, while a widget per
    // track would fail at once.
    QVERIFY2(built > 10 && built < 20, qPrintable(QString::number(built)));
    // rowWidget gives null for a row that has no widget yet; the scroll below must build it before
    // scrollToItem returns.
    QVERIFY(!panel.rowWidget(500));
    QListWidget *list = panel.findChild<QListWidget *>();
    list->scrollToItem(list->item(500), QAbstractItemView::PositionAtTop);
    QVERIFY(panel.rowWidget(500));
    QTRY_COMPARE(text(panel.rowWidget(500), "playlistitem_idx"), QStringLiteral("501"));
    // The highlight reaches rows built later.
    const int fileId = list->item(505)->data(Qt::UserRole + 1).toInt();
    // The id was read from the list item's data, which is there whether or not the row has a
    // widget.
    Playlist::instance()->notifyMediaStateChanged(fileId, Playlist::Playing);
    list->scrollToItem(list->item(0), QAbstractItemView::PositionAtTop);
    list->scrollToItem(list->item(505), QAbstractItemView::PositionAtTop);
    QVERIFY(panel.rowWidget(505)->isPlaying());
}

void TestPlayQueuePanel::controlsTakeNoFocus()
{
    addTrack(QStringLiteral("Focus"));
    PlaylistWd panel;
    // The rows' buttons are looked up before show(), so the panel must already have built row 0 by
    // then.
    const QList<QWidget *> controls = {button(&panel, "playlist_closebtn"), button(&panel, "playlist_clearButton"),
                                       panel.findChild<QListWidget *>(),
                                       button(panel.rowWidget(0), "playlistitem_play_btn"),
                                       button(panel.rowWidget(0), "playlistitem_erase_btn")};
    for (QWidget *control : controls)
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    panel.show();
    QTest::mouseClick(button(&panel, "playlist_closebtn"), Qt::LeftButton);
    QVERIFY(panel.isHidden());
}

QTEST_MAIN(TestPlayQueuePanel)
#include "tst_play_queue_panel.moc"
