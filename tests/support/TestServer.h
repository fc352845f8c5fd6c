#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>

class QThread;
class QTcpServer;

// A scripted HTTP/1.1 server on 127.0.0.1 for tests. It runs on its own
// thread, so a test may block its own thread while the server answers.
// Routes are matched by path (without query), optionally by method.
class TestServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        qint64 receivedAtMs = 0; // since the server started

        // Case-insensitive header lookup; empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;         // wait before answering
        bool noAnswer = false;   // read the request, never answer
        bool supportRanges = false; // answer "Range: bytes=a-b" with 206
        int closeAfterBytes = -1; // drop the connection after this much body
        qint64 generatedSize = -1; // body of this size from patternData(), streamed
        int bytesPerSecond = 0;    // throttle each connection's body (0: no limit)
        bool noLength = false;     // no Content-Length: the body ends when the connection closes
        qint64 declaredLength = -1; // Content-Length sent in place of the body's true one

        static Route json(const QByteArray &body, int status = 200);
        static Route text(const QByteArray &body, const QByteArray &type = "text/plain", int status = 200);
        static Route stalled();
        // A large file made of patternData(), served with byte ranges.
        static Route generated(qint64 size, int bytesPerSecond = 0);
    };

    // Deterministic bytes of a generated body, from offset on.
    static QByteArray patternData(qint64 offset, qint64 length);

    using Handler = std::function<Route(const Request &)>;

    TestServer();
    ~TestServer() override;

    // On a free port, or on wantedPort (for a test that has one closed
    // first and opens it later).
    bool start(quint16 wantedPort = 0);
    // A port on 127.0.0.1 that was free a moment ago and that nothing
    // listens on now: connections to it are refused. 0 when none was found.
    static quint16 closedPort();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    QString url(const QString &path) const { return baseUrl() + path; }

    // method empty: any method.
    void setRoute(const QString &path, const Route &route, const QByteArray &method = QByteArray());
    void setHandler(const QString &path, Handler handler, const QByteArray &method = QByteArray());
    void removeRoute(const QString &path);
    // Answer for paths without a route (default: 404 with an empty body).
    void setFallback(const Route &route);
    // As setFallback, decided per request; it replaces the fallback route.
    void setFallbackHandler(Handler handler);

    QList<Request> requests() const;
    QList<Request> requests(const QString &path) const;
    int requestCount(const QString &path) const;
    void clearLog();
    // Waits (spinning the caller's event loop) until at least count requests
    // reached the path, or the time-out passed.
    bool waitForRequests(const QString &path, int count, int timeoutMs = 5000) const;

signals:
    void requestReceived(const QString &path);

private:
    friend class TestServerWorker;
    Route answerFor(const Request &request);
    void logRequest(const Request &request);

    struct Entry
    {
        QByteArray method;
        Route route;
        Handler handler;
    };

    mutable QMutex m_mutex;
    QHash<QString, QList<Entry>> m_routes;
    Route m_fallback;
    Handler m_fallbackHandler;
    QList<Request> m_log;
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    quint16 m_port = 0;
};
