#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The one owner of the program's SQLite store: schema, first run,
// migrations, connections and the settings and location rows.
//
// Every thread gets its own connection, made on its first statement and
// closed and removed when that thread ends, so no QSqlDatabase ever crosses
// a thread. Statements bind every value; no statement text is built from
// data.
class Database
{
public:
    // The process-wide store on StoragePath::databasePath(); created and
    // initialised by the first call (made on the GUI thread during start-up).
    static Database *instance();

    // A separate object serves tests, each on its own file.
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the file at path, creates or migrates the schema, writes the
    // first-run rows and restores the current download folder. False when
    // the file cannot be opened.
    bool init(const QString &path);

    QString path() const { return m_path; }

    // The calling thread's open connection to the store; invalid when it
    // cannot be opened (a later call tries again).
    QSqlDatabase getConnection();

    // Generic statements on the calling thread's connection; values bind to
    // the "?" placeholders in order.
    bool exec(const QString &sql, const QVariantList &values = {});
    int sqlInsertAndGetLastId(const QString &sql, const QVariantList &values = {});
    int librarysCount(const QString &sql, const QVariantList &values = {});
    int getLibraryLastIndex();
    bool transaction();
    bool commit();
    bool rollback();

    // Settings rows.
    bool hasConfigParam(const QString &param);
    QString getConfigValue(const QString &param);
    void setConfigValue(const QString &param, const QString &value);

    int getDbVersion();
    int getDownloadTipShowNum();
    void setDownloadTipShowNum(int value);
    int getShowSitesDownloadTip();
    void setShowSitesDownloadTip(int value);

    // Location rows (download folders).
    int getLocationId(const QString &path);
    int insertLocation(const QString &path);
    int setCurrentLocation(const QString &path);
    QString getLocationPath(int id);
    int insertDefaultLocation();

    // Start-sequence statements.
    int getLastInsertTime();
    int addPlaylistCategory(const QString &title);

    static constexpr int CurrentVersion = 16;

private:
    struct MigrationStep
    {
        int bound;
        QStringList statements;
        QList<QPair<QString, QString>> settings;
    };

    bool writeConfigValue(const QString &param, const QString &value);
    bool isNewStore();
    bool createSchema();
    void restoreCurrentLocation();
    void runMigrations(int version);
    bool runStep(const MigrationStep &step);
    bool execStep(const QString &sql);
    // Steps 8 to 10 of the start sequence: the insert-time keys and the
    // insert worker of the library writes.
    void startLibraryWrites();

    const int m_objectId;
    QString m_path;
};
