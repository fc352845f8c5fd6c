/*
 * Checks the text helpers: line breaking in Japanese and Chinese, numbers and sizes, file names,
 * paths, log escaping and font measures. Qt Test runs a slot named with the _data suffix first, to
 * fill a table, then calls the slot without the suffix once per row, where QFETCH reads the
 * columns by name and type. The interface language is state shared by the whole process, so a test
 * that loads one switches back to English before it checks what it got. File name tests that look
 * at the disk use temporary folders, removed when the test returns. Expected values are literals,
 * except where they depend on the machine's font and are measured first.
 */
#include "app/TextHelpers.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

// Qt Test finds the tests through the meta-object, so a new one has to be a private slot here.
// They run in the order of declaration, and a _data slot has to carry the exact name of its test.
class TestTextHelpers : public QObject
{
    Q_OBJECT
private slots:
    void fileSize_data();
    void fileSize();
    void shownNumbersFollowTheLanguage_data();
    void shownNumbersFollowTheLanguage();
    void duration_data();
    void duration();
    void count_data();
    void count();
    void sanitize_data();
    void sanitize();
    void sanitizeKeepsSurrogatePairsWhole();
    void sanitizeFitsTheNameInBytes_data();
    void sanitizeFitsTheNameInBytes();
    void stripChars();
    void uniqueName_data();
    void uniqueName();
    void uniqueNameNumbersTakenNames();
    void uniqueNameStaysInsideFolder();
    void pathHelpers_data();
    void pathHelpers();
    void md5AndQuotes();
    void logEscapes_data();
    void logEscapes();
    void fontMeasures();
    void fitWidth_data();
    void fitWidth();
    void smallLabel();
    void cjkLineBreaks_data();
    void cjkLineBreaks();
    void cjkLineBreaksLeaveOtherTexts_data();
    void cjkLineBreaksLeaveOtherTexts();
};

namespace {

// The Unicode word joiner: it has no width and forbids a line break on both sides. The widget's
// text therefore looks the same with it, but differs in comparisons until it is removed.
constexpr ushort kJoiner = 0x2060;

// Tells whether two neighbouring characters could belong to one loanword, which is how the test
// sees a cut word.
bool katakana(QChar c)
{
    // The range stops before the middle dot U+30FB, which separates words, so a break beside it is
    // no error. The long vowel mark U+30FC lies outside the range and is added by hand, as it is
    // part of words such as バージョン.
    return (c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c.unicode() == 0x30FC;
}

// The lines a word-wrapping widget makes of the text at the width, without
// the joiners.
QStringList wrapped(const QString &text, const QFont &font, int width)
{
    // QTextLayout breaks lines by the same rules as Qt's widgets, so no widget has to be created
    // or shown for each width.
    QTextLayout layout(text, font);
    QTextOption option;
    // WordWrap breaks only where the text allows it and so obeys the joiners. A mode that wraps
    // anywhere would cut between joined characters and make the checks meaningless.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // The width has to be set before the next createLine(), since it decides how much text the
    // line takes and so where the next one starts. An invalid line marks the end of the text.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Start and length count positions in the text with its joiners, so the piece is cut out
        // first and cleaned after. Trimming drops the space left at a break, so the first and last
        // characters of a line are visible ones.
        lines << text.mid(line.textStart(), line.textLength())
                     .remove(QChar(kJoiner))
                     .replace(QChar(QChar::Nbsp), QLatin1Char(' '))
                     .trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

void TestTextHelpers::cjkLineBreaks_data()
{
    // Texts of the program as the Japanese and Chinese interfaces show them,
    // with words that must never be split across lines.
    QTest::addColumn<QString>("language");
    // Context and source together are the key of a translation and must match the program's text
    // letter for letter. A changed source text makes its row fail as untranslated until it is
    // changed here too.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // Words that must appear in the translation and stay in one piece. An empty list still leaves
    // the general checks on line starts and on the last line.
    QTest::addColumn<QStringList>("whole");
    QTest::newRow("guide, first step") << "ja" << "HowToDownloadForSites10" << "Go to the site you're interested in."
                                       << QStringList();
    QTest::newRow("guide, third step") << "ja" << "HowToDownloadForSites10"
                                       << "Click on the download button and then select format and quality."
                                       << QStringList{QStringLiteral("ダウンロード")};
    QTest::newRow("forced update") << "ja" << "UpgradeForce10Dlg"
                                   << "You are using an outdated version. Please update now to continue. It only "
                                      "takes a few moments."
                                   << QStringList{QStringLiteral("完了"), QStringLiteral("バージョン"),
                                                  QStringLiteral("ご利用")};
    QTest::newRow("update offer") << "ja" << "Upgrade10Dlg"
                                  << "A new version %1 is available. Would you like to update now?"
                                  << QStringList{QStringLiteral("利用可能"), QStringLiteral("今すぐ")};
    QTest::newRow("update download") << "ja" << "UpgradeProgress10Dlg"
                                     << "Available updates will be downloaded and installed automatically, or you "
                                        "can manually download updates from our website."
                                     << QStringList{QStringLiteral("自動的"), QStringLiteral("公式サイト"),
                                                    QStringLiteral("手動")};
    QTest::newRow("update not verified")
        << "ja" << "UpgradeProgressForce10Dlg"
        << "The update could not be verified, so it was not installed. Click \"Retry\" to download it again, or "
           "download it from our website."
        << QStringList{QStringLiteral("インストール"), QStringLiteral("ダウンロード"), QStringLiteral("公式サイト"),
                       QStringLiteral("再試行"), QStringLiteral("もう一度"), QStringLiteral("検証")};
    QTest::newRow("download complete") << "ja" << "DownloadCompleteTips" << "File download completed."
                                       << QStringList{QStringLiteral("完了"), QStringLiteral("ダウンロード")};
    // The source names the program twice. QString::arg() fills both places, as it replaces every
    // occurrence of the lowest numbered marker.
    QTest::newRow("second start") << "ja" << "StartupHelpers"
                                  << "Wait a moment and start %1 again. If it still does not open, end the running "
                                     "%1 (for example in the system monitor) and start it again."
                                  << QStringList{QStringLiteral("起動"), QStringLiteral("終了"),
                                                 QStringLiteral("実行中"), QStringLiteral("待って")};
    QTest::newRow("check box") << "ja" << "downloadSettingFrame" << "Skip downloaded files during bulk download"
                               << QStringList{QStringLiteral("ダウンロード")};
    // The checks for kana have nothing to find in Chinese, so this row mainly covers the length of
    // the last line and that no character is lost.
    QTest::newRow("guide, Chinese") << "zh-cn" << "HowToDownloadForSites10"
                                    << "Click on the download button and then select format and quality."
                                    << QStringList();
}

// At every width a wrapping widget may give it, a translated text keeps its
// words on one line and leaves no one or two characters alone on its last
// line; it reads as the translation, joiners aside.
void TestTextHelpers::cjkLineBreaks()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QStringList, whole);
    QVERIFY(loadAppConfig());
    LinkTranslatorManage::instance()->load(language);
    QString translated = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    // Back to English before the first check that can fail: a failing QVERIFY returns at once and
    // would leave the language loaded for the tests that follow.
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    // translate() hands back the source when it finds no entry, so equal texts mean that the
    // translation is not there, and the line checks would run on English.
    QVERIFY2(translated != source, qPrintable(translated));
    // As the program shows it: with its name where the text names it.
    if (translated.contains(QLatin1String("%1")))
        translated = translated.arg(QStringLiteral("Velkora"));
    // Guarded only after the name is filled in, so the place between the name and a particle
    // behind it is tested as well.
    const QString shown = guardCjkLineBreaks(translated);

    // A fixed pixel size makes the widths below count in characters: a full-width character takes
    // about 14 pixels.
    QFont font;
    font.setPixelSize(14);
    // Joiners aside, and spaces that keep a particle with its word.
    const QString read = QString(shown).remove(QChar(kJoiner)).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    // A translation that already holds a joiner or a no-break space would differ here, because
    // both are taken out of the guarded text but not out of the translation.
    QCOMPARE(read, translated);
    // Measured without joiners, as the width the text needs on a single line. It sets the end of
    // the loop over widths.
    const int full = QFontMetrics(font).horizontalAdvance(read);
    // From about five full-width characters, 70 pixels, in steps of half a character to just past
    // the whole text, so that breaks fall at many different places and the last widths need no
    // break.
    for (int width = 5 * 14; width < full + 14; width += 7) {
        const QStringList lines = wrapped(shown, font, width);
        const QString where = QStringLiteral("%1 px: %2").arg(width).arg(lines.join(QLatin1Char('|')));
        // Nothing may be lost or doubled by the wrapping. Spaces are left out of the comparison
        // because those at a break were trimmed away.
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(read).remove(QLatin1Char(' ')));
        // Starts at the second line, as each check looks at the characters on both sides of one
        // break.
        for (int i = 1; i < lines.size(); ++i) {
            // Katakana on both sides of a break means that a loanword was cut, such as ダウン and
            // ロード. This holds for words that are not in the row's list too.
            QVERIFY2(!(katakana(lines.at(i - 1).back()) && katakana(lines.at(i).front())), qPrintable(where));
            // A particle stays with the name or number before it.
            const QChar before = lines.at(i - 1).back();
            // U+3041 to U+309F is hiragana, and a letter or digit below U+3000 is a Latin one or
            // of another script outside CJK. MP3 at the end of a line and を at the start of the
            // next would fail. A space between them does not hide it, since the lines are trimmed.
            const QChar first = lines.at(i).front();
            QVERIFY2(!(first.unicode() >= 0x3041 && first.unicode() <= 0x309F && before.unicode() < 0x3000
                       && before.isLetterOrNumber()),
                     qPrintable(QStringLiteral("a particle starts a line at ") + where));
            // Nor after a word of the text's own script (the phrase of a
            // long one may break before a verb ending, never before one of
            // these), and no line starts with a small kana.
            QVERIFY2(!(QStringLiteral("をがはにでともへのやかよなまだほば").contains(first)
                       && (katakana(before) || (before.unicode() >= 0x4E00 && before.unicode() <= 0x9FFF))),
                     qPrintable(QStringLiteral("a particle starts a line at ") + where));
            // The set also holds the long vowel mark ー, which lengthens the sound before it and
            // cannot open a line.
            QVERIFY2(!QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー").contains(first),
                     qPrintable(QStringLiteral("a small kana starts a line at ") + where));
        }
        // The bar marks each break, so a word that was cut shows up with a bar inside it.
        const QString joined = lines.join(QLatin1Char('|'));
        for (const QString &word : whole) {
            // Without this a word missing from the translation would pass the split check below,
            // as there would be nothing to split.
            QVERIFY2(read.contains(word), qPrintable(word));
            // Tries each inner position: ダウンロード has six characters and so five places where a
            // break would be an error.
            for (int cut = 1; cut < word.size(); ++cut)
                QVERIFY2(!joined.contains(word.left(cut) + QLatin1Char('|') + word.mid(cut)),
                         qPrintable(word + QStringLiteral(" split at ") + where));
        }
        // "します。" alone is an orphan too: five characters at least.
        if (lines.size() > 1)
            QVERIFY2(lines.last().size() >= 5, qPrintable(where));
    }
}

// Spells out exactly where joiners go. Two pieces put together without one mark a place where a
// line may still break, so each row shows the allowed breaks as well as the forbidden ones.
void TestTextHelpers::cjkLineBreaksLeaveOtherTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("guarded");
    const QString j = QString(QChar(kJoiner));
    // Joiners between every two characters of each piece.
    const auto joined = [&j](const QStringList &pieces) {
        QStringList out;
        for (const QString &piece : pieces) {
            // Goes by UTF-16 units, which is enough for these rows: the characters passed in take
            // one unit each.
            QStringList chars;
            for (QChar c : piece)
                chars << QString(c);
            // A piece of n characters gets n - 1 joiners and none at its ends. 数分で and 完了します
            // joined to each other thus leave one possible break, between で and 完.
            out << chars.join(j);
        }
        return out;
    };
    // Text without Japanese or Chinese characters comes back unchanged, spaces included. The next
    // row shows the same for Korean, which separates its words with spaces.
    QTest::newRow("English") << "Update now. It only takes a few moments." << "Update now. It only takes a few moments.";
    QTest::newRow("Korean") << QStringLiteral("지금 업데이트하세요.") << QStringLiteral("지금 업데이트하세요.");
    // The tag stays byte for byte, as a joiner inside it would spoil the markup. The full stop
    // gets no joiner in front, because the line breaking rules already keep it from starting a
    // line.
    QTest::newRow("markup after the end")
        << QStringLiteral("<p style=\"font-size:14px\">数分で完了します。</p>")
        << QStringLiteral("<p style=\"font-size:14px\">") + joined({QStringLiteral("数分で"), QStringLiteral("完了します")}).join(QString())
               + QStringLiteral("。</p>");
    // The line feed ends a paragraph, so nothing is joined across it and the end of each paragraph
    // is guarded for itself.
    QTest::newRow("each paragraph") << QStringLiteral("完了します。\n再起動します")
                                    << joined({QStringLiteral("完了します")}).join(QString()) + QStringLiteral("。\n")
                                           + joined({QStringLiteral("再起動します")}).join(QString());
    // A phrase is a word with the particle or ending behind it: two breaks are left, after の and
    // after が.
    QTest::newRow("phrases") << QStringLiteral("ファイルのダウンロードが完了しました。")
                             << joined({QStringLiteral("ファイルの"), QStringLiteral("ダウンロードが"),
                                        QStringLiteral("完了しました")})
                                        .join(QString())
                                    + QStringLiteral("。");
    // A long phrase breaks before its verb endings and round an adverb,
    // never before a particle nor inside a word.
    QTest::newRow("long phrases")
        << QStringLiteral("インストールされませんでした。クリックしてもう一度ダウンロードするか、公式サイト")
        << joined({QStringLiteral("インストール"), QStringLiteral("されませんでした")}).join(QString())
               + QStringLiteral("。")
               + joined({QStringLiteral("クリック"), QStringLiteral("して"), QStringLiteral("もう一度"),
                         QStringLiteral("ダウンロード"), QStringLiteral("するか")})
                     .join(QString())
               + QStringLiteral("、") + joined({QStringLiteral("公式サイト")}).join(QString());
    // The counterpart of the row above: each phrase between the commas stays in one piece, even
    // the eleven characters of システムモニターなどで.
    QTest::newRow("long phrases kept before a particle or a word's kana")
        << QStringLiteral("インストーラーから、システムモニターなどで、検証できなかったため、お手伝いできるよう、再試行")
        << joined({QStringLiteral("インストーラーから")}).join(QString()) + QStringLiteral("、")
               + joined({QStringLiteral("システムモニターなどで")}).join(QString()) + QStringLiteral("、")
               + joined({QStringLiteral("検証できなかったため")}).join(QString()) + QStringLiteral("、")
               + joined({QStringLiteral("お手伝いできるよう")}).join(QString()) + QStringLiteral("、")
               + joined({QStringLiteral("再試行")}).join(QString());
    // The お belongs to the word behind it, so the break lies before it although 一度 ends in kanji
    // and お is kana.
    QTest::newRow("polite prefix") << QStringLiteral("一度お試しください")
                                   << joined({QStringLiteral("一度"), QStringLiteral("お試しください")}).join(QString());
    QTest::newRow("adverb before a word") << QStringLiteral("、もう一度お試しください")
                                          << QStringLiteral("、")
                                                 + joined({QStringLiteral("もう一度"), QStringLiteral("お試しください")})
                                                       .join(QString());
    // A break is normally allowed after a closing bracket, so を needs a joiner there. None is
    // needed inside the brackets, as an opening one does not end a line and a closing one does not
    // start one.
    QTest::newRow("bracket and particle") << QStringLiteral("「再試行」をクリック")
                                          << QStringLiteral("「") + joined({QStringLiteral("再試行")}).join(QString())
                                                 + QStringLiteral("」") + j
                                                 + joined({QStringLiteral("をクリック")}).join(QString());
    // Chinese has no kana to show where a phrase ends, so only the last five characters are held
    // together. That keeps the last line from being an orphan, and the rest may break as usual.
    QTest::newRow("Chinese: only the end") << QStringLiteral("点击下载按钮，然后选择格式和质量。")
                                           << QStringLiteral("点击下载按钮，然后选择")
                                                  + joined({QStringLiteral("格式和质量")}).join(QString())
                                                  + QStringLiteral("。");
    // The text ends in Latin characters and a marker, so only the katakana word is joined and the
    // space before the marker stays an ordinary one.
    QTest::newRow("a short ending in Latin") << QStringLiteral("ファイル: %1")
                                             << joined({QStringLiteral("ファイル")}).join(QString())
                                                    + QStringLiteral(": %1");
    // A space that a line may break at becomes one that it may not.
    QTest::newRow("particle after a name") << QStringLiteral("Velkora をもう一度")
                                           << QStringLiteral("Velkora") + QChar(QChar::Nbsp)
                                                  + joined({QStringLiteral("をもう一度")}).join(QString());
    // Without a space there is nothing to replace, so a joiner holds the number and the particle
    // together.
    QTest::newRow("particle after a number") << QStringLiteral("MP3を選択")
                                             << QStringLiteral("MP3") + j
                                                    + joined({QStringLiteral("を選択")}).join(QString());
    QTest::newRow("code and its number") << QStringLiteral("（コード 3009）")
                                         << QStringLiteral("（") + joined({QStringLiteral("コード")}).join(QString())
                                                + QChar(QChar::Nbsp) + QStringLiteral("3009）");
    // Both spaces change, the one before the number and the one after it, so the three parts move
    // to the next line together.
    QTest::newRow("number and its counter") << QStringLiteral("共 3 个")
                                            << QStringLiteral("共") + QChar(QChar::Nbsp) + QStringLiteral("3")
                                                   + QChar(QChar::Nbsp) + QStringLiteral("个");
    QTest::newRow("already guarded") << QStringLiteral("ダ") + j + QStringLiteral("ウ")
                                     << QStringLiteral("ダ") + j + QStringLiteral("ウ");
}

// Only Japanese and Chinese text gets joiners, and only between its own
// characters: markup, other scripts and a text already guarded stay.
void TestTextHelpers::cjkLineBreaksLeaveOtherTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, guarded);
    QCOMPARE(guardCjkLineBreaks(text), guarded);
    // Guarding again changes nothing: labels are guarded each time they
    // are laid out.
    QCOMPARE(guardCjkLineBreaks(guarded), guarded);
}

void TestTextHelpers::fileSize_data()
{
    QTest::addColumn<qint64>("bytes");
    // Whether a size of zero or less is shown as two dashes instead of a number. It has no effect
    // on positive sizes, as the row 1536 shows.
    QTest::addColumn<bool>("dash");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero dash") << qint64(0) << true << "--";
    QTest::newRow("negative dash") << qint64(-5) << true << "--";
    QTest::newRow("zero") << qint64(0) << false << "0B";
    QTest::newRow("negative") << qint64(-5) << false << "-5B";
    // Plain bytes are grouped but have no decimals. The first unit with two decimals begins at
    // exactly 1024.
    QTest::newRow("1023") << qint64(1023) << false << "1,023B";
    QTest::newRow("1024") << qint64(1024) << false << "1.00KB";
    QTest::newRow("1536") << qint64(1536) << true << "1.50KB";
    // The unit is chosen by the byte count, before rounding: one byte short of a megabyte is
    // 1023.999 KB, which rounds to 1,024.00KB and does not move up to 1.00MB. The row 1073741823
    // shows the same one unit higher.
    QTest::newRow("1048575") << qint64(1048575) << false << "1,024.00KB";
    QTest::newRow("1048576") << qint64(1048576) << false << "1.00MB";
    QTest::newRow("1073741823") << qint64(1073741823) << false << "1,024.00MB";
    QTest::newRow("1073741824") << qint64(1073741824) << false << "1.00GB";
    // GB is the largest unit, so 5 TB become 5 * 1024 = 5,120 GB. The first factor is a qint64 so
    // that the product is computed in 64 bits; it would overflow an int.
    QTest::newRow("5 TB") << qint64(5) * 1024 * 1073741824 << false << "5,120.00GB";
}

void TestTextHelpers::fileSize()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, dash);
    QFETCH(QString, expected);
    // The locale is given explicitly, so the expected separators do not depend on the machine or
    // on the language loaded by another test.
    QCOMPARE(formatFileSize(bytes, dash, QLocale(QLocale::English, QLocale::UnitedStates)), expected);
}

void TestTextHelpers::shownNumbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("bigSize");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("pageSize");
    // German puts a no-break space between number and percent sign. It is named here because it
    // looks like an ordinary space in the source.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("en") << "en" << "1.16MB" << "1,024.00KB" << "50%" << "0.50" << "720.43M";
    QTest::newRow("de") << "de" << "1,16MB" << "1.024,00KB" << "50" + nbsp + "%" << "0,50" << "720,43M";
    QTest::newRow("ja") << "ja" << "1.16MB" << "1,024.00KB" << "50%" << "0.50" << "720.43M";
}

// Sizes, rates and percentages are written as the interface language
// writes numbers: given its locale, and by default once the program has
// switched to it.
void TestTextHelpers::shownNumbersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, size);
    QFETCH(QString, bigSize);
    QFETCH(QString, percent);
    QFETCH(QString, decimal);
    QFETCH(QString, pageSize);
    QVERIFY(loadAppConfig());
    // 1.16 * 1048576 is 1216348.16, cut to 1216348 bytes. Divided again this is just under 1.16
    // and rounds back to it with two decimals.
    const qint64 bytes = qint64(1.16 * 1048576);
    const QLocale locale(language);
    QCOMPARE(formatFileSize(bytes, false, locale), size);
    QCOMPARE(formatFileSize(1048575, false, locale), bigSize);
    QCOMPARE(formatPercent(50, locale), percent);
    QCOMPARE(formatDecimal(0.5, 2, locale), decimal);
    // The input has a decimal point whatever the language. Only the separator changes, to 720,43M
    // in German, and the unit letter stays.
    QCOMPARE(localizeSizeText(QStringLiteral("720.43M"), locale), pageSize);
    // Other texts of a page stay as they came.
    for (const char *kept : {"1000", "--", "1 MB", "1.2.3M", ".5M", "12.5 MB/s!"})
        QCOMPARE(localizeSizeText(QLatin1String(kept), locale), QLatin1String(kept));

    LinkTranslatorManage::instance()->load(language);
    // Called without a locale, so the results depend on the language just loaded. They are kept in
    // variables to be compared after the switch back.
    const QString shownSize = formatFileSize(bytes, false);
    const QString shownPercent = formatPercent(50);
    const QString shownDecimal = formatDecimal(0.5, 2);
    // Before the comparisons, because a failing QCOMPARE leaves the function at once and would
    // skip the switch.
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    QCOMPARE(shownSize, size);
    QCOMPARE(shownPercent, percent);
    QCOMPARE(shownDecimal, decimal);
}

void TestTextHelpers::duration_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("colons");
    QTest::addColumn<QString>("letters");
    // A negative duration is shown like zero, with no minus sign.
    QTest::newRow("-1") << -1 << "00:00" << "00m00s";
    QTest::newRow("0") << 0 << "00:00" << "00m00s";
    QTest::newRow("59") << 59 << "00:59" << "00m59s";
    QTest::newRow("307") << 307 << "05:07" << "05m07s";
    QTest::newRow("3599") << 3599 << "59:59" << "59m59s";
    // Hours appear only from 3600 seconds on; below that there are just minutes and seconds, up to
    // 59:59.
    QTest::newRow("3600") << 3600 << "01:00:00" << "01h00m00s";
    QTest::newRow("3661") << 3661 << "01:01:01" << "01h01m01s";
    // Hours are not wrapped into days and may grow past two digits: 360000 / 3600 = 100.
    QTest::newRow("360000") << 360000 << "100:00:00" << "100h00m00s";
}

void TestTextHelpers::duration()
{
    QFETCH(int, seconds);
    QFETCH(QString, colons);
    QFETCH(QString, letters);
    QCOMPARE(formatDuration(seconds), colons);
    QCOMPARE(formatDurationLetters(seconds), letters);
}

void TestTextHelpers::count_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("shown");
    // A negative count gives an empty text, while zero is a real count and is shown.
    QTest::newRow("negative") << qint64(-1) << "";
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("999") << qint64(999) << "999";
    QTest::newRow("1000") << qint64(1000) << "1K";
    // 1250 is 1.25 thousand, cut to one decimal. A decimal of zero is left out, so 1000 is 1K and
    // not 1.0K.
    QTest::newRow("1250") << qint64(1250) << "1.2K";
    QTest::newRow("1999: cut, not rounded") << qint64(1999) << "1.9K";
    // From ten of a unit on the decimal is dropped: 56.789 thousand becomes 56K.
    QTest::newRow("56789") << qint64(56789) << "56K";
    // Rounding would give 1000K here. Cutting keeps the number below the next unit.
    QTest::newRow("999999 stays below a million") << qint64(999999) << "999K";
    QTest::newRow("104 million") << qint64(104000000) << "104M";
    QTest::newRow("3.1 billion") << qint64(3100000000) << "3.1B";
    // B is the last unit, so the number in front just grows, and without group separators.
    QTest::newRow("beyond the last unit") << qint64(12345000000000) << "12345B";
}

void TestTextHelpers::count()
{
    QFETCH(qint64, count);
    QFETCH(QString, shown);
    QCOMPARE(formatCount(count), shown);
}

void TestTextHelpers::sanitize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slash and underscore") << "AC/DC_Live" << "AC DC Live";
    // Each of the twelve characters becomes one space, so the length stays the same and the spaces
    // do not merge.
    QTest::newRow("all twelve") << "a\\/:*?\"<>|%_#b" << "a" + QString(12, QLatin1Char(' ')) + "b";
    QTest::newRow("apostrophe kept") << "The program's theme" << "The program's theme";
    QTest::newRow("white space collapsed first") << "  a \t\n b  " << "a b";
    // White space is collapsed before the replacement, so the space made from the slash stays
    // beside the two that were there: three in all. For the same reason the next row keeps its
    // trailing space.
    QTest::newRow("not collapsed after") << "a / b" << "a   b";
    QTest::newRow("trailing replaced") << "what?" << "what ";
    // The limit is 128 UTF-16 units. Plain Latin text reaches it before the limit in bytes.
    QTest::newRow("200 characters") << QString(200, QLatin1Char('x')) << QString(128, QLatin1Char('x'));
    QTest::newRow("empty") << "" << "";
}

void TestTextHelpers::sanitize()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(sanitizeFileName(text), expected);
}

void TestTextHelpers::sanitizeKeepsSurrogatePairsWhole()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5"); // U+1F3B5, two UTF-16 units
    // The emoji takes units 128 and 129, so a plain cut at 128 would keep half of it. The whole
    // pair is dropped instead, which leaves 127 characters.
    const QString title = QString(127, QLatin1Char('a')) + emoji + QStringLiteral("tail");
    const QString name = sanitizeFileName(title);
    // Half a pair is not valid UTF-16, so this fails if the cut goes through the emoji.
    QVERIFY(name.isValidUtf16());
    QCOMPARE(name, QString(127, QLatin1Char('a')));

    // A pair that fits entirely stays.
    const QString fits = QString(126, QLatin1Char('a')) + emoji + QStringLiteral("tail");
    // 126 letters and the two units of the emoji make exactly 128, so only the tail is cut.
    QCOMPARE(sanitizeFileName(fits), QString(126, QLatin1Char('a')) + emoji);
}

void TestTextHelpers::sanitizeFitsTheNameInBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters"); // code points kept

    const QString cjk = QString::fromUtf8("\xE9\x9F\xB3"); // 3 bytes
    const QString cyrillic = QString::fromUtf8("\xD0\x96"); // 2 bytes
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5"); // 4 bytes, a pair
    // 236 bytes: 255 less a dot and eight letters and a counter of ten.
    QTest::newRow("300 CJK") << cjk.repeated(300) << 78;
    // Only 100 units, well under 128, but 300 bytes: 236 / 3 gives 78 whole characters, so the
    // limit in bytes decides.
    QTest::newRow("100 CJK") << cjk.repeated(100) << 78;
    // Two bytes each: 236 / 2 = 118. The next row is within 128 units and is cut to 118 all the
    // same.
    QTest::newRow("300 Cyrillic") << cyrillic.repeated(300) << 118;
    QTest::newRow("128 Cyrillic") << cyrillic.repeated(128) << 118;
    // Four bytes each: 236 / 4 = 59 emoji, which are 118 UTF-16 units.
    QTest::newRow("300 emoji") << emoji.repeated(300) << 59;
    QTest::newRow("Latin keeps 128") << QString(300, QLatin1Char('x')) << 128;
    // 1 + 78 * 3 = 235 bytes for 79 characters. Another one would need 238.
    QTest::newRow("one Latin, then CJK") << QStringLiteral("a") + cjk.repeated(300) << 79;
    // An emoji that fits in the bytes left stays whole, the next one goes
    // whole.
    QTest::newRow("CJK, then emoji at the edge") << cjk.repeated(77) + emoji.repeated(3) << 78;
    // 117 * 2 = 234 bytes leave room for two, and an emoji needs four. In the row before, 77 * 3 =
    // 231 leave five, so one emoji fits.
    QTest::newRow("Cyrillic, then emoji past the edge") << cyrillic.repeated(117) + emoji.repeated(3) << 117;
}

void TestTextHelpers::sanitizeFitsTheNameInBytes()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    const QString name = sanitizeFileName(text);
    QVERIFY(name.isValidUtf16());
    // The texts hold nothing to replace, so the name has to be an unchanged beginning of the text.
    QVERIFY(text.startsWith(name));
    // UCS-4 counts an emoji as one, whereas size() below counts its two UTF-16 units. Both are
    // needed, as the limit of 128 is in units.
    QCOMPARE(name.toUcs4().size(), characters);
    QVERIFY(name.size() <= 128);
    // With the longest extension and a counter the name still fits.
    QVERIFY2((name + QStringLiteral(" (1234567).abcdefgh")).toUtf8().size() <= 255,
             qPrintable(QString::number(name.toUtf8().size())));
}

void TestTextHelpers::stripChars()
{
    // Characters are removed here, not turned into spaces as in sanitizeFileName(), and the ends
    // are trimmed. Slash, colon and question mark stay.
    QCOMPARE(stripFileNameChars(QStringLiteral("  a\\b*c\"d<e>f|g'h/i:j?k  ")), QStringLiteral("abcdefgh/i:j?k"));
}

void TestTextHelpers::uniqueName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");
    // Dots, dash, brackets and exclamation mark are removed. The two spaces round the dash both
    // stay, while the one that now follows the slash is dropped.
    QTest::newRow("music example") << "music/.. Song - Live (2020)!" << ".mp3" << "music/Song  Live 2020.mp3";
    QTest::newRow("video prefix") << "video/clip" << ".mp4" << "video/clip.mp4";
    // When no character is left, the name becomes "file", so the result is never just an
    // extension. An empty name is handled the same way.
    QTest::newRow("only punctuation") << "-!?.,()" << ".mp3" << "file.mp3";
    QTest::newRow("empty") << "" << ".jpg" << "file.jpg";
    QTest::newRow("space before slash") << "a /b" << ".srt" << "a/b.srt";
    QTest::newRow("odd kept set") << "p{P}:x-y" << ".m4a" << "p{P}:xy.m4a";
    QTest::newRow("emoji and symbols") << QString::fromUtf8("A\xF0\x9F\x8E\xB5+=$B") << ".mp3" << "AB.mp3";
    QTest::newRow("other scripts") << QString::fromUtf8("日本語 Ωmega") << ".mp3"
                                   << QString::fromUtf8("日本語 Ωmega.mp3");
    // The dots go but the slashes stay, so the name can no longer climb out of the folder it is
    // appended to.
    QTest::newRow("dot dot parts") << "../../etc/passwd" << ".mp3" << "//etc/passwd.mp3";
    // An extension with a slash or a second dot is left out as a whole, not repaired, and the name
    // is returned without one.
    QTest::newRow("extension with slash") << "song" << "./../x" << "song";
    QTest::newRow("extension with two dots") << "song" << ".tar.gz" << "song";
    QTest::newRow("no extension") << "song" << "" << "song";
}

void TestTextHelpers::uniqueName()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    // A new, empty folder for each row, so no name is taken and no number is added.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(uniqueFileName(dir.path() + QLatin1Char('/'), name, extension), expected);
}

void TestTextHelpers::uniqueNameNumbersTakenNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // Opening a file for writing does not create its folder, so the folder has to be there before
    // touch() is called.
    QVERIFY(QDir(folder).mkpath(QStringLiteral("music")));
    const QString name = QStringLiteral("music/.. Song - Live (2020)!");

    auto touch = [&](const QString &relative) {
        // The path is put together as plain text, which is why the folder has to end in a slash.
        // The file is closed as the function returns, and only its existence matters.
        QFile file(folder + relative);
        return file.open(QIODevice::WriteOnly);
    };
    QVERIFY(touch(QStringLiteral("music/Song  Live 2020.mp3")));
    // The number goes before the extension, so the file keeps its type.
    QCOMPARE(uniqueFileName(folder, name, QStringLiteral(".mp3")), QStringLiteral("music/Song  Live 2020(1).mp3"));
    QVERIFY(touch(QStringLiteral("music/Song  Live 2020(1).mp3")));
    // With the plain name and (1) both taken, the search goes on to the next free number.
    QCOMPARE(uniqueFileName(folder, name, QStringLiteral(".mp3")), QStringLiteral("music/Song  Live 2020(2).mp3"));

    // The space before "/" is gone from the numbered candidates as well.
    QVERIFY(QDir(folder).mkpath(QStringLiteral("a")));
    QVERIFY(touch(QStringLiteral("a/b.mp3")));
    QCOMPARE(uniqueFileName(folder, QStringLiteral("a /b"), QStringLiteral(".mp3")), QStringLiteral("a/b(1).mp3"));
}

// The check has to follow links: "music/song" looks as if it were inside the folder, but would be
// written to another one. A subfolder that does not exist yet, such as "video", is no reason to
// refuse.
void TestTextHelpers::uniqueNameStaysInsideFolder()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(dir.isValid() && outside.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // A link inside the download folder that points elsewhere.
    QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("music")));
    // An empty result means that the name was refused, so a caller has to test for it before
    // adding the folder.
    QCOMPARE(uniqueFileName(folder, QStringLiteral("music/song"), QStringLiteral(".mp3")), QString());
    // The refusal leaves no trace: neither a file nor a folder was made behind the link.
    QVERIFY(QDir(outside.path()).isEmpty());
    // Names that stay inside are still accepted.
    QCOMPARE(uniqueFileName(folder, QStringLiteral("video/song"), QStringLiteral(".mp4")),
             QStringLiteral("video/song.mp4"));
}

void TestTextHelpers::pathHelpers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<QString>("trimmed");
    // Normalizing turns backslashes into slashes and adds one at the end; trimming leaves both as
    // they are.
    QTest::newRow("backslashes") << "C:\\x" << "C:/x/" << "C:\\x";
    QTest::newRow("already normal") << "C:/x/" << "C:/x/" << "C:/x/";
    // An empty path stays empty. A slash added to it would name the root of the file system.
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("spaces before slashes") << "a  /b /c" << "a  /b /c/" << "a/b/c";
    // Only spaces are trimmed before a slash. Other white space counts as part of the name.
    QTest::newRow("tab stays") << "a\t/b" << "a\t/b/" << "a\t/b";
    QTest::newRow("non-ascii") << QString::fromUtf8("ü /é") << QString::fromUtf8("ü /é/") << QString::fromUtf8("ü/é");
}

void TestTextHelpers::pathHelpers()
{
    QFETCH(QString, path);
    QFETCH(QString, normalized);
    QFETCH(QString, trimmed);
    QCOMPARE(normalizeDirPath(path), normalized);
    QCOMPARE(trimSpacesBeforeSlash(path), trimmed);
}

void TestTextHelpers::md5AndQuotes()
{
    // Digests are written as 32 lower-case hex digits. An empty text has a digest too, that of
    // zero bytes.
    QCOMPARE(md5Hex(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(md5Hex(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // A quote is doubled, as SQL wants it inside a string literal. The quotes round the literal
    // are not added and are left to the caller.
    QCOMPARE(escapeSqlQuote(QStringLiteral("it's 'x'")), QStringLiteral("it''s ''x''"));
}

void TestTextHelpers::logEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::newRow("plain path") << "/home/maria/.local/share" << "/home/maria/.local/share";
    // Letters of every script stay, right-to-left ones too.
    QTest::newRow("other scripts") << QString::fromUtf8("/home/мария/日本/عربي") << QString::fromUtf8("/home/мария/日本/عربي");
    // This mark would make a log viewer show the rest of the name backwards. It is written as its
    // code point in upper-case hex, without leading zeros.
    QTest::newRow("right-to-left override") << QString("a") + QChar(0x202E) + "exe.txt"
                                            << "a\\u{202E}exe.txt";
    QTest::newRow("isolate and mark") << QString("a") + QChar(0x2067) + QChar(0x200F) + "b"
                                      << "a\\u{2067}\\u{200F}b";
    // Only the escape character itself is replaced. What follows is harmless text once a terminal
    // no longer sees a sequence.
    QTest::newRow("terminal escape") << QString("a") + QChar(0x1B) + "[2Jb" << "a\\u{1B}[2Jb";
    // U+2028 separates lines as well, so it is escaped like line feed and carriage return, and one
    // name stays on one line of the log.
    QTest::newRow("line breaks") << QString("a\nb\rc") + QChar(0x2028) + "d" << "a\\u{A}b\\u{D}c\\u{2028}d";
    // U+009B does in one character what escape and "[" do in two, so the range above ASCII has to
    // be covered too.
    QTest::newRow("C1 control") << QString("a") + QChar(0x9B) + "b" << "a\\u{9B}b";
    // The character is a surrogate pair in the string. It has to be read as one code point to give
    // a single escape instead of two halves.
    QTest::newRow("format mark beyond 16 bits") << QString("a") + QString::fromUcs4(U"\U000E0001") + "b"
                                                << "a\\u{E0001}b";
    // A name that looks like an escape stays told apart from one.
    QTest::newRow("backslash") << "a\\u{1B}" << "a\\\\u{1B}";
}

void TestTextHelpers::logEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(escapedForLog(text), logged);
}

void TestTextHelpers::fontMeasures()
{
    QFont font;
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("A rather long title of a downloaded video file.mp4");
    // Compared with QFontMetrics for the same font, not with fixed pixels, so the test holds
    // whatever font the machine has.
    QCOMPARE(textPixelWidth(text, font), metrics.horizontalAdvance(text));
    // Half the width of the text, so that both ways of eliding really have to shorten it.
    const int width = metrics.horizontalAdvance(text) / 2;
    QCOMPARE(elideTextRight(text, font, width), metrics.elidedText(text, Qt::ElideRight, width));
    QCOMPARE(elideTextMiddle(text, font, width), metrics.elidedText(text, Qt::ElideMiddle, width));
    // Eliding in the middle keeps the end of the text, so the extension of a file name stays
    // readable.
    QVERIFY(elideTextMiddle(text, font, width).endsWith(QLatin1String("mp4")));
}

void TestTextHelpers::fitWidth_data()
{
    // The minimum is given relative to the text's width; margins are 10.
    QTest::addColumn<int>("minOverText");
    // Whether the text with its margins decides the width, or else the minimum.
    QTest::addColumn<bool>("byText");
    QTest::newRow("narrow text") << 50 << false;
    QTest::newRow("wide text") << -50 << true;
    // The text fits the minimum, its margins do not: they still hold.
    QTest::newRow("text just under the minimum") << 5 << true;
}

void TestTextHelpers::fitWidth()
{
    QFETCH(int, minOverText);
    QFETCH(bool, byText);
    const QString text = QStringLiteral("Mehrfach-Download");
    QLabel label;
    const int textWidth = QFontMetrics(label.font()).horizontalAdvance(text);
    // Built from the measured text, as its width depends on the label's font. The rows give only
    // the distance from it.
    const int minWidth = textWidth + minOverText;
    fitWidthToText(text, minWidth, &label, 10);
    // Equal limits mean a fixed width, which a layout can neither stretch nor shrink.
    QCOMPARE(label.minimumWidth(), label.maximumWidth());
    // The margin of 10 counts on both sides. With a minimum of text + 5, the text and its margins
    // need text + 20 and win; with text + 50 the minimum does.
    QCOMPARE(label.width(), byText ? textWidth + 20 : minWidth);
}

void TestTextHelpers::smallLabel()
{
    // The text is put in as markup, without escaping, so its tags take effect. The frame is
    // compared letter for letter, including the two spaces at the start of the style.
    QCOMPARE(smallLabelHtml(QStringLiteral("<b>x</b>")),
             QStringLiteral("<html><head/><body><p><span style=\"  font-size:8pt; font-weight:460;color:#333333;\">"
                            "<b>x</b></span></p></body></html>"));
}

// Makes the application object that fonts and QLabel need, then runs the slots. The moc output is
// included below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
