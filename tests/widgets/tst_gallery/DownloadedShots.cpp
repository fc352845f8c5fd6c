// The Downloaded page's rows and menus in the gallery: the library row new
// and hovered, its menus, and the music and video rows of the lists.

#include "Gallery.h"

#include "pages/downloaded/DownloadedMenu.h"
#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloaded/MusicOperateWd.h"
#include "pages/downloaded/OlvetraMenu.h"
#include "pages/downloaded/VideoOperateWd.h"
#include "store/LibraryItem.h"
#include "store/Playlist.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

int s_nextId = 8000;

// A list as the pages have it, holding one row of the given height.
template<typename Row>
QListWidget *listWith(Row **row, int width, int height)
{
    auto *list = new QListWidget;
    list->resize(width, height + 4);
    auto *entry = new QListWidgetItem(list);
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
    item->insert_time = s_nextId;
    item->title = QStringLiteral("Morning walk along the harbour, 4K");
    item->format = QStringLiteral("mp4");
    item->medialocation = MEDIA_VIDEO;
    row->setLibraryItem(item);
    row->setIndex(0);
    row->setTitle(item->title);
    row->setFormat(item->format);
    row->setMediaLocation(item->medialocation);
    row->setDuration(QStringLiteral("12:34"));
    row->setQualityVisible(true);
    row->setQuality(QStringLiteral("1080P"));
    row->setFileSize(QStringLiteral("118.9 MB"));
    row->setDate(QStringLiteral("2026-12-14"));
    return row;
}

} // namespace

GALLERY_SHOT("pages/downloaded/DownloadedOperateWd-new", Grab)
{
    QListWidget *list = nullptr;
    DownloadedOperateWd *row = libraryRow(&list);
    row->setNewFile(true);
    Q_UNUSED(stage);
    return list;
}

GALLERY_SHOT("pages/downloaded/DownloadedOperateWd-hovered", Grab)
{
    QListWidget *list = nullptr;
    DownloadedOperateWd *row = libraryRow(&list);
    row->setNewFile(false);
    stage.afterShow([row] {
        QCursor::setPos(row->mapToGlobal(row->rect().center()));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
    });
    stage.check([row] {
        QVERIFY(row->findChild<QPushButton *>(QStringLiteral("downloadedPlayBtn"))->isVisible());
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
    const int id = s_nextId;
    stage.afterShow([id] { Playlist::instance()->notifyMediaStateChanged(id, Playlist::Playing); });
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
