/*
 * Works a whole BatchPage through its widgets and checks the request it hands on, the checked
 * count, the select-all button and the thumbnails. A single handoff serves the whole run: while
 * m_capture is true it keeps the requests in m_requests, and endToEnd() turns that off to let them
 * reach DataManage and fetch real files from the local server. The helpers look widgets up by
 * object name and rows() follows the order of the list. Since setItems() replaces the rows, a row
 * pointer is good until the next call of it.
 */
#include "paste/BatchListInsItemWd.h"
#include "paste/BatchListItemWd.h"
#include "paste/BatchMidWd.h"
#include "paste/BatchPage.h"
#include "paste/BatchTitleWd.h"
#include "paste/PasteCommon.h"
#include "tests/engine/DownloadFixture.h"

#include "engine/DataManage.h"
#include "engine/Search.h"
#include "widgets/StdIconDropdown.h"

#include <QtTest>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// Builds one list entry in the form setItems() takes. The key download_info is left out altogether
// when info is empty, which is how an unparsed item looks here.
QJsonObject item(const QString &title, const QString &url, int bit = 0, bool parsed = false,
                 const QJsonObject &info = QJsonObject())
{
    QJsonObject o{{"title", title},        {"publishedAt", "2 days ago"}, {"thumbnail", QString()},
                  {"url", url},            {"duration", "03:10"},         {"viewCount", "12K"},
                  {"bit", bit},            {"isParsed", parsed}};
    if (!info.isEmpty())
        o.insert("download_info", info);
    return o;
}

// Asks the view for its row widgets afresh on each call, in model order, so the result is right
// after a reload too. An entry is null if the widget at that index is not a BatchListRow.
QList<BatchListRow *> rows(BatchPage &page)
{
    QList<BatchListRow *> out;
    auto *view = page.findChild<QListView *>(QStringLiteral("batchListView"));
    for (int i = 0; i < view->model()->rowCount(); ++i)
        out << qobject_cast<BatchListRow *>(view->indexWidget(view->model()->index(i, 0)));
    return out;
}

QString countText(BatchPage &page)
{
    return page.findChild<QLabel *>(QStringLiteral("batch_title_number_label"))->text();
}

} // namespace

class TestBatchPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void requestForFormat_data();
    void requestForFormat();
    void pictureMode();
    void selectAllAndSingleToggles();
    void reloadReplacesRows();
    void picturesGoToTheirRows();
    void endToEnd();

private:
    void download(BatchPage &page, int formatIndex = 0);

    TestServer m_server;
    // Requests caught by the handoff since the last init(), oldest first.
    QList<QJsonObject> m_requests;
    // True keeps requests in m_requests; false passes them on to the real download manager.
    bool m_capture = true;
};

void TestBatchPage::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    PasteCommon::Handoff handoff;
    handoff.batchDownload = [this](QJsonObject request, bool showBall) {
        // A failed check returns from the lambda alone: the request is then neither kept nor
        // passed on, and the test that sent it goes on.
        QVERIFY(showBall);
        if (m_capture)
            m_requests.append(request);
        else
            DataManage::instance()->batchDownload(request, showBall);
    };
    // The handoff holds this test object, so cleanupTestCase() replaces it with an empty one
    // before the object goes.
    PasteCommon::setHandoff(handoff);
}

void TestBatchPage::init()
{
    m_requests.clear();
    m_capture = true;
}

void TestBatchPage::cleanupTestCase()
{
    PasteCommon::setHandoff({});
}

// Chooses the format by its place in the list, 0 for MP3 and 1 for MP4, then clicks Download. The
// disk check is answered with yes beforehand, so the state of the real disk cannot bring up a
// warning.
void TestBatchPage::download(BatchPage &page, int formatIndex)
{
    auto *bar = page.findChild<BatchTitleWd *>();
    bar->setDiskCheck([](const QString &) { return true; });
    // Static, so the time goes on across calls and tests: the first call reads 1002000, the second
    // 1004000. Steps of 2000 ms keep two downloads on one page clear of the bar's one-second gate,
    // and the lambda needs no capture.
    static qint64 now = 1000000;
    now += 2000;
    bar->setClock([] { return now; });
    page.findChild<StdIconDropdown *>(QStringLiteral("fmtCombox"))->setCurrentIndex(formatIndex);
    page.findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
}

void TestBatchPage::requestForFormat_data()
{
    QTest::addColumn<int>("formatIndex");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("quality");
    // The format decides the type, extension and quality of every entry in these requests; the
    // quality is the first one listed for that format.
    QTest::newRow("MP3") << 0 << "music" << "mp3" << "320k";
    QTest::newRow("MP4") << 1 << "video" << "mp4" << "8640p";
}

void TestBatchPage::requestForFormat()
{
    QFETCH(int, formatIndex);
    QFETCH(QString, type);
    QFETCH(QString, ext);
    QFETCH(QString, quality);
    BatchPage page;
    page.setItems(QJsonArray{item("One", "https://sample.example/watch?v=1"),
                             item("Two", "https://sample.example/watch?v=2"), item("Bare", "https://x")});
    // The first row stays unchecked, so entry 0 of the request is row 1. A request that took all
    // rows, or counted from the wrong one, would show.
    rows(page).at(1)->setChecked(true);
    rows(page).at(2)->setChecked(true);
    download(page, formatIndex);
    QCOMPARE(m_requests.size(), 1);
    const QJsonArray entries = m_requests.first().value("url").toArray();
    QCOMPARE(entries.size(), 2);
    const QJsonObject e = entries.at(0).toObject();
    QCOMPARE(e.value("checkedTitle").toString(), QStringLiteral("Two"));
    QCOMPARE(e.value("checkedUrl").toString(), QStringLiteral("https://sample.example/watch?v=2"));
    QCOMPARE(e.value("checkedType").toString(), type);
    QCOMPARE(e.value("checkedExt").toString(), ext);
    QCOMPARE(e.value("checkedQuality").toString(), quality);
    // Made from the address up to the first "/" after the host, with favicon.ico added, so the
    // path and query of the watch page are dropped.
    QCOMPARE(e.value("checkedFavicon").toString(), QStringLiteral("https://sample.example/favicon.ico"));
    QCOMPARE(e.value("checkedDuration").toString(), QStringLiteral("03:10"));
    QCOMPARE(e.value("duration").toString(), QStringLiteral("03:10"));
    // The fallback is the opposite of the expected value here and in the next two checks, so a key
    // that is absent from the entry fails instead of passing as false or empty.
    QCOMPARE(e.value("needChangeLocation").toBool(true), false);
    QCOMPARE(e.value("checkedLocation").toString(QStringLiteral("x")), QString());
    QCOMPARE(e.value("checkedNeedSubtitles").toBool(true), false);
    // No "/" after the host: no favicon.
    QCOMPARE(entries.at(1).toObject().value("checkedFavicon").toString(QStringLiteral("x")), QString());

    // Nothing checked still hands over a request, with an empty list.
    rows(page).at(1)->setChecked(false);
    rows(page).at(2)->setChecked(false);
    download(page, formatIndex);
    QCOMPARE(m_requests.size(), 2);
    QVERIFY(m_requests.last().value("url").toArray().isEmpty());
}

void TestBatchPage::pictureMode()
{
    BatchPage page;
    // Switched on before the items are set, since the rows made by setItems() are checked below to
    // be of the picture kind.
    page.setInsMode(true);
    const QJsonObject images{{"images", QJsonArray{QJsonObject{{"url", "https://cdn.example/a.jpg"}},
                                                   QJsonObject{{"url", "https://cdn.example/b.jpg"}}}}};
    // In these items bit 4 marks a picture and bit 2 a video. The list covers a parsed picture, a
    // parsed video and a picture still to be parsed.
    page.setItems(QJsonArray{item("Parsed picture", "https://pics.example/p/1", 4, true, images),
                             item("Video post", "https://pics.example/p/2", 2, true,
                                  QJsonObject{{"videos", QJsonArray{QJsonObject{{"url", "https://cdn.example/v.mp4"}}}}}),
                             item("Unparsed picture", "https://pics.example/p/3", 4, false)});
    QVERIFY(qobject_cast<BatchListInsItemWd *>(rows(page).first()));
    page.findChild<BatchMidWd *>()->findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"))->click();
    download(page, 0);
    const QJsonArray entries = m_requests.first().value("url").toArray();
    QCOMPARE(entries.size(), 3);
    // Of the two parsed images the last, b.jpg, is the one sent. The bar stands on MP3, yet the
    // type is "image": in this mode the item decides and not the bar.
    QCOMPARE(entries.at(0).toObject().value("checkedUrl").toString(), QStringLiteral("https://cdn.example/b.jpg"));
    QCOMPARE(entries.at(0).toObject().value("checkedType").toString(), QStringLiteral("image"));
    QCOMPARE(entries.at(0).toObject().value("checkedExt").toString(), QStringLiteral("jpg"));
    // A video goes out with the address of its page, although its media address v.mp4 is already
    // known.
    QCOMPARE(entries.at(1).toObject().value("checkedUrl").toString(), QStringLiteral("https://pics.example/p/2"));
    QCOMPARE(entries.at(1).toObject().value("checkedType").toString(), QStringLiteral("video"));
    // The unparsed picture goes out with its page, for the batch worker.
    QCOMPARE(entries.at(2).toObject().value("checkedUrl").toString(), QStringLiteral("https://pics.example/p/3"));
    QCOMPARE(entries.at(2).toObject().value("checkedFavicon").toString(),
             QStringLiteral("https://pics.example/favicon.ico"));
}

void TestBatchPage::selectAllAndSingleToggles()
{
    BatchPage page;
    QJsonArray items;
    for (int i = 0; i < 5; ++i)
        items.append(item(QStringLiteral("Item %1").arg(i), QStringLiteral("https://sample.example/watch?v=%1").arg(i)));
    page.setItems(items);
    QCOMPARE(countText(page), QStringLiteral("(0/5)"));
    auto *all = page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"));
    QSignalSpy allToggled(page.findChild<BatchMidWd *>(), &BatchMidWd::sAllToggled);

    all->click();
    QCOMPARE(countText(page), QStringLiteral("(5/5)"));
    for (BatchListRow *row : rows(page))
        QVERIFY(row->isChecked());
    // Unchecking one row takes the mark off the select-all button but must leave the other four
    // rows checked; checking it again completes the set and brings the mark back.
    rows(page).at(2)->setChecked(false);
    QVERIFY(!all->isChecked());
    QCOMPARE(countText(page), QStringLiteral("(4/5)"));
    rows(page).at(2)->setChecked(true);
    QVERIFY(all->isChecked());
    QCOMPARE(countText(page), QStringLiteral("(5/5)"));
    QCOMPARE(allToggled.size(), 1); // the page's own changes are not reported
    // The button is checked again by now, so this click clears all rows.
    all->click();
    QCOMPARE(countText(page), QStringLiteral("(0/5)"));
    for (BatchListRow *row : rows(page))
        QVERIFY(!row->isChecked());
    rows(page).at(0)->setChecked(true);
    QCOMPARE(countText(page), QStringLiteral("(1/5)"));
    QVERIFY(!all->isChecked());
}

void TestBatchPage::reloadReplacesRows()
{
    BatchPage page;
    page.setItems(QJsonArray{item("A", "https://sample.example/a"), item("B", "https://sample.example/b")});
    page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"))->click();
    page.setItems(QJsonArray{item("C", "https://sample.example/c")});
    QCOMPARE(rows(page).size(), 1);
    QCOMPARE(rows(page).first()->getTitle(), QStringLiteral("C"));
    QVERIFY(!rows(page).first()->isChecked());
    QCOMPARE(countText(page), QStringLiteral("(0/1)"));
    // The button keeps its mark through the reload, while the new row starts unchecked and the
    // count starts at zero.
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"))->isChecked());
    page.setItems(QJsonArray());
    QCOMPARE(countText(page), QStringLiteral("(0/0)"));
}

void TestBatchPage::picturesGoToTheirRows()
{
    BatchPage page;
    page.setItems(QJsonArray{item("A", "https://sample.example/a"), item("B", "https://sample.example/b")});
    BatchListRow *a = rows(page).at(0);
    BatchListRow *b = rows(page).at(1);
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Search announces every image through this one signal, so both rows can hear it, and the
    // request id decides which of them takes the picture.
    emit Search::instance()->sUpdateImage(b->thumbnailRequestId(), red);
    auto *snapA = a->findChild<QLabel *>(QStringLiteral("batchItemSnapshot"));
    auto *snapB = b->findChild<QLabel *>(QStringLiteral("batchItemSnapshot"));
    // The wait on B comes first: once B has its picture the signal has been handled, and the check
    // that A is not red then says something.
    QTRY_COMPARE(snapB->pixmap(Qt::ReturnByValue).toImage().pixel(1, 1), QColor(Qt::red).rgb());
    QVERIFY(snapA->pixmap(Qt::ReturnByValue).toImage().pixel(1, 1) != QColor(Qt::red).rgb());
}

void TestBatchPage::endToEnd()
{
    m_capture = false;
    // Answers the remote parse requests for this test and is disconnected at the end.
    auto answers = DownloadFixture::answerRemoteParses(this);
    QJsonArray items;
    for (int i = 1; i <= 2; ++i) {
        const QString page = QStringLiteral("/bp/page%1").arg(i);
        const QString media = QStringLiteral("/bp/media%1.mp4").arg(i);
        m_server.setRoute(page, TestServer::Route::text(QStringLiteral("<html><head><title>Batch page %1</title></head>"
                                                                       "<body><video src=\"%2\"></video></body></html>")
                                                            .arg(i)
                                                            .arg(media)
                                                            .toUtf8(),
                                                        "text/html"));
        // The two files differ in size, 15000 and 30000 bytes, so a file saved under the other
        // item's name fails the size check below.
        m_server.setRoute(media, TestServer::Route::generated(15000 * i));
        items.append(item(QStringLiteral("Batch page %1").arg(i), m_server.url(page)));
    }
    // Attached before the click, so an item archived early is counted as well.
    QSignalSpy archived(DataManage::instance(), &DataManage::sArchivesLibraryItem);
    BatchPage page;
    page.setItems(items);
    page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"))->click();
    download(page, 1);
    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 2, 20000);
    for (int i = 1; i <= 2; ++i) {
        // The file is named after the item's title and lands in the video folder, which is why the
        // titles above are plain enough to serve as file names.
        const QString file = DownloadFixture::downloadFolder() + QStringLiteral("video/Batch page %1.mp4").arg(i);
        QCOMPARE(QFileInfo(file).size(), qint64(15000 * i));
    }
    disconnect(answers);
}

QTEST_MAIN(TestBatchPage)
#include "tst_batch_page.moc"
