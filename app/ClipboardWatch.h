#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <thread>

// The text of the system clipboard as last read, read again whenever the
// clipboard changes. Under X11 a read waits for the program that owns the
// clipboard, which may not answer at all: the reads run on a worker thread
// with a display connection of its own, bounded in time, and the GUI thread
// only ever looks at the last answer. Elsewhere the clipboard answers at
// once and is read on the GUI thread when it changes.
class ClipboardWatch : public QObject
{
    Q_OBJECT
public:
    // Created on first use on the GUI thread; lives until the application
    // object goes, which ends its worker.
    static ClipboardWatch *instance();

    // The clipboard's text at the last answer; empty while none came, and
    // when the owner had no text or did not answer in time.
    QString text() const { return m_text; }
    // False from a change until the answer to it arrived.
    bool isCurrent() const { return m_current; }
    // Counts the clipboard's changes seen so far.
    quint64 changeCount() const { return m_serial; }

    // Puts text on the clipboard as the program's own copy (a row's Copy
    // Link). The watch reads it as any other change; isOwnCopy() then tells
    // its readers that nobody needs to be offered it. GUI thread only.
    void copyOwnText(const QString &text);
    // Whether the last answer is the program's own copy, still on the
    // clipboard: any later change of the clipboard clears it.
    bool isOwnCopy() const { return m_ownCopy; }

    // How long a read waits for the owner (tests shorten it).
    static constexpr int kReadTimeoutMs = 3000;
    void setReadTimeoutMs(int ms);

signals:
    // An answer arrived (the text may be the same as before).
    void textRead(const QString &text);

private:
    explicit ClipboardWatch(QObject *parent);
    ~ClipboardWatch() override;

    void refresh();
    void onRead(quint64 serial, const QString &text);
    void startWorker();
    void stopWorker();
    void workerLoop();
    void wakeWorker();

    QString m_text;
    bool m_current = false;
    // Set while copyOwnText puts its text on the clipboard: the change it
    // makes is reported from inside that call.
    bool m_copying = false;
    // The latest change, and the answer to it, are the program's own copy.
    bool m_ownChange = false;
    bool m_ownCopy = false;
    QString m_ownText;
    bool m_threaded = false;
    quint64 m_serial = 0;

    // Shared with the worker, under m_mutex.
    QMutex m_mutex;
    QWaitCondition m_wake;
    quint64 m_requested = 0;
    quint64 m_answered = 0;
    bool m_stop = false;
    int m_timeoutMs = kReadTimeoutMs;
    // A read waits on the display connection, not on the condition; a byte
    // here ends it at once for a newer change or the stop.
    int m_wakePipe[2] = {-1, -1};
    std::thread m_worker;
};
