/*
 * Puts downloaded rows into a real list widget and checks what they show, which signals they
 * raise, what they request from a local test server and when they hand a file to the converter. A
 * test builds a Page, adds one or two rows, calls setters or clicks buttons, then reads the row's
 * child widgets back by object name. One-time setup starts the server side, the download fixture
 * and the storage location for library entries; before each data row the analytics queue drains
 * and the server log is cleared, so counts start from zero. Pictures arrive through the event
 * loop, so their tests poll for a result. The engine, the playlist and the IPC client are shared
 * by the whole process, so tests use separate paths and undo the hooks they install.
 */
#include "app/AppColor.h"
#include "app/IPCClient.h"
#include "pictures/PictureLoader.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "pages/downloaded/DownloadedMenu.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloaded/OlvetraMenu.h"
#include "store/Playlist.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/pages/DownloadedTestSupport.h"
#include "tests/pages/RowHoverCheck.h"
#include "tests/support/EngineTurn.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextFit.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/fence/FreedMemoryFence.h"
#include "widgets/MainWindowPointer.h"

#include <QBuffer>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace DownloadedTest;

namespace {

// A page as the list pages are: a widget holding the list the rows sit in.
struct Page
{
    // The layout has no margins, so the list fills the whole 1000 by 500 widget and follows later
    // resizes. The widget is shown at once because tests ask about visibility, window activation
    // and laid-out widths.
    Page()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new QListWidget(&widget);
        layout->addWidget(list);
        widget.resize(1000, 500);
        widget.show();
    }

    // With an item, the row's id is the item's insert_time and fileId is ignored; with a null
    // item, fileId is the id. So addRow({}, 7) gives a row with id 7 and no library data, enough
    // for tests of texts and pictures.
    DownloadedOperateWd *addRow(const LibraryItemPtr &item, int fileId = -1)
    {
        auto *entry = new QListWidgetItem(list);
        entry->setSizeHint(QSize(900, 96));
        auto *row = new DownloadedOperateWd(item ? item->insert_time : fileId, entry, &widget);
        row->setLibraryItem(item);
        // The list takes ownership of the row here and moves it under its viewport, so the row's
        // parentWidget() is no longer the widget passed to its constructor. Tests must not delete
        // the row themselves.
        list->setItemWidget(entry, row);
        return row;
    }

    QWidget widget;
    // A child of widget, which deletes it together with its rows when the Page goes out of scope.
    // Row pointers from addRow are valid no longer than that.
    QListWidget *list;
};

// Encodes a one-colour picture in memory. PNG is lossless and RGB32 carries no transparency, so a
// test can compare a shown pixel with the exact colour it asked for.
QByteArray pngBytes(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns the picture the label holds at this moment as an image, so two calls can be compared
// pixel by pixel. Tests take one before setting a picture and use it as the placeholder to compare
// with.
QImage snapshotOf(DownloadedOperateWd *row)
{
    return row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"))->pixmap(Qt::ReturnByValue).toImage();
}

// Looks through the row's whole child tree, not just its direct children, and gives null when no
// widget has both that name and that type. T defaults to QLabel, so only buttons need it spelled
// out.
template<typename T = QLabel>
T *part(QWidget *row, const char *name)
{
    return row->findChild<T *>(QString::fromLatin1(name));
}

// Takes the last menu in the row's child order, as earlier menus may still be children of the row.
// Null means the row has no menu.
DownloadedMenu *lastMenu(QWidget *row)
{
    const QList<DownloadedMenu *> menus = row->findChildren<DownloadedMenu *>();
    return menus.isEmpty() ? nullptr : menus.last();
}

} // namespace

// The downloaded row: its texts, badges and picture, the actions that end in
// its signals, the pictures it fetches through the engine, and the hand-off
// to the companion converter.
class TestDownloadedRow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void index_data();
    void index();
    void snapshotComposition_data();
    void snapshotComposition();
    void formatBadges_data();
    void formatBadges();
    void durationBadge();
    void titleFitsFreeWidth();
    void titleMarkupShownAsText();
    void actions_data();
    void actions();
    void doubleClickPlaysWithoutEvent();
    void addToPlaylistOnlyOnce();
    void newFileMark();
    void pictureFetchedIntoCache();
    void failingPictureAskedThreeTimes();
    void siteIconThatIsNoPictureKeepsTheGlobe_data();
    void siteIconThatIsNoPictureKeepsTheGlobe();
    void bombPictureLeavesThePlaceholders_data();
    void bombPictureLeavesThePlaceholders();
    void localPictureHeldToTheLoadersBounds_data();
    void localPictureHeldToTheLoadersBounds();
    void rowsOfOneSiteShareItsIcon();
    void handOffMessage();
    void handOffWithoutListener();
    void hoverEndsWithoutALeaveEvent_data();
    void hoverEndsWithoutALeaveEvent();
    void deferredDeletion();

private:
    // Shared by all the tests in the class. Tests register routes under different paths, so a
    // route or a cached picture from one does not answer for another.
    TestServer m_server;
    // Stays 0 until initTestCase has stored the download folder; a valid id is above 0. Tests that
    // need a library entry pass it to addEntry.
    int m_locationId = 0;
};

// Qt Test runs no test function when a check fails here, so the tests may rely on a running
// server, a prepared engine and a valid location id.
void TestDownloadedRow::initTestCase()
{
    QVERIFY(startAnalytics(m_server));
    QVERIFY(DownloadFixture::setUp(m_server));
    m_locationId = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    QVERIFY(m_locationId > 0);
    // A short delay lets both retries of a failing picture fit well inside the test's 10 second
    // limit. The 300 ms timer wait in failingPictureAskedThreeTimes is twice this value, so raise
    // the two together.
    DownloadedOperateWd::setPictureRetryDelayMs(150);
}

void TestDownloadedRow::cleanupTestCase()
{
    DownloadFixture::tearDown();
}

// Runs before each data row. An event still queued from the previous row would raise the count
// that actions() reads during a signal, or show up among its event names, so the queue must be
// empty before the log is cleared.
void TestDownloadedRow::init()
{
    QVERIFY(QTest::qWaitFor([] { return GAnalytics::instance()->queuedCount() == 0; }, 5000));
    // Gives the event loop a moment after the queue empties, so that late work lands in the log
    // before it is cleared and not after.
    QTest::qWait(30);
    m_server.clearLog();
}

void TestDownloadedRow::index_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // Row numbers count from zero and the text from one, padded to two digits: 0 gives 01 and 9
    // gives 10. Row 99 gives 100, so the padding is a minimum width and cuts nothing off.
    QTest::newRow("first") << 0 << "01";
    QTest::newRow("ninth") << 8 << "09";
    QTest::newRow("tenth") << 9 << "10";
    QTest::newRow("hundredth") << 99 << "100";
}

void TestDownloadedRow::index()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    Page page;
    DownloadedOperateWd *w = page.addRow({}, 1);
    w->setIndex(row);
    QCOMPARE(part(w, "downloadedIndex")->text(), text);
}

void TestDownloadedRow::snapshotComposition_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bar"); // grey columns on each side; negative: cut
    // The shown picture is 124 by 70. A 248 by 140 source halves exactly, so there is no bar. A 70
    // by 70 source leaves (124 - 70) / 2 = 27 grey columns on each side. A 300 by 70 source is too
    // wide by 176, so 88 columns go from each side.
    QTest::newRow("exact fit") << QSize(248, 140) << 0;
    QTest::newRow("square gets bars") << QSize(70, 70) << 27;
    QTest::newRow("wide is cut") << QSize(300, 70) << -88;
}

void TestDownloadedRow::snapshotComposition()
{
    QFETCH(QSize, size);
    QFETCH(int, bar);
    // Red in the middle; the columns a wide picture loses are blue.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // For the 300 wide source this paints columns 0 to 87 and 212 to 299 blue, leaving exactly 124
    // red columns. A crop that is off by a column would bring blue to the edge of the shown
    // picture.
    if (bar < 0) {
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < -bar; ++x) {
                image.setPixel(x, y, qRgb(0, 0, 255));
                image.setPixel(size.width() - 1 - x, y, qRgb(0, 0, 255));
            }
        }
    }
    const QString path = QDir::homePath() + QStringLiteral("/picture.png");
    QVERIFY(image.save(path));

    Page page;
    DownloadedOperateWd *w = page.addRow({}, 2);
    // Taken before the picture is set, since the real one arrives later through the event loop.
    // The poll below waits until the label differs from this image.
    const QImage placeholder = snapshotOf(w);
    w->setThumbnail(path);
    QTRY_VERIFY(snapshotOf(w) != placeholder);
    const QImage shown = snapshotOf(w);
    QCOMPARE(shown.size(), QSize(124, 70));
    // A cut picture has a negative bar but shows no grey, so its inset is 0, as for an exact fit.
    const int inset = qMax(bar, 0);
    // Probes both sides of each border. With an inset of 27, columns 26 and 97 must be grey while
    // 27 and 96 must be red. With an inset of 0 the probes at -1 and 124 fall outside the picture
    // and are skipped.
    for (int x : {0, inset - 1, inset, 61, 123 - inset, 123 - inset + 1, 123}) {
        if (x < 0 || x > 123)
            continue;
        const bool inBar = x < inset || x > 123 - inset;
        const QColor expected = inBar ? QColor(247, 247, 247) : QColor(Qt::red);
        QCOMPARE(QColor(shown.pixel(x, 35)), expected);
    }
}

void TestDownloadedRow::formatBadges_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("blueBadge");
    QTest::addColumn<bool>("photoButton");
    // Only mp3 gets the audio icon and the blue badge, and only jpg gets the image icon and the
    // photo button. The m4a and png rows pin down that an audio or image extension other than
    // these two is shown like a video.
    QTest::newRow("mp3") << "mp3" << "MP3" << "audio.png" << true << false;
    QTest::newRow("jpg") << "jpg" << "JPG" << "image.png" << false << true;
    QTest::newRow("m4a") << "m4a" << "M4A" << "video.png" << false << false;
    QTest::newRow("png") << "png" << "PNG" << "video.png" << false << false;
    QTest::newRow("webm") << "webm" << "WEBM" << "video.png" << false << false;
}

void TestDownloadedRow::formatBadges()
{
    QFETCH(QString, ext);
    QFETCH(QString, shown);
    QFETCH(QString, icon);
    QFETCH(bool, blueBadge);
    QFETCH(bool, photoButton);
    Page page;
    DownloadedOperateWd *w = page.addRow({}, 3);
    // Read before setFormat so that there is a starting icon to compare with. Both are drawn at 40
    // by 40, so a difference comes from the icon and not from the size.
    const QImage playIcon = part<QPushButton>(w, "downloadedPlayBtn")->icon().pixmap(40, 40).toImage();
    w->setFormat(ext);
    QCOMPARE(part(w, "downloadedFormatLabel")->text(), shown);
    QCOMPARE(part(w, "label_4")->styleSheet(),
             QStringLiteral("border-image: url(:/image/download_list_widget/%1);").arg(icon));
    QCOMPARE(part(w, "downloadedQuality")->styleSheet().endsWith(QLatin1String("background:rgba(14, 116, 200, 1)")),
             blueBadge);
    const QImage nowIcon = part<QPushButton>(w, "downloadedPlayBtn")->icon().pixmap(40, 40).toImage();
    // A null image would also differ from the play icon and so pass for a photo button, hence this
    // check before the comparison.
    QVERIFY(!nowIcon.isNull());
    QCOMPARE(nowIcon != playIcon, photoButton);
}

void TestDownloadedRow::durationBadge()
{
    Page page;
    DownloadedOperateWd *w = page.addRow({}, 4);
    QLabel *badge = part(w, "downloadedDuration");
    // An empty text and a zero length both hide the badge. Setting 05:00 first in each round makes
    // the badge visible again, so the hiding is a real change and not left over from the round
    // before.
    for (const QString &text : {QString(), QStringLiteral("00:00")}) {
        w->setDuration(QStringLiteral("05:00"));
        QVERIFY(badge->isVisibleTo(w));
        w->setDuration(text);
        QVERIFY(!badge->isVisibleTo(w));
    }
    // One second is the smallest length that counts, and the badge must come back after it was
    // hidden.
    w->setDuration(QStringLiteral("00:01"));
    QVERIFY(badge->isVisibleTo(w));
    QCOMPARE(badge->text(), QStringLiteral("00:01"));
}

void TestDownloadedRow::titleFitsFreeWidth()
{
    Page page;
    DownloadedOperateWd *w = page.addRow({}, 5);
    w->setQualityVisible(true);
    w->setQuality(QStringLiteral("1080P"));
    // The free width below depends on the quality label's width, which is final only once the
    // layouts have run with the new text.
    QVERIFY(TextFit::settleLayouts(w->window()));
    QLabel *title = part(w, "downloadedTitle");
    const QFont font = title->font();
    // Worked out anew on each call, so it follows the later resize. With a parent 1000 wide and a
    // quality label 50 wide it is 1000 - 365 - 61 = 574, and a title that does not fit is cut to
    // 20 less, 554.
    const auto freeWidth = [&] {
        return w->parentWidget()->width() - 365 - (part(w, "downloadedQuality")->width() + 11);
    };

    const QString shortTitle = QStringLiteral("A short title");
    w->setTitle(shortTitle);
    QCOMPARE(title->text(), shortTitle);

    const QString longTitle = QStringLiteral("A rather long title ").repeated(12).trimmed();
    // Guards the test itself: if the title fitted, the cut and the tooltip would not be exercised.
    QVERIFY(textPixelWidth(longTitle, font) > freeWidth());
    w->setTitle(longTitle);
    QCOMPARE(title->text(), elideTextRight(longTitle, font, freeWidth() - 20));
    QVERIFY(title->toolTip().contains(longTitle));
    // Kept so that the wider list can be shown to reveal more characters, not merely a different
    // text.
    const int narrowChars = title->text().size();

    // A wider list shows more of the title.
    page.widget.resize(1600, 500);
    // The row hears of its new width through the event loop, so the longer text is polled for
    // before the exact cut is compared.
    QTRY_VERIFY(title->text().size() > narrowChars);
    QCOMPARE(title->text(), elideTextRight(longTitle, font, freeWidth() - 20));
    QVERIFY(title->toolTip().contains(longTitle));
}

void TestDownloadedRow::titleMarkupShownAsText()
{
    Page page;
    DownloadedOperateWd *w = page.addRow({}, 6);
    const QString title = QStringLiteral("Live <b>loud</b> & clear");
    w->setTitle(title);
    QLabel *label = part(w, "downloadedTitle");
    QCOMPARE(label->text(), title);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A tooltip that looks like markup is rendered as rich text by Qt, so the title must be
    // escaped there, while the label shows it unchanged because its format is plain text.
    QVERIFY(label->toolTip().contains(QStringLiteral("Live &lt;b&gt;loud&lt;/b&gt; &amp; clear")));
    QVERIFY(!label->toolTip().contains(QStringLiteral("<b>")));
}

void TestDownloadedRow::actions_data()
{
    QTest::addColumn<QString>("how");      // "button:<name>" or "menu:<name>"
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("signal");   // expected signal, empty for none
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("eventAfter");  // sent after the signal
    QTest::addColumn<bool>("toast");

    QTest::newRow("play button") << "button:downloadedPlayBtn" << true << "sPlayItem" << "file_play_click" << true
                                 << false;
    // With the file missing, the click is still reported as an event but ends in a toast, not a
    // signal. eventAfter has no effect on such rows, because the order is only checked when a
    // signal is expected.
    QTest::newRow("play button, file missing")
        << "button:downloadedPlayBtn" << false << "" << "file_play_click" << true << true;
    QTest::newRow("menu play") << "menu:downloadedMenuPlayBtn" << true << "sPlayItem" << "file_more_play_click"
                               << true << false;
    QTest::newRow("menu play, file missing")
        << "menu:downloadedMenuPlayBtn" << false << "" << "file_more_play_click" << true << true;
    QTest::newRow("folder button") << "button:downloadedLocationBtn" << true << "sOpenFileLocation"
                                   << "file_location_click" << false << false;
    QTest::newRow("folder button, file missing")
        << "button:downloadedLocationBtn" << false << "" << "file_location_click" << false << true;
    QTest::newRow("menu folder") << "menu:downloadedMenuFileLocationBtn" << true << "sOpenFileLocation"
                                 << "file_location_click" << false << false;
    // Copying the link and deleting the entry do not need the file on disk, so their signals must
    // come even when it is gone, and without a toast.
    QTest::newRow("copy link, file missing")
        << "menu:downloadedMenuCopyLinkBtn" << false << "sCopyLink" << "file_more_copy_click" << false << false;
    QTest::newRow("open link") << "menu:downloadedMenuOpenLinkBtn" << true << "sOpenLinkInBrowser"
                               << "file_more_browse_click" << false << false;
    QTest::newRow("delete, file missing")
        << "menu:downloadedMenuDeleteBtn" << false << "sRemoveItem" << "file_more_delete_click" << false << false;
    QTest::newRow("add to playlist") << "menu:downloadedMenuAddPlaylistBtn" << true << "sAddPlaylist"
                                     << "file_more_playlist_click" << false << false;
    QTest::newRow("add to playlist, file missing")
        << "menu:downloadedMenuAddPlaylistBtn" << false << "" << "file_more_playlist_click" << false << true;
}

void TestDownloadedRow::actions()
{
    QFETCH(QString, how);
    QFETCH(bool, fileThere);
    QFETCH(QString, signal);
    QFETCH(QString, event);
    QFETCH(bool, eventAfter);
    QFETCH(bool, toast);

    // The data tag is part of the file name, so each data row works on its own file and library
    // entry.
    const LibraryItemPtr item =
        addEntry(m_locationId, QStringLiteral("music/%1.mp3").arg(QTest::currentDataTag()), MEDIA_AUDIO,
                 QStringLiteral("Song"), fileThere);
    QVERIFY(item);
    Page page;
    // Puts the tested row at index 1, so a current row of 1 later on can only come from the action
    // and not from the list's first entry.
    page.list->addItem(QStringLiteral("another entry"));
    DownloadedOperateWd *w = page.addRow(item);
    w->setMediaLocation(MEDIA_AUDIO);
    // Sets the mark up front so that the end of the test can tell an action that clears it from
    // one that leaves it alone.
    w->setNewFile(true);

    const char *const names[] = {"sPlayItem", "sOpenFileLocation", "sCopyLink", "sOpenLinkInBrowser",
                                 "sRemoveItem", "sAddPlaylist", "sClickedItem", "sRightClickedItem"};
    QMap<QString, QSharedPointer<QSignalSpy>> spies;
    for (const char *name : names) {
        // Looks each signal up by its full signature, such as sPlayItem(int), so that one loop can
        // spy on them all. A signal added to the names must also take a single int.
        const QMetaMethod method =
            w->metaObject()->method(w->metaObject()->indexOfSignal(QByteArray(name).append("(int)").constData()));
        spies.insert(QString::fromLatin1(name), QSharedPointer<QSignalSpy>::create(w, method));
    }
    // Whether the event was queued when the signal came.
    int queuedAtSignal = -1;
    if (!signal.isEmpty()) {
        // Sender and receiver live in the same thread, so this runs inside the emit. The count it
        // stores is the queue as it was before any code that follows the emit in the row.
        auto record = [&queuedAtSignal] { queuedAtSignal = GAnalytics::instance()->queuedCount(); };
        // A signal newly used in the data needs a branch here as well: without one queuedAtSignal
        // stays -1 and the order check below fails.
        if (signal == QLatin1String("sPlayItem"))
            connect(w, &DownloadedOperateWd::sPlayItem, this, record);
        else if (signal == QLatin1String("sOpenFileLocation"))
            connect(w, &DownloadedOperateWd::sOpenFileLocation, this, record);
        else if (signal == QLatin1String("sCopyLink"))
            connect(w, &DownloadedOperateWd::sCopyLink, this, record);
        else if (signal == QLatin1String("sOpenLinkInBrowser"))
            connect(w, &DownloadedOperateWd::sOpenLinkInBrowser, this, record);
        else if (signal == QLatin1String("sRemoveItem"))
            connect(w, &DownloadedOperateWd::sRemoveItem, this, record);
        else if (signal == QLatin1String("sAddPlaylist"))
            connect(w, &DownloadedOperateWd::sAddPlaylist, this, record);
    }

    ToastCatcher toasts;
    // Takes everything after the first colon, so button:downloadedPlayBtn gives downloadedPlayBtn,
    // the object name to look up.
    const QString target = how.section(QLatin1Char(':'), 1);
    if (how.startsWith(QLatin1String("button:"))) {
        // click() works on a hidden button too. The row shows its play and folder buttons only
        // under the pointer, and the pointer is not placed over it here.
        part<QPushButton>(w, target.toLatin1().constData())->click();
    } else {
        w->onMenu(QPoint(200, 200));
        DownloadedMenu *menu = lastMenu(w);
        QVERIFY(menu);
        QPushButton *button = menu->findChild<QPushButton *>(target);
        QVERIFY(button);
        QVERIFY(button->isVisibleTo(menu));
        QTest::mouseClick(button, Qt::LeftButton);
        // Choosing an item must also close the menu.
        QVERIFY(!menu->isVisible());
    }
    QTRY_COMPARE(toasts.texts.size(), toast ? 1 : 0);
    if (toast)
        QCOMPARE(toasts.texts.first(), QStringLiteral("File does not exist"));

    // Checks the signals that must not come as well as the expected one: a play that also raised
    // sClickedItem, for example, would fail here. The expected signal carries the entry's
    // insert_time.
    for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
        const int expected = it.key() == signal ? 1 : 0;
        QVERIFY2(it.value()->count() == expected, qPrintable(it.key()));
        if (expected)
            QCOMPARE(it.value()->first().first().toInt(), item->insert_time);
    }
    // The queue was empty at the start, so 0 means the event had not been sent when the signal
    // came and 1 means it had.
    if (!signal.isEmpty())
        QCOMPARE(queuedAtSignal, eventAfter ? 0 : 1);
    // Compares the whole list, so an extra or repeated event fails as well as a missing one.
    QCOMPARE(eventNames(m_server), QStringList{event});

    // Play makes the row's entry current; every action with a signal but
    // delete and add to playlist turns the new mark off.
    const bool markOff = !signal.isEmpty() && signal != QLatin1String("sRemoveItem")
                         && signal != QLatin1String("sAddPlaylist");
    QCOMPARE(part(w, "downloadedIndex")->styleSheet().isEmpty(), markOff);
    if (signal == QLatin1String("sPlayItem"))
        QCOMPARE(page.list->currentRow(), 1);
}

void TestDownloadedRow::doubleClickPlaysWithoutEvent()
{
    const LibraryItemPtr item = addEntry(m_locationId, QStringLiteral("video/Clip.mp4"), MEDIA_VIDEO,
                                         QStringLiteral("Clip"));
    QVERIFY(item);
    Page page;
    DownloadedOperateWd *w = page.addRow(item);
    QSignalSpy played(w, &DownloadedOperateWd::sPlayItem);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    QCOMPARE(played.count(), 1);
    // Unlike the play button, which reports file_play_click, a double click plays without
    // reporting anything.
    QCOMPARE(eventNames(m_server), QStringList());
}

void TestDownloadedRow::addToPlaylistOnlyOnce()
{
    const LibraryItemPtr item = addEntry(m_locationId, QStringLiteral("music/Twice.mp3"), MEDIA_AUDIO,
                                         QStringLiteral("Twice"));
    QVERIFY(item);
    Page page;
    DownloadedOperateWd *w = page.addRow(item);
    QSignalSpy added(w, &DownloadedOperateWd::sAddPlaylist);
    QSignalSpy already(Playlist::instance(), &Playlist::sAlreadyInPlaylist);
    // The second call must find the entry already there and answer with the playlist's own signal,
    // not with a second sAddPlaylist. The playlist outlives this test, so the file must not be one
    // that another test adds.
    w->onAddPlaylist();
    w->onAddPlaylist();
    QCOMPARE(added.count(), 1);
    QCOMPARE(already.count(), 1);
}

void TestDownloadedRow::newFileMark()
{
    const LibraryItemPtr item = addEntry(m_locationId, QStringLiteral("music/New.mp3"), MEDIA_AUDIO,
                                         QStringLiteral("New"));
    QVERIFY(item);
    Page page;
    DownloadedOperateWd *w = page.addRow(item);
    QLabel *index = part(w, "downloadedIndex");
    w->setNewFile(true);
    QCOMPARE(index->styleSheet(), QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText()));

    // A press turns it off and goes on to the list, which selects the entry.
    QSignalSpy clicked(w, &DownloadedOperateWd::sClickedItem);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(index->styleSheet().isEmpty());

    // The stored state sets it again, for the row's own id only.
    w->onStateChange(item->insert_time + 1);
    QVERIFY(index->styleSheet().isEmpty());
    // The press cleared the mark on the row but not in the stored state, so reading that state
    // again brings the mark back.
    w->onStateChange(item->insert_time);
    QCOMPARE(index->styleSheet(), QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText()));
    // Once the file is stored as seen, the same call that set the mark now clears it.
    DataManage::instance()->setFileState(item->insert_time, FILE_SEEN);
    w->onStateChange(item->insert_time);
    QVERIFY(index->styleSheet().isEmpty());
}

void TestDownloadedRow::pictureFetchedIntoCache()
{
    m_server.setRoute(QStringLiteral("/thumb.png"), TestServer::Route::text(pngBytes(QSize(248, 140), Qt::green), "image/png"));
    m_server.setRoute(QStringLiteral("/favicon.ico"), TestServer::Route::text(pngBytes(QSize(16, 16), Qt::blue), "image/png"));
    const QString thumb = m_server.url(QStringLiteral("/thumb.png"));
    const QString icon = m_server.url(QStringLiteral("/favicon.ico"));
    // The first row must have something to fetch. If the picture were already cached, the request
    // count below would prove nothing.
    QVERIFY(!QFile::exists(StoragePath::snapshotPath(thumb)));

    Page page;
    DownloadedOperateWd *first = page.addRow({}, 7);
    first->setThumbnail(thumb);
    first->setFavicon(icon);
    // The middle pixel of the 124 by 70 picture. The source is 248 by 140, so it fills the area
    // without bars.
    QTRY_COMPARE(QColor(snapshotOf(first).pixel(62, 35)), QColor(Qt::green));
    QLabel *favicon = part(first, "downloadedFavicon");
    QTRY_COMPARE(QColor(favicon->pixmap(Qt::ReturnByValue).toImage().pixel(8, 8)), QColor(Qt::blue));
    QVERIFY(QFile::exists(StoragePath::snapshotPath(thumb)));
    QVERIFY(QFile::exists(StoragePath::snapshotPath(icon)));
    // Taken once both pictures are shown. The second row may not raise this number, however many
    // requests the first one needed.
    const int asked = m_server.requests(QStringLiteral("/thumb.png")).size();
    QVERIFY(asked >= 1);

    // A later row shows both from the cache, decoded off the GUI thread.
    DownloadedOperateWd *second = page.addRow({}, 8);
    second->setThumbnail(thumb);
    second->setFavicon(icon);
    QTRY_COMPARE(QColor(snapshotOf(second).pixel(62, 35)), QColor(Qt::green));
    QTRY_COMPARE(QColor(part(second, "downloadedFavicon")->pixmap(Qt::ReturnByValue).toImage().pixel(8, 8)),
                 QColor(Qt::blue));
    // Lets another transfer pass through the engine before the count is compared, so that a
    // request wrongly made for the second row would be in the log by then.
    QVERIFY(engineTransferArrives(m_server));
    QCOMPARE(m_server.requests(QStringLiteral("/thumb.png")).size(), asked);
}

void TestDownloadedRow::failingPictureAskedThreeTimes()
{
    m_server.setRoute(QStringLiteral("/gone.jpg"), TestServer::Route::text("missing", "text/plain", 404));
    const QString address = m_server.url(QStringLiteral("/gone.jpg"));
    Page page;
    DownloadedOperateWd *w = page.addRow({}, 9);
    const QImage placeholder = snapshotOf(w);
    w->setThumbnail(address);
    // Connected after the row's router: the row hears of a failure first.
    QueuedSpy states(Zarovudoridera::instance(), &Zarovudoridera::sDownloadOperateState);
    // One first attempt and two retries make three requests. The 404 is answered each time, so the
    // count grows only because the row asks again.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests(QStringLiteral("/gone.jpg")).size(), 3, 10000);
    // Two retries, then the placeholder stays and nothing more is asked:
    // once the third failure is in, past the retry delay.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&states] {
            // The first value of a state is the transfer's id and the second its progress.
            // Collecting ids in a set counts each transfer once, even if it reports its failure
            // more than once.
            QSet<int> failed;
            for (const QList<QVariant> &state : qAsConst(states)) {
                if (state.at(1).toInt() == PROGRESS_FAILED)
                    failed << state.at(0).toInt();
            }
            return failed.size() >= 3;
        }(),
        10000);
    QVERIFY(runTimersDueWithin(300));
    QVERIFY(engineTransferArrives(m_server));
    QCOMPARE(m_server.requests(QStringLiteral("/gone.jpg")).size(), 3);
    QCOMPARE(snapshotOf(w), placeholder);
}

void TestDownloadedRow::siteIconThatIsNoPictureKeepsTheGlobe_data()
{
    // Each transfer succeeds and leaves a file that is no picture to show.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("a page in its place") << QByteArray("<html>no icon here</html>") << QByteArray("text/html");
    QTest::newRow("an empty answer") << QByteArray() << QByteArray("image/x-icon");
    QTest::newRow("too large to show") << PictureBomb::png() << QByteArray("image/png");
}

void TestDownloadedRow::siteIconThatIsNoPictureKeepsTheGlobe()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, type);
    // Static, so it goes on counting over the data rows. The first uses /icon-1.ico with row ids
    // 22 and 23, the second /icon-2.ico with 24 and 25, and no cached file is shared between them.
    static int round = 0;
    const QString path = QStringLiteral("/icon-%1.ico").arg(++round);
    m_server.setRoute(path, TestServer::Route::text(body, type));
    const QString icon = m_server.url(path);
    const QString cache = StoragePath::snapshotPath(icon);
    Page page;
    for (int rowId : {20 + round * 2, 21 + round * 2}) {
        // A later row of the same site, whatever the first transfer left
        // in the cache, shows the globe too.
        DownloadedOperateWd *row = page.addRow({}, rowId);
        QLabel *favicon = part(row, "downloadedFavicon");
        const QImage globe = favicon->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!globe.isNull());
        // Made anew for each row, so it waits for this row's transfer and is not satisfied by the
        // one before.
        QueuedSpy ended(Zarovudoridera::instance(), &Zarovudoridera::sDownloadDone);
        row->setFavicon(icon);
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
        // Decoded off the GUI thread, refused, and gone from the cache.
        QTRY_VERIFY(!QFile::exists(cache));
        QVERIFY(runTimersDueWithin(300));
        QCOMPARE(favicon->pixmap(Qt::ReturnByValue).toImage(), globe);
    }
    // One request per row: the refused file is gone from the cache, so the second row has to fetch
    // it again, and neither row tries twice.
    QCOMPARE(m_server.requests(path).size(), 2);
}

void TestDownloadedRow::bombPictureLeavesThePlaceholders_data()
{
    PictureBomb::addRowBombRows();
}

void TestDownloadedRow::bombPictureLeavesThePlaceholders()
{
    QFETCH(QByteArray, bomb);
    QString thumb;
    QString icon;
    QVERIFY(PictureBomb::serveRowBomb(m_server, bomb, &thumb, &icon));
    Page page;
    DownloadedOperateWd *row = page.addRow({}, 50);
    const QImage placeholder = snapshotOf(row);
    QLabel *favicon = part(row, "downloadedFavicon");
    const QImage globe = favicon->pixmap(Qt::ReturnByValue).toImage();

    // Created before the pictures are set, so that it covers all the work they cause. It is asked
    // once early on and once at the end.
    const PictureBomb::Bounds bounds;
    QueuedSpy ended(Zarovudoridera::instance(), &Zarovudoridera::sDownloadDone);
    row->setThumbnail(thumb);
    row->setFavicon(icon);
    QVERIFY(runTimersDueWithin(100));
    QVERIFY(bounds.held());
    // Refused from the cache and removed, fetched once more, refused again.
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() >= 2, 20000 * TestEnv::timeScale());
    // Each verdict comes from the decoder process, slower under the
    // sanitizers.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QFile::exists(StoragePath::snapshotPath(thumb)) && !QFile::exists(StoragePath::snapshotPath(icon)),
        5000 * TestEnv::timeScale());
    // Past a turn of the row's show timer.
    QVERIFY(runTimersDueWithin(2100));
    QCOMPARE(snapshotOf(row), placeholder);
    QCOMPARE(favicon->pixmap(Qt::ReturnByValue).toImage(), globe);
    // A transfer that succeeds but brings a refused picture is not repeated, unlike a failing one,
    // which is asked for three times.
    QCOMPARE(m_server.requests(QUrl(thumb).path()).size(), 1);
    QCOMPARE(m_server.requests(QUrl(icon).path()).size(), 1);
    QVERIFY(bounds.held());
}

void TestDownloadedRow::localPictureHeldToTheLoadersBounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ico") << PictureBomb::icon(PictureBomb::png());
    QTest::newRow("gif") << PictureBomb::gif(QSize(16000, 16000));
    QTest::newRow("svgz") << PictureBomb::gzip(PictureBomb::svgWithPicture(PictureBomb::png()));
}

void TestDownloadedRow::localPictureHeldToTheLoadersBounds()
{
    // A page names a local file as an image's own picture: read within the
    // same bounds as any picture from outside, and, being the user's file,
    // left where it is.
    QFETCH(QByteArray, bytes);
    // The icon, the gif and the compressed svg are all written under a .jpg name, so the extension
    // does not tell what the content is.
    const QString path = QDir::homePath() + QStringLiteral("/named-by-a-page.jpg");
    {
        // The inner block closes the file, so its bytes are on disk before the row is told to read
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // Removes the file even when a check below fails and leaves the function early, so the next
    // data row starts clean.
    auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    Page page;
    DownloadedOperateWd *row = page.addRow({}, 52);
    const QImage placeholder = snapshotOf(row);
    PictureLoader *loader = PictureLoader::instance();
    // An idle loader has nothing waiting and nothing running, so those two numbers alone would be
    // satisfied at once. A count above this one proves that the decode for this picture has begun.
    const int begun = loader->decodesBegun();
    const PictureBomb::Bounds bounds;
    row->setThumbnail(path);
    QTRY_VERIFY(loader->decodesBegun() > begun && loader->waiting() == 0 && loader->decodesRunning() == 0);
    // Past a turn of the row's show timer.
    QVERIFY(runTimersDueWithin(2100));
    QCOMPARE(snapshotOf(row), placeholder);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(bounds.held());
}

void TestDownloadedRow::rowsOfOneSiteShareItsIcon()
{
    // Slow enough that the second row comes while the first one's transfer
    // is still running.
    QByteArray png = pngBytes(QSize(64, 64), Qt::magenta);
    TestServer::Route slow = TestServer::Route::text(png, "image/png");
    // Half the picture's size per second makes the transfer last about two seconds. The lower
    // bound keeps the rate from becoming 0.
    slow.bytesPerSecond = qMax(1, png.size() / 2);
    m_server.setRoute(QStringLiteral("/slow.ico"), slow);
    const QString icon = m_server.url(QStringLiteral("/slow.ico"));
    const QString cache = StoragePath::snapshotPath(icon);
    Page page;
    DownloadedOperateWd *first = page.addRow({}, 40);
    first->setFavicon(icon);
    // Only when the server has the first request is a transfer known to be running, and only then
    // may the second row be added.
    QVERIFY(m_server.waitForRequests(QStringLiteral("/slow.ico"), 1, 10000));
    DownloadedOperateWd *second = page.addRow({}, 41);
    second->setFavicon(icon);
    for (DownloadedOperateWd *row : {first, second})
        QTRY_COMPARE_WITH_TIMEOUT(
            QColor(part(row, "downloadedFavicon")->pixmap(Qt::ReturnByValue).toImage().pixel(8, 8)),
            QColor(Qt::magenta), 10000);
    // The second row joined the running transfer, so both rows show the icon after a single
    // request.
    QCOMPARE(m_server.requests(QStringLiteral("/slow.ico")).size(), 1);
}

void TestDownloadedRow::handOffMessage()
{
    const LibraryItemPtr item = addEntry(m_locationId, QStringLiteral("video/Convert me.mp4"), MEDIA_VIDEO,
                                         QStringLiteral("Convert me"));
    QVERIFY(item);
    QWidget mainWindow;
    mainWindow.show();
    g_mainWindow = &mainWindow;
    QList<QByteArray> written;
    // Takes the place of the real channel. Returning true tells the client that the message was
    // taken, which is what lets the row hide the main window.
    IPCClient::instance()->setWriter([&written](const QByteArray &bytes) {
        written << bytes;
        return true;
    });

    Page page;
    page.list->addItem(QStringLiteral("another entry"));
    DownloadedOperateWd *w = page.addRow(item);
    w->setMediaLocation(MEDIA_VIDEO);
    w->setNewFile(true);

    // Through the converter menu: its first item is tool 0.
    w->onOlvetraMenuClicked();
    OlvetraMenu *menu = w->findChildren<OlvetraMenu *>().value(0);
    QVERIFY(menu);
    // The converter menu's first button has the same object name as the play button of the row's
    // other menu, so it is looked up inside this menu and not in the row.
    QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("downloadedMenuPlayBtn")), Qt::LeftButton);
    QCOMPARE(written.size(), 1);
    // Compared as parsed objects, so neither the order of the keys nor the spacing of the JSON
    // matters.
    QCOMPARE(QJsonDocument::fromJson(written.first()).object(),
             QJsonObject({{"type", "video_converter"}, {"filePath", item->path}}));
    QVERIFY(mainWindow.isHidden());
    QCOMPARE(page.list->currentRow(), 1);
    QVERIFY(part(w, "downloadedIndex")->styleSheet().isEmpty());

    // A number outside the four tools names no type.
    mainWindow.show();
    // The tools are numbered 0 to 3. The number 4 still sends a message with the file path, but
    // its type is empty.
    w->onOlvetraMenu(4);
    QCOMPARE(written.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(written.last()).object(),
             QJsonObject({{"type", ""}, {"filePath", item->path}}));

    // A missing file: the toast, and nothing sent.
    QVERIFY(QFile::remove(item->path));
    mainWindow.show();
    ToastCatcher toasts;
    w->onOlvetraMenu(1);
    QTRY_COMPARE(toasts.texts, QStringList{QStringLiteral("File does not exist")});
    QCOMPARE(written.size(), 2);
    QVERIFY(mainWindow.isVisible());

    // The writer refers to the local list and g_mainWindow to the local widget. Both end with this
    // function, so neither may stay installed for the tests that follow.
    IPCClient::instance()->setWriter({});
    g_mainWindow = nullptr;
}

void TestDownloadedRow::handOffWithoutListener()
{
    const LibraryItemPtr item = addEntry(m_locationId, QStringLiteral("video/Nobody.mp4"), MEDIA_VIDEO,
                                         QStringLiteral("Nobody"));
    QVERIFY(item);
    QWidget mainWindow;
    mainWindow.show();
    g_mainWindow = &mainWindow;
    Page page;
    DownloadedOperateWd *w = page.addRow(item);

    // No channel at all, then a peer that takes nothing: the window stays.
    w->onOlvetraMenu(2);
    QVERIFY(mainWindow.isVisible());
    // Returning false means that the message was not taken. The window may only be hidden after a
    // hand-off that succeeded, or the user would be left with no window at all.
    IPCClient::instance()->setWriter([](const QByteArray &) { return false; });
    w->onOlvetraMenu(2);
    QVERIFY(mainWindow.isVisible());

    IPCClient::instance()->setWriter({});
    g_mainWindow = nullptr;
}

void TestDownloadedRow::hoverEndsWithoutALeaveEvent_data()
{
    RowHoverCheck::addCases();
}

// Under the pointer the row shows its play, folder and more buttons.
void TestDownloadedRow::hoverEndsWithoutALeaveEvent()
{
    QFETCH(bool, viaDialog);
    Page page;
    // Parks the pointer 200 pixels beyond the page's lower right corner before the row exists, so
    // the row does not start out hovered.
    QCursor::setPos(page.widget.geometry().bottomRight() + QPoint(200, 200));
    DownloadedOperateWd *row = page.addRow({}, 1);
    page.widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.widget));
    auto *more = part<QPushButton>(row, "downloadedMoreBtn");
    QVERIFY(more);
    // The more button stands for the hover state. isHidden() looks at the button's own flag, so a
    // parent that is not visible does not change the answer.
    RowHoverCheck::endsWithoutALeaveEvent(
        &page.widget, row, [more] { return !more->isHidden(); }, viaDialog, QRect(300, 700, 300, 200));
}

void TestDownloadedRow::deferredDeletion()
{
    Page page;
    // Taken before the fence is armed, so that the check below can tell whether a new block was
    // fenced.
    const int fenced = FreedMemoryFence::fencedCount();
    // Armed for exactly the row's size and only while addRow runs, so that the row's own memory is
    // what gets fenced. Where the fence is not available, the check below lets the test go on
    // without it.
    FreedMemoryFence::arm(sizeof(DownloadedOperateWd));
    DownloadedOperateWd *row = page.addRow({}, 1);
    FreedMemoryFence::disarm();
    QVERIFY(FreedMemoryFence::fencedCount() > fenced || !FreedMemoryFence::available());
    auto *more = part<QPushButton>(row, "downloadedMoreBtn");
    QVERIFY(more);
    // The button belongs to the row, so the lambda may be called only while the row is alive.
    RowHoverCheck::deferredDeletion(row, [more] { return !more->isHidden(); });
}

// Creates the application object that widgets need and runs the slots of the class. The moc file
// is included after it because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_MAIN(TestDownloadedRow)
#include "tst_downloaded_row.moc"
