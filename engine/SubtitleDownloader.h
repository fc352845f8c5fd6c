#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// A subtitle or lyric download in flight, keyed by its engine id.
struct SubtitleTask
{
    QString baseName;
    QString tempPath;
    // The engine converts a non-vtt subtitle (to lyrics) and names the
    // converted file separately.
    bool convertPending = false;
    int fileId = -1;
    int flags = 0;
};

// Fetches the subtitle or lyric side file of a download through the engine,
// names it after the item, records it under the item's fileId, and moves or
// deletes the recorded files with their media file. GUI thread only.
class SubtitleDownloader : public QObject
{
    Q_OBJECT
public:
    static SubtitleDownloader *instance();

    // path: folder + "/" + item name + ".vtt" or ".lrc". The engine id.
    int download(int fileId, const QString &url, const QString &path, int flags);
    void removeSubtitles(int fileId);
    void moveSubtitles(int fileId, const QString &mediaPath);

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, const QString &resultfile);

private:
    SubtitleDownloader();
    void finishSubtitle(int id);

    QMap<int, SubtitleTask> m_tasks;
};
