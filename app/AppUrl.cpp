#include "app/AppUrl.h"

AppUrl *AppUrl::instance()
{
    static AppUrl *const url = new AppUrl;
    return url;
}

bool AppUrl::fetchRemoteConfig()
{
    return false;
}
