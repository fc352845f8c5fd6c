#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

class QWidget;

// Numbers shown to the user are written as the locale writes them; the
// default locale is the interface language's (LinkTranslatorManage::load
// sets it). Numbers for files, JSON, pages and the log stay in C form
// (QString::number), never these.

// "--" for an empty size when asked, else B, KB, MB or GB (1024-based, two
// decimals, no space before the unit): "1.16MB", in German "1,16MB".
QString formatFileSize(qint64 bytes, bool dashForEmpty, const QLocale &locale = QLocale());
// A whole percentage: "50%", in German "50 %" (with a no-break space).
QString formatPercent(int percent, const QLocale &locale = QLocale());
// A number with a fixed count of decimals: "0.50", in German "0,50".
QString formatDecimal(double value, int decimals, const QLocale &locale = QLocale());
// A size a page or service wrote with a decimal point ("720.43M",
// "1.5 MB") with the locale's decimal sign instead; any other text as it
// is (whole numbers gain no separators: "1000" may be a count of bytes).
QString localizeSizeText(const QString &text, const QLocale &locale = QLocale());

// mm:ss below an hour, hh:mm:ss from an hour on; "00:00" when negative.
QString formatDuration(int seconds);
// The same with letters: "05m07s", "01h00m00s"; "00m00s" for zero or less.
QString formatDurationLetters(int seconds);

// A count as people read it on video sites: "999", "1.2K", "56K", "104M",
// "3.1B"; cut, never rounded up, so 999,999 reads "999K". Empty when
// negative.
QString formatCount(qint64 count);

// A title usable as a file name: characters the file systems or the shell
// reject become spaces; at most 128 UTF-16 units and 236 UTF-8 bytes (room
// left within 255 for an extension and a counter), never cut inside a
// character.
QString sanitizeFileName(QString text);

// A title as the lists and the player show it: white space simplified,
// every other character kept; at most 512 UTF-16 units, never cut inside a
// character. Its file takes sanitizeFileName() of it.
QString shownTitle(const QString &text);

// The text without \ * " < > | and '; "/", ":" and "?" stay.
QString stripFileNameChars(QString text);

// A name relative to folder (which ends in "/") that is free there. The name
// may begin with "music/" or "video/". The extension is kept only when it is
// "." followed by letters and digits. Empty text when the result would lie
// outside the folder (a link inside it pointing elsewhere).
QString uniqueFileName(QString folder, QString name, QString extension);

// Removes every run of spaces directly before a "/".
QString trimSpacesBeforeSlash(QString path);

// "/" separators and a trailing "/"; the empty text stays empty.
QString normalizeDirPath(QString path);

// MD5 of the UTF-8 bytes, 32 lower-case hex digits.
QString md5Hex(QString text);

// Doubles every single quote, for text placed between quotes in SQL.
QString escapeSqlQuote(QString text);

// Text from outside (a file name) for a line of the log, which a terminal
// may show: what would steer the terminal or the line's direction (control
// characters, direction and other format marks, line and paragraph
// separators) is written as "\u{1B}", a backslash as "\\"; the rest is
// left as it is.
QString escapedForLog(const QString &text);

QString elideTextRight(QString text, QFont font, int width);
QString elideTextMiddle(QString text, QFont font, int width);
int textPixelWidth(QString text, QFont font);

// The text with invisible word joiners (U+2060) where a Japanese or
// Chinese line must not break, for a widget that wraps it: inside a word
// of katakana ("ダウンロード"), in Japanese inside a phrase (a word in kanji
// or katakana with the hiragana after it: "完了しました"; a long one may
// break before its verb ending, "インストール|されませんでした"), and between the
// last five characters of a paragraph that ends in such script, so that no
// last line holds a verb ending ("す。", "します。") alone. Markup and
// other scripts are left as they are; the joiners take no room. A text
// already guarded comes back unchanged. Only for text laid out in a
// widget: titles, tray texts and page texts stay without them.
QString guardCjkLineBreaks(const QString &text);

// Fixes the widget's width to the text's width in its font plus a margin on
// each side, or to minWidth when the text is not wider than that.
void fitWidthToText(QString text, int minWidth, QWidget *widget, int margin);

// The small grey rich-text label; the text is inserted as given.
QString smallLabelHtml(QString text);

// The lower-case country part of the system locale name ("de" for de_DE).
QString systemCountryCode();
