#pragma once

#include <QString>

// What the companion program of the same maker last reported through its
// messages. Process-wide; the messages only overwrite its fields.
struct CompanionInfo
{
    bool closing = false;
    bool isLogin = false;
    QString productName;
    QString version;
    QString email;
};

// The one record, created on first use.
CompanionInfo &companionInfo();
