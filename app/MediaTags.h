#pragma once

#include <QString>

// Finishing touches for downloaded media, and plain file copies.

// A file as the system knows it: a file put in its place, or the same
// file rewritten, is another. Null when no regular file is at the path.
struct MediaFileIdentity
{
    qint64 device = -1;
    qint64 inode = -1;
    qint64 size = -1;
    bool isNull() const { return inode < 0; }
    bool operator==(const MediaFileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size;
    }
    bool operator!=(const MediaFileIdentity &other) const { return !(*this == other); }
};
MediaFileIdentity mediaFileIdentity(const QString &path);

// Writes title, artist, album, track and, when the picture of coverUrl can
// be had, a front cover into the media file through ffmpeg. 0 on success
// (a cover that cannot be had is left out), -1 on any failure. When the
// cover is cached but no decoder could take it now, the text tags are
// written without it, the cover is neither fetched again nor removed, and
// the answer is kMediaTagsCoverLater: the caller asks again when
// PictureLater says for the cover's file (StoragePath::snapshotPath of
// coverUrl) with coverOnly, which writes nothing until the cover can be
// added. The media file is replaced only by a complete result.
// stopGeneration: mediaTaggingGeneration() when the work was decided on,
// so a stop that came in between ends it too; -1 for the moment of the
// call. expected, when not null: the file the tags are for; one found
// otherwise at mediaPath (gone, replaced, changed) is neither read nor
// replaced, and the answer is kMediaTagsNotTheFile. written, when given,
// gets the identity of the file left at mediaPath by a write.
constexpr int kMediaTagsCoverLater = -2;
constexpr int kMediaTagsNotTheFile = -3;
int embedMediaTags(const QString &mediaPath, const QString &coverUrl, const QString &title,
                   const QString &artist, const QString &album, const QString &track, int stopGeneration = -1,
                   const MediaFileIdentity &expected = MediaFileIdentity(), bool coverOnly = false,
                   MediaFileIdentity *written = nullptr);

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
