#include "account/User.h"

User *User::instance()
{
    static User *const user = new User;
    return user;
}
