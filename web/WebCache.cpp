/*
 * Locates, measures and empties the browser cache folder. Cleaning takes one of two routes: with a
 * browser view alive it goes through the engine, otherwise files are deleted from disk. Sizes are
 * not remembered, so each query walks the whole folder tree again.
 */
#include "web/WebCache.h"

#include "platform/cef/QCefContext.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineView>

namespace {

// 500 * 1024 * 1024. The comparison is strict, so a cache of exactly this size is not yet too
// large.
constexpr qint64 kCacheLimitBytes = 524288000; // 500 MiB

bool anyBrowserViewExists()
{
    // allWidgets also lists hidden and parentless widgets, so a view in a background tab counts.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<QWebEngineView *>(widget))
            return true;
    }
    return false;
}

} // namespace

QString webCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Cache");
}

qint64 webCacheSize()
{
    return dirSize(webCachePath());
}

bool webCacheTooLarge()
{
    return dirSize(webCachePath()) > kCacheLimitBytes;
}

void cleanWebCache(bool doClean)
{
    if (!doClean)
        return;
    if (anyBrowserViewExists()) {
        // The return below applies even without a context: while a view exists, no file is touched
        // here.
        if (QCefContext *context = QCefContext::instance())
            context->clearHttpCache();
        return;
    }
    const QDir dir(webCachePath());
    const QFileInfoList files = dir.entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        qDebug() << "del" << file.absoluteFilePath();
        if (file.fileName() != QLatin1String("Cookies"))
            QFile::remove(file.absoluteFilePath());
    }
}

void removeFilesInDir(const QString &dirPath)
{
    const QDir dir(dirPath);
    if (!dir.exists()) {
        qWarning() << "Directory does not exist:" << dirPath;
        return;
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        // A file that can't be removed is logged and the loop goes on with the rest.
        if (!QFile::remove(file.absoluteFilePath()))
            qWarning() << "Failed to remove file:" << file.absoluteFilePath();
    }
}

qint64 dirSize(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists())
        return 0;
    qint64 total = 0;
    // QDir leaves out hidden and system files unless asked, and the total would be too small.
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &file : files)
        total += file.size();
    // Without NoDotAndDotDot the recursion would enter the folder itself and its parent without
    // end.
    const QStringList folders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &folder : folders)
        total += dirSize(path + QLatin1Char('/') + folder);
    return total;
}
