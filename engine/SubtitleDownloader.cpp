/*
 * Fetches a side file under a random temporary name in its target folder, then renames it after
 * the item and records the path in the database. download() files each request in m_tasks under
 * the engine id, and the finishing slots look it up there. A vtt file is finished a moment after
 * the engine's done signal, other suffixes by the conversion signal. Moving and removing work from
 * the database rows alone.
 */
#include "engine/SubtitleDownloader.h"

#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "engine/Zarovudoridera.h"
#include "store/Database.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace {
// The engine may still write the file right after its done.
constexpr int kFinishDelayMs = 1000;
} // namespace

SubtitleDownloader *SubtitleDownloader::instance()
{
    static SubtitleDownloader *s_instance = new SubtitleDownloader();
    return s_instance;
}

SubtitleDownloader::SubtitleDownloader()
{
    Zarovudoridera *engine = Zarovudoridera::instance();
    connect(engine, &Zarovudoridera::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
    connect(engine, &Zarovudoridera::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
}

int SubtitleDownloader::download(int fileId, const QString &url, const QString &path, int flags)
{
    qDebug() << "[SubtitleDownloader::download]" << url << path << fileId;
    const QFileInfo asked(path);
    const QString suffix = asked.suffix();
    // The suffix has to survive in the temporary name, because finishSubtitle() takes the final
    // suffix from it.
    const QString tempPath =
        asked.absoluteDir().path() + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.') + suffix;
    const int id = Zarovudoridera::instance()->downloadFile(url, tempPath, QString(), false, flags, 0);
    SubtitleTask task;
    task.baseName = asked.completeBaseName();
    task.tempPath = tempPath;
    // The test is exact: "Song.lrc" waits for the conversion signal, "Song.vtt" does not.
    task.convertPending = suffix != QLatin1String("vtt");
    task.fileId = fileId;
    task.flags = flags;
    m_tasks.insert(id, task);
    return id;
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    // The signal reports the engine's other downloads and single parts too; only -1 marks the end
    // of a whole file.
    if (threadIdx != -1 || !m_tasks.contains(callbackId))
        return;
    // The task is looked up again by id after the delay, since it may have been finished and
    // erased meanwhile.
    QTimer::singleShot(kFinishDelayMs, this, [this, callbackId] {
        auto it = m_tasks.constFind(callbackId);
        if (it != m_tasks.constEnd() && !it->convertPending)
            finishSubtitle(callbackId);
    });
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, const QString &resultfile)
{
    Q_UNUSED(resultfile)
    finishSubtitle(callbackId);
}

void SubtitleDownloader::finishSubtitle(int id)
{
    auto it = m_tasks.find(id);
    if (it == m_tasks.end())
        return;
    const SubtitleTask task = *it;
    // Returning here leaves the task filed, so a later signal for the same id can still finish it.
    if (!QFile::exists(task.tempPath)) {
        qDebug() << "no[exists] " << task.tempPath;
        return;
    }
    const QFileInfo temp(task.tempPath);
    const QString folder = temp.absoluteDir().path() + QLatin1Char('/');
    // Base name "Song" with a vtt file asks for "Song_temp" and ".vtt"; an empty answer skips the
    // rename.
    const QString name =
        uniqueFileName(folder, task.baseName + QStringLiteral("_temp"), QLatin1Char('.') + temp.suffix());
    const QString target = name.isEmpty() ? QString() : folder + name;
    const bool renamed = !target.isEmpty() && QFile::rename(task.tempPath, target);
    qDebug() << "[Rename subtitles] " << task.tempPath << " to " << target << (renamed ? "Done." : "Failed.");
    // A failed rename keeps the download under its temporary name, and the
    // record names the file that exists.
    const QString recorded = renamed ? target : task.tempPath;
    // A fileId of -1 belongs to no item: the file is renamed but not recorded.
    if (task.fileId != -1)
        Database::instance()->addDownloadedSubtitle(task.fileId, recorded);
    m_tasks.erase(it);
}

void SubtitleDownloader::removeSubtitles(int fileId)
{
    Database *db = Database::instance();
    const QVector<QString> paths = db->getDownloadedSubtitles(fileId);
    for (const QString &path : paths)
        QFile::remove(path);
    db->deleteDownloadedSubtitles(fileId);
}

void SubtitleDownloader::moveSubtitles(int fileId, const QString &mediaPath)
{
    Database *db = Database::instance();
    const QFileInfo media(mediaPath);
    const QVector<QString> paths = db->getDownloadedSubtitles(fileId);
    for (const QString &path : paths) {
        // Folder and name come from the media file, the suffix from the subtitle: "/m/Song.mp4"
        // and "/t/x.vtt" give "/m/Song.vtt".
        const QString target = media.absoluteDir().path() + QLatin1Char('/') + media.completeBaseName()
                               + QLatin1Char('.') + QFileInfo(path).suffix();
        if (QFile::rename(path, target))
            giveUsualFileMode(target);
        db->updateDownloadedSubtitle(fileId, target);
    }
}
