#pragma once

#include <QProcess>
#include <QString>

// Another program that holds a store: the sqlite3 shell in a write
// transaction, as a database viewer left in one does. Its shell ends with
// the object, however a test ended.
class StoreHolder
{
public:
    ~StoreHolder();

    // Starts the shell on path and begins the transaction; false when the
    // shell could not start or the store could not be taken.
    bool hold(const QString &path);
    bool release();
    void end();

private:
    bool say(const char *commands, const char *word);

    QProcess m_shell;
};
