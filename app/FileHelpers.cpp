/*
 * Wraps Qt's file, desktop and clipboard calls in free functions. The path helpers build on each
 * other: isPathInsideFolder compares two results of canonicalOrCleanPath, and makeSubPath creates
 * its folder through makePath. Whatever opens an address, a file or a folder goes through
 * desktopActions, which hands the actions object to OpenFailureNotice before the action runs. Two
 * things outlive a call: the umask kept by giveUsualFileMode and the lock in setClipboardText.
 */
#include "app/FileHelpers.h"

#include "app/ClipboardWatch.h"
#include "app/UrlHelpers.h"
#include "platform/os/DesktopActions.h"
#include "widgets/OpenFailureNotice.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

#include <sys/stat.h>

bool fileExists(QString path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool dirExists(QString path)
{
    return !path.isEmpty() && QDir().exists(path);
}

bool ensureDirExists(QString path)
{
    if (path.isEmpty())
        return false;
    return dirExists(path) || QDir().mkpath(path);
}

QString makePath(QString path)
{
    if (path.isEmpty())
        return path;
    if (!dirExists(path))
        QDir().mkpath(path);
    return path;
}

// The two parts are joined as they stand, so base must bring its own closing "/": "/a" and "b"
// give "/ab".
QString makeSubPath(QString base, QString name)
{
    return makePath(base + name);
}

namespace {

mode_t processUmask()
{
    // umask() cannot be read without setting it, which races with the
    // threads that create files; the kernel tells it here since Linux 4.7.
    // The file reports a size of 0, so atEnd() holds before the first
    // read: it is read whole, until read() gives nothing more.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            bool ok = false;
            // For "Umask: 0022" the text after the six-character label trims to "0022", read in
            // base 8 as 022. Other lines leave ok false and the search goes on.
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    // Reached when the file cannot be opened or holds no readable Umask line.
    return 022;
}

} // namespace

void giveUsualFileMode(const QString &path)
{
    // Read once, on the first call; a later change of the process's umask is not seen. With a mask
    // of 022, 0666 becomes 0644.
    static const mode_t mask = processUmask();
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

QString fileFolderPath(QString path)
{
    return QFileInfo(path).path();
}

QString picturesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString canonicalOrCleanPath(const QString &path)
{
    QString existing = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QString rest;
    // An absolute path ends at "/", which always exists. A dangling link
    // counts as existing: it canonicalises to nothing and is never inside.
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        // Moves one component per round from existing to rest. With only "/home/u" present,
        // "/home/u/new/a.png" makes rest "/a.png", then "/new/a.png", and leaves existing at
        // "/home/u".
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QString();
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    // cleanPath also merges the double slash that arises when the canonical part is "/" itself.
    return QDir::cleanPath(canonical + rest);
}

bool isPathInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    QString root = canonicalOrCleanPath(folder);
    if (root.isEmpty())
        return false;
    // The closing slash keeps the folder "/data" from matching its neighbour "/database/x".
    if (!root.endsWith(QLatin1Char('/')))
        root.append(QLatin1Char('/'));
    const QString target = canonicalOrCleanPath(path);
    // The folder itself does not count as inside; the size test settles this for "/", where target
    // and root are equal.
    return target.startsWith(root) && target.size() > root.size();
}

bool hasPngOrJpegSignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() < 4)
        return false;
    const quint32 signature = qFromBigEndian<quint32>(head.constData());
    // The fourth byte of a JPEG varies, so the mask drops it: FF D8 FF E0 compares as FFD8FF00.
    return signature == 0x89504E47u || (signature & 0xFFFFFF00u) == 0xFFD8FF00u;
}

void openUrlInBrowser(QString address)
{
    if (!acceptWebAddress(address, "openUrlInBrowser"))
        return;
    desktopActions()->openUrl(QUrl(address, QUrl::TolerantMode));
}

void openMailTo(const QString &recipient, const QString &subject, const QString &body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QStringList items;
    // Encoding the value keeps an "&" or "=" in it from being read as a separator: "A&B" goes out
    // as "subject=A%26B".
    if (!subject.isEmpty())
        items << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty())
        items << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    if (!items.isEmpty())
        url.setQuery(items.join(QLatin1Char('&')));
    desktopActions()->openUrl(url);
}

DesktopActions *desktopActions()
{
    DesktopActions *actions = DesktopActions::instance();
    OpenFailureNotice::watch(actions);
    return actions;
}

void openLocalFile(QString path)
{
    desktopActions()->openFile(path);
}

void openFolderInExplorer(QString folder)
{
    desktopActions()->openFolder(folder);
}

void showFileInFolder(QString filePath)
{
    desktopActions()->showFile(filePath);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(QString text)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    // The clipboard watch must not offer the program its own copy.
    ClipboardWatch::instance()->copyOwnText(text);
}
