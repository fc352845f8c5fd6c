/*
 * Looks up interface languages and matches them to locales. byCode and byStoredName scan one
 * constant table and return pointers into it, which stay valid for the whole run and must not be
 * freed. systemCode asks byCode which of the system's languages the interface has, while locale
 * works on the text of the code alone and does not consult the table.
 */
#include "app/InterfaceLanguage.h"

#include <QStringList>

namespace InterfaceLanguages {

const InterfaceLanguage kAll[13] = {
    {"en", "English", "English", "English"},
    {"it", "Italian", "Italian", "Italiano"},
    {"de", "German", "German", "Deutsch"},
    {"fr", "French", "French", "Français"},
    {"pt", "Portuguese", "Portuguese", "Português"},
    {"pl", "Polish", "Polish", "Polski"},
    {"sv", "Swedish", "Swiss", nullptr},
    {"nl", "Netherlands", "Dutch", nullptr},
    {"es", "Spanish", "Spanish", "Español"},
    {"ja", "Japanese", "Japanese", "日本語"},
    {"ko", "Korean", "Korean", "한국어"},
    {"zh-cn", "CN-Chinese", "Chinese_CN", "中文简体"},
    {"zh-tw", "TC-Chinese", "Chinese_TC", "中文繁體"},
};

const InterfaceLanguage *byCode(const QString &code)
{
    for (const InterfaceLanguage &language : kAll) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

const InterfaceLanguage *byStoredName(const QString &name)
{
    for (const InterfaceLanguage &language : kAll) {
        if (name == QLatin1String(language.storedName))
            return &language;
    }
    return nullptr;
}

QLocale locale(const QString &code)
{
    const QStringList parts = (code.isEmpty() ? QStringLiteral("en") : code).split(QLatin1Char('-'));
    QString name = parts.first();
    // "zh-cn" splits into "zh" and "cn" and becomes "zh_CN"; "de" stays as it is.
    if (parts.size() > 1)
        name += QLatin1Char('_') + parts.at(1).toUpper();
    if (name == QLatin1String("zh"))
        name = QStringLiteral("zh_CN");
    const QLocale wanted(name);
    const QLocale system = QLocale::system();
    // A code without a country accepts the system's: "de" on a de_AT system keeps the Austrian
    // forms. "zh-tw" on a zh_CN system does not match and gets its own locale.
    if (system.language() == wanted.language() && (parts.size() == 1 || system.country() == wanted.country()))
        return system;
    return wanted;
}

QString systemCode()
{
    for (const QString &language : QLocale::system().uiLanguages()) {
        const QString name = language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString base = name.section(QLatin1Char('-'), 0, 0);
        // Handled before the table lookup, because the table holds no plain "zh". "zh-hant-hk"
        // gives "zh-tw", "zh-sg" gives "zh-cn".
        if (base == QLatin1String("zh")) {
            const bool traditional = name.contains(QLatin1String("hant")) || name.endsWith(QLatin1String("-tw"))
                                     || name.endsWith(QLatin1String("-hk")) || name.endsWith(QLatin1String("-mo"));
            return traditional ? QStringLiteral("zh-tw") : QStringLiteral("zh-cn");
        }
        if (byCode(base))
            return base;
    }
    return QStringLiteral("en");
}

} // namespace InterfaceLanguages
