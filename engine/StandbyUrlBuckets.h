#pragma once

#include <QMap>
#include <QString>

// The standby addresses of one parsed page, by video quality: each bucket
// holds the addresses of that quality joined by ";", in answer order.
struct StandbyUrlBuckets
{
    QMap<int, QString> video;
};
