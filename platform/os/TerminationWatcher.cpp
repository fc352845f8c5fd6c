/*
 * Carries a signal from its handler into the Qt event loop: the handler writes the signal's number
 * to a socket pair, whose other end a notifier watches to emit terminationRequested.
 */
#include "platform/os/TerminationWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global, as a handler gets no object: only one watcher may exist at a time.
int g_pipe[2] = {-1, -1};

void onSignal(int sig)
{
    // write() is async-signal-safe, emitting a Qt signal is not; SIGTERM travels as byte 15.
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::onReadable);

    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_handler = onSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    // Handlers go first, so that none writes to a closed descriptor.
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::signal(sig, SIG_DFL);
    delete m_notifier;
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

void TerminationWatcher::onReadable()
{
    char byte = 0;
    // Bytes left unread activate the notifier again.
    if (::read(g_pipe[0], &byte, 1) == 1)
        emit terminationRequested(static_cast<int>(byte));
}
