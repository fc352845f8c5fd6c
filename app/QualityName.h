#pragma once

#include <QCoreApplication>
#include <QString>

// The words a person reads for a download's quality code. The codes are the
// engine's: a picture height for video (with 8640 standing for "the best
// there is"), a bit rate for audio. Stored items, requests and reports to
// the server keep the numbers; only what is shown goes through here.
class QualityName
{
    Q_DECLARE_TR_FUNCTIONS(QualityName)
public:
    // The code that asks the engine for the best video a page offers.
    static constexpr int kBestVideo = 8640;

    // "Best", "1080P" or "320K"; empty for 0 (no quality known).
    static QString of(int quality, bool audio);
    // The same, untranslated: for texts read by the maker's support team.
    static QString english(int quality, bool audio);
};
