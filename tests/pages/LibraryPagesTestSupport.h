#pragma once

// Shared by the tests of the library list pages and the Downloaded area:
// library entries with files, what the pages hand to the desktop, row
// numbers and tab titles as the user reads them, and the delete box
// answered from inside its modal run.

#include "pages/downloaded/DownloadedOperateWd.h"
#include "pages/downloaded/LibraryListPage.h"
#include "platform/os/DesktopActions.h"
#include "tests/pages/DownloadedTestSupport.h"
#include "tests/support/ModalAutoAnswer.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/ImageButton.h"

#include <QLabel>
#include <QPushButton>

namespace LibraryTest {

// Records the desktop actions instead of running them.
class RecordingActions : public DesktopActions
{
public:
    RecordingActions() { DesktopActions::setInstance(this); }
    ~RecordingActions() override { DesktopActions::setInstance(nullptr); }

    void openFolder(const QString &folder) override { folders << folder; }
    void showFile(const QString &filePath) override { shown << filePath; }
    void openFile(const QString &filePath) override { opened << filePath; }
    void openUrl(const QUrl &url) override { urls << url; }

    QStringList folders;
    QStringList shown;
    QStringList opened;
    QList<QUrl> urls;
};

// n library entries with files, created oldest first, so the list that a
// newest-first page expects is the returned list reversed.
inline QList<LibraryItemPtr> addEntries(int locationId, int n, int medialocation, const QString &stem,
                                        const QString &suffix)
{
    QList<LibraryItemPtr> items;
    for (int i = 1; i <= n; ++i) {
        const LibraryItemPtr item =
            DownloadedTest::addEntry(locationId, QStringLiteral("%1-%2.%3").arg(stem).arg(i).arg(suffix),
                                     medialocation, QStringLiteral("%1 %2").arg(stem).arg(i));
        if (!item)
            return {};
        items.prepend(item);
    }
    return items;
}

// The numbers the rows of a list show, top to bottom.
inline QStringList rowNumbers(QListWidget *list)
{
    QStringList numbers;
    for (int r = 0; r < list->count(); ++r) {
        auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(r)));
        numbers << (row ? row->findChild<QLabel *>(QStringLiteral("downloadedIndex"))->text() : QStringLiteral("-"));
    }
    return numbers;
}

inline QList<int> rowIds(QListWidget *list)
{
    QList<int> ids;
    for (int r = 0; r < list->count(); ++r) {
        auto *row = qobject_cast<DownloadedOperateWd *>(list->itemWidget(list->item(r)));
        ids << (row ? row->getFileId() : -1);
    }
    return ids;
}

inline QList<int> idsOf(const QList<LibraryItemPtr> &items, int from, int to)
{
    QList<int> ids;
    for (int i = from; i < to && i < items.size(); ++i)
        ids << items.at(i)->insert_time;
    return ids;
}

inline QString tabText(ImageButton *button)
{
    return button->findChild<QLabel *>(QStringLiteral("text"))->text();
}

// "01" .. "NN".
inline QStringList numbersFrom(int first, int last)
{
    QStringList numbers;
    for (int i = first; i <= last; ++i)
        numbers << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return numbers;
}

// Answers the delete box: before pressing, runs whileOpen (what happens
// while the user reads the box).
inline ModalAutoAnswer *answerDeleteBox(QObject *owner, bool accept, std::function<void()> whileOpen = {})
{
    auto *answer = new ModalAutoAnswer([accept, whileOpen](QWidget *modal) {
        if (whileOpen)
            whileOpen();
        const char *name = accept ? "deleteMsgBox_deleteBtn" : "cancelBtn";
        if (auto *button = modal->findChild<QPushButton *>(QString::fromLatin1(name)))
            button->click();
        else
            modal->close();
    });
    answer->setParent(owner);
    return answer;
}

} // namespace LibraryTest
