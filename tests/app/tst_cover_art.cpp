/*
 * Checks how tags and a cover get into a finished song, how thumbnails are cached and how files
 * and folders are copied. Most tagging tests run a fake ffmpeg script that writes down its
 * arguments and then succeeds, fails or hangs as an environment variable says, while a local
 * server hands out covers and counts requests. A test calls embedMediaTags on a fresh media file,
 * then compares the result code, the recorded arguments, the request count and what is left in the
 * song's folder. Two tests run the installed ffmpeg instead, and are skipped where it is absent.
 */
#include "app/AppUrl.h"
#include "app/MediaTags.h"
#include "app/StoragePath.h"
#include "pictures/PictureDecoder.h"
#include "platform/engine/MediaDemuxers.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestServer.h"

#include <QtTest>

namespace {

// Stands in for ffmpeg: records its argv one per line, then behaves as
// FAKE_FFMPEG_MODE says, writing the output file (the last argument).
const char kFakeFfmpeg[] = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > "$FAKE_FFMPEG_ARGS"
for out in "$@"; do :; done
case "$FAKE_FFMPEG_MODE" in
  fail) printf 'half' > "$out"; echo "Invalid argument" >&2; exit 1 ;;
  hang) printf 'half' > "$out"; exec sleep 30 ;;
  *) printf 'TAGGED' > "$out"; exit 0 ;;
esac
)";

// Encodes a one-colour picture in memory. The size is what matters to the callers: it decides the
// size of the JPEG cover they later expect.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers that must
// tell the two apart also check that the file exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held; the folder must already exist. A short write counts as failure, so
// a fixture is never left half written without the test noticing.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the program logged while a test ran.
QStringList g_logged;
// The handler that was in place before keepMessage. keepMessage calls it without a null check, so
// it has to be set whenever keepMessage is installed.
QtMessageHandler g_previousHandler = nullptr;

// Keeps the text for the test and still passes the message on, so that the test's normal output
// loses nothing.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_logged << message;
    g_previousHandler(type, context, message);
}

} // namespace

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around every
// data row. The server, the temporary folder and the cached snapshots outlive a single row; the
// media file and the recorded arguments do not. A test that depends on a cover being cached or not
// must therefore arrange that for its own address.
class TestCoverArt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exactArgv_data();
    void exactArgv();
    void failureLeavesMediaAlone_data();
    void failureLeavesMediaAlone();
    void missingMediaStartsNothing();
    void coverNoDecoderCanReadWaits();
    void notTheSongsFileIsLeftAlone_data();
    void notTheSongsFileIsLeftAlone();
    void logTellsFailureOnly_data();
    void logTellsFailureOnly();
    void realFfmpegTagsAnMp3_data();
    void realFfmpegTagsAnMp3();
    void disguisedPlaylistPullsNothingIn();
    void thumbnailIsCachedByAddress();
    void copyFile();
    void copyFolderSkipsHidden();

private:
    // Names of all files beside the song, joined by "|". Equal to the song's own name, it proves
    // that no temporary output was left behind.
    QString mediaFiles() const;

    TestServer m_server;
    QTemporaryDir m_dir;
    QString m_fake;
    // Where the fake ffmpeg writes its arguments. init() deletes it, so its mere existence tells
    // that the program was started.
    QString m_argsFile;
    QString m_media;
};

// Runs once, before the first test. The server has to be up before its address can be made the
// image origin, and the script finds the arguments file through the environment that child
// processes inherit.
void TestCoverArt::initTestCase()
{
    QVERIFY(m_server.start());
    // The covers come from the program's own image service; a page's
    // picture elsewhere on this machine is refused.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::ImageProxy, m_server.baseUrl()));
    m_server.setRoute(QStringLiteral("/cover.png"), TestServer::Route::text(pngBytes(320, 180), "image/png"));
    // A cover that cannot be had: the 404 makes embedMediaTags go on with the text tags alone.
    m_server.setRoute(QStringLiteral("/missing.png"), TestServer::Route::text("", "image/png", 404));
    m_fake = m_dir.filePath(QStringLiteral("bin/ffmpeg"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
    QVERIFY(writeStandInTool(m_fake, kFakeFfmpeg));
    m_argsFile = m_dir.filePath(QStringLiteral("args.txt"));
    qputenv("FAKE_FFMPEG_ARGS", QFile::encodeName(m_argsFile));
}

// Puts back all that a test may have changed: program, time-out, mode, arguments file, request log
// and media. With the mode unset, the script takes its last branch and succeeds.
void TestCoverArt::init()
{
    setFfmpegProgram(m_fake);
    setEmbedMediaTagsTimeoutMs(300000);
    qunsetenv("FAKE_FFMPEG_MODE");
    QFile::remove(m_argsFile);
    m_server.clearLog();
    const QString folder = m_dir.filePath(QStringLiteral("My Music"));
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    // The space and the apostrophe would break the path if the command ever went through a shell
    // or were split at blanks.
    m_media = folder + QStringLiteral("/song's name.mp3");
    QVERIFY(writeAll(m_media, "ORIGINAL MEDIA BYTES"));
}

// Runs after a failed test too. The empty name drops the fake program, so that the lookup finds
// the installed ffmpeg again.
void TestCoverArt::cleanup()
{
    setFfmpegProgram(QString());
}

QString TestCoverArt::mediaFiles() const
{
    // Hidden files are listed as well, since a temporary file with a leading dot would otherwise
    // go unseen.
    return QDir(QFileInfo(m_media).absolutePath())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)
        .join(QLatin1Char('|'));
}

void TestCoverArt::exactArgv_data()
{
    QTest::addColumn<QString>("coverPath");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("track");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("withCover");
    // The server has no route for this address; the cover can come from nowhere but the snapshot
    // the test writes, hence zero requests.
    QTest::newRow("cached cover") << "/cached.png" << true << "Song" << "" << 0 << true;
    // Expects one request, which holds as long as no snapshot for this address exists yet.
    QTest::newRow("fetched cover") << "/cover.png" << false << "Song" << "" << 1 << true;
    QTest::newRow("no cover, track only") << "/missing.png" << false << "" << "3" << 1 << false;
}

// Builds the whole expected command line step by step and compares it with the recorded one, so
// that an added, missing or moved argument fails the test. Order matters to ffmpeg: options before
// an "-i" belong to that input, and those after the inputs belong to the output.
void TestCoverArt::exactArgv()
{
    QFETCH(QString, coverPath);
    QFETCH(bool, cached);
    QFETCH(QString, title);
    QFETCH(QString, track);
    QFETCH(int, requests);
    QFETCH(bool, withCover);

    const QString coverUrl = m_server.url(coverPath);
    const QString snapshot = StoragePath::snapshotPath(coverUrl);
    if (cached)
        QVERIFY(writeAll(snapshot, pngBytes(160, 90)));

    QCOMPARE(embedMediaTags(m_media, coverUrl, title, QStringLiteral("The Artist"), QString(), track), 0);
    QCOMPARE(m_server.requestCount(coverPath), requests);

    QStringList args = QString::fromUtf8(readAll(m_argsFile)).split(QLatin1Char('\n'));
    // The script ends every argument with a newline, so splitting leaves one empty string at the
    // end; it has to go before the last argument can be taken as the output path.
    QCOMPARE(args.takeLast(), QString());
    // The output name is taken from the recording rather than predicted; its folder and suffix are
    // checked further down.
    const QString output = args.last();

    // The downloaded media is read as plain media from its own file only.
    QStringList expected{QStringLiteral("-format_whitelist"), QLatin1String(zv::kPlainMediaDemuxers),
                         QStringLiteral("-protocol_whitelist"), QStringLiteral("file"), QStringLiteral("-i"), m_media};
    if (withCover) {
        // Input 0 is the song and input 1 the JPEG. Taking just the audio of the song drops a
        // cover it already carries, so the new one does not become a second picture.
        expected << QStringLiteral("-i") << snapshot + QStringLiteral(".jpg") << QStringLiteral("-map")
                 << QStringLiteral("0:a") << QStringLiteral("-map") << QStringLiteral("1:v")
                 << QStringLiteral("-c:v") << QStringLiteral("copy");
    }
    expected << QStringLiteral("-c:a") << QStringLiteral("copy");
    // An empty title or track adds no argument at all; passing "title=" would tell ffmpeg to clear
    // the tag.
    if (!title.isEmpty())
        expected << QStringLiteral("-metadata") << QStringLiteral("title=") + title;
    expected << QStringLiteral("-metadata") << QStringLiteral("artist=The Artist");
    if (!track.isEmpty())
        expected << QStringLiteral("-metadata") << QStringLiteral("track=") + track;
    expected << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (withCover) {
        expected << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
                 << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    expected << QStringLiteral("-y") << output;
    QCOMPARE(args, expected);

    // The output sits beside the media with its suffix and replaced it.
    QCOMPARE(QFileInfo(output).absolutePath(), QFileInfo(m_media).absolutePath());
    QVERIFY(output.endsWith(QStringLiteral(".mp3")));
    // The output is gone while the media now holds its bytes: it was moved over the song, not
    // copied.
    QVERIFY(!QFile::exists(output));
    QCOMPARE(readAll(m_media), QByteArray("TAGGED"));
    QCOMPARE(mediaFiles(), QFileInfo(m_media).fileName());

    if (withCover) {
        // The cover fits 300 x 150 and stays next to the snapshot.
        const QImage jpeg(snapshot + QStringLiteral(".jpg"));
        // Worked through for the cached 160 x 90 picture: at height 150 the width is 150 * 160 /
        // 90 = 266, which is within 300, so the JPEG is 266 x 150. The fetched 320 x 180 picture
        // has the same shape and gives the same size.
        QCOMPARE(jpeg.size(), QSize(160, 90).scaled(300, 150, Qt::KeepAspectRatio));
        QCOMPARE(jpeg.height(), 150);
        QVERIFY(QFile::exists(snapshot));
    }
}

// Both script modes write "half" to the output before they fail, so these rows also show that a
// partial output is removed. In "hang" the sleep takes over the shell's process, so ending that
// process ends the sleep.
void TestCoverArt::failureLeavesMediaAlone_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("missingProgram");
    QTest::newRow("exit 1") << QByteArray("fail") << false;
    QTest::newRow("time-out") << QByteArray("hang") << false;
    QTest::newRow("no ffmpeg") << QByteArray() << true;
}

void TestCoverArt::failureLeavesMediaAlone()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, missingProgram);
    if (!mode.isEmpty())
        qputenv("FAKE_FFMPEG_MODE", mode);
    if (missingProgram)
        setFfmpegProgram(m_dir.filePath(QStringLiteral("nowhere/ffmpeg")));
    // Short enough to cut the 30-second sleep of the "hang" row; the limit of 5000 ms below then
    // proves that the run was ended and not waited out.
    setEmbedMediaTagsTimeoutMs(500);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(embedMediaTags(m_media, m_server.url(QStringLiteral("/missing.png")), QStringLiteral("T"),
                            QStringLiteral("A"), QString(), QString()),
             -1);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(readAll(m_media), QByteArray("ORIGINAL MEDIA BYTES"));
    QCOMPARE(mediaFiles(), QFileInfo(m_media).fileName());
    // Without a program to run, the cover is not even asked for.
    if (missingProgram) {
        QVERIFY(!QFile::exists(m_argsFile));
        QCOMPARE(m_server.requestCount(QStringLiteral("/missing.png")), 0);
    }
}

// The cover address works here, so zero requests show that the media is checked before anything is
// fetched.
void TestCoverArt::missingMediaStartsNothing()
{
    QCOMPARE(embedMediaTags(m_media + QStringLiteral(".gone"), m_server.url(QStringLiteral("/cover.png")),
                            QStringLiteral("T"), QString(), QString(), QString()),
             -1);
    QVERIFY(!QFile::exists(m_argsFile));
    QCOMPARE(m_server.requestCount(QStringLiteral("/cover.png")), 0);
}

void TestCoverArt::coverNoDecoderCanReadWaits()
{
    // The cover is cached, but no decoder starts: nothing is known of it.
    // The text tags go in at once, without it; the cover is neither fetched
    // again nor removed, and the answer says it is still to come. Asked
    // for the cover alone while still no decoder can read it, nothing is
    // run; once one can, it goes in.
    const QString coverUrl = m_server.url(QStringLiteral("/cover.png"));
    const QString snapshot = StoragePath::snapshotPath(coverUrl);
    QVERIFY(writeAll(snapshot, pngBytes(160, 90)));
    // Identity of the song as it was filed; embedMediaTags compares it with the file at the path
    // before it writes tags.
    const MediaFileIdentity filed = mediaFileIdentity(m_media);
    QVERIFY(!filed.isNull());
    MediaFileIdentity written;
    PictureDecoder::setProgramForTest(m_dir.filePath(QStringLiteral("no-such-decoder")));
    {
        // A failing QCOMPARE returns from the function at once; the guard restores the decoder
        // even then, so later tests are not affected.
        const auto restore = qScopeGuard([] { PictureDecoder::setProgramForTest(QString()); });
        QCOMPARE(embedMediaTags(m_media, coverUrl, QStringLiteral("Song"), QStringLiteral("The Artist"), QString(),
                                QString(), -1, filed, false, &written),
                 kMediaTagsCoverLater);
        QCOMPARE(readAll(m_media), QByteArray("TAGGED"));
        const QByteArray args = readAll(m_argsFile);
        QVERIFY(args.contains("title=Song"));
        QVERIFY(!args.contains("comment=Cover (front)"));
        // Tagging replaces the file, so its identity changes. The caller gets the new one back and
        // must pass that, not the old one, when it asks for the cover later.
        QCOMPARE(written, mediaFileIdentity(m_media));
        QVERIFY(written != filed);

        // Removed so that the file can exist again only if the second call starts ffmpeg.
        QVERIFY(QFile::remove(m_argsFile));
        QCOMPARE(embedMediaTags(m_media, coverUrl, QStringLiteral("Song"), QStringLiteral("The Artist"), QString(),
                                QString(), -1, written, true),
                 kMediaTagsCoverLater);
        QVERIFY(!QFile::exists(m_argsFile));
    }
    QCOMPARE(m_server.requestCount(QStringLiteral("/cover.png")), 0);
    QVERIFY(QFile::exists(snapshot));
    QCOMPARE(mediaFiles(), QFileInfo(m_media).fileName());

    // Asked again once a decoder starts: the cover goes in.
    QCOMPARE(embedMediaTags(m_media, coverUrl, QStringLiteral("Song"), QStringLiteral("The Artist"), QString(),
                            QString(), -1, written, true),
             0);
    QVERIFY(readAll(m_argsFile).contains("comment=Cover (front)"));
    QCOMPARE(m_server.requestCount(QStringLiteral("/cover.png")), 0);
}

void TestCoverArt::notTheSongsFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("deleted") << "deleted";
    QTest::newRow("another file in its place") << "replaced";
    QTest::newRow("written to") << "written";
}

// The three rows differ in whether the old file is removed and whether new bytes are written:
// "deleted" does the first, "written" the second, "replaced" both.
void TestCoverArt::notTheSongsFileIsLeftAlone()
{
    // Tags for a file that is no longer at its path: it is not brought
    // back, and what is there now gets nothing.
    QFETCH(QString, meanwhile);
    const MediaFileIdentity filed = mediaFileIdentity(m_media);
    QByteArray left;
    if (meanwhile != QLatin1String("written"))
        QVERIFY(QFile::remove(m_media));
    if (meanwhile != QLatin1String("deleted")) {
        // 22 bytes against the original 20, so the files differ in length and not just in their
        // times. For "deleted" it stays empty, which is also what readAll() gives for a missing
        // file.
        left = "SOMETHING ELSE, LONGER";
        QVERIFY(writeAll(m_media, left));
    }
    QCOMPARE(embedMediaTags(m_media, m_server.url(QStringLiteral("/cover.png")), QStringLiteral("Song"), QString(),
                            QString(), QString(), -1, filed),
             kMediaTagsNotTheFile);
    QVERIFY(!QFile::exists(m_argsFile));
    QCOMPARE(QFile::exists(m_media), !left.isEmpty());
    QCOMPARE(readAll(m_media), left);
    QCOMPARE(m_server.requestCount(QStringLiteral("/cover.png")), 0);
}

void TestCoverArt::logTellsFailureOnly_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("result");
    QTest::newRow("success") << QByteArray() << 0;
    QTest::newRow("exit 1") << QByteArray("fail") << -1;
}

void TestCoverArt::logTellsFailureOnly()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, result);
    if (!mode.isEmpty())
        qputenv("FAKE_FFMPEG_MODE", mode);
    g_logged.clear();
    g_previousHandler = qInstallMessageHandler(keepMessage);
    const int answer = embedMediaTags(m_media, m_server.url(QStringLiteral("/missing.png")), QStringLiteral("T"),
                                      QStringLiteral("A"), QString(), QString());
    // Restored before the first comparison, since a failing one would return and leave keepMessage
    // installed for the tests that follow.
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(answer, result);
    // A run that went well is no error; one that failed tells what ffmpeg
    // said.
    const QStringList failures = g_logged.filter(QStringLiteral("ffmpeg"), Qt::CaseInsensitive);
    if (result == 0) {
        QCOMPARE(failures, QStringList());
    } else {
        // Exactly one message, carrying what the script wrote to its error output.
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(QStringLiteral("Invalid argument")), qPrintable(failures.first()));
    }
}

void TestCoverArt::realFfmpegTagsAnMp3_data()
{
    QTest::addColumn<bool>("ownCover");
    QTest::newRow("no cover of its own") << false;
    // Most songs from sites come with one.
    QTest::newRow("a cover of its own") << true;
}

void TestCoverArt::realFfmpegTagsAnMp3()
{
    QFETCH(bool, ownCover);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty())
        QSKIP("ffmpeg is not installed");
    // Undoes the fake program that init() has just set.
    setFfmpegProgram(QString());
    QCOMPARE(ffmpegProgram(), ffmpeg);

    // The recording command below has no "-y", so ffmpeg would not simply overwrite the file
    // init() made.
    QFile::remove(m_media);
    QStringList make{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:duration=1")};
    if (ownCover) {
        // A 64 x 32 PNG cover and tags of the song's own.
        const QString old = m_dir.filePath(QStringLiteral("old-cover.png"));
        QVERIFY(writeAll(old, pngBytes(64, 32)));
        make << QStringLiteral("-i") << old << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-map")
             << QStringLiteral("1") << QStringLiteral("-c:v") << QStringLiteral("copy") << QStringLiteral("-id3v2_version")
             << QStringLiteral("3") << QStringLiteral("-metadata") << QStringLiteral("title=Old Title");
    }
    make << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << m_media;
    QCOMPARE(QProcess::execute(ffmpeg, make), 0);
    const QString coverUrl = m_server.url(QStringLiteral("/real-cover.png"));
    // The server has no route for this cover; it is found as a snapshot.
    QVERIFY(writeAll(StoragePath::snapshotPath(coverUrl), pngBytes(200, 200)));

    QCOMPARE(embedMediaTags(m_media, coverUrl, QStringLiteral("Sine Song"), QStringLiteral("Test Artist"),
                            QString(), QString()),
             0);
    QCOMPARE(mediaFiles(), QFileInfo(m_media).fileName());

    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                          QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"), m_media});
    QVERIFY(probe.waitForFinished(30000));
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject tags = info.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    QCOMPARE(tags.value(QStringLiteral("title")).toString(), QStringLiteral("Sine Song"));
    QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Test Artist"));
    QStringList pictures;
    int sounds = 0;
    for (const QJsonValue &value : info.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            ++sounds;
        // ffprobe lists a cover as a video stream marked "attached_pic". Had the song kept its old
        // cover, a second entry of 64 x 32 would appear here.
        if (stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt() == 1)
            pictures << QStringLiteral("%1 %2x%3")
                            .arg(stream.value(QStringLiteral("codec_name")).toString())
                            .arg(stream.value(QStringLiteral("width")).toInt())
                            .arg(stream.value(QStringLiteral("height")).toInt());
    }
    QCOMPARE(sounds, 1);
    // One front cover, the new one: the square picture as a 150 x 150 JPEG.
    QCOMPARE(pictures, QStringList{QStringLiteral("mjpeg 150x150")});
}

// The playlist points to real, playable audio: if ffmpeg followed it, tagging would succeed and
// the result would not be -1. The "file" protocol is allowed for the media, so the list of plain
// formats is what has to turn the playlist away.
void TestCoverArt::disguisedPlaylistPullsNothingIn()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    setFfmpegProgram(QString());
    // A local MP3 stream that a playlist in the "mp3" names; tagging with
    // stream copy would file it under the downloaded name.
    const QString secret = m_dir.filePath(QStringLiteral("private.ts"));
    QCOMPARE(QProcess::execute(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                        QStringLiteral("sine=duration=1"), QStringLiteral("-c:a"),
                                        QStringLiteral("libmp3lame"), QStringLiteral("-f"), QStringLiteral("mpegts"),
                                        secret}),
             0);
    const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1,\nfile://" + QFile::encodeName(secret)
        + "\n#EXT-X-ENDLIST\n";
    QVERIFY(writeAll(m_media, playlist));

    QCOMPARE(embedMediaTags(m_media, m_server.url(QStringLiteral("/missing.png")), QStringLiteral("T"),
                            QStringLiteral("A"), QString(), QString()),
             -1);
    QCOMPARE(readAll(m_media), playlist);
    QCOMPARE(mediaFiles(), QFileInfo(m_media).fileName());
}

void TestCoverArt::thumbnailIsCachedByAddress()
{
    const QString url = m_server.url(QStringLiteral("/cover.png"));
    const QDir cache(QFileInfo(StoragePath::snapshotPath(url)).absolutePath());
    // Earlier tests may have cached this same address. Without the removal the first download
    // would add no file and the count below would be off by one.
    QFile::remove(StoragePath::snapshotPath(url));
    const int before = cache.entryList(QDir::Files).size();
    QString path;
    QVERIFY(downloadThumbnail(url, path));
    QCOMPARE(path, StoragePath::snapshotPath(url));
    QVERIFY(!QImage(path).isNull());
    QString again;
    QVERIFY(downloadThumbnail(url, again));
    QCOMPARE(again, path);
    // The same address lands in the same file: the cache does not grow.
    QCOMPARE(cache.entryList(QDir::Files).size(), before + 1);

    // Serves all the refused downloads below: a failed call must leave the caller's path as it
    // was.
    QString failed = QStringLiteral("unchanged");
    QVERIFY(!downloadThumbnail(m_server.url(QStringLiteral("/missing.png")), failed));
    QCOMPARE(failed, QStringLiteral("unchanged"));

    // Nor one from a service on this machine beside the program's own.
    TestServer other;
    QVERIFY(other.start());
    other.setRoute(QStringLiteral("/cover.png"), TestServer::Route::text(pngBytes(320, 180), "image/png"));
    const QString otherUrl = other.url(QStringLiteral("/cover.png"));
    QVERIFY(!downloadThumbnail(otherUrl, failed));
    QCOMPARE(failed, QStringLiteral("unchanged"));
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(otherUrl)));
    // Refused before any connection is made, not after looking at the answer.
    QCOMPARE(other.requests().size(), 0);

    // An address from a page may not copy a local picture into the cache.
    const QString local = m_dir.filePath(QStringLiteral("private.png"));
    QVERIFY(writeAll(local, pngBytes(10, 10)));
    const QString localUrl = QUrl::fromLocalFile(local).toString();
    QVERIFY(!downloadThumbnail(localUrl, failed));
    QCOMPARE(failed, QStringLiteral("unchanged"));
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(localUrl)));
}

// The last argument says whether an existing target is overwritten. Without it the old file stays
// and the call still returns true, so true does not mean that the bytes were copied. Missing
// parent folders of the target are created.
void TestCoverArt::copyFile()
{
    const QString source = m_dir.filePath(QStringLiteral("source.bin"));
    const QString target = m_dir.filePath(QStringLiteral("deep/er/target.bin"));
    QVERIFY(writeAll(source, "NEW"));
    QVERIFY(copyFileTo(source, target, false));
    QCOMPARE(readAll(target), QByteArray("NEW"));
    QVERIFY(writeAll(target, "OLD"));
    QVERIFY(copyFileTo(source, target, false));
    QCOMPARE(readAll(target), QByteArray("OLD"));
    QVERIFY(copyFileTo(source, target, true));
    QCOMPARE(readAll(target), QByteArray("NEW"));
    QVERIFY(!copyFileTo(m_dir.filePath(QStringLiteral("absent.bin")), target, true));
}

// Subfolders are copied even when empty, files with a leading dot are left out, and a source
// folder that does not exist gives false.
void TestCoverArt::copyFolderSkipsHidden()
{
    const QString source = m_dir.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/sub/empty")));
    QVERIFY(writeAll(source + QStringLiteral("/a.txt"), "a"));
    QVERIFY(writeAll(source + QStringLiteral("/sub/b.txt"), "b"));
    QVERIFY(writeAll(source + QStringLiteral("/.hidden"), "h"));
    const QString target = m_dir.filePath(QStringLiteral("copy"));
    QVERIFY(copyFolderTo(source, target, false));
    QCOMPARE(readAll(target + QStringLiteral("/a.txt")), QByteArray("a"));
    QCOMPARE(readAll(target + QStringLiteral("/sub/b.txt")), QByteArray("b"));
    QVERIFY(QFileInfo(target + QStringLiteral("/sub/empty")).isDir());
    QVERIFY(!QFile::exists(target + QStringLiteral("/.hidden")));
    QVERIFY(!copyFolderTo(m_dir.filePath(QStringLiteral("absent")), target, false));
}

// No window system is needed: QImage works without a GUI application object.
QTEST_GUILESS_MAIN(TestCoverArt)
#include "tst_cover_art.moc"
