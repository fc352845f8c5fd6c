#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QLockFile;
class QSharedMemory;

// One running instance per user. The one-byte shared segment keeps its
// protocol ('c' from the first instance, 'o' from a later start asking the
// first to come to the front); a per-user lock file tells a live first
// instance from a segment left over by a crash, and a local socket carries
// the raise request to the first instance's window.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance: it then holds the lock,
    // the segment (byte 'c') and listens for raise requests. False when a
    // live instance runs: the segment byte is set to 'o' and that instance
    // was asked to raise its window.
    bool claim();

    QSharedMemory *segment() const { return m_segment; }
    QString serverName() const;

    // How long a later start keeps trying to reach the first instance's
    // socket (the first may still be starting).
    void setRaiseTimeout(int ms) { m_raiseTimeoutMs = ms; }

signals:
    // A later start asked this instance to bring its window to the front.
    void raiseRequested();

private:
    bool claimSegment();
    void markSegmentForRaise();
    bool sendRaise();
    void listen();

    QString m_key;
    QLockFile *m_lock = nullptr;
    QSharedMemory *m_segment = nullptr;
    QLocalServer *m_server = nullptr;
    int m_raiseTimeoutMs = 2000;
};
