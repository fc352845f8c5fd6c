#include "MediaTools.h"

#include "Json.h"
#include "MediaDemuxers.h"
#include "SiteData.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

namespace zv {

namespace {

bool isExecutable(const std::string &path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

std::string libraryDir()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&libraryDir), &info) && info.dli_fname) {
        std::string p = info.dli_fname;
        const size_t slash = p.rfind('/');
        if (slash != std::string::npos)
            return p.substr(0, slash);
    }
    return std::string();
}

// How often a silent child is looked at for a cancel.
constexpr int kCancelPollMs = 100;

// Bounds the walk of a tool's process tree: a tool that forks without end
// is ended by the processes found within these, and by its group.
constexpr size_t kMaxTreeProcesses = 4096;
constexpr int kMaxTreeRounds = 8;

// The children of pid, as the kernel lists them for each of its threads.
void childrenOf(pid_t pid, std::vector<pid_t> *children)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = ::opendir(tasks.c_str());
    if (!dir)
        return;
    while (const dirent *task = ::readdir(dir)) {
        if (task->d_name[0] < '0' || task->d_name[0] > '9')
            continue;
        const std::string file = tasks + "/" + task->d_name + "/children";
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        std::string list;
        char buf[4096];
        ssize_t n;
        while (list.size() < kMaxTreeProcesses * 8 && (n = ::read(fd, buf, sizeof buf)) > 0)
            list.append(buf, static_cast<size_t>(n));
        ::close(fd);
        std::istringstream in(list);
        long child;
        while (in >> child) {
            if (child > 0)
                children->push_back(static_cast<pid_t>(child));
        }
    }
    ::closedir(dir);
}

// Kills the tool at pid and every process it started. Its group is not
// enough: a descendant may have a session (and group) of its own. Each
// process is stopped before its children are listed, so none forks past
// the walk, and the walk is repeated until it finds nothing new. The
// tool's orphans stay in the tree because the tool is made a subreaper
// (runProcess); what left the tree before the walk (a descendant that
// outlived the tool itself) is not reached.
void killTree(pid_t pid)
{
    ::kill(-pid, SIGSTOP);
    std::vector<pid_t> found{pid};
    for (int round = 0; round < kMaxTreeRounds; ++round) {
        const size_t before = found.size();
        for (size_t i = 0; i < found.size() && found.size() < kMaxTreeProcesses; ++i) {
            ::kill(found[i], SIGSTOP);
            std::vector<pid_t> children;
            childrenOf(found[i], &children);
            for (const pid_t child : children) {
                if (found.size() < kMaxTreeProcesses && std::find(found.begin(), found.end(), child) == found.end())
                    found.push_back(child);
            }
        }
        if (found.size() == before && round > 0)
            break;
    }
    ::kill(-pid, SIGKILL);
    for (const pid_t each : found)
        ::kill(each, SIGKILL);
}

// Waits for pid to end, until the deadline (none when deadlineMs is 0) or
// until stopped() answers true; then its tree is killed. Its exit status
// in status; false when it was killed.
bool reap(pid_t pid, int *status, const std::function<bool()> &stopped, int deadlineMs,
          std::chrono::steady_clock::time_point deadline)
{
    // A descriptor that becomes readable when the process ends (Linux 5.3);
    // without one, a short sleep between looks.
#ifdef SYS_pidfd_open
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    const int pidFd = -1;
#endif
    bool ended = false;
    for (;;) {
        const pid_t done = ::waitpid(pid, status, WNOHANG);
        if (done == pid) {
            ended = true;
            break;
        }
        if (done < 0 && errno != EINTR) {
            // Not a child of this process any more: nothing is left to end.
            if (pidFd >= 0)
                ::close(pidFd);
            return false;
        }
        long long waitMs = stopped ? kCancelPollMs : -1;
        if (deadlineMs > 0) {
            const long long left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       deadline - std::chrono::steady_clock::now())
                                       .count();
            if (left <= 0)
                break;
            waitMs = waitMs < 0 ? left : std::min(left, waitMs);
        }
        if (stopped && stopped())
            break;
        if (pidFd >= 0) {
            pollfd ready{pidFd, POLLIN, 0};
            ::poll(&ready, 1, static_cast<int>(std::min<long long>(waitMs, 1LL << 30)));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(
                waitMs < 0 ? 10 : std::min<long long>(waitMs, 10)));
        }
    }
    if (pidFd >= 0)
        ::close(pidFd);
    if (ended)
        return true;
    killTree(pid);
    while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
    }
    return false;
}

// Runs a program without a shell; its standard output goes to onLine.
// The program and whatever it starts (killTree) are killed once stopped()
// answers true or, when deadlineMs > 0, once that time has passed, also
// after it has closed its output; the answer is then -1.
int runProcess(const std::string &program, const std::vector<std::string> &args,
               const std::function<void(const std::string &)> &onLine, const std::function<bool()> &stopped,
               int deadlineMs = 0)
{
    // Everything the child needs is built before fork: between fork and
    // exec only async-signal-safe calls are allowed in a threaded process.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        // A group of its own, so that a kill reaches what it starts too: a
        // grandchild would otherwise keep the pipe open. A subreaper, so
        // that what it starts stays below it when a parent in between
        // ends: killTree finds it there.
        ::setpgid(0, 0);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
        ::dup2(fds[1], 1);
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 0);
            ::dup2(devnull, 2);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // Set here too: the kill below may come before the child has run.
    ::setpgid(pid, pid);
    std::string pending;
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    bool killed = false;
    for (;;) {
        int waitMs = stopped ? kCancelPollMs : -1;
        if (deadlineMs > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            waitMs = static_cast<int>(std::max<long long>(0, std::min<long long>(left, kCancelPollMs)));
            if (left <= 0)
                killed = true;
        }
        if (!killed && stopped && stopped())
            killed = true;
        if (killed) {
            killTree(pid);
            break;
        }
        pollfd ready{fds[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, waitMs);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0)
            continue;
        const ssize_t n = polled < 0 ? -1 : ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            if (onLine)
                onLine(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
    }
    if (!pending.empty() && onLine && !killed)
        onLine(pending);
    ::close(fds[0]);
    int status = 0;
    if (killed) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    // Its output closed, the program may still run: the same deadline and
    // stop hold for its end.
    if (!reap(pid, &status, stopped, deadlineMs, deadline))
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "-i path" for a file that came from the network, behind the options that
// keep ffmpeg and ffprobe to plain media read from that file alone.
std::vector<std::string> downloadedInput(const std::string &path)
{
    return {kFormatWhitelistOption, kPlainMediaDemuxers, kProtocolWhitelistOption, kLocalFileProtocols, "-i", path};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string lrcStamp(double seconds)
{
    if (!MediaTools::isPlausibleDuration(seconds))
        seconds = seconds > 0 ? MediaTools::kMaxDurationSeconds : 0;
    const long long total = static_cast<long long>(seconds * 100 + 0.5);
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%02lld:%02lld.%02lld]", total / 6000, (total / 100) % 60, total % 100);
    return buf;
}

// "hh:mm:ss.mmm", "mm:ss.mmm" or SRT's "hh:mm:ss,mmm"; -1 when not a time.
double parseCueTime(std::string t)
{
    for (char &c : t) {
        if (c == ',')
            c = '.';
    }
    double parts[3] = {0, 0, 0};
    int count = 0;
    std::istringstream in(t);
    std::string field;
    while (std::getline(in, field, ':') && count < 3) {
        if (field.empty())
            return -1;
        parts[count++] = std::atof(field.c_str());
    }
    if (count == 2)
        return parts[0] * 60 + parts[1];
    if (count == 3)
        return parts[0] * 3600 + parts[1] * 60 + parts[2];
    return -1;
}

std::string stripTags(const std::string &line)
{
    std::string out;
    bool inTag = false;
    for (const char c : line) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return out;
}

} // namespace

std::string MediaTools::findTool(const std::string &name, const std::string &configuredDir)
{
    if (!configuredDir.empty() && isExecutable(configuredDir + "/" + name))
        return configuredDir + "/" + name;
    const std::string own = libraryDir();
    if (!own.empty() && isExecutable(own + "/" + name))
        return own + "/" + name;
    const char *path = std::getenv("PATH");
    if (!path)
        return std::string();
    std::istringstream in(path);
    std::string dir;
    while (std::getline(in, dir, ':')) {
        if (!dir.empty() && dir[0] == '/' && isExecutable(dir + "/" + name))
            return dir + "/" + name;
    }
    return std::string();
}

bool MediaTools::isPlausibleDuration(double seconds)
{
    // NaN fails both comparisons.
    return seconds >= 0 && seconds <= kMaxDurationSeconds;
}

double MediaTools::durationSeconds(const std::string &path, const std::string &toolDir,
                                  const std::function<bool()> &stopped, int deadlineMs)
{
    const std::string probe = findTool("ffprobe", toolDir);
    if (probe.empty() || path.empty())
        return -1;
    std::string out;
    std::vector<std::string> args = {"-v", "error", "-show_entries", "format=duration", "-of",
                                     "default=noprint_wrappers=1:nokey=1"};
    const int rc = runProcess(probe, args + downloadedInput(path),
                              [&out](const std::string &line) {
                                  if (out.empty())
                                      out = line;
                              },
                              stopped, deadlineMs > 0 ? deadlineMs : kProbeDeadlineMs);
    if (rc != 0 || out.empty())
        return -1;
    char *end = nullptr;
    const double d = std::strtod(out.c_str(), &end);
    // ffprobe answers "N/A", or "inf" for an endless stream.
    return end == out.c_str() || !isPlausibleDuration(d) ? -1 : d;
}

int MediaTools::hasSound(const std::string &path, const std::string &toolDir, const std::function<bool()> &stopped,
                         int deadlineMs)
{
    const std::string probe = findTool("ffprobe", toolDir);
    if (probe.empty() || path.empty())
        return -1;
    // One line per audio stream; a file ffprobe reads without any is silent.
    bool any = false;
    std::vector<std::string> args = {"-v", "error", "-select_streams", "a", "-show_entries", "stream=index", "-of",
                                     "csv=p=0"};
    const int rc = runProcess(probe, args + downloadedInput(path),
                              [&any](const std::string &line) {
                                  if (!line.empty())
                                      any = true;
                              },
                              stopped, deadlineMs > 0 ? deadlineMs : kProbeDeadlineMs);
    if (rc != 0)
        return -1;
    return any ? 1 : 0;
}

int MediaTools::duration(const std::string &path, const std::string &toolDir, const std::function<bool()> &stopped,
                         int deadlineMs)
{
    const double d = durationSeconds(path, toolDir, stopped, deadlineMs);
    return d < 0 ? -1 : static_cast<int>(d + 0.5);
}

bool MediaTools::runFfmpeg(const std::vector<std::string> &args, double durationS, const std::string &toolDir,
                           const std::function<void(int)> &progress, const std::atomic<bool> *cancel)
{
    const std::string ffmpeg = findTool("ffmpeg", toolDir);
    if (ffmpeg.empty())
        return false;
    std::vector<std::string> full = {"-hide_banner", "-nostdin", "-y", "-nostats", "-progress", "pipe:1"};
    full.insert(full.end(), args.begin(), args.end());
    int last = -1;
    const int rc = runProcess(ffmpeg, full,
                              [&](const std::string &line) {
                                  if (!progress)
                                      return;
                                  if (line.rfind("out_time_us=", 0) == 0 && durationS > 0) {
                                      const double us = std::atof(line.c_str() + 12);
                                      // Clamped before the cast: a tiny
                                      // duration makes it huge.
                                      const double share = us / 1e6 / durationS * 100;
                                      const int pct = share >= 0 ? static_cast<int>(std::min(share, 99.0)) : 0;
                                      if (pct != last) {
                                          last = pct;
                                          progress(pct);
                                      }
                                  } else if (line == "progress=end") {
                                      progress(100);
                                  }
                              },
                              [cancel] { return cancel && cancel->load(); });
    return rc == 0 && !(cancel && cancel->load());
}

bool MediaTools::toMp3(const std::string &in, const std::string &out, const std::string &toolDir,
                       const std::function<void(int)> &progress, const std::atomic<bool> *cancel, int kbps)
{
    const double d = durationSeconds(in, toolDir, [cancel] { return cancel && cancel->load(); });
    // The list shows the rate the user picked and later the file's own: a
    // variable rate on quiet or simple sound lands far below it.
    const bool offered = kbps == 128 || kbps == 192 || kbps == 320;
    const std::vector<std::string> rate = offered ? std::vector<std::string>{"-b:a", std::to_string(kbps) + "k"}
                                                  : std::vector<std::string>{"-q:a", "2"};
    const std::vector<std::string> encode = std::vector<std::string>{"-vn", "-codec:a", "libmp3lame"} + rate
        + std::vector<std::string>{"-f", "mp3", out};
    return runFfmpeg(downloadedInput(in) + encode, d, toolDir, progress, cancel);
}

bool MediaTools::merge(const std::string &video, const std::string &audio, const std::string &out,
                       const std::string &toolDir, const std::function<void(int)> &progress,
                       const std::atomic<bool> *cancel)
{
    const double d = durationSeconds(video, toolDir, [cancel] { return cancel && cancel->load(); });
    // Copy both streams when the container takes them; otherwise the
    // audio is re-encoded, which every container accepts.
    const std::vector<std::string> inputs = downloadedInput(video) + downloadedInput(audio);
    const std::vector<std::string> copy = {"-map", "0:v:0", "-map", "1:a:0", "-c", "copy", "-f", "mp4", out};
    if (runFfmpeg(inputs + copy, d, toolDir, progress, cancel))
        return true;
    if (cancel && cancel->load())
        return false;
    const std::vector<std::string> reencode = {"-map", "0:v:0", "-map", "1:a:0", "-c:v", "copy",
                                               "-c:a", "aac", "-f", "mp4", out};
    return runFfmpeg(inputs + reencode, d, toolDir, progress, cancel);
}

bool MediaTools::setMetadata(const std::string &path, const std::string &json, const std::string &toolDir)
{
    bool ok = false;
    const Json meta = Json::parse(json, &ok);
    if (!ok || !meta.isObject() || findTool("ffmpeg", toolDir).empty())
        return false;
    std::vector<std::string> args = downloadedInput(path) + std::vector<std::string>{"-map", "0", "-c", "copy"};
    for (const char *key : {"title", "artist", "album", "track"}) {
        const Json &v = meta[key];
        std::string value = v.isNumber() ? std::to_string(static_cast<long long>(v.num())) : v.str();
        if (!value.empty()) {
            args.push_back("-metadata");
            args.push_back(std::string(key) + "=" + value);
        }
    }
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    const std::string ext = (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? path.substr(dot)
                                                                                                      : std::string();
    const std::string temp = path + ".meta" + ext;
    args.push_back(temp);
    if (!runFfmpeg(args, -1, toolDir, nullptr, nullptr)) {
        std::remove(temp.c_str());
        return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

std::string MediaTools::subtitleToLyrics(const std::string &text)
{
    std::istringstream in(text);
    std::string line;
    std::string out;
    double start = -1;
    std::string cue;
    auto flush = [&] {
        if (start >= 0 && !cue.empty())
            out += lrcStamp(start) + cue + "\n";
        start = -1;
        cue.clear();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t arrow = line.find("-->");
        if (arrow != std::string::npos) {
            flush();
            std::string t = line.substr(0, arrow);
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            while (!t.empty() && t.front() == ' ')
                t.erase(0, 1);
            start = parseCueTime(t);
            continue;
        }
        if (line.empty()) {
            flush();
            continue;
        }
        if (start < 0)
            continue; // header, cue numbers, notes
        const std::string clean = stripTags(line);
        if (!clean.empty())
            cue += (cue.empty() ? "" : " ") + clean;
    }
    flush();
    return out;
}

bool MediaTools::looksLikeMp3(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char head[3] = {0, 0, 0};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n < 3)
        return false;
    if (head[0] == 'I' && head[1] == 'D' && head[2] == '3')
        return true;
    // An MPEG audio frame header: 11 sync bits, layer III.
    return head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 && (head[1] & 0x06) == 0x02;
}

} // namespace zv
