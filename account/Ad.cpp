#include "account/Ad.h"

Ad *Ad::s_instance = nullptr;

Ad *Ad::instance()
{
    if (!s_instance)
        s_instance = new Ad;
    return s_instance;
}

void Ad::release()
{
    delete s_instance;
    s_instance = nullptr;
}
