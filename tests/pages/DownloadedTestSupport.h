#pragma once

// Shared by the tests of the Downloaded area's rows and menus: library rows
// with files, a catcher for the modal failure toast, and analytics events as
// the local test server receives them.

#include "account/GAnalytics.h"
#include "app/StoragePath.h"
#include "store/Database.h"
#include "store/LibraryItem.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/TestServer.h"
#include "widgets/AutoCloseFailedBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace DownloadedTest {

// A visible library row (state new) below the current location; its file
// is written unless withFile is false.
inline LibraryItemPtr addEntry(int locationId, const QString &relativepath, int medialocation,
                               const QString &title, bool withFile = true,
                               const QString &sourceUrl = QStringLiteral("https://page.test/a"))
{
    Database *db = Database::instance();
    const int fileId = db->libraryWithSnapshotInsert(
        QString(), QString(), 128, 0, 0, title, 4, QFileInfo(relativepath).suffix(), QString(), medialocation,
        locationId, relativepath, QStringLiteral("03:10"), QStringLiteral("https://media.test/a"), sourceUrl, 0,
        FILE_NEW, QString());
    db->waitForLibraryInserts();
    const LibraryItemPtr item = db->getLibraryItem(fileId);
    if (!item || !withFile)
        return item;
    QDir().mkpath(QFileInfo(item->path).absolutePath());
    QFile file(item->path);
    if (!file.open(QIODevice::WriteOnly) || file.write("data") != 4)
        return {};
    return item;
}

inline int storedState(int fileId)
{
    const LibraryItemPtr item = Database::instance()->getLibraryItem(fileId);
    return item ? item->state : -1;
}

// Closes every failure toast as soon as it shows (they run modally for
// 2.5 s) and keeps their texts.
class ToastCatcher : public QObject
{
public:
    ToastCatcher()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sweep(); });
        m_timer.start();
    }

    QStringList texts;

private:
    void sweep()
    {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops) {
            auto *toast = qobject_cast<AutoCloseFailedBox *>(w);
            if (!toast || !toast->isVisible())
                continue;
            QString text;
            for (QLabel *label : toast->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    text = label->text();
            }
            texts << text;
            toast->close();
        }
    }

    QTimer m_timer;
};

// Analytics at the test server, as the settings tests set it up.
using SettingsTest::collectPath;
using SettingsTest::startAnalytics;

// The names of the events that reached the server, in order, once the
// sender's queue has drained; {"<queue stuck>"} when it did not.
inline QStringList eventNames(TestServer &server)
{
    if (!QTest::qWaitFor([] { return GAnalytics::instance()->queuedCount() == 0; }, 5000))
        return {QStringLiteral("<queue stuck>")};
    QTest::qWait(50);
    QStringList names;
    for (const TestServer::Request &r : server.requests(collectPath())) {
        const QJsonArray events = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("events")).toArray();
        for (const QJsonValue &e : events)
            names << e.toObject().value(QStringLiteral("name")).toString();
    }
    return names;
}

} // namespace DownloadedTest
