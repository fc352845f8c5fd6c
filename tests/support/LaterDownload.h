#pragma once

#include "engine/Zarovudoridera.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestServer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// For a check that the engine fetched nothing: the path of a file the test
// has the engine fetch itself, after the step that might have started a
// transfer.
inline QString laterDownloadPath()
{
    return QStringLiteral("/later-download.bin");
}

// Has the engine fetch that file (into a folder of its own) and waits until
// it is done.
// A transfer the program handed to the engine before then has had the same
// way to the server, so an absence read afterwards is not just a transfer
// still starting.
inline bool laterDownloadDone(TestServer &server)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString savePath = folder.filePath(QStringLiteral("later.bin"));
    server.setRoute(laterDownloadPath(), TestServer::Route::text("later"));
    Zarovudoridera *engine = Zarovudoridera::instance();
    QueuedSpy done(engine, &Zarovudoridera::sDownloadDone);
    const int id = engine->downloadFile(server.url(laterDownloadPath()), savePath, QString(), false, 0, 0);
    return id >= 0
        && QTest::qWaitFor(
               [&done, id] {
                   return std::any_of(done.cbegin(), done.cend(),
                                      [id](const QList<QVariant> &args) { return args.first().toInt() == id; });
               },
               30000);
}
