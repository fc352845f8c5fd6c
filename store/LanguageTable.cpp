/*
 * Holds the fixed list of audio and subtitle languages and finds rows by position, by stored code
 * or by Qt's language number. Both global tables are built from one constant array; the
 * constructor puts a choice that is no language in front and gives one subtitle row a different
 * name. Lookups by code and by number walk the rows from the front and return the first match.
 * Translation touches only the list made for display and happens at each call, so the stored rows
 * stay in English.
 */
#include "store/LanguageTable.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Plain pointers to literals let the array below be set up at compile time, so it is complete
// before the constructors of the two global tables read it. The number is text because
// codeForLanguage() compares it as text.
struct Row
{
    const char *name;
    const char *code;
    const char *number;
};

// Rows 1 to 184, shared by both tables; row 150's subtitle name differs.
constexpr int kSpanishRow = 150;
// Position carries meaning: entry n becomes row n + 1 of a table, so English, entry 0, is row 1
// and Spanish, entry 149, is row 150. An entry added or removed ahead of Spanish shifts it, and
// kSpanishRow must change with it.
const Row kLanguages[] = {
    {"English", "en", "31"},
    {"Abkhazian", "ab", "2"},
    {"Afar", "aa", "4"},
    {"Afrikaans", "af", "5"},
    {"Akan", "ak", "0"},
    {"Albanian", "sq", "6"},
    {"Amharic", "am", "7"},
    {"Arabic", "ar", "8"},
    {"Aragonese", "an", "0"},
    {"Armenian", "hy", "9"},
    {"Assamese", "as", "10"},
    {"Avaric", "av", "0"},
    {"Avestan", "ae", "0"},
    {"Aymara", "ay", "11"},
    {"Azerbaijani", "az", "12"},
    {"Bambara", "bm", "0"},
    {"Bashkir", "ba", "13"},
    {"Basque", "eu", "14"},
    {"Belarusian", "be", "0"},
    {"Bengali", "bn", "15"},
    {"Bihari languages", "bh", "17"},
    {"Bislama", "bi", "18"},
    {"Bosnian", "bs", "0"},
    {"Breton", "br", "19"},
    {"Bulgarian", "bg", "20"},
    {"Burmese", "my", "21"},
    {"Catalan, Valencian", "ca", "24"},
    {"Chamorro", "ch", "0"},
    {"Chechen", "ce", "0"},
    {"Chichewa, Chewa, Nyanja", "ny", "0"},
    {"Chinese", "zh", "25"},
    {"Chuvash", "cv", "0"},
    {"Cornish", "kw", "0"},
    {"Corsican", "co", "26"},
    {"Cree", "cr", "0"},
    {"Croatian", "hr", "27"},
    {"Czech", "cs", "28"},
    {"Danish", "da", "29"},
    {"Divehi, Dhivehi, Maldivian", "dv", "0"},
    {"Dutch, Flemish", "nl", "30"},
    {"Dzongkha", "dz", "0"},
    {"Esperanto", "eo", "32"},
    {"Estonian", "et", "33"},
    {"Ewe", "ee", "0"},
    {"Faroese", "fo", "34"},
    {"Fijian", "fj", "35"},
    {"Finnish", "fi", "36"},
    {"French", "fr", "37"},
    {"Western Frisian", "fy", "38"},
    {"Fulah", "ff", "0"},
    {"Gaelic, Scottish Gaelic", "gd", "39"},
    {"Galician", "gl", "40"},
    {"Georgian", "ka", "41"},
    {"German", "de", "42"},
    {"Greek, Modern", "el", "43"},
    {"Guarani", "gn", "45"},
    {"Gujarati", "gu", "46"},
    {"Haitian, Haitian Creole", "ht", "0"},
    {"Hausa", "ha", "47"},
    {"Hebrew", "he", "48"},
    {"Herero", "hz", "0"},
    {"Hindi", "hi", "49"},
    {"Hiri Motu", "ho", "0"},
    {"Hungarian", "hu", "0"},
    {"Indonesian", "id", "52"},
    {"Interlingua", "ia", "53"},
    {"Interlingue, Occidental", "ie", "54"},
    {"Irish", "ga", "57"},
    {"Igbo", "ig", "0"},
    {"Inupiaq", "ik", "56"},
    {"Ido", "io", "0"},
    {"Icelandic", "is", "51"},
    {"Italian", "it", "58"},
    {"Inuktitut", "iu", "55"},
    {"Japanese", "ja", "59"},
    {"Javanese", "jv", "60"},
    {"Kalaallisut, Greenlandic", "kl", "0"},
    {"Kannada", "kn", "61"},
    {"Kanuri", "kr", "0"},
    {"Kashmiri", "ks", "62"},
    {"Kazakh", "kk", "63"},
    {"Central Khmer", "km", "0"},
    {"Kikuyu, Gikuyu", "ki", "0"},
    {"Kinyarwanda", "rw", "64"},
    {"Kirghiz, Kyrgyz", "ky", "65"},
    {"Komi", "kv", "0"},
    {"Kongo", "kg", "0"},
    {"Korean", "ko", "66"},
    {"Kurdish", "ku", "67"},
    {"Kuanyama, Kwanyama", "kj", "0"},
    {"Latin", "la", "70"},
    {"Luxembourgish, Letzeburgesch", "lb", "0"},
    {"Ganda", "lg", "0"},
    {"Limburgan, Limburger, Limburgish", "li", "0"},
    {"Lingala", "ln", "72"},
    {"Lao", "lo", "69"},
    {"Lithuanian", "lt", "73"},
    {"Luba-Katanga", "lu", "0"},
    {"Latvian", "lv", "71"},
    {"Manx", "gv", "0"},
    {"Macedonian", "mk", "74"},
    {"Malagasy", "mg", "75"},
    {"Malay", "ms", "76"},
    {"Malayalam", "ml", "77"},
    {"Maltese", "mt", "78"},
    {"Maori", "mi", "79"},
    {"Marathi", "mr", "80"},
    {"Marshallese", "mh", "81"},
    {"Mongolian", "mn", "82"},
    {"Nauru", "na", "83"},
    {"Navajo, Navaho", "nv", "0"},
    {"North Ndebele", "nd", "0"},
    {"Nepali", "ne", "84"},
    {"Ndonga", "ng", "0"},
    {"Norwegian Bokmal", "nb", "85"},
    {"Norwegian Nynorsk", "nn", "0"},
    {"Norwegian", "no", "0"},
    {"Sichuan Yi, Nuosu", "ii", "0"},
    {"South Ndebele", "nr", "0"},
    {"Occitan", "oc", "86"},
    {"Ojibwa", "oj", "0"},
    {"Old Church Slavonic", "cu", "0"},
    {"Oromo", "om", "0"},
    {"Oriya", "or", "87"},
    {"Ossetian, Ossetic", "os", "0"},
    {"Punjabi, Panjabi", "pa", "92"},
    {"Pali", "pi", "0"},
    {"Persian", "fa", "89"},
    {"Polish", "pl", "90"},
    {"Pashto, Pushto", "ps", "88"},
    {"Portuguese", "pt", "91"},
    {"Quechua", "qu", "93"},
    {"Romansh", "rm", "94"},
    {"Rundi", "rn", "0"},
    {"Romanian, Moldavian, Moldovan", "ro", "95"},
    {"Russian", "ru", "96"},
    {"Sanskrit", "sa", "99"},
    {"Sardinian", "sc", "115"},
    {"Sindhi", "sd", "105"},
    {"Northern Sami", "se", "0"},
    {"Samoan", "sm", "97"},
    {"Sango", "sg", "98"},
    {"Serbian", "sr", "100"},
    {"Shona", "sn", "104"},
    {"Sinhala, Sinhalese", "si", "106"},
    {"Slovak", "sk", "108"},
    {"Slovenian", "sl", "109"},
    {"Somali", "so", "110"},
    {"Southern Sotho", "st", "102"},
    {"Spanish", "es", "111"},
    {"Sundanese", "su", "112"},
    {"Swahili", "sw", "113"},
    {"Swati", "ss", "107"},
    {"Swedish", "sv", "114"},
    {"Tamil", "ta", "117"},
    {"Telugu", "te", "119"},
    {"Tajik", "tg", "116"},
    {"Thai", "th", "120"},
    {"Tigrinya", "ti", "122"},
    {"Tibetan", "bo", "121"},
    {"Turkmen", "tk", "126"},
    {"Tagalog", "tl", "0"},
    {"Tswana", "tn", "0"},
    {"Tonga (Tonga Islands)", "to", "123"},
    {"Turkish", "tr", "125"},
    {"Tsonga", "ts", "124"},
    {"Tatar", "tt", "118"},
    {"Twi", "tw", "0"},
    {"Tahitian", "ty", "0"},
    {"Uighur, Uyghur", "ug", "128"},
    {"Ukrainian", "uk", "129"},
    {"Urdu", "ur", "130"},
    {"Uzbek", "uz", "131"},
    {"Venda", "ve", "0"},
    {"Vietnamese", "vi", "132"},
    {"Volapuk", "vo", "133"},
    {"Walloon", "wa", "0"},
    {"Welsh", "cy", "134"},
    {"Wolof", "wo", "135"},
    {"Xhosa", "xh", "136"},
    {"Yiddish", "yi", "137"},
    {"Yoruba", "yo", "138"},
    {"Zhuang, Chuang", "za", "139"},
    {"Zulu", "zu", "140"},
};

// QT_TRANSLATE_NOOP marks the text for the translation tools and leaves it in English. The context
// given here has to equal the one displayNames() passes to translate(), or no translation is
// found.
const char kOriginalAudio[] = QT_TRANSLATE_NOOP("LanguageTable", "Original Audio");
const char kNone[] = QT_TRANSLATE_NOOP("LanguageTable", "None");

} // namespace

// Built during static initialization, when no translator is installed yet. C++ does not fix the
// order of such objects across source files, so a global object elsewhere must not read these
// tables in its own constructor.
const LanguageTable audioTrackLanguages(LanguageTable::AudioTrack);
const LanguageTable subtitleLanguages(LanguageTable::Subtitle);

LanguageTable::LanguageTable(Kind kind)
{
    m_rows.reserve(int(std::size(kLanguages)) + 1);
    // The choice that is no language goes in first, so that the languages start at row 1. Its
    // number "0" keeps it out of codeForLanguage().
    if (kind == AudioTrack)
        m_rows.append({QLatin1String(kOriginalAudio), QStringLiteral("Original Audio"), QStringLiteral("0")});
    else
        m_rows.append({QLatin1String(kNone), QStringLiteral("none"), QStringLiteral("0")});
    for (const Row &row : kLanguages)
        m_rows.append({QString::fromLatin1(row.name), QString::fromLatin1(row.code), QString::fromLatin1(row.number)});
    // This has to follow the loop, since row 150 does not exist before it. The code stays "es", so
    // a stored setting finds the same row in both tables.
    if (kind == Subtitle)
        m_rows[kSpanishRow].name = QStringLiteral("Spanish, Castilian");
}

LanguageEntry LanguageTable::at(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : LanguageEntry();
}

QStringList LanguageTable::displayNames() const
{
    QStringList names;
    names.reserve(m_rows.size());
    for (const LanguageEntry &row : m_rows)
        names.append(row.name);
    // The first row is no language but a choice, which reads in the
    // interface language; the stored name stays as it is.
    if (!names.isEmpty())
        names[0] = QCoreApplication::translate("LanguageTable", names.at(0).toLatin1().constData());
    // translate() returns the source text when it has no translation, so the first entry then
    // reads in English rather than blank.
    return names;
}

// The comparison is case-sensitive: "en" gives 1, "EN" gives -1. The first row's code is known to
// one table only: "none" gives 0 for subtitles and -1 for audio.
int LanguageTable::indexOfCode(const QString &code) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).code == code)
            return i;
    }
    return -1;
}

QString LanguageTable::nameOfCode(const QString &code) const
{
    const int index = indexOfCode(code);
    // The -1 has to be caught here, because QVector::at() requires a valid index. For row 0 this
    // gives the stored English name, not the translated one from displayNames().
    return index < 0 ? QString() : m_rows.at(index).name;
}

QString LanguageTable::codeForLanguage(QLocale::Language language, bool *found) const
{
    const QString number = QString::number(int(language));
    for (const LanguageEntry &row : m_rows) {
        // Rows numbered "0" are passed over; otherwise QLocale::AnyLanguage, which is 0, would
        // match the first row and return a code that is no language. A value of 42 becomes "42",
        // matches the German row and returns "de".
        if (row.number != QLatin1String("0") && row.number == number) {
            if (found)
                *found = true;
            return row.code;
        }
    }
    // found separates a real English match from the fallback, as both return "en": 31 sets it to
    // true, a number that no row carries sets it to false.
    if (found)
        *found = false;
    return QStringLiteral("en");
}
