#include "app/MediaTags.h"

#include "pictures/PictureLoader.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "platform/engine/MediaDemuxers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <cstdio>

#include <sys/stat.h>

namespace {

const int kDefaultFfmpegTimeoutMs = 300000;
const int kThumbnailTimeoutMs = 10000;
// The engine's operate code of a task that failed.
const int kEngineTaskFailed = 64;

// Raised by stopMediaTagging: a run that began before it ends.
std::atomic<int> g_stopGeneration{0};
// How often a run looks whether it is to stop.
const int kStopPollMs = 100;

// Ends loop once stopMediaTagging has been called since generation was
// read, polling from a timer of the loop's own thread (the stop may come
// from any thread).
void quitOnStop(QEventLoop &loop, QObject &context, bool &stopped, int generation)
{
    if (g_stopGeneration.load() != generation) {
        stopped = true;
        return;
    }
    auto *poll = new QTimer(&context);
    QObject::connect(poll, &QTimer::timeout, &loop, [&loop, &stopped, generation] {
        if (g_stopGeneration.load() != generation) {
            stopped = true;
            loop.quit();
        }
    });
    poll->start(kStopPollMs);
}

QMutex g_ffmpegMutex;
QString g_ffmpegProgram;
int g_ffmpegTimeoutMs = kDefaultFfmpegTimeoutMs;

// Beside the media, hidden, keeping the suffix so ffmpeg picks the same
// container; a rename on the same volume then replaces the media at once.
QString temporaryOutputPath(const QFileInfo &media)
{
    QString name = QLatin1Char('.') + media.completeBaseName() + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::Id128).left(12);
    if (!media.suffix().isEmpty())
        name += QLatin1Char('.') + media.suffix();
    return media.absolutePath() + QLatin1Char('/') + name;
}

// Atomic on one volume: the media is either the old file or the new one.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

MediaFileIdentity mediaFileIdentity(const QString &path)
{
    MediaFileIdentity identity;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return identity;
    identity.device = qint64(info.st_dev);
    identity.inode = qint64(info.st_ino);
    identity.size = qint64(info.st_size);
    return identity;
}

QString ffmpegProgram()
{
    {
        QMutexLocker locker(&g_ffmpegMutex);
        if (!g_ffmpegProgram.isEmpty()) {
            const QFileInfo injected(g_ffmpegProgram);
            return injected.isFile() && injected.isExecutable() ? injected.absoluteFilePath() : QString();
        }
    }
    const QFileInfo beside(QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg"));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

void setFfmpegProgram(const QString &path)
{
    QMutexLocker locker(&g_ffmpegMutex);
    g_ffmpegProgram = path;
}

int embedMediaTagsTimeoutMs()
{
    QMutexLocker locker(&g_ffmpegMutex);
    return g_ffmpegTimeoutMs;
}

void setEmbedMediaTagsTimeoutMs(int ms)
{
    QMutexLocker locker(&g_ffmpegMutex);
    g_ffmpegTimeoutMs = ms;
}

void stopMediaTagging()
{
    ++g_stopGeneration;
}

int mediaTaggingGeneration()
{
    return g_stopGeneration.load();
}

namespace {

bool fetchThumbnail(const QString &url, QString &path, int generation)
{
    // The address comes from a page or a reply: a file: or qrc: address
    // would copy a local file into the cache and on into a tagged file.
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // The engine fetches it as it fetches every picture a page named: only
    // from public addresses and the program's own origins, and it writes
    // the cache file only with an answer from there.
    Zarovudoridera *engine = Zarovudoridera::instance();
    const QString target = StoragePath::snapshotPath(url);
    QEventLoop loop;
    QObject receiver; // on this thread: the engine's reports arrive in the loop
    int taskId = -1;
    bool done = false;
    QObject::connect(engine, &Zarovudoridera::sDownloadDone, &receiver, [&](int callbackId, int threadIdx) {
        if (callbackId == taskId && threadIdx == -1) {
            done = true;
            loop.quit();
        }
    });
    QObject::connect(engine, &Zarovudoridera::sDownloadOperateState, &receiver,
                     [&](int callbackId, int operateCode) {
                         if (callbackId == taskId && operateCode == kEngineTaskFailed)
                             loop.quit();
                     });
    taskId = engine->downloadPicture(url, target);
    if (taskId < 0)
        return false;
    QTimer::singleShot(kThumbnailTimeoutMs, &receiver, [&loop] { loop.quit(); });
    bool stopped = false;
    quitOnStop(loop, receiver, stopped, generation);
    if (!stopped)
        loop.exec();
    if (!done) {
        // Cancelling removes what the transfer wrote.
        engine->cancelDownoad(taskId);
        return false;
    }
    // One file per address, so the next request for it is served from here.
    if (QFileInfo(target).size() <= 0) {
        QFile::remove(target);
        return false;
    }
    path = target;
    return true;
}

} // namespace

bool downloadThumbnail(const QString &url, QString &path)
{
    return fetchThumbnail(url, path, g_stopGeneration.load());
}

int embedMediaTags(const QString &mediaPath, const QString &coverUrl, const QString &title,
                   const QString &artist, const QString &album, const QString &track, int stopGeneration,
                   const MediaFileIdentity &expected, bool coverOnly, MediaFileIdentity *written)
{
    const int generation = stopGeneration >= 0 ? stopGeneration : g_stopGeneration.load();
    // The song's own file, or none: a file the user deleted is not brought
    // back, one put in its place does not get this song's tags.
    const auto stillTheFile = [&] { return expected.isNull() || mediaFileIdentity(mediaPath) == expected; };
    if (!stillTheFile()) {
        qDebug() << "[embedMediaTags] the file is not the one to tag any more:" << mediaPath;
        return kMediaTagsNotTheFile;
    }
    const QFileInfo media(mediaPath);
    if (!media.exists()) {
        qDebug() << "Input file does not exist:" << mediaPath;
        return -1;
    }
    const QString program = ffmpegProgram();
    if (program.isEmpty()) {
        qDebug() << "[embedMediaTags] ffmpeg not found";
        return -1;
    }

    const QString outputPath = temporaryOutputPath(media);
    // The media came from the network: plain containers from this file
    // only, so a playlist in disguise cannot pull other files in.
    QStringList args{QLatin1String(zv::kFormatWhitelistOption), QLatin1String(zv::kPlainMediaDemuxers),
                     QLatin1String(zv::kProtocolWhitelistOption), QLatin1String(zv::kLocalFileProtocols),
                     QStringLiteral("-i"), mediaPath};

    const QString snapshotPath = StoragePath::snapshotPath(coverUrl);
    QString coverPath = snapshotPath;
    // Within the loader's bounds, decoded no larger than the cover made of
    // it; a cached file that is refused or no picture is fetched anew.
    const QSize coverSize(300, 150);
    PictureLoader::Verdict verdict = PictureLoader::Missing;
    QImage image = PictureLoader::readCached(coverPath, coverSize, Qt::KeepAspectRatio, &verdict);
    if (verdict != PictureLoader::Later && (!QFileInfo::exists(coverPath) || image.isNull())) {
        fetchThumbnail(coverUrl, coverPath, generation);
        image = PictureLoader::readCached(coverPath, coverSize, Qt::KeepAspectRatio, &verdict);
    }
    // One no decoder could judge now is kept and not fetched again; the
    // text goes in now, the cover once a decoder judges it.
    const bool coverLater = verdict == PictureLoader::Later;
    const bool coverUsable = !coverLater && QFileInfo::exists(coverPath) && !image.isNull();
    if (coverLater)
        qDebug() << "[embedMediaTags] no decoder can read the cover now; it is added later:" << mediaPath;
    if (coverOnly && !coverUsable) {
        // The text is in already: nothing to add now, or ever.
        return coverLater ? kMediaTagsCoverLater : 0;
    }
    if (coverUsable) {
        QString coverInput = coverPath;
        if (QFileInfo(snapshotPath).suffix().toLower() != QLatin1String("jpg")) {
            // QImage, not QPixmap: this also runs on threads other than the GUI's.
            coverInput = coverPath + QStringLiteral(".jpg");
            const QImage scaled = image.scaled(coverSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (scaled.isNull() || !scaled.save(coverInput, "JPEG", 100))
                return -1;
        }
        // The sound of the media and the prepared JPEG as it is: a cover the
        // file already carries is left out, so the new one is its only
        // front cover.
        args << QStringLiteral("-i") << coverInput << QStringLiteral("-map") << QStringLiteral("0:a")
             << QStringLiteral("-map") << QStringLiteral("1:v") << QStringLiteral("-c:v") << QStringLiteral("copy");
    }
    args << QStringLiteral("-c:a") << QStringLiteral("copy");
    const QPair<QString, QString> tags[] = {{QStringLiteral("title"), title},
                                            {QStringLiteral("artist"), artist},
                                            {QStringLiteral("album"), album},
                                            {QStringLiteral("track"), track}};
    for (const auto &tag : tags) {
        if (!tag.second.isEmpty())
            args << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(tag.first, tag.second);
    }
    args << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    if (coverUsable) {
        args << QStringLiteral("-metadata:s:v") << QStringLiteral("title=Album cover")
             << QStringLiteral("-metadata:s:v") << QStringLiteral("comment=Cover (front)");
    }
    args << QStringLiteral("-y") << outputPath;

    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool ended = false;
    bool failed = false;
    bool timedOut = false;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&] {
        ended = true;
        loop.quit();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&] {
        failed = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    bool stopped = false;
    QObject stopContext;
    quitOnStop(loop, stopContext, stopped, generation);
    if (stopped) {
        qDebug() << "[embedMediaTags] stopped";
        return -1;
    }
    timer.start(embedMediaTagsTimeoutMs());
    process.start();
    if (!ended && !failed)
        loop.exec();
    timer.stop();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }

    int result = -1;
    if (stopped && !ended) {
        qDebug() << "[embedMediaTags] stopped, ffmpeg killed";
    } else if (timedOut) {
        qDebug() << "[embedMediaTags] ffmpeg did not finish in time, killed";
    } else if (failed) {
        qDebug() << "启动失败，错误原因：" << process.errorString();
    } else if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        QFile::setPermissions(outputPath, QFile::permissions(mediaPath));
        if (!stillTheFile()) {
            // Deleted or replaced while ffmpeg ran.
            qDebug() << "[embedMediaTags] the file changed while it was tagged; left alone:" << mediaPath;
            result = kMediaTagsNotTheFile;
        } else if (replaceFile(outputPath, mediaPath)) {
            result = coverLater ? kMediaTagsCoverLater : 0;
            if (written)
                *written = mediaFileIdentity(mediaPath);
        } else {
            qDebug() << "[embedMediaTags] cannot replace" << mediaPath;
        }
    } else {
        qDebug() << "[embedMediaTags] ffmpeg failed, exit" << process.exitCode() << ":"
                 << process.readAllStandardError();
    }
    if (result != 0 && result != kMediaTagsCoverLater)
        QFile::remove(outputPath);
    return result;
}

bool copyFileTo(const QString &source, const QString &target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || !sourceInfo.isFile() || !sourceInfo.isReadable()) {
        qDebug() << "源文件不存在、不是文件或不可读:" << source;
        return false;
    }
    if (QFileInfo::exists(target)) {
        if (!overwrite) {
            qDebug() << "目标文件已存在，跳过:" << target;
            return true;
        }
        if (!QFile::remove(target)) {
            qDebug() << "无法删除已存在的目标文件:" << target;
            return false;
        }
    }
    const QString targetDir = QFileInfo(target).absolutePath();
    if (!QDir(targetDir).exists() && !QDir().mkpath(targetDir)) {
        qDebug() << "无法创建目标目录:" << targetDir;
        return false;
    }
    if (QFile::copy(source, target)) {
        qDebug() << "已复制文件:" << source << "->" << target;
        return true;
    }
    qDebug() << "文件复制失败:" << source << "->" << target;
    return false;
}

bool copyFolderTo(const QString &source, const QString &target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || !sourceInfo.isReadable()) {
        qDebug() << "源目录不存在或不可读:" << source;
        return false;
    }
    if (!QDir(target).exists()) {
        if (!QDir().mkpath(target)) {
            qDebug() << "无法创建目标目录:" << target;
            return false;
        }
        qDebug() << "已创建目录:" << target;
    }
    const QDir sourceDir(source);
    const QDir targetDir(target);
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        const QString destination = targetDir.filePath(sourceDir.relativeFilePath(entry));
        if (info.isDir()) {
            if (!QDir().mkpath(destination)) {
                qDebug() << "无法创建目录:" << destination;
                return false;
            }
            qDebug() << "已创建目录:" << destination;
        } else if (info.isFile()) {
            if (!copyFileTo(entry, destination, overwrite))
                return false;
        } else {
            qDebug() << "跳过非文件/目录条目:" << entry;
        }
    }
    return true;
}
