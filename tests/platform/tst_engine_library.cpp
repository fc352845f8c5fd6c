#include "platform/engine/zarovudoridera.h"
#include "tests/support/ForwardProxy.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestServer.h"

#include <QHostInfo>
#include <QtTest>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>

#include <sys/stat.h>

// Drives the engine library through its C interface, as the wrapper does,
// and checks files and callbacks against a local server.
namespace {

struct Event
{
    QString kind; // begin, progress, done, operate, parse, remote, convert, lyrics, search
    int id = 0;
    int a = 0;
    qint64 b = 0;
    qint64 c = 0;
    QString text;
    qint64 atMs = 0;
    bool onMainThread = false;
};

QMutex g_mutex;
QList<Event> g_events;
QElapsedTimer g_clock;
QThread *g_mainThread = nullptr;

void record(Event e)
{
    e.atMs = g_clock.elapsed();
    e.onMainThread = QThread::currentThread() == g_mainThread;
    QMutexLocker locker(&g_mutex);
    g_events.append(e);
}

void cbProgress(int id, int threadIdx, int64_t total, int64_t, int64_t downloaded, int)
{
    record({QStringLiteral("progress"), id, threadIdx, total, downloaded, QString()});
}
void cbBegin(int id, int code, int64_t total) { record({QStringLiteral("begin"), id, code, total, 0, QString()}); }
void cbDone(int id, int threadIdx) { record({QStringLiteral("done"), id, threadIdx, 0, 0, QString()}); }
void cbOperate(int id, int code) { record({QStringLiteral("operate"), id, code, 0, 0, QString()}); }
void cbParse(int id, int code, const char *text)
{
    record({QStringLiteral("parse"), id, code, 0, 0, QString::fromUtf8(text)});
}
void cbRemote(int id, int code, const char *text)
{
    record({QStringLiteral("remote"), id, code, 0, 0, QString::fromUtf8(text)});
}
void cbSearch(int id, int code, const char *text)
{
    record({QStringLiteral("search"), id, code, 0, 0, QString::fromUtf8(text)});
}
void cbConvert(int id, int type, int progress) { record({QStringLiteral("convert"), id, type, progress, 0, QString()}); }
void cbLyrics(int id, const char *text) { record({QStringLiteral("lyrics"), id, 0, 0, 0, QString::fromUtf8(text)}); }
void cbAssociate(int id, const char *text) { record({QStringLiteral("associate"), id, 0, 0, 0, QString::fromUtf8(text)}); }

QList<Event> eventsOf(int id, const QString &kind = QString())
{
    QMutexLocker locker(&g_mutex);
    QList<Event> out;
    for (const Event &e : g_events) {
        if (e.id == id && (kind.isEmpty() || e.kind == kind))
            out.append(e);
    }
    return out;
}

bool hasEvent(int id, const QString &kind, int a)
{
    for (const Event &e : eventsOf(id, kind)) {
        if (e.a == a)
            return true;
    }
    return false;
}

QByteArray aesEncrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain)
{
    QByteArray out(plain.size() + 32, '\0');
    int n1 = 0, n2 = 0;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(iv.constData()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n1,
                      reinterpret_cast<const unsigned char *>(plain.constData()), plain.size());
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n1 + n2);
    return out;
}

// The frames of an MP3 file as their headers state them: each frame's bit
// rate in kbit/s, in order, and the tag of the first frame's Xing/Info
// header ("Xing" when the encoder's rate varied, "Info" when constant).
// Reads MPEG-1 layer III only, which the engine writes from a 44.1 kHz
// source; an empty list when the frames do not follow each other.
QList<int> mp3FrameRates(const QByteArray &bytes, QByteArray *firstTag)
{
    static const int rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int sampleRates[] = {44100, 48000, 32000};
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    int at = 0;
    if (bytes.startsWith("ID3") && bytes.size() >= 10)
        at = 10 + (b[6] << 21 | b[7] << 14 | b[8] << 7 | b[9]);
    QList<int> out;
    while (at + 4 <= bytes.size()) {
        const uchar *h = b + at;
        const int rateIndex = h[2] >> 4;
        const int sampleIndex = (h[2] >> 2) & 3;
        // Sync, MPEG-1, layer III; a sound rate and sample rate.
        if (h[0] != 0xFF || (h[1] & 0xFE) != 0xFA || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3)
            return {};
        if (out.isEmpty() && firstTag) {
            const int sideInfo = ((h[3] >> 6) & 3) == 3 ? 17 : 32;
            *firstTag = bytes.mid(at + 4 + sideInfo, 4);
        }
        out.append(rates[rateIndex]);
        at += 144 * rates[rateIndex] * 1000 / sampleRates[sampleIndex] + ((h[2] >> 1) & 1);
    }
    return out;
}

// The engine's settings for these tests: short time-outs.
const QByteArray kEngineSettings = R"({"connections":4,"connectTimeoutMs":2000,"lowSpeedTimeS":3,"retries":3,
                                      "pictureTimeoutMs":6000,"pictureLowSpeedTimeS":1})";
// For cases that judge something other than time: bounds of a minute,
// which a loaded machine (or the sanitizers) does not reach first.
const QByteArray kRoomySettings = R"({"connections":4,"connectTimeoutMs":20000,"lowSpeedTimeS":60,"retries":3,
                                     "pictureTimeoutMs":60000,"pictureLowSpeedTimeS":60})";

} // namespace

class TestEngineLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rangedDownloadIsIdentical();
    void pauseKeepsDataAndResumeSendsRange();
    void resumeWhilePausingContinues();
    void cancelLeavesNoFile();
    void newTaskWaitsForTheCancelledOneOnItsFile_data();
    void newTaskWaitsForTheCancelledOneOnItsFile();
    void failureAfterPauseKeepsRecord();
    void mediaTasksWaitForASlot();
    void plainTransfersCappedPerHost();
    void failures_data();
    void failures();
    void streamWithoutLengthIsLive();
    void droppedConnectionResumes();
    void hlsSegmentsJoinedAndDecrypted();
    void hlsFileNeverFollowed();
    void liveHlsStopsWithDone();
    void speedUpAddsConnections();
    void videoAndAudioMerged();
    void pageFormats_data();
    void pageFormats();
    void quitEndsAParseUnderWay();
    void remoteRequestAnswersDownloadRequest();
    void songRecordedAtTheRateAskedFor_data();
    void songRecordedAtTheRateAskedFor();
    void audioConvertedToMp3_data();
    void audioConvertedToMp3();
    void lrcSavePathGetsLyrics();
    void siteDataDrivesQueries();
    void cookiesStayWithTheirOrigin_data();
    void cookiesStayWithTheirOrigin();
    void hlsLocalAddressesRefused_data();
    void hlsLocalAddressesRefused();
    void disguisedPlaylistConversionFails();
    void silentVideoAsMp3Fails();
    void sizeBeyondFreeSpaceRefused_data();
    void sizeBeyondFreeSpaceRefused();
    void targetDurationClamped_data();
    void targetDurationClamped();
    void hugeListNumbersStayInRange();
    void ignoredRangeRestartsFromZero_data();
    void ignoredRangeRestartsFromZero();
    void tinyHlsSegmentsThrottleProgress();
    void picturesOnlyFromPublicOrOwnOrigins_data();
    void picturesOnlyFromPublicOrOwnOrigins();
    void pictureTransfersBounded_data();
    void pictureTransfersBounded();
    void pictureTimeCountsFromTheStart_data();
    void pictureTimeCountsFromTheStart();
    void pictureReachesItsNameOnlyWhole_data();
    void pictureReachesItsNameOnlyWhole();
    void picturesIntoOneFileKeepEachOthersWork_data();
    void picturesIntoOneFileKeepEachOthersWork();
    void partFileNeverFollowed_data();
    void partFileNeverFollowed();
    void proxiedPicturesJudgedAsSent_data();
    void proxiedPicturesJudgedAsSent();

private:
    int download(const QString &url, const QString &path, int flags = 2, int quality = 0,
                 const QByteArray &extra = QByteArray());
    QJsonObject waitForJson(int id, const QString &kind);
    QString writeLocal(const QString &name, const QByteArray &bytes);
    bool laterTransferDone(const QString &url);
    QString makeLocalMp3Stream(const QString &name);
    int downloadPicture(const QString &url, const QString &path);
    // Writes the engine's engine.json and has it read again; the tasks
    // that start afterwards use it.
    void configureEngine(const QByteArray &settings);
    // Waits until the task has ended, done or failed; its time in ms.
    qint64 waitForEnd(int id, qint64 startedMs);

    TestServer m_server;
    // Stands for a service on this machine that a page must not make the
    // engine fetch pictures from.
    TestServer m_other;
    QLibrary m_lib;
    QTemporaryDir m_dir;
    decltype(&::downloadFile) m_downloadFile = nullptr;
    decltype(&::pauseDownload) m_pause = nullptr;
    decltype(&::goonDownload) m_resume = nullptr;
    decltype(&::cancelDownoad) m_cancel = nullptr;
    decltype(&::stopDownload) m_stop = nullptr;
    decltype(&::parseUtubedlUrl) m_parse = nullptr;
    decltype(&::requestFromRemoteWwebServer) m_remote = nullptr;
    decltype(&::terminationAll) m_terminate = nullptr;
};

void TestEngineLibrary::initTestCase()
{
    g_clock.start();
    g_mainThread = QThread::currentThread();
    QVERIFY(m_server.start());
    QVERIFY(m_other.start());
    QVERIFY(m_dir.isValid());
    m_lib.setFileName(TestEnv::binDir() + QStringLiteral("/libzarovudoridera.so"));
    QVERIFY2(m_lib.load(), qPrintable(m_lib.errorString()));
    m_downloadFile = reinterpret_cast<decltype(m_downloadFile)>(m_lib.resolve("downloadFile"));
    m_pause = reinterpret_cast<decltype(m_pause)>(m_lib.resolve("pauseDownload"));
    m_resume = reinterpret_cast<decltype(m_resume)>(m_lib.resolve("goonDownload"));
    m_cancel = reinterpret_cast<decltype(m_cancel)>(m_lib.resolve("cancelDownoad"));
    m_stop = reinterpret_cast<decltype(m_stop)>(m_lib.resolve("stopDownload"));
    m_parse = reinterpret_cast<decltype(m_parse)>(m_lib.resolve("parseUtubedlUrl"));
    m_remote = reinterpret_cast<decltype(m_remote)>(m_lib.resolve("requestFromRemoteWwebServer"));
    m_terminate = reinterpret_cast<decltype(m_terminate)>(m_lib.resolve("terminationAll"));
    QVERIFY(m_downloadFile && m_pause && m_resume && m_cancel && m_stop && m_parse && m_remote && m_terminate);

    reinterpret_cast<decltype(&::setDownloadingCallback)>(m_lib.resolve("setDownloadingCallback"))(cbProgress);
    reinterpret_cast<decltype(&::setDownloadBeginCallback)>(m_lib.resolve("setDownloadBeginCallback"))(cbBegin);
    reinterpret_cast<decltype(&::setDownloadDoneCallback)>(m_lib.resolve("setDownloadDoneCallback"))(cbDone);
    reinterpret_cast<decltype(&::setDownloadOperateStateCallback)>(m_lib.resolve("setDownloadOperateStateCallback"))(cbOperate);
    reinterpret_cast<decltype(&::setParseUtubedlUrlCallback)>(m_lib.resolve("setParseUtubedlUrlCallback"))(cbParse);
    reinterpret_cast<decltype(&::setRequestFromRemoteWwebServerCallback)>(
        m_lib.resolve("setRequestFromRemoteWwebServerCallback"))(cbRemote);
    reinterpret_cast<decltype(&::setSearchResultCallback)>(m_lib.resolve("setSearchResultCallback"))(cbSearch);
    reinterpret_cast<decltype(&::setConvertProgressCallback)>(m_lib.resolve("setConvertProgressCallback"))(cbConvert);
    reinterpret_cast<decltype(&::setConvertSubtitleToLyricsCallback)>(
        m_lib.resolve("setConvertSubtitleToLyricsCallback"))(cbLyrics);
    reinterpret_cast<decltype(&::setAssociateCallback)>(m_lib.resolve("setAssociateCallback"))(cbAssociate);

    // The engine's data folder: short time-outs, and one site that needs
    // a log-in.
    const QString data = m_dir.path() + QStringLiteral("/appdata/");
    QVERIFY(QDir().mkpath(data + QStringLiteral(".link/results")));
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(data + QStringLiteral(".link/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("sites.json"),
          R"({"sites":[{"name":"Vidhost","hosts":["vidhost.test"],"list":["/playlist"],"inList":["list="],
              "loginCookies":["SID"],"loginUrl":"https://vidhost.test/login","loginRequired":true}]})");
    write(QStringLiteral("suggest.json"), R"(["cats","cat videos","dogs"])");
    write(QStringLiteral("search.json"), R"({"https://vidhost.test/search?q=cats":"results/cats.json"})");
    write(QStringLiteral("results/cats.json"), R"({"items":[1,2]})");
    configureEngine(kEngineSettings);
}

void TestEngineLibrary::configureEngine(const QByteArray &settings)
{
    const QString data = m_dir.path() + QStringLiteral("/appdata/");
    QFile f(data + QStringLiteral(".link/engine.json"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(settings);
    f.close();
    reinterpret_cast<decltype(&::checkUpdateYoutbueDl)>(m_lib.resolve("checkUpdateYoutbueDl"))(
        (data + QStringLiteral("\"") + TestEnv::binDir() + QStringLiteral("/python3.zip")).toLocal8Bit().constData());
}

void TestEngineLibrary::cleanupTestCase()
{
    // Every thread is joined; nothing may call back afterwards.
    m_terminate();
    QMutexLocker locker(&g_mutex);
    const int before = g_events.size();
    locker.unlock();
    QTest::qWait(200);
    locker.relock();
    QCOMPARE(g_events.size(), before);
}

int TestEngineLibrary::download(const QString &url, const QString &path, int flags, int quality,
                                const QByteArray &extra)
{
    char buffer[ZV_SAVE_PATH_BUFFER] = {};
    const QByteArray p = path.toLocal8Bit();
    std::memcpy(buffer, p.constData(), static_cast<size_t>(p.size()));
    return m_downloadFile(url.toUtf8().constData(), buffer, false, flags, quality, extra.constData());
}

int TestEngineLibrary::downloadPicture(const QString &url, const QString &path)
{
    return download(url, path, 0, 0, R"({"picture":{"origins":[")" + m_server.baseUrl().toUtf8() + R"("]}})");
}

qint64 TestEngineLibrary::waitForEnd(int id, qint64 startedMs)
{
    auto ended = [id] {
        return hasEvent(id, QStringLiteral("done"), -1) || hasEvent(id, QStringLiteral("operate"), 64);
    };
    QElapsedTimer t;
    t.start();
    while (!ended() && t.elapsed() < 30000 * TestEnv::timeScale())
        QTest::qWait(20);
    QList<Event> events = eventsOf(id, QStringLiteral("done"));
    events += eventsOf(id, QStringLiteral("operate"));
    return events.isEmpty() ? -1 : events.last().atMs - startedMs;
}

QJsonObject TestEngineLibrary::waitForJson(int id, const QString &kind)
{
    QElapsedTimer t;
    t.start();
    while (eventsOf(id, kind).isEmpty() && t.elapsed() < 10000)
        QTest::qWait(20);
    const QList<Event> events = eventsOf(id, kind);
    if (events.isEmpty())
        return QJsonObject();
    return QJsonDocument::fromJson(events.first().text.toUtf8()).object();
}

void TestEngineLibrary::rangedDownloadIsIdentical()
{
    const qint64 size = 6 * 1024 * 1024 + 12345;
    m_server.setRoute(QStringLiteral("/big.bin"), TestServer::Route::generated(size, 8 * 1024 * 1024));
    const QString path = m_dir.filePath(QStringLiteral("big.bin"));
    const int id = download(m_server.url(QStringLiteral("/big.bin")), path);
    QVERIFY(id >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 15000);

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), size);
    QVERIFY(f.readAll() == TestServer::patternData(0, size));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));

    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QCOMPARE(begins.size(), 1);
    QCOMPARE(begins.first().a, 200);
    QCOMPARE(begins.first().b, size);

    // Four connections, each ending with its own done before the file's.
    const auto requests = m_server.requests(QStringLiteral("/big.bin"));
    QCOMPARE(requests.size(), 4);
    int ranged = 0;
    for (const auto &r : requests)
        ranged += r.header("Range").isEmpty() ? 0 : 1;
    QCOMPARE(ranged, 3);
    const QList<Event> dones = eventsOf(id, QStringLiteral("done"));
    QCOMPARE(dones.size(), 5);
    QCOMPARE(dones.last().a, -1);

    // Callbacks come from engine threads, throttled at the source.
    const QList<Event> all = eventsOf(id);
    for (const Event &e : all)
        QVERIFY(!e.onMainThread);
    const QList<Event> progress = eventsOf(id, QStringLiteral("progress"));
    QVERIFY(!progress.isEmpty());
    for (int i = 10; i < progress.size(); ++i)
        QVERIFY2(progress.at(i).atMs - progress.at(i - 10).atMs >= 900, "more than 10 progress reports a second");
}

void TestEngineLibrary::pauseKeepsDataAndResumeSendsRange()
{
    const qint64 size = 1500 * 1024;
    m_server.setRoute(QStringLiteral("/slow.bin"), TestServer::Route::generated(size, 600 * 1024));
    const QString path = m_dir.filePath(QStringLiteral("slow.bin"));
    const int id = download(m_server.url(QStringLiteral("/slow.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 200 * 1024, 5000);
    m_pause(id);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 2), 5000);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(path + QStringLiteral(".rec")));
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));

    m_server.clearLog();
    m_resume(id);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
    const auto requests = m_server.requests(QStringLiteral("/slow.bin"));
    QCOMPARE(requests.size(), 1);
    const QByteArray range = requests.first().header("Range");
    QVERIFY2(range.startsWith("bytes=") && range.mid(6).split('-').value(0).toLongLong() > 0, range.constData());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == TestServer::patternData(0, size));
    QCOMPARE(eventsOf(id, QStringLiteral("begin")).size(), 1);

    // A new task for a paused file (after a restart) continues it as well.
    const QString path2 = m_dir.filePath(QStringLiteral("slow2.bin"));
    const int first = download(m_server.url(QStringLiteral("/slow.bin")), path2);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path2).size() > 200 * 1024, 5000);
    m_pause(first);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(first, QStringLiteral("operate"), 2), 5000);
    m_server.clearLog();
    const int second = download(m_server.url(QStringLiteral("/slow.bin")), path2);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(second, QStringLiteral("done"), -1), 10000);
    const QByteArray range2 = m_server.requests(QStringLiteral("/slow.bin")).first().header("Range");
    QVERIFY2(range2.mid(6).split('-').value(0).toLongLong() > 0, range2.constData());
    QFile f2(path2);
    QVERIFY(f2.open(QIODevice::ReadOnly));
    QVERIFY(f2.readAll() == TestServer::patternData(0, size));
    QVERIFY(!QFile::exists(path2 + QStringLiteral(".rec")));
}

void TestEngineLibrary::resumeWhilePausingContinues()
{
    // A resume right after a pause, before the transfer has stopped: the
    // task goes on once the pause has settled.
    const qint64 size = 600 * 1024;
    m_server.setRoute(QStringLiteral("/quick-resume.bin"), TestServer::Route::generated(size, 300 * 1024));
    const QString path = m_dir.filePath(QStringLiteral("quick-resume.bin"));
    const int id = download(m_server.url(QStringLiteral("/quick-resume.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 5000);
    m_pause(id);
    m_resume(id);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 15000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == TestServer::patternData(0, size));
}

void TestEngineLibrary::cancelLeavesNoFile()
{
    m_server.setRoute(QStringLiteral("/cancel.bin"), TestServer::Route::generated(3 * 1024 * 1024, 500 * 1024));
    const QString path = m_dir.filePath(QStringLiteral("cancel.bin"));
    const int id = download(m_server.url(QStringLiteral("/cancel.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).exists() && QFileInfo(path).size() > 0, 5000);
    m_cancel(id);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path) && !QFile::exists(path + QStringLiteral(".rec")), 5000);
    m_server.setRoute(QStringLiteral("/later.bin"), TestServer::Route::text("later"));
    QVERIFY(laterTransferDone(m_server.url(QStringLiteral("/later.bin"))));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));

    // A paused task cancelled later removes its kept data too.
    const int id2 = download(m_server.url(QStringLiteral("/cancel.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 5000);
    m_pause(id2);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + QStringLiteral(".rec")), 5000);
    m_cancel(id2);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path) && !QFile::exists(path + QStringLiteral(".rec")), 5000);
}

void TestEngineLibrary::newTaskWaitsForTheCancelledOneOnItsFile_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("media") << 2;
    QTest::newRow("plain") << 0;
}

void TestEngineLibrary::newTaskWaitsForTheCancelledOneOnItsFile()
{
    // A cancelled task removes its file once its thread notices the cancel
    // (a stalled transfer: up to a second later). A new task for the same
    // file, started at once, must not be writing it by then.
    QFETCH(int, flags);
    const QString held = QStringLiteral("/held-%1.bin").arg(flags);
    const QString fresh = QStringLiteral("/fresh-%1.bin").arg(flags);
    m_server.setRoute(held, TestServer::Route::stalled());
    TestServer::Route answer = TestServer::Route::text("fresh", "application/octet-stream");
    // Later than the cancelled task's end, had the new one begun at once.
    answer.delayMs = 1500;
    m_server.setRoute(fresh, answer);
    const QString path = m_dir.filePath(QStringLiteral("held-%1.bin").arg(flags));
    const int old = download(m_server.url(held), path, flags);
    QVERIFY(m_server.waitForRequests(held, 1));
    m_cancel(old);
    const int again = download(m_server.url(fresh), path, flags);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(again, QStringLiteral("done"), -1), 10000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("fresh"));
}

void TestEngineLibrary::failureAfterPauseKeepsRecord()
{
    // A resume that fails (the server is away for a moment) keeps what a
    // pause recorded: a later task continues it instead of starting over.
    const qint64 size = 1500 * 1024;
    m_server.setRoute(QStringLiteral("/away.bin"), TestServer::Route::generated(size, 600 * 1024));
    const QString path = m_dir.filePath(QStringLiteral("away.bin"));
    const int id = download(m_server.url(QStringLiteral("/away.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 200 * 1024, 5000);
    m_pause(id);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 2), 5000);
    m_server.setRoute(QStringLiteral("/away.bin"), TestServer::Route::text("gone", "text/plain", 503));
    m_resume(id);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 64), 5000);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(path + QStringLiteral(".rec")));

    m_server.setRoute(QStringLiteral("/away.bin"), TestServer::Route::generated(size));
    m_server.clearLog();
    const int again = download(m_server.url(QStringLiteral("/away.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(again, QStringLiteral("done"), -1), 10000);
    const QByteArray range = m_server.requests(QStringLiteral("/away.bin")).first().header("Range");
    QVERIFY2(range.mid(6).split('-').value(0).toLongLong() > 0, range.constData());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == TestServer::patternData(0, size));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
}

void TestEngineLibrary::mediaTasksWaitForASlot()
{
    auto setTasks = reinterpret_cast<decltype(&::setDownloadTask)>(m_lib.resolve("setDownloadTask"));
    setTasks(1);
    m_server.setRoute(QStringLiteral("/q1.bin"), TestServer::Route::generated(300 * 1024, 600 * 1024));
    m_server.setRoute(QStringLiteral("/q2.bin"), TestServer::Route::generated(1000));
    m_server.setRoute(QStringLiteral("/plain.bin"), TestServer::Route::generated(1000));
    const int first = download(m_server.url(QStringLiteral("/q1.bin")), m_dir.filePath(QStringLiteral("q1.bin")));
    const int second = download(m_server.url(QStringLiteral("/q2.bin")), m_dir.filePath(QStringLiteral("q2.bin")));
    // Plain files (flags 0) never wait for a media slot.
    const int plain = download(m_server.url(QStringLiteral("/plain.bin")), m_dir.filePath(QStringLiteral("plain.bin")), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(plain, QStringLiteral("done"), -1), 5000);
    QVERIFY(!hasEvent(first, QStringLiteral("done"), -1));
    QCOMPARE(m_server.requestCount(QStringLiteral("/q2.bin")), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(second, QStringLiteral("done"), -1), 10000);
    const qint64 firstDone = eventsOf(first, QStringLiteral("done")).last().atMs;
    QVERIFY(eventsOf(second, QStringLiteral("begin")).first().atMs >= firstDone);
    setTasks(3);
}

void TestEngineLibrary::plainTransfersCappedPerHost()
{
    // Ten plain files from one host: eight run, the rest wait in order, and
    // a cancelled waiting one never reaches the server.
    TestServer::Route slow = TestServer::Route::text("thumbnail", "image/jpeg");
    // Long enough that none ends while the case reads which reached the
    // server, on a busy machine too.
    slow.delayMs = 1500;
    QList<int> ids;
    for (int i = 0; i < 10; ++i) {
        const QString path = QStringLiteral("/cap/%1.jpg").arg(i);
        m_server.setRoute(path, slow);
        ids.append(download(m_server.url(path), m_dir.filePath(QStringLiteral("cap%1.jpg").arg(i)), 0));
    }
    auto received = [this] {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += m_server.requestCount(QStringLiteral("/cap/%1.jpg").arg(i));
        return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(received(), 8, 5000);
    // A local file has a host of its own, so it does not wait: started after
    // the ten, it is done before the first eight are answered.
    const QString local = writeLocal(QStringLiteral("cap-later.bin"), "later");
    QVERIFY(laterTransferDone(QUrl::fromLocalFile(local).toString()));
    QCOMPARE(received(), 8);
    QCOMPARE(m_server.requestCount(QStringLiteral("/cap/8.jpg")), 0);
    m_cancel(ids.last());

    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(ids.at(8), QStringLiteral("done"), -1), 10000);
    for (int i = 0; i < 9; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(ids.at(i), QStringLiteral("done"), -1), 5000);
        QCOMPARE(QFile(m_dir.filePath(QStringLiteral("cap%1.jpg").arg(i))).size(), qint64(9));
    }
    // The ninth began only after one of the first eight had finished.
    qint64 firstDone = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 8; ++i)
        firstDone = std::min(firstDone, eventsOf(ids.at(i), QStringLiteral("done")).first().atMs);
    QVERIFY(eventsOf(ids.at(8), QStringLiteral("begin")).first().atMs >= firstDone);
    // A transfer from the same host, started after every slot came free.
    m_server.setRoute(QStringLiteral("/later.bin"), TestServer::Route::text("later"));
    QVERIFY(laterTransferDone(m_server.url(QStringLiteral("/later.bin"))));
    QCOMPARE(m_server.requestCount(QStringLiteral("/cap/9.jpg")), 0);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("cap9.jpg"))));
}

void TestEngineLibrary::failures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("beginCode");
    QTest::newRow("404") << QStringLiteral("/missing") << 404;
    QTest::newRow("403 without length") << QStringLiteral("/forbidden-stream") << 10403;
    QTest::newRow("closed port") << QStringLiteral("http://127.0.0.1:1/file.bin") << 7;
    QTest::newRow("unwritable path") << QStringLiteral("/ok.bin") << 98;
    QTest::newRow("redirect to a local file") << QStringLiteral("/to-local") << 1; // unsupported protocol
}

void TestEngineLibrary::failures()
{
    QFETCH(QString, url);
    QFETCH(int, beginCode);
    TestServer::Route forbidden = TestServer::Route::text("no", "text/plain", 403);
    forbidden.noLength = true;
    m_server.setRoute(QStringLiteral("/forbidden-stream"), forbidden);
    m_server.setRoute(QStringLiteral("/ok.bin"), TestServer::Route::text("data"));
    TestServer::Route toLocal = TestServer::Route::text("", "text/plain", 302);
    const QString local = writeLocal(QStringLiteral("local.bin"), "PRIVATE");
    toLocal.headers.append(qMakePair(QByteArray("Location"), QUrl::fromLocalFile(local).toEncoded()));
    m_server.setRoute(QStringLiteral("/to-local"), toLocal);
    const QString full = url.startsWith(QLatin1Char('/')) ? m_server.url(url) : url;
    const QString path = beginCode == 98 ? QStringLiteral("/nonexistent-dir/x/file.bin")
                                         : m_dir.filePath(QStringLiteral("fail.bin"));
    const int id = download(full, path);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 64), 10000);
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QCOMPARE(begins.size(), 1);
    QCOMPARE(begins.first().a, beginCode);
    m_server.setRoute(QStringLiteral("/later.bin"), TestServer::Route::text("later"));
    QVERIFY(laterTransferDone(m_server.url(QStringLiteral("/later.bin"))));
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
    QVERIFY(!QFile::exists(path)); // a failed task leaves nothing behind
}

void TestEngineLibrary::streamWithoutLengthIsLive()
{
    TestServer::Route stream = TestServer::Route::text(TestServer::patternData(0, 300000), "video/mp2t");
    stream.noLength = true;
    m_server.setRoute(QStringLiteral("/live.ts"), stream);
    const QString path = m_dir.filePath(QStringLiteral("live.ts"));
    const int id = download(m_server.url(QStringLiteral("/live.ts")), path);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QCOMPARE(begins.size(), 1);
    QCOMPARE(begins.first().a, 10200);
    QCOMPARE(begins.first().b, qint64(-1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == TestServer::patternData(0, 300000));
}

void TestEngineLibrary::droppedConnectionResumes()
{
    // The first answer breaks off; the retry asks for the rest by range.
    const qint64 size = 400000;
    int calls = 0;
    QMutex callsMutex;
    m_server.setHandler(QStringLiteral("/drop.bin"), [&](const TestServer::Request &) {
        TestServer::Route r = TestServer::Route::generated(size);
        QMutexLocker locker(&callsMutex);
        if (calls++ == 0)
            r.closeAfterBytes = 100000;
        return r;
    });
    const QString path = m_dir.filePath(QStringLiteral("drop.bin"));
    const int id = download(m_server.url(QStringLiteral("/drop.bin")), path);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
    const auto requests = m_server.requests(QStringLiteral("/drop.bin"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).header("Range"), QByteArray("bytes=100000-399999"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == TestServer::patternData(0, size));
}

void TestEngineLibrary::hlsSegmentsJoinedAndDecrypted()
{
    const QByteArray seg0 = TestServer::patternData(0, 5000);
    const QByteArray seg1 = TestServer::patternData(5000, 7001);
    const QByteArray seg2 = TestServer::patternData(12001, 3000);
    const QByteArray key = "0123456789abcdef";
    const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    m_server.setRoute(QStringLiteral("/hls/master.m3u8"),
                      TestServer::Route::text("#EXTM3U\n"
                                              "#EXT-X-STREAM-INF:BANDWIDTH=500000,RESOLUTION=640x360\nlow/index.m3u8\n"
                                              "#EXT-X-STREAM-INF:BANDWIDTH=1500000,RESOLUTION=1280x720\nhigh/index.m3u8\n",
                                              "application/vnd.apple.mpegurl"));
    m_server.setRoute(QStringLiteral("/hls/high/index.m3u8"),
                      TestServer::Route::text("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"
                                              "#EXTINF:2,\ns0.ts\n"
                                              "#EXT-X-KEY:METHOD=AES-128,URI=\"/hls/key.bin\",IV=0x000102030405060708090a0b0c0d0e0f\n"
                                              "#EXTINF:2,\ns1.ts\n"
                                              "#EXT-X-KEY:METHOD=NONE\n#EXTINF:2,\ns2.ts\n#EXT-X-ENDLIST\n",
                                              "application/vnd.apple.mpegurl"));
    m_server.setRoute(QStringLiteral("/hls/high/s0.ts"), TestServer::Route::text(seg0, "video/mp2t"));
    m_server.setRoute(QStringLiteral("/hls/high/s1.ts"), TestServer::Route::text(aesEncrypt(key, iv, seg1), "video/mp2t"));
    m_server.setRoute(QStringLiteral("/hls/high/s2.ts"), TestServer::Route::text(seg2, "video/mp2t"));
    m_server.setRoute(QStringLiteral("/hls/key.bin"), TestServer::Route::text(key, "application/octet-stream"));

    const QString path = m_dir.filePath(QStringLiteral("stream.ts"));
    const int id = download(m_server.url(QStringLiteral("/hls/master.m3u8")), path, 4 | 2, 720);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
    QCOMPARE(eventsOf(id, QStringLiteral("begin")).first().a, 200);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == seg0 + seg1 + seg2);
    QCOMPARE(m_server.requestCount(QStringLiteral("/hls/low/index.m3u8")), 0);
}

// A stream's file is written as any transfer's: a link in its place is
// replaced, never followed, and what it pointed at stays as it was.
void TestEngineLibrary::hlsFileNeverFollowed()
{
    const QByteArray seg = TestServer::patternData(0, 4000);
    m_server.setRoute(QStringLiteral("/hls/linked.m3u8"),
                      TestServer::Route::text("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"
                                              "#EXTINF:2,\nlinked.ts\n#EXT-X-ENDLIST\n",
                                              "application/vnd.apple.mpegurl"));
    m_server.setRoute(QStringLiteral("/hls/linked.ts"), TestServer::Route::text(seg, "video/mp2t"));
    const QByteArray own = "the user's own";
    const QString victim = m_dir.filePath(QStringLiteral("stream-link.victim"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(own);
    }
    const QString path = m_dir.filePath(QStringLiteral("linked-stream.ts"));
    QVERIFY(QFile::link(victim, path));
    const int id = download(m_server.url(QStringLiteral("/hls/linked.m3u8")), path, 4 | 2, 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), own);
    QVERIFY(!QFileInfo(path).isSymLink());
    QFile got(path);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QVERIFY(got.readAll() == seg);
}

void TestEngineLibrary::liveHlsStopsWithDone()
{
    // No #EXT-X-ENDLIST: the list is polled for new segments until stopped.
    m_server.setRoute(QStringLiteral("/live/index.m3u8"),
                      TestServer::Route::text("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:5\n"
                                              "#EXTINF:1,\na.ts\n#EXTINF:1,\nb.ts\n",
                                              "application/vnd.apple.mpegurl"));
    m_server.setRoute(QStringLiteral("/live/a.ts"), TestServer::Route::text("AAAA", "video/mp2t"));
    m_server.setRoute(QStringLiteral("/live/b.ts"), TestServer::Route::text("BBBB", "video/mp2t"));
    auto stop = reinterpret_cast<decltype(&::stopDownload)>(m_lib.resolve("stopDownload"));
    const QString path = m_dir.filePath(QStringLiteral("live.ts"));
    const int id = download(m_server.url(QStringLiteral("/live/index.m3u8")), path, 4 | 2, 0);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/live/index.m3u8"), 2, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(id, QStringLiteral("begin")).isEmpty(), 5000);
    QCOMPARE(eventsOf(id, QStringLiteral("begin")).first().a, 10200);
    // Both segments are on disk before the stop, however slow the machine.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(path).size(), qint64(8), 10000);
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
    QCOMPARE(stop(id), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 5000);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("AAAABBBB")); // each segment once
    QCOMPARE(m_server.requestCount(QStringLiteral("/live/a.ts")), 1);
}

void TestEngineLibrary::speedUpAddsConnections()
{
    const qint64 size = 16 * 1024 * 1024;
    m_server.setRoute(QStringLiteral("/fast.bin"), TestServer::Route::generated(size, 4 * 1024 * 1024));
    auto speedUp = reinterpret_cast<decltype(&::setHightSpeedDownload)>(m_lib.resolve("setHightSpeedDownload"));
    const QString path = m_dir.filePath(QStringLiteral("fast.bin"));
    const int id = download(m_server.url(QStringLiteral("/fast.bin")), path);
    QVERIFY(m_server.waitForRequests(QStringLiteral("/fast.bin"), 4, 5000));
    speedUp(id, true);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 15000);
    QVERIFY(m_server.requestCount(QStringLiteral("/fast.bin")) > 4);
    QVERIFY(m_server.requestCount(QStringLiteral("/fast.bin")) <= 8);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == TestServer::patternData(0, size));
}

void TestEngineLibrary::videoAndAudioMerged()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString video = m_dir.filePath(QStringLiteral("v.mp4"));
    const QString audio = m_dir.filePath(QStringLiteral("a.m4a"));
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=duration=1:size=160x120:rate=10"),
                                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), video}),
             0);
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=1"),
                                QStringLiteral("-c:a"), QStringLiteral("aac"), audio}),
             0);
    QFile v(video), a(audio);
    QVERIFY(v.open(QIODevice::ReadOnly) && a.open(QIODevice::ReadOnly));
    m_server.setRoute(QStringLiteral("/pair/v.mp4"), TestServer::Route::text(v.readAll(), "video/mp4"));
    m_server.setRoute(QStringLiteral("/pair/a.m4a"), TestServer::Route::text(a.readAll(), "audio/mp4"));
    const QString out = m_dir.filePath(QStringLiteral("merged.mp4"));
    const int id = download(m_server.url(QStringLiteral("/pair/v.mp4")) + QLatin1Char(';') + m_server.url(QStringLiteral("/pair/a.m4a")),
                            out + QLatin1Char(';') + out + QStringLiteral(".mp3"), 2, 720);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 20000);
    QVERIFY(hasEvent(id, QStringLiteral("operate"), 0x20));
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                            QStringLiteral("stream=codec_type"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), out});
    QVERIFY(probe.waitForFinished(10000));
    const QString streams = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(streams.contains(QStringLiteral("video")) && streams.contains(QStringLiteral("audio")), qPrintable(streams));
    QVERIFY(!QFile::exists(out + QStringLiteral(".mp3")));
    QVERIFY(!QFile::exists(out + QStringLiteral(".video")));
}

void TestEngineLibrary::pageFormats_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("videos");
    QTest::addColumn<QStringList>("audios");

    const QString base = m_server.baseUrl();
    QTest::newRow("html media")
        << QStringLiteral("/page.html")
        << QByteArray("<html><head><title>Clip &amp; more</title>"
                      "<meta property=\"og:video\" content=\"/og/clip.mp4\">"
                      "<meta property=\"og:audio\" content=\"https://cdn.test/a.mp3\">"
                      "<meta property=\"og:image\" content=\"/thumb.jpg\"></head><body>"
                      "<video poster=\"/poster.jpg\"><source src=\"media/720.mp4\" size=\"720\" type=\"video/mp4\">"
                      "<source src=\"javascript:alert(1)\"><source src=\"/media/360.webm\" label=\"360p\">"
                      "<track kind=\"subtitles\" srclang=\"en\" label=\"English\" src=\"/subs/en.vtt\"></video>"
                      "<audio src=\"data:audio/mp3;base64,AAAA\"></audio></body></html>")
        << QByteArray("text/html")
        << QStringLiteral("0000")
        << QStringList{base + QStringLiteral("/og/clip.mp4"), base + QStringLiteral("/media/720.mp4"),
                       base + QStringLiteral("/media/360.webm")}
        << QStringList{QStringLiteral("https://cdn.test/a.mp3")};
    QTest::newRow("direct media") << QStringLiteral("/files/song.mp3") << QByteArray() << QByteArray() << QStringLiteral("0000")
                                  << QStringList() << QStringList{base + QStringLiteral("/files/song.mp3")};
    QTest::newRow("no media") << QStringLiteral("/plain.html") << QByteArray("<html><p>hi</p></html>")
                              << QByteArray("text/html") << QStringLiteral("3008") << QStringList() << QStringList();
    // A picture's address is told apart from a page without media, whatever
    // its name says.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
    QTest::newRow("picture") << QStringLiteral("/photos/cat.jpg") << jpeg << QByteArray("image/jpeg")
                             << QStringLiteral("3009") << QStringList() << QStringList();
    QTest::newRow("picture without a name") << QStringLiteral("/render") << QByteArray("GIF89a")
                                            << QByteArray("Image/GIF; charset=binary") << QStringLiteral("3009")
                                            << QStringList() << QStringList();
}

void TestEngineLibrary::pageFormats()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, type);
    QFETCH(QString, error);
    QFETCH(QStringList, videos);
    QFETCH(QStringList, audios);
    if (!type.isEmpty())
        m_server.setRoute(path, TestServer::Route::text(body, type));
    const int id = m_parse(m_server.url(path).toUtf8().constData(), "");
    const QJsonObject reply = waitForJson(id, QStringLiteral("parse"));
    QCOMPARE(reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString(), error);
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    QStringList gotVideos, gotAudios;
    for (const QJsonValue &v : data.value(QStringLiteral("videos")).toArray())
        gotVideos << v.toObject().value(QStringLiteral("url")).toString();
    for (const QJsonValue &v : data.value(QStringLiteral("audios")).toArray())
        gotAudios << v.toObject().value(QStringLiteral("url")).toString();
    QCOMPARE(gotVideos, videos);
    QCOMPARE(gotAudios, audios);
    if (QTest::currentDataTag() == QLatin1String("html media")) {
        const QJsonObject info = data.value(QStringLiteral("info")).toObject();
        QCOMPARE(info.value(QStringLiteral("title")).toString(), QStringLiteral("Clip & more"));
        QCOMPARE(info.value(QStringLiteral("thumbnail")).toString(), m_server.url(QStringLiteral("/thumb.jpg")));
        const QJsonObject hd = data.value(QStringLiteral("videos")).toArray().at(1).toObject();
        QCOMPARE(hd.value(QStringLiteral("formatNote")).toString(), QStringLiteral("720p"));
        QCOMPARE(hd.value(QStringLiteral("hd")).toBool(), true);
        QCOMPARE(hd.value(QStringLiteral("standby_items")).toArray().first().toObject().value(QStringLiteral("url")).toString(),
                 m_server.url(QStringLiteral("/media/720.mp4")));
        const QJsonArray subs = data.value(QStringLiteral("subtitles")).toArray();
        QCOMPARE(subs.size(), 1);
        QCOMPARE(subs.first().toObject().value(QStringLiteral("abbr")).toString(), QStringLiteral("en"));
    }
}

// Quitting while a parse is under way (here its page never comes) ends it
// at once: the quit does not wait for the page's own time-outs, which are
// ten minutes here.
void TestEngineLibrary::quitEndsAParseUnderWay()
{
    configureEngine(R"({"connections":4,"connectTimeoutMs":2000,"lowSpeedTimeS":600,"requestTimeoutMs":600000,
                       "retries":0})");
    const auto restore = qScopeGuard([this] { configureEngine(kEngineSettings); });
    const QString path = QStringLiteral("/endless-page");
    m_server.setRoute(path, TestServer::Route::stalled());
    m_parse(m_server.url(path).toUtf8().constData(), "");
    QVERIFY(m_server.waitForRequests(path, 1));
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread quit([terminate = m_terminate, ended] {
        terminate();
        *ended = true;
    });
    const bool prompt = QTest::qWaitFor([ended] { return ended->load(); }, 30000);
    if (prompt)
        quit.join();
    else
        quit.detach(); // still waiting on the page: the failure is the finding
    QVERIFY2(prompt, "the quit waited for the parse");
}

void TestEngineLibrary::remoteRequestAnswersDownloadRequest()
{
    m_server.setRoute(QStringLiteral("/watch.html"),
                      TestServer::Route::text("<title>My clip</title><video><source src=\"/v/480.mp4\" size=\"480\">"
                                              "<source src=\"/v/720.mp4\" size=\"720\"></video>",
                                              "text/html"));
    const QString request = m_server.url(QStringLiteral("/watch.html"))
        + QStringLiteral("\"quality*720p\"type*video\"subtitleLan*none\"param*42");
    const int id = m_remote(request.toUtf8().constData(), "");
    const QJsonObject answer = waitForJson(id, QStringLiteral("remote"));
    QCOMPARE(eventsOf(id, QStringLiteral("remote")).first().a, 200);
    QCOMPARE(answer.value(QStringLiteral("param")).toString(), QStringLiteral("42"));
    QCOMPARE(answer.value(QStringLiteral("ext")).toString(), QStringLiteral("mp4"));
    QCOMPARE(answer.value(QStringLiteral("name")).toString(), QStringLiteral("My clip"));
    QCOMPARE(answer.value(QStringLiteral("downloadUrl")).toString(), m_server.url(QStringLiteral("/watch.html")));
    const QJsonObject info = answer.value(QStringLiteral("downloadInfo")).toObject();
    QCOMPARE(info.value(QStringLiteral("bit")).toString(), QStringLiteral("2"));
    QCOMPARE(info.value(QStringLiteral("video")).toObject().value(QStringLiteral("link")).toString(),
             m_server.url(QStringLiteral("/v/720.mp4")));
    QCOMPARE(info.value(QStringLiteral("video")).toObject().value(QStringLiteral("quality")).toInt(), 720);

    // A page without media answers with an empty ext and an error code.
    m_server.setRoute(QStringLiteral("/empty.html"), TestServer::Route::text("<p>nothing</p>", "text/html"));
    const int id2 = m_remote((m_server.url(QStringLiteral("/empty.html"))
                              + QStringLiteral("\"quality*high\"type*music\"subtitleLan*none\"param*7"))
                                 .toUtf8()
                                 .constData(),
                             "");
    const QJsonObject failed = waitForJson(id2, QStringLiteral("remote"));
    QCOMPARE(failed.value(QStringLiteral("param")).toString(), QStringLiteral("7"));
    QCOMPARE(failed.value(QStringLiteral("ext")).toString(), QString());
    QVERIFY(!failed.value(QStringLiteral("downloadInfo")).toObject().value(QStringLiteral("code")).toObject()
                 .value(QStringLiteral("error")).toString().isEmpty());
}

void TestEngineLibrary::songRecordedAtTheRateAskedFor_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("recorded");
    QTest::newRow("320") << "320" << 320;
    QTest::newRow("128") << "128" << 128;
    QTest::newRow("best, by name") << "high" << 320;
}

// A page's og:audio says nothing of its bit rate: the song's badges show
// the rate the user asked for, not a guess of the parser's.
void TestEngineLibrary::songRecordedAtTheRateAskedFor()
{
    QFETCH(QString, asked);
    QFETCH(int, recorded);
    m_server.setRoute(QStringLiteral("/song.html"),
                      TestServer::Route::text("<title>A song</title>"
                                              "<meta property=\"og:audio\" content=\"/s/song.mp3\">",
                                              "text/html"));
    const int parseId = m_parse(m_server.url(QStringLiteral("/song.html")).toUtf8().constData(), "");
    const QJsonObject parsed = waitForJson(parseId, QStringLiteral("parse"));
    const QJsonObject audio = parsed.value(QStringLiteral("data")).toObject().value(QStringLiteral("audios"))
                                  .toArray().first().toObject();
    QCOMPARE(audio.value(QStringLiteral("url")).toString(), m_server.url(QStringLiteral("/s/song.mp3")));
    QCOMPARE(audio.value(QStringLiteral("formatNote")).toString(), QString());
    // Not an audio track either.
    QCOMPARE(audio.value(QStringLiteral("format_note")).toString(), QString());

    const QString request = m_server.url(QStringLiteral("/song.html")) + QStringLiteral("\"quality*") + asked
        + QStringLiteral("\"type*music\"subtitleLan*none\"param*9");
    const int id = m_remote(request.toUtf8().constData(), "");
    const QJsonObject answer = waitForJson(id, QStringLiteral("remote"));
    QCOMPARE(answer.value(QStringLiteral("ext")).toString(), QStringLiteral("mp3"));
    const QJsonObject info = answer.value(QStringLiteral("downloadInfo")).toObject();
    QCOMPARE(info.value(QStringLiteral("bit")).toString(), QStringLiteral("1"));
    QCOMPARE(info.value(QStringLiteral("audio")).toObject().value(QStringLiteral("link")).toString(),
             m_server.url(QStringLiteral("/s/song.mp3")));
    QCOMPARE(info.value(QStringLiteral("audio")).toObject().value(QStringLiteral("quality")).toInt(), recorded);
}

void TestEngineLibrary::audioConvertedToMp3_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("rate"); // 0: variable
    QTest::newRow("128k") << 128 << 128;
    QTest::newRow("192k") << 192 << 192;
    QTest::newRow("320k") << 320 << 320;
    QTest::newRow("no rate asked") << 0 << 0;
    QTest::newRow("a video height") << 720 << 0;
}

// A song asked for at one of the MP3 rates is written at that constant
// rate: the list shows the file's own rate once it is done. With no such
// rate the encoder picks a variable one.
void TestEngineLibrary::audioConvertedToMp3()
{
    QFETCH(int, quality);
    QFETCH(int, rate);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString wav = m_dir.filePath(QStringLiteral("tone.wav"));
    // A plain tone: a variable rate gives it far less than any rate offered.
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                          QStringLiteral("sine=frequency=440:duration=2"), wav}),
             0);
    QFile in(wav);
    QVERIFY(in.open(QIODevice::ReadOnly));
    m_server.setRoute(QStringLiteral("/tone.wav"), TestServer::Route::text(in.readAll(), "audio/wav"));
    in.close();
    QVERIFY(QFile::remove(wav));
    const QString path = m_dir.filePath(QStringLiteral("tone-%1.mp3").arg(quality));
    const int id = download(m_server.url(QStringLiteral("/tone.wav")), path, 1, quality);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 15000);
    QVERIFY(hasEvent(id, QStringLiteral("operate"), 0x10));
    QVERIFY(hasEvent(id, QStringLiteral("convert"), 1));
    QVERIFY(!QFile::exists(path + QStringLiteral(".source")));

    QFile out(path);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QByteArray tag;
    const QList<int> frames = mp3FrameRates(out.readAll(), &tag);
    // Two seconds hold some 77 frames.
    QVERIFY2(frames.size() > 50, qPrintable(QString::number(frames.size())));
    if (rate > 0) {
        QCOMPARE(tag, QByteArray("Info"));
        for (int i = 0; i < frames.size(); ++i)
            QVERIFY2(frames.at(i) == rate, qPrintable(QStringLiteral("frame %1: %2k").arg(i).arg(frames.at(i))));
    } else {
        QCOMPARE(tag, QByteArray("Xing"));
        // The header frame aside, the frames' rates differ.
        const QList<int> sound = frames.mid(1);
        QVERIFY(std::any_of(sound.cbegin(), sound.cend(), [&](int r) { return r != sound.first(); }));
    }
}

void TestEngineLibrary::lrcSavePathGetsLyrics()
{
    m_server.setRoute(QStringLiteral("/subs.vtt"),
                      TestServer::Route::text("WEBVTT\n\n1\n00:00:01.500 --> 00:00:03.000\n<i>Hello</i> there\n\n"
                                              "00:01:02.250 --> 00:01:04.000\nSecond line\n",
                                              "text/vtt"));
    const QString path = m_dir.filePath(QStringLiteral("song.lrc"));
    const int id = download(m_server.url(QStringLiteral("/subs.vtt")), path, 0, -1);
    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(id, QStringLiteral("lyrics")).isEmpty(), 10000);
    const QList<Event> order = eventsOf(id);
    QCOMPARE(order.last().kind, QStringLiteral("lyrics"));
    QCOMPARE(order.last().text, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[00:01.50]Hello there\n[01:02.25]Second line\n"));
}

void TestEngineLibrary::siteDataDrivesQueries()
{
    auto isSupported = reinterpret_cast<decltype(&::isUrlInSupportedSites)>(m_lib.resolve("isUrlInSupportedSites"));
    auto isList = reinterpret_cast<decltype(&::isSearchlistUrl)>(m_lib.resolve("isSearchlistUrl"));
    auto isMixed = reinterpret_cast<decltype(&::isSearchMixedUlr)>(m_lib.resolve("isSearchMixedUlr"));
    auto isLoginCookie = reinterpret_cast<decltype(&::isLoginCookiesTagMatched)>(m_lib.resolve("isLoginCookiesTagMatched"));
    auto searchFn = reinterpret_cast<decltype(&::search)>(m_lib.resolve("search"));
    auto associateFn = reinterpret_cast<decltype(&::associate)>(m_lib.resolve("associate"));
    auto perform = reinterpret_cast<decltype(&::performRemoteUrl)>(m_lib.resolve("performRemoteUrl"));
    QVERIFY(isSupported("https://www.vidhost.test/watch?v=1"));
    QVERIFY(!isSupported("https://other.test/watch?v=1"));
    QVERIFY(isList("https://vidhost.test/playlist?id=3"));
    QVERIFY(!isList("https://vidhost.test/watch?v=1"));
    QVERIFY(isMixed("https://vidhost.test/watch?v=1&list=9"));
    QVERIFY(isLoginCookie("vidhost.test", "SID"));
    QVERIFY(!isLoginCookie("vidhost.test", "PREF"));
    QCOMPARE(perform("http://127.0.0.1:1/", "", false), -1);

    const int s = searchFn("https://vidhost.test/search?q=cats", "");
    QCOMPARE(waitForJson(s, QStringLiteral("search")).value(QStringLiteral("items")).toArray().size(), 2);
    // A search is a web request: a local address is not read.
    const QString local = writeLocal(QStringLiteral("results.json"), R"({"items":[{},{}]})");
    const int l = searchFn(QUrl::fromLocalFile(local).toEncoded().constData(), "");
    QTRY_VERIFY(!eventsOf(l, QStringLiteral("search")).isEmpty());
    QCOMPARE(eventsOf(l, QStringLiteral("search")).first().a, 1);
    QVERIFY(eventsOf(l, QStringLiteral("search")).first().text.isEmpty());

    const int a = associateFn("cat");
    QTRY_VERIFY(!eventsOf(a, QStringLiteral("associate")).isEmpty());
    QCOMPARE(eventsOf(a, QStringLiteral("associate")).first().text, QStringLiteral("[\"cats\",\"cat videos\"]"));

    // A site that needs a log-in answers 10003 with where to log in.
    const int p = m_parse("https://vidhost.test/watch?v=1", "");
    const QJsonObject reply = waitForJson(p, QStringLiteral("parse"));
    QCOMPARE(reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString(), QStringLiteral("10003"));
    QCOMPARE(reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("redirect_url")).toString(),
             QStringLiteral("https://vidhost.test/login"));
}

// Has the engine fetch url (a file of the test's own) and waits until it is
// done: a transfer thread the engine started before has had its turn by
// then, so an absence read afterwards is not just a thread still starting.
bool TestEngineLibrary::laterTransferDone(const QString &url)
{
    static int count = 0;
    const int id = download(url, m_dir.filePath(QStringLiteral("later-%1.bin").arg(++count)), 0);
    return id >= 0 && QTest::qWaitFor([id] { return hasEvent(id, QStringLiteral("done"), -1); }, 30000);
}

QString TestEngineLibrary::writeLocal(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// An MPEG-TS file holding MP3 audio: what a playlist in disguise would have
// ffmpeg copy into the output unchanged.
QString TestEngineLibrary::makeLocalMp3Stream(const QString &name)
{
    const QString path = m_dir.filePath(name);
    const int rc = QProcess::execute(QStringLiteral("ffmpeg"),
                                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                      QStringLiteral("sine=duration=1"), QStringLiteral("-c:a"),
                                      QStringLiteral("libmp3lame"), QStringLiteral("-f"), QStringLiteral("mpegts"),
                                      path});
    return rc == 0 ? path : QString();
}

void TestEngineLibrary::cookiesStayWithTheirOrigin_data()
{
    QTest::addColumn<QString>("target"); // "home", "other port" or "file"
    QTest::addColumn<bool>("cookieAtTarget");
    QTest::newRow("same origin") << QStringLiteral("home") << true;
    QTest::newRow("other port") << QStringLiteral("other port") << false;
    QTest::newRow("local file") << QStringLiteral("file") << false;
}

void TestEngineLibrary::cookiesStayWithTheirOrigin()
{
    QFETCH(QString, target);
    QFETCH(bool, cookieAtTarget);
    TestServer other;
    QVERIFY(other.start());
    const QByteArray page = "<title>Landed</title><video src=\"/v/clip.mp4\"></video>";
    m_server.setRoute(QStringLiteral("/landing.html"), TestServer::Route::text(page, "text/html"));
    other.setRoute(QStringLiteral("/landing.html"), TestServer::Route::text(page, "text/html"));
    const QString local = writeLocal(QStringLiteral("landing.html"), page);
    const QString location = target == QLatin1String("home") ? m_server.url(QStringLiteral("/landing.html"))
        : target == QLatin1String("other port")              ? other.url(QStringLiteral("/landing.html"))
                                                             : QUrl::fromLocalFile(local).toString();
    TestServer::Route jump = TestServer::Route::text("", "text/html", 302);
    jump.headers.append(qMakePair(QByteArray("Location"), location.toUtf8()));
    m_server.setRoute(QStringLiteral("/jump"), jump);
    m_server.clearLog();

    const int id = m_parse(m_server.url(QStringLiteral("/jump")).toUtf8().constData(), "SID=secret; PREF=1");
    const QJsonObject reply = waitForJson(id, QStringLiteral("parse"));
    QCOMPARE(m_server.requests(QStringLiteral("/jump")).size(), 1);
    QCOMPARE(m_server.requests(QStringLiteral("/jump")).first().header("Cookie"), QByteArray("SID=secret; PREF=1"));
    const QString error = reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
    if (target == QLatin1String("file")) {
        // A redirect may only lead to http(s): the local page is not read.
        QCOMPARE(error, QStringLiteral("3008"));
        return;
    }
    QCOMPARE(error, QStringLiteral("0000"));
    const TestServer &landed = target == QLatin1String("home") ? m_server : other;
    const auto requests = landed.requests(QStringLiteral("/landing.html"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().header("Cookie").isEmpty(), !cookieAtTarget);
}

void TestEngineLibrary::hlsLocalAddressesRefused_data()
{
    QTest::addColumn<QByteArray>("master"); // empty: the media list is the address
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<int>("flags");
    // %SECRET% and %KEY% stand for file:// addresses of local files.
    QTest::newRow("variant") << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\n%SECRET%\n")
                             << QByteArray() << (4 | 2);
    QTest::newRow("subtitle rendition")
        << QByteArray("#EXTM3U\n#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"s\",NAME=\"en\",URI=\"%SECRET%\"\n"
                      "#EXT-X-STREAM-INF:BANDWIDTH=1000,SUBTITLES=\"s\"\nmedia.m3u8\n")
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nok.ts\n#EXT-X-ENDLIST\n") << 12;
    QTest::newRow("segment")
        << QByteArray()
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nok.ts\n#EXTINF:2,\n%SECRET%\n#EXT-X-ENDLIST\n")
        << (4 | 2);
    QTest::newRow("key") << QByteArray()
                         << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-KEY:METHOD=AES-128,URI=\"%KEY%\"\n"
                                       "#EXTINF:2,\nsealed.ts\n#EXT-X-ENDLIST\n")
                         << (4 | 2);
}

void TestEngineLibrary::hlsLocalAddressesRefused()
{
    QFETCH(QByteArray, master);
    QFETCH(QByteArray, media);
    QFETCH(int, flags);
    const QByteArray secretBytes = "PRIVATE-LOCAL-BYTES\n";
    const QByteArray key = "0123456789abcdef";
    const QString secret = writeLocal(QStringLiteral("private.ts"), secretBytes);
    const QString keyFile = writeLocal(QStringLiteral("private.key"), key);
    QVERIFY(!secret.isEmpty() && !keyFile.isEmpty());
    auto fill = [&](QByteArray text) {
        return text.replace("%SECRET%", QUrl::fromLocalFile(secret).toEncoded())
            .replace("%KEY%", QUrl::fromLocalFile(keyFile).toEncoded());
    };
    const QByteArray type = "application/vnd.apple.mpegurl";
    m_server.setRoute(QStringLiteral("/local/master.m3u8"), TestServer::Route::text(fill(master), type));
    m_server.setRoute(QStringLiteral("/local/media.m3u8"), TestServer::Route::text(fill(media), type));
    m_server.setRoute(QStringLiteral("/local/ok.ts"), TestServer::Route::text("OKOK", "video/mp2t"));
    const QByteArray iv = QByteArray(15, '\0') + '\0';
    m_server.setRoute(QStringLiteral("/local/sealed.ts"),
                      TestServer::Route::text(aesEncrypt(key, iv, "SEALED"), "video/mp2t"));
    m_server.clearLog();

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString path = m_dir.filePath(QStringLiteral("local-%1.ts").arg(tag));
    const QString start = m_server.url(master.isEmpty() ? QStringLiteral("/local/media.m3u8")
                                                        : QStringLiteral("/local/master.m3u8"));
    const int id = download(start, path, flags, 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 64), 10000);
    QCOMPARE(eventsOf(id, QStringLiteral("begin")).first().a, 3007);
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
    // The list is refused as a whole: nothing of it was fetched or written.
    QCOMPARE(m_server.requestCount(QStringLiteral("/local/ok.ts")), 0);
    QCOMPARE(m_server.requestCount(QStringLiteral("/local/sealed.ts")), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
}

void TestEngineLibrary::disguisedPlaylistConversionFails()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is not installed");
    // The "audio" is a playlist naming a local MP3 stream: converting it
    // must not file that stream as the download.
    const QString secret = makeLocalMp3Stream(QStringLiteral("private-audio.ts"));
    QVERIFY(!secret.isEmpty());
    const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1,\n"
        + QUrl::fromLocalFile(secret).toEncoded() + "\n#EXT-X-ENDLIST\n";
    m_server.setRoute(QStringLiteral("/song.m4a"), TestServer::Route::text(playlist, "audio/mp4"));
    const QString path = m_dir.filePath(QStringLiteral("disguised.mp3"));
    const int id = download(m_server.url(QStringLiteral("/song.m4a")), path, 1, 128);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 64), 15000);
    QVERIFY(hasEvent(id, QStringLiteral("begin"), 3006));
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
    // What was downloaded stays as it came; no MP3 was made of the stream.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), playlist);
    QVERIFY(!QFile::exists(path + QStringLiteral(".source")));
}

// A video without sound asked for as MP3: the failure says there is no
// sound, and the downloaded video stays as it came.
void TestEngineLibrary::silentVideoAsMp3Fails()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString video = m_dir.filePath(QStringLiteral("silent.mp4"));
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=duration=1:size=160x120:rate=10"),
                                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), video}),
             0);
    QFile v(video);
    QVERIFY(v.open(QIODevice::ReadOnly));
    const QByteArray bytes = v.readAll();
    v.close();
    QVERIFY(QFile::remove(video));
    m_server.setRoute(QStringLiteral("/silent/v.mp4"), TestServer::Route::text(bytes, "video/mp4"));
    const QString path = m_dir.filePath(QStringLiteral("silent.mp3"));
    const int id = download(m_server.url(QStringLiteral("/silent/v.mp4")), path, 1, 320);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 64), 15000);
    QVERIFY(hasEvent(id, QStringLiteral("operate"), 0x10));
    QVERIFY(hasEvent(id, QStringLiteral("begin"), 3010));
    QVERIFY(!hasEvent(id, QStringLiteral("begin"), 3006));
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    QVERIFY(!QFile::exists(path + QStringLiteral(".source")));
}

void TestEngineLibrary::sizeBeyondFreeSpaceRefused_data()
{
    // A petabyte: more than any test machine's disk holds.
    const QByteArray huge = "1000000000000000";
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("Content-Length") << 200 << QByteArray("Content-Length") << huge;
    QTest::newRow("Content-Range total") << 206 << QByteArray("Content-Range") << "bytes 0-3/" + huge;
}

void TestEngineLibrary::sizeBeyondFreeSpaceRefused()
{
    QFETCH(int, status);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, value);
    TestServer::Route route = TestServer::Route::text("data", "video/mp4", status);
    route.noLength = header == "Content-Length"; // the only length is the huge one
    route.headers.append(qMakePair(header, value));
    if (header == "Content-Range")
        route.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    m_server.setRoute(QStringLiteral("/huge.mp4"), route);
    const QString path = m_dir.filePath(QStringLiteral("huge.mp4"));
    const int id = download(m_server.url(QStringLiteral("/huge.mp4")), path);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 64), 10000);
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QCOMPARE(begins.size(), 1);
    QCOMPARE(begins.first().a, 98);
    QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
}

void TestEngineLibrary::targetDurationClamped_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("ceiling");
    // Past the ceiling the list waits a minute between polls; no number or
    // one below the floor polls every half second.
    QTest::newRow("1e300: 60 s") << QByteArray("1e300") << true;
    QTest::newRow("1e10: 60 s") << QByteArray("1e10") << true;
    QTest::newRow("nan: 0.5 s") << QByteArray("nan") << false;
    QTest::newRow("-5: 0.5 s") << QByteArray("-5") << false;
}

void TestEngineLibrary::targetDurationClamped()
{
    QFETCH(QByteArray, target);
    QFETCH(bool, ceiling);
    const QString list = QStringLiteral("/clamp/index.m3u8");
    m_server.setRoute(list, TestServer::Route::text("#EXTM3U\n#EXT-X-TARGETDURATION:" + target
                                                        + "\n#EXT-X-MEDIA-SEQUENCE:1\n#EXTINF:1,\na.ts\n",
                                                    "application/vnd.apple.mpegurl"));
    m_server.setRoute(QStringLiteral("/clamp/a.ts"), TestServer::Route::text("AAAA", "video/mp2t"));
    m_server.clearLog();
    auto stop = reinterpret_cast<decltype(&::stopDownload)>(m_lib.resolve("stopDownload"));
    const QString path = m_dir.filePath(QStringLiteral("clamp.ts"));
    const int id = download(m_server.url(list), path, 4 | 2, 0);
    // The first look and the first poll come at once.
    QVERIFY(m_server.waitForRequests(list, 2, 10000));
    if (ceiling) {
        // The next poll is half a minute away. The clock is a second list
        // in the same engine that polls every half second: once it has
        // polled three times, a list started before it whose target was not
        // clamped (and overflowed into no pause) would have polled again,
        // however slow the machine.
        const QString pacer = QStringLiteral("/clamp/pacer.m3u8");
        m_server.setRoute(pacer, TestServer::Route::text("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:1\n"
                                                         "#EXTINF:1,\na.ts\n",
                                                         "application/vnd.apple.mpegurl"));
        const int pacerId = download(m_server.url(pacer), m_dir.filePath(QStringLiteral("pacer.ts")), 4 | 2, 0);
        QVERIFY(m_server.waitForRequests(pacer, 5, 10000));
        QCOMPARE(m_server.requestCount(list), 2);
        QCOMPARE(stop(pacerId), 0);
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(pacerId, QStringLiteral("done"), -1), 5000);
    } else {
        // Two more polls, each after half a second: an unclamped target
        // would poll with no pause at all. The margin absorbs a late
        // arrival of the first poll on a busy machine.
        QVERIFY(m_server.waitForRequests(list, 4, 10000));
        const QList<TestServer::Request> polls = m_server.requests(list);
        const qint64 span = polls.at(3).receivedAtMs - polls.at(1).receivedAtMs;
        QVERIFY2(span >= 600, qPrintable(QString::number(span)));
    }
    QCOMPARE(stop(id), 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 5000);
}

void TestEngineLibrary::hugeListNumbersStayInRange()
{
    // Numbers beyond int64 pick a variant and count segments all the same.
    const QByteArray type = "application/vnd.apple.mpegurl";
    m_server.setRoute(QStringLiteral("/big/master.m3u8"),
                      TestServer::Route::text("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1,RESOLUTION=1x99999999999999999999\n"
                                              "low.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=99999999999999999999\nhigh.m3u8\n",
                                              type));
    m_server.setRoute(QStringLiteral("/big/high.m3u8"),
                      TestServer::Route::text("#EXTM3U\n#EXT-X-TARGETDURATION:2\n"
                                              "#EXT-X-MEDIA-SEQUENCE:99999999999999999999\n"
                                              "#EXTINF:2,\na.ts\n#EXTINF:2,\nb.ts\n#EXTINF:2,\nc.ts\n#EXT-X-ENDLIST\n",
                                              type));
    m_server.setRoute(QStringLiteral("/big/a.ts"), TestServer::Route::text("AAAA", "video/mp2t"));
    m_server.setRoute(QStringLiteral("/big/b.ts"), TestServer::Route::text("BBBB", "video/mp2t"));
    m_server.setRoute(QStringLiteral("/big/c.ts"), TestServer::Route::text("CCCC", "video/mp2t"));
    const QString path = m_dir.filePath(QStringLiteral("big.ts"));
    const int id = download(m_server.url(QStringLiteral("/big/master.m3u8")), path, 4 | 2, 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("AAAABBBBCCCC"));
    QCOMPARE(m_server.requestCount(QStringLiteral("/big/low.m3u8")), 0);
}

void TestEngineLibrary::ignoredRangeRestartsFromZero_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("pauseFirst"); // else the first answer breaks off
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("wrongBytes"); // a 206 from offset 0, not a 200
    const qint64 large = 3 * 1024 * 1024 + 7;
    QTest::newRow("resume, one part") << qint64(1500 * 1024) << true << 600 * 1024 << false;
    QTest::newRow("resume, split file") << large << true << 600 * 1024 << false;
    QTest::newRow("dropped, one part") << qint64(400000) << false << 0 << false;
    QTest::newRow("dropped, split file") << large << false << 2 * 1024 * 1024 << false;
    QTest::newRow("resume, one part, wrong bytes") << qint64(1500 * 1024) << true << 600 * 1024 << true;
    QTest::newRow("resume, split file, wrong bytes") << large << true << 600 * 1024 << true;
}

void TestEngineLibrary::ignoredRangeRestartsFromZero()
{
    QFETCH(qint64, size);
    QFETCH(bool, pauseFirst);
    QFETCH(int, rate);
    QFETCH(bool, wrongBytes);
    // The server honours ranges until it stops doing so: after the pause,
    // or from the answer that breaks off on. Then every answer is a 200
    // with the whole body, or a 206 that starts at 0 whatever was asked.
    QMutex mutex;
    bool ignoring = false;
    bool dropped = false;
    const bool split = size >= 2 * 1024 * 1024;
    m_server.setHandler(QStringLiteral("/norange.bin"), [&](const TestServer::Request &request) {
        TestServer::Route r = TestServer::Route::generated(size, rate);
        QMutexLocker locker(&mutex);
        const bool ranged = !request.header("Range").isEmpty();
        if (ignoring && wrongBytes && ranged) {
            r = TestServer::Route::text(TestServer::patternData(0, size), "application/octet-stream", 206);
            r.headers.append(qMakePair(QByteArray("Content-Range"),
                                       "bytes 0-" + QByteArray::number(size - 1) + '/' + QByteArray::number(size)));
        } else if (ignoring) {
            r.supportRanges = false;
        } else if (!pauseFirst && !dropped && (ranged || !split)) {
            r.closeAfterBytes = 100000;
            dropped = true;
            ignoring = true;
        }
        return r;
    });
    // The handler holds this function's locals: it goes when they do.
    const auto dropRoute = qScopeGuard([this] { m_server.removeRoute(QStringLiteral("/norange.bin")); });
    m_server.clearLog();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString path = m_dir.filePath(QStringLiteral("norange-%1.bin").arg(tag));
    const int id = download(m_server.url(QStringLiteral("/norange.bin")), path);
    if (pauseFirst) {
        auto progressed = [&] {
            for (const Event &e : eventsOf(id, QStringLiteral("progress"))) {
                if (e.a == -1 && e.c > 300 * 1024)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(progressed(), 10000);
        m_pause(id);
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("operate"), 2), 5000);
        QVERIFY(!hasEvent(id, QStringLiteral("done"), -1));
        {
            QMutexLocker locker(&mutex);
            ignoring = true;
        }
        m_server.clearLog();
        m_resume(id);
    }
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1) || hasEvent(id, QStringLiteral("operate"), 64),
                             20000);
    QStringList begins;
    for (const Event &e : eventsOf(id, QStringLiteral("begin")))
        begins << QString::number(e.a);
    QVERIFY2(!hasEvent(id, QStringLiteral("operate"), 64),
             qPrintable(QStringLiteral("failed; begins ") + begins.join(QLatin1Char(' '))));
    // A range was asked for and refused, so the fix was really exercised.
    bool askedRange = false;
    for (const auto &r : m_server.requests(QStringLiteral("/norange.bin")))
        askedRange = askedRange || !r.header("Range").isEmpty();
    QVERIFY(askedRange);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), size);
    QVERIFY(f.readAll() == TestServer::patternData(0, size));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
}

void TestEngineLibrary::tinyHlsSegmentsThrottleProgress()
{
    // Hundreds of 16-byte segments answered at once: reports stay at ten a
    // second however fast the segments come.
    QByteArray list = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n";
    QByteArray expected;
    const int count = 400;
    for (int i = 0; i < count; ++i) {
        const QByteArray body = QByteArray::number(i).rightJustified(16, '.');
        m_server.setRoute(QStringLiteral("/tiny/%1.ts").arg(i), TestServer::Route::text(body, "video/mp2t"));
        list += "#EXTINF:0.01,\n" + QByteArray::number(i) + ".ts\n";
        expected += body;
    }
    list += "#EXT-X-ENDLIST\n";
    m_server.setRoute(QStringLiteral("/tiny/index.m3u8"),
                      TestServer::Route::text(list, "application/vnd.apple.mpegurl"));
    const QString path = m_dir.filePath(QStringLiteral("tiny.ts"));
    const int id = download(m_server.url(QStringLiteral("/tiny/index.m3u8")), path, 4 | 2, 0);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 30000);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == expected);
    const QList<Event> progress = eventsOf(id, QStringLiteral("progress"));
    QVERIFY(!progress.isEmpty());
    for (int i = 10; i < progress.size(); ++i)
        QVERIFY2(progress.at(i).atMs - progress.at(i - 10).atMs >= 900, "more than 10 progress reports a second");
}


void TestEngineLibrary::picturesOnlyFromPublicOrOwnOrigins_data()
{
    // %OWN% is the program's own origin (m_server), %OTHER% another
    // port on this machine (m_other).
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("fetched");

    QTest::newRow("own origin") << "%OWN%/pic/a.png" << true << true;
    QTest::newRow("redirect within the own origin") << "%OWN%/pic/hop-own" << true << true;
    // Refused before a connection opens: the address tells.
    QTest::newRow("other port") << "%OTHER%/pic/a.png" << true << false;
    QTest::newRow("other port, mapped IPv6") << "http://[::ffff:127.0.0.1]:%OTHERPORT%/pic/a.png" << true << false;
    QTest::newRow("other port, one number") << "http://2130706433:%OTHERPORT%/pic/a.png" << true << false;
    QTest::newRow("redirect to another port") << "%OWN%/pic/hop-other" << true << false;
    QTest::newRow("user information") << "http://user:secret@127.0.0.1:%OWNPORT%/pic/a.png" << true << false;
    QTest::newRow("redirect to user information") << "%OWN%/pic/hop-user" << true << false;
    // An own origin on a port browsers refuse stays refused; connecting
    // there would fail differently.
    QTest::newRow("port 25") << "http://127.0.0.1:25/pic/a.png" << true << false;
    QTest::newRow("redirect to port 25") << "%OWN%/pic/hop-25" << true << false;
    // Refused when the connection opens: only the resolved address tells.
    QTest::newRow("name of this machine") << "http://localhost:%OTHERPORT%/pic/a.png" << true << false;
    QTest::newRow("redirect to a name of this machine") << "%OWN%/pic/hop-localhost" << true << false;
    // A download the user asked for is not a picture of a page.
    QTest::newRow("download, other port") << "%OTHER%/pic/a.png" << false << true;
}

void TestEngineLibrary::picturesOnlyFromPublicOrOwnOrigins()
{
    QFETCH(QString, url);
    QFETCH(bool, picture);
    QFETCH(bool, fetched);
    // What is judged is where a picture may come from, not how fast: time
    // bounds that a loaded machine (or the sanitizers) could reach first
    // would answer a refusal with a time-out.
    configureEngine(kRoomySettings);
    const auto restore = qScopeGuard([this] { configureEngine(kEngineSettings); });
    const QByteArray png = "\x89PNG\r\n\x1a\npicture-bytes";
    auto redirect = [](const QString &to) {
        TestServer::Route r = TestServer::Route::text("", "text/plain", 302);
        r.headers.append({"Location", to.toUtf8()});
        return r;
    };
    const QString ownPort = QString::number(m_server.port());
    const QString otherPort = QString::number(m_other.port());
    for (TestServer *server : {&m_server, &m_other})
        server->setRoute(QStringLiteral("/pic/a.png"), TestServer::Route::text(png, "image/png"));
    m_server.setRoute(QStringLiteral("/pic/hop-own"), redirect(m_server.url(QStringLiteral("/pic/a.png"))));
    m_server.setRoute(QStringLiteral("/pic/hop-other"), redirect(m_other.url(QStringLiteral("/pic/a.png"))));
    m_server.setRoute(QStringLiteral("/pic/hop-user"),
                      redirect(QStringLiteral("http://u:p@127.0.0.1:%1/pic/a.png").arg(ownPort)));
    m_server.setRoute(QStringLiteral("/pic/hop-25"), redirect(QStringLiteral("http://127.0.0.1:25/pic/a.png")));
    m_server.setRoute(QStringLiteral("/pic/hop-localhost"),
                      redirect(QStringLiteral("http://localhost:%1/pic/a.png").arg(otherPort)));
    m_server.clearLog();
    m_other.clearLog();

    url.replace(QLatin1String("%OWN%"), m_server.baseUrl())
        .replace(QLatin1String("%OTHER%"), m_other.baseUrl())
        .replace(QLatin1String("%OWNPORT%"), ownPort)
        .replace(QLatin1String("%OTHERPORT%"), otherPort);
    const QString path = m_dir.filePath(QStringLiteral("picture-%1.png").arg(QTest::currentDataTag()));
    // The program's own origins as the program names them: its services,
    // here one on 127.0.0.1 and one on the port of mail servers.
    const QByteArray extra = picture ? QByteArray(R"({"picture":{"origins":[")") + m_server.baseUrl().toUtf8()
                                           + R"(","http://127.0.0.1:25"]}})"
                                     : QByteArray();
    char buffer[ZV_SAVE_PATH_BUFFER] = {};
    const QByteArray p = path.toLocal8Bit();
    std::memcpy(buffer, p.constData(), static_cast<size_t>(p.size()));
    const int id = m_downloadFile(url.toUtf8().constData(), buffer, false, 0, 0, extra.constData());
    QVERIFY(id >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1) || hasEvent(id, QStringLiteral("operate"), 64),
                             60000);
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QVERIFY(!begins.isEmpty());
    if (fetched) {
        QVERIFY(hasEvent(id, QStringLiteral("done"), -1));
        QCOMPARE(begins.first().a, 200);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), png);
        return;
    }
    // Refused before anything was sent (libcurl's "access denied"; a
    // connection that failed would report another code), and nothing of
    // an answer lands in the cache file.
    QCOMPARE(begins.last().a, 9);
    QVERIFY(hasEvent(id, QStringLiteral("operate"), 64));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_other.requests().size(), 0);
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/a.png")), 0);
}

void TestEngineLibrary::pictureTransfersBounded_data()
{
    // The engine's picture bounds: 16 MiB; here 6 s in all, and 1 s under
    // the speed floor (engine.json). The answers are the test server's.
    QTest::addColumn<qint64>("size");         // body sent, at most
    QTest::addColumn<qint64>("declared");     // Content-Length; -1: the size, -2: none
    QTest::addColumn<int>("bytesPerSecond");  // 0: as fast as it goes
    QTest::addColumn<bool>("redirect");       // a 302 to a picture, carrying the body
    QTest::addColumn<int>("code");            // 0: the picture arrives
    // 0: a row of the size bound, where the time bounds are a minute, so
    // that a loaded machine (or the sanitizers) cannot reach them first and
    // the code alone tells which bound ended the transfer; else a row of
    // the time bounds, which must end it within this many ms.
    QTest::addColumn<int>("withinMs");

    const qint64 mib = 1 << 20;
    QTest::newRow("endless, no length") << 256 * mib << qint64(-2) << 0 << false << 63 << 0;
    QTest::newRow("huge declared length") << qint64(4096) << qint64(1) * 1000000000000000 << 0 << false << 63 << 0;
    QTest::newRow("250 MB") << 250 * 1000 * 1000LL << qint64(-1) << 0 << false << 63 << 0;
    QTest::newRow("just under the bound") << 16 * mib << qint64(-1) << 0 << false << 0 << 0;
    // Fast enough to pass the floor: read, it would last past the time.
    QTest::newRow("endless redirect body") << 1024 * mib << qint64(-2) << 65536 << true << 0 << 0;
    // Well before the 6 s: the speed floor ends it.
    QTest::newRow("drip") << qint64(100000) << qint64(-1) << 16 << false << 28 << 4500;
    QTest::newRow("above the floor, past the time") << 4 * mib << qint64(-1) << 8192 << false << 28 << 15000;
}

void TestEngineLibrary::pictureTransfersBounded()
{
    QFETCH(qint64, size);
    QFETCH(qint64, declared);
    QFETCH(int, bytesPerSecond);
    QFETCH(bool, redirect);
    QFETCH(int, code);
    QFETCH(int, withinMs);
    if (withinMs == 0)
        configureEngine(kRoomySettings);
    const auto restore = qScopeGuard([this, withinMs] {
        if (withinMs == 0)
            configureEngine(kEngineSettings);
    });
    const QByteArray png = "\x89PNG\r\n\x1a\nbounded";
    m_server.setRoute(QStringLiteral("/pic/small.png"), TestServer::Route::text(png, "image/png"));
    TestServer::Route answer = TestServer::Route::generated(size, bytesPerSecond);
    answer.contentType = "image/png";
    answer.supportRanges = false;
    answer.noLength = declared == -2;
    answer.declaredLength = declared >= 0 ? declared : -1;
    if (redirect) {
        answer.status = 302;
        answer.headers.append({"Location", m_server.url(QStringLiteral("/pic/small.png")).toUtf8()});
    }
    m_server.setRoute(QStringLiteral("/pic/bounded"), answer);

    const QString path = m_dir.filePath(QStringLiteral("bounded-%1.png").arg(QTest::currentDataTag()));
    const qint64 started = g_clock.elapsed();
    const int id = downloadPicture(m_server.url(QStringLiteral("/pic/bounded")), path);
    QVERIFY(id >= 1);
    const qint64 took = waitForEnd(id, started);
    QVERIFY2(took >= 0, "the transfer never ended");
    if (withinMs > 0)
        QVERIFY2(took < withinMs, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QVERIFY(!begins.isEmpty());
    if (code == 0) {
        QVERIFY2(hasEvent(id, QStringLiteral("done"), -1), qPrintable(QStringLiteral("failed with %1").arg(begins.last().a)));
        QCOMPARE(QFileInfo(path).size(), redirect ? qint64(png.size()) : size);
        return;
    }
    // Its own code, and nothing of it kept.
    QCOMPARE(begins.last().a, code);
    QVERIFY(hasEvent(id, QStringLiteral("operate"), 64));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
}

void TestEngineLibrary::pictureTimeCountsFromTheStart_data()
{
    // Here a picture has 3 s in all and no speed floor to speak of; each
    // row's steps fit in that time one by one, but not together.
    QTest::addColumn<QString>("kind");
    QTest::newRow("ten slow redirects") << "hops";
    QTest::newRow("body dropped and taken up again") << "drops";
    QTest::newRow("body dropped, answered from elsewhere, started over") << "restarts";
}

void TestEngineLibrary::pictureTimeCountsFromTheStart()
{
    QFETCH(QString, kind);
    const int deadlineMs = 3000;
    configureEngine(R"({"connections":4,"connectTimeoutMs":2000,"lowSpeedTimeS":3,"retries":3,
                       "pictureTimeoutMs":3000,"pictureLowSpeedTimeS":30})");
    const auto restore = qScopeGuard([this] { configureEngine(kEngineSettings); });

    const QString route = QStringLiteral("/pic/clock-%1").arg(kind);
    const qint64 piece = 12000; // 1.5 s at the rate below
    const int rate = 8000;
    QMutex mutex;
    int answers = 0;
    m_server.setRoute(QStringLiteral("/pic/small.png"),
                      TestServer::Route::text("\x89PNG\r\n\x1a\nclock", "image/png"));
    m_server.setHandler(route, [&](const TestServer::Request &request) {
        QMutexLocker locker(&mutex);
        const int n = answers++;
        if (kind == QLatin1String("hops")) {
            // 0.5 s a hop, ten hops (the most the engine follows), then
            // the picture: 5 s.
            const int hop = request.query.queryItemValue(QStringLiteral("hop")).toInt();
            TestServer::Route r = TestServer::Route::text("", "text/plain", 302);
            r.delayMs = 500;
            const QString next = hop < 9 ? m_server.url(route) + QStringLiteral("?hop=%1").arg(hop + 1)
                                         : m_server.url(QStringLiteral("/pic/small.png"));
            r.headers.append({"Location", next.toUtf8()});
            return r;
        }
        if (kind == QLatin1String("drops")) {
            // Four pieces of 1.5 s, each answer broken off after one: the
            // last of the engine's three new attempts brings the rest.
            TestServer::Route r = TestServer::Route::generated(4 * piece, rate);
            r.contentType = "image/png";
            r.closeAfterBytes = static_cast<int>(piece);
            return r;
        }
        // Three times a piece of 1.5 s and a break; the range then asked
        // for is answered from byte 0, so the transfer starts over. The
        // fourth start brings the whole picture at once.
        const qint64 size = 2 * piece;
        if (!request.header("Range").isEmpty()) {
            TestServer::Route r = TestServer::Route::text(TestServer::patternData(0, size), "image/png", 206);
            r.headers.append({"Content-Range", "bytes 0-" + QByteArray::number(size - 1) + '/' + QByteArray::number(size)});
            return r;
        }
        TestServer::Route r = TestServer::Route::generated(size, n < 6 ? rate : 0);
        r.contentType = "image/png";
        if (n < 6)
            r.closeAfterBytes = static_cast<int>(piece);
        return r;
    });
    // The handler holds this function's locals: it goes when they do.
    const auto dropRoute = qScopeGuard([this, route] { m_server.removeRoute(route); });
    m_server.clearLog();

    const QString path = m_dir.filePath(QStringLiteral("clock-%1.png").arg(kind));
    const qint64 started = g_clock.elapsed();
    const int id = downloadPicture(m_server.url(route), path);
    QVERIFY(id >= 1);
    const qint64 took = waitForEnd(id, started);
    QVERIFY2(took >= 0, "the transfer never ended");
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QVERIFY(!begins.isEmpty());
    QVERIFY2(hasEvent(id, QStringLiteral("operate"), 64), qPrintable(QStringLiteral("ended well after %1 ms").arg(took)));
    QCOMPARE(begins.last().a, 28);
    QVERIFY2(took < deadlineMs + 1500, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));
    // Several steps were taken before the time ran out.
    QVERIFY(m_server.requestCount(route) >= 2);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
}

void TestEngineLibrary::pictureReachesItsNameOnlyWhole_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("whole") << "whole";
    QTest::newRow("broken off") << "broken";
    QTest::newRow("cancelled") << "cancelled";
    QTest::newRow("stopped") << "stopped";
}

void TestEngineLibrary::pictureReachesItsNameOnlyWhole()
{
    // The cache file holds an earlier picture, and a crashed run left the
    // beginning of another beside it. The answer is held back until the
    // test has looked at both files.
    QFETCH(QString, end);
    const QByteArray earlier = "\x89PNG\r\n\x1a\nearlier";
    const QByteArray fresh = TestServer::patternData(0, 50000);
    const QString path = m_dir.filePath(QStringLiteral("whole-%1.png").arg(end));
    const QString part = path + QStringLiteral(".part");
    for (const auto &file : {qMakePair(path, earlier), qMakePair(part, QByteArray("stale half"))}) {
        QFile f(file.first);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file.second);
    }
    const auto release = QSharedPointer<QSemaphore>::create();
    const bool broken = end == QLatin1String("broken");
    const QString route = QStringLiteral("/pic/whole-%1").arg(end);
    m_server.setHandler(route, [release, fresh, broken](const TestServer::Request &) {
        release->tryAcquire(1, 10000);
        release->release(); // the next attempt is not held back
        TestServer::Route r = TestServer::Route::text(fresh, "image/png");
        if (broken)
            r.closeAfterBytes = 20000;
        return r;
    });
    const auto dropRoute = qScopeGuard([this, route] { m_server.removeRoute(route); });
    m_server.clearLog();

    const int id = downloadPicture(m_server.url(route), path);
    QVERIFY(id >= 1);
    QVERIFY(m_server.waitForRequests(route, 1, 10000));
    // Under way: what the crashed run left is gone, and the cache file
    // is still the earlier picture, whole.
    QCOMPARE(QFileInfo(part).size(), qint64(0));
    QFile current(path);
    QVERIFY(current.open(QIODevice::ReadOnly));
    QCOMPARE(current.readAll(), earlier);
    current.close();
    if (end == QLatin1String("cancelled"))
        m_cancel(id);
    if (end == QLatin1String("stopped"))
        QCOMPARE(m_stop(id), 0);
    release->release();

    if (end == QLatin1String("whole")) {
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 10000);
        QVERIFY(current.open(QIODevice::ReadOnly));
        QVERIFY(current.readAll() == fresh);
    } else if (broken) {
        QVERIFY2(waitForEnd(id, g_clock.elapsed()) >= 0, "the transfer never ended");
        QVERIFY(hasEvent(id, QStringLiteral("operate"), 64));
        QCOMPARE(m_server.requestCount(route), 4); // the first answer and three new attempts
    }
    // Nothing but a whole picture is left, under its own name: a stop, a
    // failure or a cancel removes only the transfer's own part, and the
    // cache file keeps what it held (another transfer's picture, maybe).
    const bool whole = end == QLatin1String("whole");
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(part) && QFile::exists(path), 10000);
    QVERIFY(!QFile::exists(path + QStringLiteral(".rec")));
    QCOMPARE(hasEvent(id, QStringLiteral("done"), -1), whole);
    if (!whole) {
        QVERIFY(current.open(QIODevice::ReadOnly));
        QCOMPARE(current.readAll(), earlier);
    }
}

void TestEngineLibrary::picturesIntoOneFileKeepEachOthersWork_data()
{
    // What becomes of the second transfer into the file, which waits for
    // the first: it fails (its server answers 503), or it is cancelled
    // while it waits.
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("second fails") << false;
    QTest::newRow("waiting one cancelled") << true;
}

void TestEngineLibrary::picturesIntoOneFileKeepEachOthersWork()
{
    QFETCH(bool, cancelled);
    const QByteArray picture = "\x89PNG\r\n\x1a\n" + TestServer::patternData(0, 30000);
    const QString path = m_dir.filePath(QStringLiteral("shared-%1.png").arg(cancelled));
    const QString firstRoute = QStringLiteral("/pic/shared-first-%1").arg(cancelled);
    const QString secondRoute = QStringLiteral("/pic/shared-second-%1").arg(cancelled);
    const auto release = QSharedPointer<QSemaphore>::create();
    m_server.setHandler(firstRoute, [release, picture](const TestServer::Request &) {
        release->tryAcquire(1, 10000);
        return TestServer::Route::text(picture, "image/png");
    });
    TestServer::Route unavailable = TestServer::Route::text("busy", "text/plain");
    unavailable.status = 503;
    m_server.setRoute(secondRoute, unavailable);
    const auto dropRoutes = qScopeGuard([this, firstRoute, secondRoute] {
        m_server.removeRoute(firstRoute);
        m_server.removeRoute(secondRoute);
    });

    const int first = downloadPicture(m_server.url(firstRoute), path);
    QVERIFY(m_server.waitForRequests(firstRoute, 1, 10000));
    const qint64 secondStarted = g_clock.elapsed();
    const int second = downloadPicture(m_server.url(secondRoute), path);
    QVERIFY(first >= 1 && second >= 1 && second != first);
    if (cancelled)
        m_cancel(second);
    release->release();

    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(first, QStringLiteral("done"), -1), 10000);
    if (!cancelled)
        QVERIFY2(waitForEnd(second, secondStarted) >= 0 && hasEvent(second, QStringLiteral("operate"), 64),
                 "the second transfer did not fail");
    else {
        // A transfer started after the first one's end has ended too: the
        // engine would have started the cancelled one by then.
        m_server.setRoute(QStringLiteral("/shared-later.bin"), TestServer::Route::text("later"));
        QVERIFY(laterTransferDone(m_server.url(QStringLiteral("/shared-later.bin"))));
    }
    // The first one's picture is there, whole, and nothing beside it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == picture);
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
    QCOMPARE(m_server.requestCount(secondRoute), cancelled ? 0 : 1);
}

void TestEngineLibrary::partFileNeverFollowed_data()
{
    // What stands where the transfer writes: a link to a file of the
    // user's, or a pipe nobody reads; for a picture (its part file) and
    // for a paused download that a new task continues.
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<bool>("resumed");
    QTest::newRow("link at a picture's part") << "link" << false;
    QTest::newRow("pipe at a picture's part") << "pipe" << false;
    QTest::newRow("link at a paused download") << "link" << true;
    QTest::newRow("pipe at a paused download") << "pipe" << true;
}

void TestEngineLibrary::partFileNeverFollowed()
{
    QFETCH(QString, standIn);
    QFETCH(bool, resumed);
    const QString name = QStringLiteral("planted-%1-%2").arg(standIn).arg(resumed);
    // For a paused download as large as what was paused, so that the
    // record of the pause matches it and the task would continue in it.
    const QByteArray own = resumed ? QByteArray(2 * 1024 * 1024, 'u') : QByteArray("the user's own");
    const QString victim = m_dir.filePath(name + QStringLiteral(".victim"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(own);
    }
    const QByteArray picture = "\x89PNG\r\n\x1a\n" + TestServer::patternData(0, 30000);
    const qint64 size = 1500 * 1024;
    const QString route = QStringLiteral("/pic/") + name;
    if (resumed)
        m_server.setRoute(route, TestServer::Route::generated(size, 600 * 1024));
    else
        m_server.setRoute(route, TestServer::Route::text(picture, "image/png"));
    const auto dropRoute = qScopeGuard([this, route] { m_server.removeRoute(route); });
    const QString path = m_dir.filePath(name + (resumed ? QStringLiteral(".bin") : QStringLiteral(".png")));
    const QString written = resumed ? path : path + QStringLiteral(".part");

    if (resumed) {
        // A download an earlier run paused: its record names the file.
        const int paused = download(m_server.url(route), path);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 200 * 1024, 5000);
        m_pause(paused);
        QTRY_VERIFY_WITH_TIMEOUT(hasEvent(paused, QStringLiteral("operate"), 2), 5000);
        QVERIFY(QFile::exists(path + QStringLiteral(".rec")));
        QVERIFY(QFile::remove(path));
    }
    if (standIn == QLatin1String("link"))
        QVERIFY(QFile::link(victim, written));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(written).constData(), 0600), 0);

    const int id = resumed ? download(m_server.url(route), path) : downloadPicture(m_server.url(route), path);
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(id, QStringLiteral("done"), -1), 15000);
    // The user's file is as it was; the download is a plain file of its
    // own, whole.
    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == own);
    const QFileInfo result(path);
    QVERIFY2(result.isFile() && !result.isSymLink(), qPrintable(path));
    QFile got(path);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QVERIFY(got.readAll() == (resumed ? TestServer::patternData(0, size) : picture));
    if (!resumed)
        QVERIFY(!QFileInfo::exists(written) && !QFileInfo(written).isSymLink());
}

void TestEngineLibrary::proxiedPicturesJudgedAsSent_data()
{
    // %OTHERPORT% is a service on this machine (m_other) that no page may
    // reach, whichever way it spells the host.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("fetched");

    QTest::newRow("own origin") << "%OWN%/pic/a.png" << true;
    QTest::newRow("full-width digits") << "http://１２７.０.０.１:%OTHERPORT%/pic/a.png" << false;
    QTest::newRow("ideographic full stops") << "http://127。0。0。1:%OTHERPORT%/pic/a.png" << false;
    QTest::newRow("full-width full stops") << "http://127．0．0．1:%OTHERPORT%/pic/a.png" << false;
    QTest::newRow("halfwidth ideographic full stops") << "http://127｡0｡0｡1:%OTHERPORT%/pic/a.png" << false;
    QTest::newRow("full-width localhost") << "http://ｌｏｃａｌｈｏｓｔ:%OTHERPORT%/pic/a.png" << false;
    QTest::newRow("trailing dot") << "http://127.0.0.1.:%OTHERPORT%/pic/a.png" << false;
    // A name the proxy resolves as this machine does: refused by what it
    // resolves to here.
    QTest::newRow("name of this machine") << "http://%HOSTNAME%:%OTHERPORT%/pic/a.png" << false;
}

void TestEngineLibrary::proxiedPicturesJudgedAsSent()
{
    QFETCH(QString, url);
    QFETCH(bool, fetched);
    const QString hostName = QHostInfo::localHostName();
    if (url.contains(QLatin1String("%HOSTNAME%"))) {
        const QList<QHostAddress> addresses = QHostInfo::fromName(hostName).addresses();
        const bool loopback = !addresses.isEmpty()
                              && std::all_of(addresses.begin(), addresses.end(),
                                             [](const QHostAddress &a) { return a.isLoopback(); });
        if (!loopback)
            QSKIP("the name of this machine does not lead to its loopback");
    }
    ForwardProxy proxy;
    QVERIFY(proxy.start());
    auto setProxy = reinterpret_cast<decltype(&::setProxyServer)>(m_lib.resolve("setProxyServer"));
    QVERIFY(setProxy);
    setProxy(proxy.address().toUtf8().constData(), "");
    struct NoProxyAfter
    {
        decltype(&::setProxyServer) set;
        ~NoProxyAfter() { set("", ""); }
    } noProxyAfter{setProxy};

    const QByteArray png = "\x89PNG\r\n\x1a\nproxied";
    for (TestServer *server : {&m_server, &m_other})
        server->setRoute(QStringLiteral("/pic/a.png"), TestServer::Route::text(png, "image/png"));
    m_server.clearLog();
    m_other.clearLog();
    url.replace(QLatin1String("%OWN%"), m_server.baseUrl())
        .replace(QLatin1String("%OTHERPORT%"), QString::number(m_other.port()))
        .replace(QLatin1String("%HOSTNAME%"), hostName);
    const QString path = m_dir.filePath(QStringLiteral("proxied-%1.png").arg(QTest::currentDataTag()));
    const qint64 started = g_clock.elapsed();
    const int id = downloadPicture(url, path);
    QVERIFY(id >= 1);
    QVERIFY2(waitForEnd(id, started) >= 0, "the transfer never ended");
    const QList<Event> begins = eventsOf(id, QStringLiteral("begin"));
    QVERIFY(!begins.isEmpty());
    if (fetched) {
        // Through the proxy, which the refused rows would have used too.
        QVERIFY(hasEvent(id, QStringLiteral("done"), -1));
        QCOMPARE(proxy.targets().size(), 1);
        QCOMPARE(m_server.requestCount(QStringLiteral("/pic/a.png")), 1);
        return;
    }
    QCOMPARE(begins.last().a, 9);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(proxy.targets(), QStringList());
    QCOMPARE(m_other.requests().size(), 0);
}

QTEST_GUILESS_MAIN(TestEngineLibrary)
#include "tst_engine_library.moc"
