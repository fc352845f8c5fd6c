#pragma once

#include "engine/Zarovudoridera.h"
#include "tests/support/TestServer.h"

#include <QDir>

// For a check that the engine asked the server for nothing more: a transfer
// started now through the engine, once at the server, shows that one the
// program started before it has had its turn to get there too (the engine
// starts its transfers in the order asked).
inline bool engineTransferArrives(TestServer &server)
{
    static int turn = 0;
    const QString path = QStringLiteral("/engine-turn/%1").arg(++turn);
    const QString file = QDir::tempPath() + QStringLiteral("/engine-turn-%1").arg(turn);
    Zarovudoridera::instance()->downloadFile(server.url(path), file, QString(), false, 0, 0);
    return server.waitForRequests(path, 1, 20000);
}

// The same for the engine's remote calls (the page and site data it asks
// the maker's services for).
inline bool engineRemoteCallArrives(TestServer &server)
{
    static int turn = 0;
    const QString path = QStringLiteral("/engine-call-turn/%1").arg(++turn);
    Zarovudoridera::instance()->performRemoteUrl(server.url(path), QString(), false);
    return server.waitForRequests(path, 1, 20000);
}
