#pragma once

#include "EngineSettings.h"
#include "PicturePolicy.h"
#include "SiteData.h"
#include "zarovudoridera.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zv {

class DownloadTask;

// The engine's state behind the C interface: ids, callbacks, settings, the
// download tasks with their concurrency cap, and a small pool of job
// threads that answer parses, searches and the other asynchronous calls.
class Engine
{
public:
    static Engine &instance();

    int nextId();
    EngineSettings settings() const;
    SiteData &sites() { return m_sites; }

    // Callbacks, set once by the host and read from any engine thread.
    std::atomic<ZvDownloadingCallback> downloading{nullptr};
    std::atomic<ZvDownloadBeginCallback> begin{nullptr};
    std::atomic<ZvDownloadDoneCallback> done{nullptr};
    std::atomic<ZvDownloadOperateStateCallback> operateState{nullptr};
    std::atomic<ZvCodeTextCallback> parseResult{nullptr};
    std::atomic<ZvCodeTextCallback> remoteRequest{nullptr};
    std::atomic<ZvCodeTextCallback> searchResult{nullptr};
    std::atomic<ZvTextCallback> associateResult{nullptr};
    std::atomic<ZvTextCallback> associateHistoryResult{nullptr};
    std::atomic<ZvCodeTextCallback> performRemote{nullptr};
    std::atomic<ZvConvertProgressCallback> convertProgress{nullptr};
    std::atomic<ZvTextCallback> subtitleToLyrics{nullptr};
    std::atomic<ZvTextCallback> videoToMp3{nullptr};
    std::atomic<ZvSitesLoginUrlInfoCallback> sitesLoginUrlInfo{nullptr};

    // Downloads.
    // picture: the policy of a picture that a page or a reply named.
    int addDownload(const std::string &url, const std::string &savePath, bool speedUp, int flags, int quality,
                    std::shared_ptr<const PicturePolicy> picture = nullptr);
    void pause(int id);
    void resume(int id);
    void cancel(int id);
    int stop(int id);
    void setSpeedUp(int id, bool on);
    void setMaxRunning(int count);
    // Called by a task whose transfer thread has ended (finished, failed,
    // paused or stopped): frees its slot for queued tasks.
    void taskSettled(int id);

    // Runs a job on an engine thread. batch marks the remote parses that
    // clearBatchParse drops while they wait.
    void post(std::function<void()> job, bool batch = false);
    void clearBatch();
    // The generation a batch job must still match when it answers.
    unsigned batchGeneration() const { return m_batchGeneration.load(); }

    void configure(const std::string &text);
    void setProxy(const std::string &proxy, const std::string &credentials);
    void terminateAll();
    // True while terminateAll runs; jobs pass it to their requests.
    const std::atomic<bool> *terminating() const { return &m_terminating; }
    // Counts the calls of terminateAll: work that outlasts one (a probe of
    // a file's duration) learns of it by a change.
    unsigned terminations() const { return m_terminations.load(); }

private:
    Engine();
    ~Engine() = delete;
    void schedule();
    void dropWaiting(int id);
    void workerLoop();
    void ensureWorkers();
    std::shared_ptr<DownloadTask> task(int id);

    std::atomic<int> m_lastId{0};
    mutable std::mutex m_settingsMutex;
    EngineSettings m_settings;
    SiteData m_sites;

    std::mutex m_taskMutex;
    std::map<int, std::shared_ptr<DownloadTask>> m_tasks;
    std::deque<int> m_waiting; // media tasks waiting for a slot
    // Plain transfers waiting for one of the kPlainPerHost slots of their
    // host, in the order they were asked for. A thumbnail page can ask for
    // thousands at once; no server should see them all at the same time.
    std::map<std::string, std::deque<int>> m_plainWaiting;
    int m_maxRunning = 3;
    bool m_tasksStopping = false;
    std::atomic<bool> m_terminating{false};
    std::atomic<unsigned> m_terminations{0};

    struct Job
    {
        std::function<void()> run;
        bool batch = false;
        unsigned generation = 0;
    };
    std::mutex m_jobMutex;
    std::condition_variable m_jobCondition;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_workers;
    bool m_jobsStopping = false;
    std::atomic<unsigned> m_batchGeneration{0};
};

} // namespace zv
