/*
 * Serves scripted HTTP answers from a worker object on a thread of its own, while the test's
 * thread sets routes and reads the log through TestServer. For each complete request the worker
 * calls logRequest(), then answerFor(), and writes the Route it gets, at once or after a delay.
 * Routes, fallback and log are shared by both threads and guarded by m_mutex; sockets and their
 * buffers belong to the server thread alone. start() has to succeed before baseUrl() names a port
 * that answers, and the destructor deletes the worker on its own thread before ending that thread.
 */
#include "tests/support/TestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <QSharedPointer>

#include <memory>

QByteArray TestServer::Request::header(const QByteArray &name) const
{
    // Where a name is repeated, the first header wins.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

TestServer::Route TestServer::Route::json(const QByteArray &body, int status)
{
    Route r;
    r.status = status;
    r.body = body;
    return r;
}

TestServer::Route TestServer::Route::text(const QByteArray &body, const QByteArray &type, int status)
{
    Route r;
    r.status = status;
    r.body = body;
    r.contentType = type;
    return r;
}

TestServer::Route TestServer::Route::stalled()
{
    Route r;
    // The request is still logged, and the connection stays open until the client or the server
    // goes away.
    r.noAnswer = true;
    return r;
}

TestServer::Route TestServer::Route::generated(qint64 size, int bytesPerSecond)
{
    Route r;
    r.contentType = "application/octet-stream";
    // Any size from 0 up makes respond() ignore the body and compute the bytes as it sends them.
    r.generatedSize = size;
    r.bytesPerSecond = bytesPerSecond;
    r.supportRanges = true;
    return r;
}

QByteArray TestServer::patternData(qint64 offset, qint64 length)
{
    QByteArray out(static_cast<int>(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i) {
        // A byte depends on its absolute position alone, so ranges and chunks join up to exactly
        // the whole body. The first term repeats every 256 bytes; the shifted ones tell distant
        // blocks apart: position 0 gives 0, position 8192 gives 7.
        const quint64 p = static_cast<quint64>(offset + i);
        out[static_cast<int>(i)] = static_cast<char>((p * 131u + (p >> 13) * 7u + (p >> 21)) & 0xff);
    }
    return out;
}

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// Lives on the server thread: accepts connections, parses requests and
// writes the scripted answers.
class TestServerWorker : public QObject
{
public:
    TestServerWorker(TestServer *owner)
        : m_owner(owner)
    {
        m_clock.start();
    }

    bool listen(quint16 *port)
    {
        // Created here and not in the constructor, which runs on the test's thread: the server
        // must be born on the thread that handles its connections.
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, *port))
            return false;
        *port = m_server->serverPort();
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                accept(socket);
        });
        return true;
    }

private:
    struct Pending
    {
        QByteArray buffer;
    };

    void accept(QTcpSocket *socket)
    {
        // Dropping the buffer is what tells a running onReadyRead() to stop. The socket is
        // emitting this signal, so it can only be deleted later.
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    }

    void onReadyRead(QTcpSocket *socket)
    {
        // A request may arrive in pieces and one read may hold several requests, so bytes collect
        // here until a request is complete.
        m_buffers[socket] += socket->readAll();
        for (;;) {
            // Answering may close the socket and drop its buffer, so the
            // buffer is looked up again for every request.
            if (!m_buffers.contains(socket))
                return;
            QByteArray &buffer = m_buffers[socket];
            const int headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            TestServer::Request request;
            // Splitting at the line feed leaves a carriage return, which trimmed() removes. "GET
            // /a?b=1 HTTP/1.1" gives method GET, path "/a" and query "b=1".
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            const QUrl target(QString::fromUtf8(first.value(1)));
            request.path = target.path();
            request.query = QUrlQuery(target.query());
            qint64 length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const int colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.headers.append(qMakePair(name, value));
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = value.toLongLong();
            }
            // The body is not all here yet. The buffer is left whole, and the headers are parsed
            // again on the next read.
            if (buffer.size() < headerEnd + 4 + length)
                return;
            request.body = buffer.mid(headerEnd + 4, static_cast<int>(length));
            // The request leaves the buffer before it is answered, since answering may remove the
            // buffer this reference points to.
            buffer.remove(0, headerEnd + 4 + static_cast<int>(length));
            request.receivedAtMs = m_clock.elapsed();
            // Logged before the answer is sent, so a client that has its answer can count on
            // finding its request in the log.
            m_owner->logRequest(request);
            const TestServer::Route route = m_owner->answerFor(request);
            if (route.noAnswer)
                return;
            // The client may disconnect during the delay; the guard is then null and nothing is
            // sent.
            QPointer<QTcpSocket> guard(socket);
            auto send = [this, guard, request, route] {
                if (guard)
                    respond(guard, request, route);
            };
            // The worker is the timer's context, so deleting the worker cancels answers still
            // waiting.
            if (route.delayMs > 0)
                QTimer::singleShot(route.delayMs, this, send);
            else
                send();
        }
    }

    void respond(QTcpSocket *socket, const TestServer::Request &request, const TestServer::Route &route)
    {
        int status = route.status;
        const bool generated = route.generatedSize >= 0;
        const qint64 total = generated ? route.generatedSize : route.body.size();
        qint64 from = 0;
        qint64 length = total;
        QList<QPair<QByteArray, QByteArray>> headers = route.headers;
        if (route.supportRanges) {
            headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
            const QByteArray range = request.header("Range");
            // Only a route that would answer 200 is cut to a range; a scripted error keeps its
            // status.
            if (range.startsWith("bytes=") && status == 200) {
                const QList<QByteArray> parts = range.mid(6).split('-');
                from = parts.value(0).toLongLong();
                // An open end means the last byte. Of 1000 bytes, "bytes=100-" gives 100 to 999:
                // status 206 and a length of 900.
                qint64 to = parts.value(1).isEmpty() ? total - 1 : parts.value(1).toLongLong();
                to = qMin(to, total - 1);
                // A start at or past the end gets 416 and no body, for example "bytes=1000-" of
                // 1000 bytes. An empty body has no range that fits.
                if (from >= total || from > to) {
                    status = 416;
                    from = 0;
                    length = 0;
                    headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(total)));
                } else {
                    status = 206;
                    length = to - from + 1;
                    headers.append(qMakePair(QByteArray("Content-Range"),
                                             "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                                                 + QByteArray::number(total)));
                }
            }
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        if (!route.contentType.isEmpty())
            out += "Content-Type: " + route.contentType + "\r\n";
        for (const auto &h : headers)
            out += h.first + ": " + h.second + "\r\n";
        const bool head = request.method == "HEAD";
        if (!route.noLength)
            out += "Content-Length: " + QByteArray::number(route.declaredLength >= 0 ? route.declaredLength : length)
                   + "\r\n";
        out += "Connection: close\r\n\r\n";
        socket->write(out);
        // A HEAD answer carries the headers a GET would get, with the same Content-Length. With
        // nothing left to send, the first pump closes the connection.
        if (head)
            length = 0;

        // The body goes out in chunks as the socket drains, so large and
        // throttled bodies need no memory of their size.
        struct Stream
        {
            qint64 offset;
            qint64 left;
            // Counts what this answer has sent, while offset is a position in the whole body. For
            // a range from 100, they start at 0 and 100.
            qint64 sent = 0;
            qint64 cutAt;
            QElapsedTimer clock;
        };
        // Shared because the pump goes on using it from signals after respond() has returned.
        auto stream = QSharedPointer<Stream>::create();
        stream->offset = from;
        stream->left = length;
        stream->cutAt = route.closeAfterBytes >= 0 ? route.closeAfterBytes : -1;
        stream->clock.start();
        const QByteArray staticBody = route.body;
        const int rate = route.bytesPerSecond;
        QPointer<QTcpSocket> guard(socket);
        // A child of the socket, so it is deleted with it; the pump checks the guard before it
        // touches the timer.
        auto *timer = rate > 0 ? new QTimer(socket) : nullptr;
        // The signal connections hold the function, and it does not hold itself, so it is freed
        // when the socket goes.
        auto pump = std::make_shared<std::function<void()>>();
        *pump = [guard, stream, staticBody, generated, rate, timer] {
            // After disconnectFromHost() the last bytes still drain and call the pump again; the
            // state check ends those calls.
            if (!guard || guard->state() != QAbstractSocket::ConnectedState)
                return;
            // At most 256 KiB is added while less than 1 MiB waits, so the queue stays under 1.25
            // MiB whatever the body's size.
            while (stream->left > 0 && guard->bytesToWrite() < (1 << 20)) {
                qint64 chunk = qMin<qint64>(stream->left, 256 * 1024);
                if (rate > 0) {
                    // The allowance is what the rate permits since the start, less what was sent.
                    // At 100000 bytes a second, after 50 ms with 3000 sent, it is 5000 - 3000 =
                    // 2000.
                    const qint64 allowed = rate * qMax<qint64>(1, stream->clock.elapsed()) / 1000 - stream->sent;
                    if (allowed <= 0)
                        return; // the timer comes back for more
                    chunk = qMin(chunk, allowed);
                }
                // With a cut at 1000 and 900 sent, the chunk shrinks to 100; the next one is 0 and
                // ends the loop.
                if (stream->cutAt >= 0)
                    chunk = qMin(chunk, stream->cutAt - stream->sent);
                if (chunk <= 0)
                    break;
                const QByteArray data = generated
                    ? TestServer::patternData(stream->offset, chunk)
                    : staticBody.mid(static_cast<int>(stream->offset), static_cast<int>(chunk));
                guard->write(data);
                stream->offset += chunk;
                stream->left -= chunk;
                stream->sent += chunk;
            }
            // A cut at or beyond the body's end does not count: the answer then ends normally.
            if (stream->cutAt >= 0 && stream->sent >= stream->cutAt && stream->left > 0) {
                if (timer)
                    timer->stop();
                // abort() throws away what is still queued, so flush() first hands the system as
                // much as it will take.
                guard->flush();
                guard->abort();
                return;
            }
            if (stream->left == 0) {
                if (timer)
                    timer->stop();
                // Closes only after the queued bytes are written, so the end of the body is not
                // lost.
                guard->disconnectFromHost();
            }
        };
        // Each time the socket has written something, the pump refills the queue.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [pump] { (*pump)(); });
        if (timer) {
            // A throttled body needs the timer as well: once the queue is empty, no more
            // bytesWritten comes to wake the pump.
            QObject::connect(timer, &QTimer::timeout, socket, [pump] { (*pump)(); });
            timer->start(10);
        }
        (*pump)();
    }

    TestServer *m_owner;
    QTcpServer *m_server = nullptr;
    // An entry exists from a socket's first bytes until it disconnects.
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QElapsedTimer m_clock;
};

TestServer::TestServer()
{
    m_fallback.status = 404;
    m_fallback.body = QByteArray();
}

TestServer::~TestServer()
{
    if (m_thread) {
        // The server, its sockets and their timers must be destroyed on their own thread. Blocking
        // keeps the routes, log and mutex alive until the worker is done with them; on the server
        // thread itself this would deadlock.
        QMetaObject::invokeMethod(m_worker, [w = m_worker] { delete w; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

bool TestServer::start(quint16 wantedPort)
{
    // A second call changes nothing, ignores wantedPort and reports whether the first one
    // succeeded.
    if (m_thread)
        return m_port != 0;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestServer"));
    m_thread->start();
    auto *worker = new TestServerWorker(this);
    // Moved before listen() runs, so that signals reach the worker on the server thread.
    worker->moveToThread(m_thread);
    m_worker = worker;
    bool ok = false;
    quint16 port = wantedPort;
    // The call blocks until listen() is done, which is why it may write to these local variables.
    QMetaObject::invokeMethod(worker, [worker, &ok, &port] { ok = worker->listen(&port); }, Qt::BlockingQueuedConnection);
    m_port = ok ? port : 0;
    return ok;
}

quint16 TestServer::closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // The probe stops listening when it is destroyed on return, which leaves the port closed.
    return probe.serverPort();
}

QString TestServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TestServer::setRoute(const QString &path, const Route &route, const QByteArray &method)
{
    QMutexLocker locker(&m_mutex);
    auto &entries = m_routes[path];
    // A path keeps one entry for each method, be it a route or a handler, so the new one replaces
    // the old. Entries for GET and for any method can stand side by side.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.method == method; }),
                  entries.end());
    entries.append({method, route, Handler()});
}

void TestServer::setHandler(const QString &path, Handler handler, const QByteArray &method)
{
    QMutexLocker locker(&m_mutex);
    auto &entries = m_routes[path];
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.method == method; }),
                  entries.end());
    entries.append({method, Route(), std::move(handler)});
}

void TestServer::removeRoute(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_routes.remove(path);
}

void TestServer::setFallback(const Route &route)
{
    QMutexLocker locker(&m_mutex);
    m_fallback = route;
    // A handler left here would win over the new route in answerFor().
    m_fallbackHandler = Handler();
}

void TestServer::setFallbackHandler(Handler handler)
{
    QMutexLocker locker(&m_mutex);
    // An empty handler brings the fallback route back into use.
    m_fallbackHandler = std::move(handler);
}

TestServer::Route TestServer::answerFor(const Request &request)
{
    Handler handler;
    Route route;
    {
        QMutexLocker locker(&m_mutex);
        route = m_fallback;
        handler = m_fallbackHandler;
        // A copy of the list, which chosen points into; route and handler are copied out before it
        // goes.
        const auto entries = m_routes.value(request.path);
        const Entry *chosen = nullptr;
        for (const Entry &e : entries) {
            if (e.method == request.method) {
                chosen = &e;
                break;
            }
            // An entry for any method is only second choice, so the search goes on: a GET entry
            // later in the list still wins for a GET.
            if (e.method.isEmpty() && !chosen)
                chosen = &e;
        }
        // Both are replaced together, so a path with a fixed route does not fall to the fallback
        // handler.
        if (chosen) {
            route = chosen->route;
            handler = chosen->handler;
        }
    }
    // Handlers run outside the lock so they may read the log.
    return handler ? handler(request) : route;
}

void TestServer::logRequest(const Request &request)
{
    {
        QMutexLocker locker(&m_mutex);
        m_log.append(request);
    }
    // Emitted on the server thread with the lock released, so a directly connected slot may read
    // the log.
    emit requestReceived(request.path);
}

QList<TestServer::Request> TestServer::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_log;
}

QList<TestServer::Request> TestServer::requests(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    QList<Request> out;
    for (const Request &r : m_log) {
        if (r.path == path)
            out.append(r);
    }
    return out;
}

int TestServer::requestCount(const QString &path) const
{
    return requests(path).size();
}

void TestServer::clearLog()
{
    QMutexLocker locker(&m_mutex);
    m_log.clear();
}

bool TestServer::waitForRequests(const QString &path, int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    // The count covers the log since the last clearLog(), so requests that came before this call
    // count too.
    while (requestCount(path) < count) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Lets the caller's own network replies and timers go on meanwhile. It returns at once
        // when nothing is pending, so the short sleep below keeps the loop from using a whole
        // core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
