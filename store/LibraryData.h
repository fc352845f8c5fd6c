#pragma once

#include "store/LibraryItem.h"

#include <QObject>
#include <QSqlDatabase>
#include <QVector>

class QSqlQuery;

// Loads whole-library statements on the thread it lives on (the download
// manager's worker), with a connection of its own, and hands the records
// back by signal, so a large library never blocks the GUI. The only reader
// that decrypts the stored download addresses.
class LibraryData : public QObject
{
    Q_OBJECT
public:
    LibraryData();
    ~LibraryData() override;

    QVector<LibraryItemPtr> queryLibraryItems(const QString &sql);
    // The visible library rows in LibraryRowReader::wholeLibrary()'s order,
    // read the cheaper way; the program's read at start.
    QVector<LibraryItemPtr> queryWholeLibrary();
    LibraryItemPtr queryToLibraryItemPtr(LibraryItemPtr item, const QSqlQuery &query);
    void exec(const QString &sql);

    QString connectionName() const { return m_connectionName; }

signals:
    void sLibraryGet(QVector<LibraryItemPtr> vec);
    void sDownloadedGet(QVector<LibraryItemPtr> vec);

public slots:
    void doInit();
    // queryWholeLibrary(), handed back as sLibraryGet.
    void doWholeLibraryGet();
    void doDownloadedGet(QString sql);

private:
    QSqlDatabase m_db;
    QString m_connectionName;
};
