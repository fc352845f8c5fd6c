#include "DownloadTask.h"

#include "Engine.h"
#include "HlsPlaylist.h"
#include "HttpClient.h"
#include "MediaTools.h"
#include "SiteData.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

namespace zv {

namespace {

const int kSaveFileError = 98;
const int kHlsError = 3007;
const int kUnsupported = 3008;
const int kConvertError = 3006;
// A conversion to MP3 of a file that has no sound: the user is told so
// rather than that the conversion failed.
const int kNoSoundError = 3010;
const int kTickMs = 100;       // at most 10 progress reports a second
const int kWholeEveryMs = 500; // the whole task at least this often
const int kOperateFailed = 64;
const int kOperatePaused = 2;
const int kOperateConverting = 0x10;
const int kOperateMerging = 0x20;
// Internal: a server answered a range of a split file with the whole body,
// or any range with bytes from elsewhere; the transfer starts over from
// zero on one connection, a few times at most.
const int kRangeRefused = -2;
const int kMaxRestarts = 3;
// libcurl's "access denied to remote resource": a picture whose address,
// or a redirect's, the picture policy refuses. Nothing was sent.
const int kPictureRefused = CURLE_REMOTE_ACCESS_DENIED;
const int kMaxRedirects = 10;
// A picture is far smaller than this; a body past it (declared or counted,
// for answers without a length) ends the transfer with libcurl's "maximum
// file size exceeded". Below this many bytes a second for the picture
// low-speed time, a picture is dropped as too slow.
const int64_t kPictureMaxBytes = 16 << 20;
const long kPictureLowSpeedBytes = 1024;

bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> splitSemicolon(const std::string &text)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, ';'))
        out.push_back(field);
    return out;
}

// Whether a file of total bytes can be written where fd lies: a size the
// server names is never trusted to allocate more than the disk holds.
bool fitsOnDisk(int fd, int64_t total)
{
    struct statvfs fs;
    if (::fstatvfs(fd, &fs) != 0)
        return true; // unknown: the writes themselves will tell
    const unsigned long long available = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    return static_cast<unsigned long long>(total) <= available;
}

bool writeAll(int fd, const char *data, size_t size, int64_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

} // namespace

// What one curl transfer of a part needs in its callbacks.
struct DownloadTask::Connection
{
    DownloadTask *task;
    FileJob *job;
    size_t index;
    Part *part;
    bool sentRange = false;
    int64_t askedFrom = 0;   // where the answer must start
    int64_t rangeStart = -1; // where a 206 says it starts
    bool checked = false;
    bool acceptRanges = false;
    int64_t rangeTotal = -1; // from Content-Range
    int httpFail = 0;
    bool writeFail = false;
    bool rangeRefused = false;
    bool reachedEnd = false;
    bool tooLarge = false;   // a picture's body passed its bound
    bool redirected = false; // a picture's redirect, its body left unread
    std::string location{};  // the Location of the last response
    CURL *curl = nullptr;
};

size_t zvHeaderPart(char *data, size_t size, size_t count, void *user)
{
    auto *c = static_cast<DownloadTask::Connection *>(user);
    const size_t n = size * count;
    const std::string raw(data, n);
    const std::string line = HttpClient::lower(raw);
    if (line.rfind("http/", 0) == 0) {
        // A new response (after a redirect): forget the previous headers.
        c->acceptRanges = false;
        c->rangeTotal = -1;
        c->rangeStart = -1;
        c->location.clear();
    } else if (line.rfind("location:", 0) == 0) {
        const size_t from = raw.find_first_not_of(" \t", 9);
        const size_t to = raw.find_last_not_of(" \t\r\n");
        c->location = from == std::string::npos || to < from ? std::string() : raw.substr(from, to - from + 1);
    } else if (line.rfind("accept-ranges:", 0) == 0) {
        c->acceptRanges = line.find("bytes") != std::string::npos;
    } else if (line.rfind("content-range:", 0) == 0) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && line.find('*', slash) == std::string::npos)
            c->rangeTotal = std::atoll(line.c_str() + slash + 1);
        const size_t unit = line.find("bytes");
        if (unit != std::string::npos && line.find('*', unit) == std::string::npos)
            c->rangeStart = std::atoll(line.c_str() + unit + 5);
        c->acceptRanges = true;
    }
    return n;
}

size_t zvWritePart(char *data, size_t size, size_t count, void *user)
{
    auto *c = static_cast<DownloadTask::Connection *>(user);
    DownloadTask *task = c->task;
    const size_t len = size * count;
    if (task->halted())
        return 0;
    if (!c->checked) {
        c->checked = true;
        long status = 0;
        curl_easy_getinfo(c->curl, CURLINFO_RESPONSE_CODE, &status);
        char *scheme = nullptr;
        curl_easy_getinfo(c->curl, CURLINFO_SCHEME, &scheme);
        if (status == 0 && scheme && HttpClient::lower(scheme) == "file")
            status = 200;
        if (task->m_picture && isRedirect(status)) {
            // A picture's redirect, which the connection loop follows
            // itself once it has judged the next address. Its body is
            // nobody's to read, and might never end.
            c->checked = false;
            c->redirected = true;
            return 0;
        }
        if (status < 200 || status >= 300) {
            // A failure answer without a length is reported like a stream's.
            curl_off_t length = -1;
            curl_easy_getinfo(c->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            c->httpFail = static_cast<int>(status) + (length < 0 ? 10000 : 0);
            return 0;
        }
        auto &p = *c->part;
        if (status == 206 && c->rangeStart >= 0 && c->rangeStart != c->askedFrom) {
            // Bytes from elsewhere than asked: written here they would
            // corrupt the file. Start over from zero without ranges.
            c->rangeRefused = true;
            return 0;
        }
        if (c->sentRange && status == 200) {
            // The server refused the range and sends the whole body: start
            // this part over from zero. A split file starts over as a whole.
            std::lock_guard<std::mutex> lock(p.mutex);
            if (c->job->parts.size() != 1) {
                c->rangeRefused = true;
                return 0;
            }
            curl_off_t length = -1;
            curl_easy_getinfo(c->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            p.pos = 0;
            p.end = length >= 0 ? static_cast<int64_t>(length) : -1;
            c->job->ranged = false;
            if (length >= 0)
                c->job->total = length;
            if (::ftruncate(task->m_fd, 0) != 0 || (length > 0 && !fitsOnDisk(task->m_fd, length))) {
                c->writeFail = true;
                return 0;
            }
        }
        if (!c->job->probed) {
            c->job->probed = true;
            curl_off_t length = -1;
            curl_easy_getinfo(c->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            int64_t total = status == 206 ? c->rangeTotal : static_cast<int64_t>(length);
            if (status == 206 && total < 0 && length >= 0)
                total = p.pos + length;
            c->job->total = total >= 0 ? total : -1;
            if (c->job->total > 0 && !fitsOnDisk(task->m_fd, c->job->total)) {
                c->writeFail = true; // before the begin: it reports only the failure
                return 0;
            }
            c->job->ranged = c->acceptRanges && c->job->total > 0;
            // 206 to our own range counts as 200; no length marks a stream.
            const int code = status == 206 ? 200 : static_cast<int>(status);
            if (!task->m_begun) {
                task->sendBegin(c->job->total >= 0 ? code : 10000 + code, c->job->total);
                task->m_live = c->job->total < 0;
            }
            if (c->job->total > 0) {
                std::lock_guard<std::mutex> lock(p.mutex);
                p.end = c->job->total;
            }
            if (c->job->ranged && c->job->total > 0 && ::ftruncate(task->m_fd, c->job->total) != 0) {
                c->writeFail = true;
                return 0;
            }
            if (c->job->ranged)
                task->splitParts(*c->job, task->connectionCount());
        }
    }
    auto &p = *c->part;
    std::lock_guard<std::mutex> lock(p.mutex);
    if (task->m_picture && p.pos + static_cast<int64_t>(len) > kPictureMaxBytes) {
        c->tooLarge = true;
        return 0;
    }
    size_t n = len;
    if (p.end >= 0)
        n = static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(static_cast<int64_t>(len), p.end - p.pos)));
    if (n > 0 && !writeAll(task->m_fd, data, n, p.pos)) {
        c->writeFail = true;
        return 0;
    }
    p.pos += static_cast<int64_t>(n);
    task->m_bytes += static_cast<int64_t>(n);
    if (p.end >= 0 && p.pos >= p.end) {
        c->reachedEnd = true;
        return n == len ? len : 0;
    }
    return len;
}

int zvProgressPart(void *user, int64_t, int64_t, int64_t, int64_t)
{
    auto *c = static_cast<DownloadTask::Connection *>(user);
    // Another connection's failure ends this one as well.
    return c->task->halted() || c->task->m_failure.load() != 0 ? 1 : 0;
}

DownloadTask::DownloadTask(int id, std::string url, std::string savePath, bool speedUp, int flags, int quality,
                           std::shared_ptr<const PicturePolicy> picture)
    : m_id(id)
    , m_url(std::move(url))
    , m_host(HttpClient::hostOf(m_url.substr(0, m_url.find(';'))))
    , m_savePath(std::move(savePath))
    , m_flags(flags)
    , m_quality(quality)
    , m_picture(std::move(picture))
    , m_speedUp(speedUp)
{
    const std::vector<std::string> urls = splitSemicolon(m_url);
    const std::vector<std::string> paths = splitSemicolon(m_savePath);
    if (urls.size() >= 2 && paths.size() >= 2) {
        // A video and an audio link: the video goes to an intermediate
        // file, the audio to its own path, and both merge into the first.
        FileJob video;
        video.url = urls[0];
        video.path = paths[0] + ".video";
        FileJob audio;
        audio.url = urls[1];
        audio.path = paths[1];
        m_jobs.push_back(std::move(video));
        m_jobs.push_back(std::move(audio));
    } else {
        FileJob job;
        job.url = urls.empty() ? m_url : urls[0];
        job.path = paths.empty() ? m_savePath : paths[0];
        if (m_picture) {
            // Readers of the picture cache open the final name whenever
            // they like: a picture is written beside it and moved there
            // whole, and what a failed or crashed transfer leaves lies
            // under a name that no reader opens.
            job.finalPath = job.path;
            job.path += ".part";
        }
        m_jobs.push_back(std::move(job));
    }
}

DownloadTask::~DownloadTask()
{
    halt();
    join();
}

int DownloadTask::connectionCount() const
{
    const int n = m_speedUp.load() ? m_settings.speedUpConnections : m_settings.connections;
    return std::max(1, std::min(n, 64));
}

bool DownloadTask::isActive() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_running;
}

bool DownloadTask::isFinished() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_finished;
}

std::vector<std::string> DownloadTask::savePaths() const
{
    std::vector<std::string> paths = splitSemicolon(m_savePath);
    if (paths.empty())
        paths.push_back(m_savePath);
    return paths;
}

bool DownloadTask::start()
{
    std::thread previous;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_running || m_finished)
            return false;
        previous = std::move(m_thread);
    }
    // The previous run has ended (m_running is false); reap it first. A
    // run that starts the next one itself (a resume that waited for its
    // pause to settle) is on its last steps and is let go.
    if (previous.joinable()) {
        if (previous.get_id() == std::this_thread::get_id())
            previous.detach();
        else
            previous.join();
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_running || m_finished || m_thread.joinable())
        return false;
    m_settings = Engine::instance().settings();
    m_halt = Halt::None;
    m_haltFlag = false;
    m_running = true;
    m_thread = std::thread(&DownloadTask::run, this);
    return true;
}

void DownloadTask::join()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!m_thread.joinable() || m_thread.get_id() == std::this_thread::get_id())
            return;
        t = std::move(m_thread);
    }
    t.join();
}

void DownloadTask::reap()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_running || !m_thread.joinable())
            return;
        t = std::move(m_thread);
    }
    t.join();
}

void DownloadTask::pause()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_running || m_finished)
        return;
    m_halt = Halt::Pause;
    m_haltFlag = true;
    m_wake.notify_all();
}

void DownloadTask::cancel()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_running) {
        m_halt = Halt::Cancel;
        m_haltFlag = true;
        m_wake.notify_all();
        return; // the task thread removes the files when it ends
    }
    m_finished = true;
    // A picture task that never ran has written nothing: what lies at its
    // paths is the work of another transfer into the same cache file (the
    // one running now, or one that ended), and stays.
    if (!m_picture)
        removeFiles();
}

bool DownloadTask::stop()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_finished)
        return false;
    if (m_running) {
        m_halt = Halt::Stop;
        m_haltFlag = true;
        m_wake.notify_all();
        return true;
    }
    m_finished = true;
    return true;
}

void DownloadTask::halt()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_running)
        return;
    m_halt = Halt::Terminate;
    m_haltFlag = true;
    m_wake.notify_all();
}

void DownloadTask::setSpeedUp(bool on)
{
    m_speedUp = on;
}

void DownloadTask::sendBegin(int code, int64_t total)
{
    m_begun = true;
    m_beginOk = code == 200 || code == 10200;
    if (auto cb = Engine::instance().begin.load())
        cb(m_id, code, total);
}

void DownloadTask::fail(int code)
{
    // The begin callback carries the reason; a task that had begun well
    // gets a second begin so the failure is not mistaken for success.
    if (!m_begun || m_beginOk)
        sendBegin(code, -1);
    if (auto cb = Engine::instance().operateState.load())
        cb(m_id, kOperateFailed);
}

void DownloadTask::run()
{
    if (!m_recordChecked) {
        // A task for a file that an earlier run paused continues it.
        m_recordChecked = true;
        if (!(m_flags & 4) && readRecord() && !m_begun) {
            const int64_t total = m_jobs[std::min(m_currentJob, m_jobs.size() - 1)].total;
            m_live = total < 0;
            sendBegin(m_live ? 10200 : 200, total);
        }
    }
    int result = 0;
    if ((m_flags & 8) && !(m_flags & 4))
        result = kUnsupported; // DASH manifests alone are not handled
    else if (m_flags & 4)
        result = runHls();
    else
        result = runFiles();

    if (result == 0 && !halted()) {
        result = postProcess();
    }

    Halt how = m_halt.load();
    bool reportDone = false;
    bool reportLyrics = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        how = m_halt.load();
        if (how == Halt::None) {
            m_finished = true;
            if (result == 0) {
                reportDone = true;
                reportLyrics = endsWith(HttpClient::lower(m_savePath), ".lrc");
                for (const FileJob &job : m_jobs)
                    std::remove((job.path + ".rec").c_str());
                std::remove(recordPath().c_str());
            } else if (result != kConvertError && result != kNoSoundError && !hasRecord()) {
                // Without a record of a pause, what the task wrote (a part,
                // a file sized from a server's number) cannot be continued
                // and only takes room. With one, a later task continues it.
                removeFiles();
            }
        } else if (how == Halt::Cancel) {
            m_finished = true;
            removeFiles();
        } else if (how == Halt::Stop) {
            m_finished = true;
            reportDone = m_live && m_begun;
            // Stopped, a picture is not whole: nothing of it is kept.
            for (const FileJob &job : m_jobs) {
                if (!job.finalPath.empty())
                    std::remove(job.path.c_str());
            }
        } else {
            writeRecord();
        }
        m_running = false;
    }
    if (how == Halt::None && result != 0)
        fail(result);
    if (how == Halt::Pause) {
        if (auto cb = Engine::instance().operateState.load())
            cb(m_id, kOperatePaused);
    }
    if (reportDone) {
        if (auto cb = Engine::instance().done.load())
            cb(m_id, -1);
    }
    if (reportLyrics)
        finishLyrics();
    if (how != Halt::Terminate)
        Engine::instance().taskSettled(m_id);
}

int DownloadTask::runFiles()
{
    for (; m_currentJob < m_jobs.size(); ++m_currentJob) {
        FileJob &job = m_jobs[m_currentJob];
        if (job.complete)
            continue;
        const int rc = transfer(job);
        if (rc != 0)
            return rc;
        if (halted())
            return 0;
    }
    m_filesDone = true;
    return 0;
}

void DownloadTask::spawnConnection(FileJob &job, size_t index)
{
    // Called with m_partsMutex held.
    ++m_activeConnections;
    m_connections.emplace_back([this, &job, index] {
        connectionLoop(job, index);
        --m_activeConnections;
        m_wake.notify_all();
    });
}

void DownloadTask::splitParts(FileJob &job, int connections)
{
    std::lock_guard<std::mutex> lock(m_partsMutex);
    // A picture keeps to one connection, whose every hop was judged.
    if (m_picture || job.parts.size() != 1 || job.total < 2 * kMinPart)
        return;
    const int n = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(connections, job.total / kMinPart)));
    if (n < 2)
        return;
    const int64_t size = job.total / n;
    {
        // Part 0 is the connection that asks; it ends where part 1 begins.
        Part &first = *job.parts[0];
        std::lock_guard<std::mutex> pl(first.mutex);
        first.end = size;
    }
    for (int i = 1; i < n; ++i) {
        auto part = std::make_unique<Part>();
        part->start = size * i;
        part->pos = part->start;
        part->end = i == n - 1 ? job.total : size * (i + 1);
        job.parts.push_back(std::move(part));
        spawnConnection(job, static_cast<size_t>(i));
    }
}

void DownloadTask::maybeSpeedUp(FileJob &job)
{
    if (!m_speedUp.load() || !job.ranged || m_picture)
        return;
    std::lock_guard<std::mutex> lock(m_partsMutex);
    if (m_activeConnections.load() >= connectionCount() || job.parts.size() >= 64)
        return;
    // Split the part with the most left to fetch between its connection
    // and a new one.
    Part *widest = nullptr;
    int64_t widestLeft = 0;
    for (auto &p : job.parts) {
        std::lock_guard<std::mutex> pl(p->mutex);
        if (p->done || p->end < 0)
            continue;
        const int64_t left = p->end - p->pos;
        if (left > widestLeft) {
            widestLeft = left;
            widest = p.get();
        }
    }
    if (!widest || widestLeft < 2 * kMinPart)
        return;
    auto part = std::make_unique<Part>();
    {
        std::lock_guard<std::mutex> pl(widest->mutex);
        const int64_t mid = widest->pos + (widest->end - widest->pos) / 2;
        part->start = mid;
        part->pos = mid;
        part->end = widest->end;
        widest->end = mid;
    }
    job.parts.push_back(std::move(part));
    spawnConnection(job, job.parts.size() - 1);
}

void DownloadTask::connectionLoop(FileJob &job, size_t index)
{
    Part *part = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_partsMutex);
        part = job.parts[index].get();
    }
    int retries = 0;
    // The address this connection asks: a picture's moves with each
    // redirect it follows.
    std::string url = job.url;
    int hops = 0;
    while (!halted() && m_failure.load() == 0) {
        PicturePolicy::PeerCheck peers;
        const int64_t pictureLeftMs = m_pictureDeadlineMs - nowMs();
        if (m_picture && pictureLeftMs <= 0) {
            setFailure(CURLE_OPERATION_TIMEDOUT);
            break;
        }
        if (m_picture) {
            const bool proxied = !m_settings.proxy.empty();
            const PicturePolicy::Verdict verdict = m_picture->checkUrl(url, proxied);
            if (verdict == PicturePolicy::Verdict::Refused) {
                setFailure(kPictureRefused);
                break;
            }
            // Through a proxy the connection goes to the proxy the user
            // chose, and the proxy resolves the name.
            peers.active = verdict != PicturePolicy::Verdict::Own && !proxied;
        }
        CURL *curl = curl_easy_init();
        if (!curl) {
            setFailure(CURLE_FAILED_INIT);
            break;
        }
        Connection c{this, &job, index, part};
        c.curl = curl;
        HttpClient::applyCommonOptions(curl, m_settings);
        if (m_picture) {
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kPictureMaxBytes));
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(pictureLeftMs));
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kPictureLowSpeedBytes);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_settings.pictureLowSpeedTimeS));
            PicturePolicy::watchConnections(curl, &peers);
        }
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 256L * 1024L);
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, nullptr); // byte offsets must be the file's
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, zvHeaderPart);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &c);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, zvWritePart);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &c);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, zvProgressPart);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &c);
        std::string range;
        {
            std::lock_guard<std::mutex> lock(part->mutex);
            c.askedFrom = part->pos;
            if (part->end >= 0 && (part->pos > 0 || job.parts.size() > 1))
                range = std::to_string(part->pos) + "-" + std::to_string(part->end - 1);
            else if (part->pos > 0)
                range = std::to_string(part->pos) + "-";
        }
        if (!range.empty()) {
            curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
            c.sentRange = true;
        }
        const CURLcode res = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        char *scheme = nullptr;
        curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme);
        const bool isFile = scheme && HttpClient::lower(scheme) == "file";
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl names a redirect's target only after a whole answer; the
        // one whose body was left unread is resolved here the same way.
        std::string next;
        if (m_picture && (res == CURLE_OK || c.redirected) && !c.checked && isRedirect(status)
            && !c.location.empty())
            next = HttpClient::resolveUrl(url, c.location);
        curl_easy_cleanup(curl);

        if (halted() || m_failure.load() != 0)
            break; // what failed first is the reason
        if (peers.allRefused() && res == CURLE_COULDNT_CONNECT) {
            // Every address the name led to was refused; where one merely
            // could not be reached, the network failed as well.
            setFailure(kPictureRefused);
            break;
        }
        if (!next.empty()) {
            if (++hops > kMaxRedirects) {
                setFailure(CURLE_TOO_MANY_REDIRECTS);
                break;
            }
            url = next;
            continue;
        }
        if (c.writeFail) {
            setFailure(kSaveFileError);
            break;
        }
        if (c.tooLarge) {
            setFailure(CURLE_FILESIZE_EXCEEDED);
            break;
        }
        if (c.rangeRefused) {
            setFailure(kRangeRefused);
            break;
        }
        if (c.httpFail) {
            setFailure(c.httpFail);
            break;
        }
        if (!c.checked && (res == CURLE_OK || c.redirected)) {
            // No body came at all (or a redirect's, left unread, that led
            // nowhere): the status alone decides.
            if (!isFile && (status < 200 || status >= 300)) {
                setFailure(static_cast<int>(status) + (length < 0 && status >= 400 ? 10000 : 0));
                break;
            }
            if (!job.probed) {
                job.probed = true;
                job.total = 0;
                if (!m_begun)
                    sendBegin(200, 0);
            }
        }
        bool finished = false;
        {
            std::lock_guard<std::mutex> lock(part->mutex);
            if (c.reachedEnd || (res == CURLE_OK && (part->end < 0 || part->pos >= part->end))) {
                if (part->end < 0) {
                    part->end = part->pos;
                    job.total = part->pos;
                }
                part->done = true;
                finished = true;
            }
        }
        if (finished) {
            if (auto cb = Engine::instance().done.load())
                cb(m_id, static_cast<int>(index));
            break;
        }
        const int code = res == CURLE_OK ? CURLE_PARTIAL_FILE : static_cast<int>(res);
        // A picture that ran out of time or went too slow has had its chance.
        const bool pictureTimedOut = m_picture && code == CURLE_OPERATION_TIMEDOUT;
        if (HttpClient::isDropError(code) && !pictureTimedOut && retries < m_settings.retries) {
            ++retries;
            int64_t pauseMs = 200 * retries;
            if (m_picture)
                pauseMs = std::max<int64_t>(0, std::min(pauseMs, m_pictureDeadlineMs - nowMs()));
            std::unique_lock<std::mutex> lock(m_stateMutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(pauseMs), [this] { return halted(); });
            continue;
        }
        setFailure(code);
        break;
    }
    m_wake.notify_all();
}

void DownloadTask::runConnections(FileJob &job)
{
    m_failure = 0;
    {
        std::lock_guard<std::mutex> lock(m_partsMutex);
        for (size_t i = 0; i < job.parts.size(); ++i) {
            if (!job.parts[i]->done)
                spawnConnection(job, i);
        }
    }
    m_lastWholeMs = nowMs();
    m_lastWholeBytes = -1;
    m_speedMs = nowMs();
    m_speedBytes = m_bytes.load();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_stateMutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(kTickMs));
        }
        if (m_activeConnections.load() == 0)
            break;
        if (!halted() && m_failure.load() == 0) {
            reportProgress(job, false);
            maybeSpeedUp(job);
        }
    }
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_partsMutex);
        threads.swap(m_connections);
    }
    for (std::thread &t : threads)
        t.join();
}

void DownloadTask::setFailure(int code)
{
    // The first failure wins: the others are connections it ended.
    int none = 0;
    m_failure.compare_exchange_strong(none, code);
}

int DownloadTask::openTransferFile(const std::string &path, bool fresh)
{
    // Never through a link in the file's place, nor waiting on a pipe.
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    if (fresh) {
        // A stale file, or whatever else was put in its place, goes: the
        // file written is one this task made.
        ::unlink(path.c_str());
        return ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
    }
    const int fd = ::open(path.c_str(), flags);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

int DownloadTask::transfer(FileJob &job)
{
    bool fresh = job.parts.empty();
    m_fd = fresh ? -1 : openTransferFile(job.path, false);
    if (m_fd < 0 && !fresh) {
        // What stands where the paused data was is no file of the user's
        // to continue: the transfer starts over.
        std::lock_guard<std::mutex> lock(m_partsMutex);
        job.parts.clear();
        job.ranged = false;
        fresh = true;
    }
    if (fresh)
        m_fd = openTransferFile(job.path, true);
    if (m_fd < 0)
        return kSaveFileError;
    if (fresh) {
        std::lock_guard<std::mutex> lock(m_partsMutex);
        if (job.parts.empty())
            job.parts.push_back(std::make_unique<Part>());
    }
    // One time for a picture's whole transfer: every hop, every new
    // attempt after a dropped connection and every start over below.
    m_pictureDeadlineMs = nowMs() + m_settings.pictureTimeoutMs;
    for (int restarts = 0;; ++restarts) {
        runConnections(job);
        if (halted() || m_failure.load() != kRangeRefused)
            break;
        if (restarts == kMaxRestarts) {
            m_failure = CURLE_RANGE_ERROR; // the server keeps answering other bytes
            break;
        }
        // Byte ranges are not honoured (any more): the parts written so far
        // cannot be trusted to join up, so one connection fetches the
        // whole file again and no new split follows.
        {
            std::lock_guard<std::mutex> lock(m_partsMutex);
            job.parts.clear();
            job.parts.push_back(std::make_unique<Part>());
            job.ranged = false;
        }
        // A record of the parts would no longer match what the file holds.
        std::remove(recordPath().c_str());
        if (::ftruncate(m_fd, 0) != 0) {
            m_failure = kSaveFileError;
            break;
        }
    }
    ::close(m_fd);
    m_fd = -1;
    if (halted())
        return 0;
    if (m_failure.load() != 0)
        return m_failure.load();
    bool all = true;
    for (auto &p : job.parts)
        all = all && p->done;
    if (!all)
        return CURLE_PARTIAL_FILE;
    if (!job.finalPath.empty() && std::rename(job.path.c_str(), job.finalPath.c_str()) != 0)
        return kSaveFileError;
    reportProgress(job, true);
    job.complete = true;
    return 0;
}

void DownloadTask::updateSpeed(bool force)
{
    const int64_t now = nowMs();
    const int64_t bytes = m_bytes.load();
    if (now - m_speedMs >= 1000 || force) {
        const int64_t span = std::max<int64_t>(1, now - m_speedMs);
        m_speed = static_cast<int>(std::min<int64_t>((bytes - m_speedBytes) * 1000 / span, INT32_MAX));
        m_speedMs = now;
        m_speedBytes = bytes;
    }
}

bool DownloadTask::progressSlot(bool force)
{
    // Reports of one task stay at least a tick apart: at most ten a second,
    // however often the monitor is woken. The final report waits its turn.
    int64_t wait = m_lastReportMs + kTickMs - nowMs();
    if (wait > 0 && !force)
        return false;
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    m_lastReportMs = nowMs();
    return true;
}

void DownloadTask::reportProgress(FileJob &job, bool force)
{
    auto cb = Engine::instance().downloading.load();
    updateSpeed(force);
    if (!cb || !progressSlot(force))
        return;
    const int64_t now = m_lastReportMs;
    int64_t downloaded = 0;
    std::vector<std::tuple<int64_t, int64_t, int64_t>> parts; // size, done, last reported
    {
        std::lock_guard<std::mutex> lock(m_partsMutex);
        for (auto &p : job.parts) {
            std::lock_guard<std::mutex> pl(p->mutex);
            downloaded += p->pos - p->start;
            parts.emplace_back(p->end >= 0 ? p->end - p->start : -1, p->pos - p->start, p->reported);
        }
    }
    if (force || (now - m_lastWholeMs >= kWholeEveryMs && downloaded != m_lastWholeBytes)) {
        m_lastWholeMs = now;
        m_lastWholeBytes = downloaded;
        cb(m_id, -1, job.total, job.total, downloaded, m_speed);
        return;
    }
    // Between whole-task reports, one connection's progress per tick.
    for (size_t k = 0; k < parts.size(); ++k) {
        const size_t i = (m_nextThreadReport + k) % parts.size();
        if (std::get<1>(parts[i]) == std::get<2>(parts[i]))
            continue;
        {
            std::lock_guard<std::mutex> lock(m_partsMutex);
            std::lock_guard<std::mutex> pl(job.parts[i]->mutex);
            job.parts[i]->reported = std::get<1>(parts[i]);
        }
        m_nextThreadReport = i + 1;
        cb(m_id, static_cast<int>(i), job.total, std::get<0>(parts[i]), std::get<1>(parts[i]), m_speed);
        return;
    }
}

int DownloadTask::runHls()
{
    const bool subtitles = (m_flags & 12) == 12 && !(m_flags & 3);
    const std::string &path = m_jobs[0].path;
    if (m_hlsMediaUrl.empty()) {
        HttpResult top = HttpClient::get(m_jobs[0].url, std::string(), m_settings, &m_haltFlag);
        if (halted())
            return 0;
        if (top.curlCode != 0)
            return top.curlCode;
        if (top.httpCode >= 400)
            return top.httpCode;
        HlsPlaylist list = HlsPlaylist::parse(top.body, top.effectiveUrl);
        if (!list.valid || !list.namesOnlyWebAddresses())
            return kHlsError;
        m_hlsMediaUrl = top.effectiveUrl;
        if (list.isMaster) {
            if (subtitles && !list.subtitleUrls.empty()) {
                m_hlsMediaUrl = list.subtitleUrls.front();
            } else if (const HlsPlaylist::Variant *v = list.pick(m_quality)) {
                m_hlsMediaUrl = v->url;
            } else {
                return kHlsError;
            }
        }
    }
    // As any transfer's file: never through a link or into a pipe. A
    // resumed stream continues only in a plain file of the user's, else it
    // starts over.
    int fd = m_hlsBytes > 0 ? openTransferFile(path, false) : -1;
    if (fd < 0) {
        m_hlsBytes = 0;
        m_hlsNextSequence = -1;
        fd = openTransferFile(path, true);
    }
    if (fd < 0)
        return kSaveFileError;
    // A resumed stream continues after the last whole segment.
    if (::ftruncate(fd, m_hlsBytes) != 0) {
        ::close(fd);
        return kSaveFileError;
    }
    std::map<std::string, std::string> keys;
    int64_t segmentsDone = 0;
    int result = 0;
    bool first = m_hlsNextSequence < 0;
    m_lastWholeMs = 0;
    m_speedMs = nowMs();
    m_speedBytes = m_bytes.load();
    while (!halted()) {
        HttpResult media = HttpClient::get(m_hlsMediaUrl, std::string(), m_settings, &m_haltFlag);
        if (halted())
            break;
        if (media.curlCode != 0 || media.httpCode >= 400) {
            result = media.curlCode != 0 ? media.curlCode : media.httpCode;
            break;
        }
        HlsPlaylist list = HlsPlaylist::parse(media.body, media.effectiveUrl);
        if (!list.valid || list.isMaster || (list.segments.empty() && list.ended) || !list.namesOnlyWebAddresses()) {
            result = kHlsError;
            break;
        }
        if (!m_begun) {
            m_live = !list.ended;
            sendBegin(m_live ? 10200 : 200, -1);
        }
        if (first && !list.segments.empty())
            m_hlsNextSequence = list.segments.front().sequence;
        first = false;
        const int64_t count = static_cast<int64_t>(list.segments.size());
        for (const HlsPlaylist::Segment &seg : list.segments) {
            if (halted() || result != 0)
                break;
            if (seg.sequence < m_hlsNextSequence)
                continue;
            HttpResult body;
            for (int attempt = 0; attempt <= m_settings.retries; ++attempt) {
                body = HttpClient::get(seg.url, std::string(), m_settings, &m_haltFlag, 512u << 20);
                if (halted() || !HttpClient::isDropError(body.curlCode))
                    break;
            }
            if (halted())
                break;
            if (body.curlCode != 0 || body.httpCode >= 400) {
                result = body.curlCode != 0 ? body.curlCode : body.httpCode;
                break;
            }
            std::string data = std::move(body.body);
            if (seg.keyMethod == "AES-128") {
                auto it = keys.find(seg.keyUrl);
                if (it == keys.end()) {
                    HttpResult key = HttpClient::get(seg.keyUrl, std::string(), m_settings, &m_haltFlag, 1024);
                    if (key.curlCode != 0 || key.httpCode >= 400 || key.body.size() != 16) {
                        result = kHlsError;
                        break;
                    }
                    it = keys.emplace(seg.keyUrl, key.body).first;
                }
                std::string plain;
                if (!aes128CbcDecrypt(it->second, seg.iv.empty() ? sequenceIv(seg.sequence) : seg.iv, data, &plain)) {
                    result = kHlsError;
                    break;
                }
                data.swap(plain);
            } else if (seg.keyMethod != "NONE" && !seg.keyMethod.empty()) {
                result = kHlsError;
                break;
            }
            if (subtitles && m_hlsBytes > 0) {
                // Later WebVTT segments repeat the header; keep only cues.
                const size_t cueStart = data.find("\n\n");
                if (data.rfind("WEBVTT", 0) == 0)
                    data = cueStart == std::string::npos ? std::string() : data.substr(cueStart + 1);
            }
            if (!writeAll(fd, data.data(), data.size(), m_hlsBytes)) {
                result = kSaveFileError;
                break;
            }
            m_hlsBytes += static_cast<int64_t>(data.size());
            m_bytes += static_cast<int64_t>(data.size());
            m_hlsNextSequence = seg.sequence + 1;
            ++segmentsDone;
            if (auto cb = Engine::instance().downloading.load()) {
                if (progressSlot(false)) {
                    const int64_t estimate = m_live ? -1 : m_hlsBytes * count / std::max<int64_t>(1, m_hlsNextSequence - list.segments.front().sequence);
                    updateSpeed(false);
                    cb(m_id, -1, estimate, estimate, m_hlsBytes, m_speed);
                }
            }
        }
        if (result != 0 || halted())
            break;
        if (list.ended)
            break;
        // Live: wait about half a target duration, then look for new segments.
        const int waitMs = static_cast<int>(std::max(0.5, list.targetDuration / 2) * 1000);
        std::unique_lock<std::mutex> lock(m_stateMutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return halted(); });
    }
    ::close(fd);
    if (result == 0 && !halted()) {
        m_jobs[0].complete = true;
        m_jobs[0].total = m_hlsBytes;
        m_filesDone = true;
        if (auto cb = Engine::instance().done.load())
            cb(m_id, 0);
    }
    return result;
}

int DownloadTask::postProcess()
{
    auto progressOf = [this](int type) {
        return [this, type](int pct) {
            if (auto cb = Engine::instance().convertProgress.load())
                cb(m_id, type, pct);
        };
    };
    auto operate = [this](int code) {
        if (auto cb = Engine::instance().operateState.load())
            cb(m_id, code);
    };
    const std::string tools = m_settings.ffmpegDir;
    if (m_jobs.size() == 2) {
        const std::string out = splitSemicolon(m_savePath)[0];
        operate(kOperateMerging);
        const std::string temp = out + ".merge";
        const bool ok = MediaTools::merge(m_jobs[0].path, m_jobs[1].path, temp, tools, progressOf(2), &m_haltFlag);
        if (!ok || std::rename(temp.c_str(), out.c_str()) != 0) {
            std::remove(temp.c_str());
            return halted() ? 0 : kConvertError;
        }
        std::remove(m_jobs[0].path.c_str());
        std::remove(m_jobs[1].path.c_str());
        return 0;
    }
    const std::string &path = m_jobs[0].path;
    if ((m_flags & 1) && endsWith(HttpClient::lower(path), ".mp3") && !MediaTools::looksLikeMp3(path)) {
        operate(kOperateConverting);
        const std::string source = path + ".source";
        if (std::rename(path.c_str(), source.c_str()) != 0)
            return kSaveFileError;
        const bool ok = MediaTools::toMp3(source, path, tools, progressOf(1), &m_haltFlag, m_quality);
        if (!ok) {
            const bool silent = !halted() && MediaTools::hasSound(source, tools, [this] { return halted(); }) == 0;
            // Keep what was downloaded under its own name.
            std::remove(path.c_str());
            std::rename(source.c_str(), path.c_str());
            if (halted())
                return 0;
            return silent ? kNoSoundError : kConvertError;
        }
        std::remove(source.c_str());
    }
    return 0;
}

void DownloadTask::finishLyrics()
{
    std::string text;
    if (SiteData::readFile(m_savePath, &text)) {
        const std::string lyrics = MediaTools::subtitleToLyrics(text);
        if (!lyrics.empty())
            SiteData::writeFile(m_savePath, lyrics);
    }
    if (auto cb = Engine::instance().subtitleToLyrics.load())
        cb(m_id, m_savePath.c_str());
}

std::string DownloadTask::recordPath() const
{
    return m_savePath + ".rec";
}

bool DownloadTask::hasRecord() const
{
    struct stat st;
    return ::stat(recordPath().c_str(), &st) == 0;
}

void DownloadTask::writeRecord()
{
    // Called with m_stateMutex held, after every transfer thread ended.
    std::ostringstream out;
    out << "zvrec 1\n" << m_url << "\n" << m_currentJob << " " << m_hlsNextSequence << " " << m_hlsBytes << "\n";
    for (const FileJob &job : m_jobs) {
        out << "file " << job.total << " " << job.complete << " " << job.parts.size() << "\n";
        for (const auto &p : job.parts)
            out << p->start << " " << p->pos << " " << p->end << " " << p->done << "\n";
    }
    SiteData::writeFile(recordPath(), out.str());
}

bool DownloadTask::readRecord()
{
    std::string text;
    if (!SiteData::readFile(recordPath(), &text))
        return false;
    std::istringstream in(text);
    std::string magic, url;
    std::getline(in, magic);
    std::getline(in, url);
    if (magic != "zvrec 1" || url != m_url)
        return false;
    size_t current = 0;
    int64_t sequence = -1, hlsBytes = 0;
    in >> current >> sequence >> hlsBytes;
    std::vector<FileJob> jobs(m_jobs.size());
    for (size_t j = 0; j < jobs.size(); ++j) {
        std::string word;
        int complete = 0;
        size_t parts = 0;
        in >> word >> jobs[j].total >> complete >> parts;
        if (!in || word != "file" || parts > 64)
            return false;
        jobs[j].url = m_jobs[j].url;
        jobs[j].path = m_jobs[j].path;
        jobs[j].finalPath = m_jobs[j].finalPath;
        jobs[j].complete = complete != 0;
        jobs[j].probed = parts > 0;
        jobs[j].ranged = parts > 1 || jobs[j].total > 0;
        struct stat st;
        const bool present = ::stat(jobs[j].path.c_str(), &st) == 0;
        for (size_t i = 0; i < parts; ++i) {
            auto p = std::make_unique<Part>();
            int done = 0;
            in >> p->start >> p->pos >> p->end >> done;
            p->done = done != 0;
            // Data the file no longer holds is fetched again.
            if (!present || p->pos > st.st_size || p->pos < p->start || (p->end >= 0 && p->pos > p->end))
                return false;
            jobs[j].parts.push_back(std::move(p));
        }
        if (!in || (!present && parts > 0))
            return false;
    }
    if (current > jobs.size())
        return false;
    m_jobs = std::move(jobs);
    m_currentJob = current;
    return true;
}

std::vector<std::string> DownloadTask::intermediatePaths() const
{
    std::vector<std::string> paths;
    for (const FileJob &job : m_jobs) {
        paths.push_back(job.path);
        paths.push_back(job.path + ".rec");
        paths.push_back(job.path + ".source");
    }
    const std::string first = splitSemicolon(m_savePath).empty() ? m_savePath : splitSemicolon(m_savePath)[0];
    paths.push_back(first);
    paths.push_back(first + ".merge");
    paths.push_back(recordPath());
    return paths;
}

void DownloadTask::removeFiles()
{
    // A picture is written beside its cache file and moved there whole:
    // the cache file is a finished picture, maybe of an earlier transfer
    // into the same file, and only the task's own part goes.
    if (m_picture) {
        for (const FileJob &job : m_jobs)
            std::remove(job.path.c_str());
        return;
    }
    for (const std::string &p : intermediatePaths())
        std::remove(p.c_str());
}

} // namespace zv
