/*
 * Exercises a photo or clip result row without a search page: what it displays, how tall it is,
 * how it loads its thumbnail and what it asks of the download engine. Rows are fed through their
 * setters and then clicked by calling their slots, while a local server or files placed in the
 * snapshot folder supply the pictures. Much of the work ends outside the call that began it, so
 * the tests wait for its result before they compare. The photo saving tests also follow the empty
 * files that reserve a name on disk, and these records are shared by the whole process, so the
 * order of the tests matters there.
 */
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "pictures/PictureLoader.h"
#include "app/StoragePath.h"
#include "search/ListItemPrivateData.h"
#include "search/PhotoPlaceholders.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchListItemQualityWd.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "engine/Zarovudoridera.h"
#include "search/SearchRowHooks.h"
#include "store/Config.h"
#include "store/LibraryItem.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/MakerStandIn.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/RecordingActions.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/TestServer.h"
#include "widgets/ButtonV2.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QScrollArea>
#include <QStackedWidget>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

// The photo result row: its number, kinds, thumbnail canvas, format list,
// preview markup and its sizes in list and batch mode.
class TestSearchPhotoRow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls a slot named with _data first and then runs the test of the same name once for
    // each row of that table.
    void index_data();
    void index();
    void kinds();
    void thumbnail_data();
    void thumbnail();
    void otherImageIdChangesNothing();
    void playOpensOnlyAPicture_data();
    void playOpensOnlyAPicture();
    void formatList_data();
    void formatList();
    void player_data();
    void player();
    void standInServesProxiedPictures();
    void batchMode();
    void languageBeforeDetail();
    void quickButtonFollowsSetting();
    void titleIsPlainText();
    void namedPicturesLoad();
    void photoNames_data();
    void photoNames();
    // Qt Test runs the slots in the order of their declaration. The names this test leaves
    // reserved are swept away at the start of photosSavedIntoTheLibrary, which ends by expecting
    // an empty record.
    void namesHeldBeforeThePhotosArrive();
    void photosSavedIntoTheLibrary();
    // Stops the download engine near its end. The tests declared after it look at requests, toasts
    // and log lines, and none of them waits for a finished download.
    void placeholdersOfPhotosThatNeverArrive();
    // Runs after the last test wherever it is declared, because Qt Test knows it by its name.
    void cleanupTestCase();
    void qualityRequest();
    void quickDownloadOfAPhotoFails();
    void downloadLogHasNoSignedQueries();

private:
    // Adds nothing but the inherited constructors, so the tests that use it exercise
    // SearchInsListItemWd unchanged.
    struct Row : SearchInsListItemWd
    {
        using SearchInsListItemWd::SearchInsListItemWd;
    };
    // Owns the list items created with it as parent. They stay in it after their rows are gone, so
    // no test may rely on its count.
    QListWidget m_list;
    TestServer m_server;
};

void TestSearchPhotoRow::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(DownloadFixture::setUp(m_server));
    // Toasts are swallowed by default, and the probe reports enough free space whatever the disk
    // of the machine holds. A test that replaces the toast hook has to put this silent one back.
    SearchRowHooks::setToast([](bool, const QString &, QWidget *) {});
    SearchRowHooks::setFreeSpaceProbe([](const QString &) { return true; });
}

void TestSearchPhotoRow::cleanupTestCase()
{
    Search::instance()->stop();
    Search::instance()->wait(5000);
    DownloadFixture::tearDown();
}

void TestSearchPhotoRow::index_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "01";
    // 9 and 10 are the two sides of the padding rule: one digit gets a leading zero, two digits
    // stay as they are.
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "10";
}

void TestSearchPhotoRow::index()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    row.setIndex(n);
    QCOMPARE(row.rowForm().searchItemIndex->text(), text);
}

void TestSearchPhotoRow::kinds()
{
    QWidget page;
    // The row is a child of a shown page because isVisible() is true only when the ancestors are
    // visible too. The page also deletes the row when it goes out of scope.
    auto *row = new SearchInsListItemWd(nullptr, nullptr, &page);
    page.show();
    QCOMPARE(row->previewHeight(), 284);
    // Bit 4 is what these tests set for a photo row; rows with video formats get bit 2.
    row->setBit(4);
    QVERIFY(row->rowForm().downloadBtnIcon->isHidden());
    QVERIFY(!row->rowForm().searchItemTypeIcon->pixmap(Qt::ReturnByValue).isNull());
    row->setExt(QStringLiteral("jpg"));
    QCOMPARE(row->rowForm().imgBtnText->text(), QStringLiteral("JPG"));
    // No title has been set, so the file name consists of the extension alone.
    QCOMPARE(row->getFileName(), QStringLiteral(".jpg"));
    // Not parsed: all three bar buttons show; parsed video and photo modes.
    QVERIFY(row->rowForm().imageDownloadBtn->isVisible() && row->rowForm().searchItemDownloadBtn->isVisible());
    row->setVideoMode(true);
    QVERIFY(!row->rowForm().imageDownloadBtn->isVisible());
    QVERIFY(row->rowForm().searchItemQuickDownloadBtn->isVisible());
    row->setVideoMode(false);
    QVERIFY(row->rowForm().imageDownloadBtn->isVisible());
    QVERIFY(!row->rowForm().searchItemDownloadBtn->isVisible());
}

void TestSearchPhotoRow::thumbnail_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("left"); // first column of the picture on the canvas
    QTest::newRow("16:9 fills") << QSize(320, 180) << 0;
    // The canvas is 160 wide and 90 high, so a picture 90 wide leaves 160 - 90 = 70 columns free,
    // 35 on either side.
    QTest::newRow("square centred") << QSize(90, 90) << 35;
    QTest::newRow("wider than 16:9 is cut") << QSize(400, 100) << 0;
}

void TestSearchPhotoRow::thumbnail()
{
    QFETCH(QSize, picture);
    QFETCH(int, left);
    const QString url =
        QStringLiteral("http://127.0.0.1:9/ins-%1x%2.jpg").arg(picture.width()).arg(picture.height());
    QImage image(picture, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    // The file is put where the row looks for the snapshot of this address, so nothing has to
    // answer at the address itself. PNG loses no colour, which allows the exact comparisons below.
    QVERIFY(image.save(StoragePath::snapshotPath(url), "PNG"));
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    row.setThumbnail(url);
    QTRY_VERIFY(!row.thumbnailFile().isEmpty());
    QCOMPARE(row.thumbnailFile(), StoragePath::snapshotPath(url));
    // The picture is decoded off the GUI thread: the canvas comes after.
    QTRY_COMPARE(row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).size(), QSize(160, 90));
    const QImage canvas = row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).toImage();
    // Samples the middle line two pixels inside and outside the picture's edges. For the square,
    // left is 35 and the picture covers columns 35 to 124: 37 and 122 must be red, 33 and 126 the
    // grey of the canvas.
    QCOMPARE(canvas.pixelColor(left + 2, 45), QColor(200, 30, 30));
    QCOMPARE(canvas.pixelColor(159 - left - 2, 45), QColor(200, 30, 30));
    if (left > 0) {
        QCOMPARE(canvas.pixelColor(left - 2, 45), QColor(247, 247, 247));
        QCOMPARE(canvas.pixelColor(159 - left + 2, 45), QColor(247, 247, 247));
    }
}

void TestSearchPhotoRow::otherImageIdChangesNothing()
{
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    // Copies of a pixmap share its cache key, so an equal key afterwards proves that the picture
    // was not replaced, not merely that it looks the same.
    const qint64 before = row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).cacheKey();
    // An answer carrying another id than the row's current request, as a late reply to an earlier
    // thumbnail would, must leave both the file name and the picture alone.
    row.onUpdateImage(row.imageRequestId() + 17, QStringLiteral("/nonexistent.png"));
    QVERIFY(row.thumbnailFile().isEmpty());
    QCOMPARE(row.rowForm().searchItemSnapshot->pixmap(Qt::ReturnByValue).cacheKey(), before);
}

void TestSearchPhotoRow::playOpensOnlyAPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opened");
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTest::newRow("picture") << png << true;
    // Judging it would read the whole document and decode what it holds.
    QTest::newRow("svg") << PictureBomb::svgWithPicture(PictureBomb::png()) << false;
    QTest::newRow("bomb") << PictureBomb::png() << false;
}

// Puts the bytes where the row expects its thumbnail, lets the row's own decode finish, then
// clicks play and checks whether the file reached DesktopActions. A file that is not a plain
// picture must never be opened, although the row holds its path.
void TestSearchPhotoRow::playOpensOnlyAPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opened);
    const QString url =
        QStringLiteral("http://127.0.0.1:9/play-%1.jpg").arg(QString::fromLatin1(QTest::currentDataTag()));
    {
        // The inner block closes the file, so its bytes are on disk before the row reads them.
        QFile file(StoragePath::snapshotPath(url));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    QWidget page;
    auto *row = new SearchInsListItemWd(nullptr, nullptr, &page);
    row->setBit(4);
    row->setThumbnail(url);
    // What the search worker answers once the file is there, whatever the
    // file holds.
    row->onUpdateImage(row->imageRequestId(), StoragePath::snapshotPath(url));
    QCOMPARE(row->thumbnailFile(), StoragePath::snapshotPath(url));
    PictureLoader *loader = PictureLoader::instance();
    // The loader is one shared instance. Waiting until nothing is queued or being decoded keeps
    // the row's own decode from removing the file again after it is rewritten below.
    QTRY_VERIFY(loader->waiting() == 0 && loader->decodesRunning() == 0);
    // The row's own decode may have removed a refused file: there again.
    {
        QFile file(row->thumbnailFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
    // Declared after actions and so run before it is destroyed: DesktopActions never keeps a
    // pointer to a dead recorder, even when a failed comparison leaves the test early.
    auto restore = qScopeGuard([] { DesktopActions::setInstance(nullptr); });
    // Created once the thumbnail's decode is over, so that its span covers the work of the click
    // and not that of the row.
    const PictureBomb::Bounds bounds;
    row->onSearchItemPlayBtnClicked();
    // Judged off the GUI thread: nothing is opened within the click.
    QVERIFY(actions.files.isEmpty());
    QTRY_VERIFY(loader->waiting() == 0 && loader->decodesRunning() == 0);
    // Lets timers that are nearly due fire first, so that an opening put off by a timer is still
    // recorded before the comparison.
    QVERIFY(runTimersDueWithin(100));
    QCOMPARE(actions.files, opened ? QStringList{row->thumbnailFile()} : QStringList());
    QVERIFY(bounds.held());
}

void TestSearchPhotoRow::formatList_data()
{
    QTest::addColumn<QVariantList>("hd");
    QTest::addColumn<int>("checked");
    // The table gives the rule for the preselected format: the first one that is not hd, or the
    // last one when all are hd. With no formats there is no button, and -1 skips the checks on
    // buttons.
    QTest::newRow("first not hd") << QVariantList{true, false, false} << 1;
    QTest::newRow("all hd: last") << QVariantList{true, true, true} << 2;
    QTest::newRow("empty") << QVariantList{} << -1;
}

void TestSearchPhotoRow::formatList()
{
    QFETCH(QVariantList, hd);
    QFETCH(int, checked);
    auto *item = new QListWidgetItem(&m_list);
    Row row(item, nullptr, nullptr);
    QJsonArray formats;
    for (int i = 0; i < hd.size(); ++i) {
        // The notes run 360p, 720p, 1080p. The first format has no sound of its own, which the
        // checks on its type and audio address below depend on.
        formats.append(QJsonObject{{"ext", "mp4"},
                                   {"fileSize", "1 MB"},
                                   {"formatNote", QStringLiteral("%1p").arg(360 * (i + 1))},
                                   {"url", QStringLiteral("http://127.0.0.1:9/v%1.mp4").arg(i)},
                                   {"hd", hd.at(i).toBool()},
                                   {"audio_exist", i != 0},
                                   {"orgin_audio_url", "http://127.0.0.1:9/a.m4a"}});
    }
    row.setDownloadInfo(formats);
    // Each format takes 30 pixels on top of a fixed 90, so three formats give 180 and none gives
    // 90. The height is known before the list is shown.
    QCOMPARE(row.detailHeight(), hd.size() * 30 + 90);
    QCOMPARE(row.formatScrollArea() != nullptr, !hd.isEmpty());
    const QList<QAbstractButton *> buttons = row.formatGroup()->buttons();
    QCOMPARE(buttons.size(), hd.size());
    if (checked >= 0) {
        QCOMPARE(buttons.indexOf(row.formatGroup()->checkedButton()), checked);
        const auto rows = row.formatScrollArea()->widget()->findChildren<SearchListItemQualityWd *>();
        QCOMPARE(rows.size(), hd.size());
        QCOMPARE(rows.first()->getType(), 2);
        // The separate audio address is kept only for a format without sound. The second format
        // was given the same address, but has its own audio and so reports none.
        QCOMPARE(rows.first()->getOriginAudioUrl(), QStringLiteral("http://127.0.0.1:9/a.m4a"));
        QVERIFY(rows.at(1)->getOriginAudioUrl().isEmpty());
    }
    row.setFormatListShown(true);
    // With three formats the row is 114 + 180 = 294 high and its list item asks for 297, three
    // more. The item's hint has to follow the row, or the list would cut off the opened part.
    QCOMPARE(row.height(), 114 + hd.size() * 30 + 90);
    QCOMPARE(item->sizeHint(), QSize(0, 114 + hd.size() * 30 + 90 + 3));
    QCOMPARE(row.detailForm()->detailBlock->maximumHeight(), hd.size() * 30 + 80);
}

void TestSearchPhotoRow::player_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("stored");
    // PROXY stands for the proxy base the maker's origins give.
    QTest::newRow("instagram")
        << "<video poster=\"https://cdn.instagram.com/p.jpg\"><source src=\"https://cdn.instagram.com/v.mp4\">"
        << "<video poster=\"PROXYhttps://cdn.instagram.com/p.jpg\"><source src=\"PROXYhttps://cdn.instagram.com/v.mp4\">";
    // Addresses of other sites are stored untouched. The last case names an Instagram host and
    // still stays as it is, because its markup begins with the attribute itself.
    QTest::newRow("other site") << "<video poster=\"https://x.example/p.jpg\">"
                                << "<video poster=\"https://x.example/p.jpg\">";
    QTest::newRow("poster first") << "poster=\"https://instagram.com/p.jpg\""
                                  << "poster=\"https://instagram.com/p.jpg\"";
}

void TestSearchPhotoRow::player()
{
    QFETCH(QString, markup);
    QFETCH(QString, stored);
    // The proxy follows the origin override, as every maker service does.
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::ImageProxy, m_server.baseUrl()));
    const QString proxy = AppUrl::instance()->imageProxyBase();
    // The base ends in a slash and the full picture address, scheme included, is appended to it.
    // The data rows can therefore write PROXY directly before https.
    QCOMPARE(proxy, m_server.baseUrl() + QLatin1Char('/'));
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    row.setPlayer(markup);
    QCOMPARE(row.player(), QString(stored).replace(QLatin1String("PROXY"), proxy));
    AppUrl::setOrigin(AppUrl::Origin::ImageProxy, QString());
}

// Follows a rewritten address all the way: the row puts the proxy before the poster, and the test
// then fetches the address it reads back from the row. A server of its own keeps requests of other
// tests out of the log read below.
void TestSearchPhotoRow::standInServesProxiedPictures()
{
    TestServer makerServer;
    QVERIFY(makerServer.start());
    MakerStandIn standIn(makerServer);
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::ImageProxy, standIn.origin()));
    auto restore = qScopeGuard([] { AppUrl::setOrigin(AppUrl::Origin::ImageProxy, QString()); });
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    row.setPlayer(QStringLiteral("<video poster=\"https://cdn.instagram.com/p.jpg?x=1\"></video>"));
    // Captures everything between the quotes, so the address fetched is exactly what the row
    // stored, with its query.
    const QRegularExpression poster(QStringLiteral("poster=\"([^\"]+)\""));
    const QString address = poster.match(row.player()).captured(1);
    QVERIFY(address.startsWith(standIn.origin() + QStringLiteral("/https://cdn.instagram.com/")));

    QNetworkAccessManager network;
    // The reply is declared after the manager and so deleted before it, which takes it off the
    // manager's children and avoids a second deletion.
    QScopedPointer<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
    QVERIFY(!QImage::fromData(reply->readAll()).isNull());
    // The proxied address arrives as the path, with its scheme and host. The query x=1 is not part
    // of it.
    QCOMPARE(makerServer.requests().last().path, QStringLiteral("/https://cdn.instagram.com/p.jpg"));
    // Other unknown paths stay unknown.
    reply.reset(network.get(QNetworkRequest(QUrl(standIn.origin() + QStringLiteral("/nothing-here")))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

void TestSearchPhotoRow::batchMode()
{
    auto *item = new QListWidgetItem(&m_list);
    QScopedPointer<Row> row(new Row(item, nullptr, nullptr));
    // The preview is opened first, which makes the row 114 + 284 = 398 high, so that entering
    // batch mode has something to close.
    row->setPlaying(true);
    QCOMPARE(row->height(), 114 + 284);
    row->setBatchMode(true);
    QCOMPARE(row->height(), 100);
    QCOMPARE(item->sizeHint(), QSize(0, 100));
    // The smaller thumbnail keeps the shape of the normal one: 128 by 72 and 160 by 90 are both
    // 16:9.
    QCOMPARE(row->rowForm().searchItemSnapshot->size(), QSize(128, 72));
    QVERIFY(!row->rowForm().batchItemCheckbox->isHidden());
    QVERIFY(!row->rowForm().searchItemTypeWd->isHidden());
    QVERIFY(row->rowForm().searchItemIndex->isHidden());
    QVERIFY(row->rowForm().searchItemPlayBtn->isHidden());
    QVERIFY(row->rowForm().downloadedData->isHidden());
    QCOMPARE(row->rowForm().stackedWidget->currentIndex(), 1);

    // A click anywhere on the row checks it, once.
    QSignalSpy checks(row.data(), &BaseSearchItemObject::checkStateChanged);
    row->toggleChecked();
    // The count guards against a double report, one from the checkbox and one from the row, which
    // would make listeners count the row twice.
    QCOMPARE(checks.count(), 1);
    QVERIFY(row->isBatchChecked());

    // Batch mode ended the preview.
    row->setBatchMode(false);
    // The row returns to 114 and not to the 398 it had before, and its check mark is gone, so a
    // later batch selection does not inherit it.
    QCOMPARE(row->height(), 114);
    QCOMPARE(row->rowForm().searchItemSnapshot->size(), QSize(160, 90));
    QCOMPARE(row->rowForm().stackedWidget->currentIndex(), 0);
    QVERIFY(!row->isBatchChecked());
}

void TestSearchPhotoRow::languageBeforeDetail()
{
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    // The detail form does not exist until it is needed. A language change or a chosen folder can
    // reach the row before that, and must neither create the form nor depend on it.
    QVERIFY(!row.detailForm());
    row.languageChanged();
    QVERIFY(!row.detailForm());
    QCOMPARE(row.rowForm().downloadBtnTitle->text(), QStringLiteral("Download"));
    QCOMPARE(row.rowForm().searchItemDownloadBtn->width(), 140);
    row.onUseLocation(1, QStringLiteral("/tmp/x"));
    QVERIFY(!row.detailForm());
}

void TestSearchPhotoRow::quickButtonFollowsSetting()
{
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp3"));
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    QCOMPARE(row.rowForm().mp3BtnText->text(), QStringLiteral("MP3"));
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp4"));
    // The row was built under the old setting, so the new text has to come from a change it hears
    // about while it exists. The comparison is retried because that may take a turn of the event
    // loop.
    QTRY_COMPARE(row.rowForm().mp3BtnText->text(), QStringLiteral("mp4"));
}

void TestSearchPhotoRow::titleIsPlainText()
{
    SearchInsListItemWd row(nullptr, nullptr, nullptr);
    row.resize(900, 114);
    // Titles and dates come from web pages. As plain text their tags are shown literally, where a
    // label left to detect the format itself would render them.
    row.setTitle(QStringLiteral("<b>x</b>"));
    row.setPublishedAt(QStringLiteral("<i>2024</i>"));
    QCOMPARE(row.rowForm().searchItemTitle->textFormat(), Qt::PlainText);
    QCOMPARE(row.rowForm().searchViewsLabel->textFormat(), Qt::PlainText);
    QCOMPARE(row.rowForm().searchViewsLabel_2->text(), QStringLiteral("<i>2024</i>"));
}

void TestSearchPhotoRow::namedPicturesLoad()
{
    for (const char *name :
         {":/image/downloaded_photo@2x.png", ":/image/downloaded_play@2x.png", ":/image/ins_picture_sm@2x.png",
          ":/image/ins_video_sm@2x.png", ":/image/fast_download@2x.png", ":/image/downloading_picture.png",
          ":/image/batch_chackable.png", ":/image/batch_checked_velkora.png",
          ":/image/download_list_widget/download_arrow_velkora.png",
          ":/image/download_list_widget/arrow_up_velkora.png",
          ":/image/download_list_widget/arrow_down_velkora.png"})
        QVERIFY2(!QPixmap(QLatin1String(name)).isNull(), name);
}

void TestSearchPhotoRow::photoNames_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("names");
    // Separators and the dots between them are dropped, so a title cannot lead out of the folder.
    // A title with nothing left, like ".." or an empty one, becomes "photo", and a second use of a
    // name gets "(1)". Extensions jpeg and exe both end up as jpg, while png is kept.
    QTest::newRow("separators") << QStringList{"a/../b"} << "jpg" << QStringList{"ab.jpg"};
    QTest::newRow("empty twice") << QStringList{"", ""} << "jpg" << QStringList{"photo.jpg", "photo(1).jpg"};
    QTest::newRow("jpeg") << QStringList{"x"} << "jpeg" << QStringList{"x.jpg"};
    QTest::newRow("unknown type") << QStringList{"y"} << "exe" << QStringList{"y.jpg"};
    QTest::newRow("dots") << QStringList{".."} << "png" << QStringList{"photo.png"};
}

void TestSearchPhotoRow::photoNames()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, ext);
    QFETCH(QStringList, names);
    const QString folder = QDir::homePath() + QStringLiteral("/names-%1/").arg(QTest::currentDataTag());
    // Files left from an earlier run would occupy the names and turn the expected photo.jpg into
    // photo(1).jpg.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i < titles.size(); ++i) {
        const QString path = SearchInsListItemWd::photoSavePath(folder, titles.at(i), ext);
        QVERIFY2(path.startsWith(folder), qPrintable(path));
        // Spaces are removed on both sides, so the comparison does not depend on whether one
        // stands before "(1)".
        QCOMPARE(QFileInfo(path).fileName().remove(QLatin1Char(' ')), names.at(i).simplified().remove(' '));
        // The content turns the reserved name into a real file. A later sweep of leftovers keeps
        // it, because files that are no longer empty stay.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
}

void TestSearchPhotoRow::namesHeldBeforeThePhotosArrive()
{
    // Two photos of one name saved before the engine has written either.
    const QString folder = QDir::homePath() + QStringLiteral("/held/");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    // photoSavePath does more than choose a name: it creates the empty file and records it. The
    // second call therefore finds photo.jpg taken, although no picture has arrived yet.
    const QString first = SearchInsListItemWd::photoSavePath(folder, QString(), QStringLiteral("jpg"));
    const QString second = SearchInsListItemWd::photoSavePath(folder, QString(), QStringLiteral("jpg"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY2(first != second, qPrintable(first));
    QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(second));
    QVERIFY(PhotoPlaceholders::recorded().contains(first));
    QVERIFY(PhotoPlaceholders::recorded().contains(second));
}

void TestSearchPhotoRow::photosSavedIntoTheLibrary()
{
    // The names held by the cases above, whose photos never come.
    PhotoPlaceholders::removeLeftovers();
    QImage picture(32, 18, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    TestServer::Route route;
    route.body = png;
    route.contentType = "image/png";
    m_server.setRoute(QStringLiteral("/photo.png"), route);
    const QString folder = QDir::homePath() + QStringLiteral("/photos/");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    StoragePath::instance()->setPhotoSavePath(folder);

    QStringList archived;
    connect(DataManage::instance(), &DataManage::sArchivesLibraryItem, this,
            [&](LibraryItemPtr item) { archived << item->path; });
    QList<SearchInsListItemWd *> rows;
    // Two empty titles in one batch force the numbering of names, while the first title and the
    // jpeg extension go through the same cleaning as in photoNames.
    for (const QString &title : {QStringLiteral("a/../b"), QString(), QString(), QStringLiteral("x")}) {
        auto *row = new SearchInsListItemWd(new QListWidgetItem(&m_list), nullptr, nullptr);
        rows << row;
        row->setTitle(title);
        row->setExt(title == QLatin1String("x") ? QStringLiteral("jpeg") : QStringLiteral("jpg"));
        row->setUrl(m_server.url(QStringLiteral("/post")));
        // The photo is downloaded from the thumbnail address, while the url is the post it belongs
        // to. Both are set, along with title and extension, before the click, which reads them.
        row->setThumbnail(m_server.url(QStringLiteral("/photo.png")));
        row->setBit(4);
        row->onSearchItemDownloadBtnClicked();
    }
    QTRY_COMPARE_WITH_TIMEOUT(archived.size(), 4, 15000);
    for (const QString &path : archived) {
        QVERIFY2(path.startsWith(folder), qPrintable(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
    // Putting the paths in a set drops repeats, so a size of 4 shows that no photo was written
    // over another.
    QCOMPARE(QSet<QString>(archived.begin(), archived.end()).size(), 4);
    for (SearchInsListItemWd *row : rows) {
        QCOMPARE(row->pendingPhotoSaveCount(), 0);
        delete row;
    }
    // Arrived photos are no placeholders any more.
    QCOMPARE(PhotoPlaceholders::recorded(), QStringList());
}

// The empty file that held a photo's name goes when the transfer fails and,
// for a photo still on its way, at quit; a user's empty file stays.
void TestSearchPhotoRow::placeholdersOfPhotosThatNeverArrive()
{
    m_server.setRoute(QStringLiteral("/gone.png"), TestServer::Route::text("no", "text/plain", 404));
    // This route never completes its answer, which keeps the photo pending for as long as the test
    // needs it.
    m_server.setRoute(QStringLiteral("/slow.png"), TestServer::Route::stalled());
    const QString folder = QDir::homePath() + QStringLiteral("/placeholders/");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    StoragePath::instance()->setPhotoSavePath(folder);
    auto save = [&](const QString &title, const QString &address) {
        auto *row = new SearchInsListItemWd(new QListWidgetItem(&m_list), nullptr, nullptr);
        row->setTitle(title);
        row->setExt(QStringLiteral("jpg"));
        row->setUrl(m_server.url(QStringLiteral("/post")));
        row->setThumbnail(m_server.url(address));
        row->setBit(4);
        row->onSearchItemDownloadBtnClicked();
        return row;
    };

    QScopedPointer<SearchInsListItemWd> failing(save(QStringLiteral("gone"), QStringLiteral("/gone.png")));
    // The name is reserved and counted within the click itself, so both can be checked before the
    // event loop has run and the 404 can arrive.
    QCOMPARE(failing->pendingPhotoSaveCount(), 1);
    QCOMPARE(PhotoPlaceholders::recorded(), QStringList{folder + QStringLiteral("gone.jpg")});
    QTRY_COMPARE_WITH_TIMEOUT(failing->pendingPhotoSaveCount(), 0, 15000);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("gone.jpg")));
    QCOMPARE(PhotoPlaceholders::recorded(), QStringList());

    QScopedPointer<SearchInsListItemWd> waiting(save(QStringLiteral("slow"), QStringLiteral("/slow.png")));
    const QString held = folder + QStringLiteral("slow.jpg");
    QCOMPARE(QFileInfo(held).size(), 0);
    // Empty like a placeholder but never recorded. It must survive the sweep, which therefore
    // cannot go by size alone.
    QFile user(folder + QStringLiteral("mine.jpg"));
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.close();
    // A recorded name whose file has content is no longer empty: kept.
    QFile filled(folder + QStringLiteral("filled.jpg"));
    QVERIFY(filled.open(QIODevice::WriteOnly));
    filled.write("picture");
    filled.close();
    // The opposite case, recorded but with 7 bytes of content. A placeholder is deleted only when
    // it is both recorded and still empty; the record itself is dropped either way.
    PhotoPlaceholders::add(filled.fileName());
    // As the program quits: the engine stops first, so the slow photo's
    // transfer, however late it began, writes nothing after the sweep.
    Zarovudoridera::instance()->terminationAll();
    PhotoPlaceholders::removeLeftovers();
    QVERIFY(!QFileInfo::exists(held));
    QVERIFY(QFileInfo::exists(user.fileName()));
    QCOMPARE(QFileInfo(filled.fileName()).size(), 7);
    QCOMPARE(PhotoPlaceholders::recorded(), QStringList());
}

void TestSearchPhotoRow::qualityRequest()
{
    SearchInsListItemWd row(new QListWidgetItem(&m_list), nullptr, nullptr);
    row.setTitle(QStringLiteral("clip"));
    row.setFileSize(QStringLiteral("1234"));
    row.setBit(2);
    // No chosen format: the kind's default extension and bit 0.
    QJsonObject request = row.qualityDownloadRequest();
    QCOMPARE(request.value("ext").toString(), QStringLiteral("mp4"));
    QCOMPARE(request.value("downloadInfo").toObject().value("bit").toInt(), 0);
    QVERIFY(!request.value("downloadInfo").toObject().contains("video"));
    // A single format that is not hd becomes the chosen one, by the rule formatList checks, and
    // the request is then built from it.
    row.setDownloadInfo(QJsonArray{QJsonObject{{"ext", "mp4"},
                                               {"formatNote", "720p"},
                                               {"url", "http://127.0.0.1:9/v.mp4"},
                                               {"hd", false},
                                               {"audio_exist", false},
                                               {"orgin_audio_url", "http://127.0.0.1:9/a.m4a"}}});
    request = row.qualityDownloadRequest();
    const QJsonObject info = request.value("downloadInfo").toObject();
    QCOMPARE(request.value("totalSize").toInt(), 1234);
    QCOMPARE(request.value("saveLocation").toString(), QString());
    // The chosen video has no sound, so the request names a video and a separate audio part, with
    // bit 3. The quality is the number in the note: "720p" gives 720.
    QCOMPARE(info.value("bit").toInt(), 3);
    QCOMPARE(info.value("video").toObject().value("quality").toInt(), 720);
    QCOMPARE(info.value("audio").toObject().value("link").toString(), QStringLiteral("http://127.0.0.1:9/a.m4a"));
    QCOMPARE(info.value("meta").toObject(), QJsonObject());
}

void TestSearchPhotoRow::quickDownloadOfAPhotoFails()
{
    QStringList toasts;
    SearchRowHooks::setToast([&](bool, const QString &text, QWidget *) { toasts << text; });
    SearchInsListItemWd row(new QListWidgetItem(&m_list), nullptr, nullptr);
    row.setBit(4);
    // A photo has no format to pick by type and quality, so the quick download must end in this
    // one toast instead of a request.
    row.buildQuickDownloadRequest(2, 1080);
    QCOMPARE(toasts, QStringList{QStringLiteral("Failed to add.")});
    // The hook refers to the local toasts list, so it is replaced before that list goes out of
    // scope.
    SearchRowHooks::setToast([](bool, const QString &, QWidget *) {});
}

void TestSearchPhotoRow::downloadLogHasNoSignedQueries()
{
    SearchInsListItemWd row(new QListWidgetItem(&m_list), nullptr, nullptr);
    row.setTitle(QStringLiteral("signed"));
    row.setBit(2);
    row.setDownloadInfo(QJsonArray{QJsonObject{{"ext", "mp4"},
                                               {"formatNote", "720p"},
                                               {"url", m_server.url("/signed/v.mp4?sig=secret-v")},
                                               {"hd", false},
                                               {"audio_exist", false},
                                               {"orgin_audio_url", m_server.url("/signed/a.m4a?token=secret-a")}}});
    // A message handler is a plain function pointer, so its lambda can capture nothing. A static
    // list can be used without capture, but it outlives the call and has to be cleared.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("[downloadInfo]")))
            logged << m;
    });
    row.onSearchItemQualityDownloadBtnClicked();
    // Put back before the comparisons, so that their own messages are printed normally. This works
    // because the log line is written within the click.
    qInstallMessageHandler(previous);
    QCOMPARE(logged.size(), 1);
    // The paths must remain, so that the log still tells which files were asked for, while
    // everything in their queries is left out.
    QVERIFY2(logged.first().contains(QLatin1String("/signed/v.mp4")), qPrintable(logged.first()));
    QVERIFY(logged.first().contains(QLatin1String("/signed/a.m4a")));
    QVERIFY2(!logged.first().contains(QLatin1String("secret")), qPrintable(logged.first()));
}

// QTEST_MAIN creates the application object before the test class runs, which the widgets and
// pixmaps used here cannot do without.
QTEST_MAIN(TestSearchPhotoRow)
#include "tst_search_photo_row.moc"
