#pragma once

#include <QObject>

// Placeholder: the account model replaces this class. It already carries
// the account-update signal that the engine's speed-up switch listens to.
class User : public QObject
{
    Q_OBJECT
public:
    static User *instance();

    // The city and country of the background lookup.
    void setLocation(const QString &city, const QString &country);

signals:
    // type: the account state, 0 logged out, 1 logged in.
    void sUserInfoUpdate(int type);

private:
    User() = default;
};
