/*
 * Takes a search result row from a fed parse reply to the download request it builds, and in two
 * cases through the Download slot itself. Most cases get a row from makeRow, tick a format with
 * check and read downloadChoice(); the disk warning and download folder cases call
 * onSearchItemQualityDownloadBtnClicked() and watch the signals it causes. The cases share one
 * list, which owns the rows, and one local server that has to run before the download fixture is
 * set up. Settings written to Config stay as a case left them, because cleanup resets just the
 * test overrides and the rows.
 */
#include "tests/search/RowPanelSupport.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/BatchTurn.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/SoundProbe.h"

#include "app/AppInfo.h"
#include "app/Pages.h"
#include "dialogs/DiskSpaceCheck.h"
#include "engine/DataManage.h"
#include "search/SearchListItemQualityWd.h"
#include "store/Config.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace RowPanelTest;

// The request that the format panel's Download builds from the row's
// choices, the mp3 fallback that becomes a quick download, and the disk
// warning that can stop the download.
class TestSearchRowDownload : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once first, cleanup after each case and cleanupTestCase once at
    // the end. The other slots are the cases and run in the order declared here.
    void initTestCase();
    void cleanup();
    void audioRowWithChosenTrack();
    void videoRowWithoutSound();
    void imageRow();
    void mp3FallbackBecomesQuickDownload();
    void acceptedDiskWarningSendsNothing();
    void chosenFormatLandsInTheDownloadFolder();
    void cleanupTestCase();

private:
    SearchListItemWd *makeRow(const QString &reply);
    // Parent of the rows the cases create, which is how cleanup finds them.
    QListWidget m_list;
    TestServer m_server;
};

// The server is started first because the fixture's setUp receives it. A failed check returns at
// once, and Qt Test then runs none of the cases.
void TestSearchRowDownload::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    QVERIFY(answerSearchesLocally());
}

void TestSearchRowDownload::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

// Runs after a failed case too, so a check that returns early cannot carry its overrides or rows
// into the next case.
void TestSearchRowDownload::cleanup()
{
    // The probe of acceptedDiskWarningSendsNothing refers to a local list of that case, so it must
    // be gone once the case has returned.
    setDiskSpaceProbeForTest({});
    AppInfo::instance()->setUseMP4ForTest(-1);
    // findChildren returns a list of its own, so deleting the rows does not disturb the walk over
    // them.
    qDeleteAll(m_list.findChildren<SearchListItemWd *>());
}

// Gives back a row that has already taken the reply, with fixed values that
// audioRowWithChosenTrack looks for in the request: the size text "4096" comes out as the number
// 4096, for example. The list owns the row and cleanup deletes it, so callers must not.
SearchListItemWd *TestSearchRowDownload::makeRow(const QString &reply)
{
    auto *row = new SearchListItemWd(1, new QListWidgetItem(&m_list), nullptr, &m_list);
    row->setTitle(QStringLiteral("A title"));
    row->setUrl(QStringLiteral("https://example.com/watch?v=1"));
    row->setFileSize(QStringLiteral("4096"));
    row->setDuration(QStringLiteral("03:10"), false);
    feed(*row, reply);
    return row;
}

namespace {

// Ticks the format whose quality text equals the argument exactly, so "720p" matches but "720"
// does not. With no match nothing changes and nothing is reported. setChecked emits toggled but
// not clicked, so a case that needs the clicked signal has to call click() itself.
void check(SearchListItemWd *row, const QString &quality)
{
    for (QAbstractButton *b : row->formatGroup()->buttons()) {
        auto *format = qobject_cast<SearchListItemQualityWd *>(b->parentWidget());
        if (format->getQuality() == quality)
            b->setChecked(true);
    }
}

} // namespace

// Two m4a entries of equal quality differ in track name and link, so the track combo decides which
// link is sent. Choosing the second track must yield the t2 link with its query intact.
void TestSearchRowDownload::audioRowWithChosenTrack()
{
    // Cleared before the row is fed, so a preference stored earlier cannot influence the track
    // combo.
    Config::instance()->setSearchAudioTrackLanguage(QString());
    SearchListItemWd *row =
        makeRow(reply({audio("m4a", "128k", "https://cdn/t1?sig=1", "English original"),
                       audio("m4a", "128k", "https://cdn/t2?sig=2", "French")},
                      {}, {}, {}, QJsonObject{{"album", "B"}}));
    // The combo keeps the reply's order: index 0 is "English original" and index 1 is "French".
    row->detailForm()->audioTrackCombo->setCurrentIndex(1);
    const SearchListItemWd::DownloadChoice choice = row->downloadChoice();
    QVERIFY(!choice.quickDownload);
    const QJsonObject r = choice.request;
    QCOMPARE(r.value("name").toString(), QStringLiteral("A title"));
    QCOMPARE(r.value("duration").toString(), QStringLiteral("03:10"));
    // toString() also gives an empty string for a missing key, so this holds whether the key is
    // empty or absent.
    QCOMPARE(r.value("saveLocation").toString(), QString());
    QCOMPARE(r.value("totalSize").toInt(), 4096);
    QCOMPARE(r.value("subtitles").toString(), QString());
    QCOMPARE(r.value("downloadUrl").toString(), QStringLiteral("https://example.com/watch?v=1"));
    QCOMPARE(r.value("ext").toString(), QStringLiteral("m4a"));
    const QJsonObject info = r.value("downloadInfo").toObject();
    // The value differs by the kind of format: 1 here, 3 in videoRowWithoutSound and 4 in
    // imageRow.
    QCOMPARE(info.value("bit").toInt(), 1);
    QCOMPARE(info.value("audio").toObject().value("link").toString(), QStringLiteral("https://cdn/t2?sig=2"));
    QCOMPARE(info.value("audio").toObject().value("quality").toInt(), 128);
    QVERIFY(!info.contains("video"));
    QCOMPARE(info.value("meta").toObject().value("album").toString(), QStringLiteral("B"));
}

// A video without sound takes its audio from its own separate link "sep", not from the mp3 entry
// "a" of the same reply. The text "720p" becomes 720, while the separate sound is sent with
// quality 0.
void TestSearchRowDownload::videoRowWithoutSound()
{
    SearchListItemWd *row = makeRow(reply({audio("mp3", "128k", "a")},
                                          {video("mp4", "720p", "v", false, "sep", {"b1", "b2"})}));
    // Ticked explicitly so the case does not rest on which format the row checks by default.
    check(row, QStringLiteral("720p"));
    const QJsonObject r = row->downloadChoice().request;
    QCOMPARE(r.value("ext").toString(), QStringLiteral("mp4"));
    const QJsonObject info = r.value("downloadInfo").toObject();
    QCOMPARE(info.value("bit").toInt(), 3);
    const QJsonObject v = info.value("video").toObject();
    QCOMPARE(v.value("link").toString(), QStringLiteral("v"));
    QCOMPARE(v.value("quality").toInt(), 720);
    // The backup links are joined with a double quote, a character that a valid URL holds only in
    // escaped form, so the parts can be told apart again.
    QCOMPARE(v.value("bkUrls").toString(), QStringLiteral("b1\"b2"));
    QCOMPARE(info.value("audio").toObject().value("link").toString(), QStringLiteral("sep"));
    QCOMPARE(info.value("audio").toObject().value("quality").toInt(), 0);
    QCOMPARE(info.value("meta").toObject(), QJsonObject());
}

// The format row is made by hand and added to the row's button group, where downloadChoice() must
// pick it up. The link sent is the one set on that format row, not the "i" from the reply.
void TestSearchRowDownload::imageRow()
{
    SearchListItemWd *row = makeRow(reply({}, {}, {}, {QJsonObject{{"url", "i"}}}));
    // An image format row of the panel.
    auto *picture = new SearchListItemQualityWd(row);
    picture->setExt(QStringLiteral("jpg"));
    // The 4 and the "1200" given here are expected back in the request as bit 4 and the number
    // 1200.
    picture->setQuality(4, false, QStringLiteral("1200"));
    picture->setUrl(QStringLiteral("https://cdn/p.jpg"));
    row->formatGroup()->addButton(picture->getButton());
    picture->getButton()->setChecked(true);
    const QJsonObject r = row->downloadChoice().request;
    QCOMPARE(r.value("ext").toString(), QStringLiteral("jpg"));
    const QJsonObject info = r.value("downloadInfo").toObject();
    QCOMPARE(info.value("bit").toInt(), 4);
    QCOMPARE(info.value("image").toObject().value("link").toString(), QStringLiteral("https://cdn/p.jpg"));
    QCOMPARE(info.value("image").toObject().value("quality").toInt(), 1200);
}

// With no audio entries the row offers mp3 at 320k and 128k made from the video. Such a choice
// sets quickDownload and carries its bit rate as a number, first 320 by default and then 128;
// ticking the real 1080p format clears the flag.
void TestSearchRowDownload::mp3FallbackBecomesQuickDownload()
{
    SearchListItemWd *row = makeRow(reply({}, {video("mp4", "1080p", "v")}));
    const SearchListItemWd::DownloadChoice first = row->downloadChoice();
    QVERIFY(first.quickDownload);
    QCOMPARE(first.quality, 320);
    check(row, QStringLiteral("128k"));
    QCOMPARE(row->downloadChoice().quality, 128);
    check(row, QStringLiteral("1080p"));
    QVERIFY(!row->downloadChoice().quickDownload);
}

// The probe reports too little space, the slot opens a modal warning, and its OK button must lead
// to the settings page with no library item inserted.
void TestSearchRowDownload::acceptedDiskWarningSendsNothing()
{
    const QJsonArray subs{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s-en"}}};
    SearchListItemWd *row = makeRow(reply({audio("mp3", "128k", "a")}, {}, subs));
    // Set explicitly, since a stored "never show" could keep the dialog from opening.
    Config::instance()->setDiskFullNeverShow(false);
    // A marker written after the row was fed: if it is unchanged at the end, the stopped download
    // did not store the row's subtitle choice.
    Config::instance()->setSearchSubtitleLanguage(QStringLiteral("kept"));
    QStringList probed;
    setDiskSpaceProbeForTest([&](const QString &folder) {
        probed << folder;
        return false;
    });
    QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
    QSignalSpy inserted(DataManage::instance(), &DataManage::sInsertLibraryItem);
    bool clicked = false;
    // The slot blocks in the dialog's own event loop, so the click is queued beforehand and runs
    // inside that loop. A failed check leaves only this lambda, which is why clicked is tested
    // after the slot returns.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 5000);
        auto *ok = QApplication::activeModalWidget()->findChild<QPushButton *>(QStringLiteral("okBtn"));
        QVERIFY(ok);
        ok->click();
        clicked = true;
    });
    row->onSearchItemQualityDownloadBtnClicked();
    QVERIFY(clicked);
    // Comparing the whole list proves that the probe ran exactly once and for the current storage
    // location.
    QCOMPARE(probed, QStringList{StoragePath::instance()->currentLocation(false)});
    QCOMPARE(settings.count(), 1);
    // Checked before the count, so that zero is not read while the batch worker may still be busy.
    QVERIFY(batchWorkerIdle());
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QStringLiteral("kept"));
}

// The engine parses a page of the local server whose video has two
// sources; the chosen one is downloaded into the download folder.
void TestSearchRowDownload::chosenFormatLandsInTheDownloadFolder()
{
    // The two bodies differ in size, 65536 and 16384 bytes, so the size of the new file tells
    // which source was fetched.
    const QByteArray large(64 * 1024, 'L');
    const QByteArray small(16 * 1024, 's');
    m_server.setRoute(QStringLiteral("/media/a720.mp4"), TestServer::Route::text(large, "video/mp4"));
    m_server.setRoute(QStringLiteral("/media/b360.mp4"), TestServer::Route::text(small, "video/mp4"));
    m_server.setRoute(QStringLiteral("/watch/two"),
                      TestServer::Route::text("<html><head><title>Two sources</title></head><body><video>"
                                              "<source src=\"/media/a720.mp4\" size=\"720\">"
                                              "<source src=\"/media/b360.mp4?sig=secret\" size=\"360\"></video></body></html>",
                                              "text/html"));
    // Reports enough space whatever the machine has free, so no warning dialog blocks the slot.
    setDiskSpaceProbeForTest([](const QString &) { return true; });
    const QString page = m_server.url(QStringLiteral("/watch/two"));
    // The spy exists before the request is made, so the reply cannot slip by. Its arguments are
    // the request id, the HTTP code and the reply text.
    QueuedSpy parsed(Zarovudoridera::instance(), &Zarovudoridera::sParseUtubedlUrl);
    const int id = Zarovudoridera::instance()->parseUtubedlUrl(page, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!parsed.isEmpty() && parsed.last().at(0).toInt() == id, 10000);
    QCOMPARE(parsed.last().at(1).toInt(), 200);
    // The query must survive the parse, otherwise its absence from the log further down would
    // prove nothing.
    QVERIFY(parsed.last().at(2).toString().contains(QLatin1String("sig=secret")));

    // Built without makeRow because the row needs the served page's address, which the repeat
    // lookup below uses as its key.
    auto *row = new SearchListItemWd(1, new QListWidgetItem(&m_list), nullptr, &m_list);
    row->setTitle(QStringLiteral("Two sources"));
    row->setUrl(page);
    feed(*row, parsed.last().at(2).toString());
    QVERIFY(row->formatsLoaded());
    check(row, QStringLiteral("360p"));
    const QString folder = DownloadFixture::downloadFolder();
    // Taken before the download starts, so that files already in the folder are not mistaken for
    // the new one.
    const QMap<QString, qint64> before = DownloadFixture::filesBelow(folder);
    // The log keeps the request without the links' signed queries.
    static QStringList logged;
    // The handler has to be a plain function pointer, so its lambda captures nothing and writes to
    // a static list. That list outlives the case and is emptied first.
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("[downloadInfo]")))
            logged << m;
    });
    LibraryItemPtr item;
    // The item has to arrive while the slot runs, because the connection is cut right after it.
    auto c = connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
                     [&](LibraryItemPtr i) { item = i; });
    row->onSearchItemQualityDownloadBtnClicked();
    disconnect(c);
    // Restored before the checks, since a failing one returns and would leave the handler
    // installed.
    qInstallMessageHandler(previous);
    QVERIFY(item);
    QCOMPARE(logged.size(), 1);
    QVERIFY(logged.first().contains(QLatin1String("/media/b360.mp4")));
    QVERIFY(!logged.first().contains(QLatin1String("secret")));
    QTRY_VERIFY_WITH_TIMEOUT(DownloadFixture::hasNewFile(folder, before, small.size()), 15000);
    QCOMPARE(downloadsOf(m_server, QStringLiteral("/media/a720.mp4")), 0);

    // The "downloaded" badge of another row of the page follows its
    // checked format: the mp3 default is new, the video kind is not.
    // The finished files' list registers what it holds as the library does.
    DataManage::instance()->addRepeatItem(item);
    // Polled, as the entry may appear only after the call above has returned.
    QTRY_VERIFY(DataManage::instance()->isRepeatDownload(page, QStringLiteral("mp4")));
    auto *again = new SearchListItemWd(1, new QListWidgetItem(&m_list), nullptr, &m_list);
    again->setUrl(page);
    feed(*again, parsed.last().at(2).toString());
    QVERIFY(again->repeatBadge() && again->repeatBadge()->isHidden());
    // The loop keeps the last type 2 row. Either source would do, since both are mp4 and the
    // lookup goes by page and extension.
    QAbstractButton *video = nullptr;
    for (QAbstractButton *b : again->formatGroup()->buttons())
        if (qobject_cast<SearchListItemQualityWd *>(b->parentWidget())->getType() == 2)
            video = b;
    QVERIFY(video);
    video->click();
    QVERIFY(!again->repeatBadge()->isHidden());
    // The page's format change reads the checked row, not the page's format.
    again->onUpdateRepeatDownTag(QStringLiteral("mp3"));
    QVERIFY(!again->repeatBadge()->isHidden());
    // In batch mode the format passed in decides: mp3 of this page is not registered, so the same
    // call that left the badge visible now hides it.
    again->setBatchMode(true);
    again->onUpdateRepeatDownTag(QStringLiteral("mp3"));
    QVERIFY(again->repeatBadge()->isHidden());
}

QTEST_MAIN(TestSearchRowDownload)
#include "tst_search_row_download.moc"
