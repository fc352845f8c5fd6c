#pragma once

#include <string>

namespace zv {

// Tunables read from the data folder's engine.json; tests shorten the
// time-outs there, the program keeps the defaults.
struct EngineSettings
{
    int connections = 4;          // ranged connections of one task
    int speedUpConnections = 8;   // with the speed-up switched on
    int connectTimeoutMs = 15000;
    int lowSpeedTimeS = 30;       // a connection that moves nothing this long is dropped
    int retries = 3;              // resumes of a dropped connection
    int requestTimeoutMs = 30000; // page, playlist and search fetches
    // A picture that a page or a reply named: its whole transfer, redirects
    // and retries included, and how long it may move under the picture
    // speed floor before it is dropped.
    int pictureTimeoutMs = 60000;
    int pictureLowSpeedTimeS = 15;
    std::string ffmpegDir;
    std::string proxy;            // "host:port" or "socks5h://host:port"
    std::string proxyCredentials; // "user:password"
};

} // namespace zv
