/*
 * Feeds hand-built parse replies to a search result row and reads the resulting format panel back
 * through formatGroup() and detailForm(). Two table-driven cases cover the accepted replies and
 * the failures; the others cover ignored replies, metadata, a brand that hides a line, and storing
 * the user's choices. Brand, mp4 setting and language preferences must be set before the reply is
 * fed, because the row makes its default choice while taking it. cleanup resets the brand and mp4
 * overrides, but not the preferences in Config.
 */
#include "tests/search/RowPanelSupport.h"
#include "tests/search/SearchTestSupport.h"

#include "app/AppInfo.h"
#include "search/SearchListItemQualityWd.h"
#include "store/Config.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScrollArea>

using namespace RowPanelTest;

// The result row's format panel: the parse reply becomes the audio and
// video columns with their default choice, the subtitle and track lines,
// the failure variants, and replies that are not the row's are ignored.
class TestSearchRowFormats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // Qt Test pairs the two by name: columns_data() fills the table and columns() then runs once
    // for each of its rows.
    void columns_data();
    void columns();
    void failures_data();
    void failures();
    void staleAndSecondRepliesIgnored();
    void metaAndKind();
    void wexaloHidesTheSubtitleLine();
    void choiceSlotsStorePreferences();

private:
    QListWidget m_list;
};

void TestSearchRowFormats::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(answerSearchesLocally());
}

// Called after failed cases as well, so a forced brand or mp4 setting does not reach the next
// case.
void TestSearchRowFormats::cleanup()
{
    AppInfo::instance()->setAppNameForTest(QString());
    AppInfo::instance()->setUseMP4ForTest(-1);
}

namespace {

// Keeps the display order, so comparing the result checks the order of the entries too. An empty
// combo gives an empty list.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The group holds buttons, and the format row is the button's parent. Returns null when nothing is
// checked, so the result has to be tested before use.
SearchListItemQualityWd *checkedRow(const SearchListItemWd &row)
{
    for (QAbstractButton *b : row.formatGroup()->buttons())
        if (b->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(b->parentWidget());
    return nullptr;
}

} // namespace

// Each row names a reply, the settings in force and the panel expected from them. The string
// columns have to be filled in the declared order, since a swap of two QString values would still
// compile.
void TestSearchRowFormats::columns_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("mp4");
    QTest::addColumn<QString>("subtitlePref");
    QTest::addColumn<QString>("trackPref");
    QTest::addColumn<QString>("firstColumn");
    QTest::addColumn<QString>("checked");  // quality of the checked row
    // Zero means that the audio column itself is missing, not that it is empty.
    QTest::addColumn<int>("audioRows");
    QTest::addColumn<QStringList>("tracks");
    // An empty value skips the check of the current track.
    QTest::addColumn<QString>("currentTrack");
    // An empty value is a check too: the subtitle line must then be hidden.
    QTest::addColumn<QString>("currentSubtitle"); // user data
    QTest::addColumn<bool>("trackLineHidden");
    QTest::addColumn<int>("extraHeight"); // 90 + subtitle and track lines; -1 not checked

    // The webm entry has the higher bit rate but stands second, so a checked "128k" shows that the
    // default is not the highest rate.
    const QJsonArray twoAudios{audio("mp3", "128k", "a1"), audio("webm", "160k", "a2")};
    const QJsonArray twoVideos{video("mp4", "1080p", "v1"), video("mp4", "720p", "v2")};
    // English stands second here, so finding it directly after the combo's first entry proves that
    // the row moved it forward.
    const QJsonArray subs{QJsonObject{{"abbr", "de"}, {"showname", "German"}, {"url", "s-de"}},
                          QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s-en"}},
                          QJsonObject{{"abbr", "en-GB"}, {"showname", "British"}, {"url", "s-gb"}}};

    // Audio entries without track names leave only the placeholder; a
    // reply without audio entries leaves the track list alone.
    const QStringList placeholder{QStringLiteral("Original Audio")};
    QTest::newRow("default: audio first") << reply(twoAudios, twoVideos) << "" << false << "" << "" << "audio"
                                          << "128k" << 2 << placeholder << "" << "" << true << 90;
    // The setting moves the default check to the first video, but the audio column keeps its
    // place.
    QTest::newRow("useMP4: first video") << reply(twoAudios, twoVideos) << "" << true << "" << "" << "audio"
                                         << "1080p" << 2 << placeholder << "" << "" << true << -1;
    // This brand changes both things at once, the order of the columns and the default, even with
    // the mp4 setting off.
    QTest::newRow("Corlimo: video first") << reply(twoAudios, twoVideos) << "Corlimo" << false << "" << ""
                                          << "video" << "1080p" << 2 << placeholder << "" << "" << true << -1;
    // The three m4a entries of equal quality become one format row with three tracks; the mp3
    // entry makes the second row. A track marked as original takes the placeholder's place and is
    // selected.
    QTest::newRow("repeated m4a")
        << reply({audio("m4a", "128k", "t1", "English original"), audio("m4a", "128k", "t2", "French"),
                  audio("m4a", "128k", "t3", "German"), audio("mp3", "320k", "a4")},
                 twoVideos)
        << "" << false << "" << "" << "audio" << "128k" << 2 << QStringList{"English original", "French", "German"}
        << "English original" << "" << false << -1;
    // The preference is matched without regard to case, "french" finding "French", and it wins
    // over the original track.
    QTest::newRow("original against a preference for another track")
        << reply({audio("m4a", "128k", "t1", "French"), audio("m4a", "128k", "t2", "English original")}, {})
        << "" << false << "" << "french" << "audio" << "128k" << 1 << QStringList{"French", "English original"}
        << "French" << "" << false << -1;
    // The preference "english" is only part of "English original", which is at index 0 because the
    // placeholder is gone. An index of 0 must therefore count as a match.
    QTest::newRow("preference matches the first track after the removal")
        << reply({audio("m4a", "128k", "t1", "English original"), audio("m4a", "128k", "t2", "French")}, {})
        << "" << false << "" << "english" << "audio" << "128k" << 1 << QStringList{"English original", "French"}
        << "English original" << "" << false << -1;
    // Nothing is marked as original, so the placeholder stays in front and selected: two tracks
    // give three entries.
    QTest::newRow("tracks without an original keep the placeholder")
        << reply({audio("m4a", "128k", "t1", "French"), audio("m4a", "128k", "t2", "German")}, {}) << "" << false
        << "" << "" << "audio" << "128k" << 1 << QStringList{"Original Audio", "French", "German"} << "Original Audio"
        << "" << false << -1;
    // The subtitle line adds 22 to the base of 90, which makes 112.
    QTest::newRow("subtitles: preference None") << reply(twoAudios, {}, subs) << "" << false << "None" << ""
                                                << "audio" << "128k" << 2 << placeholder << "" << "None" << true
                                                << 112;
    // "xx" matches no subtitle, so the choice falls back to the entry "en". The later "en-GB" does
    // not count as "en".
    QTest::newRow("subtitles: unknown preference takes the last en")
        << reply(twoAudios, {}, subs) << "" << false << "xx" << "" << "audio" << "128k" << 2 << placeholder << ""
        << "en" << true << -1;
    // An empty preference acts like None and does not trigger the English fallback of an unknown
    // one.
    QTest::newRow("subtitles: empty preference") << reply(twoAudios, {}, subs) << "" << false << "" << ""
                                                 << "audio" << "128k" << 2 << placeholder << "" << "None" << true
                                                 << -1;
    // "EN-gb" finds "en-GB", so abbreviations are compared without regard to case.
    QTest::newRow("subtitles: stored preference") << reply(twoAudios, {}, subs) << "" << false << "EN-gb" << ""
                                                  << "audio" << "128k" << 2 << placeholder << "" << "en-GB"
                                                  << true << -1;
    // Without audio entries mp3 is a conversion of the video; a video
    // without any sound offers no mp3, and its video is checked.
    QTest::newRow("no audio entries: 320k and 128k") << reply({}, twoVideos) << "" << false << "" << "" << "audio"
                                                     << "320k" << 2 << QStringList() << "" << "" << true << -1;
    // Zero audio rows leave the video column first in the layout, and the first video is checked
    // although the mp4 setting is off.
    QTest::newRow("no sound at all: no mp3")
        << reply({}, {video("mp4", "1080p", "v1", false), video("mp4", "720p", "v2", false)}) << "" << false << ""
        << "" << "video" << "1080p" << 0 << QStringList() << "" << "" << true << -1;
}

// Applies the settings, feeds the reply and compares the panel in the order of layout, checked
// format, track line, subtitle line and height.
void TestSearchRowFormats::columns()
{
    QFETCH(QString, reply);
    QFETCH(QString, brand);
    QFETCH(bool, mp4);
    QFETCH(QString, subtitlePref);
    QFETCH(QString, trackPref);
    QFETCH(QString, firstColumn);
    QFETCH(QString, checked);
    QFETCH(int, audioRows);
    QFETCH(QStringList, tracks);
    QFETCH(QString, currentTrack);
    QFETCH(QString, currentSubtitle);
    QFETCH(bool, trackLineHidden);
    QFETCH(int, extraHeight);
    AppInfo::instance()->setAppNameForTest(brand);
    // Forces 1 or 0 in each run, so the outcome does not depend on a setting stored on the
    // machine.
    AppInfo::instance()->setUseMP4ForTest(mp4 ? 1 : 0);
    Config::instance()->setSearchSubtitleLanguage(subtitlePref);
    Config::instance()->setSearchAudioTrackLanguage(trackPref);

    auto *item = new QListWidgetItem(&m_list);
    // Lives on the stack without a parent, so each table row starts with a new panel.
    SearchListItemWd row(1, item, nullptr, nullptr);
    row.setUrl(QStringLiteral("https://example.com/watch?v=1"));
    feed(row, reply);
    QVERIFY(row.formatsLoaded());
    QVERIFY(row.isFormatListShown());
    const SearchListItemWd::DetailForm *d = row.detailForm();
    QVERIFY(d);

    // The columns are told apart by widget type: the video column is a scroll area and the audio
    // column is not.
    QWidget *first = d->qualityWd->layout()->itemAt(0)->widget();
    QVERIFY(first);
    QCOMPARE(qobject_cast<QScrollArea *>(first) ? QStringLiteral("video") : QStringLiteral("audio"), firstColumn);
    QWidget *audioColumn = nullptr;
    for (int i = 0; i < d->qualityWd->layout()->count(); ++i) {
        QWidget *w = d->qualityWd->layout()->itemAt(i)->widget();
        // widget() is null for a spacer or a nested layout, so it is tested before the type.
        if (w && !qobject_cast<QScrollArea *>(w))
            audioColumn = w;
    }
    QCOMPARE(bool(audioColumn), audioRows > 0);
    if (audioColumn)
        QCOMPARE(audioColumn->findChildren<SearchListItemQualityWd *>().size(), audioRows);

    SearchListItemQualityWd *chosen = checkedRow(row);
    QVERIFY(chosen);
    QCOMPARE(chosen->getQuality(), checked);
    QCOMPARE(comboTexts(d->audioTrackCombo), tracks);
    if (!currentTrack.isEmpty())
        QCOMPARE(d->audioTrackCombo->currentText(), currentTrack);
    QCOMPARE(d->audioTrackWd->isHidden(), trackLineHidden);
    // The stored user data is compared rather than the caption, since that is where the language
    // abbreviation is kept.
    if (!currentSubtitle.isEmpty()) {
        QCOMPARE(d->subtitlesCombo->itemText(1), QStringLiteral("English")); // english first
        QCOMPARE(d->subtitlesCombo->currentData().toString(), currentSubtitle);
        QVERIFY(!d->subtitleConWd->isHidden());
    } else {
        QVERIFY(d->subtitleConWd->isHidden());
    }
    // The height of the format columns varies with the reply, so only the part around them is
    // fixed. With 112 and columns 200 high, detailHeight() must be 312.
    if (extraHeight >= 0)
        QCOMPARE(row.detailHeight(), extraHeight + d->qualityWd->height());
}

// Covers a transport error, a body that is not JSON, error codes inside a proper reply, and a
// well-formed reply that offers nothing to download.
void TestSearchRowFormats::failures_data()
{
    QTest::addColumn<int>("httpCode");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("button"); // "" when the texts stay
    QTest::addColumn<bool>("loginHint");
    QTest::newRow("http 500") << 500 << "" << "Retry" << false;
    QTest::newRow("no JSON") << 200 << "<html>" << "" << false;
    QTest::newRow("log-in code 10003") << 200 << failure("10003") << "Login" << true;
    QTest::newRow("log-in code 100032") << 200 << failure("100032") << "Login" << true;
    QTest::newRow("other code") << 200 << failure("20001") << "Retry" << false;
    QTest::newRow("no formats") << 200 << reply({}, {}) << "" << false;
}

// Each failure must end the pending parse, mark the row as failed and still let a later good reply
// through.
void TestSearchRowFormats::failures()
{
    QFETCH(int, httpCode);
    // This variable hides the reply() helper, which is why the good reply further down is built
    // with RowPanelTest::reply.
    QFETCH(QString, reply);
    QFETCH(QString, button);
    QFETCH(bool, loginHint);
    auto *item = new QListWidgetItem(&m_list);
    SearchListItemWd row(1, item, nullptr, nullptr);
    feed(row, reply, httpCode);
    QVERIFY(row.isParseFailed());
    QVERIFY(!row.formatsLoaded());
    // No request is pending any more, so the id is back to zero.
    QCOMPARE(row.parseCallbackId(), 0);
    const SearchListItemWd::DetailForm *d = row.detailForm();
    if (!button.isEmpty()) {
        QCOMPARE(d->mp3BtnIcon_3->text(), button);
        // The log-in hint swaps the texts: with it label_10 shows while label_7 and mp3BtnTitle_3
        // are hidden, and without it the reverse holds.
        QCOMPARE(d->label_10->isHidden(), !loginHint);
        QCOMPARE(d->label_7->isHidden(), loginHint);
        QCOMPARE(d->mp3BtnTitle_3->isHidden(), loginHint);
        // A language switch keeps the caption that the failure chose.
        SearchTest::BracketTranslator translator;
        SearchTest::switchLanguage(&translator, true);
        QCOMPARE(d->mp3BtnIcon_3->text(), QStringLiteral("[%1]").arg(button));
        SearchTest::switchLanguage(&translator, false);
        QCOMPARE(d->mp3BtnIcon_3->text(), button);
    }
    // A failed row takes a later good reply (Retry).
    feed(row, RowPanelTest::reply({audio("mp3", "128k", "a")}, {}));
    QVERIFY(row.formatsLoaded());
    QVERIFY(row.isFormatListShown());
}

// Covers two separate guards: a reply with a foreign id must leave the row waiting, and a row that
// already has its formats must not take another reply.
void TestSearchRowFormats::staleAndSecondRepliesIgnored()
{
    auto *item = new QListWidgetItem(&m_list);
    SearchListItemWd row(1, item, nullptr, nullptr);
    row.setParsing(true);
    // Calls the slot directly to pass an id that differs from the expected one by 7.
    row.onParseUtubedlUrl(row.parseCallbackId() + 7, 200, reply({audio("mp3", "128k", "a")}, {}), 0, 0);
    QVERIFY(!row.formatsLoaded());
    QVERIFY(!row.detailForm());
    // Still parsing, so the row can accept its real reply afterwards.
    QVERIFY(row.isParsing());

    feed(row, reply({audio("mp3", "128k", "a")}, {}));
    QCOMPARE(row.formatGroup()->buttons().size(), 1);
    // If this reply were taken, its two formats would change the button count of 1.
    feed(row, reply({audio("mp3", "128k", "a"), audio("mp3", "320k", "b")}, {}));
    QCOMPARE(row.formatGroup()->buttons().size(), 1);
}

// The audio and video lists are empty, yet the entry in the fourth list is enough for the row to
// count as loaded. The same reply without it is the "no formats" failure above.
void TestSearchRowFormats::metaAndKind()
{
    auto *item = new QListWidgetItem(&m_list);
    SearchListItemWd row(1, item, nullptr, nullptr);
    feed(row, reply({}, {}, {}, {QJsonObject{{"url", "i"}}}, QJsonObject{{"artist", "A"}}));
    QVERIFY(row.formatsLoaded());
    QCOMPARE(row.downloadChoice().request.value("ext").toString(), QStringLiteral("mp3"));
    // meta() returns JSON text, so it is parsed again before the artist is compared.
    QCOMPARE(QJsonDocument::fromJson(row.meta().toUtf8()).object().value("artist").toString(), QStringLiteral("A"));
}

// For this brand only the line is hidden. The combo is filled as usual, with its first entry and
// English making 2.
void TestSearchRowFormats::wexaloHidesTheSubtitleLine()
{
    AppInfo::instance()->setAppNameForTest(QStringLiteral("Wexalo"));
    auto *item = new QListWidgetItem(&m_list);
    SearchListItemWd row(1, item, nullptr, nullptr);
    const QJsonArray subs{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s-en"}}};
    feed(row, reply({audio("mp3", "128k", "a")}, {}, subs));
    const SearchListItemWd::DetailForm *d = row.detailForm();
    QVERIFY(d->subtitleConWd->isHidden());
    QCOMPARE(d->subtitlesCombo->count(), 2);
    QCOMPARE(row.detailHeight(), 90 + 22 + d->qualityWd->height()); // the hidden line still counts
}

// The slots receive the caption the user picked. For subtitles the matching abbreviation is
// stored, "German" giving "de", while for tracks the caption itself is stored.
void TestSearchRowFormats::choiceSlotsStorePreferences()
{
    auto *item = new QListWidgetItem(&m_list);
    SearchListItemWd row(1, item, nullptr, nullptr);
    const QJsonArray subs{QJsonObject{{"abbr", "de"}, {"showname", "German"}, {"url", "s-de"}}};
    feed(row, reply({audio("m4a", "128k", "t1", "English original"), audio("m4a", "128k", "t2", "French")}, {}, subs));
    // Markers written after the reply was fed, so a changed value can only come from the slot
    // calls below.
    Config::instance()->setSearchSubtitleLanguage(QStringLiteral("x"));
    Config::instance()->setSearchAudioTrackLanguage(QStringLiteral("x"));
    row.onSubtitlesLanguageChanced(QStringLiteral("german")); // not exact: nothing
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QStringLiteral("x"));
    row.onSubtitlesLanguageChanced(QStringLiteral("German"));
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QStringLiteral("de"));
    row.onAudioTrackLanguageChanced(QStringLiteral("French"));
    QCOMPARE(Config::instance()->getSearchAudioTrackLanguage(), QStringLiteral("French"));
}

QTEST_MAIN(TestSearchRowFormats)
#include "tst_search_row_formats.moc"
