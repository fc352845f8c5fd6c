// What a library row keeps for the lists across a restart: the title as
// shown, and how far an unfinished download got.

#include "store/Database.h"

#include "app/TextHelpers.h"
#include "store/LibraryItem.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// "1" once the rows written while the title column held the file's name
// have taken the title their meta names.
const QString kShownTitlesSetting = QStringLiteral("library_shown_titles");

const QString kAddDownloadedSize =
    QStringLiteral("ALTER TABLE library ADD COLUMN downloaded_size INTEGER DEFAULT 0 NOT NULL;");

// The title a row's meta names; empty when the meta is no JSON object or
// names none.
QString metaTitle(const QString &meta)
{
    const QJsonDocument document = QJsonDocument::fromJson(meta.toUtf8());
    return document.isObject() ? document.object().value(QStringLiteral("title")).toString() : QString();
}

} // namespace

void Database::restoreShownTitles()
{
    if (getConfigValue(kShownTitlesSetting) == QLatin1String("1"))
        return;
    QSqlDatabase db = getConnection();
    // Begun through the store, so the setting below is written inside it.
    if (!db.isOpen() || !transaction())
        return;
    // Such rows hold the name their file was given, stripped of its
    // punctuation; their meta holds the title the page gave. A row without
    // one keeps what it has, and a list placeholder's title is its address.
    QVector<QPair<qint64, QString>> titles;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(QStringLiteral("SELECT fileId, title, meta FROM library "
                                           "WHERE medialocation <> ? AND meta LIKE ?"));
    query.addBindValue(int(MEDIA_PLAYLIST_PLACEHOLDER));
    query.addBindValue(QStringLiteral("%\"title\"%"));
    ok = ok && query.exec();
    while (ok && query.next()) {
        const QString title = shownTitle(metaTitle(query.value(2).toString()));
        if (!title.isEmpty() && title != query.value(1).toString())
            titles.append({query.value(0).toLongLong(), title});
    }
    query.finish();
    QSqlQuery update(db);
    ok = ok && update.prepare(QStringLiteral("UPDATE library SET title = ? WHERE fileId = ?"));
    for (int i = 0; ok && i < titles.size(); ++i) {
        update.addBindValue(titles.at(i).second);
        update.addBindValue(titles.at(i).first);
        ok = update.exec();
    }
    ok = ok && writeConfigValue(kShownTitlesSetting, QStringLiteral("1"));
    if (ok && commit())
        return;
    // The next start tries again.
    qWarning() << "[Database] shown titles not restored:" << query.lastError().text() << update.lastError().text();
    rollback();
}

void Database::ensureProgressColumn()
{
    if (getConnection().record(QStringLiteral("library")).contains(QStringLiteral("downloaded_size")))
        return;
    if (!runStep({0, {kAddDownloadedSize}, {}}))
        qWarning() << "[Database::init] could not add the progress column";
}

void Database::updateLibraryProgress(const QVector<QPair<int, qint64>> &progress)
{
    if (progress.isEmpty())
        return;
    // One write for every task of a save: one transaction on the disk. It
    // queues behind the rows' own inserts and behind a lock like any other
    // write, so the caller (the GUI thread) never waits for either.
    StoreWrite write;
    write.what = QStringLiteral("download progress");
    write.statements.reserve(progress.size());
    for (const auto &entry : progress)
        write.statements.append({QStringLiteral("UPDATE library SET downloaded_size = ? WHERE insert_time = ?"),
                                 {entry.second, entry.first}});
    this->write(std::move(write));
}
