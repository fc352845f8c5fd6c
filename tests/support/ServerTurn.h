#pragma once

#include "tests/support/TestServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtTest>

// For a check that the program sent the server nothing: a request of the
// test's own, sent after the step, once at the server, shows that one the
// program had sent before it has had its turn to get there too.
inline bool testRequestArrives(TestServer &server)
{
    static int turn = 0;
    const QString path = QStringLiteral("/test-turn/%1").arg(++turn);
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(server.url(path))));
    const bool arrived = server.waitForRequests(path, 1, 20000);
    // The answer is whether the server saw the request; a reply that has
    // not ended by now is only cleaned up.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        reply->abort();
    delete reply;
    return arrived;
}
