#pragma once

#include <QLocale>
#include <QString>

// A language of the interface, with every name it goes by.
struct InterfaceLanguage
{
    // The code the program stores, loads and sends ("en", "de", "zh-cn").
    const char *code;
    // What builds before the codes wrote into the language file; such
    // files are still read.
    const char *storedName;
    // The value of the analytics event sent when the user picks it.
    const char *analyticsValue;
    // The entry of a Language menu, in UTF-8 and never translated; null for
    // the languages that have a slot but no entry.
    const char *menuText;
};

namespace InterfaceLanguages {

// The thirteen languages in the order of the title bars' language slots.
extern const InterfaceLanguage kAll[13];

// The language of a code, or null for a text that is no interface code.
const InterfaceLanguage *byCode(const QString &code);
// The language an older build's stored name stands for, or null.
const InterfaceLanguage *byStoredName(const QString &name);

// The locale of an interface code ("zh-cn" is zh_CN, a plain "zh"
// Simplified Chinese); the system's own where it speaks that language, so
// that its country's forms of dates and numbers stay. English for an empty
// code.
QLocale locale(const QString &code);

// The interface language of the system's locale (its user-interface
// languages in order, as LANGUAGE, LC_MESSAGES or LANG give them); "en"
// where it speaks none of them.
QString systemCode();

} // namespace InterfaceLanguages
