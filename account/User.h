#pragma once

#include <QObject>

// Placeholder: the account model replaces this class.
class User : public QObject
{
    Q_OBJECT
public:
    static User *instance();

private:
    User() = default;
};
