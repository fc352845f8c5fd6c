#pragma once

#include <QObject>
#include <QSharedMemory>

class QLocalServer;

// One running instance per user. The one-byte shared segment keeps its
// protocol ('c' from the first instance, 'o' from a later start asking the
// first to come to the front); a lock held on a file tells a live first
// instance from files left over by a crash, and a local socket carries the
// raise request to the first instance's window. The lock, the socket and the
// segment's key files live in the user's private runtime folder, where no
// other user can plant or hold them.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance: it then holds the lock,
    // the segment (byte 'c') and listens for raise requests. False when a
    // live instance runs: the segment byte is set to 'o' and that instance
    // was asked to raise its window. A lock that cannot be taken for any
    // other reason never stops a start: the start goes on unguarded.
    bool claim();

    QSharedMemory *segment() const { return m_segment; }
    QString serverName() const;

    // How long a later start keeps trying to reach the first instance's
    // socket (the first may still be starting).
    void setRaiseTimeout(int ms) { m_raiseTimeoutMs = ms; }

    // XDG_RUNTIME_DIR when it is a folder of this user's that nobody else
    // may enter; otherwise a folder of the same kind under the user's cache
    // folder, made 0700. Empty when neither can be had.
    static QString runtimeFolder();
    // Sets key on segment and attaches it, with its key files looked up in
    // the runtime folder, as every user of the segment must.
    static bool attachSegment(QSharedMemory &segment, const QString &key, QSharedMemory::AccessMode mode);

signals:
    // A later start asked this instance to bring its window to the front.
    void raiseRequested();

private:
    enum class Lock { Taken, HeldByOther, Unavailable };
    Lock takeLock();
    bool claimSegment();
    void markSegmentForRaise();
    bool sendRaise();
    void listen();

    QString m_key;
    QString m_folder;
    int m_lockFd = -1;
    QSharedMemory *m_segment = nullptr;
    QLocalServer *m_server = nullptr;
    int m_raiseTimeoutMs = 2000;
};
