#pragma once

#include "tests/support/TestServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtTest>

#include <memory>

// For a check that the program sent no request: the path of a request the
// test sends itself, after the step that might have sent one.
inline QString laterRequestPath()
{
    return QStringLiteral("/later-request");
}

// Sends that request to the server and waits for its answer. A request the
// program handed to its network stack before then has had the same way to
// the server, so an absence read afterwards is not just a request still on
// its way. Its own request is left out of any count by path; a count of
// every request subtracts requestCount(laterRequestPath()).
inline bool laterRequestAnswered(const TestServer &server)
{
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(server.url(laterRequestPath())))));
    return QTest::qWaitFor([&reply] { return reply->isFinished(); }, 30000)
        && server.requestCount(laterRequestPath()) > 0;
}

// Every request the server saw but the test's own later one.
inline int programRequestCount(const TestServer &server)
{
    return server.requests().size() - server.requestCount(laterRequestPath());
}
