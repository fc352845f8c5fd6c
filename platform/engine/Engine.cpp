/*
 * Runs downloads and background jobs for the whole process through one shared object. A new or
 * resumed download is put in a queue, and schedule() starts as many queued tasks as the caps and
 * their file paths allow; it runs again whenever a task settles, so a freed slot is refilled. Jobs
 * go through post() to a fixed set of worker threads started on first use. Tasks, jobs and
 * settings each have their own mutex, and threads are joined with none of them held.
 * terminateAll() shuts both sides down and leaves the object ready for use again.
 */
#include "Engine.h"

#include "DownloadTask.h"
#include "Json.h"

#include <curl/curl.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace zv {

namespace {

const size_t kJobThreads = 4;
// Plain transfers running at once against one host.
const int kPlainPerHost = 8;

} // namespace

Engine &Engine::instance()
{
    // Never destroyed: callbacks may still run while the host unloads.
    static Engine *const engine = new Engine;
    return *engine;
}

Engine::Engine()
{
    // libcurl wants its global set-up done once before other use; the local static in instance()
    // runs this constructor a single time, even when threads race to the first call.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

int Engine::nextId()
{
    // The first id is 1. terminateAll() does not reset the counter, so ids from before a shut-down
    // are not handed out again by it.
    return ++m_lastId;
}

EngineSettings Engine::settings() const
{
    // The lock covers the whole copy, so a caller gets one consistent set of values and keeps it
    // while configure() or setProxy() changes the original.
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    return m_settings;
}

void Engine::configure(const std::string &text)
{
    // Two paths separated by a double quote; the first is the application
    // data folder, under which the engine keeps ".link/".
    std::string base = text.substr(0, text.find('"'));
    // Without a quote find() gives npos and the whole text is the base. With /data/app"/tmp the
    // base is /data/app and dir becomes /data/app/.link/. An empty base leaves sites and settings
    // as they were.
    if (base.empty())
        return;
    if (base.back() != '/')
        base += '/';
    const std::string dir = base + ".link/";
    m_sites.load(dir);
    std::string engineText;
    EngineSettings updated = settings();
    if (SiteData::readFile(dir + "engine.json", &engineText)) {
        const Json cfg = Json::parse(engineText);
        // Each current value is passed as the default for its key, and the counts are held to a
        // minimum: a file asking for 0 connections yields 1, while retries may be 0.
        updated.connections = std::max(1, static_cast<int>(cfg["connections"].num(updated.connections)));
        updated.speedUpConnections
            = std::max(1, static_cast<int>(cfg["speedUpConnections"].num(updated.speedUpConnections)));
        updated.connectTimeoutMs = static_cast<int>(cfg["connectTimeoutMs"].num(updated.connectTimeoutMs));
        updated.lowSpeedTimeS = std::max(1, static_cast<int>(cfg["lowSpeedTimeS"].num(updated.lowSpeedTimeS)));
        updated.retries = std::max(0, static_cast<int>(cfg["retries"].num(updated.retries)));
        updated.requestTimeoutMs = static_cast<int>(cfg["requestTimeoutMs"].num(updated.requestTimeoutMs));
        updated.pictureTimeoutMs
            = std::max(1, static_cast<int>(cfg["pictureTimeoutMs"].num(updated.pictureTimeoutMs)));
        updated.pictureLowSpeedTimeS
            = std::max(1, static_cast<int>(cfg["pictureLowSpeedTimeS"].num(updated.pictureLowSpeedTimeS)));
        updated.ffmpegDir = cfg["ffmpegDir"].str(updated.ffmpegDir);
    }
    {
        std::lock_guard<std::mutex> lock(m_settingsMutex);
        // updated was copied before the file was read, so its proxy may be stale. The live pair is
        // carried over under the lock, or a setProxy() made in the meantime would be lost.
        const std::string proxy = m_settings.proxy, credentials = m_settings.proxyCredentials;
        m_settings = updated;
        m_settings.proxy = proxy;
        m_settings.proxyCredentials = credentials;
    }
    const std::string info = m_sites.loginInfo();
    post([this, info] {
        if (auto cb = sitesLoginUrlInfo.load())
            cb(info.c_str());
    });
}

void Engine::setProxy(const std::string &proxy, const std::string &credentials)
{
    // Both fields change under one lock, so settings() cannot return a new proxy with old
    // credentials.
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_settings.proxy = proxy;
    m_settings.proxyCredentials = credentials;
}

std::shared_ptr<DownloadTask> Engine::task(int id)
{
    // The shared pointer keeps the task alive for the caller even if taskSettled() erases it from
    // the map right after the lock is released.
    std::lock_guard<std::mutex> lock(m_taskMutex);
    auto it = m_tasks.find(id);
    return it == m_tasks.end() ? nullptr : it->second;
}

int Engine::addDownload(const std::string &url, const std::string &savePath, bool speedUp, int flags, int quality,
                        std::shared_ptr<const PicturePolicy> picture)
{
    const int id = nextId();
    auto t = std::make_shared<DownloadTask>(id, url, savePath, speedUp, flags, quality, std::move(picture));
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_tasks[id] = t;
        if (t->isMedia())
            m_waiting.push_back(id);
        else
            m_plainWaiting[t->host()].push_back(id);
    }
    // Plain files never wait for a media slot, only for one of their host.
    schedule();
    return id;
}

void Engine::schedule()
{
    std::vector<std::shared_ptr<DownloadTask>> toStart;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        if (m_tasksStopping)
            return;
        // A task that ends (a cancel above all) removes its files only when
        // its thread stops: a new task for the same file waits until then,
        // or the old one would delete what the new one writes.
        std::set<std::string> busyPaths;
        // Running counts are taken afresh from the tasks on every call, so there is no counter to
        // keep in step when a task ends or pauses.
        int running = 0;
        std::map<std::string, int> plainRunning;
        for (const auto &entry : m_tasks) {
            if (!entry.second->isActive())
                continue;
            if (entry.second->isMedia())
                ++running;
            else
                ++plainRunning[entry.second->host()];
            for (const std::string &path : entry.second->savePaths())
                busyPaths.insert(path);
        }
        // Takes a waiting task unless a running one holds one of its files.
        auto take = [&busyPaths, &toStart](const std::shared_ptr<DownloadTask> &t) {
            const std::vector<std::string> paths = t->savePaths();
            for (const std::string &path : paths) {
                if (busyPaths.count(path))
                    return false;
            }
            // Paths are claimed at once, so two waiting tasks for the same file cannot both be
            // taken in one pass.
            busyPaths.insert(paths.begin(), paths.end());
            toStart.push_back(t);
            return true;
        };
        // Takes waiting tasks of queue in order while fewer than limit run.
        auto drain = [this, &take](std::deque<int> &queue, int &busy, int limit) {
            // With 2 busy and a limit of 3, one task is taken and the loop ends. A task that
            // cannot run yet keeps its place and is stepped over, so it does not hold up those
            // behind it.
            for (auto waiting = queue.begin(); waiting != queue.end() && busy < limit;) {
                auto it = m_tasks.find(*waiting);
                if (it == m_tasks.end() || it->second->isFinished()) {
                    waiting = queue.erase(waiting);
                } else if (!it->second->isActive() && take(it->second)) {
                    waiting = queue.erase(waiting);
                    ++busy;
                } else {
                    ++waiting;
                }
            }
        };
        drain(m_waiting, running, m_maxRunning);
        for (auto host = m_plainWaiting.begin(); host != m_plainWaiting.end();) {
            // A host with nothing running gets a count of 0 from the map's operator[]. Hosts whose
            // queue has emptied are erased, so the map does not grow with every host seen.
            drain(host->second, plainRunning[host->first], kPlainPerHost);
            host = host->second.empty() ? m_plainWaiting.erase(host) : std::next(host);
        }
    }
    for (auto &t : toStart)
        t->start();
}

void Engine::dropWaiting(int id)
{
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), id), m_waiting.end());
    for (auto &host : m_plainWaiting)
        host.second.erase(std::remove(host.second.begin(), host.second.end(), id), host.second.end());
}

void Engine::pause(int id)
{
    // The id leaves the queue first; otherwise a later schedule() could start the task that was
    // just paused.
    dropWaiting(id);
    if (auto t = task(id))
        t->pause();
}

void Engine::resume(int id)
{
    auto t = task(id);
    // A task still ending a pause waits in the queue as well: it runs again
    // once it has settled, unless a later pause, stop or cancel drops it.
    if (!t || t->isFinished())
        return;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        std::deque<int> &queue = t->isMedia() ? m_waiting : m_plainWaiting[t->host()];
        // Repeated calls must not queue an id twice.
        if (std::find(queue.begin(), queue.end(), id) == queue.end())
            queue.push_back(id);
    }
    schedule();
}

void Engine::cancel(int id)
{
    dropWaiting(id);
    if (auto t = task(id))
        t->cancel();
}

int Engine::stop(int id)
{
    dropWaiting(id);
    auto t = task(id);
    // 0 means this call ended the task; an unknown id or a task that had already ended gives -1.
    return t && t->stop() ? 0 : -1;
}

void Engine::setSpeedUp(int id, bool on)
{
    if (auto t = task(id))
        t->setSpeedUp(on);
}

void Engine::setMaxRunning(int count)
{
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        // Lowering the cap stops nothing: running tasks go on, and no media task starts until
        // fewer than the new count run.
        m_maxRunning = std::max(1, count);
    }
    schedule();
}

void Engine::taskSettled(int id)
{
    // The task's thread is ending; join it from a job thread and drop
    // the task once nothing can resume it.
    post([this, id] {
        // A thread cannot join itself, hence the job. A paused task is not finished and stays in
        // the map for resume(). The local pointer outlives the lock, so a task destroyed here is
        // destroyed without m_taskMutex held.
        auto t = task(id);
        if (!t)
            return;
        t->reap();
        if (t->isFinished()) {
            std::lock_guard<std::mutex> lock(m_taskMutex);
            m_tasks.erase(id);
        }
    });
    schedule();
}

void Engine::ensureWorkers()
{
    // Called with m_jobMutex held.
    while (m_workers.size() < kJobThreads)
        m_workers.emplace_back(&Engine::workerLoop, this);
}

void Engine::post(std::function<void()> job, bool batch)
{
    std::lock_guard<std::mutex> lock(m_jobMutex);
    if (m_jobsStopping)
        return;
    ensureWorkers();
    m_jobs.push_back({std::move(job), batch, m_batchGeneration.load()});
    m_jobCondition.notify_one();
}

void Engine::clearBatch()
{
    std::lock_guard<std::mutex> lock(m_jobMutex);
    // Queued batch jobs are removed here. One that a worker has already taken carries the old
    // number, say 5 against 6 now, and workerLoop() skips it if it has not begun.
    ++m_batchGeneration;
    m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(), [](const Job &j) { return j.batch; }), m_jobs.end());
}

void Engine::workerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_jobMutex);
            m_jobCondition.wait(lock, [this] { return m_jobsStopping || !m_jobs.empty(); });
            if (m_jobsStopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (job.batch && job.generation != m_batchGeneration.load())
            continue;
        // Runs without m_jobMutex, so a job may itself call post().
        job.run();
    }
}

void Engine::terminateAll()
{
    ++m_terminations;
    std::vector<std::shared_ptr<DownloadTask>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        // Both stopping flags go up before any join, so that schedule() starts no task and post()
        // accepts no job while the threads wind down.
        m_tasksStopping = true;
        for (auto &entry : m_tasks)
            tasks.push_back(entry.second);
        m_waiting.clear();
        m_plainWaiting.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        m_jobsStopping = true;
        m_jobs.clear();
        m_jobCondition.notify_all();
    }
    m_terminating = true;
    // All tasks are told to halt before the first join, so they wind down side by side.
    // m_taskMutex is free meanwhile because an ending task reaches schedule(), which takes it.
    for (auto &t : tasks)
        t->halt();
    for (auto &t : tasks)
        t->join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        // Workers need m_jobMutex to see the flag and leave, so they are joined from a local list.
        // The emptied member makes the next post() start new ones.
        workers.swap(m_workers);
    }
    for (std::thread &w : workers)
        w.join();
    // The engine can be used again afterwards, as after a fresh load.
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_tasks.clear();
        m_tasksStopping = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        m_jobsStopping = false;
    }
    m_terminating = false;
}

} // namespace zv
