#include "app/QualityName.h"

QString QualityName::of(int quality, bool audio)
{
    if (quality <= 0)
        return QString();
    if (audio)
        return QString::number(quality) + QLatin1Char('K');
    if (quality >= kBestVideo)
        return tr("Best");
    return QString::number(quality) + QLatin1Char('P');
}
