/*
 * Drives the engine's singletons against a local test server and checks both the disk and the
 * database after each stage of a subtitle's life. Two tests queue a whole media download through
 * DataManage, one as video and one as audio, and follow the subtitle from there; the other two
 * call SubtitleDownloader directly with made-up item keys. The server, the temporary directory and
 * the database are shared, so the tests keep apart by using their own file names and keys.
 */
#include "engine/DataManage.h"
#include "engine/SubtitleDownloader.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestServer.h"

#include <QtTest>

// Subtitle and lyric side files: their names while the media downloads,
// their records, and their move beside the filed media.
class TestSubtitles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() before the other slots and cleanupTestCase() after them; if the
    // first fails, the tests are not run.
    void initTestCase();
    void cleanupTestCase();
    void videoSubtitleFollowsItsMedia();
    void lyricsNamedAfterConversion();
    void takenNameGetsANumber();
    void moveAndRemoveRecorded();

private:
    QJsonObject request(const QString &name, int bit, const QString &ext, const QString &link, int quality,
                        const QString &subtitles);
    TestServer m_server;
    QTemporaryDir m_dir;
};

namespace {
// Two cues, the second starting on a half second. The server sends these bytes, the video test
// compares the filed subtitle with them exactly, and the lyrics test looks for the first cue's
// text and time.
const QByteArray kVtt = "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHello there\n\n"
                        "00:00:03.500 --> 00:00:04.000\nSecond line\n";
}

void TestSubtitles::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_dir.isValid());
    QVERIFY(DownloadFixture::setUp(m_server));
    m_server.setRoute(QStringLiteral("/subs/en.vtt"), TestServer::Route::text(kVtt, "text/vtt"));
}

// Builds the JSON that addDownload() takes. A bit of 2 puts the link and quality under "video",
// any other value under "audio"; bit itself goes in as a string, quality as a number.
QJsonObject TestSubtitles::request(const QString &name, int bit, const QString &ext, const QString &link,
                                   int quality, const QString &subtitles)
{
    const QString key = bit == 2 ? QStringLiteral("video") : QStringLiteral("audio");
    QJsonObject info{{QStringLiteral("bit"), QString::number(bit)},
                     {key, QJsonObject{{QStringLiteral("link"), link}, {QStringLiteral("quality"), quality}}}};
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("ext"), ext},
                       {QStringLiteral("subtitles"), subtitles},
                       {QStringLiteral("downloadUrl"), m_server.url("/watch/s")},
                       {QStringLiteral("downloadInfo"), info}};
}

void TestSubtitles::videoSubtitleFollowsItsMedia()
{
    // The media takes longer than the subtitle's one-second naming delay.
    const qint64 size = 600000;
    m_server.setRoute(QStringLiteral("/media/sub.mp4"), TestServer::Route::generated(size, 100000));
    LibraryItemPtr item;
    // The item is checked right after addDownload() with no event loop in between, so the signal
    // has to arrive during that call. The lambda writes to a local by reference, hence the
    // disconnect before the local goes out of scope.
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    QSignalSpy complete(DataManage::instance(), &DataManage::sDownloadComplete);
    DataManage::instance()->addDownload(request(QStringLiteral("Clip Sub"), 2, QStringLiteral("mp4"),
                                                m_server.url("/media/sub.mp4"), 720, m_server.url("/subs/en.vtt")),
                                        false);
    disconnect(c);
    QVERIFY(item);
    QCOMPARE(item->has_cc, 1);

    const QString temp = DownloadFixture::downloadFolder() + QStringLiteral("Clip Sub_temp.vtt");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(temp), 5000);
    QCOMPARE(Database::instance()->getDownloadedSubtitles(item->insert_time), QVector<QString>{temp});
    // Shows that the temporary name was seen while the media was still downloading; had the
    // download already completed, the checks above would say nothing about that stage.
    QVERIFY(complete.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 20000);
    // Filing drops the "_temp" part and moves the subtitle into the media's folder: "Clip
    // Sub_temp.vtt" becomes "video/Clip Sub.vtt", and the record must change with it.
    const QString moved = DownloadFixture::downloadFolder() + QStringLiteral("video/Clip Sub.vtt");
    QVERIFY(QFile::exists(DownloadFixture::downloadFolder() + QStringLiteral("video/Clip Sub.mp4")));
    QFile file(moved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kVtt);
    QVERIFY(!QFile::exists(temp));
    QCOMPARE(Database::instance()->getDownloadedSubtitles(item->insert_time), QVector<QString>{moved});
}

void TestSubtitles::lyricsNamedAfterConversion()
{
    // The media never finishes, so nothing files the lyrics and they stay under their temporary
    // name for the checks below.
    m_server.setRoute(QStringLiteral("/media/song.m4a"), TestServer::Route::stalled());
    LibraryItemPtr item;
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    // Has to exist before the download is added, or the conversion's signal could be missed.
    QueuedSpy converted(Zarovudoridera::instance(), &Zarovudoridera::sConvertSubtitleToLyric);
    DataManage::instance()->addDownload(request(QStringLiteral("Song"), 1, QStringLiteral("m4a"),
                                                m_server.url("/media/song.m4a"), 192, m_server.url("/subs/en.vtt")),
                                        false);
    disconnect(c);
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(converted.size(), 1, 5000);
    // Named at once on the conversion's answer, not a second after the done.
    // The answer comes from the engine's thread; the spy and the naming both
    // take it queued on this one, so the naming gets a moment, well short of
    // that second.
    const QString lyrics = DownloadFixture::downloadFolder() + QStringLiteral("Song_temp.lrc");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lyrics), 500);
    QCOMPARE(Database::instance()->getDownloadedSubtitles(item->insert_time), QVector<QString>{lyrics});
    QFile file(lyrics);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The first cue starts at 00:00:01.000, which in lyrics form begins "[00:01". The closing part
    // of the time tag is left out of the check, so the number of decimals does not matter.
    QVERIFY2(text.contains("Hello there") && text.contains("[00:01"), text.constData());
    // The stalled download would otherwise stay in the engine, which the following tests share.
    Zarovudoridera::instance()->cancelDownoad(item->getDownloadCallbackId());
}

void TestSubtitles::takenNameGetsANumber()
{
    const QString folder = m_dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(folder));
    // An empty file is enough to occupy the name. The downloader is asked for "Movie.vtt", makes
    // "Movie_temp.vtt" of it, finds that taken and must settle on "Movie_temp(1).vtt".
    QFile taken(folder + QStringLiteral("/Movie_temp.vtt"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const int id = SubtitleDownloader::instance()->download(77, m_server.url("/subs/en.vtt"),
                                                           folder + QStringLiteral("/Movie.vtt"), 0);
    QVERIFY(id > 0);
    const QString numbered = folder + QStringLiteral("/Movie_temp(1).vtt");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(numbered), 5000);
    QCOMPARE(Database::instance()->getDownloadedSubtitles(77), QVector<QString>{numbered});
    // Only the two files remain: nothing under the temporary name.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
}

void TestSubtitles::moveAndRemoveRecorded()
{
    const QString folder = m_dir.filePath(QStringLiteral("move"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/m")));
    const QString recorded = folder + QStringLiteral("/Clip_temp.vtt");
    QFile file(recorded);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kVtt);
    file.close();
    // The record is written by hand, so the move and the removal are tested without a download.
    // Key 88 differs from the 77 used above, which keeps each list at one entry.
    Database::instance()->addDownloadedSubtitle(88, recorded);

    // The second argument is the media's path, not the subtitle's: its folder and base name are
    // used while the subtitle keeps its own extension, so "m/Clip.mp4" gives "m/Clip.vtt". The
    // checks follow without waiting, so the move must be done when the call returns.
    SubtitleDownloader::instance()->moveSubtitles(88, folder + QStringLiteral("/m/Clip.mp4"));
    const QString moved = folder + QStringLiteral("/m/Clip.vtt");
    QVERIFY(QFile::exists(moved));
    QVERIFY(!QFile::exists(recorded));
    QCOMPARE(Database::instance()->getDownloadedSubtitles(88), QVector<QString>{moved});

    SubtitleDownloader::instance()->removeSubtitles(88);
    QVERIFY(!QFile::exists(moved));
    QVERIFY(Database::instance()->getDownloadedSubtitles(88).isEmpty());
}

void TestSubtitles::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

// Runs under a QCoreApplication, which gives the waiting checks an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestSubtitles)
#include "tst_subtitles.moc"
