/*
 * Checks the two language tables, audioTrackLanguages and subtitleLanguages, as fixed data and
 * through their lookups. The first two tests settle the shape both tables share and the rows where
 * they differ. The other two look up rows by code in the audio table and by QLocale language
 * number in the subtitle table, with cases from the _data slot of the same name.
 */
#include "store/LanguageTable.h"

#include <QSet>
#include <QtTest>

class tst_LanguageTables : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void rowsThatDiffer();
    void byCode_data();
    void byCode();
    void byLanguageNumber_data();
    void byLanguageNumber();
};

void tst_LanguageTables::shape()
{
    for (const LanguageTable *table : {&audioTrackLanguages, &subtitleLanguages}) {
        QCOMPARE(table->size(), 185);
        QCOMPARE(table->displayNames().size(), 185);
        QSet<QString> codes;
        QSet<QString> names;
        QSet<int> numbers;
        int withNumber = 0;
        for (int i = 0; i < table->size(); ++i) {
            const LanguageEntry row = table->at(i);
            codes.insert(row.code);
            names.insert(row.name);
            // A row without a usable number gives 0 here, so 0 means "no number" and is left out
            // of the counts below.
            const int number = row.number.toInt();
            if (number != 0) {
                ++withNumber;
                numbers.insert(number);
                QVERIFY(number >= 2 && number <= 140);
            }
            // Row 0 is the special choice, with a code such as "none"; the real languages start at
            // row 1.
            if (i > 0)
                QCOMPARE(row.code.size(), 2);
        }
        QCOMPARE(codes.size(), 185);
        QCOMPARE(names.size(), 185);
        QCOMPARE(withNumber, 129);
        // As many distinct numbers as numbered rows: no two languages share one, so a lookup by
        // number has a single answer. The other 56 of the 185 rows have none.
        QCOMPARE(numbers.size(), 129);
        QCOMPARE(table->at(1).name, QStringLiteral("English"));
        QCOMPARE(table->at(184).code, QStringLiteral("zu"));
        // An index just past the end or below 0 must give an entry with an empty code.
        QCOMPARE(table->at(185).code, QString());
        QCOMPARE(table->at(-1).code, QString());
    }
}

void tst_LanguageTables::rowsThatDiffer()
{
    QCOMPARE(audioTrackLanguages.at(0).name, QStringLiteral("Original Audio"));
    QCOMPARE(audioTrackLanguages.at(0).code, QStringLiteral("Original Audio"));
    QCOMPARE(subtitleLanguages.at(0).name, QStringLiteral("None"));
    QCOMPARE(subtitleLanguages.at(0).code, QStringLiteral("none"));
    QCOMPARE(audioTrackLanguages.at(150).name, QStringLiteral("Spanish"));
    QCOMPARE(subtitleLanguages.at(150).name, QStringLiteral("Spanish, Castilian"));
    // Rows 1 to 184 must stay parallel, with the same code and number at the same index in both
    // tables; only the name in row 150 may differ.
    for (int i = 1; i < 185; ++i) {
        QCOMPARE(audioTrackLanguages.at(i).code, subtitleLanguages.at(i).code);
        QCOMPARE(audioTrackLanguages.at(i).number, subtitleLanguages.at(i).number);
        if (i != 150)
            QCOMPARE(audioTrackLanguages.at(i).name, subtitleLanguages.at(i).name);
    }
}

void tst_LanguageTables::byCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("audioName");
    QTest::newRow("de") << "de" << 54 << "German";
    QTest::newRow("original") << "Original Audio" << 0 << "Original Audio";
    // A miss is index -1 together with an empty name.
    QTest::newRow("display name is no code") << "Spanish" << -1 << "";
    QTest::newRow("case-sensitive") << "ES" << -1 << "";
    QTest::newRow("es") << "es" << 150 << "Spanish";
}

void tst_LanguageTables::byCode()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    QFETCH(QString, audioName);
    QCOMPARE(audioTrackLanguages.indexOfCode(code), index);
    QCOMPARE(audioTrackLanguages.nameOfCode(code), audioName);
}

void tst_LanguageTables::byLanguageNumber_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("found");
    QTest::newRow("English") << int(QLocale::English) << "en" << true;
    QTest::newRow("Chinese") << int(QLocale::Chinese) << "zh" << true;
    QTest::newRow("Norwegian Bokmal") << int(QLocale::NorwegianBokmal) << "nb" << true;
    QTest::newRow("French") << int(QLocale::French) << "fr" << true;
    // A language without a number falls back to "en". English itself also gives "en", so only the
    // found flag tells the two apart.
    QTest::newRow("Hungarian has no number") << int(QLocale::Hungarian) << "en" << false;
    QTest::newRow("Belarusian has no number") << int(QLocale::Belarusian) << "en" << false;
    QTest::newRow("above 140") << int(QLocale::Filipino) << "en" << false;
    // 0 is also what a row without a number converts to, so it must not match one of those.
    QTest::newRow("row 0 never matches") << 0 << "en" << false;
}

void tst_LanguageTables::byLanguageNumber()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(bool, found);
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten fails
    // the last comparison.
    bool matched = !found;
    QCOMPARE(subtitleLanguages.codeForLanguage(QLocale::Language(language), &matched), code);
    QCOMPARE(matched, found);
}

QTEST_APPLESS_MAIN(tst_LanguageTables)
#include "tst_language_tables.moc"
