// Saved log-in e-mails and downloaded-subtitle rows of Database.

#include "store/Database.h"

#include <QSqlQuery>

namespace {

// "%", "_" and the escape character itself match only themselves.
QString likeLiteral(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return text;
}

} // namespace

void Database::saveLoginEmail(QString email, QString pwd)
{
    // Passwords are never stored: the column keeps the empty text.
    Q_UNUSED(pwd)
    // A save replaces the address's row, so the row ids follow the order of
    // the saves and break ties between saves within the same second. One
    // write: both statements are made together, in their turn behind a lock.
    StoreWrite write;
    write.what = QStringLiteral("log-in address");
    write.statements = {
        {QStringLiteral("DELETE FROM login_emails WHERE email = ?"), {email}},
        {QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) VALUES (?, '', datetime('now', 'localtime'))"),
         {email}}};
    this->write(std::move(write));
}

QStringList Database::getLoginEmails()
{
    QStringList emails;
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return emails;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT email FROM login_emails ORDER BY createtm DESC, id DESC")))
        return emails;
    while (query.next())
        emails << query.value(0).toString();
    return emails;
}

QVector<QString> Database::findLoginEmails(QString text)
{
    QVector<QString> emails;
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return emails;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT email FROM login_emails WHERE email LIKE ? ESCAPE '\\' "
                                 "ORDER BY createtm DESC, id DESC LIMIT 6"));
    query.addBindValue(QLatin1Char('%') + likeLiteral(text) + QLatin1Char('%'));
    if (!query.exec())
        return emails;
    while (query.next())
        emails << query.value(0).toString();
    return emails;
}

void Database::deleteLoginEmail(QString email)
{
    exec(QStringLiteral("DELETE FROM login_emails WHERE email=?"), {email});
}

void Database::addDownloadedSubtitle(int fileId, QString path)
{
    exec(QStringLiteral("INSERT INTO downloaded_subtitles (fileId, path) VALUES (?, ?)"), {fileId, path});
}

QVector<QString> Database::getDownloadedSubtitles(int fileId)
{
    QVector<QString> paths;
    QSqlDatabase db = getConnection();
    if (!db.isOpen())
        return paths;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT path FROM downloaded_subtitles WHERE fileId = ? ORDER BY rowid"));
    query.addBindValue(fileId);
    if (!query.exec())
        return paths;
    while (query.next())
        paths << query.value(0).toString();
    return paths;
}

void Database::updateDownloadedSubtitle(int fileId, QString path)
{
    exec(QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ?"), {path, fileId});
}

void Database::deleteDownloadedSubtitles(int fileId)
{
    exec(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = ?"), {fileId});
}
