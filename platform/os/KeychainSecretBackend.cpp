/*
 * Reads and writes one service's keychain entries through QtKeychain jobs, which answer by signal.
 * read() makes this a blocking call: a local event loop runs until the job finishes or a timer
 * fires. write() starts its job and returns at once, so a failure there reaches only the log.
 */
#include "platform/os/KeychainSecretBackend.h"

#include <qt5keychain/keychain.h>

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

KeychainSecretBackend::KeychainSecretBackend(const QString &service)
    : m_service(service)
{
}

namespace {

// The secret service is reached over the session bus. Without one, asking
// would only make the bus library try to launch a bus of its own.
bool hasSessionBus()
{
    // A set address is taken as a bus without connecting to it; otherwise the socket named bus in
    // the runtime folder has to exist.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

SecretBackend::ReadResult KeychainSecretBackend::read(const QString &key, QByteArray &value, int timeoutMs)
{
    if (!hasSessionBus()) {
        qWarning() << "[SecretStore] no session bus: secrets are kept for this run only";
        return ReadResult::Unavailable;
    }
    // The job deletes itself once it finishes, also after we stopped waiting.
    QPointer<QKeychain::ReadPasswordJob> job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);

    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
        // Job and timer both end the same loop; this flag tells an answer from a time-out.
        finished = true;
        error = job->error();
        if (error == QKeychain::NoError)
            data = job->binaryData();
        loop.quit();
    });
    // The loop is the timer's context, so an early answer destroys the loop and the pending shot
    // with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() then comes before the loop runs and has no
    // effect, and exec() would wait out the whole time-out. User input stays queued so that a
    // click cannot run other code in the middle of a read.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        // The job may outlive this call, and its handler writes to locals of this frame, so it is
        // cut off before they go.
        if (job)
            QObject::disconnect(job, nullptr, &loop, nullptr);
        qWarning() << "[SecretStore] keychain did not answer";
        return ReadResult::Unavailable;
    }
    switch (error) {
    case QKeychain::NoError:
        // Set only here: on the other results the caller's value stays as it was.
        value = data;
        return ReadResult::Found;
    case QKeychain::EntryNotFound:
        return ReadResult::NotFound;
    default:
        qWarning() << "[SecretStore] keychain unavailable, error" << int(error);
        return ReadResult::Unavailable;
    }
}

void KeychainSecretBackend::write(const QString &key, const QByteArray &value)
{
    // QtKeychain runs its jobs one after another, so writes land in order.
    QKeychain::Job *job = nullptr;
    if (value.isEmpty()) {
        auto *remove = new QKeychain::DeletePasswordJob(m_service);
        remove->setKey(key);
        job = remove;
    } else {
        auto *store = new QKeychain::WritePasswordJob(m_service);
        store->setKey(key);
        store->setBinaryData(value);
        job = store;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job *done) {
        // Deleting an entry that is not there has already reached its goal, so it is not logged.
        if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
            qWarning() << "[SecretStore] keychain write failed, error" << int(done->error());
    });
    job->start();
}
