#pragma once

// Shared by the settings tests.

#include "store/Database.h"

#include <QSqlQuery>
#include <QString>

namespace SettingsTest {

// A settings row as it is stored, without any accessor's reading of it;
// "<no row>" when there is none.
inline QString configRow(const QString &param)
{
    QSqlQuery query(Database::instance()->getConnection());
    query.prepare(QStringLiteral("select value from config where param = ?"));
    query.addBindValue(param);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

// What a query of the row prints: nothing, or an empty value.
inline bool rowIsEmpty(const QString &param)
{
    const QString row = configRow(param);
    return row.isEmpty() || row == QLatin1String("<no row>");
}

} // namespace SettingsTest
