#pragma once

#include <QObject>

class QLocalServer;

// One running instance per user. A lock held on a file tells a live first
// instance from files left over by a crash, and a local socket carries a
// later start's request to raise the first instance's window. Both live in
// one private folder of the user's home, so that every start of the
// account meets the same lock whatever its environment, and whether or not
// the login's runtime folder /run/user/<uid> exists: it may appear only
// after a first start, and the login manager removes it at the last logout
// while the program may still run. Nothing here uses a System V key: those
// are global across users, and another account could hold the semaphore
// behind one.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance: it then holds the lock
    // and listens for raise requests. False when a live instance runs: that
    // instance was asked to raise its window. A lock that cannot be taken
    // for any other reason never stops a start: the start goes on unguarded.
    bool claim();

    // The socket's path, however long.
    QString serverName() const;

    // How long a later start keeps trying to reach the first instance's
    // socket (the first may still be starting).
    void setRaiseTimeout(int ms) { m_raiseTimeoutMs = ms; }

    // Found from the user alone: .cache/velkora-runtime in the user's home
    // folder as the password database names it (HOME may name another
    // user's folder after su), made 0700. Empty when it cannot be had.
    static QString runtimeFolder();

#ifdef VELKORA_TEST_BUILD
    // Tests stand a folder of their own in for the file-system root of that
    // lookup, so that runs side by side never share a lock; empty restores
    // the real root. Defined by the tests' support code only.
    static void setSystemRootForTest(const QString &root);
#endif

signals:
    // A later start asked this instance to bring its window to the front.
    void raiseRequested();

private:
    enum class Lock { Taken, HeldByOther, Unavailable };
    Lock takeLock();
    bool sendRaise();
    bool sendRaiseOnce();
    void listen();

    QString m_key;
    QString m_folder;
    int m_lockFd = -1;
    // Open while the socket is bound through it (a path too long for a
    // socket's address).
    int m_folderFd = -1;
    QLocalServer *m_server = nullptr;
    int m_raiseTimeoutMs = 2000;
};
