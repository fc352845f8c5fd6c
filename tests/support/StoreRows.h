#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

// The rows a query gives on a store file, read over a connection of the
// test's own that is closed again at once: what the program committed.
// No row when the file cannot be opened or the query fails.
inline QList<QVariantList> storeRows(const QString &path, const QString &sql)
{
    QList<QVariantList> rows;
    const QString name = QStringLiteral("test_store_reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(sql);
            while (query.next()) {
                QVariantList row;
                for (int column = 0; column < query.record().count(); ++column)
                    row << query.value(column);
                rows << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}
