#pragma once

#include <QObject>
#include <QStringList>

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
// A later start is told "raised" as soon as the first instance's event
// loop takes its request, and ends as a hand-over does; a request that
// comes before the window is connected to raiseRequested (the first start
// may wait for the keyring) is kept, and acted on once it is.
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
    // Every name this machine goes by, machineName() first: the other
    // machine id file's id, the host name.
    static QStringList machineNames();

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
    void raiseIfPending();

    enum class Lock { Taken, HeldByOther, Unavailable };
    enum class Send { Answered, Unreachable, Silent };
    Lock takeLock();
    bool sendRaise();
    // machine: whose socket; empty for this instance's.
    Send sendRaiseOnce(const QDeadlineTimer &deadline, const QString &machine = QString());
    // Raises a first instance that holds its lock under another name of
    // this machine; true when it answered.
    bool raiseUnder(const QString &machine);
    void listen();
    QString socketFileName(const QString &machine = QString()) const;

    QString m_key;
    QString m_machine;
    // The machine's other names, when it was not given one.
    QStringList m_otherNames;
    QString m_folder;
    int m_lockFd = -1;
    // Open while the socket is bound through it (a path too long for a
    // socket's address).
    int m_folderFd = -1;
    QLocalServer *m_server = nullptr;
    // A raise request came that no receiver has acted on yet.
    bool m_raisePending = false;
    int m_raiseTimeoutMs = 8000;
};
