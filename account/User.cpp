#include "account/User.h"

User *User::instance()
{
    static User *const user = new User;
    return user;
}

void User::setLocation(const QString &city, const QString &country)
{
    Q_UNUSED(city)
    Q_UNUSED(country)
}
