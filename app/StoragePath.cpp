#include "app/StoragePath.h"

#include "app/FileHelpers.h"
#include "app/InterfaceLanguage.h"
#include "app/PrivateFolders.h"
#include "app/TextHelpers.h"
#include "platform/os/RegularFile.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// Pages built while the folder changes still get it: the change is
// announced once more after this delay.
constexpr int kAnnounceDelayMs = 500;

// A folder, not merely an entry: a plain file in its place is no place to
// download into.
bool folderExists(const QString &path)
{
    return !path.isEmpty() && QDir(path).exists();
}

} // namespace

StoragePath *StoragePath::instance()
{
    static StoragePath *const storage = new StoragePath;
    return storage;
}

StoragePath::StoragePath()
{
    // The announcement timer runs on this object's thread, which must have
    // an event loop: the GUI thread.
    if (QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

QString StoragePath::dataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
}

QString StoragePath::makeDataPrivate(FolderRefusal *refusal, bool narrowOpen)
{
    FolderRefusal found;
    // Without the application's name the path would be the parent of every
    // program's data folder.
    if (QCoreApplication::applicationName().isEmpty()) {
        found.kind = FolderRefusal::Unusable;
        if (refusal)
            *refusal = found;
        return QString();
    }
    const QString root = dataPath();
    const QString why = claimPrivateFolder(root, &found, QString(), narrowOpen);
    if (refusal)
        *refusal = found;
    if (!why.isEmpty()) {
        // The names are the user's: a terminal must show them, not obey them.
        qWarning().noquote() << "[StoragePath] the data folder" << escapedForLog(root)
                             << "cannot be used:" << escapedForLog(why);
        return QString();
    }
    return root;
}

QString StoragePath::storagePath()
{
    return makePrivatePath(dataPath() + QStringLiteral("storage/"));
}

QString StoragePath::databaseDir()
{
    return makePrivatePath(dataPath() + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/"));
}

QString StoragePath::databasePath()
{
    return databaseDir() + QStringLiteral(".link.db");
}

QString StoragePath::downloadingPath()
{
    return makePrivatePath(dataPath() + QStringLiteral(".10c5d0172/5a869/58bb80/downloading/"));
}

QString StoragePath::snapshotPath(const QString &address)
{
    const QString folder = makePrivatePath(storagePath() + QStringLiteral("../.10c5d0172/5a869/58bb80/snapshot/"));
    return folder + md5Hex(address) + QStringLiteral(".png");
}

QString StoragePath::currentMusicPath()
{
    return storagePath() + QStringLiteral("curnMusic.data");
}

QString StoragePath::webCookiesPath()
{
    return dataPath() + QStringLiteral("QtWebEngine/Default/Cookies");
}

QString StoragePath::searchHistoryPath()
{
    return dataPath() + QStringLiteral(".link/results/history.txt");
}

QString StoragePath::logsPath()
{
    return makePrivatePath(dataPath() + QStringLiteral("logs/"));
}

QString StoragePath::defaultSavePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
           + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString StoragePath::legacyPackageJsonPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.brantoli/package.json");
}

QString StoragePath::playerPageUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/player/")).toString();
}

QString StoragePath::languageFilePath()
{
    // Reading makes nothing: a start that is refused reads it too, from a
    // data folder not known to be the user's.
    return dataPath() + QStringLiteral("storage/.lan");
}

QString StoragePath::savedLanguage()
{
    // Without waiting on a pipe in the file's place.
    QByteArray head;
    if (!readRegularFile(languageFilePath(), 64, &head))
        return QString();
    const int lineEnd = head.indexOf('\n');
    QString text = QString::fromUtf8(lineEnd < 0 ? head : head.left(lineEnd));
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // A name an older build wrote; English stays the empty code, as the
    // empty file gives it.
    if (const InterfaceLanguage *legacy = InterfaceLanguages::byStoredName(text))
        return qstrcmp(legacy->code, "en") == 0 ? QString() : QString::fromLatin1(legacy->code);
    // The code goes into request addresses and resource names.
    return isInterfaceLanguage(text) ? text : QString();
}

bool StoragePath::isInterfaceLanguage(const QString &code)
{
    return InterfaceLanguages::byCode(code) != nullptr;
}

QString StoragePath::language(const QString &lang)
{
    if (lang.isEmpty()) {
        QByteArray head;
        if (!readRegularFile(languageFilePath(), 1, &head))
            return QStringLiteral("en");
        return savedLanguage();
    }
    if (!isInterfaceLanguage(lang))
        return QString();
    storagePath();
    QFile file(languageFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // English is the empty file.
    if (lang != QLatin1String("en"))
        file.write(lang.toUtf8());
    file.close();
    return lang;
}

int StoragePath::setGlobalLocation(const QString &folder)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int id = Database::instance()->setCurrentLocation(path);
    setCurrentLocation(id, path);
    emit sGlobalLocationChange(path);
    return id;
}

void StoragePath::setCurrentLocation(int id, const QString &folder)
{
    {
        QMutexLocker locker(&m_mutex);
        m_currentLocationId = id;
        m_currentLocation = folder;
    }
    ensureDirExists(folder);
    currentLocation(false);
    downloadingPath();
    QTimer::singleShot(kAnnounceDelayMs, this, [this] { currentLocation(true); });
}

int StoragePath::addLocation(const QString &folder)
{
    return Database::instance()->insertLocation(folder);
}

int StoragePath::locationId(const QString &folder)
{
    if (folder.isEmpty()) {
        QMutexLocker locker(&m_mutex);
        return m_currentLocationId;
    }
    return Database::instance()->getLocationId(folder);
}

QString StoragePath::locationPath(int id)
{
    QString path = Database::instance()->getLocationPath(id);
    if (path.isEmpty())
        path = currentLocation(false);
    if (path.lastIndexOf(QLatin1Char('/')) != path.size() - 1)
        path.append(QLatin1Char('/'));
    return path;
}

QString StoragePath::currentOrFallback(bool announce, bool create, const QString &fallback)
{
    int id = 0;
    QString folder;
    {
        QMutexLocker locker(&m_mutex);
        id = m_currentLocationId;
        folder = m_currentLocation;
    }
    if (create && !folder.isEmpty() && !folderExists(folder))
        QDir().mkpath(folder);
    if (folderExists(folder)) {
        if (announce)
            emit sUseLocation(id, folder);
        return folder;
    }

    // The folder cannot be made (a removed drive, no rights): the fall-back
    // becomes current, in the table as well, and is announced at once.
    const int fallbackId = Database::instance()->setCurrentLocation(fallback);
    {
        QMutexLocker locker(&m_mutex);
        m_currentLocationId = fallbackId;
        m_currentLocation = fallback;
    }
    emit sUseLocation(fallbackId, fallback);
    return fallback;
}

QString StoragePath::currentLocation(bool announce)
{
    return currentOrFallback(announce, true, storagePath());
}

QString StoragePath::currentLocationOrDefault(bool announce)
{
    return currentOrFallback(announce, false, defaultSavePath());
}

QString StoragePath::currentLocationNative()
{
    QString path = makePath(currentLocation(false));
    path.chop(1);
    return QDir::toNativeSeparators(path);
}

QString StoragePath::currentLocationOrDefaultNative()
{
    QString path = makePath(currentLocationOrDefault(false));
    path.chop(1);
    return QDir::toNativeSeparators(path);
}

QString StoragePath::musicLocation()
{
    return currentLocation(false);
}

QString StoragePath::videoLocation()
{
    return currentLocation(false);
}

QString StoragePath::subtitleLocation()
{
    return currentLocation(false);
}

QString StoragePath::getPhotoSavePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_photoSavePath;
}

void StoragePath::setPhotoSavePath(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_photoSavePath = path;
}

void StoragePath::openFolder(int type)
{
    // Every kind of download lives in the current folder.
    switch (type) {
    case 1:
        openFolderInExplorer(musicLocation());
        break;
    case 2:
        openFolderInExplorer(videoLocation());
        break;
    case 4:
        openFolderInExplorer(subtitleLocation());
        break;
    default:
        openFolderInExplorer(currentLocation(false));
        break;
    }
}
