/*
 * Checks the list that offers one duration and one date choice: which rows look ticked, what a
 * click emits and reports, and when the list hides itself. A click updates one index, emits both,
 * sends an event to the local analytics server and closes the list, whereas the setters only move
 * the tick. The server and the translator outlive the single tests, so event logs are cleared
 * before counting and the language is put back to English at the end.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "search/FilterList.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/TestServer.h"
#include "tests/support/TextFit.h"


#include <QSignalSpy>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

// Ends the program if the name is missing, so the result is never null.
template<typename T>
T *part(QObject *owner, const char *name)
{
    T *found = owner->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

class TestFilterList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWithAllTicked();
    void choiceEmitsBothIndices();
    void sameRowAgain();
    void isFiltering();
    void outOfRangeIndex();
    void resetDoesNotEmit();
    void closes();
    void dutchWidens();

private:
    static bool ticked(FilterList &list, QLabel *text);
    TestServer m_server;
};

// Judges a row by its text colour: the accent colour in the label's style means chosen. The check
// picture plays no part.
bool TestFilterList::ticked(FilterList &, QLabel *text)
{
    return text->styleSheet().contains(AppColor::instance()->appAccentText());
}

void TestFilterList::initTestCase()
{
    QVERIFY(loadAppConfig());
    // The event counts further down read this server's log, so it has to be running before any row
    // is clicked.
    QVERIFY(SettingsTest::startAnalytics(m_server));
}

void TestFilterList::startsWithAllTicked()
{
    QWidget page;
    FilterList list(&page);
    QCOMPARE(list.duration(), 0);
    QCOMPARE(list.date(), 0);
    QVERIFY(ticked(list, part<QLabel>(&list, "durAllBtnText")));
    QVERIFY(ticked(list, part<QLabel>(&list, "dateAllBtnText")));
    QVERIFY(!ticked(list, part<QLabel>(&list, "durUnder4BtnText")));
    QCOMPARE(part<QLabel>(&list, "durAllBtnCheckbox")->pixmap(Qt::ReturnByValue).isNull(), false);
}

void TestFilterList::choiceEmitsBothIndices()
{
    QWidget page;
    page.resize(600, 500);
    FilterList list(&page);
    list.setGeometry(132, 44, 215, 349);
    page.show();
    list.show();
    QSignalSpy spy(&list, &FilterList::sUseDurationAndDate);
    m_server.clearLog();
    part<QPushButton>(&list, "durUnder4Btn")->click();
    QVERIFY(list.isHidden());
    list.show();
    part<QPushButton>(&list, "dateMonthBtn")->click();
    QCOMPARE(spy.count(), 2);
    // The pair is (1, 2): the date click sends its own index 2 together with the duration 1 kept
    // from the first click.
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(1).toInt(), 2);
    QVERIFY(ticked(list, part<QLabel>(&list, "durUnder4BtnText")));
    QVERIFY(ticked(list, part<QLabel>(&list, "dateMonthBtnText")));
    QVERIFY(!ticked(list, part<QLabel>(&list, "dateAllBtnText")));
    QVERIFY(list.isHidden());
    // The event's name carries the choice.
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("search_filter_duration_under4")), 1);
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("search_filter_date_this_month")), 1);
}

void TestFilterList::sameRowAgain()
{
    QWidget page;
    FilterList list(&page);
    QSignalSpy spy(&list, &FilterList::sUseDurationAndDate);
    m_server.clearLog();
    // The page is never shown here; click() works on a hidden button as long as it is enabled.
    part<QPushButton>(&list, "durAllBtn")->click();
    part<QPushButton>(&list, "durAllBtn")->click();
    // Choosing the row that is already ticked still emits and still reports, twice each.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(SettingsTest::eventCount(m_server, QStringLiteral("search_filter_duration_all")), 2);
}

void TestFilterList::isFiltering()
{
    QWidget page;
    FilterList list(&page);
    page.show();
    // Filtering needs both a visible list and an index other than 0. Duration 2 on a hidden list
    // gives false, and showing it turns the answer to true.
    list.setDuration(2);
    list.hide();
    QVERIFY(!list.isFiltering());
    list.show();
    QVERIFY(list.isFiltering());
    list.setDuration(0);
    QVERIFY(!list.isFiltering());
    list.setDate(3);
    QVERIFY(list.isFiltering());
}

void TestFilterList::outOfRangeIndex()
{
    QWidget page;
    FilterList list(&page);
    page.show();
    list.show();
    // Index 5 lies beyond the four duration rows. It is kept as given, ticks none of them, and
    // being other than 0 still counts as filtering.
    list.setDuration(5);
    QCOMPARE(list.duration(), 5);
    for (QLabel *t : {part<QLabel>(&list, "durAllBtnText"), part<QLabel>(&list, "durUnder4BtnText"), part<QLabel>(&list, "dur4to20BtnText"),
                      part<QLabel>(&list, "durOver20BtnText")})
        QVERIFY(!ticked(list, t));
    QVERIFY(list.isFiltering());
}

void TestFilterList::resetDoesNotEmit()
{
    QWidget page;
    FilterList list(&page);
    // This click comes before the spy is made, so its signal is not counted and any count below
    // would come from the setters.
    part<QPushButton>(&list, "dur4to20Btn")->click();
    QSignalSpy spy(&list, &FilterList::sUseDurationAndDate);
    list.setDuration(0);
    list.setDate(0);
    QCOMPARE(spy.count(), 0);
    QVERIFY(ticked(list, part<QLabel>(&list, "durAllBtnText")));
}

void TestFilterList::closes()
{
    QWidget page;
    FilterList list(&page);
    page.show();
    list.show();
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&list, &enter);
    // The test emits the list's own signal, to which the list itself reacts.
    emit list.sSearchTitleLeave(); // the mouse is over the list: it stays
    QVERIFY(!list.isHidden());
    QCoreApplication::sendEvent(&list, &leave);
    QVERIFY(list.isHidden());
    list.show();
    // The same signal hides the list now that the pointer has left it.
    emit list.sSearchTitleLeave();
    QVERIFY(list.isHidden());
    list.show();
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&list, &out);
    QVERIFY(list.isHidden());
}

void TestFilterList::dutchWidens()
{
    QWidget page;
    FilterList list(&page);
    list.setGeometry(132, 44, 215, 349);
    LinkTranslatorManage::instance()->load(QStringLiteral("nl"));
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), QStringLiteral("nl"));
    // The width grows from 215 to 230 some time after the language is loaded, hence the waiting
    // compare; position and height must not move with it.
    QTRY_COMPARE(list.width(), 230);
    QCOMPARE(list.pos(), QPoint(132, 44));
    QCOMPARE(list.height(), 349);
    LinkTranslatorManage::instance()->load(QStringLiteral("de"));
    // Layouts are settled first, so a late change of width would be seen. The list keeps 230 and
    // does not shrink back to 215.
    QVERIFY(TextFit::settleLayouts(&list));
    QCOMPARE(list.width(), 230);
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
}

QTEST_MAIN(TestFilterList)
#include "tst_filter_list.moc"
