/*
 * Drives the filter pop-up with hand-written replies and checks the status, path and colours each
 * chip ends up with, then follows a press on a chip through to the address the search worker used.
 * The engine is first pointed at a temporary folder whose files answer https searches, so
 * initTestCase has to succeed before the click tests mean anything. The Search object is shared by
 * the whole run, and each click row therefore starts with a search of its own and ends by going
 * back to an unfiltered one. Chip statuses appear as numbers: 0 is selected, 1 normal and 2
 * disabled.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/filterItemBtn.h"
#include "search/filterWd.h"


#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>
#include <QPushButton>

// Looks through all descendants by object name. A missing name ends the program through qFatal, so
// callers use the result without a null check.
template<typename T>
T *part(QObject *owner, const char *name)
{
    T *found = owner->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

class TestFilterChips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void freshChips();
    void replyApplied();
    void disabledChipStaysInert();
    void hoverColours();
    void clicksReachTheSearchWorker_data();
    void clicksReachTheSearchWorker();
    void pathSafety_data();
    void pathSafety();
    void hidesOnLeaveAndFocusLoss();

private:
    // Removed from disk when the test object is destroyed, which is after cleanupTestCase has
    // waited for the worker that uses the folder.
    QTemporaryDir m_dir;
};

namespace {

// Callers join several items with commas themselves.
QString fitReply(const QString &items)
{
    return QStringLiteral(R"({"code":{"error":"0000"},"data":{"fit":[%1]}})").arg(items);
}

// The three-argument arg() fills all places in one pass, so a percent sign inside a value is not
// expanded again. Values go in unescaped: a quote or backslash in one would change the JSON.
QString fitItem(const QString &label, const QString &status, const QString &url)
{
    return QStringLiteral(R"({"label":{"simpleText":"%1"},"status":"%2",)"
                          R"("navigationEndpoint":{"commandMetadata":{"webCommandMetadata":{"url":"%3"}}}})")
        .arg(label, status, url);
}

// Returns the first chip whose text matches exactly, or null; the tests pass labels that exist and
// use the result directly.
filterItemBtn *chip(filterWd &wd, const QString &text)
{
    for (filterItemBtn *c : wd.chips())
        if (c->text() == text)
            return c;
    return nullptr;
}

} // namespace

void TestFilterChips::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_dir.isValid());
    QVERIFY(Zarovudoridera::instance()->isLoaded());
    // Every https search is answered from a file, so the worker's request
    // comes back with the address it searched.
    const QString data = m_dir.path() + QStringLiteral("/appdata/");
    const QString link = data + QStringLiteral(".link/");
    QVERIFY(QDir().mkpath(link));
    // QVERIFY returns without a value, so the lambda must return nothing. A failure leaves just
    // the lambda but still marks the test as failed. The file closes at the end of each call, so
    // its content is written out before the next step.
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(link + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(QStringLiteral("engine.json"), R"({"connectTimeoutMs":2000,"lowSpeedTimeS":5})");
    write(QStringLiteral("ok.json"), R"({"code":{"error":"0000","msg":"success"},"data":{"items":[]}})");
    write(QStringLiteral("search.json"), R"({"https://*":"ok.json"})");
    // A single argument carries two paths parted by a double quote: the data folder with its
    // trailing slash, then the zip beside the test program. The reply files are already in place
    // by then.
    Zarovudoridera::instance()->checkUpdateYoutbueDl(data + QStringLiteral("\"")
                                                     + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));
}

void TestFilterChips::cleanupTestCase()
{
    // Asks the worker to stop, then allows it up to five seconds to finish while its folder still
    // exists.
    Search::instance()->stop();
    Search::instance()->wait(5000);
}

void TestFilterChips::freshChips()
{
    QWidget page;
    filterWd wd(&page);
    QCOMPARE(wd.chips().size(), 11);
    QCOMPARE(wd.chips().at(1)->text(), QStringLiteral("4K"));
    QCOMPARE(wd.chips().at(10)->text(), QStringLiteral("Over 20 minutes"));
    QCOMPARE(wd.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    // No data.fit, not JSON, fit not an array: every chip stays normal.
    wd.setFilters(QStringLiteral(R"({"data":{}})"));
    wd.setFilters(QStringLiteral("not json"));
    wd.setFilters(QStringLiteral(R"({"data":{"fit":"x"}})"));
    // The three unusable replies went to the same pop-up one after another, so this one loop shows
    // that none of them left a trace.
    for (filterItemBtn *c : wd.chips()) {
        QCOMPARE(c->status(), 1);
        QVERIFY(c->isClickable());
        QVERIFY(c->url().isEmpty());
        QVERIFY(part<QPushButton>(c, "closeBtn")->isHidden());
    }
}

void TestFilterChips::replyApplied()
{
    QWidget page;
    filterWd wd(&page);
    wd.setFilters(fitReply(fitItem("4K", "FILTER_STATUS_SELECTED", "/results?sp=4k")
                           + "," + fitItem("HD", "", "/results?sp=hd")
                           + "," + fitItem("hd", "FILTER_STATUS_DISABLED", "")
                           + "," + fitItem("Live ", "FILTER_STATUS_DISABLED", "")));
    filterItemBtn *k4 = chip(wd, "4K");
    QCOMPARE(k4->status(), 0);
    QCOMPARE(k4->url(), QStringLiteral("/results?sp=4k"));
    QVERIFY(!part<QPushButton>(k4, "closeBtn")->isHidden());
    QVERIFY(k4->styleSheet().contains(QStringLiteral("rgba(83, 251, 213, 1)")));
    QVERIFY(part<QLabel>(k4, "text")->styleSheet().contains(AppColor::instance()->appButtonText()));
    // A label that differs in case or by a blank changes no chip.
    filterItemBtn *hd = chip(wd, "HD");
    // The empty status string leaves the chip normal, yet its path is stored all the same.
    QCOMPARE(hd->status(), 1);
    QCOMPARE(hd->url(), QStringLiteral("/results?sp=hd"));
    QVERIFY(hd->isEnabled());
    QVERIFY(chip(wd, "Live")->isEnabled());
}

void TestFilterChips::disabledChipStaysInert()
{
    QWidget page;
    page.resize(600, 400);
    filterWd wd(&page);
    // Items apply in order and both name the same chip: the first disables it, the second then
    // replaces the path.
    wd.setFilters(fitReply(fitItem("Today", "FILTER_STATUS_DISABLED", "/results?sp=today")
                           + "," + fitItem("Today", "FILTER_STATUS_SELECTED", "/results?sp=today2")));
    page.show();
    wd.show();
    filterItemBtn *today = chip(wd, "Today");
    QVERIFY(!today->isEnabled());
    QVERIFY(!today->isClickable());
    // A later item may select it, but it never takes clicks again.
    QCOMPARE(today->url(), QStringLiteral("/results?sp=today2"));
    QVERIFY(!today->isEnabled());
    QSignalSpy clicked(today, &filterItemBtn::sClicked);
    QTest::mouseClick(today, Qt::LeftButton);
    QEvent enter(QEvent::Enter);
    // The style is taken before the Enter event, so an equal string afterwards shows that hovering
    // does not recolour a disabled chip.
    const QString before = today->styleSheet();
    QCoreApplication::sendEvent(today, &enter);
    QCOMPARE(today->styleSheet(), before);
    QCOMPARE(clicked.count(), 0);
    // A click on a disabled chip must not close the pop-up either.
    QVERIFY(!wd.isHidden());

    // Disabled on a fresh pop-up: grey and without a path.
    filterWd fresh(&page);
    fresh.setFilters(fitReply(fitItem("HD", "FILTER_STATUS_DISABLED", "/results?sp=hd")));
    QVERIFY(chip(fresh, "HD")->url().isEmpty());
    QCOMPARE(chip(fresh, "HD")->status(), 2);
    QVERIFY(part<QLabel>(chip(fresh, "HD"), "text")->styleSheet().contains(QStringLiteral("rgba(217, 217, 217, 1)")));
}

void TestFilterChips::hoverColours()
{
    QWidget page;
    filterWd wd(&page);
    wd.setFilters(fitReply(fitItem("4K", "FILTER_STATUS_SELECTED", "/a")));
    // The events are sent straight to the chips, so neither a shown window nor a real pointer is
    // needed.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    filterItemBtn *hd = chip(wd, "HD");
    QCoreApplication::sendEvent(hd, &enter);
    QVERIFY(hd->styleSheet().contains(QStringLiteral("rgba(83, 251, 213, 1)")));
    QVERIFY(part<QLabel>(hd, "text")->styleSheet().contains(AppColor::instance()->appButtonText()));
    QCoreApplication::sendEvent(hd, &leave);
    QVERIFY(hd->styleSheet().contains(QStringLiteral("rgba(241, 244, 248, 1)")));
    QVERIFY(part<QLabel>(hd, "text")->styleSheet().contains(QStringLiteral("rgba(92, 92, 92, 1)")));
    // A selected chip keeps its colours under the pointer.
    filterItemBtn *k4 = chip(wd, "4K");
    // Leave is the event that turns a normal chip back to grey, as seen above, so it is the one
    // that could wipe a selected chip's colours.
    QCoreApplication::sendEvent(k4, &leave);
    QVERIFY(k4->styleSheet().contains(QStringLiteral("rgba(83, 251, 213, 1)")));
}

void TestFilterChips::clicksReachTheSearchWorker_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expectedUrl");
    QTest::newRow("press on the chip") << "press" << "HD" << "https://www.youtube.com/results?sp=hd&type=All";
    QTest::newRow("right press") << "right" << "HD" << "https://www.youtube.com/results?sp=hd&type=All";
    QTest::newRow("close button") << "close" << "4K" << "https://www.youtube.com/results?sp=4k&type=All";
    // "This year" is not in the reply and so has no path; the click falls back to an address built
    // from the last search word, "cats".
    QTest::newRow("unnamed chip: plain search")
        << "press" << "This year" << "https://www.youtube.com/results?search_query=cats&type=All";
}

void TestFilterChips::clicksReachTheSearchWorker()
{
    QFETCH(QString, how);
    QFETCH(QString, label);
    QFETCH(QString, expectedUrl);
    Search::instance()->setSearchType(QStringLiteral("Videos"));
    // The spy exists before the search starts, so no result can slip by. Its count then tells the
    // stages apart: 1 after the plain search, 2 after the click, 3 after the reset.
    QSignalSpy results(Search::instance(), &Search::sSearchResult);
    Search::instance()->search(QStringLiteral("cats"), 1, QStringLiteral("Videos"));
    QTRY_COMPARE(results.count(), 1);

    QWidget page;
    page.resize(600, 400);
    filterWd wd(&page);
    wd.setFilters(fitReply(fitItem("4K", "FILTER_STATUS_SELECTED", "/results?sp=4k")
                           + "," + fitItem("HD", "", "/results?sp=hd")));
    page.show();
    wd.show();
    filterItemBtn *c = chip(wd, label);
    QSignalSpy clicked(c, &filterItemBtn::sClicked);
    QSignalSpy toSource(Search::instance(), &Search::sToSource);
    // Only a press is sent, with no release, so the chip must react to the press itself and to
    // either button. The close button gets a full click, since a QPushButton emits clicked on
    // release.
    if (how == QLatin1String("press"))
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(4, 4));
    else if (how == QLatin1String("right"))
        QTest::mousePress(c, Qt::RightButton, {}, QPoint(4, 4));
    else
        QTest::mouseClick(part<QPushButton>(c, "closeBtn"), Qt::LeftButton);
    // Exactly one signal: using the close button must not count as a press on the chip around it
    // as well.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(wd.isHidden());
    QCOMPARE(toSource.count(), 1);
    QCOMPARE(toSource.at(0).at(3).toBool(), true); // from a filter
    QTRY_COMPARE(results.count(), 2);
    QCOMPARE(results.at(1).at(6).toString(), expectedUrl);
    Search::instance()->searchWithFilter(1, QString()); // back to the plain search for the next row
    QTRY_COMPARE(results.count(), 3);
}

void TestFilterChips::pathSafety_data()
{
    // A path gets appended to the site's scheme and host, so the refused ones are those that could
    // change the host. After a host, "@" turns what stands before it into a user name, and
    // browsers read a backslash as a slash, which makes "/\" act like "//".
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("plain path") << "/results?sp=x" << 1;
    QTest::newRow("empty path") << "" << 1;
    QTest::newRow("other host") << "//evil.example/x" << 2;
    QTest::newRow("user part") << "@evil.example/x" << 2;
    QTest::newRow("backslash") << "/\\evil.example/x" << 2;
    QTest::newRow("absolute address") << "https://evil.example/x" << 2;
}

void TestFilterChips::pathSafety()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QWidget page;
    filterWd wd(&page);
    // Built as objects rather than with fitItem, because the backslash row needs proper JSON
    // escaping. There is no status key, so a chip with an accepted path stays normal.
    QJsonObject item{{"label", QJsonObject{{"simpleText", "HD"}}},
                     {"navigationEndpoint",
                      QJsonObject{{"commandMetadata", QJsonObject{{"webCommandMetadata", QJsonObject{{"url", path}}}}}}}};
    wd.updateFilterItem(item);
    filterItemBtn *hd = chip(wd, "HD");
    QCOMPARE(hd->status(), status);
    QCOMPARE(hd->isEnabled(), status == 1);
    // A refused path is dropped, not stored on the disabled chip.
    QCOMPARE(hd->url(), status == 1 ? path : QString());
}

void TestFilterChips::hidesOnLeaveAndFocusLoss()
{
    QWidget page;
    filterWd wd(&page);
    page.show();
    wd.show();
    QEvent leave(QEvent::Leave), enter(QEvent::Enter);
    QCoreApplication::sendEvent(&wd, &leave);
    QVERIFY(wd.isHidden());
    // The pop-up is hidden at this point, and the Enter event alone brings it back.
    QCoreApplication::sendEvent(&wd, &enter);
    QVERIFY(!wd.isHidden());
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&wd, &out);
    QVERIFY(wd.isHidden());
}

QTEST_MAIN(TestFilterChips)
#include "tst_filter_chips.moc"
