#pragma once

#include <QObject>
#include <QString>

// Upper-case, translatable names of the engine's transfer errors: libcurl
// result codes, the engine's own codes and HTTP statuses, and the sentences
// a user reads for them. Texts are translated at each call, so they follow
// a language switch at once.
class NetworkErrorCode : public QObject
{
    Q_OBJECT
public:
    static NetworkErrorCode *instance();

    // The translated name of code, or the translated "UNKNOWN".
    QString errorName(int code) const;
    // What a user is told of a failed transfer: a translated sentence on
    // what went wrong, then the code, for a report.
    QString userMessage(int code) const;

private:
    NetworkErrorCode() = default;
};
