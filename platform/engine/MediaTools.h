#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace zv {

// ffmpeg and ffprobe, looked up in the configured folder, beside the
// engine library, then on PATH; and the subtitle-to-lyrics conversion.
class MediaTools
{
public:
    static std::string findTool(const std::string &name, const std::string &configuredDir);

    // Longer than any media file; a whole number of seconds this large
    // still fits an int.
    static constexpr double kMaxDurationSeconds = 1e8;
    // A duration read from outside (a page, ffprobe) that can be taken:
    // finite, not negative, not past kMaxDurationSeconds.
    static bool isPlausibleDuration(double seconds);

    // ffprobe is killed past this; its answer is then "unknown".
    static constexpr int kProbeDeadlineMs = 20000;

    // Duration in whole seconds; -1 when ffprobe is missing, fails, answers
    // no plausible duration, misses its deadline (deadlineMs, or
    // kProbeDeadlineMs when 0) or is stopped (stopped answers true).
    static int duration(const std::string &path, const std::string &toolDir,
                        const std::function<bool()> &stopped = {}, int deadlineMs = 0);
    static double durationSeconds(const std::string &path, const std::string &toolDir,
                                  const std::function<bool()> &stopped = {}, int deadlineMs = 0);

    // Whether the file has an audio stream: 1 yes, 0 no, -1 unknown (as
    // duration: ffprobe missing, failing, past its deadline or stopped).
    static int hasSound(const std::string &path, const std::string &toolDir,
                        const std::function<bool()> &stopped = {}, int deadlineMs = 0);

    // Runs ffmpeg with args (output path last); progress gets 0..100.
    // Returns true when ffmpeg exited with 0. cancel ends it early.
    static bool runFfmpeg(const std::vector<std::string> &args, double durationS, const std::string &toolDir,
                          const std::function<void(int)> &progress, const std::atomic<bool> *cancel);

    // At a constant kbps when it is one of the rates offered for MP3 (128,
    // 192, 320); any other value, 0 or a video height, keeps the variable
    // rate that suits a task with no rate asked for.
    static bool toMp3(const std::string &in, const std::string &out, const std::string &toolDir,
                      const std::function<void(int)> &progress, const std::atomic<bool> *cancel,
                      int kbps = 0);
    static bool merge(const std::string &video, const std::string &audio, const std::string &out,
                      const std::string &toolDir, const std::function<void(int)> &progress,
                      const std::atomic<bool> *cancel);
    static bool setMetadata(const std::string &path, const std::string &json, const std::string &toolDir);

    // WebVTT or SRT text to LRC lines "[mm:ss.xx]text".
    static std::string subtitleToLyrics(const std::string &text);
    static bool looksLikeMp3(const std::string &path);
};

} // namespace zv
