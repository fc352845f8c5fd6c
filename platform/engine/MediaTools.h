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

    // Duration in whole seconds; -1 when ffprobe is missing or fails.
    static int duration(const std::string &path, const std::string &toolDir);
    static double durationSeconds(const std::string &path, const std::string &toolDir);

    // Runs ffmpeg with args (output path last); progress gets 0..100.
    // Returns true when ffmpeg exited with 0. cancel ends it early.
    static bool runFfmpeg(const std::vector<std::string> &args, double durationS, const std::string &toolDir,
                          const std::function<void(int)> &progress, const std::atomic<bool> *cancel);

    static bool toMp3(const std::string &in, const std::string &out, const std::string &toolDir,
                      const std::function<void(int)> &progress, const std::atomic<bool> *cancel);
    static bool merge(const std::string &video, const std::string &audio, const std::string &out,
                      const std::string &toolDir, const std::function<void(int)> &progress,
                      const std::atomic<bool> *cancel);
    static bool setMetadata(const std::string &path, const std::string &json, const std::string &toolDir);

    // WebVTT or SRT text to LRC lines "[mm:ss.xx]text".
    static std::string subtitleToLyrics(const std::string &text);
    static bool looksLikeMp3(const std::string &path);
};

} // namespace zv
