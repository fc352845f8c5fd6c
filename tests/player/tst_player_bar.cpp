#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "engine/Search.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"
#include "player/PlayerWidget.h"
#include "store/Database.h"
#include "store/Playlist.h"
#include "tests/player/FakeMediaPlayer.h"
#include "tests/player/PlayQueueTurn.h"
#include "tests/support/NoDecoder.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/PostedTurn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TimerTurns.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/LSlider.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The player bar over a fake media player, with the real play-queue model.
class TestPlayerBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void emptyQueue();
    void restoreThenPlayResumes();
    void seeking();
    void heldSliderIgnoresPositions();
    void timeText_data();
    void timeText();
    void failingM4aShowsToastThenMovesOn();
    void failingMp3MovesOnQuietly();
    void playStatesReachTheModel();
    void queueRequestsFromThePanel();
    void removingTheLastTrackEmptiesThePlayer();
    void queuedTracksWithNoneCurrent_data();
    void queuedTracksWithNoneCurrent();
    void loadedTrackThatIsMissing_data();
    void loadedTrackThatIsMissing();
    void removingTheCurrentTrack_data();
    void removingTheCurrentTrack();
    void timeAfterLanguageSwitch_data();
    void timeAfterLanguageSwitch();
    void modeButtonCycles();
    void longTitleIsElided();
    void titleAsTheDownloadGaveIt_data();
    void titleAsTheDownloadGaveIt();
    void coverFollowsEveryMove_data();
    void coverFollowsEveryMove();
    void coverStaysWhileTracksAreAdded_data();
    void coverStaysWhileTracksAreAdded();
    void lateCoverOfAnEarlierTrack_data();
    void lateCoverOfAnEarlierTrack();
    void bombCoverLeavesThePlaceEmpty();
    void cachedCoverWaitsForADecoder();
    void trackChangesWaitForOneCover();
    void trackWithoutCoverShowsNoOtherCover_data();
    void trackWithoutCoverShowsNoOtherCover();

private:
    int addTrack(const QString &title, const QString &ext = QStringLiteral("mp3"), const QString &snapshot = {});
    // A track whose cover, of one colour, is in the picture cache already.
    int addTrackWithCover(const QString &title, const QColor &colour);
    // A track whose cover the test server sends: not in the cache yet.
    int addTrackWithRemoteCover(const QString &title, const TestServer::Route &route);
    QColor coverColour() const;
    // The state a closed program left: its track, where it stood, the mode
    // and the volume.
    bool saveState(int fileId, int position, int length, int mode, int volume);
    // Files named missing fail in the player as a gone file does.
    void makeBar(const QStringList &missing = {});
    // The queue moves to its next track: the user's Next, or the end of
    // the one playing.
    void moveOn(bool byHand);
    template <typename T>
    T *child(const char *name) const { return m_bar->findChild<T *>(QLatin1String(name)); }
    QString tip(const char *name) const { return child<QWidget>(name)->toolTip(); }

    TestServer m_server;
    Database *m_db = nullptr;
    int m_location = 0;
    int m_nextInsertTime = 5000;
    FakeMediaPlayer *m_player = nullptr;
    std::unique_ptr<PlayerWidget> m_bar;
};

void TestPlayerBar::initTestCase()
{
    QVERIFY(loadAppConfig());
    qRegisterMetaType<Playlist::PlaylistState>();
    m_db = Database::instance();
    m_location = m_db->insertLocation(QDir::homePath() + QStringLiteral("/Music/"));
    QVERIFY(m_location > 0);
    QVERIFY(m_server.start());
    // The covers come from the program's own image service: the engine
    // fetches no page's picture from elsewhere on this machine.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::ImageProxy, m_server.baseUrl()));
}

void TestPlayerBar::cleanupTestCase()
{
    Search::instance()->stop();
    Search::instance()->wait(5000);
}

void TestPlayerBar::init()
{
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM playlist")));
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM library")));
    QFile::remove(StoragePath::currentMusicPath());
}

void TestPlayerBar::cleanup()
{
    m_bar.reset();
}

int TestPlayerBar::addTrack(const QString &title, const QString &ext, const QString &snapshot)
{
    const int insertTime = m_nextInsertTime++;
    const bool ok = m_db->exec(
        QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, "
                       "state, locationId, relativepath, insert_time, snapshot) "
                       "VALUES(?, 10, '', '', ?, '03:10', 1, 3, ?, ?, ?, ?)"),
        {title, ext, m_location, title + QLatin1Char('.') + ext, insertTime,
         snapshot.isNull() ? QStringLiteral("") : snapshot});
    if (!ok || !Playlist::instance()->addMusic(insertTime, 1))
        return -1;
    return insertTime;
}

int TestPlayerBar::addTrackWithCover(const QString &title, const QColor &colour)
{
    // The cover is in place before the track is queued, as for a finished
    // download: the bar may show it at once.
    const QString address = QStringLiteral("http://127.0.0.1:9/covers/%1.png").arg(m_nextInsertTime);
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(StoragePath::snapshotPath(address), "PNG"))
        return -1;
    return addTrack(title, QStringLiteral("mp3"), address);
}

int TestPlayerBar::addTrackWithRemoteCover(const QString &title, const TestServer::Route &route)
{
    const QString path = QStringLiteral("/covers/%1.png").arg(m_nextInsertTime);
    m_server.setRoute(path, route);
    return addTrack(title, QStringLiteral("mp3"), m_server.url(path));
}

QColor TestPlayerBar::coverColour() const
{
    const QPixmap cover = child<QLabel>("thumbnailLab")->pixmap(Qt::ReturnByValue);
    if (cover.isNull())
        return QColor();
    return cover.toImage().pixelColor(cover.width() / 2, cover.height() / 2);
}

bool TestPlayerBar::saveState(int fileId, int position, int length, int mode, int volume)
{
    QFile file(StoragePath::currentMusicPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << qint32(fileId) << qint32(position) << qint32(length) << qint32(mode) << qint32(volume);
    return out.status() == QDataStream::Ok;
}

void TestPlayerBar::makeBar(const QStringList &missing)
{
    m_player = new FakeMediaPlayer;
    for (const QString &file : missing)
        m_player->setMissing(file);
    m_bar.reset(new PlayerWidget(m_player, nullptr));
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
}

void TestPlayerBar::moveOn(bool byHand)
{
    if (byHand) {
        QTest::mouseClick(child<QPushButton>("playwd_nextbtn"), Qt::LeftButton);
    } else {
        m_player->load(1000);
        m_player->reachEnd();
    }
}

void TestPlayerBar::emptyQueue()
{
    makeBar();
    QCOMPARE(m_bar->size().height(), 76);
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("No music"));
    QVERIFY(!child<QPushButton>("playwd_prebtn")->isEnabled());
    QVERIFY(!child<QPushButton>("playwd_nextbtn")->isEnabled());
    QVERIFY(!child<LSlider>("playwd_progessbar")->isEnabled());
    QVERIFY(child<QPushButton>("playwd_playbtn")->isEnabled());
    QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    QVERIFY(m_player->media().isNull());
    QCOMPARE(m_player->volume(), 50);
    QCOMPARE(int(m_bar->playerList()->playbackMode()), int(LPlayerList::Loop));
}

void TestPlayerBar::restoreThenPlayResumes()
{
    addTrack(QStringLiteral("First"));
    const int second = addTrack(QStringLiteral("Second"));
    QVERIFY(saveState(second, 61000, 200000, 3, 30));
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
    makeBar();
    QSignalSpy volume(m_bar.get(), &PlayerWidget::notifyHistoryVolume);
    QCOMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Second.mp3"));
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    QCOMPARE(m_player->position(), qint64(61000));
    QCOMPARE(m_player->volume(), 30);
    QCOMPARE(child<LSlider>("playwd_progessbar")->value(), 3965);
    QVERIFY(!child<LSlider>("playwd_progessbar")->isEnabled());
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("Second"));
    QVERIFY(tip("playwd_recyclebtn").contains(QLatin1String("Repeat")));

    // The listeners hear "paused" after 3 s; the pop-up hears the volume
    // after 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(volume.count(), 1, 6000);
    QCOMPARE(volume.first().first().toInt(), 30);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().at(0).toInt(), second);
    QCOMPARE(states.first().at(1).toInt(), int(Playlist::Paused));
    QCOMPARE(child<QLabel>("playwd_musictime")->text(), QStringLiteral("01:01/03:20 "));

    QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    QCOMPARE(m_player->position(), qint64(61000));
    QCOMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Second.mp3"));
    QTRY_VERIFY(child<LSlider>("playwd_progessbar")->isEnabled());
}

void TestPlayerBar::seeking()
{
    const int track = addTrack(QStringLiteral("Seek"));
    makeBar();
    Playlist::instance()->playMusic(track, 1);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    m_player->load(65000);
    LSlider *slider = child<LSlider>("playwd_progessbar");

    // Released at the right end: half a second before the end.
    emit slider->sliderPressed();
    slider->setValue(13000);
    emit slider->sliderReleased();
    QCOMPARE(m_player->position(), qint64(64500));

    // A click a quarter along the groove seeks to a quarter of the track.
    const QPoint quarter(slider->width() / 4, slider->height() / 2);
    QCursor::setPos(slider->mapToGlobal(quarter));
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, quarter);
    const qint64 expected = qint64(double(13000 * quarter.x() / slider->width()) / 13000 * 65000);
    QCOMPARE(m_player->position(), expected);

    // A very short track: the end seek never goes below 0.
    m_player->load(300);
    slider->setValue(13000);
    emit slider->sliderReleased();
    QCOMPARE(m_player->position(), qint64(0));
}

void TestPlayerBar::heldSliderIgnoresPositions()
{
    const int track = addTrack(QStringLiteral("Hold"));
    makeBar();
    Playlist::instance()->playMusic(track, 1);
    m_player->load(100000);
    m_player->setPosition(50000);
    LSlider *slider = child<LSlider>("playwd_progessbar");
    QCOMPARE(slider->value(), 6500);
    QVERIFY(QFile::exists(StoragePath::currentMusicPath()));
    QFile::remove(StoragePath::currentMusicPath());

    emit slider->sliderPressed();
    slider->setValue(1300);
    m_player->setPosition(60000);
    QCOMPARE(slider->value(), 1300);
    QVERIFY(!QFile::exists(StoragePath::currentMusicPath()));
    QCOMPARE(child<QLabel>("playwd_musictime")->text(), QStringLiteral("01:00/01:40 "));
    emit slider->sliderReleased();
    QCOMPARE(m_player->position(), qint64(10000));
    QVERIFY(QFile::exists(StoragePath::currentMusicPath()));
}

void TestPlayerBar::timeText_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("hour and more") << qint64(3900000) << qint64(59000) << "00:59/01:05:00 ";
    QTest::newRow("minutes") << qint64(200000) << qint64(61500) << "01:01/03:20 ";
    QTest::newRow("a full day") << qint64(86400000) << qint64(0) << "00:00/ ";
}

void TestPlayerBar::timeText()
{
    QFETCH(qint64, duration);
    QFETCH(qint64, position);
    QFETCH(QString, text);
    const int track = addTrack(QStringLiteral("Time"));
    makeBar();
    Playlist::instance()->playMusic(track, 1);
    m_player->load(duration);
    m_player->setPosition(position);
    QCOMPARE(child<QLabel>("playwd_musictime")->text(), text);
    QCOMPARE(PlayerWidget::formatTime(-1), QString());
}

void TestPlayerBar::failingM4aShowsToastThenMovesOn()
{
    const int bad = addTrack(QStringLiteral("Bad"), QStringLiteral("m4a"));
    const int good = addTrack(QStringLiteral("Good"));
    makeBar();
    Playlist::instance()->playMusic(bad, 1);
    QCOMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Bad.m4a"));

    QString toastText;
    QTimer::singleShot(300, this, [&] {
        for (AutoCloseFailedBox *box : m_bar->findChildren<AutoCloseFailedBox *>()) {
            if (box->isVisible()) {
                for (QLabel *label : box->findChildren<QLabel *>())
                    toastText += label->text();
            }
        }
    });
    QElapsedTimer clock;
    clock.start();
    m_player->fail(); // the toast holds the handler until it closes
    QVERIFY2(clock.elapsed() >= 2400, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(toastText.contains(QStringLiteral("M4A audio is not supported on Velkora")), qPrintable(toastText));
    QVERIFY(!m_bar->playerList()->currentMusic()->playable);
    QCOMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Bad.m4a"));
    QTRY_COMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Good.mp3"));
    QVERIFY(clock.elapsed() >= 2900);
    QCOMPARE(m_bar->playerList()->currentFileId(), good);
}

void TestPlayerBar::failingMp3MovesOnQuietly()
{
    const int bad = addTrack(QStringLiteral("Broken"));
    addTrack(QStringLiteral("Fine"));
    makeBar();
    Playlist::instance()->playMusic(bad, 1);
    // No toast holds the handler (it would for 2.5 s, as above, turning
    // the loop meanwhile).
    bool inHandler = true;
    bool toastInHandler = false;
    QTimer::singleShot(0, this, [&] {
        if (inHandler)
            toastInHandler = !m_bar->findChildren<AutoCloseFailedBox *>().isEmpty();
    });
    m_player->fail();
    inHandler = false;
    QVERIFY(!toastInHandler);
    QTRY_COMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Fine.mp3"));
    QVERIFY(m_bar->findChildren<AutoCloseFailedBox *>().isEmpty());
    // The second track fails as well: nothing is playable, nothing moves.
    m_player->fail();
    QVERIFY(playQueueWorkerTurned(m_bar->playerList()));
    QCOMPARE(m_player->file(), QDir::homePath() + QStringLiteral("/Music/Fine.mp3"));
}

void TestPlayerBar::playStatesReachTheModel()
{
    const int track = addTrack(QStringLiteral("States"));
    makeBar();
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
    Playlist::instance()->playMusic(track, 1);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.last().at(0).toInt(), track);
    QCOMPARE(states.last().at(1).toInt(), int(Playlist::Playing));
    QVERIFY(tip("playwd_playbtn").contains(QLatin1String("Pause")));
    QVERIFY(child<QPushButton>("playwd_playbtn")->styleSheet().contains(QLatin1String("player_pause_velkora.png")));
    QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
    QCOMPARE(states.last().at(1).toInt(), int(Playlist::Paused));
    QVERIFY(tip("playwd_playbtn").contains(QLatin1String("Play")));
    QVERIFY(child<QPushButton>("playwd_playbtn")->styleSheet().contains(QLatin1String("player_play_velkora.png")));
    // The end of the only track starts it again 500 ms later.
    m_player->reachEnd();
    QTRY_COMPARE(m_player->state(), QMediaPlayer::PlayingState);
}

void TestPlayerBar::queueRequestsFromThePanel()
{
    const int first = addTrack(QStringLiteral("One"));
    const int second = addTrack(QStringLiteral("Two"));
    makeBar();
    Playlist::instance()->playMusic(first, 1);
    m_player->setPosition(30000);
    // Pause for a track that is not current does nothing to the player.
    Playlist::instance()->setCurrentMediaPlaying(second, false);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    Playlist::instance()->setCurrentMediaPlaying(first, false);
    QCOMPARE(m_player->state(), QMediaPlayer::PausedState);
    // Play for a paused track starts it from its beginning.
    Playlist::instance()->setCurrentMediaPlaying(first, true);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    QCOMPARE(m_player->position(), qint64(0));
    // Next and previous with two tracks.
    QVERIFY(child<QPushButton>("playwd_nextbtn")->isEnabled());
    QTest::mouseClick(child<QPushButton>("playwd_nextbtn"), Qt::LeftButton);
    QCOMPARE(m_bar->playerList()->currentFileId(), second);
    QTest::mouseClick(child<QPushButton>("playwd_prebtn"), Qt::LeftButton);
    QCOMPARE(m_bar->playerList()->currentFileId(), first);
    // A track added later joins the bar's queue.
    const int third = addTrack(QStringLiteral("Three"));
    QCOMPARE(m_bar->playerList()->count(), 3);
    QCOMPARE(m_bar->playerList()->isCurrent(third), false);
}

void TestPlayerBar::removingTheLastTrackEmptiesThePlayer()
{
    const int track = addTrack(QStringLiteral("Only"));
    makeBar();
    Playlist::instance()->playMusic(track, 1);
    QVERIFY(child<QPushButton>("playwd_nextbtn")->isEnabled());
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);
    Playlist::instance()->removeMusic(track);
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    QVERIFY(m_player->media().isNull());
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("No music"));
    QVERIFY(!child<QPushButton>("playwd_nextbtn")->isEnabled());
    QVERIFY(!states.isEmpty());
    QCOMPARE(states.last().at(0).toInt(), -1);
    QCOMPARE(states.last().at(1).toInt(), int(Playlist::Stopped));
}

void TestPlayerBar::queuedTracksWithNoneCurrent_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("added to an empty queue") << "empty";
    QTest::newRow("queued at start, nothing saved") << "unsaved";
    QTest::newRow("saved track queued no more") << "gone";
    QTest::newRow("added after the last track went") << "emptied";
}

// Tracks in the queue and none of them current: the bar names the first,
// loaded and stopped, and Play starts it; it never says "No music" then.
void TestPlayerBar::queuedTracksWithNoneCurrent()
{
    QFETCH(QString, before);
    const QString music = QDir::homePath() + QStringLiteral("/Music/");
    if (before == QLatin1String("unsaved") || before == QLatin1String("gone")) {
        addTrack(QStringLiteral("First"));
        addTrack(QStringLiteral("Second"));
        if (before == QLatin1String("gone"))
            QVERIFY(saveState(99999, 61000, 200000, 1, 30));
        makeBar();
    } else {
        int only = -1;
        if (before == QLatin1String("emptied"))
            only = addTrack(QStringLiteral("Only"));
        makeBar();
        if (only >= 0) {
            Playlist::instance()->playMusic(only, 1);
            Playlist::instance()->removeMusic(only);
            QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("No music"));
        }
        QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("No music"));
        addTrack(QStringLiteral("First"));
        addTrack(QStringLiteral("Second"));
    }
    QCOMPARE(m_bar->playerList()->count(), 2);
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("First"));
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    QCOMPARE(m_player->file(), music + QStringLiteral("First.mp3"));
    QVERIFY(child<QPushButton>("playwd_nextbtn")->isEnabled());

    QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    QCOMPARE(m_player->file(), music + QStringLiteral("First.mp3"));
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("First"));
    QTest::mouseClick(child<QPushButton>("playwd_nextbtn"), Qt::LeftButton);
    QCOMPARE(m_player->file(), music + QStringLiteral("Second.mp3"));
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("Second"));
}

void TestPlayerBar::loadedTrackThatIsMissing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("first queued, at start") << "start";
    QTest::newRow("left by the last run") << "saved";
    QTest::newRow("added to an empty queue") << "added";
}

// A track that the bar loads without playing it, whose file has gone: the
// player reports that while stopped. The bar stays stopped on it and says
// why; only the user's Play moves the queue on.
void TestPlayerBar::loadedTrackThatIsMissing()
{
    QFETCH(QString, how);
    const QString music = QDir::homePath() + QStringLiteral("/Music/");
    const QStringList missing{music + QStringLiteral("Gone.mp3")};
    int gone = -1;
    int next = -1;
    if (how == QLatin1String("added"))
        makeBar(missing);
    gone = addTrack(QStringLiteral("Gone"));
    next = addTrack(QStringLiteral("Next"));
    if (how == QLatin1String("saved"))
        QVERIFY(saveState(gone, 61000, 200000, 1, 30));
    if (how != QLatin1String("added"))
        makeBar(missing);
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);

    QLabel *time = child<QLabel>("playwd_musictime");
    QTRY_COMPARE(time->text(), QStringLiteral("File not found "));
    QVERIFY(playQueueWorkerTurned(m_bar->playerList()));
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    QCOMPARE(m_player->file(), music + QStringLiteral("Gone.mp3"));
    QCOMPARE(m_bar->playerList()->currentFileId(), gone);
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("Gone"));
    for (const QList<QVariant> &state : qAsConst(states))
        QVERIFY(state.at(1).toInt() != int(Playlist::Playing));

    // Asked to play, the gone file fails again and the next track plays.
    QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
    QTRY_COMPARE(m_bar->playerList()->currentFileId(), next);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    QCOMPARE(m_player->file(), music + QStringLiteral("Next.mp3"));
    m_player->load(80000);
    QCOMPARE(time->text(), QStringLiteral("00:00/01:20 "));
}

void TestPlayerBar::removingTheCurrentTrack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("left paused by the last run, missing now") << "saved";
    QTest::newRow("paused by the user") << "paused";
    QTest::newRow("playing") << "playing";
}

// The current track leaves the queue (the library drops a file deleted
// outside the program, or the user removes it). Music that played goes on
// with the next track; a stopped or paused bar loads that one and stays so.
void TestPlayerBar::removingTheCurrentTrack()
{
    QFETCH(QString, how);
    const QString music = QDir::homePath() + QStringLiteral("/Music/");
    const int first = addTrack(QStringLiteral("Walk One"));
    const int next = addTrack(QStringLiteral("Walk Three"));
    if (how == QLatin1String("saved")) {
        QVERIFY(saveState(first, 6000, 20000, 1, 30));
        makeBar({music + QStringLiteral("Walk One.mp3")});
        QTRY_COMPARE(child<QLabel>("playwd_musictime")->text(), QStringLiteral("File not found "));
    } else {
        makeBar();
        QCOMPARE(m_bar->playerList()->currentFileId(), first);
        QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        if (how == QLatin1String("paused")) {
            QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
            QCOMPARE(m_player->state(), QMediaPlayer::PausedState);
        }
    }
    QCOMPARE(m_bar->playerList()->currentFileId(), first);
    QSignalSpy states(Playlist::instance(), &Playlist::sMediaStateChanged);

    Playlist::instance()->removeMusic(first);
    QVERIFY(playQueueWorkerTurned(m_bar->playerList()));
    QVERIFY(postedEventsDelivered());
    QCOMPARE(m_bar->playerList()->count(), 1);
    QCOMPARE(m_bar->playerList()->currentFileId(), next);
    QCOMPARE(m_player->file(), music + QStringLiteral("Walk Three.mp3"));
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("Walk Three"));
    if (how == QLatin1String("playing")) {
        QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
        return;
    }
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    for (const QList<QVariant> &state : qAsConst(states))
        QVERIFY(state.at(1).toInt() != int(Playlist::Playing));
    m_player->load(20000);
    QCOMPARE(child<QLabel>("playwd_musictime")->text(), QStringLiteral("00:00/00:20 "));
    QTest::mouseClick(child<QPushButton>("playwd_playbtn"), Qt::LeftButton);
    QCOMPARE(m_player->state(), QMediaPlayer::PlayingState);
    QCOMPARE(m_player->file(), music + QStringLiteral("Walk Three.mp3"));
}

void TestPlayerBar::timeAfterLanguageSwitch_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("cued, de") << false << "de" << "00:00/01:20 ";
    QTest::newRow("cued, ja") << false << "ja" << "00:00/01:20 ";
    QTest::newRow("missing, de") << true << "de" << "Datei nicht gefunden ";
    QTest::newRow("missing, ja") << true << "ja" << QStringLiteral("ファイルが見つかりません ");
}

// What stands in the time's place outlives a change of language while the
// first queued track is loaded and not playing.
void TestPlayerBar::timeAfterLanguageSwitch()
{
    QFETCH(bool, missing);
    QFETCH(QString, language);
    QFETCH(QString, text);
    const QString file = QDir::homePath() + QStringLiteral("/Music/Cued.mp3");
    addTrack(QStringLiteral("Cued"));
    makeBar(missing ? QStringList{file} : QStringList());
    QLabel *time = child<QLabel>("playwd_musictime");
    if (missing) {
        QTRY_COMPARE(time->text(), QStringLiteral("File not found "));
    } else {
        m_player->load(80000);
        QCOMPARE(time->text(), QStringLiteral("00:00/01:20 "));
    }
    QCOMPARE(m_player->state(), QMediaPlayer::StoppedState);
    LinkTranslatorManage::instance()->load(language);
    const auto english = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    QTRY_COMPARE(time->text(), text);
    QCOMPARE(child<QLabel>("playwd_musictitle")->text(), QStringLiteral("Cued"));
}

void TestPlayerBar::modeButtonCycles()
{
    makeBar();
    QPushButton *mode = child<QPushButton>("playwd_recyclebtn");
    const QStringList expected = {"Shuffle", "Repeat", "Loop"};
    const QStringList images = {"player_random.png", "player_recycle-1.png", "player_recycle.png"};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::mouseClick(mode, Qt::LeftButton);
        QVERIFY(mode->toolTip().contains(expected.at(i)));
        QVERIFY(mode->styleSheet().contains(QStringLiteral("url(:/image/%1)").arg(images.at(i))));
    }
}

void TestPlayerBar::longTitleIsElided()
{
    // A title is shown as typed in the rich-text tool tip, markup and all.
    const QString longName = QString(300, QLatin1Char('W')) + QStringLiteral(" <b>Tom & Jerry</b>");
    const int longTrack = addTrack(longName);
    const int shortTrack = addTrack(QStringLiteral("Short"));
    makeBar();
    m_bar->resize(1200, 66);
    Playlist::instance()->playMusic(longTrack, 1);
    QLabel *title = child<QLabel>("playwd_musictitle");
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->toolTip().contains(longName.toHtmlEscaped()));
    Playlist::instance()->playMusic(shortTrack, 1);
    QCOMPARE(title->text(), QStringLiteral("Short"));
    QVERIFY(title->toolTip().isEmpty());
}

void TestPlayerBar::titleAsTheDownloadGaveIt_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("parentheses") << "Low Rate Song (file is 128k)";
    QTest::newRow("colon and hyphen") << "PNG cover: a stand-in song";
}

// The bar shows a downloaded song's title as its page gave it: played in
// the run that downloaded it, and restored by the next start.
void TestPlayerBar::titleAsTheDownloadGaveIt()
{
    QFETCH(QString, title);
    const int track = addTrack(QStringLiteral("song"));
    QVERIFY(track > 0);
    // The parse answer names the row, as it names every download's.
    m_db->updateLibraryItem(track, QStringLiteral("03:10"), QString(), title, 10, QString(), QString(), 0, 0, 1,
                            MEDIA_AUDIO, QString());
    makeBar();
    m_bar->resize(1200, 66);
    Playlist::instance()->playMusic(track, 1);
    QLabel *shown = child<QLabel>("playwd_musictitle");
    QTRY_COMPARE(shown->text(), title);
    m_bar.reset();
    QVERIFY(saveState(track, 1000, 190000, 3, 30));
    makeBar();
    m_bar->resize(1200, 66);
    QTRY_COMPARE(child<QLabel>("playwd_musictitle")->text(), title);
}

void TestPlayerBar::coverFollowsEveryMove_data()
{
    QTest::addColumn<bool>("byHand");
    QTest::newRow("by hand") << true;
    QTest::newRow("by itself") << false;
}

// The cover shown is the current track's, whichever way the queue moved on.
void TestPlayerBar::coverFollowsEveryMove()
{
    QFETCH(bool, byHand);
    const int first = addTrackWithCover(QStringLiteral("Red"), Qt::red);
    const int second = addTrackWithCover(QStringLiteral("Blue"), Qt::blue);
    QVERIFY(first > 0 && second > 0);
    makeBar();
    Playlist::instance()->playMusic(first, 1);
    QTRY_COMPARE(coverColour(), QColor(Qt::red));
    moveOn(byHand);
    QTRY_COMPARE(m_bar->playerList()->currentFileId(), second);
    QTRY_COMPARE(coverColour(), QColor(Qt::blue));
}

void TestPlayerBar::coverStaysWhileTracksAreAdded_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("clearAll");
    QTest::newRow("empty queue, then cleared") << "empty" << true;
    QTest::newRow("queue at start, nothing saved, last removed") << "unsaved" << false;
    QTest::newRow("queue at start, saved track, then cleared") << "saved" << true;
}

// The current track's cover stays while more tracks are queued behind it,
// whether it was cued into an empty queue or at start; once the queue is
// empty the place is empty, until a track is queued again.
void TestPlayerBar::coverStaysWhileTracksAreAdded()
{
    QFETCH(QString, start);
    QFETCH(bool, clearAll);
    QColor current;
    if (start == QLatin1String("empty")) {
        makeBar();
        QVERIFY(addTrackWithCover(QStringLiteral("Red"), Qt::red) > 0);
        current = Qt::red;
    } else {
        QVERIFY(addTrackWithCover(QStringLiteral("Red"), Qt::red) > 0);
        const int blue = addTrackWithCover(QStringLiteral("Blue"), Qt::blue);
        QVERIFY(blue > 0);
        current = Qt::red;
        if (start == QLatin1String("saved")) {
            QVERIFY(saveState(blue, 1000, 190000, 0, 40));
            current = Qt::blue;
        }
        makeBar();
    }
    QTRY_COMPARE(coverColour(), current);
    const int currentId = m_bar->playerList()->currentFileId();
    for (const QString &title : {QStringLiteral("Green"), QStringLiteral("Yellow")}) {
        QVERIFY(addTrackWithCover(title, QColor(title)) > 0);
        QCOMPARE(m_bar->playerList()->currentFileId(), currentId);
        QCOMPARE(coverColour(), current);
    }

    if (clearAll) {
        Playlist::instance()->clearMusics(1);
    } else {
        // The others first: the last to go is the track whose cover shows.
        const QVector<PlaylistRecordPtr> queued = Playlist::instance()->getMusics(1);
        for (const PlaylistRecordPtr &music : queued) {
            if (music->fileId != currentId)
                Playlist::instance()->removeMusic(music->fileId);
        }
        QCOMPARE(coverColour(), current);
        Playlist::instance()->removeMusic(currentId);
    }
    QCOMPARE(m_bar->playerList()->count(), 0);
    QCOMPARE(coverColour(), QColor());
    QVERIFY(addTrackWithCover(QStringLiteral("Cyan"), Qt::cyan) > 0);
    QTRY_COMPARE(coverColour(), QColor(Qt::cyan));
}

void TestPlayerBar::lateCoverOfAnEarlierTrack_data()
{
    QTest::addColumn<bool>("byHand");
    QTest::addColumn<bool>("fetchFails");
    QTest::newRow("by hand, its picture") << true << false;
    QTest::newRow("by itself, its picture") << false << false;
    QTest::newRow("by hand, a failed fetch") << true << true;
    QTest::newRow("by itself, a failed fetch") << false << true;
}

// The queue moves on while the cover of the track it leaves is still being
// fetched; when that answer comes (a picture, or nothing usable), the cover
// of the track now playing stays.
void TestPlayerBar::lateCoverOfAnEarlierTrack()
{
    QFETCH(bool, byHand);
    QFETCH(bool, fetchFails);
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const TestServer::Route route = fetchFails ? TestServer::Route::text("<html>gone</html>", "text/html")
                                               : TestServer::Route::text(png, "image/png");
    // Queued first, the cached track is the one the bar names at start: the
    // fetch begins with the play below.
    const int second = addTrackWithCover(QStringLiteral("Cached"), Qt::red);
    const int first = addTrackWithRemoteCover(QStringLiteral("Fetched"), route);
    QVERIFY(first > 0 && second > 0);
    makeBar();
    QSignalSpy answers(Search::instance(), &Search::sUpdateImage);
    m_server.clearLog();
    Playlist::instance()->playMusic(first, 1);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/covers/%1.png").arg(first), 1));
    moveOn(byHand);
    QTRY_COMPARE(m_bar->playerList()->currentFileId(), second);
    QTRY_COMPARE(coverColour(), QColor(Qt::red));
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
    QCOMPARE(coverColour(), QColor(Qt::red));
}

// A cached cover and the site's answer that declare 20000 x 20000 pixels:
// the place stays empty, the GUI thread keeps answering, and the picture
// leaves the cache.
void TestPlayerBar::bombCoverLeavesThePlaceEmpty()
{
    const QByteArray bomb = PictureBomb::png();
    const int id = addTrackWithRemoteCover(QStringLiteral("Bomb"), TestServer::Route::text(bomb, "image/png"));
    QVERIFY(id > 0);
    const QString address = m_server.url(QStringLiteral("/covers/%1.png").arg(id));
    QVERIFY(PictureBomb::seedCache({address}, bomb));
    // The bar looks the cover up as it cues the track at its start. Playing
    // the track would look it up again, and whether that asks the site a
    // second time depends on how far the first look got: the answers here
    // would be one or two.
    QSignalSpy answers(Search::instance(), &Search::sUpdateImage);
    m_server.clearLog();
    makeBar();
    const PictureBomb::Bounds bounds;
    // Refused from the cache, fetched anew, refused again.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 20000);
    QCOMPARE(m_server.requestCount(QStringLiteral("/covers/%1.png").arg(id)), 1);
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(address)));
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(coverColour(), QColor());
    QVERIFY(bounds.held());
}

void TestPlayerBar::cachedCoverWaitsForADecoder()
{
    // No decoder starts: the cached cover is judged by nobody. The place
    // stays empty, the cover is neither fetched nor removed, and it is
    // decoded again later; once a decoder starts, it shows.
    const int id = addTrackWithRemoteCover(QStringLiteral("Waits"),
                                           TestServer::Route::text(QByteArray("not this one"), "image/png"));
    QVERIFY(id > 0);
    const QString path = QStringLiteral("/covers/%1.png").arg(id);
    const QString cache = StoragePath::snapshotPath(m_server.url(path));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    QVERIFY(picture.save(cache, "PNG"));
    const NoDecoder noDecoder(QDir::temp().filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    const int begun = noDecoder.begun();
    m_server.clearLog();
    makeBar();
    QTRY_VERIFY_WITH_TIMEOUT(loader->decodesBegun() >= begun + 3, 20000);
    QCOMPARE(coverColour(), QColor());
    QVERIFY(QFile::exists(cache));
    PictureDecoder::setProgramForTest(QString());
    QTRY_COMPARE_WITH_TIMEOUT(coverColour(), QColor(Qt::darkYellow), 20000);
    QCOMPARE(m_server.requestCount(path), 0);
}

// No decoder starts: every cover waits. Track after track, the bar waits
// for the cover of the track it shows, and for no other; closed, it waits
// for none.
void TestPlayerBar::trackChangesWaitForOneCover()
{
    const int first = addTrackWithCover(QStringLiteral("One"), Qt::red);
    const int second = addTrackWithCover(QStringLiteral("Two"), Qt::blue);
    QVERIFY(first > 0 && second > 0);
    const NoDecoder noDecoder(QDir::temp().filePath(QStringLiteral("no-such-decoder")));
    PictureLoader *loader = PictureLoader::instance();
    PictureLater *later = PictureLater::instance();
    makeBar();
    Playlist::instance()->playMusic(first, 1);
    QTRY_COMPARE(later->asking(), 1);
    for (int change = 0; change < 6; ++change) {
        const int next = m_bar->playerList()->currentFileId() == first ? second : first;
        moveOn(true);
        QTRY_COMPARE(m_bar->playerList()->currentFileId(), next);
        QTRY_VERIFY(loader->waiting() == 0 && loader->decodesRunning() == 0);
        QCOMPARE(later->asking(), 1);
    }
    m_bar.reset();
    QCOMPARE(later->asking(), 0);
}

void TestPlayerBar::trackWithoutCoverShowsNoOtherCover_data()
{
    QTest::addColumn<bool>("byHand");
    QTest::addColumn<bool>("coverOnItsWay");
    QTest::newRow("by hand, no cover") << true << false;
    QTest::newRow("by itself, no cover") << false << false;
    QTest::newRow("by hand, cover still on its way") << true << true;
    QTest::newRow("by itself, cover still on its way") << false << true;
}

// The queue moves on to a track that has no cover, or whose cover has not
// come yet: the bar shows its empty place, never the cover of the track
// before.
void TestPlayerBar::trackWithoutCoverShowsNoOtherCover()
{
    QFETCH(bool, byHand);
    QFETCH(bool, coverOnItsWay);
    const int first = addTrackWithCover(QStringLiteral("Red"), Qt::red);
    const int second = coverOnItsWay ? addTrackWithRemoteCover(QStringLiteral("Slow"), TestServer::Route::stalled())
                                     : addTrack(QStringLiteral("Bare"));
    QVERIFY(first > 0 && second > 0);
    makeBar();
    m_server.clearLog();
    Playlist::instance()->playMusic(first, 1);
    QTRY_COMPARE(coverColour(), QColor(Qt::red));
    moveOn(byHand);
    QTRY_COMPARE(m_bar->playerList()->currentFileId(), second);
    if (coverOnItsWay)
        QVERIFY(m_server.waitForRequests(QStringLiteral("/covers/%1.png").arg(second), 1));
    QTRY_COMPARE(coverColour(), QColor());
}

QTEST_MAIN(TestPlayerBar)
#include "tst_player_bar.moc"
