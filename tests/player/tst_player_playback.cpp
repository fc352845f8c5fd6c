#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "player/MediaPlayerControl.h"
#include "player/PlayerWidget.h"
#include "store/Database.h"
#include "store/Playlist.h"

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

private:
    QTemporaryDir m_dir;
    QString m_file;
};

void TestPlayerPlayback::initTestCase()
{
    // No sound device here: the media player's audio goes nowhere.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QVERIFY(loadAppConfig());
    qRegisterMetaType<Playlist::PlaylistState>();
    QVERIFY(m_dir.isValid());
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed: no test file can be made");
    m_file = m_dir.filePath(QStringLiteral("tone.mp3"));
    QProcess process;
    process.start(ffmpeg, {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-q:a", "9", m_file});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFileInfo(m_file).size() > 0);
    QtMediaPlayerControl probe;
    if (!probe.isAvailable())
        QSKIP("no media service is available (the multimedia back end is not installed)");
}

void TestPlayerPlayback::playsToTheEnd()
{
    Database *db = Database::instance();
    const int location = db->insertLocation(m_dir.path() + QLatin1Char('/'));
    QVERIFY(location > 0);
    QVERIFY(db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                                    "medialocation, state, locationId, relativepath, insert_time) "
                                    "VALUES('Tone', 10, '', '', 'mp3', '00:02', 1, 3, ?, 'tone.mp3', 777)"),
                     {location}));

    PlayerWidget bar(nullptr);
    QList<QPair<int, int>> states;
    // The listener ends with this function: the playlist outlives it.
    QObject listener;
    connect(Playlist::instance(), &Playlist::sMediaStateChanged, &listener,
            [&states](int fileId, Playlist::PlaylistState state) { states << qMakePair(fileId, int(state)); });
    Playlist::instance()->playMusic(777, 1);
    QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2, 15000);
    QCOMPARE(states.at(0), qMakePair(777, int(Playlist::Playing)));
    QCOMPARE(states.at(1), qMakePair(777, int(Playlist::Stopped)));
    bar.stopWorkers();
}

void TestPlayerPlayback::restoredTrackContinuesFromItsPosition()
{
    {
        QFile file(StoragePath::currentMusicPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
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
    QTest::qWait(500); // loaded, not played
    QCOMPARE(player->state(), QMediaPlayer::StoppedState);
    positions.clear();
    QTest::mouseClick(bar.findChild<QPushButton *>(QStringLiteral("playwd_playbtn")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty(), 10000);
    QVERIFY2(positions.first() >= 1000, qPrintable(QString::number(positions.first())));
    bar.stopWorkers();
}

QTEST_MAIN(TestPlayerPlayback)
#include "tst_player_playback.moc"
