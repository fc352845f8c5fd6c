// The native window's search dispatch: the text normalised, the source and
// type chosen by address or brand, the playlist question for a clip of a
// list, the engine's history without the playlist marker, the analytics
// events, and the suggestion drop-down under the title bar's search edit.
#include "tests/engine/DownloadFixture.h"
#include "tests/native/NativeWindowFixture.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/WebTestMain.h"
#include "tests/support/WindowActivation.h"

#include "app/AppInfo.h"
#include "engine/Search.h"
#include "native/MainMidWidget.h"
#include "native/MainTitleWd.h"
#include "paste/PlaylistBox.h"
#include "search/SearchMusicHistoryList.h"
#include "widgets/FocusLineEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kClip = QStringLiteral("https://sample.example/watch?v=7&list=PL7");

// The engine's saved search history, newest first as the engine keeps it.
QStringList engineHistory()
{
    // The spy is connected before the question is put, so the answer can't slip past. The id
    // returned by associateHistory() then picks this answer out, since the window puts history
    // questions to the same engine instance too.
    Zarovudoridera *engine = Zarovudoridera::instance();
    QueuedSpy answer(engine, &Zarovudoridera::sAssociateHistory);
    const int id = engine->associateHistory();
    // Answers to other requests may still be on their way.
    QString json;
    const bool answered = QTest::qWaitFor(
        [&] {
            // Each poll scans the whole spy again from the start, because the matching answer may
            // stand behind answers to other ids.
            for (const QList<QVariant> &a : qAsConst(answer)) {
                if (a.at(0).toInt() == id) {
                    json = a.at(1).toString();
                    return true;
                }
            }
            return false;
        },
        5000);
    // A timeout gives a list with one marker entry, which can't be mistaken for an empty history
    // and shows up by name in a failed comparison.
    if (!answered)
        return {QStringLiteral("<no answer>")};
    QStringList items;
    // Text that is not a JSON array gives an empty array here, and so an empty list.
    for (const QJsonValue &value : QJsonDocument::fromJson(json.toUtf8()).array())
        items << value.toString();
    return items;
}

} // namespace

// Runs every case against one window, one engine and one local server, all built once in
// initTestCase(). The search source, the engine's history and the server's event log therefore
// carry over from row to row, and the cases compare with values read just before the search
// instead of assuming a fresh start. Searches are started by calling the window's own slot and
// observed through the signals of Search. Most data comes from the _data() slots, and init()
// resets the brand and the drop-down before each row.
class TestNativeSearchDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sourceTable_data();
    void sourceTable();
    void dispatch_data();
    void dispatch();
    void playlistQuestion_data();
    void playlistQuestion();
    void blankTextSearchesNothing();
    void suggestions();

private:
    TestServer m_server;
    std::unique_ptr<MakerStandIn> m_standIn;
    // Held by pointer because the window may only be built once the server and the fixtures are
    // ready, which is later than the construction of this object.
    std::unique_ptr<MainWindow> m_window;
};

void TestNativeSearchDispatch::initTestCase()
{
    // The order matters: the fixtures are given the running server, and the window comes after
    // them so that it starts in the prepared environment. Activation is needed for the focus
    // checks in suggestions().
    QVERIFY(m_server.start());
    QVERIFY(NativeWindowFixture::setUp(m_server, m_standIn));
    QVERIFY(DownloadFixture::setUpAnalytics(m_server));
    m_window = std::make_unique<MainWindow>();
    QVERIFY(activateForTest(m_window.get()));
}

void TestNativeSearchDispatch::init()
{
    // Qt Test calls this before every data row, so a brand set by one row, such as "Nimbrel",
    // can't decide the source of the next.
    AppInfo::instance()->setAppNameForTest(QString());
    m_window->onShowAssociate(false);
}

void TestNativeSearchDispatch::cleanupTestCase()
{
    m_window.reset();
    AppInfo::instance()->setAppNameForTest(QString());
}

void TestNativeSearchDispatch::sourceTable_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("site");

    QTest::newRow("YouTube") << "https://www.youtube.com/watch?v=1" << 1;
    QTest::newRow("short link") << "https://youtu.be/1" << 1;
    QTest::newRow("YouTube Music") << "https://music.youtube.com/watch?v=1" << 1;
    QTest::newRow("4shared") << "https://www.4shared.com/mp3/x" << 2;
    QTest::newRow("Internet Archive") << "https://archive.org/details/x" << 3;
    QTest::newRow("SoundCloud") << "https://soundcloud.com/a/b" << 4;
    QTest::newRow("Jamendo") << "https://www.jamendo.com/track/1" << 5;
    QTest::newRow("Instagram") << "https://www.instagram.com/p/1/" << 6;
    QTest::newRow("TikTok") << "https://www.tiktok.com/@a/video/1" << 7;
    QTest::newRow("Pornhub") << "https://www.pornhub.com/view_video.php?viewkey=1" << 8;
    QTest::newRow("XVideos") << "https://www.xvideos.com/video1/x" << 8;
    QTest::newRow("xHamster") << "https://xhamster.com/videos/x" << 8;
    QTest::newRow("XNXX with its web host") << "https://www.xnxx.com/video-1/x" << 8;
    QTest::newRow("XNXX without it") << "https://xnxx.com/video-1/x" << 0;
    QTest::newRow("YouPorn") << "https://www.youporn.com/watch/1/" << 8;
    QTest::newRow("RedTube") << "https://www.redtube.com/1" << 8;
    // The whole address is searched, not just its host: "youtube.com" in the query is enough, and
    // its row is tried before the TikTok one, so the answer is 1 and not 7.
    QTest::newRow("first row wins") << "https://www.tiktok.com/@a/video/1?from=youtube.com" << 1;
    QTest::newRow("capitals do not match") << "https://www.YouTube.com/watch?v=1" << 0;
    QTest::newRow("none") << "https://video.example/1" << 0;
}

void TestNativeSearchDispatch::sourceTable()
{
    QFETCH(QString, url);
    QFETCH(int, site);
    QCOMPARE(MainWindow::siteTypeOfUrl(url), site);
}

void TestNativeSearchDispatch::dispatch_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("type"); // "home": the home page's type
    // Events that must each reach the server exactly once more than before the search.
    QTest::addColumn<QStringList>("events");

    const QStringList url{"search_url"};
    QTest::newRow("short link") << QString() << "https://youtu.be/abc123"
                                << "https://youtube.com/watch?v=abc123" << 1 << "Videos" << url;
    // The short link's own "?" has to become "&", because "?v=abc123" already opens the query:
    // "abc123?si=XY&t=5" turns into "watch?v=abc123&si=XY&t=5".
    QTest::newRow("short link with its own query")
        << QString() << "https://youtu.be/abc123?si=XY&t=5" << "https://youtube.com/watch?v=abc123&si=XY&t=5" << 1
        << "Videos" << url;
    // A host outside the table gives source 0, yet the text still counts as an address: the type
    // is "Videos" and the event is search_url.
    QTest::newRow("address, blanks encoded") << QString() << "https://video.example/a b"
                                             << "https://video.example/a%20b" << 0 << "Videos" << url;
    QTest::newRow("Instagram address") << QString() << "https://www.instagram.com/p/1/"
                                       << "https://www.instagram.com/p/1/" << 6 << "Videos"
                                       << QStringList{"search_ins"};
    // A keyword has no address to judge by, so the brand decides the source: 1 by default, 7 for
    // Wexalo and 8 for Nimbrel. The event's suffix does not follow the number one to one, as
    // Nimbrel reports YT as well.
    QTest::newRow("keyword") << QString() << "cats" << "cats" << 1 << "home"
                             << QStringList{"search_keywords", "search_keywords_YT_Videos"};
    QTest::newRow("keyword, Wexalo") << "Wexalo" << "cats" << "cats" << 7 << "home"
                                     << QStringList{"search_keywords", "search_keywords_TT_Videos"};
    QTest::newRow("keyword, Nimbrel") << "Nimbrel" << "cats" << "cats" << 8 << "home"
                                      << QStringList{"search_keywords", "search_keywords_YT_Videos"};
}

void TestNativeSearchDispatch::dispatch()
{
    QFETCH(QString, brand);
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(int, site);
    QFETCH(QString, type);
    QFETCH(QStringList, events);

    AppInfo::instance()->setAppNameForTest(brand);
    // Read before the search, so that the expected type can't be a product of the dispatch under
    // test.
    const QString expectedType = type == QLatin1String("home") ? m_window->pageHost()->homeSearchType() : type;
    QVERIFY(!expectedType.isEmpty());
    // Several rows send the same event and the server's log is not cleared between them, so only
    // the increase can be checked.
    QMap<QString, int> before;
    for (const QString &event : qAsConst(events))
        before[event] = DownloadFixture::analyticsEventCount(m_server, event);

    Search *search = Search::instance();
    // sClearAllList carries the source being left, not the new one, so it has to be noted before
    // the dispatch changes it.
    const int previousSite = search->getSiteType();
    QSignalSpy cleared(search, &Search::sClearAllList);
    QSignalSpy changed(search, &Search::sChangeSearchType);
    QSignalSpy keyword(search, &Search::sSearchKeyword);
    // Switched on beforehand so that the check below proves the dispatch switches it off.
    search->setAutoLoading(true);
    m_window->onSearchKeyword(text);

    QCOMPARE(cleared.size(), 1);
    QCOMPARE(cleared.first().at(0).toInt(), previousSite);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toInt(), site);
    QCOMPARE(changed.first().at(1).toString(), expectedType);
    // The search page may first re-run the previous keyword on the new
    // source's empty list; the dispatch's own search comes last.
    QVERIFY(!keyword.isEmpty());
    QCOMPARE(keyword.last().at(0).toString(), query);
    QCOMPARE(search->getSiteType(), site);
    QVERIFY(!search->isAutoLoading());
    // The page host shows the result pages.
    QCOMPARE(m_window->pageHost()->searchMode(), 1);
    QVERIFY(m_window->pageHost()->findChild<QWidget *>(QStringLiteral("mid_search_page"))->isVisible());
    // Events travel to the server over the network and arrive after the call has returned, hence
    // the retrying comparison, unlike the signals above.
    for (const QString &event : qAsConst(events))
        QTRY_COMPARE(DownloadFixture::analyticsEventCount(m_server, event), before[event] + 1);
    // The history keeps the normalised text.
    QCOMPARE(engineHistory().value(0), query);
}

void TestNativeSearchDispatch::playlistQuestion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button"); // empty: no question expected
    QTest::addColumn<QString>("query");

    QTest::newRow("whole playlist") << kClip << "showPlaylistBtn" << kClip + QStringLiteral("&QuorvaneList=1");
    QTest::newRow("only the clip") << kClip << "showClipBtn" << kClip;
    // The marker in the text already answers the question, so no dialog may open. The marker stays
    // in the query.
    QTest::newRow("already marked") << kClip + QStringLiteral("&QuorvaneList=1") << QString()
                                    << kClip + QStringLiteral("&QuorvaneList=1");
}

void TestNativeSearchDispatch::playlistQuestion()
{
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, query);

    QSignalSpy keyword(Search::instance(), &Search::sSearchKeyword);
    QStringList asked;
    // The question is modal and holds up onSearchKeyword(), so its answerer must exist before the
    // call. It records the class of every dialog it meets, and closes one without the wanted
    // button so that the test can go on.
    ModalAutoAnswer reply([&](QWidget *modal) {
        asked << QString::fromLatin1(modal->metaObject()->className());
        if (auto *choice = modal->findChild<QPushButton *>(button))
            choice->click();
        else
            modal->close();
    });
    m_window->onSearchKeyword(text);
    QCOMPARE(asked, button.isEmpty() ? QStringList() : QStringList{"PlaylistBox"});
    // The search page may first re-run the previous keyword on the new
    // source's empty list; the dispatch's own search comes last.
    QVERIFY(!keyword.isEmpty());
    QCOMPARE(keyword.last().at(0).toString(), query);
    // The history keeps the address the user gave, without the marker.
    const QStringList history = engineHistory();
    // The same for all three rows, including the one whose text came in with the marker.
    QCOMPARE(history.value(0), kClip);
    for (const QString &entry : history)
        QVERIFY2(!entry.contains(QLatin1String("QuorvaneList")), qPrintable(entry));
}

void TestNativeSearchDispatch::blankTextSearchesNothing()
{
    QSignalSpy keyword(Search::instance(), &Search::sSearchKeyword);
    QSignalSpy changed(Search::instance(), &Search::sChangeSearchType);
    // Compared as a whole afterwards, so a blank entry, a lost one or a changed order would all
    // show.
    const QStringList before = engineHistory();
    m_window->onSearchKeyword(QString());
    m_window->onSearchKeyword(QStringLiteral("   "));
    QCOMPARE(keyword.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(engineHistory(), before);
}

void TestNativeSearchDispatch::suggestions()
{
    MainWindow &window = *m_window;
    FocusLineEdit *edit = window.titleBar()->searchEdit();
    SearchMusicHistoryList *list = window.historyList();
    QListWidget *rows = list->listWidget();
    // The playlist questions took the activation.
    QVERIFY(activateForTest(&window));

    // Without the focus on the search edit, suggestions are dropped.
    edit->clearFocus();
    QTRY_VERIFY(!edit->hasFocus());
    window.onShowAssociate(false);
    edit->setText(QStringLiteral("ca"));
    // The answer is handed straight to the window's slot with a made-up id, so the outcome does
    // not depend on the engine's own suggestions.
    window.onAssociate(1, QStringLiteral(R"(["cat","car"])"));
    QVERIFY(!list->isVisible());

    // Connected after the window, which hears of an answer first.
    QueuedSpy histories(Zarovudoridera::instance(), &Zarovudoridera::sAssociateHistory);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // The edit asked for the history on taking the focus; let its answer
    // come and go before the cases below.
    QTRY_VERIFY(!histories.isEmpty());
    // Closes the drop-down that the history answer may have opened; otherwise the visibility check
    // below could pass without the suggestions.
    window.onShowAssociate(false);
    edit->setText(QStringLiteral("ca"));

    window.onAssociate(1, QStringLiteral(R"(["cat","car"])"));
    QVERIFY(list->isVisible());
    QCOMPARE(rows->count(), 2);
    // The drop-down is placed in window coordinates. bottomLeft() is the edit's last pixel row, so
    // with an edit covering rows 10 to 39 the list starts at row 44.
    const QPoint below = window.mapFromGlobal(edit->mapToGlobal(edit->rect().bottomLeft())) + QPoint(0, 5);
    QCOMPARE(list->pos(), below);
    QCOMPARE(list->width(), edit->width());

    // A second batch refreshes the rows in place.
    list->move(below + QPoint(7, 3));
    window.onAssociate(2, QStringLiteral(R"(["cat","car","cab"])"));
    QCOMPARE(rows->count(), 3);
    QCOMPARE(list->pos(), below + QPoint(7, 3));

    // Not an array, or an empty one: the drop-down stays as it is.
    window.onAssociate(3, QStringLiteral("{\"cat\":1}"));
    window.onAssociate(4, QStringLiteral("[]"));
    QCOMPARE(rows->count(), 3);
    QVERIFY(list->isVisible());

    // With the edit blank only the history shows.
    window.onShowAssociate(false);
    // Blanks count as no text, so late suggestions are dropped although the edit has the focus,
    // while a history answer still opens the list.
    edit->setText(QStringLiteral("  "));
    window.onAssociate(5, QStringLiteral(R"(["cat"])"));
    QVERIFY(!list->isVisible());
    window.onAssociateHistory(6, QStringLiteral(R"(["dogs","birds"])"));
    QVERIFY(list->isVisible());
    QCOMPARE(rows->count(), 2);

    // A chosen row searches and closes the drop-down.
    QSignalSpy keyword(Search::instance(), &Search::sSearchKeyword);
    // Emitting the list's own signal stands in for a click on a row. The chosen text must also end
    // up in the edit, replacing the blanks.
    emit list->sSearchText(QStringLiteral("dogs"));
    QVERIFY(!keyword.isEmpty());
    QCOMPARE(keyword.last().at(0).toString(), QStringLiteral("dogs"));
    QVERIFY(!list->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("dogs"));
}

VELKORA_WEB_TEST_MAIN(TestNativeSearchDispatch)
#include "tst_native_search_dispatch.moc"
