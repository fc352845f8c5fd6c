#include "app/TextHelpers.h"

#include "app/FileHelpers.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QRegExp>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace {

const int kMaxFileNameLength = 128;
// File systems take 255 bytes a name, and the title is followed by its
// extension (a dot and up to eight letters) and, when the name is taken, a
// counter such as " (12)": the title keeps room for both.
constexpr int kMaxNameBytes = 255;
constexpr int kExtensionReserve = 9;
constexpr int kCounterReserve = 10;
constexpr int kMaxFileTitleBytes = kMaxNameBytes - kExtensionReserve - kCounterReserve;

// The longest start of text within maxUnits UTF-16 units and maxBytes UTF-8
// bytes that ends on a whole character.
QString leadingWholeCharacters(const QString &text, int maxUnits, int maxBytes)
{
    int units = 0;
    int bytes = 0;
    while (units < text.size()) {
        const QChar c = text.at(units);
        const bool pair = c.isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate();
        const int width = pair ? 2 : 1;
        const int size = pair ? 4 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (units + width > maxUnits || bytes + size > maxBytes)
            break;
        units += width;
        bytes += size;
    }
    return text.left(units);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool isPlainExtension(const QString &extension)
{
    QRegExp pattern(QStringLiteral("\\.[A-Za-z0-9]+"));
    return pattern.exactMatch(extension);
}

} // namespace

QString formatFileSize(qint64 bytes, bool dashForEmpty, const QLocale &locale)
{
    if (bytes <= 0 && dashForEmpty)
        return QStringLiteral("--");
    if (bytes < 1024)
        return locale.toString(bytes) + QLatin1Char('B');
    if (bytes < 1048576)
        return locale.toString(bytes / 1024.0, 'f', 2) + QStringLiteral("KB");
    if (bytes < 1073741824)
        return locale.toString(bytes / 1048576.0, 'f', 2) + QStringLiteral("MB");
    return locale.toString(bytes / 1073741824.0, 'f', 2) + QStringLiteral("GB");
}

QString formatPercent(int percent, const QLocale &locale)
{
    // Qt keeps no pattern for percentages: the languages whose own writing
    // sets the sign apart ("50 %") are named here, with a space that never
    // breaks the number from its sign.
    static const QVector<QLocale::Language> spaced{QLocale::German, QLocale::French, QLocale::Swedish,
                                                   QLocale::Spanish};
    const QString number = locale.toString(percent);
    const QString sign = locale.percent();
    return spaced.contains(locale.language()) ? number + QChar(0x00A0) + sign : number + sign;
}

QString formatDecimal(double value, int decimals, const QLocale &locale)
{
    return locale.toString(value, 'f', decimals);
}

QString localizeSizeText(const QString &text, const QLocale &locale)
{
    static const QRegularExpression sized(QStringLiteral("^(\\d+)\\.(\\d+)(\\s*[A-Za-z]*)$"));
    const QRegularExpressionMatch match = sized.match(text);
    if (!match.hasMatch())
        return text;
    return match.captured(1) + locale.decimalPoint() + match.captured(2) + match.captured(3);
}

QString formatDuration(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00");
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(twoDigits(seconds / 60), twoDigits(seconds % 60));
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60));
}

QString formatDurationLetters(int seconds)
{
    if (seconds <= 0)
        return QStringLiteral("00m00s");
    if (seconds < 3600)
        return QStringLiteral("%1m%2s").arg(twoDigits(seconds / 60), twoDigits(seconds % 60));
    return QStringLiteral("%1h%2m%3s")
        .arg(twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60));
}

QString formatCount(qint64 count)
{
    if (count < 0)
        return QString();
    if (count < 1000)
        return QString::number(count);
    static const struct
    {
        qint64 size;
        char unit;
    } units[] = {{1000000000, 'B'}, {1000000, 'M'}, {1000, 'K'}};
    for (const auto &unit : units) {
        if (count < unit.size)
            continue;
        const qint64 tenths = count / (unit.size / 10);
        const QString number = tenths < 100 && tenths % 10 != 0
            ? QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10)
            : QString::number(tenths / 10);
        return number + QLatin1Char(unit.unit);
    }
    return QString();
}

QString sanitizeFileName(QString text)
{
    text = text.simplified();
    // The apostrophe stays: every file system takes it, and titles such as
    // "The program's theme" would read wrongly without it.
    static const QString rejected = QStringLiteral("\\/:*?\"<>|%_#");
    for (QChar &c : text) {
        if (rejected.contains(c))
            c = QLatin1Char(' ');
    }
    // Measured in bytes too: 128 letters of a non-Latin title are more than
    // a name may hold. Emoji titles are common: a cut inside a surrogate
    // pair would leave a half character that no file system accepts.
    return leadingWholeCharacters(text, kMaxFileNameLength, kMaxFileTitleBytes);
}

QString shownTitle(const QString &text)
{
    // A page may name its media with a whole paragraph: the store keeps
    // what a row can show, in bytes no more than four a unit.
    constexpr int kMaxShownTitleLength = 512;
    return leadingWholeCharacters(text.simplified(), kMaxShownTitleLength, 4 * kMaxShownTitleLength);
}

QString stripFileNameChars(QString text)
{
    text = text.simplified();
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('*'), QLatin1Char('"'), QLatin1Char('<'),
                          QLatin1Char('>'), QLatin1Char('|'), QLatin1Char('\'')})
        text.remove(c);
    return text;
}

QString uniqueFileName(QString folder, QString name, QString extension)
{
    QString prefix;
    for (const QString &sub : {QStringLiteral("music/"), QStringLiteral("video/")}) {
        if (name.startsWith(sub)) {
            prefix = sub;
            name.remove(0, sub.size());
            break;
        }
    }
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
        name = name.trimmed();
    }

    // RegExp syntax reads "\p" as a plain "p", so "\p{P}" only adds "p", "{",
    // "P" and "}" to the kept set. The names already on disk depend on it.
    QRegExp unwanted(QStringLiteral("[^\\w\\s\\p{P}:]"), Qt::CaseSensitive, QRegExp::RegExp);
    QStringList parts = name.split(QLatin1Char('/'));
    for (QString &part : parts)
        part.remove(unwanted);
    QString stem = parts.join(QLatin1Char('/'));
    if (stem.isEmpty())
        stem = QStringLiteral("file");
    stem = trimSpacesBeforeSlash(prefix + stem);

    // The extension may come from a page or a reply: anything but a plain
    // ".abc" could add separators or a second name part.
    if (!isPlainExtension(extension)) {
        if (!extension.isEmpty())
            qDebug() << "[uniqueFileName] extension refused:" << extension;
        extension.clear();
    }

    QString candidate = stem + extension;
    for (int n = 1; QFile::exists(folder + candidate); ++n)
        candidate = stem + QLatin1Char('(') + QString::number(n) + QLatin1Char(')') + extension;

    if (!isPathInsideFolder(folder + candidate, folder)) {
        qDebug() << "[uniqueFileName] name leaves the folder:" << candidate;
        return QString();
    }
    return candidate;
}

QString trimSpacesBeforeSlash(QString path)
{
    const QByteArray bytes = path.toUtf8();
    QByteArray result;
    result.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '/') {
            while (result.endsWith(' '))
                result.chop(1);
        }
        result.append(c);
    }
    return QString::fromUtf8(result);
}

QString normalizeDirPath(QString path)
{
    if (path.isEmpty())
        return path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    return path;
}

QString md5Hex(QString text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString escapeSqlQuote(QString text)
{
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString escapedForLog(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Surrogate: // half of a pair, alone
            escaped += QStringLiteral("\\u{%1}").arg(QString::number(c, 16).toUpper());
            continue;
        default:
            break;
        }
        if (c == '\\')
            escaped += QLatin1String("\\\\");
        else
            escaped += QString::fromUcs4(&c, 1);
    }
    return escaped;
}

QString elideTextRight(QString text, QFont font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString elideTextMiddle(QString text, QFont font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int textPixelWidth(QString text, QFont font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

namespace {

constexpr ushort kWordJoiner = 0x2060;

bool isKatakana(QChar c)
{
    const ushort u = c.unicode();
    // The middle dot (U+30FB) separates words: a line may break after it.
    return (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9F);
}

bool isHiragana(QChar c)
{
    const ushort u = c.unicode();
    return u >= 0x3041 && u <= 0x309F;
}

bool isKanji(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
           || u == 0x3005; // the repeat mark of 人々
}

// Scripts that break between any two characters.
bool breaksAnywhere(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
           || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF66 && u <= 0xFF9F);
}

// The last character of a word in Latin letters or digits.
bool isLatinWordEnd(QChar c)
{
    return c.isLetterOrNumber() && !breaksAnywhere(c);
}

// Closing punctuation a line never starts with anyway.
bool isClosing(QChar c)
{
    return QStringLiteral("。、．，？！」』）】〕.!?)\"").contains(c)
           || c.category() == QChar::Punctuation_Close || c.category() == QChar::Punctuation_FinalQuote;
}

// Whether a Japanese text keeps the characters at i and i + 1 on one line.
// Japanese has no spaces: a line may break between phrases, where a run of
// hiragana (endings and particles) meets the next word, and after
// punctuation. A word in kanji and katakana ("完了", "公式サイト") stays
// whole with the hiragana that follow it ("完了しました", "ダウンロードが");
// the polite prefixes お and ご go with the word after them.
bool joinsJapanesePhrase(const QString &text, int i)
{
    const QChar a = text.at(i);
    const QChar b = text.at(i + 1);
    const auto isPrefix = [&text](int at) {
        const QChar c = text.at(at);
        if (c != QChar(0x304A) && c != QChar(0x3054))
            return false;
        return at + 1 < text.size() && isKanji(text.at(at + 1));
    };
    const bool word = isKanji(a) || isKatakana(a);
    if (word && (isKanji(b) || isKatakana(b)))
        return true;
    if ((word || isHiragana(a)) && isHiragana(b))
        return !isPrefix(i + 1);
    if (isHiragana(a) && isKanji(b))
        return isPrefix(i);
    // A closing bracket keeps the particle after it: 「インストール」を.
    if (isHiragana(b) && (a.category() == QChar::Punctuation_Close || a == QChar(0x300D) || a == QChar(0x300F)))
        return true;
    // So does a word in Latin letters or digits, the program's name or a
    // number put into the text ("MP3を"): the change of script would
    // otherwise let a line start with the particle. (With a space between
    // them, see particleSpace.)
    if (isHiragana(b) && isLatinWordEnd(a))
        return true;
    return false;
}

// Whether the space at i stands between a word in Latin letters or digits
// and the particle that belongs to it ("%1 をもう一度"). A line may always
// break at a plain space, whatever marks stand round it: such a space
// becomes one that does not break.
bool particleSpace(const QString &text, int i)
{
    return text.at(i) == QLatin1Char(' ') && i > 0 && i + 1 < text.size() && isLatinWordEnd(text.at(i - 1))
           && isHiragana(text.at(i + 1));
}

// Whether the space at i stands between a Japanese or Chinese word and a
// number ("（コード 3009）", "3 件"): a number is read with its word and
// never starts or ends a line apart from it.
bool numberSpace(const QString &text, int i)
{
    if (text.at(i) != QLatin1Char(' ') || i == 0 || i + 1 >= text.size())
        return false;
    const QChar before = text.at(i - 1);
    const QChar after = text.at(i + 1);
    return (breaksAnywhere(before) && after.isDigit()) || (before.isDigit() && breaksAnywhere(after));
}

// A phrase longer than this may break inside (breaksInLongPhrase): kept
// whole, it would move to the next line at once and leave up to its width
// empty on the line before. Shorter ones ("ダウンロードが", "お試しください")
// stay whole.
constexpr int kLongestWholePhrase = 8;

// Kana that never start a line: small kana, the sound and repeat marks.
bool neverStartsLine(QChar c)
{
    return QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖ゛゜ゝゞ").contains(c);
}

// Whether a long phrase may break between the characters at i and i + 1:
// after a word of two kanji or katakana or more, before the verb that
// follows it ("インストール|されませんでした", "クリック|して", "ご利用|
// いただけます"), and round an adverb, a phrase of its own ("して|もう一度|
// ダウンロード"). Never before a particle ("サイト|から" stays, as
// "ダウンロード|が" would), nor inside a word ("続けて", "お手伝い").
bool breaksInLongPhrase(const QString &text, int i, const QVector<bool> &adverbAt, const QVector<bool> &adverbEnd)
{
    const QChar a = text.at(i);
    const QChar b = text.at(i + 1);
    // The first letters of the particles: を, が, は, に, で, と, も, の,
    // へ, や, か(ら), よ(り), な(ど), ま(で), だ(け), ほ(ど), ば(かり).
    const bool particle = QStringLiteral("をがはにでともへのやかよなまだほば").contains(b);
    if (isHiragana(a) && adverbAt.at(i + 1))
        return true;
    if (adverbEnd.at(i))
        return !particle && !neverStartsLine(b);
    if (!(isKanji(a) || isKatakana(a)) || !isHiragana(b) || neverStartsLine(b) || particle)
        return false;
    const bool kanji = isKanji(a);
    int word = 0;
    for (int k = i; k >= 0 && (kanji ? isKanji(text.at(k)) : isKatakana(text.at(k))); --k)
        ++word;
    if (word < 2)
        return false;
    // A word in kanji may end in kana of its own ("手伝い", "続けて"): only
    // the verbs する, いただく and ください follow it as words of their own.
    const QStringRef after = text.midRef(i + 1);
    return !kanji || QStringLiteral("さしすせ").contains(b) || after.startsWith(QStringLiteral("いただ"))
           || after.startsWith(QStringLiteral("くださ"));
}

// How many characters end a paragraph together: a Japanese verb ending
// ("します") with a word before it, never a lone "す。" or "します。".
constexpr int kKeptAtEnd = 5;

// Indexes of the last kKeptAtEnd characters of the paragraph that ends
// before end, skipping markup, spaces and closing punctuation; fewer when
// the paragraph is shorter or another kind of text comes first.
QVector<int> lastCharacters(const QString &text, int end)
{
    QVector<int> found;
    int i = end - 1;
    bool punctuationDone = false;
    while (i >= 0 && found.size() < kKeptAtEnd) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('>')) {
            const int open = text.lastIndexOf(QLatin1Char('<'), i);
            if (open < 0)
                break;
            // A line break in markup ends the paragraph.
            if (text.midRef(open, i - open + 1).startsWith(QLatin1String("<br"), Qt::CaseInsensitive))
                break;
            i = open - 1;
            continue;
        }
        if (c.isSpace() && found.isEmpty()) {
            --i;
            continue;
        }
        if (!punctuationDone && found.isEmpty() && isClosing(c)) {
            --i;
            continue;
        }
        punctuationDone = true;
        if (!breaksAnywhere(c))
            break;
        found.prepend(i);
        --i;
    }
    return found;
}

} // namespace

QString guardCjkLineBreaks(const QString &given)
{
    bool any = false;
    for (QChar c : given) {
        if (breaksAnywhere(c)) {
            any = true;
            break;
        }
    }
    if (!any)
        return given;

    // The rules read the text without the joiners a guard set before, so
    // that they see the same phrases each time: guarding twice changes
    // nothing. Those joiners stay where they are.
    QString text;
    text.reserve(given.size());
    QVector<int> joinersAfter;
    int leadingJoiners = 0;
    for (QChar c : given) {
        if (c.unicode() != kWordJoiner) {
            text += c;
            joinersAfter.append(0);
        } else if (text.isEmpty()) {
            ++leadingJoiners;
        } else {
            ++joinersAfter.last();
        }
    }

    QVector<bool> joinAfter(text.size(), false);
    bool kana = false;
    for (QChar c : text) {
        if (isHiragana(c) || isKatakana(c)) {
            kana = true;
            break;
        }
    }
    for (int i = 0; i + 1 < text.size(); ++i) {
        const QChar a = text.at(i);
        const QChar b = text.at(i + 1);
        if (isKatakana(a) && isKatakana(b))
            joinAfter[i] = true;
        else if (kana)
            joinAfter[i] = joinsJapanesePhrase(text, i);
    }
    QVector<bool> adverbAt(text.size(), false);
    QVector<bool> inAdverb(text.size(), false);
    QVector<bool> adverbEnd(text.size(), false);
    if (kana) {
        // Adverbs of kana that lead into a kanji word read as one: the rule
        // for a particle before a word would split them.
        static const QString kKeptPhrases[] = {QStringLiteral("もう一度"), QStringLiteral("もう少し")};
        for (const QString &phrase : kKeptPhrases) {
            for (int at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + phrase.size())) {
                adverbAt[at] = true;
                adverbEnd[at + phrase.size() - 1] = true;
                for (int k = at; k + 1 < at + phrase.size(); ++k) {
                    joinAfter[k] = true;
                    inAdverb[k] = true;
                }
            }
        }
        // A long phrase kept whole would leave most of a line empty before
        // it: it breaks between its words and their endings.
        for (int start = 0; start < text.size();) {
            int end = start;
            while (end + 1 < text.size() && joinAfter.at(end))
                ++end;
            if (end - start + 1 > kLongestWholePhrase) {
                for (int i = start; i < end; ++i) {
                    if (!inAdverb.at(i) && breaksInLongPhrase(text, i, adverbAt, adverbEnd))
                        joinAfter[i] = false;
                }
            }
            start = end + 1;
        }
    }
    for (int end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text.at(end) != QLatin1Char('\n'))
            continue;
        const QVector<int> last = lastCharacters(text, end);
        if (last.size() >= 2) {
            for (int k = 0; k + 1 < last.size(); ++k) {
                // Only where the two stand side by side, not across markup.
                if (last.at(k) + 1 == last.at(k + 1))
                    joinAfter[last.at(k)] = true;
            }
        }
    }
    QString out(leadingJoiners, QChar(kWordJoiner));
    out.reserve(given.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        out += (kana && particleSpace(text, i)) || numberSpace(text, i) ? QChar(QChar::Nbsp) : text.at(i);
        if (joinersAfter.at(i) > 0)
            out += QString(joinersAfter.at(i), QChar(kWordJoiner));
        else if (joinAfter.at(i))
            out += QChar(kWordJoiner);
    }
    return out;
}

void fitWidthToText(QString text, int minWidth, QWidget *widget, int margin)
{
    // The style sheet may set the font: measure with the one it draws.
    widget->ensurePolished();
    // The margins hold whenever the text is shown, also for a text a little
    // narrower than the minimum.
    const int width = QFontMetrics(widget->font()).horizontalAdvance(text) + 2 * margin;
    widget->setFixedWidth(qMax(minWidth, width));
}

QString smallLabelHtml(QString text)
{
    return QStringLiteral("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">")
        + text + QStringLiteral("</span></p></body></html>");
}

QString systemCountryCode()
{
    const QString name = QLocale::system().name();
    const int underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return name.toLower();
    return name.mid(underscore + 1).toLower();
}
