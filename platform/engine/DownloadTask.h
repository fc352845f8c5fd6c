#pragma once

#include "EngineSettings.h"
#include "PicturePolicy.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zv {

// One download: a file over up to n ranged connections, an HLS stream, or
// a video and an audio file merged afterwards. Its own thread runs the
// transfer and reports through the engine's callbacks; pause keeps the
// data so that a resume continues each part where it stopped.
class DownloadTask
{
public:
    // picture: set for a picture that a page or a reply named; the task
    // then fetches from where the policy allows only, on one connection,
    // and follows redirects itself to judge every hop.
    DownloadTask(int id, std::string url, std::string savePath, bool speedUp, int flags, int quality,
                 std::shared_ptr<const PicturePolicy> picture = nullptr);
    ~DownloadTask();

    int id() const { return m_id; }
    bool isMedia() const { return m_flags != 0; }
    // Lower-case host of the address ("" for a local file): the key of the
    // per-host cap on plain transfers.
    const std::string &host() const { return m_host; }

    // Starts (or resumes) the transfer thread; false when it cannot run.
    bool start();
    void pause();
    void cancel();
    // Ends the task keeping what was written; false when it had ended.
    bool stop();
    void halt(); // engine shut-down: end at once, keep the data
    void setSpeedUp(bool on);
    void join();
    // Joins a thread that has ended, unless a resume started a new one.
    void reap();

    bool isActive() const;   // thread running or about to
    bool isFinished() const; // completed, failed, stopped or cancelled
    // The files the task saves, each with its intermediates beside it.
    std::vector<std::string> savePaths() const;

    static constexpr int64_t kMinPart = 1 << 20;

private:
    enum class Halt { None, Pause, Cancel, Stop, Terminate };

    struct Part
    {
        std::mutex mutex;
        int64_t start = 0;
        int64_t pos = 0;
        int64_t end = -1; // exclusive; -1 while the length is unknown
        bool done = false;
        int64_t reported = -1; // bytes at the last per-thread report
    };

    struct FileJob
    {
        std::string url;
        std::string path;      // where the transfer writes
        std::string finalPath; // where it goes once whole; empty: path itself
        int64_t total = -1;
        bool probed = false;  // first response seen
        bool ranged = false;  // server takes byte ranges
        bool complete = false;
        std::vector<std::unique_ptr<Part>> parts;
    };

    struct Connection;

    void run();
    int runFiles();
    int transfer(FileJob &job);
    void runConnections(FileJob &job);
    void setFailure(int code);
    void connectionLoop(FileJob &job, size_t index);
    void spawnConnection(FileJob &job, size_t index);
    void splitParts(FileJob &job, int connections);
    void maybeSpeedUp(FileJob &job);
    void reportProgress(FileJob &job, bool force);
    void updateSpeed(bool force);
    bool progressSlot(bool force);
    int runHls();
    int postProcess();
    void finishLyrics();
    void fail(int code);
    void sendBegin(int code, int64_t total);
    std::string recordPath() const;
    bool hasRecord() const;
    void writeRecord();
    bool readRecord();
    void removeFiles();
    // The file a transfer writes, open for reading and writing: made anew
    // when fresh, else the paused data, which must be a regular file of
    // the user's. -1 when it cannot be had.
    static int openTransferFile(const std::string &path, bool fresh);
    bool halted() const { return m_halt.load() != Halt::None; }
    int connectionCount() const;
    std::vector<std::string> intermediatePaths() const;

    friend size_t zvWritePart(char *, size_t, size_t, void *);
    friend size_t zvHeaderPart(char *, size_t, size_t, void *);
    friend int zvProgressPart(void *, int64_t, int64_t, int64_t, int64_t);

    const int m_id;
    const std::string m_url;
    const std::string m_host;
    const std::string m_savePath;
    const int m_flags;
    const int m_quality;
    const std::shared_ptr<const PicturePolicy> m_picture;
    std::atomic<bool> m_speedUp;
    EngineSettings m_settings;

    mutable std::mutex m_stateMutex;
    std::thread m_thread;
    bool m_running = false;
    bool m_finished = false;
    std::atomic<Halt> m_halt{Halt::None};
    std::atomic<bool> m_haltFlag{false}; // mirror of m_halt for cancellable waits
    std::condition_variable m_wake;

    // Transfer state, touched by the task thread and its connections.
    std::vector<FileJob> m_jobs;
    size_t m_currentJob = 0;
    bool m_begun = false;
    bool m_beginOk = false;
    bool m_live = false;
    bool m_filesDone = false;
    bool m_recordChecked = false;
    int m_fd = -1;
    int64_t m_pictureDeadlineMs = 0; // a picture's transfer ends by then
    std::mutex m_partsMutex;
    std::vector<std::thread> m_connections;
    std::atomic<int> m_activeConnections{0};
    std::atomic<int> m_failure{0};
    std::atomic<int64_t> m_bytes{0}; // all bytes written, for the speed

    // HLS position, kept across pause and resume.
    int64_t m_hlsNextSequence = -1;
    int64_t m_hlsBytes = 0;
    std::string m_hlsMediaUrl;

    // Progress throttle.
    int64_t m_lastWholeMs = 0;
    int64_t m_lastReportMs = 0;
    int64_t m_lastWholeBytes = -1;
    size_t m_nextThreadReport = 0;
    int64_t m_speedBytes = 0;
    int64_t m_speedMs = 0;
    int m_speed = 0;
};

} // namespace zv
