#pragma once

#include "app/InterfaceLanguage.h"

#include <QString>

// The interface-language switch both title bars use.
namespace LanguageSwitch {

// Stores the language (empty counts as "en"), installs its translation and
// tells every page. A language file that cannot be written keeps the
// requested language for this run. Returns the language applied; a text
// that is no interface language switches nothing and gives the empty text.
QString load(const QString &language);
// load, then reports the language applied to the app page.
QString apply(const QString &language);
// apply, then the analytics event "set_language" with the language's value.
void switchTo(const InterfaceLanguage &language);

} // namespace LanguageSwitch
