#pragma once

// Input options for every ffmpeg and ffprobe run over a file that came from
// the network: plain media containers only, read from the local file only.
// A playlist or list demuxer (hls, dash, concat, ...) would open further
// inputs named inside the file, pulling local files into the output. The
// engine and the program's tagging share this list.
namespace zv {

inline constexpr const char kFormatWhitelistOption[] = "-format_whitelist";
inline constexpr const char kPlainMediaDemuxers[] =
    "mov,mp4,m4a,matroska,webm,mp3,aac,ac3,eac3,flac,ogg,wav,w64,aiff,caf,asf,avi,flv,mpegts,mpeg,"
    "m4v,h264,hevc,amr,wv,ape,tta,mpc,mpc8,dts,truehd,mlp,au,rm,ivf";
inline constexpr const char kProtocolWhitelistOption[] = "-protocol_whitelist";
inline constexpr const char kLocalFileProtocols[] = "file";

} // namespace zv
