#pragma once

// Shared by the account tests: the service on the local test server,
// an in-memory keychain, toasts seen while a dialog runs, dialogs run with
// exec() and driven by a timer, and the captured debug output.

#include "tests/support/TestServer.h"
#include "tests/support/LaterRequest.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "engine/Zarovudoridera.h"
#include "platform/os/MemorySecretBackend.h"
#include "platform/os/SecretStore.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkReply>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace AccountTest {

// Every line the program writes to the debug stream, so a test can prove
// that no secret reached it.
inline QStringList &capturedOutput()
{
    static QStringList lines;
    return lines;
}

inline QMutex &captureMutex()
{
    static QMutex mutex;
    return mutex;
}

// When each captured line came, from the start of the capture.
inline QList<qint64> &capturedAtMs()
{
    static QList<qint64> times;
    return times;
}

inline QElapsedTimer &captureClock()
{
    static QElapsedTimer clock;
    return clock;
}

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&captureMutex());
        capturedOutput() << message;
        capturedAtMs() << captureClock().elapsed();
    }
    if (previousHandler())
        previousHandler()(type, context, message);
}

inline void startCapture()
{
    captureClock().start();
    previousHandler() = qInstallMessageHandler(captureHandler);
}

inline void stopCapture()
{
    qInstallMessageHandler(previousHandler());
}

inline QStringList capturedLines()
{
    QMutexLocker lock(&captureMutex());
    return capturedOutput();
}

// The lines captured from index from on.
inline QStringList capturedSince(int from)
{
    return capturedLines().mid(from);
}

// When each line captured from index from on that starts with prefix came.
inline QList<qint64> capturedTimesSince(int from, const QString &prefix)
{
    QMutexLocker lock(&captureMutex());
    QList<qint64> times;
    for (int i = from; i < capturedOutput().size(); ++i) {
        if (capturedOutput().at(i).startsWith(prefix))
            times << capturedAtMs().at(i);
    }
    return times;
}

inline bool outputContains(const QString &text)
{
    QMutexLocker lock(&captureMutex());
    for (const QString &line : capturedOutput()) {
        if (line.contains(text))
            return true;
    }
    return false;
}

// The path part of a service address, as the test server routes it.
inline QString pathOf(const QString &url)
{
    return QUrl(url).path();
}

inline QString loginPath() { return pathOf(AppUrl::instance()->loginUrl()); }
inline QString userInfoPath() { return pathOf(AppUrl::instance()->getUserInfoUrl()); }
inline QString registerPath() { return pathOf(AppUrl::instance()->registerUserUrl()); }
inline QString checkEmailPath() { return pathOf(AppUrl::instance()->checkEmailUrl()); }
inline QString setPasswordPath() { return pathOf(AppUrl::instance()->setPasswordUrl()); }
inline QString resetMailPath() { return pathOf(AppUrl::instance()->forgetPasswordEmailUrl()); }

inline QByteArray envelope(const QString &code, const QString &msg = QString(), const QJsonObject &data = QJsonObject())
{
    QJsonObject obj{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), code}, {QStringLiteral("msg"), msg}}}};
    if (!data.isEmpty())
        obj.insert(QStringLiteral("data"), data);
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

inline QByteArray tokenReply(const QString &token)
{
    return envelope(QStringLiteral("00000"), QString(), QJsonObject{{QStringLiteral("token"), token}});
}

inline QByteArray userInfoReply(const QString &email, const QString &name)
{
    return envelope(QStringLiteral("00000"), QString(),
                    QJsonObject{{QStringLiteral("id"), 7}, {QStringLiteral("username"), name},
                                {QStringLiteral("lastname"), QString()}, {QStringLiteral("email"), email},
                                {QStringLiteral("pwd_notice"), QStringLiteral("none")}});
}

// The secrets an account answer carries, in its headers and its body: a
// session cookie, a token header and the token in "data".
struct ReplySecrets
{
    QString cookie = QStringLiteral("COOKIE-sess-4e1d77");
    QString headerToken = QStringLiteral("HDR-tok-91c0aa");
    QString bodyToken = QStringLiteral("BODY-tok-3b8f52");

    TestServer::Route route() const
    {
        TestServer::Route route = TestServer::Route::json(tokenReply(bodyToken));
        route.headers << qMakePair(QByteArray("Set-Cookie"), ("session=" + cookie + "; Path=/; HttpOnly").toUtf8())
                      << qMakePair(QByteArray("X-Auth-Token"), headerToken.toUtf8());
        return route;
    }

    // The first secret found in lines, or empty text.
    QString foundIn(const QStringList &lines) const
    {
        for (const QString &line : lines) {
            for (const QString &secret : {cookie, headerToken, bodyToken}) {
                if (line.contains(secret))
                    return secret + QStringLiteral(" in: ") + line;
            }
        }
        return QString();
    }
};

// Sends a request of the test's own through the program's remote-request
// path and waits for its answer: a request the program sent that way before
// has been answered too by then. Dialogs ignore the answer (not their id).
inline bool remoteRoundTrip(const QString &url)
{
    QSignalSpy answers(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl);
    const int id = Zarovudoridera::instance()->performRemoteUrl(url, QString(), false);
    return QTest::qWaitFor(
        [&answers, id] {
            return std::any_of(answers.cbegin(), answers.cend(),
                               [id](const QList<QVariant> &answer) { return answer.first().toInt() == id; });
        },
        30000);
}

inline QJsonObject bodyOf(const TestServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Empty when each gap between two of the first count requests lies in
// [minMs, maxMs); else the first gap that does not, in milliseconds.
inline QString gapOutside(const QList<TestServer::Request> &sent, int count, qint64 minMs, qint64 maxMs)
{
    for (int i = 1; i < count; ++i) {
        const qint64 gap = sent.at(i).receivedAtMs - sent.at(i - 1).receivedAtMs;
        if (gap < minMs || gap >= maxMs)
            return QString::number(gap);
    }
    return QString();
}

// For each answer from path that the program hands on, whether a new
// request to path was already under way once it was handled. A dialog that
// resends at once has sent the next request by then; one that waits for a
// timer has not. Made after the dialog, its handler runs after the
// dialog's for the same answer, so no clock and no machine load enters the
// verdict. The answered request is still alive then (deleted later), which
// tells answers from path from answers to other requests.
class ResendWatch : public QObject
{
public:
    explicit ResendWatch(const QString &path)
        : m_path(path)
    {
        // Answers to other requests (the address check the form starts)
        // may come while an answer of this path waits to be deleted: only
        // this path's own answers count.
        connect(Zarovudoridera::instance(), &Zarovudoridera::sPerformRemoteUrl, this, [this](int callbackId) {
            if (answersThisPath(callbackId))
                m_resentAtOnce << (count(false) > 0);
        });
    }

    QList<bool> resentAtOnce() const { return m_resentAtOnce; }

    // The expected record of rounds of seven failures: six resends at
    // once, then the dialog gives up.
    static QList<bool> sevenFailures(int rounds)
    {
        QList<bool> record;
        for (int round = 0; round < rounds; ++round)
            record << QList<bool>{true, true, true, true, true, true, false};
        return record;
    }

private:
    // The answer being reported is still a child of the engine's network
    // access until it is deleted after the report.
    bool answersThisPath(int callbackId) const
    {
        const auto replies = Zarovudoridera::instance()->findChildren<QNetworkReply *>();
        return std::any_of(replies.cbegin(), replies.cend(), [this, callbackId](const QNetworkReply *reply) {
            return reply->property("callbackId").toInt() == callbackId && reply->url().path() == m_path;
        });
    }

    int count(bool finished) const
    {
        const auto replies = Zarovudoridera::instance()->findChildren<QNetworkReply *>();
        return int(std::count_if(replies.cbegin(), replies.cend(), [this, finished](const QNetworkReply *reply) {
            return reply->isFinished() == finished && reply->url().path() == m_path;
        }));
    }

    QString m_path;
    QList<bool> m_resentAtOnce;
};

// Answers the first address check late with a refusal under code, every
// later one at once with success: the late answer belongs to an older
// check.
inline TestServer::Handler staleFirstCheck(const QString &code)
{
    auto checks = std::make_shared<int>(0);
    return [checks, code](const TestServer::Request &) {
        TestServer::Route route;
        if (++*checks == 1) {
            route = TestServer::Route::json(envelope(code, QStringLiteral("stale answer")));
            route.delayMs = 500;
        } else {
            route = TestServer::Route::json(envelope(QStringLiteral("00000")));
        }
        return route;
    };
}

// A named child of a dialog's form.
inline QLabel *label(QWidget &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name));
}

inline QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// Brand files, the service on the test server, a keychain in memory and
// short transport time-outs.
inline std::shared_ptr<MemorySecretBackend> setUp(TestServer &server)
{
    startCapture();
    if (!loadAppConfig())
        qFatal("brand configuration missing");
    if (!server.start())
        qFatal("test server did not start");
    AppUrl::setOrigin(AppUrl::Origin::BackendBase, server.baseUrl());
    auto keychain = std::make_shared<MemorySecretBackend>(true);
    SecretStore::instance()->setBackend(keychain);
    Zarovudoridera::instance()->setRemoteTransferTimeout(2000);
    return keychain;
}

// Records the text of every toast shown while it runs: success toasts and
// failure toasts apart.
class ToastWatcher : public QObject
{
public:
    ToastWatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QStringList success;
    QStringList failure;

private:
    static QString textOf(QWidget *toast)
    {
        const QList<QLabel *> labels = toast->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (!label->text().isEmpty())
                return label->text();
        }
        return QString();
    }

    void poll()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (!w->isVisible() || m_seen.contains(w))
                continue;
            if (qobject_cast<AutoCloseMessageBox *>(w)) {
                m_seen << w;
                success << textOf(w);
            } else if (qobject_cast<AutoCloseFailedBox *>(w)) {
                m_seen << w;
                failure << textOf(w);
            }
        }
    }

    QTimer m_timer;
    QList<QWidget *> m_seen;
};

// Runs dialog with exec() as its opener does; script runs inside the
// dialog's event loop. A guard ends the dialog if the script leaves it
// open. True when the dialog ended by itself (not by the guard).
inline bool execWith(QDialog &dialog, const std::function<void()> &script, int guardMs = 30000)
{
    bool guarded = false;
    bool scriptDone = false;
    QTimer::singleShot(0, &dialog, [&] {
        // Focus changes of the activation would otherwise land in the
        // middle of the script.
        if (!QTest::qWaitForWindowActive(&dialog, 3000))
            qWarning("dialog not active");
        script();
        scriptDone = true;
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        guarded = true;
        dialog.reject();
    });
    guard.start(guardMs);
    dialog.exec();
    const bool finished = QTest::qWaitFor([&] { return scriptDone; }, guardMs);
    return finished && !guarded;
}

// Wraps every source text in brackets, so a retranslation shows.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace AccountTest
