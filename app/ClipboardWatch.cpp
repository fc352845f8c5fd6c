#include "app/ClipboardWatch.h"

#include "platform/os/X11ClipboardReader.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>

#include <fcntl.h>
#include <unistd.h>

namespace {

QPointer<ClipboardWatch> s_instance;

void drain(int fd)
{
    char buffer[64];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace

ClipboardWatch *ClipboardWatch::instance()
{
    if (!s_instance)
        s_instance = new ClipboardWatch(QCoreApplication::instance());
    return s_instance;
}

ClipboardWatch::ClipboardWatch(QObject *parent)
    : QObject(parent)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // X11 reports a new owner of the clipboard (through XFixes) as well as
    // the program's own copies.
    connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            refresh();
    });
    m_threaded = QGuiApplication::platformName() == QLatin1String("xcb");
    if (m_threaded)
        startWorker();
    refresh();
}

ClipboardWatch::~ClipboardWatch()
{
    stopWorker();
}

void ClipboardWatch::setReadTimeoutMs(int ms)
{
    QMutexLocker locker(&m_mutex);
    m_timeoutMs = ms;
}

void ClipboardWatch::copyOwnText(const QString &text)
{
    m_ownText = text;
    m_copying = true;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    m_copying = false;
}

void ClipboardWatch::refresh()
{
    ++m_serial;
    m_current = false;
    m_ownChange = m_copying;
    m_ownCopy = false;
    if (!m_threaded) {
        onRead(m_serial, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        m_requested = m_serial;
    }
    wakeWorker();
}

void ClipboardWatch::onRead(quint64 serial, const QString &text)
{
    // An answer to a change that a newer one has overtaken.
    if (serial != m_serial)
        return;
    m_text = text;
    m_current = true;
    m_ownCopy = m_ownChange && text == m_ownText;
    emit textRead(m_text);
}

void ClipboardWatch::startWorker()
{
    if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "[ClipboardWatch] no wake pipe; the clipboard is not read";
        m_wakePipe[0] = m_wakePipe[1] = -1;
        return;
    }
    m_worker = std::thread([this] { workerLoop(); });
}

void ClipboardWatch::stopWorker()
{
    if (!m_worker.joinable())
        return;
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
    }
    wakeWorker();
    m_worker.join();
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    m_wakePipe[0] = m_wakePipe[1] = -1;
}

void ClipboardWatch::wakeWorker()
{
    m_wake.wakeAll();
    if (m_wakePipe[1] >= 0) {
        const char byte = 1;
        // A full pipe already holds a wake-up.
        [[maybe_unused]] const ssize_t written = ::write(m_wakePipe[1], &byte, 1);
    }
}

// Worker thread: one read at a time, always for the newest change.
void ClipboardWatch::workerLoop()
{
    X11ClipboardReader reader;
    if (!reader.isOpen())
        qWarning() << "[ClipboardWatch] no display connection; the clipboard reads as empty";
    for (;;) {
        quint64 serial = 0;
        int timeoutMs = 0;
        {
            QMutexLocker locker(&m_mutex);
            while (!m_stop && m_requested == m_answered)
                m_wake.wait(&m_mutex);
            // Emptied before the request is read, and under the lock: a
            // change or stop writes its byte after setting its request
            // under the lock, so a byte drained here belongs to a request
            // read just below, and one written later stays for the read to
            // see. Drained after the unlock, a wake for a newer change could
            // be lost and the read run its whole time.
            drain(m_wakePipe[0]);
            if (m_stop)
                return;
            serial = m_requested;
            timeoutMs = m_timeoutMs;
        }
        QString text;
        const X11ClipboardReader::Result result = reader.read(&text, timeoutMs, m_wakePipe[0]);
        // A newer change or the stop: the loop looks again.
        if (result == X11ClipboardReader::Result::Woken)
            continue;
        if (result == X11ClipboardReader::Result::TimedOut)
            qWarning() << "[ClipboardWatch] the clipboard's owner did not answer in" << timeoutMs << "ms";
        else if (result == X11ClipboardReader::Result::TooLarge)
            qWarning() << "[ClipboardWatch] the clipboard's text is larger than" << X11ClipboardReader::kMaxBytes
                       << "bytes; not read";
        {
            QMutexLocker locker(&m_mutex);
            m_answered = serial;
        }
        QMetaObject::invokeMethod(
            this, [this, serial, text] { onRead(serial, text); }, Qt::QueuedConnection);
    }
}
