/*
 * Builds single music and video rows inside a QListWidget and drives them as a user or the player
 * would, then compares geometry, label texts, style sheets and signals. Host sets up the list and
 * the row, part() reaches the row's child widgets by object name, and openMenu() opens the row's
 * menu. Rows are tied to a library record by its insert_time, so an entry is stored before its row
 * is built; negative ids stand for rows without a record. Playlist and DataManage are shared by
 * all tests, and the rows react to their signals.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "engine/DataManage.h"
#include "pages/downloaded/MusicMoreWd.h"
#include "pages/downloaded/MusicOperateWd.h"
#include "pages/downloaded/VideoMoreWd.h"
#include "pages/downloaded/VideoOperateWd.h"
#include "store/Playlist.h"
#include "tests/pages/DownloadedTestSupport.h"
#include "tests/support/WindowActivation.h"

#include <QCursor>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QScreen>

using namespace DownloadedTest;

namespace {

// Compared as a whole string with the labels' style sheets, so its spacing has to match what the
// row writes.
QString highlight()
{
    return QStringLiteral("QLabel { color:%1; }").arg(AppColor::instance()->appAccentText());
}

// A list of the width W whose rows are laid out over it.
template<typename Row>
struct Host
{
    // The default width of 1035 is the one that the expected column positions are worked out for.
    explicit Host(int fileId, int W = 1035)
    {
        list.resize(W, 300);
        // Puts the tested entry at index 1, so that its displayed number is 2 and a row that
        // always shows 1 would be noticed.
        list.addItem(QStringLiteral("row above"));
        // Constructed with the list as parent, the item appends itself and belongs to the list.
        entry = new QListWidgetItem(&list);
        entry->setSizeHint(QSize(W, 35));
        row = new Row(fileId, entry, &list);
        // The list takes ownership of the row, which is why Host needs no destructor.
        list.setItemWidget(entry, row);
        list.show();
        // Set once more after show(), because the list may have laid the row out to its own
        // viewport, and the column checks count on exactly W by 35.
        row->resize(W, 35);
    }

    QListWidget list;
    QListWidgetItem *entry;
    Row *row;
};

// Gives nullptr when there is no child with that name or when it is not a T.
template<typename T = QLabel>
T *part(QWidget *row, const char *name)
{
    return row->findChild<T *>(QString::fromLatin1(name));
}

// Calls the slot by name, as a click on the button would. A closed menu may still be a child of
// the row, so the last child found is taken as the one just opened; nullptr means that no menu was
// made.
template<typename Menu>
Menu *openMenu(QWidget *row)
{
    QMetaObject::invokeMethod(row, "onMoreBtnClicked");
    const QList<Menu *> menus = row->findChildren<Menu *>();
    return menus.isEmpty() ? nullptr : menus.last();
}

} // namespace

// The music and video rows of the library: column layout, titles, the play
// queue's state on the music row, the new-file dot and both menus.
class TestMusicVideoRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void musicColumns();
    void videoColumns();
    void titleMarkupShownAsText();
    void musicFollowsPlayQueue();
    void musicPlayButtonPlaysOrPauses();
    void newFileDot();
    void musicMenuActions();
    void menuPlacement_data();
    void menuPlacement();
    void videoPlaysWithoutQueue();
    void videoMenuActions();
    void menuClosesOnEscape_data();
    void menuClosesOnEscape();

private:
    template<typename Row, typename Menu>
    void escapeClosesMenu(const char *moreButton, int medialocation);
    // The record's title falls back to the file name without folder and last suffix:
    // "music/queue.mp3" becomes "queue".
    LibraryItemPtr entry(const QString &name, int medialocation, const QString &title = QString());
    int m_locationId = 0;
};

void TestMusicVideoRows::initTestCase()
{
    QVERIFY(loadAppConfig());
    // Needed for QSignalSpy to record a PlaylistState argument, which
    // musicPlayButtonPlaysOrPauses() reads back.
    qRegisterMetaType<Playlist::PlaylistState>();
    const QString folder = QDir::homePath() + QStringLiteral("/Music/");
    QVERIFY(QDir().mkpath(folder));
    m_locationId = StoragePath::instance()->setGlobalLocation(folder);
    QVERIFY(m_locationId > 0);
}

LibraryItemPtr TestMusicVideoRows::entry(const QString &name, int medialocation, const QString &title)
{
    return addEntry(m_locationId, name, medialocation, title.isEmpty() ? QFileInfo(name).completeBaseName() : title);
}

void TestMusicVideoRows::musicColumns()
{
    // Six repeats make the title far wider than its column, so it has to be elided.
    const QString title = QStringLiteral("A very long song title that goes on ").repeated(6).trimmed();
    const LibraryItemPtr item = entry(QStringLiteral("music/long.mp3"), MEDIA_AUDIO, title);
    QVERIFY(item);
    Host<MusicOperateWd> host(item->insert_time);
    MusicOperateWd *row = host.row;
    row->setTitle(title);
    // The next layout pass elides the record's title into the column.
    row->resize(1000, 35);
    // Resizing to the size a widget already has sends no resize event; the detour over 1000 makes
    // sure that a layout pass happens at 1035.
    row->resize(1035, 35);
    // The columns stand 10 pixels apart: the title ends at 60 + 481 = 541 and the duration starts
    // at 551, ends at 636 and is followed by the size at 646, which ends at 796, with the date at
    // 806.
    QTRY_COMPARE(part(row, "music_downloading_title")->geometry(), QRect(60, 0, 481, 35));
    QCOMPARE(part(row, "music_duration")->geometry(), QRect(551, 0, 85, 35));
    QCOMPARE(part(row, "music_size")->geometry(), QRect(646, 0, 150, 35));
    QCOMPARE(part(row, "music_datelab")->geometry(), QRect(806, 0, 130, 35));
    QCOMPARE(part<QPushButton>(row, "music_play_btn")->x(), 961);
    QCOMPARE(part<QPushButton>(row, "music_more_btn")->x(), 998);
    QLabel *label = part(row, "music_downloading_title");
    // The text is cut to 471, the column's 481 less 10, while the tool tip keeps the full title.
    QCOMPARE(label->text(), elideTextRight(title, label->font(), 471));
    QVERIFY(label->toolTip().contains(title));
    // The number is the entry's place in its list.
    QVERIFY(QTest::qWaitForWindowExposed(&host.list));
    // Asks for a repaint of the exposed list, after which the number has to be right; a window not
    // on screen would not be painted.
    row->update();
    QTRY_COMPARE(part(row, "music_idx")->text(), QStringLiteral("2"));
}

void TestMusicVideoRows::videoColumns()
{
    Host<VideoOperateWd> host(-77); // no library record: the given title stays
    VideoOperateWd *row = host.row;
    row->setTitle(QStringLiteral("Clip"));
    QTRY_COMPARE(part(row, "video_title")->geometry(), QRect(60, 0, 481, 35));
    QCOMPARE(part(row, "video_datelab")->geometry(), QRect(806, 0, 130, 35));
    // The buttons stand 26 pixels further left than on the music row, 935 against 961, and keep
    // the same distance of 37 from each other.
    QCOMPARE(part<QPushButton>(row, "video_play_btn")->x(), 935);
    QCOMPARE(part<QPushButton>(row, "video_more_btn")->x(), 972);
    QCOMPARE(part(row, "video_title")->text(), QStringLiteral("Clip"));
}

void TestMusicVideoRows::titleMarkupShownAsText()
{
    // Holds tags and a bare ampersand, so that any reading as rich text would change what is
    // shown.
    const QString title = QStringLiteral("<b>Bold</b> & <i>proud</i>");
    Host<MusicOperateWd> music(-78);
    Host<VideoOperateWd> video(-79);
    music.row->setTitle(title);
    video.row->setTitle(title);
    for (QLabel *label : {part(music.row, "music_downloading_title"), part(video.row, "video_title")}) {
        QCOMPARE(label->text(), title);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Labels and tool tips need opposite treatment: the label is set to plain text and keeps
        // the title as it is, whereas a tool tip may be read as rich text and so carries the title
        // escaped.
        QVERIFY(label->toolTip().contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;i&gt;")));
        QVERIFY(!label->toolTip().contains(QStringLiteral("<b>")));
    }
}

// Walks one row through the states playing, paused, another file playing and playing again. The
// states are announced with notifyMediaStateChanged(), so no player is needed, and each block
// relies on the state set by the one before.
void TestMusicVideoRows::musicFollowsPlayQueue()
{
    const LibraryItemPtr item = entry(QStringLiteral("music/queue.mp3"), MEDIA_AUDIO);
    QVERIFY(item);
    const int id = item->insert_time;
    Host<MusicOperateWd> host(id);
    MusicOperateWd *row = host.row;
    row->setDate(QStringLiteral("2026/12/14"));
    QWidget *icon = part<QWidget>(row, "music_icon");
    QLabel *idx = part(row, "music_idx");
    QPushButton *play = part<QPushButton>(row, "music_play_btn");
    const auto labels = {part(row, "music_datelab"), part(row, "music_duration"), part(row, "music_size"),
                         part(row, "music_downloading_title")};
    // isVisibleTo(row) asks about the child within its row, so the result does not depend on the
    // window being on screen.
    QVERIFY(!icon->isVisibleTo(row));
    QVERIFY(idx->isVisibleTo(row));
    QCOMPARE(part(row, "music_datelab")->styleSheet(), QStringLiteral("QLabel { color:#6B6B6B; }"));

    // Playing: icon in place of the number, highlight, Pause.
    Playlist::instance()->notifyMediaStateChanged(id, Playlist::Playing);
    QVERIFY(icon->isVisibleTo(row));
    QVERIFY(!idx->isVisibleTo(row));
    for (QLabel *label : labels)
        QCOMPARE(label->styleSheet(), highlight());
    QVERIFY(play->toolTip().contains(QStringLiteral("Pause")));
    QVERIFY(play->styleSheet().contains(QStringLiteral("mid_operate_pause.png")));
    // The announcement alone marks the file seen; nothing was clicked.
    QCOMPARE(storedState(id), int(FILE_SEEN));
    MusicMoreWd *menu = openMenu<MusicMoreWd>(row);
    QVERIFY(menu);
    // The menu has its own play button, and its text must agree with the row's state at the time
    // it is opened.
    QCOMPARE(part<QPushButton>(menu, "playBtn")->text(), QStringLiteral("Pause"));
    menu->close();
    // A new text keeps the highlight while playing.
    row->setSize(QStringLiteral("3.2MB"));
    QCOMPARE(part(row, "music_size")->styleSheet(), highlight());

    // Paused: still highlighted, the number back, Play.
    Playlist::instance()->notifyMediaStateChanged(id, Playlist::Paused);
    QVERIFY(!icon->isVisibleTo(row));
    QVERIFY(idx->isVisibleTo(row));
    for (QLabel *label : labels)
        QCOMPARE(label->styleSheet(), highlight());
    QVERIFY(play->toolTip().contains(QStringLiteral("Play")));
    QVERIFY(play->styleSheet().contains(QStringLiteral("mid_operate_music.png")));
    menu = openMenu<MusicMoreWd>(row);
    QCOMPARE(part<QPushButton>(menu, "playBtn")->text(), QStringLiteral("Play Music"));
    menu->close();

    // Another file: normal colours.
    Playlist::instance()->notifyMediaStateChanged(id + 1, Playlist::Playing);
    // Going back is not one colour for all: the title has a normal colour of its own, and the
    // duration shares the one of the date.
    QCOMPARE(part(row, "music_downloading_title")->styleSheet(), QStringLiteral("QLabel { color:#4F4F4F; }"));
    QCOMPARE(part(row, "music_duration")->styleSheet(), QStringLiteral("QLabel { color:#6B6B6B; }"));
    QVERIFY(idx->isVisibleTo(row));
    QVERIFY(!icon->isVisibleTo(row));

    // The play tool tip follows the language hook.
    Playlist::instance()->notifyMediaStateChanged(id, Playlist::Playing);
    // Setting the texts again must choose by the current state: a row that is playing has to come
    // out with Pause, not with the Play it started with.
    row->languageChanged();
    QVERIFY(play->toolTip().contains(QStringLiteral("Pause")));
}

void TestMusicVideoRows::musicPlayButtonPlaysOrPauses()
{
    const LibraryItemPtr item = entry(QStringLiteral("music/button.mp3"), MEDIA_AUDIO);
    QVERIFY(item);
    const int id = item->insert_time;
    Host<MusicOperateWd> host(id);
    QSignalSpy started(Playlist::instance(), &Playlist::sCurrentMediaChanged);
    QSignalSpy paused(Playlist::instance(), &Playlist::sCurrentMediaStateChanged);
    QPushButton *play = part<QPushButton>(host.row, "music_play_btn");

    // Nothing is current yet, so the click asks the queue to start this file and no change of
    // state is requested.
    play->click();
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toInt(), id);
    QCOMPARE(paused.count(), 0);
    QCOMPARE(storedState(id), int(FILE_SEEN));

    // A click only sends a request. The test answers in the player's place, and the row learns
    // from this that it is playing.
    Playlist::instance()->notifyMediaStateChanged(id, Playlist::Playing);
    play->click();
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.first().at(0).toInt(), id);
    // While the file plays, the same button asks for Paused, and the number of starts stays at 1.
    QCOMPARE(paused.first().at(1).value<Playlist::PlaylistState>(), Playlist::Paused);
    QCOMPARE(started.count(), 1);

    // Current but paused: play asks the queue again; so does a double click.
    Playlist::instance()->notifyMediaStateChanged(id, Playlist::Paused);
    play->click();
    // The point lies in the title column, which spans 60 to 541, and so misses both buttons.
    QTest::mouseDClick(host.row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    // The first click, the click while paused and the double click, which counts as a single
    // start.
    QCOMPARE(started.count(), 3);
    QCOMPARE(paused.count(), 1);
}

void TestMusicVideoRows::newFileDot()
{
    const LibraryItemPtr song = entry(QStringLiteral("music/dot.mp3"), MEDIA_AUDIO);
    const LibraryItemPtr clip = entry(QStringLiteral("video/dot.mp4"), MEDIA_VIDEO);
    QVERIFY(song && clip);
    Host<MusicOperateWd> music(song->insert_time);
    Host<VideoOperateWd> video(clip->insert_time);
    QWidget *musicDot = part<QWidget>(music.row, "music_new");
    QWidget *videoDot = part<QWidget>(video.row, "video_new");
    // A fresh entry starts out as new, so both dots show before any state is set.
    QVERIFY(musicDot->isVisibleTo(music.row));
    QVERIFY(videoDot->isVisibleTo(video.row));
    QVERIFY(musicDot->styleSheet().contains(QStringLiteral("rgba(83, 251, 213, 1)")));

    // Another file's change leaves the dot; the row's own clears it.
    DataManage::instance()->setFileState(clip->insert_time, FILE_SEEN);
    QVERIFY(musicDot->isVisibleTo(music.row));
    QVERIFY(!videoDot->isVisibleTo(video.row));
    DataManage::instance()->setFileState(song->insert_time, FILE_SEEN);
    QVERIFY(!musicDot->isVisibleTo(music.row));
    // The dot follows the state both ways and returns when the file is set to new again.
    DataManage::instance()->setFileState(song->insert_time, FILE_NEW);
    QVERIFY(musicDot->isVisibleTo(music.row));
}

void TestMusicVideoRows::musicMenuActions()
{
    const LibraryItemPtr item = entry(QStringLiteral("music/menu.mp3"), MEDIA_AUDIO);
    QVERIFY(item);
    const int id = item->insert_time;
    Host<MusicOperateWd> host(id);
    MusicOperateWd *row = host.row;
    // The spies watch both sides: what the row tells its page, and what it asks of the queue and
    // of DataManage directly.
    QSignalSpy added(row, &MusicOperateWd::sAddPlaylist);
    QSignalSpy removed(row, &MusicOperateWd::sRemoveItem);
    QSignalSpy unqueued(Playlist::instance(), &Playlist::sRemoveMusic);
    QSignalSpy source(DataManage::instance(), &DataManage::sViewSourceLink);

    // Opening the menu marks the file seen.
    MusicMoreWd *menu = openMenu<MusicMoreWd>(row);
    QVERIFY(menu && menu->isVisible());
    // Read before any menu button is clicked, so the state can come only from opening the menu.
    QCOMPARE(storedState(id), int(FILE_SEEN));
    QTest::mouseClick(part<QPushButton>(menu, "playlistBtn"), Qt::LeftButton);
    QVERIFY(!menu->isVisible());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toInt(), id);
    // Already queued: the queue says so, the row stays silent.
    QTest::mouseClick(part<QPushButton>(openMenu<MusicMoreWd>(row), "playlistBtn"), Qt::LeftButton);
    QCOMPARE(added.count(), 1);

    // Each action needs a menu opened anew, because a click on a menu button closes it.
    QTest::mouseClick(part<QPushButton>(openMenu<MusicMoreWd>(row), "linkBtn"), Qt::LeftButton);
    QCOMPARE(source.count(), 1);
    QCOMPARE(source.first().first().toString(), QStringLiteral("https://page.test/a"));

    QTest::mouseClick(part<QPushButton>(openMenu<MusicMoreWd>(row), "deleteBtn"), Qt::LeftButton);
    // The song was queued through the menu above, so deleting it must take it out of the queue as
    // well as tell the page.
    QCOMPARE(unqueued.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).toInt(), id);
    QCOMPARE(removed.first().at(1).toInt(), 1);

    // A right-button release opens the menu; losing the focus closes it.
    QTest::mouseRelease(row, Qt::RightButton, Qt::NoModifier, QPoint(300, 10));
    // The release returns no pointer to the menu, so it is looked up among the row's children, the
    // newest last.
    menu = row->findChildren<MusicMoreWd *>().last();
    QVERIFY(menu->isVisible());
    // Sent by hand, so the check does not depend on how the desktop moves the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(menu, &out);
    QVERIFY(!menu->isVisible());
}

void TestMusicVideoRows::menuPlacement_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("middle") << "middle";
    QTest::newRow("near left side") << "left";
    QTest::newRow("bottom right") << "corner";
}

// The menu's right edge is put at the cursor and its top one pixel below, then it is kept 10
// pixels from the left and inside the screen area. For "middle" x is 700 - 238 = 462; for "left"
// 100 - 238 is negative, so x becomes 10; for "corner" the menu is pushed up until it fits.
void TestMusicVideoRows::menuPlacement()
{
    QFETCH(QString, where);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint cursor(700, 400);
    if (where == QLatin1String("left"))
        cursor = QPoint(100, 400);
    else if (where == QLatin1String("corner"))
        cursor = QPoint(area.right() - 2, area.bottom() - 2);
    QCursor::setPos(cursor);
    // The position is polled because the menu is placed by the cursor, and the move may take
    // effect with a delay.
    QTRY_COMPARE(QCursor::pos(), cursor);

    Host<MusicOperateWd> music(-80);
    MusicMoreWd *menu = openMenu<MusicMoreWd>(music.row);
    QCOMPARE(menu->size(), QSize(238, 170));
    QPoint expected(qMax(10, cursor.x() - 238), cursor.y() + 1);
    if (expected.x() + 238 > area.right())
        expected.setX(area.right() - 238);
    if (expected.y() + 170 > area.bottom())
        expected.setY(area.bottom() - 170);
    QCOMPARE(menu->pos(), expected);
    if (where == QLatin1String("left"))
        QCOMPARE(menu->x(), 10);
    // QRect::bottom() is top + height - 1. With the top at area.bottom() - 170 and a height of 170
    // that gives area.bottom() - 1.
    if (where == QLatin1String("corner"))
        QCOMPARE(menu->geometry().bottom(), area.bottom() - 1);

    Host<VideoOperateWd> video(-81);
    VideoMoreWd *videoMenu = openMenu<VideoMoreWd>(video.row);
    QCOMPARE(videoMenu->size(), QSize(246, 137));
    const int videoX = qMax(10, cursor.x() - 246);
    // The same rule with a width of 246: a cursor at 700 gives 454, one at 100 gives 10.
    QCOMPARE(videoMenu->x(), videoX + 246 > area.right() ? area.right() - 246 : videoX);
}

// Tries the three ways to play a video, by row button, menu button and double click. Each must
// emit playVideo with the row's id and leave the play queue alone.
void TestMusicVideoRows::videoPlaysWithoutQueue()
{
    const LibraryItemPtr item = entry(QStringLiteral("video/play.mp4"), MEDIA_VIDEO);
    QVERIFY(item);
    const int id = item->insert_time;
    Host<VideoOperateWd> host(id);
    QSignalSpy played(host.row, &VideoOperateWd::playVideo);
    QSignalSpy queued(Playlist::instance(), &Playlist::sAddMusic);
    QSignalSpy started(Playlist::instance(), &Playlist::sCurrentMediaChanged);

    part<QPushButton>(host.row, "video_play_btn")->click();
    QCOMPARE(played.count(), 1);
    QCOMPARE(storedState(id), int(FILE_SEEN));
    DataManage::instance()->setFileState(id, FILE_NEW);
    QTest::mouseClick(part<QPushButton>(openMenu<VideoMoreWd>(host.row), "playBtn"), Qt::LeftButton);
    QCOMPARE(played.count(), 2);
    // Set back to new, so that the seen state compared below has to come from the double click and
    // not from an earlier play.
    DataManage::instance()->setFileState(id, FILE_NEW);
    QTest::mouseDClick(host.row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QCOMPARE(played.count(), 3);
    QCOMPARE(storedState(id), int(FILE_SEEN));
    for (const QList<QVariant> &args : qAsConst(played))
        QCOMPARE(args.first().toInt(), id);
    QCOMPARE(queued.count(), 0);
    QCOMPARE(started.count(), 0);

    // Whatever plays, the video row keeps its sheet's colours.
    Playlist::instance()->notifyMediaStateChanged(id, Playlist::Playing);
    // An empty sheet shows that the title was given no colour of its own, unlike on the music row,
    // where the same announcement sets the highlight.
    QVERIFY(part(host.row, "video_title")->styleSheet().isEmpty());
}

void TestMusicVideoRows::videoMenuActions()
{
    const LibraryItemPtr item = entry(QStringLiteral("video/menu.mp4"), MEDIA_VIDEO);
    QVERIFY(item);
    const int id = item->insert_time;
    // The video is put into the queue first; otherwise the check that nothing was taken out would
    // hold for an empty queue too.
    QVERIFY(Playlist::instance()->addMusic(id, 1));
    Host<VideoOperateWd> host(id);
    QSignalSpy removed(host.row, &VideoOperateWd::sRemoveItem);
    QSignalSpy unqueued(Playlist::instance(), &Playlist::sRemoveMusic);
    QSignalSpy source(DataManage::instance(), &DataManage::sViewSourceLink);

    QTest::mouseClick(part<QPushButton>(openMenu<VideoMoreWd>(host.row), "linkBtn"), Qt::LeftButton);
    QCOMPARE(source.count(), 1);
    VideoMoreWd *menu = openMenu<VideoMoreWd>(host.row);
    QTest::mouseClick(part<QPushButton>(menu, "deleteBtn"), Qt::LeftButton);
    QVERIFY(!menu->isVisible());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).toInt(), id);
    QCOMPARE(removed.first().at(1).toInt(), 1);
    // Here the video row differs from the music row: it reports the deletion to its page but does
    // not remove the file from the queue.
    QCOMPARE(unqueued.count(), 0);
}

void TestMusicVideoRows::menuClosesOnEscape_data()
{
    // The flag chooses the template arguments in menuClosesOnEscape(), since types cannot be
    // passed in a data column.
    QTest::addColumn<bool>("music");
    QTest::newRow("music row") << true;
    QTest::newRow("video row") << false;
}

// The "..." menu opened from a row of the active window takes the keys:
// Escape closes it.
void TestMusicVideoRows::menuClosesOnEscape()
{
    QFETCH(bool, music);
    if (music)
        escapeClosesMenu<MusicOperateWd, MusicMoreWd>("music_more_btn", MEDIA_AUDIO);
    else
        escapeClosesMenu<VideoOperateWd, VideoMoreWd>("video_more_btn", MEDIA_VIDEO);
}

// A failed check returns from this helper only, which is enough because the caller does nothing
// after it. If that happens early, the menu is still a child of the row and is deleted with it.
template<typename Row, typename Menu>
void TestMusicVideoRows::escapeClosesMenu(const char *moreButton, int medialocation)
{
    // The kind is part of the name, so the music and the video run get separate files. Both end in
    // .mp4; what counts is the kind that is passed in.
    const LibraryItemPtr item = entry(QStringLiteral("escape%1.mp4").arg(medialocation), medialocation);
    QVERIFY(item);
    Host<Row> host(item->insert_time);
    // The list has to be the active window before the click, as the test is about keys reaching a
    // menu opened from there.
    QVERIFY(activateForTest(&host.list));
    auto *more = part<QPushButton>(host.row, moreButton);
    QVERIFY(more);
    // A real mouse click instead of openMenu(), so that the focus moves as it does for a user.
    QTest::mouseClick(more, Qt::LeftButton);
    // Row is a template parameter, so the compiler needs the word template here to read the angle
    // bracket as an argument list.
    const QList<Menu *> menus = host.row->template findChildren<Menu *>();
    QCOMPARE(menus.size(), 1);
    // A guarded pointer, because closing may delete the menu; it then turns null and the checks
    // below do not touch freed memory.
    QPointer<Menu> menu = menus.first();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Until the menu is the active window, the key would go to the list instead.
    QTRY_VERIFY(menu->isActiveWindow());
    // As from the keyboard: to the focus widget of the active window.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_Escape);
    // Either outcome counts as closed: the menu has been deleted, or it is merely hidden.
    QTRY_VERIFY(!menu || !menu->isVisible());
    // Removes a menu that was only hidden; if it is already gone, the pointer is null and delete
    // does nothing.
    delete menu;
}

QTEST_MAIN(TestMusicVideoRows)
#include "tst_music_video_rows.moc"
