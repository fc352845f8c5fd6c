#pragma once

#include <QString>

// Finishing touches for downloaded media, and plain file copies.

// Writes title, artist, album, track and, when the picture of coverUrl can
// be had, a front cover into the media file through ffmpeg. 0 on success,
// -1 on any failure, kMediaTagsCoverLater when the cover is cached but no
// decoder could take it now: then nothing is written and nothing fetched,
// and the caller asks again when PictureLater says for the cover's file
// (StoragePath::snapshotPath(coverUrl)). The media file is replaced only by
// a complete result. stopGeneration: mediaTaggingGeneration() when the work
// was decided on, so a stop that came in between ends it too; -1 for the
// moment of the call.
constexpr int kMediaTagsCoverLater = -2;
int embedMediaTags(const QString &mediaPath, const QString &coverUrl, const QString &title,
                   const QString &artist, const QString &album, const QString &track, int stopGeneration = -1);

// Fetches a picture into the thumbnail cache at StoragePath::snapshotPath of
// its address (waiting at most 10 s); path is set to that file. Only http
// and https addresses are fetched.
bool downloadThumbnail(const QString &url, QString &path);

// Copies one file; an existing target is kept (true) unless overwrite.
bool copyFileTo(const QString &source, const QString &target, bool overwrite);
// Copies the visible tree of a folder file by file through copyFileTo.
bool copyFolderTo(const QString &source, const QString &target, bool overwrite);

// The ffmpeg program in use: the one set by setFfmpegProgram, else the one
// in the program folder, else the one on PATH; empty when there is none.
QString ffmpegProgram();
// An empty path goes back to the lookup.
void setFfmpegProgram(const QString &path);
// Bound of one ffmpeg run (300 s by default); the run is killed when it expires.
int embedMediaTagsTimeoutMs();
void setEmbedMediaTagsTimeoutMs(int ms);
// Ends every tagging and cover fetch under way, on any thread, as a failure
// (the program quits: nobody waits for them). Later calls work as before.
void stopMediaTagging();
// Counts the stops so far.
int mediaTaggingGeneration();
