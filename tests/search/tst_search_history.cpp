/*
 * Tests the drop-down that lists past searches or suggestions: the rows and height that setItems
 * gives it, the signals its buttons send, and what closing or clearing leaves in the history file.
 * The setup loads the configuration and tells the engine where its data lies before any test runs,
 * because the drop-down and the engine have to use the same file. That file outlives each test, so
 * the tests that check its content write it first through writeHistory and read it back with
 * readHistory.
 */
#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "search/SearchMusicHistoryList.h"
#include "search/SearchMusicHistoryListItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The history and suggestion drop-down under a search box, with the
// engine's history file in this test's own data folder.
class TestSearchHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesLoad();
    void rowsAndHeight_data();
    void rowsAndHeight();
    void clickedRowGivesFullText();
    void closingRows();
    void clearErasesWhatTheFileHolds_data();
    void clearErasesWhatTheFileHolds();
    void nothingTakesFocus();

private:
    static QStringList words(int n);
    static SearchMusicHistoryListItem *rowWidget(SearchMusicHistoryList &list, int index);
    static bool writeHistory(const QByteArray &bytes);
    static QByteArray readHistory();
};

void TestSearchHistory::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(Zarovudoridera::instance()->isLoaded());
    // The engine keeps its history under the program's data folder, the
    // file the drop-down reads.
    Zarovudoridera::instance()->checkUpdateYoutbueDl(StoragePath::dataPath() + QLatin1Char('"')
                                                     + QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/python3.zip"));
    // QFile creates a missing file but not a missing folder, so writeHistory would fail without
    // this.
    QVERIFY(QDir().mkpath(QFileInfo(StoragePath::searchHistoryPath()).absolutePath()));
}

QStringList TestSearchHistory::words(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QStringLiteral("word %1").arg(i);
    return list;
}

SearchMusicHistoryListItem *TestSearchHistory::rowWidget(SearchMusicHistoryList &list, int index)
{
    // The index must name an existing row: the callers use the result without a null check.
    return qobject_cast<SearchMusicHistoryListItem *>(list.listWidget()->itemWidget(list.listWidget()->item(index)));
}

bool TestSearchHistory::writeHistory(const QByteArray &bytes)
{
    QFile file(StoragePath::searchHistoryPath());
    // A null array stands for "no file", while an empty one writes a file of zero bytes. A file
    // that is already missing counts as success.
    if (bytes.isNull())
        return !file.exists() || file.remove();
    // Opening for writing alone truncates the file, so nothing of an earlier test's history
    // remains.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TestSearchHistory::readHistory()
{
    QFile file(StoragePath::searchHistoryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSearchHistory::picturesLoad()
{
    // A picture missing from the resources loads as a null pixmap without any error, so it is
    // checked by name here.
    for (const char *name : {"download_list_widget/delete_n.png", "download_tips_close.png"})
        QVERIFY2(!QPixmap(QStringLiteral(":/image/%1").arg(QLatin1String(name))).isNull(), name);
}

void TestSearchHistory::rowsAndHeight_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    // Nine entries are cut to six rows. The height is 24 plus 26 for each row, and history adds 29
    // for its title: 24 + 6 * 26 + 29 = 209. Three suggestions have no title and give 24 + 3 * 26
    // = 102.
    QTest::newRow("nine history entries") << true << 9 << 6 << 209;
    QTest::newRow("three suggestions") << false << 3 << 3 << 102;
    QTest::newRow("one history entry") << true << 1 << 1 << 79;
}

void TestSearchHistory::rowsAndHeight()
{
    QFETCH(bool, history);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, height);
    QWidget owner;
    owner.resize(600, 400);
    auto *list = new SearchMusicHistoryList(&owner);
    // The height of 10 is only a start value. setItems replaces it and must leave the position and
    // the width alone.
    list->setGeometry(20, 40, 300, 10);
    owner.show();
    // A child counts as visible only while its window is shown, so the isVisible checks below need
    // the owner on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    list->setItems(history, words(count));
    QCOMPARE(list->listWidget()->count(), rows);
    QCOMPARE(list->geometry(), QRect(20, 40, 300, height));
    QCOMPARE(list->titleWidget()->isVisible(), history);
    QCOMPARE(list->titleLabel()->text(), QStringLiteral("Search History"));
    for (int i = 0; i < rows; ++i) {
        QCOMPARE(rowWidget(*list, i)->closeBtn()->isVisible(), history);
        QCOMPARE(rowWidget(*list, i)->text(), QStringLiteral("word %1").arg(i + 1));
    }

    // A second call replaces the rows of the first.
    list->setItems(false, words(2));
    QCOMPARE(list->listWidget()->count(), 2);
    QCOMPARE(list->height(), 24 + 2 * 26);
}

void TestSearchHistory::clickedRowGivesFullText()
{
    QWidget owner;
    owner.resize(600, 400);
    auto *list = new SearchMusicHistoryList(&owner);
    list->setGeometry(0, 0, 200, 10);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QString longText = QStringLiteral("a rather long search text that cannot fit into the narrow drop-down");
    list->setItems(true, {longText});
    QCoreApplication::processEvents();
    SearchMusicHistoryListItem *row = rowWidget(*list, 0);
    // U+2026 is the ellipsis: the button shows a shortened text, so the signal checked below
    // cannot take its text from the button.
    QVERIFY(row->itemBtn()->text().endsWith(QChar(0x2026)));
    QSignalSpy search(list, &SearchMusicHistoryList::sSearchText);
    QTest::mouseClick(row->itemBtn(), Qt::LeftButton, Qt::NoModifier, QPoint(20, row->itemBtn()->height() / 2));
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.at(0).at(0).toString(), longText);
    // The drop-down leaves hiding to its owner.
    QVERIFY(list->isVisible());
}

void TestSearchHistory::closingRows()
{
    // The file holds the same three words as the rows, so that each closed row can be followed
    // both on screen and on disk.
    QVERIFY(writeHistory(R"(["word 1","word 2","word 3"])"));
    QWidget owner;
    owner.resize(600, 400);
    auto *list = new SearchMusicHistoryList(&owner);
    list->setGeometry(10, 10, 300, 10);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    list->setItems(true, words(3));
    // Closing a row takes 26 off the present height instead of working it out anew: 150 - 26 =
    // 124, where a fresh setItems with two history rows would give 105.
    list->resize(300, 150);
    QSignalSpy kill(list, &SearchMusicHistoryList::sKillSearchText);

    // QPointer turns null when the row is deleted, which lets the test see the deletion without
    // touching a dead widget.
    QPointer<SearchMusicHistoryListItem> second = rowWidget(*list, 1);
    QTest::mouseClick(second->closeBtn(), Qt::LeftButton);
    QCOMPARE(kill.count(), 1);
    QCOMPARE(kill.at(0).at(0).toString(), QStringLiteral("word 2"));
    QCOMPARE(list->listWidget()->count(), 2);
    QCOMPARE(list->geometry(), QRect(10, 10, 300, 124));
    QVERIFY(list->isVisible());
    QCOMPARE(QJsonDocument::fromJson(readHistory()).array(), (QJsonArray{QStringLiteral("word 1"), QStringLiteral("word 3")}));
    // The closed row goes once its own click handler has returned.
    QTRY_VERIFY(!second);

    // Row 0 is closed twice because "word 3" moves up once "word 1" has gone. Closing the last row
    // also hides the drop-down.
    QTest::mouseClick(rowWidget(*list, 0)->closeBtn(), Qt::LeftButton);
    QTest::mouseClick(rowWidget(*list, 0)->closeBtn(), Qt::LeftButton);
    QCOMPARE(kill.count(), 3);
    QCOMPARE(list->listWidget()->count(), 0);
    QVERIFY(!list->isVisible());
    QCOMPARE(QJsonDocument::fromJson(readHistory()).array(), QJsonArray());
}

void TestSearchHistory::clearErasesWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("after");
    // The number is erased as the empty text, which takes it along.
    QTest::newRow("a string and a number") << QByteArray(R"(["alpha",5])") << QByteArray("[]");
    // The drop-down shows only "alpha" in every case, so an emptied file here means that clearing
    // goes by the file's entries and not by the rows.
    QTest::newRow("strings") << QByteArray(R"(["b","c"])") << QByteArray("[]");
    // Content that is not a JSON array is left byte for byte as it was, and so is the broken text
    // in the next case.
    QTest::newRow("not an array") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1})");
    QTest::newRow("not JSON") << QByteArray("[\"x\"") << QByteArray("[\"x\"");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("missing") << QByteArray() << QByteArray();
}

void TestSearchHistory::clearErasesWhatTheFileHolds()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, after);
    QVERIFY(writeHistory(file));
    QWidget owner;
    auto *list = new SearchMusicHistoryList(&owner);
    owner.show();
    list->setItems(true, {QStringLiteral("alpha")});
    QVERIFY(list->isVisible());
    QTest::mouseClick(list->clearButton(), Qt::LeftButton);
    QVERIFY(!list->isVisible());
    // Its rows stay until the next setItems.
    QCOMPARE(list->listWidget()->count(), 1);
    // An empty file and a missing one read back as equal byte arrays, so only a check for
    // existence shows that clearing did not create the file.
    if (after.isNull())
        QVERIFY(!QFileInfo::exists(StoragePath::searchHistoryPath()));
    else
        QCOMPARE(readHistory(), after);
}

void TestSearchHistory::nothingTakesFocus()
{
    SearchMusicHistoryList list;
    list.setItems(true, words(2));
    // With NoFocus neither a click nor the Tab key moves the focus here, so the search box keeps
    // the keyboard while the drop-down is in use.
    QCOMPARE(list.focusPolicy(), Qt::NoFocus);
    QCOMPARE(list.listWidget()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(list.clearButton()->focusPolicy(), Qt::NoFocus);
    SearchMusicHistoryListItem *row = rowWidget(list, 0);
    QCOMPARE(row->itemBtn()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(row->closeBtn()->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestSearchHistory)
#include "tst_search_history.moc"
