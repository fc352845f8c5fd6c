/*
 * Turns quality codes into labels: audio gets K, video P below the "Best" threshold; only that
 * word is translated, and english() serves the rest.
 */
#include "app/QualityName.h"

QString QualityName::of(int quality, bool audio)
{
    if (!audio && quality >= kBestVideo)
        return tr("Best");
    return english(quality, audio);
}

QString QualityName::english(int quality, bool audio)
{
    if (quality <= 0)
        return QString();
    if (audio)
        return QString::number(quality) + QLatin1Char('K');
    if (quality >= kBestVideo)
        return QStringLiteral("Best");
    return QString::number(quality) + QLatin1Char('P');
}
