#include "platform/engine/MediaTools.h"
#include "platform/engine/PageParser.h"
#include "platform/engine/EngineSettings.h"
#include "platform/engine/SiteData.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <ctime>
#include <future>
#include <thread>

#include <signal.h>

// The engine's page parser and media tools on their own, with what pages
// and files from outside throw at them: pages built to keep the parser
// busy, a parse cancelled under way, durations no media has, and an
// ffprobe that never answers.
using zv::Json;
using zv::MediaTools;
using zv::PageParser;

namespace {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One <video> with sources distinct addresses, each named twice in a row.
std::string pageOfSources(int sources)
{
    std::string html = "<html><head><title>Many</title></head><body><video>";
    html.reserve(size_t(sources) * 90);
    for (int i = 0; i < sources; ++i) {
        const std::string source = "<source src=\"https://media.example/v/" + std::to_string(i) + ".mp4\">";
        html += source;
        html += source;
    }
    return html + "</video></body></html>";
}

std::string pageWithDuration(const std::string &duration)
{
    return "<html><head><meta property=\"og:video\" content=\"https://media.example/a.mp4\">"
           "<meta property=\"video:duration\" content=\""
        + duration + "\"></head></html>";
}

// An executable named ffprobe in dir that runs script.
bool writeProbe(const QString &dir, const QByteArray &script)
{
    return writeStandInTool(dir + QStringLiteral("/ffprobe"), script);
}

// Gone, or dead and waiting for its parent to collect it.
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    const int close = fields.lastIndexOf(')');
    return close < 0 || fields.mid(close + 2, 1) == "Z";
}

// What a page lists in a reply, each kind up to a bound of its own.
enum class Listed { Formats, Images, Subtitles };

} // namespace

Q_DECLARE_METATYPE(Listed)

class TestPageParser : public QObject
{
    Q_OBJECT
private slots:
    void manySourcesParseInLinearTime();
    void listedBounds_data();
    void listedBounds();
    void tagBound_data();
    void tagBound();
    void cancelEndsTheParse();
    void askedKindMissing_data();
    void askedKindMissing();
    void silentVideoTold_data();
    void silentVideoTold();
    void pageDurations_data();
    void pageDurations();
    void probedDurations_data();
    void probedDurations();
    void probeKilledAtItsDeadline();
    void probeThatClosesItsOutput_data();
    void probeThatClosesItsOutput();
    void probeTreeEnded_data();
    void probeTreeEnded();
    void lyricsOfAnEndlessCue();
};

// 200,000 sources (about 12 MB) read once each: the parse takes a few
// hundred milliseconds of its thread's time, where comparing each address
// with all earlier ones took minutes. The reply lists the first sources up
// to the bound, each once.
void TestPageParser::manySourcesParseInLinearTime()
{
    const int sources = 200000;
    const std::string html = pageOfSources(sources);
    // Far above a linear parse even under the sanitizers; a slower one is
    // stopped at the bound instead of running on.
    const double boundSeconds = 20;
    const double start = threadCpuSeconds();
    const Json reply = PageParser::parseHtml(html, "https://page.example/", [start, boundSeconds] {
        return threadCpuSeconds() - start > boundSeconds;
    });
    const double took = threadCpuSeconds() - start;
    QVERIFY2(took < boundSeconds, qPrintable(QStringLiteral("%1 s of CPU time").arg(took)));
    QCOMPARE(QString::fromStdString(reply["code"]["error"].str()), QStringLiteral("0000"));
    const std::vector<Json> &videos = reply["data"]["videos"].items();
    QCOMPARE(videos.size(), PageParser::kMaxFormats);
    QCOMPARE(QString::fromStdString(videos.front()["url"].str()), QStringLiteral("https://media.example/v/0.mp4"));
    QCOMPARE(QString::fromStdString(videos.back()["url"].str()),
             QStringLiteral("https://media.example/v/%1.mp4").arg(PageParser::kMaxFormats - 1));
    QCOMPARE(QString::fromStdString(reply["data"]["info"]["title"].str()), QStringLiteral("Many"));
}

void TestPageParser::listedBounds_data()
{
    QTest::addColumn<Listed>("listed");
    // The figure the engine promises the program that shows the reply,
    // written here apart from the code: a bound made looser fails here.
    QTest::addColumn<int>("promised");
    QTest::addColumn<bool>("past");
    const struct
    {
        const char *name;
        Listed listed;
        int promised;
    } bounds[] = {
        {"formats", Listed::Formats, 500},
        {"images", Listed::Images, 200},
        {"subtitles", Listed::Subtitles, 200},
    };
    for (const auto &bound : bounds) {
        QTest::addRow("%s at the bound", bound.name) << bound.listed << bound.promised << false;
        QTest::addRow("%s past the bound", bound.name) << bound.listed << bound.promised << true;
    }
}

// A page that names as many media, pictures or subtitles as the reply may
// list has them all listed; one more and the last is left out.
void TestPageParser::listedBounds()
{
    QFETCH(Listed, listed);
    QFETCH(int, promised);
    QFETCH(bool, past);
    const char *pattern = nullptr;
    int bound = 0;
    switch (listed) {
    case Listed::Formats:
        pattern = "<source src=\"https://media.example/v/%d.mp4\">";
        bound = int(PageParser::kMaxFormats);
        break;
    case Listed::Images:
        pattern = "<meta property=\"og:image\" content=\"https://img.example/%d.jpg\">";
        bound = int(PageParser::kMaxListed);
        break;
    case Listed::Subtitles:
        pattern = "<track kind=\"subtitles\" srclang=\"en\" src=\"https://sub.example/%d.vtt\">";
        bound = int(PageParser::kMaxListed);
        break;
    }
    QCOMPARE(bound, promised);
    const int named = bound + (past ? 1 : 0);
    // The formats in a <video> of their own; the pictures and subtitles
    // beside one format, so that the reply is a success.
    std::string html = listed == Listed::Formats ? "<html><body><video>"
                                                 : "<html><body><video src=\"https://media.example/a.mp4\">";
    for (int i = 0; i < named; ++i)
        html += QString::asprintf(pattern, i).toStdString();
    html += "</video></body></html>";
    const Json reply = PageParser::parseHtml(html, "https://page.example/");
    QCOMPARE(QString::fromStdString(reply["code"]["error"].str()), QStringLiteral("0000"));

    QStringList addresses;
    if (listed == Listed::Formats) {
        for (const Json &video : reply["data"]["videos"].items())
            addresses << QString::fromStdString(video["url"].str());
    } else if (listed == Listed::Images) {
        for (const Json &image : reply["data"]["images"].items())
            addresses << QString::fromStdString(image.str());
    } else {
        for (const Json &subtitle : reply["data"]["subtitles"].items())
            addresses << QString::fromStdString(subtitle["url"].str());
    }
    QCOMPARE(addresses.size(), bound);
    // The first ones, in the page's order.
    const QString last = QString::asprintf(pattern, bound - 1);
    QVERIFY2(last.contains(addresses.last()), qPrintable(addresses.last()));
}

void TestPageParser::tagBound_data()
{
    QTest::addColumn<int>("promised");
    QTest::addColumn<bool>("past");
    QTest::newRow("media as the last tag read") << 1000000 << false;
    QTest::newRow("media as the first tag past the bound") << 1000000 << true;
}

// A page of more tags than the parser reads is read up to its bound: a
// media element as the last tag read is listed, one a tag later is not.
void TestPageParser::tagBound()
{
    QFETCH(int, promised);
    QFETCH(bool, past);
    QCOMPARE(PageParser::kMaxTags, size_t(promised));
    // <html> is the first tag, the <video> the last of the page.
    const size_t fillers = PageParser::kMaxTags - 2 + (past ? 1 : 0);
    std::string html = "<html>";
    html.reserve(fillers * 3 + 100);
    for (size_t i = 0; i < fillers; ++i)
        html += "<b>";
    html += "<video src=\"https://media.example/last.mp4\"></video></html>";
    const Json reply = PageParser::parseHtml(html, "https://page.example/");
    QCOMPARE(reply["data"]["videos"].items().size(), size_t(past ? 0 : 1));
}

// The parse looks at its cancel while it reads the page, not only before
// or after: once the cancel answers yes it ends with an error, asking no
// more.
void TestPageParser::cancelEndsTheParse()
{
    const std::string html = pageOfSources(50000);
    int asked = 0;
    const Json reply = PageParser::parseHtml(html, "https://page.example/", [&asked] { return ++asked == 3; });
    QCOMPARE(asked, 3);
    QCOMPARE(QString::fromStdString(reply["code"]["error"].str()), QStringLiteral("3008"));
    QVERIFY(reply["data"]["videos"].items().empty());

    // Never cancelled: asked now and then, to the end.
    asked = 0;
    const Json whole = PageParser::parseHtml(html, "https://page.example/", [&asked] {
        ++asked;
        return false;
    });
    QCOMPARE(QString::fromStdString(whole["code"]["error"].str()), QStringLiteral("0000"));
    QVERIFY2(asked >= int(100000 / PageParser::kTagsBetweenCancelChecks), qPrintable(QString::number(asked)));
}

void TestPageParser::askedKindMissing_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // empty: a download is asked for
    QTest::addColumn<QString>("ext");
    const QByteArray audio = "<audio src=\"https://media.example/song.mp3\"></audio>";
    const QByteArray video = "<video src=\"https://media.example/clip.mp4\"></video>";
    QTest::newRow("video of a page with only sound") << audio << "video" << "3011" << "";
    QTest::newRow("sound of a page with only sound") << audio << "music" << "" << "mp3";
    QTest::newRow("sound of a page with only a video") << video << "music" << "" << "mp3";
    QTest::newRow("video of a page with a video") << video << "video" << "" << "mp4";
    QTest::newRow("video of a page with both") << audio + video << "video" << "" << "mp4";
    QTest::newRow("picture of a page with only sound") << audio << "image" << "3008" << "";
}

// A kind the page does not have is told apart: a video asked of a page with
// only sound names that, so that the program can offer the sound.
void TestPageParser::askedKindMissing()
{
    QFETCH(QByteArray, media);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QFETCH(QString, ext);
    const std::string html = "<html><head><title>Song</title></head><body>" + media.toStdString() + "</body></html>";
    const Json reply = PageParser::parseHtml(html, "https://page.example/");
    QCOMPARE(QString::fromStdString(reply["code"]["error"].str()), QStringLiteral("0000"));
    const Json request =
        PageParser::downloadRequest(reply, "https://page.example/", "7", kind.toStdString(), 720, "", "/tmp");
    QCOMPARE(QString::fromStdString(request["downloadInfo"]["code"]["error"].str()), error);
    QCOMPARE(QString::fromStdString(request["ext"].str()), ext);
}

void TestPageParser::silentVideoTold_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("indexFirst");
    QTest::addColumn<bool>("ranges");
    QTest::addColumn<bool>("told"); // the reply says the video has sound
    QTest::newRow("no sound, index at the end") << false << false << true << false;
    QTest::newRow("no sound, index first") << false << true << true << false;
    QTest::newRow("sound, index at the end") << true << false << true << true;
    QTest::newRow("sound, index first") << true << true << true << true;
    // Read only up to its bound, a file whose index lies past it tells
    // nothing: it keeps the sound it is taken to have.
    QTest::newRow("no sound, no ranges, index at the end") << false << false << false << true;
    QTest::newRow("no sound, no ranges, index first") << false << true << false << false;
}

// A page's only video is read for its sound (its head, and its end where
// an MP4 keeps its index there): one without sound is told so, and the
// program then offers its video first rather than an MP3 that must fail.
void TestPageParser::silentVideoTold()
{
    QFETCH(bool, sound);
    QFETCH(bool, indexFirst);
    QFETCH(bool, ranges);
    QFETCH(bool, told);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffmpeg is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString video = dir.filePath(QStringLiteral("clip.mp4"));
    // Large enough that its head and end leave most of it unread.
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=duration=2:size=320x240:rate=25,noise=alls=60:allf=t")};
    if (sound)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=duration=2");
    args << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-q:v") << QStringLiteral("1");
    if (indexFirst)
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    args << video;
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), args), 0);
    QFile file(video);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.size() > 3 * (512 << 10), qPrintable(QString::number(bytes.size())));

    TestServer server;
    QVERIFY(server.start());
    TestServer::Route media = TestServer::Route::text(bytes, "video/mp4");
    media.supportRanges = ranges;
    server.setRoute(QStringLiteral("/clip.mp4"), media);
    server.setRoute(QStringLiteral("/page"),
                    TestServer::Route::text("<html><head><title>Clip</title></head><body><video src=\"/clip.mp4\">"
                                            "</video></body></html>",
                                            "text/html"));
    zv::EngineSettings settings;
    zv::SiteData sites;
    const PageParser::Outcome out =
        PageParser::parse(server.url(QStringLiteral("/page")).toStdString(), "", settings, sites, nullptr);
    QCOMPARE(QString::fromStdString(out.reply["code"]["error"].str()), QStringLiteral("0000"));
    const std::vector<Json> &videos = out.reply["data"]["videos"].items();
    QCOMPARE(int(videos.size()), 1);
    QCOMPARE(videos.front()["audio_exist"].boolean(true), told);
    QCOMPARE(QString::fromStdString(videos.front()["url"].str()), server.url(QStringLiteral("/clip.mp4")));
}

void TestPageParser::pageDurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("shown"); // in the download request
    QTest::newRow("whole") << "90" << qint64(90) << "01:30";
    QTest::newRow("fraction") << "3725.9" << qint64(3725) << "01:02:05";
    QTest::newRow("inf") << "inf" << qint64(0) << "";
    QTest::newRow("nan") << "nan" << qint64(0) << "";
    QTest::newRow("1e300") << "1e300" << qint64(0) << "";
    QTest::newRow("negative") << "-20" << qint64(0) << "";
    QTest::newRow("past the bound") << "100000001" << qint64(0) << "";
    QTest::newRow("at the bound") << "100000000" << qint64(100000000) << "27777:46:40";
}

// A page's duration is taken only when a media file can have it: whatever
// else the page writes leaves it unknown, never a float turned into an
// integer it does not fit.
void TestPageParser::pageDurations()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QFETCH(QString, shown);
    const Json reply = PageParser::parseHtml(pageWithDuration(text.toStdString()), "https://page.example/");
    QCOMPARE(qint64(reply["data"]["info"]["duration"].num(-1)), seconds);
    const Json request = PageParser::downloadRequest(reply, "https://page.example/", "7", "video", 720, "", "/tmp");
    QCOMPARE(QString::fromStdString(request["duration"].str()), shown);
}

void TestPageParser::probedDurations_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("seconds");
    QTest::newRow("plain") << QByteArray("12.4") << 12;
    QTest::newRow("rounded") << QByteArray("12.5") << 13;
    QTest::newRow("unknown") << QByteArray("N/A") << -1;
    QTest::newRow("inf") << QByteArray("inf") << -1;
    QTest::newRow("nan") << QByteArray("nan") << -1;
    QTest::newRow("1e300") << QByteArray("1e300") << -1;
    QTest::newRow("negative") << QByteArray("-3") << -1;
}

// What ffprobe answers is taken only when a media file can last that long.
void TestPageParser::probedDurations()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, seconds);
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    QVERIFY(writeProbe(tools.path(), "#!/bin/sh\necho '" + answer + "'\n"));
    QCOMPARE(MediaTools::duration("/nonexistent/clip.mp4", tools.path().toStdString()), seconds);
}

// An ffprobe that never answers is killed at its deadline, and so is what
// it started: nothing of it is left waiting.
void TestPageParser::probeKilledAtItsDeadline()
{
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString childFile = tools.filePath(QStringLiteral("child"));
    QVERIFY(writeProbe(tools.path(), "#!/bin/sh\nsleep 600 &\necho $! > '" + childFile.toLocal8Bit()
                                         + "'\nwait\necho 7.0\n"));
    // The deadline gives the probe time to start its child first, also on
    // a processor shared out thinly.
    const int seconds =
        MediaTools::duration("/nonexistent/clip.mp4", tools.path().toStdString(), {}, 3000 * TestEnv::timeScale());
    QCOMPARE(seconds, -1);
    QFile child(childFile);
    QVERIFY(child.open(QIODevice::ReadOnly));
    const qint64 pid = child.readAll().trimmed().toLongLong();
    QVERIFY(pid > 0);
    const auto cleanUp = qScopeGuard([pid] { ::kill(pid_t(pid), SIGKILL); });
    QTRY_VERIFY(processEnded(pid));

    // Stopped from outside (the engine's quit) before its deadline, once
    // the probe has started its child.
    child.close();
    QVERIFY(QFile::remove(childFile));
    std::atomic<bool> stop{false};
    std::thread stopper([&stop, childFile] {
        for (int waited = 0; !QFileInfo(childFile).size() && waited < 600000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop = true;
    });
    QCOMPARE(MediaTools::duration("/nonexistent/clip.mp4", tools.path().toStdString(),
                                  [&stop] { return stop.load(); }, 600000),
             -1);
    stopper.join();
    child.close();
    QVERIFY(child.open(QIODevice::ReadOnly));
    const qint64 second = child.readAll().trimmed().toLongLong();
    const auto cleanUpSecond = qScopeGuard([second] { ::kill(pid_t(second), SIGKILL); });
    QTRY_VERIFY(processEnded(second));
}

void TestPageParser::probeThatClosesItsOutput_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<int>("seconds");
    QTest::newRow("then ends with its answer") << QByteArray("exit 0") << 7;
    QTest::newRow("then fails") << QByteArray("exit 3") << -1;
}

// An ffprobe may close its output before it ends: its answer counts once
// it has ended, and only when it ends well.
void TestPageParser::probeThatClosesItsOutput()
{
    QFETCH(QByteArray, ending);
    QFETCH(int, seconds);
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    QVERIFY(writeProbe(tools.path(), "#!/bin/sh\necho 7.0\nexec >&-\nsleep 0.1\n" + ending + "\n"));
    QCOMPARE(MediaTools::duration("/nonexistent/clip.mp4", tools.path().toStdString()), seconds);
}

void TestPageParser::probeTreeEnded_data()
{
    QTest::addColumn<bool>("outputClosed"); // the probe closes its output before it sleeps
    QTest::addColumn<bool>("stoppedFromOutside"); // else its deadline passes
    QTest::newRow("deadline, output open") << false << false;
    QTest::newRow("deadline, output closed") << true << false;
    QTest::newRow("stopped, output open") << false << true;
    QTest::newRow("stopped, output closed") << true << true;
}

// An ffprobe that never answers, with a child in a session of its own and
// an orphan of a child that has ended: at its deadline, or when stopped,
// all of them end, whether or not it has closed its output.
void TestPageParser::probeTreeEnded()
{
    QFETCH(bool, outputClosed);
    QFETCH(bool, stoppedFromOutside);
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QByteArray dir = tools.path().toLocal8Bit();
    QVERIFY(writeProbe(tools.path(), "#!/bin/sh\n"
                                     "setsid sleep 600 </dev/null >/dev/null 2>&1 &\n"
                                     "echo $! > '" + dir + "/session'\n"
                                     "setsid sh -c 'sleep 600 </dev/null >/dev/null 2>&1 & echo $! > \"$0\"' '"
                                     + dir + "/orphan'\n"
                                     "echo $$ > '" + dir + "/probe'\n"
                                     + (outputClosed ? "exec >&-\n" : "")
                                     + "touch '" + dir + "/ready'\n"
                                     "exec sleep 600\n"));
    const QString ready = tools.filePath(QStringLiteral("ready"));
    QList<qint64> started;
    const auto cleanUp = qScopeGuard([&started] {
        for (const qint64 pid : started)
            ::kill(pid_t(pid), SIGKILL);
    });
    const auto readPids = [&tools, &started] {
        for (const char *name : {"probe", "session", "orphan"}) {
            QFile file(tools.filePath(QLatin1String(name)));
            const qint64 pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
            if (pid > 0 && !started.contains(pid))
                started << pid;
        }
    };
    // Everything has started before the probe is stopped or its deadline
    // is looked at: the first ask whether to stop waits for it (bounded, in
    // case the probe never gets there). The stop comes at the next ask,
    // after a closed output has been read.
    std::atomic<bool> stop{false};
    std::atomic<int> asks{0};
    const auto stopped = [&ready, &stop, &asks, stoppedFromOutside] {
        for (int i = 0; i < 6000 && !QFileInfo::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return (stoppedFromOutside && ++asks > 1) || stop.load();
    };
    std::future<int> seconds = std::async(std::launch::async, [&tools, &stopped, stoppedFromOutside] {
        return MediaTools::duration("/nonexistent/clip.mp4", tools.path().toStdString(), stopped,
                                    stoppedFromOutside ? 600000 : 300);
    });
    // The probe never ends by itself: the call's return is what shows the
    // deadline or the stop held. The wait here only keeps a call that
    // holds on from holding the suite.
    const bool returned = seconds.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    readPids();
    if (!returned) {
        stop = true;
        for (const qint64 pid : started)
            ::kill(pid_t(pid), SIGKILL);
    }
    QCOMPARE(seconds.get(), -1);
    QVERIFY2(returned, "the probe was waited for past its deadline or stop");
    QCOMPARE(started.size(), 3);
    for (const qint64 pid : started)
        QTRY_VERIFY2(processEnded(pid), qPrintable(QString::number(pid)));
}

// A subtitle cue at a time no media reaches gets a stamp at the bound, not
// one made of an overflowed integer.
void TestPageParser::lyricsOfAnEndlessCue()
{
    const std::string lyrics = MediaTools::subtitleToLyrics(
        "WEBVTT\n\n99999999999999999999:00:00.000 --> 99999999999999999999:00:01.000\nToo late\n\n"
        "00:00:01.500 --> 00:00:02.000\nIn time\n");
    const QString text = QString::fromStdString(lyrics);
    QVERIFY2(text.contains(QStringLiteral("]Too late\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("[00:01.50]In time\n")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1Char('-')), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestPageParser)
#include "tst_page_parser.moc"
