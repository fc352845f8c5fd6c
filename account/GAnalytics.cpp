#include "account/GAnalytics.h"

GAnalytics *GAnalytics::instance()
{
    static GAnalytics *const analytics = new GAnalytics;
    return analytics;
}

void GAnalytics::sendEvent(const QString &eventName)
{
    Q_UNUSED(eventName)
}
