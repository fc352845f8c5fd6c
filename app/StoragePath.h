#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

struct FolderRefusal;

// Names every file and folder the program keeps, and holds the current
// download folder with its id in the location table. The path accessors are
// text work plus folder creation and may run on any thread; the current
// folder is shared with the download manager's threads, so it is guarded and
// handed out as a copy.
class StoragePath : public QObject
{
    Q_OBJECT
public:
    static StoragePath *instance();

    static QString dataPath();
    // Makes the data folder its user's alone: created 0700, or narrowed to
    // 0700 when an older version left it open. It must be a folder, no
    // link, of the user's own that no other account may change: another
    // account could otherwise lead the program's files, the store with the
    // log-in e-mails among them, into a folder of its choosing; so must
    // every folder above it up to the home folder (claimPrivateFolder). The
    // folder; empty text when it is not known or cannot be used, and then
    // what is refused in refusal. With narrowOpen (the user agreed), a
    // folder of the user's that others may change is narrowed and used.
    static QString makeDataPrivate(FolderRefusal *refusal = nullptr, bool narrowOpen = false);
    static QString storagePath();
    static QString databaseDir();
    static QString databasePath();
    static QString downloadingPath();
    static QString snapshotPath(const QString &address);
    static QString currentMusicPath();
    static QString webCookiesPath();
    static QString searchHistoryPath();
    static QString logsPath();
    static QString defaultSavePath();
    static QString legacyPackageJsonPath();
    static QString playerPageUrl();

    // One of the interface's language codes ("en", "de", "zh-cn", ...).
    static bool isInterfaceLanguage(const QString &code);
    // The stored interface-language code; empty when there is none or the
    // file holds no interface language.
    static QString savedLanguage();
    // With an empty lang: the stored code, "en" when no file exists. With a
    // code: stores it (English as an empty file) and returns it; any other
    // text is not stored and gives the empty text.
    static QString language(const QString &lang);

    int setGlobalLocation(const QString &folder);
    void setCurrentLocation(int id, const QString &folder);
    int addLocation(const QString &folder);
    int locationId(const QString &folder);
    QString locationPath(int id);

    QString currentLocation(bool announce);
    QString currentLocationOrDefault(bool announce);
    // For display and the shell: native separators, no trailing separator.
    QString currentLocationNative();
    QString currentLocationOrDefaultNative();
    QString musicLocation();
    QString videoLocation();
    QString subtitleLocation();
    // Opens the folder of a kind of download (a MEDIA_LOCATION bit) in the
    // file manager.
    void openFolder(int type);

    QString getPhotoSavePath() const;
    void setPhotoSavePath(const QString &path);

signals:
    void sUseLocation(int locationId, const QString &location);
    void sGlobalLocationChange(const QString &location);

private:
    StoragePath();
    QString currentOrFallback(bool announce, bool create, const QString &fallback);
    static QString languageFilePath();

    mutable QMutex m_mutex;
    int m_currentLocationId = 0;
    QString m_currentLocation;
    QString m_photoSavePath;
};
