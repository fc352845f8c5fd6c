// Opens the Downloaded area over a large library and checks that its size
// does not show: the first All-page row must paint about as soon with
// 10,000 items as with 100, and the GUI thread must never stall long while
// the library is read and the four pages fill.
// Run on its own under a display (xvfb-run): bench_library_open [rows].
// Exit 1 when the paint ratio is above 1.5 or the longest stall reaches
// 50 ms.
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "pages/downloaded/DownloadedMainWd.h"
#include "pages/downloaded/DownloadedWd.h"
#include "pages/downloaded/ImageWd.h"
#include "pages/downloaded/MusicWd.h"
#include "pages/downloaded/VideoWd.h"
#include "store/Database.h"
#include "store/LibraryData.h"
#include "store/LibraryRowReader.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/TestServer.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

const double kMaxPaintRatio = 1.5;
const qint64 kMaxStallMs = 50;
// Paint times are the best of this many runs, since interference from other work can only lengthen
// a run.
const int kRuns = 5;

// Stops the clock at the first paint of a row widget of the All page.
class FirstRowPaint : public QObject
{
public:
    FirstRowPaint(DownloadedMainWd *area, QElapsedTimer *clock)
        : m_area(area)
        , m_clock(clock)
    {
        // The filter sits on the application because the row widgets to watch for do not exist yet
        // when it is installed.
        qApp->installEventFilter(this);
    }
    ~FirstRowPaint() override { qApp->removeEventFilter(this); }

    // Nanoseconds up to the first row's paint; -1 while none has been seen, which is what the
    // waiting loop tests.
    qint64 elapsed = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The test on elapsed keeps later paints from overwriting the first. The class is matched
        // by name, and the ancestor test leaves out rows of the other pages.
        if (elapsed < 0 && event->type() == QEvent::Paint && watched->inherits("DownloadedOperateWd")
            && m_area->allPage()->isAncestorOf(static_cast<QWidget *>(watched)))
            elapsed = m_clock->nsecsElapsed();
        // Returning false lets the event go on to its widget, so watching does not change what is
        // painted.
        return false;
    }

private:
    DownloadedMainWd *m_area;
    QElapsedTimer *m_clock;
};

// Gives the shortest time in nanoseconds, or -1 as soon as one run shows no window or no row. Each
// run builds a new area, so no rows are left over from the run before.
qint64 timeToFirstRow(const QVector<LibraryItemPtr> &items)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        DownloadedMainWd area;
        area.resize(1000, 700);
        area.show();
        // Waiting here keeps the time the window takes to appear out of the measurement.
        if (!QTest::qWaitForWindowExposed(&area))
            return -1;
        QElapsedTimer clock;
        // Takes the clock before it is started; no events are processed in between, so no paint
        // can read it too early. Declared after area, the filter is removed before the area is
        // destroyed.
        FirstRowPaint paint(&area, &clock);
        clock.start();
        area.onAllLibraryData(items);
        // Two units meet here: paint.elapsed is in nanoseconds, clock.elapsed() in milliseconds,
        // so the wait gives up after ten seconds.
        while (paint.elapsed < 0 && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (paint.elapsed < 0)
            return -1;
        best = std::min(best, paint.elapsed);
    }
    return best;
}

// The counts in expected follow the order of pages: All, music, video, images. A page holding more
// rows than expected also passes.
bool firstWindowsShown(DownloadedMainWd *area, const QVector<int> &expected)
{
    const QList<LibraryListPage *> pages = {area->allPage(), area->musicPage(), area->videoPage(), area->imagePage()};
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i)->pageList()->count() < expected.at(i))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // The environment is changed before QApplication and the store are created, so paths looked up
    // from it lead into the temporary folder and not the user's own.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // At least 200 rows, so the large case stays bigger than the 100-item one; text that is not a
    // number gives 0 and so 200.
    const int rows = argc > 1 ? std::max(200, atoi(argv[1])) : 10000;

    TestServer server;
    if (!DownloadFixture::setUp(server)) {
        out << "set-up failed\n";
        return 2;
    }
    Database *db = Database::instance();
    const int location = StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
    // Mostly audio, then video and images, as a music library would be.
    const int kinds[] = {1, 1, 1, 2, 2, 8, 3};
    // Expected totals for All, music, video and images. Kind 3 has both low bits set and counts as
    // music, not video. For 10,000 rows this gives 10000, 5715, 2857 and 1428.
    int counts[4] = {0, 0, 0, 0};
    // One transaction around the loop spares a commit for each row.
    db->transaction();
    for (int i = 0; i < rows; ++i) {
        const int kind = kinds[i % 7];
        counts[0] += 1;
        counts[1] += (kind & 1) ? 1 : 0;
        counts[2] += (!(kind & 1) && (kind & 2)) ? 1 : 0;
        counts[3] += (kind == 8) ? 1 : 0;
        db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, meta, "
                                "medialocation, state, locationId, relativepath, insert_time, show_snapshot) "
                                "VALUES(?, ?, ?, ?, 'mp3', '03:25', '', ?, 3, ?, ?, ?, 0)"),
                 {QStringLiteral("A title number %1").arg(i), 4000000 + i,
                  QStringLiteral("https://media.test/%1").arg(i), QStringLiteral("https://page.test/%1").arg(i),
                  kind, location, QStringLiteral("f%1.mp3").arg(i), 1700000000 + i});
    }
    db->commit();

    // The rows are read before any timing, so timeToFirstRow measures the pages and not the
    // database.
    LibraryData reader;
    reader.doInit();
    const QVector<LibraryItemPtr> all =
        reader.queryLibraryItems(LibraryRowReader::selection() + QStringLiteral("ORDER BY fileId DESC"));
    if (all.size() != rows) {
        out << "read " << all.size() << " of " << rows << " rows\n";
        return 2;
    }
    // Takes the first 100 of the same list, so both cases have the same rows at the top and differ
    // only in how many follow.
    const qint64 small = timeToFirstRow(all.mid(0, 100));
    const qint64 large = timeToFirstRow(all);
    // Catches the -1 of a failed run and a zero that could not be divided by.
    if (small <= 0 || large <= 0) {
        out << "no row was painted\n";
        return 2;
    }
    const double ratio = double(large) / double(small);

    // The stall: a 5 ms timer's largest gap while the library is read on
    // the reader's thread and the four pages fill.
    qint64 stall = 0;
    {
        DownloadedMainWd area;
        area.resize(1000, 700);
        area.show();
        if (!QTest::qWaitForWindowExposed(&area)) {
            out << "no display\n";
            return 2;
        }
        // Connected before the request below, so the answer cannot arrive unheard.
        QObject::connect(DataManage::instance(), &DataManage::sAllLibraryData, &area,
                         &DownloadedMainWd::onAllLibraryData);
        QElapsedTimer tick;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // The interval is taken off, leaving the delay: a tick 42 ms after the last one counts
            // as a 37 ms stall.
            stall = std::max(stall, tick.elapsed() - 5);
            tick.restart();
        });
        // The pages are waited for up to a first batch, not the whole library. With the minimum of
        // 200 rows there are already 115, 57 and 28 of the three kinds, so the caps 20, 15, 15 and
        // 10 are what apply.
        const QVector<int> expected = {std::min(counts[0], 20), std::min(counts[1], 15), std::min(counts[2], 15),
                                       std::min(counts[3], 10)};
        QElapsedTimer clock;
        clock.start();
        timer.start(5);
        tick.start();
        DataManage::instance()->requestAllLibrary();
        while (!firstWindowsShown(&area, expected) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        timer.stop();
        // Counts the gap still open at the end. If the last page fills in one long step, the loop
        // ends before the timer can fire again, and that stall would otherwise be missed.
        stall = std::max(stall, tick.elapsed() - 5);
        // Asked again because the loop also ends after 30 seconds.
        if (!firstWindowsShown(&area, expected)) {
            out << "the pages did not fill\n";
            return 2;
        }
    }
    DownloadFixture::tearDown();

    out << "rows: " << rows << "\n"
        << "first row, 100 items:   " << small / 1e6 << " ms\n"
        << "first row, " << rows << " items: " << large / 1e6 << " ms\n"
        << "ratio:       " << ratio << " (at most " << kMaxPaintRatio << ")\n"
        << "longest stall: " << stall << " ms (under " << kMaxStallMs << ")\n";
    // The ratio may equal its limit, but a stall of exactly 50 ms fails.
    return ratio <= kMaxPaintRatio && stall < kMaxStallMs ? 0 : 1;
}
