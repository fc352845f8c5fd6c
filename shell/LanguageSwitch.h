#pragma once

#include <QString>

// The interface-language switch both title bars use.
namespace LanguageSwitch {

struct Language
{
    const char *code;
    const char *analyticsValue;
    // The entry of a Language menu, in UTF-8 and never translated; null
    // for the languages that have a slot but no entry.
    const char *menuText;
};

// The thirteen languages of the title bars' language slots, in their order.
extern const Language kLanguages[13];

// Stores the language (empty counts as "en"), installs its translation and
// tells every page. A language file that cannot be written keeps the
// requested language for this run. Returns the language applied; a text
// that is no interface language switches nothing and gives the empty text.
QString load(const QString &language);
// load, then reports the language applied to the app page.
QString apply(const QString &language);
// apply, then the analytics event "set_language" with the language's value.
void switchTo(const Language &language);

} // namespace LanguageSwitch
