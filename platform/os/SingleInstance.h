#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDeadlineTimer;
class QLocalServer;
class QLocalSocket;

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
//
// Lock and socket are named after the machine as well: a home folder shared
// between machines shows one machine's lock to the others, but a local
// socket reaches only processes of the machine that made it. Each machine
// keeps its own instance.
//
// A later start is told "raised" only once something receives
// raiseRequested: a request that comes before the window is connected
// waits, and is acted on when it is.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        // This process is the first instance: it holds the lock and listens
        // for raise requests. Also when no lock can be had at all: the start
        // then goes on unguarded.
        First,
        // A live instance runs and has raised its window.
        Raised,
        // An instance holds the lock but did not answer in time: it hangs,
        // or its socket cannot be reached.
        NoAnswer,
    };

    // machine: whose lock and socket to use; empty for this machine's.
    explicit SingleInstance(const QString &key, const QString &machine = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();

    // The socket's path, however long.
    QString serverName() const;
    QString lockName() const;

    // How long a later start keeps trying to reach the first instance and
    // waits for its answer. Generous: the first may still be starting, and
    // answers only once its event loop turns.
    void setRaiseTimeout(int ms) { m_raiseTimeoutMs = ms; }

    // This machine's name as lock and socket carry it: its machine id
    // (/etc/machine-id, under the tests' stand-in root where they set one),
    // or where there is none the host name, with every character that has
    // no place in a file name replaced.
    static QString machineName();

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

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void answerPending();

    enum class Lock { Taken, HeldByOther, Unavailable };
    enum class Send { Answered, Unreachable, Silent };
    Lock takeLock();
    bool sendRaise();
    Send sendRaiseOnce(const QDeadlineTimer &deadline);
    void listen();
    QString socketFileName() const;

    QString m_key;
    QString m_machine;
    QString m_folder;
    int m_lockFd = -1;
    // Open while the socket is bound through it (a path too long for a
    // socket's address).
    int m_folderFd = -1;
    QLocalServer *m_server = nullptr;
    // Connections whose raise request waits for a receiver.
    QList<QPointer<QLocalSocket>> m_pending;
    int m_raiseTimeoutMs = 8000;
};
