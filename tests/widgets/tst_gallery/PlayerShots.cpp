// The music player in the gallery: the player bar empty, with tracks queued
// and none played yet, and playing, over a stand-in media player; the play
// queue with rows and the volume pop-up.

#include "Gallery.h"

#include "tests/player/FakeMediaPlayer.h"

#include "app/StoragePath.h"
#include "player/PlayerWidget.h"
#include "player/PlaylistWd.h"
#include "player/VolumeWd.h"
#include "store/Database.h"
#include "store/Playlist.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {

// An empty queue, and the library without tracks.
bool emptyQueue()
{
    Database *db = Database::instance();
    return db->exec(QStringLiteral("DELETE FROM playlist")) && db->exec(QStringLiteral("DELETE FROM library"));
}

// Queues a few tracks of the library; returns the first one's id.
int queueTracks()
{
    static const QStringList titles{QStringLiteral("Harbour lights (acoustic)"), QStringLiteral("Paper cranes"),
                                    QStringLiteral("Slow train to the coast"),
                                    QStringLiteral("A song with a title long enough to need more room than it has")};
    if (!emptyQueue())
        return -1;
    Database *db = Database::instance();
    const int location = db->insertLocation(QDir::homePath() + QStringLiteral("/Music/"));
    int first = -1;
    int insertTime = 31000;
    for (const QString &title : titles) {
        const int id = insertTime++;
        const bool ok = db->exec(
            QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                           "medialocation, state, locationId, relativepath, insert_time) "
                           "VALUES(?, 10, '', '', 'mp3', '03:45', 1, 3, ?, ?, ?)"),
            {title, location, title + QStringLiteral(".mp3"), id});
        if (!ok || !Playlist::instance()->addMusic(id, 1))
            return -1;
        if (first < 0)
            first = id;
    }
    return first;
}

// Leaves the queue empty once the widget is gone: on the next turn, when
// the widget no longer hears the queue.
void emptyQueueAfter(QWidget *widget)
{
    QObject::connect(widget, &QObject::destroyed, [] {
        QTimer::singleShot(0, [] {
            Playlist::instance()->clearMusics(1);
            emptyQueue();
        });
    });
}

} // namespace

GALLERY_SHOT("player/PlayerWidget-empty", Grab)
{
    Q_UNUSED(stage);
    emptyQueue();
    auto *bar = new PlayerWidget(new FakeMediaPlayer, nullptr);
    bar->resize(1000, bar->height());
    return bar;
}

// Tracks queued and none played yet: the bar names the first, stopped, with
// its length.
GALLERY_SHOT_IN("player/PlayerWidget-queued", Grab, "de ja")
{
    const int track = queueTracks();
    QFile::remove(StoragePath::currentMusicPath());
    auto *player = new FakeMediaPlayer;
    auto *bar = new PlayerWidget(player, nullptr);
    bar->resize(1000, bar->height());
    emptyQueueAfter(bar);
    stage.afterShow([player] { player->load(80000); });
    stage.check([bar, track] {
        QVERIFY(track > 0);
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(),
                 QStringLiteral("Harbour lights (acoustic)"));
    });
    return bar;
}

// The first queued track's file has gone: the bar stays stopped on it and
// says so where the time goes.
GALLERY_SHOT_IN("player/PlayerWidget-missing", Grab, "de ja")
{
    const int track = queueTracks();
    QFile::remove(StoragePath::currentMusicPath());
    auto *player = new FakeMediaPlayer;
    player->setMissing(QDir::homePath() + QStringLiteral("/Music/Harbour lights (acoustic).mp3"));
    auto *bar = new PlayerWidget(player, nullptr);
    bar->resize(1000, bar->height());
    emptyQueueAfter(bar);
    stage.check([bar, track, player] {
        QVERIFY(track > 0);
        QTRY_VERIFY(!bar->findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text().contains(QLatin1Char('/')));
        QVERIFY(!bar->findChild<QLabel *>(QStringLiteral("playwd_musictime"))->text().trimmed().isEmpty());
        QCOMPARE(player->state(), QMediaPlayer::StoppedState);
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(),
                 QStringLiteral("Harbour lights (acoustic)"));
    });
    return bar;
}

GALLERY_SHOT("player/PlayerWidget-playing", Grab)
{
    const int track = queueTracks();
    auto *player = new FakeMediaPlayer;
    auto *bar = new PlayerWidget(player, nullptr);
    bar->resize(1000, bar->height());
    emptyQueueAfter(bar);
    stage.afterShow([track, player] {
        QVERIFY(track > 0);
        Playlist::instance()->playMusic(track, 1);
        player->load(225000);
        player->setPosition(61000);
    });
    stage.check([bar] {
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(),
                 QStringLiteral("Harbour lights (acoustic)"));
    });
    return bar;
}

GALLERY_SHOT("player/PlaylistWd-rows", Grab)
{
    const int track = queueTracks();
    auto *panel = new PlaylistWd;
    emptyQueueAfter(panel);
    stage.afterShow([track] {
        QVERIFY(track > 0);
        Playlist::instance()->notifyMediaStateChanged(track, Playlist::Playing);
    });
    return panel;
}

GALLERY_SHOT("player/VolumeWd", Grab)
{
    Q_UNUSED(stage);
    return new VolumeWd(nullptr);
}
