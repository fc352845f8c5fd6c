// The Downloaded page's rows and menus in the gallery: the library row new
// and hovered, its menus, and the music and video rows of the lists.

#include "Gallery.h"

#include "app/StoragePath.h"
#include "pages/downloaded/DownloadedMenu.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloaded/MusicOperateWd.h"
#include "pages/downloaded/OlvetraMenu.h"
#include "pages/downloaded/VideoOperateWd.h"
#include "pages/downloaded/VideoWd.h"
#include "store/LibraryItem.h"
#include "store/Playlist.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// Raised before each use, so the first id is 8001. The downloading shots count from 7000 in their
// own copy, and the two ranges stay apart until that file has made more than 1000 tasks.
int s_nextId = 8000;

// A list as the pages have it, holding one row of the given height.
template<typename Row>
QListWidget *listWith(Row **row, int width, int height)
{
    // The list has no parent and passes to the caller, while the entry and the row belong to the
    // list. Deleting the list therefore frees all three.
    auto *list = new QListWidget;
    // Frameless, as the pages' lists are: the row fills the list's width.
    list->setFrameShape(QFrame::NoFrame);
    // The 4 extra pixels let the row fit without scrolling: a library row of 978 by 96 gets a list
    // of 978 by 100.
    list->resize(width, height + 4);
    // Constructing the entry with the list also appends it, which setItemWidget() below depends
    // on.
    auto *entry = new QListWidgetItem(list);
    // An item view takes the row's height from the item and not from the widget placed on it, so
    // the hint has to be given.
    entry->setSizeHint(QSize(width, height));
    *row = new Row(++s_nextId, entry, list);
    list->setItemWidget(entry, *row);
    return list;
}

DownloadedOperateWd *libraryRow(QListWidget **list)
{
    DownloadedOperateWd *row = nullptr;
    *list = listWith(&row, 978, 96);
    LibraryItemPtr item(new LibraryItem());
    // listWith() has just raised the counter for the row it built, so this is the same id the row
    // carries. Building another row before this line would break the match.
    item->insert_time = s_nextId;
    item->title = QStringLiteral("Morning walk along the harbour, 4K");
    item->format = QStringLiteral("mp4");
    item->medialocation = MEDIA_VIDEO;
    row->setLibraryItem(item);
    row->setIndex(0);
    row->setTitle(item->title);
    row->setFormat(item->format);
    row->setMediaLocation(item->medialocation);
    // The item carries no duration, quality, size or date here, so these texts reach the row
    // through the setters alone.
    row->setDuration(QStringLiteral("12:34"));
    row->setQualityVisible(true);
    row->setQuality(QStringLiteral("1080P"));
    row->setFileSize(QStringLiteral("118.9 MB"));
    row->setDate(QStringLiteral("2026-12-14"));
    return row;
}

// Gives the widget's rectangle in the ancestor's coordinates. mapTo() requires that the second
// widget really is an ancestor of the first.
QRect rectIn(QWidget *w, QWidget *ancestor)
{
    return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size());
}

// The duration badge sits in the thumbnail's lower right corner, clear of
// the play button in its middle.
void checkDurationBadge(DownloadedOperateWd *row)
{
    auto *snapshot = row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"));
    auto *badge = row->findChild<QLabel *>(QStringLiteral("downloadedDuration"));
    auto *play = row->findChild<QPushButton *>(QStringLiteral("downloadedPlayBtn"));
    QVERIFY(badge->isVisible());
    const QRect inSnapshot = rectIn(badge, snapshot);
    // Both corners follow QRect's rule of left plus width minus one, so the match is exact. In a
    // snapshot of 100 by 60 the corner is (99, 59), and a badge of 40 by 16 must start at (60,
    // 44).
    QCOMPARE(inSnapshot.bottomRight(), snapshot->rect().bottomRight());
    // geometry() is relative to the button's parent, so this comparison holds as long as the play
    // button is a direct child of the snapshot label.
    QVERIFY2(!inSnapshot.intersects(play->geometry()),
             qPrintable(QStringLiteral("badge %1,%2 %3x%4").arg(inSnapshot.x()).arg(inSnapshot.y())
                            .arg(inSnapshot.width()).arg(inSnapshot.height())));
}

} // namespace

GALLERY_SHOT("pages/downloaded/DownloadedOperateWd-new", Grab)
{
    QListWidget *list = nullptr;
    DownloadedOperateWd *row = libraryRow(&list);
    row->setNewFile(true);
    stage.check([row] { checkDurationBadge(row); });
    return list;
}

GALLERY_SHOT("pages/downloaded/DownloadedOperateWd-hovered", Grab)
{
    QListWidget *list = nullptr;
    DownloadedOperateWd *row = libraryRow(&list);
    row->setNewFile(false);
    // Pictures an earlier fetch left in the cache, decoded through the
    // picture loader as in the running program.
    const QString thumbnail = QStringLiteral("https://site.example/thumb/harbour.jpg");
    const QString icon = QStringLiteral("https://site.example/favicon.ico");
    QImage picture(1280, 720, QImage::Format_RGB32);
    picture.fill(QColor(0x87, 0xb5, 0xd8));
    QPainter painter(&picture);
    // The lower third, from 480 to 720, is painted dark and the top keeps the light fill, which is
    // the part the colour test below samples.
    painter.fillRect(0, 480, 1280, 240, QColor(0x2c, 0x4a, 0x6b));
    painter.end();
    // PNG is lossless, so the fill colour can be compared exactly after decoding. Both files must
    // be written before setThumbnail() and setFavicon() ask for them.
    picture.save(StoragePath::snapshotPath(thumbnail), "PNG");
    QImage favicon(32, 32, QImage::Format_RGB32);
    favicon.fill(QColor(0xe6, 0x51, 0x00));
    favicon.save(StoragePath::snapshotPath(icon), "PNG");
    row->setThumbnail(thumbnail);
    row->setFavicon(icon);
    stage.afterShow([row] {
        auto *snapshot = row->findChild<QLabel *>(QStringLiteral("downloadedSnapshot"));
        // Polls for up to ten seconds with events running, since the picture may arrive after the
        // row is shown. A timeout leaves the lambda, and the hover below is then not sent.
        QTRY_COMPARE_WITH_TIMEOUT(snapshot->pixmap(Qt::ReturnByValue).toImage().pixelColor(62, 10),
                                  QColor(0x87, 0xb5, 0xd8), 10000);
        QCursor::setPos(row->mapToGlobal(row->rect().center()));
        QEvent enter(QEvent::Enter);
        // The Enter event is sent directly, so the hover does not depend on the platform reporting
        // the moved cursor. sendEvent() finishes before it returns, which allows an event on the
        // stack.
        QApplication::sendEvent(row, &enter);
    });
    stage.check([row] {
        QVERIFY(row->findChild<QPushButton *>(QStringLiteral("downloadedPlayBtn"))->isVisible());
        // Repeated from the new-file shot because here the play button is showing, so an overlap
        // with the badge would be seen.
        checkDurationBadge(row);
    });
    return list;
}

GALLERY_SHOT("pages/downloaded/DownloadedMenu", Screen)
{
    Q_UNUSED(stage);
    return new DownloadedMenu(nullptr);
}

GALLERY_SHOT("pages/downloaded/OlvetraMenu", Screen)
{
    Q_UNUSED(stage);
    auto *menu = new OlvetraMenu(nullptr);
    menu->setMergerVisible(true);
    return menu;
}

GALLERY_SHOT("pages/downloaded/MusicOperateWd-playing", Grab)
{
    MusicOperateWd *row = nullptr;
    QListWidget *list = listWith(&row, 1035, 35);
    row->setTitle(QStringLiteral("Harbour lights (acoustic)"));
    row->setDuration(QStringLiteral("03:45"));
    row->setSize(QStringLiteral("8.6 MB"));
    row->setDate(QStringLiteral("2026-12-14"));
    // Copied because the lambdas run later, when other shots may have moved the counter on.
    const int id = s_nextId;
    stage.afterShow([id] { Playlist::instance()->notifyMediaStateChanged(id, Playlist::Playing); });
    // The Playlist instance is shared between shots, so the end of the list reports Stopped for
    // the id that was reported as Playing.
    QObject::connect(list, &QObject::destroyed,
                     [id] { Playlist::instance()->notifyMediaStateChanged(id, Playlist::Stopped); });
    return list;
}

GALLERY_SHOT("pages/downloaded/VideoOperateWd", Grab)
{
    VideoOperateWd *row = nullptr;
    QListWidget *list = listWith(&row, 1035, 35);
    row->setTitle(QStringLiteral("How to fold a paper crane"));
    row->setDuration(QStringLiteral("07:02"));
    row->setSize(QStringLiteral("54.1 MB"));
    row->setDate(QStringLiteral("2026-12-14"));
    Q_UNUSED(stage);
    return list;
}

GALLERY_SHOT("pages/downloaded/VideoWd-selected", Grab)
{
    // The Video page with three finished downloads, the second chosen as by
    // a click: its size and date must stay readable on the selection.
    auto *page = new VideoWd;
    page->resize(1000, 600);
    QList<LibraryItemPtr> items;
    const QStringList titles{QStringLiteral("Morning walk along the harbour, 4K"),
                             QStringLiteral("How to fold a paper crane"),
                             QStringLiteral("Lecture 3: sorting and searching")};
    for (const QString &title : titles) {
        LibraryItemPtr item(new LibraryItem());
        // No listWith() call raises the counter here, so the loop does it and each item gets its
        // own id.
        item->insert_time = ++s_nextId;
        item->title = title;
        item->format = QStringLiteral("mp4");
        item->medialocation = MEDIA_VIDEO;
        item->quality = 1080;
        item->duration = QStringLiteral("12:34");
        items << item;
    }
    page->loadItems(items);
    stage.afterShow([page] {
        // Row 1 is the second entry. Without this guard a shorter list would pass quietly with
        // nothing chosen, as setCurrentRow() does not report a missing row.
        QVERIFY(page->pageList()->count() > 1);
        page->pageList()->setCurrentRow(1);
        // Lets events run for 50 ms so the selection can be painted before the step ends.
        QTest::qWait(50);
    });
    return page;
}
