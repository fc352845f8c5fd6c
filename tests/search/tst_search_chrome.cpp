/*
 * Drives the older title bar, the source list and the first-search hint panel as real widgets, and
 * compares their pictures, style sheets, texts, sizes and signals with literal expectations. Hover
 * is played by sending Enter and Leave events straight to a widget, while clicks go through QTest.
 * The language, the app name and g_infoJson belong to the whole process, so a case that changes
 * one has to put it back, by a scope guard, by cleanup() or by hand. Analytics are read back from
 * a test server's request log, which is emptied before the click being measured.
 */
#include "app/AppColor.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/TextFit.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/LinkTranslatorManage.h"
#include "native/MainTitleWd.h"
#include "search/SearchHome.h"
#include "search/SearchTitleWd.h"
#include "search/SourceList.h"
#include "widgets/Button.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <QLayout>

using SearchTest::imageOf;

// The older title bar and its source list, and the hint panel shown before
// the first search.
class TestSearchChrome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void picturesLoad_data();
    void picturesLoad();

    void titleBarHoverAndClicks();
    void titleBarBatchLook();
    void titleBarSourceButtonFollowsHideUser();
    void titleBarWidthByLanguage_data();
    void titleBarWidthByLanguage();

    void sourceKeysAndAnalytics_data();
    void sourceKeysAndAnalytics();
    void sourceMarks();
    void sourceShowsAndHides();

    void hintBrandTexts_data();
    void hintBrandTexts();
    void hintLayout_data();
    void hintLayout();

private:
    // One server for the whole run: initTestCase() starts analytics against it, and
    // sourceKeysAndAnalytics() clears and reads its request log. As a member it outlives the
    // single cases.
    TestServer m_server;
};

void TestSearchChrome::initTestCase()
{
    // If either check fails, Qt Test skips all the cases, so none of them runs without its
    // configuration or its analytics server.
    QVERIFY(loadAppConfig());
    QVERIFY(SettingsTest::startAnalytics(m_server));
}

// Qt Test calls this after each data row, also after a failed one, so the brand name set by
// hintBrandTexts() cannot leak into the next row. A null name is also what that test's "this
// build" row sets.
void TestSearchChrome::cleanup()
{
    AppInfo::instance()->setAppNameForTest(QString());
}

void TestSearchChrome::cleanupTestCase()
{
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
}

void TestSearchChrome::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"button_down@2x.png", "button_down_blue@2x.png", "search_filter@2x.png",
                             "search_filter_active@2x.png", "batch_download@2x.png", "Download@2x.png",
                             "checkable@2x.png", "checked@2x.png", "search_tip.png"})
        QTest::newRow(name) << QStringLiteral(":/image/%1").arg(QLatin1String(name));
}

void TestSearchChrome::picturesLoad()
{
    QFETCH(QString, path);
    // QPixmap reports a path it cannot load only by being null. Two null images compare equal in
    // Qt, so a picture missing from the resources could otherwise go unnoticed in the image
    // comparisons of the other cases.
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

// The spies count over the whole case, so each expected number includes the earlier steps: the
// source button's count goes to 1 on Enter, stays 1 on Leave and reaches 2 on the click. An added
// step shifts the numbers after it.
void TestSearchChrome::titleBarHoverAndClicks()
{
    SearchTitleWd bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy source(&bar, &SearchTitleWd::sShowSourceList);
    QSignalSpy filter(&bar, &SearchTitleWd::sShowFilterList);
    QSignalSpy batch(&bar, &SearchTitleWd::sShowBatchList);
    QSignalSpy left(&bar, &SearchTitleWd::sSearchTitleLeaveEvent);

    // Entering the source button opens the list without a click.
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers at once and does not take ownership, so these two stack objects can be
    // sent again and again, and results can be checked on the next line without waiting.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar.sourceBtn(), &enter);
    QCOMPARE(source.count(), 1);
    QCOMPARE(source.at(0).at(0).toBool(), true);
    // QPixmap has no comparison by content, so both sides are compared as QImage.
    // Qt::ReturnByValue picks the QLabel overload that returns a pixmap instead of a pointer.
    QCOMPARE(bar.sourceBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), imageOf(QStringLiteral(":/image/button_down_blue@2x.png")));
    QVERIFY(bar.sourceBtnTitle()->styleSheet().contains(AppColor::instance()->appAccentText()));
    QCoreApplication::sendEvent(bar.sourceBtn(), &leave);
    // Leave gives the button its idle look back but sends no signal; closing the list is tested on
    // the list itself in sourceShowsAndHides().
    QCOMPARE(source.count(), 1);
    QCOMPARE(bar.sourceBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), imageOf(QStringLiteral(":/image/button_down@2x.png")));
    QVERIFY(bar.sourceBtnTitle()->styleSheet().contains(QStringLiteral("#333333")));

    QTest::mouseClick(bar.sourceBtn(), Qt::LeftButton);
    QCOMPARE(source.count(), 2);
    // The click sends true again although hovering already did, so the signal asks for the list to
    // be shown and does not toggle it.
    QCOMPARE(source.at(1).at(0).toBool(), true);

    QCoreApplication::sendEvent(bar.filterBtn(), &enter);
    QCOMPARE(filter.count(), 1);
    QCOMPARE(bar.filterBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), imageOf(QStringLiteral(":/image/search_filter_active@2x.png")));
    QCoreApplication::sendEvent(bar.filterBtn(), &leave);
    QCOMPARE(bar.filterBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), imageOf(QStringLiteral(":/image/search_filter@2x.png")));
    QTest::mouseClick(bar.filterBtn(), Qt::LeftButton);
    QCOMPARE(filter.count(), 2);
    QCOMPARE(filter.at(1).at(0).toBool(), true);

    QTest::mouseClick(bar.batchBtn(), Qt::LeftButton);
    QCOMPARE(batch.count(), 1);

    // A disabled button keeps its look while the mouse passes.
    bar.filterBtn()->setEnabled(false);
    // Qt drops mouse presses on a disabled widget but still delivers an Enter event, so the title
    // bar has to ignore it itself. The count stays at 2 and the idle picture stays.
    QCoreApplication::sendEvent(bar.filterBtn(), &enter);
    QCOMPARE(filter.count(), 2);
    QCOMPARE(bar.filterBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), imageOf(QStringLiteral(":/image/search_filter@2x.png")));

    // Sent to the bar itself and not to one of its buttons: only this leave is reported through
    // sSearchTitleLeaveEvent, once.
    QCoreApplication::sendEvent(&bar, &leave);
    QCOMPARE(left.count(), 1);
}

void TestSearchChrome::titleBarBatchLook()
{
    SearchTitleWd bar;
    const QString style = bar.batchBtn()->styleSheet();
    QVERIFY2(style.contains(QStringLiteral("border: 1px solid rgb(81,177,243)")), qPrintable(style));
    // The hover rule selects the button only. The title has a style sheet of its own, so its
    // colour has to be swapped when Enter arrives, which the check after the event covers.
    QVERIFY(style.contains(QStringLiteral("QPushButton:hover { background: rgba(81,177,243,0.8); color: %1; }").arg(AppColor::instance()->appButtonText())));
    // Whole strings are compared, so blanks count: the idle style has two before "color" and the
    // hover style has none.
    QCOMPARE(bar.batchBtnTitle()->styleSheet(), QStringLiteral("font-size: 14px;  color: %1; background: none;").arg(AppColor::instance()->appAccentText()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(bar.batchBtn(), &enter);
    QCOMPARE(bar.batchBtnTitle()->styleSheet(), QStringLiteral("font-size: 14px;color: %1; background: none;").arg(AppColor::instance()->appButtonText()));
    QCOMPARE(bar.batchBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), imageOf(QStringLiteral(":/image/Download@2x.png")));
    // These texts hold for English, so a case that loads another language must go back to "en"
    // before this one can pass after it.
    QCOMPARE(bar.batchBtnTitle()->text(), QStringLiteral("Batch Download"));
    QCOMPARE(bar.filterBtnTitle()->text(), QStringLiteral("Filters"));
    QCOMPARE(bar.sourceBtnTitle()->text(), QStringLiteral("YouTube"));
}

void TestSearchChrome::titleBarSourceButtonFollowsHideUser()
{
    // A QJsonObject copy is independent of its source: the insert below leaves this one unchanged,
    // so it can restore the global.
    const QJsonObject info = g_infoJson;
    QWidget page;
    auto *bar = new SearchTitleWd(&page);
    // isVisible() is true only when the parents are shown too, so without this the first check
    // would fail whatever the setter does.
    page.show();
    bar->setSourceBtnVisible(true);
    QVERIFY(bar->sourceBtn()->isVisible());
    bar->setFilterBtnVisible(false);
    QVERIFY(!bar->filterBtn()->isVisible());
    g_infoJson.insert(QStringLiteral("hideUser"), true);
    // Asks for the button to be visible, yet expects it hidden: hideUser wins over the argument.
    bar->setSourceBtnVisible(true);
    // Restored before the check, because a failing QVERIFY returns at once and would leave
    // hideUser set for the later cases.
    g_infoJson = info;
    QVERIFY(!bar->sourceBtn()->isVisible());
}

void TestSearchChrome::titleBarWidthByLanguage_data()
{
    QTest::addColumn<QString>("language");
    // "Mehrfach-Download" needs more than the form's 159 px; "Batch
    // Download" fits them.
    for (const char *code : {"en", "de", "pl", "ja", "zh-tw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestSearchChrome::titleBarWidthByLanguage()
{
    QFETCH(QString, language);
    // Runs on an early return as well. Locals are destroyed in reverse order, so the bar is
    // already gone when English is loaded again.
    auto restore = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    SearchTitleWd bar;
    bar.show();
    // Before any language change only the form's minimum holds.
    QCOMPARE(bar.batchBtn()->minimumWidth(), 159);
    // QWIDGETSIZE_MAX is Qt's default maximum, which means that no upper limit has been set yet.
    QCOMPARE(bar.batchBtn()->maximumWidth(), QWIDGETSIZE_MAX);
    LinkTranslatorManage::instance()->load(language);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    // Qt posts LanguageChange to the top-level widgets instead of calling them, so without this
    // flush the sizes below would still be those from before the change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // As wide as its icon and text ask, never below the form's width.
    QCOMPARE(bar.batchBtn()->maximumWidth(), bar.batchBtn()->minimumWidth());
    // A layout asking for 140 px gives 159, and one asking for 190 px gives 190. The minimum and
    // maximum are equal, so the button cannot be stretched or squeezed.
    QCOMPARE(bar.batchBtn()->minimumWidth(), qMax(159, bar.batchBtn()->layout()->sizeHint().width()));
    QVERIFY(!bar.batchBtnTitle()->text().isEmpty());
    // The title laid out whole inside it.
    QTRY_COMPARE(bar.batchBtn()->width(), bar.batchBtn()->minimumWidth());
    // Layouts are applied from the event loop, hence the retrying checks. A title at least as wide
    // as its size hint is not cut.
    QTRY_VERIFY(bar.batchBtnTitle()->width() >= bar.batchBtnTitle()->sizeHint().width());
}

// The index is the one SourceList::row() takes, not the place on screen. The key sent by the
// signal and the event name can differ, as "fourshared" and "search_source_4shared" do, and an
// empty event means that the click must report nothing.
void TestSearchChrome::sourceKeysAndAnalytics_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("event");
    QTest::newRow("YouTube") << 0 << QStringLiteral("youtube") << QStringLiteral("search_source_youtube");
    QTest::newRow("Jamendo") << 1 << QStringLiteral("jamendo") << QStringLiteral("search_source_jamendo");
    QTest::newRow("4Shared") << 2 << QStringLiteral("fourshared") << QStringLiteral("search_source_4shared");
    QTest::newRow("SoundCloud") << 3 << QStringLiteral("soundcloud") << QStringLiteral("search_source_soundcloud");
    QTest::newRow("YouTube Music") << 4 << QStringLiteral("youtubeMusic") << QString();
}

void TestSearchChrome::sourceKeysAndAnalytics()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, event);
    QWidget page;
    auto *list = new SourceList(&page);
    page.show();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(SettingsTest::eventCount(m_server, QString()) >= 0);
    // The total below counts every event in the log, so anything sent while the list was being set
    // up has to go first.
    m_server.clearLog();

    QSignalSpy used(list, &SourceList::sUseSource);
    QTest::mouseClick(list->row(index).button, Qt::LeftButton);
    QCOMPARE(used.count(), 1);
    QCOMPARE(used.at(0).at(0).toString(), key);
    // A click neither marks the row nor hides the list.
    QVERIFY(list->isVisible());
    // Row 0 is left out because it is marked from construction on, as sourceMarks() shows, and so
    // does not have the unmarked colour.
    if (index != 0)
        QCOMPARE(list->row(index).text->styleSheet(), QStringLiteral("color: #6B6B6B;"));

    QVERIFY(analyticsDrained());
    // One request can carry several events, so the lengths of the "events" arrays are added up
    // instead of counting requests.
    int total = 0;
    for (const TestServer::Request &r : m_server.requests(SettingsTest::collectPath()))
        total += QJsonDocument::fromJson(r.body).object().value(QStringLiteral("events")).toArray().size();
    if (event.isEmpty()) {
        QCOMPARE(total, 0);
    } else {
        // The two checks together prove that the one event sent is the expected one, with no other
        // beside it.
        QCOMPARE(total, 1);
        QCOMPARE(SettingsTest::eventCount(m_server, event), 1);
    }
}

void TestSearchChrome::sourceMarks()
{
    SourceList list;
    const QImage checked = imageOf(QStringLiteral(":/image/checked@2x.png"));
    const QImage unchecked = imageOf(QStringLiteral(":/image/checkable@2x.png"));
    // Marked means both the checked picture and the accent text colour. A false result therefore
    // says only that one of them differs; the full unmarked look is compared in the loop below.
    const auto marked = [&](int index) {
        return list.row(index).check->pixmap(Qt::ReturnByValue).toImage() == checked
               && list.row(index).text->styleSheet() == QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText());
    };
    // YouTube after construction.
    QVERIFY(marked(0));
    for (int i = 1; i < 5; ++i)
        QVERIFY(!marked(i));
    list.setCurrentSource(4);
    QVERIFY(marked(4));
    QVERIFY(!marked(0));
    // The nearest indexes outside 0 to 4. They clear the mark on all the rows instead of keeping
    // the last one, here row 4.
    for (int index : {5, -1}) {
        list.setCurrentSource(index);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(list.row(i).check->pixmap(Qt::ReturnByValue).toImage(), unchecked);
            QCOMPARE(list.row(i).text->styleSheet(), QStringLiteral("color: #6B6B6B;"));
        }
    }
    // All five rows in this build; YouTube Music second from the top.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!list.row(i).button->isHidden());
    // Row indexes and places differ: row 4 sits at place 1 of the layout. Code that takes a
    // position for a row index would pick the wrong source.
    QCOMPARE(list.layout()->indexOf(list.row(4).button), 1);
    QCOMPARE(list.row(4).text->minimumWidth(), 120);
}

void TestSearchChrome::sourceShowsAndHides()
{
    QWidget page;
    page.resize(400, 400);
    auto *list = new SourceList(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    list->hide();

    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // The list is hidden at this point, so Enter has to show it as well as note that the mouse is
    // inside.
    QCoreApplication::sendEvent(list, &enter);
    QVERIFY(list->isVisible());
    QVERIFY(list->isMouseInside());
    // The title bar's leave keeps it while the mouse is inside.
    emit list->sSearchTitleLeave();
    QVERIFY(list->isVisible());
    QCoreApplication::sendEvent(list, &leave);
    QVERIFY(!list->isVisible());
    QVERIFY(!list->isMouseInside());

    // Shown without an Enter event, so isMouseInside() is still false, and this time the title
    // bar's leave does hide the list.
    list->show();
    emit list->sSearchTitleLeave();
    QVERIFY(!list->isVisible());

    list->show();
    // Losing the focus hides the list too, without any mouse event.
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(list, &focusOut);
    QVERIFY(!list->isVisible());
}

void TestSearchChrome::hintBrandTexts_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("tip1");
    // %1 stands for the paste button's text.
    QTest::addColumn<QString>("tip2");
    const QString videoOnly = QStringLiteral("Search for any video you want to download.");
    QTest::newRow("Nimbrel") << QStringLiteral("Nimbrel") << videoOnly
                             << QStringLiteral("Copy a video link, and click \"%1\" to download.");
    QTest::newRow("Corlimo") << QStringLiteral("Corlimo") << videoOnly
                             << QStringLiteral("Copy a video or music link, and click \"%1\" to download.");
    QTest::newRow("Wexalo") << QStringLiteral("Wexalo")
                            << QStringLiteral("Search by username, hashtag, or any term related to the topic you are "
                                              "interested in.")
                            << QStringLiteral("Copy a TikTok URL, and click \"%1\" to download.");
    QTest::newRow("Faltrine") << QStringLiteral("Faltrine") << QStringLiteral("Search by song, artist, album, and lyrics.")
                              << QStringLiteral("Copy a video or music link, and click \"%1\" to download.");
    // Brand names are matched with case: the lower-case spelling gets the same general texts as
    // the row without a name.
    QTest::newRow("case differs") << QStringLiteral("nimbrel")
                                  << QStringLiteral("Search for any content you want to download.")
                                  << QStringLiteral("Copy a music or video link, and click \"%1\" to download.");
    QTest::newRow("this build") << QString() << QStringLiteral("Search for any content you want to download.")
                                << QStringLiteral("Copy a music or video link, and click \"%1\" to download.");
}

void TestSearchChrome::hintBrandTexts()
{
    QFETCH(QString, brand);
    QFETCH(QString, tip1);
    QFETCH(QString, tip2);
    // Has to come before the panel is built, since its texts are checked straight after
    // construction.
    AppInfo::instance()->setAppNameForTest(brand);
    SearchHome panel;
    QCOMPARE(panel.tip1()->text(), tip1);
    // The button as it reads, without the "+" it never shows.
    QCOMPARE(panel.tip2()->text(), tip2.arg(QStringLiteral("Paste URL")));

    // After a language change the brand texts, not the form's, are shown,
    // naming the button in the new language.
    panel.show();
    SearchTest::BracketTranslator translator;
    SearchTest::switchLanguage(&translator, true);
    QCOMPARE(panel.tip1()->text(), QStringLiteral("[%1]").arg(tip1));
    // The first arg() puts the tip, with its own %1 still open, into the brackets; the second
    // fills that %1. The result reads [Copy ... click "[Paste URL]" to download.], so sentence and
    // button name are each translated.
    QCOMPARE(panel.tip2()->text(), QStringLiteral("[%1]").arg(tip2).arg(QStringLiteral("[Paste URL]")));
    SearchTest::switchLanguage(&translator, false);
    QCOMPARE(panel.tip2()->text(), tip2.arg(QStringLiteral("Paste URL")));
}

void TestSearchChrome::hintLayout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // Each language is paired with both page sizes, which gives ten rows. The format string keeps
    // their names distinct.
    for (const char *code : {"en", "de", "ja", "zh-cn", "fr"}) {
        QTest::addRow("%s, page of the smallest window", code) << QString::fromLatin1(code) << QSize(780, 520);
        QTest::addRow("%s, large page", code) << QString::fromLatin1(code) << QSize(1500, 900);
    }
}

// In every language the two lines stand under the picture, as wide as it,
// whole, and the second names the title bar's paste button as it reads.
void TestSearchChrome::hintLayout()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    // Loaded before the panel exists, so the panel is built in this language and needs no
    // LanguageChange event, unlike the bar in titleBarWidthByLanguage().
    LinkTranslatorManage::instance()->load(language);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    auto restore = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    SearchHome panel;
    panel.resize(size);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    const QRect picture = panel.picture()->geometry();
    QTRY_COMPARE(picture.center().x(), panel.rect().center().x());
    QCOMPARE(picture.size(), QSize(448, 265));
    QLabel *lines[] = {panel.tip1(), panel.tip2()};
    // Moves down the panel: each line must start below the bottom of the one before.
    // QRect::bottom() is top + height - 1, so a picture at y 50 with height 265 ends at 314, and a
    // line at 315 touches it without overlapping.
    int above = picture.bottom();
    for (QLabel *line : lines) {
        QVERIFY2(line->y() > above, qPrintable(line->objectName()));
        QCOMPARE(line->x(), picture.x());
        QCOMPARE(line->width(), picture.width());
        above = line->geometry().bottom();
    }
    QVERIFY(above <= panel.height());
    // Gathers the cut texts of the panel and its descendants, so a failure lists them together,
    // one to a line.
    const QStringList cut = TextFit::clippedTexts(TextFit::withDescendants(&panel));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // The title bar's button as it reads in this language.
    MainTitleWd title;
    const QString button = title.findChild<QPushButton *>(QStringLiteral("title_pasteBtn"))->text();
    QVERIFY(!button.isEmpty());
    // The wrapping label keeps Japanese words whole with joiners (and a
    // particle with the word before it) the button does not need.
    const QString tip =
        QString(panel.tip2()->text()).remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QVERIFY2(tip.contains(button), qPrintable(tip));
    QVERIFY2(!panel.tip2()->text().contains(QStringLiteral("+ ")), qPrintable(panel.tip2()->text()));
}

QTEST_MAIN(TestSearchChrome)
#include "tst_search_chrome.moc"
