/*
 * Plays real files through the player bar and the shared Playlist, with library rows written
 * straight into the database. Setup makes the tone once and skips the whole class where ffmpeg or
 * a media service is absent. Each test then builds its own PlayerWidget, waits on signals or label
 * texts, and calls stopWorkers while the bar still exists. The database outlives the single test,
 * so track ids differ between tests. The order of the slots matters too:
 * restoredTrackContinuesFromItsPosition names track 777, which playsToTheEnd inserts.
 */
#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "player/MediaPlayerControl.h"
#include "player/PlayerWidget.h"
#include "store/Database.h"
#include "store/Playlist.h"
#include "tests/player/PlayQueueTurn.h"
#include "tests/support/PostedTurn.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

// The player bar on the real media player: a two-second tone made by
// ffmpeg plays to its end under a null audio sink.
class TestPlayerPlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void playsToTheEnd();
    void restoredTrackContinuesFromItsPosition();
    void coverOfTheNextTrack();
    void missingQueuedTrackStaysStopped_data();
    void missingQueuedTrackStaysStopped();

private:
    // Removed with its contents when the test object is destroyed, so the library rows point to
    // real files only during the run.
    QTemporaryDir m_dir;
    QString m_file;
};

void TestPlayerPlayback::initTestCase()
{
    // No sound device here: the media player's audio goes nowhere.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QVERIFY(loadAppConfig());
    // Qt can pass the enum through a queued connection only once the type is registered.
    qRegisterMetaType<Playlist::PlaylistState>();
    QVERIFY(m_dir.isValid());
    // An empty result means ffmpeg is not in the search path. A skip inside initTestCase skips the
    // tests of the class as well.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed: no test file can be made");
    m_file = m_dir.filePath(QStringLiteral("tone.mp3"));
    QProcess process;
    // The lavfi input is synthetic, a 440 Hz sine of two seconds, so no sample file is needed. The
    // .mp3 ending selects the output format.
    process.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-q:a", "9", m_file});
    // False on a timeout and also when the process never started, so the exit code below belongs
    // to a finished run.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFileInfo(m_file).size() > 0);
    // A throwaway control tells whether a back end can be loaded. It is destroyed on return,
    // before a test builds its bar.
    QtMediaPlayerControl probe;
    if (!probe.isAvailable())
        QSKIP("no media service is available (the multimedia back end is not installed)");
}

// Plays one track from start to end and expects Playing, then Stopped, both with the track's id.
// The test itself never asks for a stop.
void TestPlayerPlayback::playsToTheEnd()
{
    Database *db = Database::instance();
    const int location = db->insertLocation(m_dir.path() + QLatin1Char('/'));
    QVERIFY(location > 0);
    // The insert_time value is the track's id: 777 is what playMusic takes and what the state
    // signal reports.
    QVERIFY(db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                                    "medialocation, state, locationId, relativepath, insert_time) "
                                    "VALUES('Tone', 10, '', '', 'mp3', '00:02', 1, 3, ?, 'tone.mp3', 777)"),
                     {location}));

    // Built before the listener is connected, so states announced during construction are not
    // recorded.
    PlayerWidget bar(nullptr);
    QList<QPair<int, int>> states;
    // The listener ends with this function: the playlist outlives it.
    QObject listener;
    connect(Playlist::instance(), &Playlist::sMediaStateChanged, &listener,
            [&states](int fileId, Playlist::PlaylistState state) { states << qMakePair(fileId, int(state)); });
    Playlist::instance()->playMusic(777, 1);
    // The limit covers the start of the back end plus two seconds of tone.
    QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2, 15000);
    QCOMPARE(states.at(0), qMakePair(777, int(Playlist::Playing)));
    QCOMPARE(states.at(1), qMakePair(777, int(Playlist::Stopped)));
    bar.stopWorkers();
}

// Writes a state file like one left by an earlier run. The new bar must load that track without
// playing it, and a click on play must go on from the saved position.
void TestPlayerPlayback::restoredTrackContinuesFromItsPosition()
{
    {
        // The inner block closes the file, and so flushes it, before the bar is constructed.
        QFile file(StoragePath::currentMusicPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        // Order and width of these values must match what the bar reads. The checks below tie 777
        // to the track, 1200 to the position in milliseconds and 40 to the volume.
        out << qint32(777) << qint32(1200) << qint32(2000) << qint32(1) << qint32(40);
    }
    PlayerWidget bar(nullptr);
    QList<qint64> positions;
    auto *player = bar.findChild<MediaPlayerControl *>();
    QVERIFY(player);
    QCOMPARE(player->state(), QMediaPlayer::StoppedState);
    QCOMPARE(player->volume(), 40);
    // Gone before the list: the bar's player still reports while it ends.
    QObject listener;
    connect(player, &MediaPlayerControl::positionChanged, &listener, [&positions](qint64 p) { positions << p; });
    // Loaded (its length known), not played.
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 0, 10000);
    // Queued work gets its turn first; otherwise the Stopped check could pass while a start was
    // still pending.
    QVERIFY(postedEventsDelivered());
    QCOMPARE(player->state(), QMediaPlayer::StoppedState);
    // Drops positions reported during loading, so that first() below belongs to the click.
    positions.clear();
    QTest::mouseClick(bar.findChild<QPushButton *>(QStringLiteral("playwd_playbtn")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty(), 10000);
    // The saved position is 1200, so 200 ms of slack remain for an inexact seek. A restart from
    // zero would fail.
    QVERIFY2(positions.first() >= 1000, qPrintable(QString::number(positions.first())));
    bar.stopWorkers();
}

// The cover follows the queue when a track ends on the real media player.
void TestPlayerPlayback::coverOfTheNextTrack()
{
    Database *db = Database::instance();
    const int location = db->insertLocation(m_dir.path() + QLatin1Char('/'));
    QVERIFY(QFile::copy(m_file, m_dir.filePath(QStringLiteral("tone2.mp3"))));
    const QList<QPair<int, QColor>> tracks{{881, Qt::red}, {882, Qt::blue}};
    for (const auto &track : tracks) {
        const QString address = QStringLiteral("http://127.0.0.1:9/covers/%1.png").arg(track.first);
        QImage picture(64, 64, QImage::Format_RGB32);
        // One solid colour per cover, so a single pixel is enough to tell which one is shown.
        picture.fill(track.second);
        QVERIFY(picture.save(StoragePath::snapshotPath(address), "PNG"));
        QVERIFY(db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                                        "medialocation, state, locationId, relativepath, insert_time, snapshot) "
                                        "VALUES('Tone', 10, '', '', 'mp3', '00:02', 1, 3, ?, ?, ?, ?)"),
                         {location, track.first == 881 ? "tone.mp3" : "tone2.mp3", track.first, address}));
        QVERIFY(Playlist::instance()->addMusic(track.first, 1));
    }
    PlayerWidget bar(nullptr);
    bar.show();
    // A label without a pixmap gives an invalid colour, equal to neither red nor blue, so the
    // polling checks go on until a cover is there.
    auto colour = [&bar] {
        const QPixmap cover = bar.findChild<QLabel *>(QStringLiteral("thumbnailLab"))->pixmap(Qt::ReturnByValue);
        return cover.isNull() ? QColor() : cover.toImage().pixelColor(24, 24);
    };
    Playlist::instance()->playMusic(881, 1);
    QTRY_COMPARE(colour(), QColor(Qt::red));
    // The first track plays to its end and the queue moves on by itself.
    QTRY_COMPARE_WITH_TIMEOUT(bar.playerList()->currentFileId(), 882, 15000);
    // Polled separately, because the cover may change later than the current id.
    QTRY_COMPARE(colour(), QColor(Qt::blue));
    bar.stopWorkers();
}

void TestPlayerPlayback::missingQueuedTrackStaysStopped_data()
{
    // False leaves no state file, so the bar falls back on the first queued track. True writes a
    // state that names the missing track.
    QTest::addColumn<bool>("saved");
    QTest::newRow("first queued") << false;
    QTest::newRow("left paused by the last run") << true;
}

// The first queued file, or the one the last run left paused, has gone
// while the program was closed: the real player reports it although
// nothing plays. The bar stays stopped on it and says so; the next track
// does not start by itself, neither then nor when the library drops the
// gone file from the queue.
void TestPlayerPlayback::missingQueuedTrackStaysStopped()
{
    QFETCH(bool, saved);
    Database *db = Database::instance();
    // Clears tracks queued by earlier tests and the rows of the previous data row, so that 991 is
    // first in the queue.
    QVERIFY(db->exec(QStringLiteral("DELETE FROM playlist")));
    QVERIFY(db->exec(QStringLiteral("DELETE FROM library WHERE insert_time IN (991, 992)")));
    QFile::remove(StoragePath::currentMusicPath());
    if (saved) {
        QFile file(StoragePath::currentMusicPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << qint32(991) << qint32(6000) << qint32(20000) << qint32(1) << qint32(50);
    }
    // Also runs when a failed check returns early. Declared before the bar, it runs after the
    // bar's destructor, so a state written on the way out would go too.
    const auto noState = qScopeGuard([] { QFile::remove(StoragePath::currentMusicPath()); });
    const int location = db->insertLocation(m_dir.path() + QLatin1Char('/'));
    const QList<QPair<int, QString>> tracks{{991, QStringLiteral("gone.mp3")}, {992, QStringLiteral("tone.mp3")}};
    for (const auto &track : tracks) {
        QVERIFY(db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                                        "medialocation, state, locationId, relativepath, insert_time) "
                                        "VALUES(?, 10, '', '', 'mp3', '00:02', 1, 3, ?, ?, ?)"),
                         {track.second, location, track.second, track.first}));
        QVERIFY(Playlist::instance()->addMusic(track.first, 1));
    }
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.mp3"))));
    QList<int> states;
    QObject listener;
    // Connected before the bar is built, unlike in playsToTheEnd, so a start during construction
    // would be caught.
    connect(Playlist::instance(), &Playlist::sMediaStateChanged, &listener,
            [&states](int, Playlist::PlaylistState state) { states << int(state); });
    PlayerWidget bar(nullptr);
    bar.resize(1000, bar.height());
    bar.show();
    auto *player = bar.findChild<MediaPlayerControl *>();
    QVERIFY(player);
    QTRY_COMPARE_WITH_TIMEOUT(bar.findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text(),
                              QStringLiteral("File not found "), 10000);
    // Worker and event queue both get a turn, since "did not start" proves nothing while a start
    // may still be queued.
    QVERIFY(playQueueWorkerTurned(bar.playerList()));
    QVERIFY(postedEventsDelivered());
    QCOMPARE(bar.playerList()->currentFileId(), 991);
    QCOMPARE(player->state(), QMediaPlayer::StoppedState);
    QVERIFY(!states.contains(int(Playlist::Playing)));
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("gone.mp3"));

    // Dropping the current track must make 992 current before the call returns. A known duration
    // then shows that it was loaded, though not played.
    Playlist::instance()->removeMusic(991);
    QCOMPARE(bar.playerList()->currentFileId(), 992);
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 0, 10000);
    QVERIFY(playQueueWorkerTurned(bar.playerList()));
    QVERIFY(postedEventsDelivered());
    QCOMPARE(player->state(), QMediaPlayer::StoppedState);
    // The list was never cleared, so this covers the whole test.
    QVERIFY(!states.contains(int(Playlist::Playing)));
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("tone.mp3"));
    bar.stopWorkers();
}

QTEST_MAIN(TestPlayerPlayback)
#include "tst_player_playback.moc"
