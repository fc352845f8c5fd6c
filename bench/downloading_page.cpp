// The Downloading page with 100 unfinished tasks, each updated ten times a
// second through the download manager while the list is scrolled, against
// the same page with idle tasks. Measures the longest stall of the GUI
// thread (largest gap between ticks of a 5 ms timer, less 5 ms) and the
// frames a 60 Hz repaint of the list gets painted.
// Run on its own under a display: bench_downloading_page [seconds].
// Exit 1 when the stall reaches 16 ms or the busy page paints fewer than 0.9
// of the idle page's frames.
#include "engine/DataManage.h"
#include "pages/downloading/DownloadingWd.h"
#include "store/Config.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/TestServer.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

const int kTasks = 100;
const double kMaxStallMs = 16.0;
const double kMinFrameRatio = 0.9;

class PaintCounter : public QObject
{
public:
    int frames = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++frames;
        return QObject::eventFilter(watched, event);
    }
};

struct Result
{
    double stallMs = 0;
    int frames = 0;
    int longGaps = 0; // ticks late by 16 ms or more
};

// One run of seconds: the list repainted at 60 Hz and scrolled, the
// tasks updated ten times a second each when busy.
Result run(DownloadingWd *page, const QList<LibraryItemPtr> &items, int seconds, bool busy)
{
    auto *list = page->findChild<DownloadBaseListWidget *>(QStringLiteral("downloading_tab"));
    PaintCounter counter;
    list->viewport()->installEventFilter(&counter);

    QTimer repaint;
    repaint.setInterval(16);
    QObject::connect(&repaint, &QTimer::timeout, list->viewport(), [list] { list->viewport()->update(); });

    // Scrolls down and up by pixels, a step every 16 ms.
    QTimer scroll;
    scroll.setInterval(16);
    int direction = 1;
    QObject::connect(&scroll, &QTimer::timeout, list, [list, &direction] {
        QScrollBar *bar = list->verticalScrollBar();
        if (bar->value() >= bar->maximum())
            direction = -1;
        else if (bar->value() <= bar->minimum())
            direction = 1;
        bar->setValue(bar->value() + direction * 24);
    });

    // Every task ten times a second: a tenth of them every 10 ms.
    QTimer update;
    update.setInterval(10);
    int next = 0;
    qint64 done = 0;
    QObject::connect(&update, &QTimer::timeout, page, [&items, &next, &done] {
        for (int i = 0; i < kTasks / 10; ++i) {
            LibraryItemPtr item = items.at(next);
            next = (next + 1) % items.size();
            done += 137 * 1024;
            item->progressState = PROGRESS_DOWNLOADING;
            item->setDownloadedSize(done % item->filesize);
            item->setDownloadSpeed(int(1000000 + done % 500000));
            emit DataManage::instance()->sUpdateLibraryItem(item);
        }
    });

    QElapsedTimer clock;
    QTimer tick;
    tick.setInterval(5);
    tick.setTimerType(Qt::PreciseTimer);
    qint64 last = 0;
    qint64 longest = 0;
    int longGaps = 0;
    QObject::connect(&tick, &QTimer::timeout, page, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last > 0) {
            longest = std::max(longest, now - last);
            if (now - last >= qint64((kMaxStallMs + 5.0) * 1e6))
                ++longGaps;
        }
        last = now;
    });

    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    repaint.start();
    scroll.start();
    if (busy)
        update.start();
    loop.exec();
    list->viewport()->removeEventFilter(&counter);
    Result result;
    result.stallMs = std::max(0.0, longest / 1e6 - 5.0);
    result.frames = counter.frames;
    result.longGaps = longGaps;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // Keep the benchmark's store and files away from the user's own data.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    TestServer server;
    if (!server.start() || !DownloadFixture::setUp(server)) {
        out << "the engine or the local server did not start\n";
        return 2;
    }
    Config::instance()->setPathTip(true);

    QList<LibraryItemPtr> items;
    for (int i = 0; i < kTasks; ++i) {
        LibraryItemPtr item = DataManage::instance()->insertLibrary(
            QString(), QString(), 720, 0, 0, QStringLiteral("Benchmark task %1").arg(i), 50000000,
            QStringLiteral("04:%1").arg(i % 60, 2, 10, QLatin1Char('0')), QString(),
            QStringLiteral("https://site.example/watch/%1").arg(i), QStringLiteral("mp4"),
            DownloadFixture::downloadFolder(), MEDIA_VIDEO | MEDIA_DOWNLOADING, 0, QString(), false, QString());
        if (!item) {
            out << "task " << i << " was not created\n";
            return 2;
        }
        item->filesize = 50000000;
        item->setTotalSize(50000000);
        items << item;
    }
    DownloadingWd page;
    page.resize(1000, 700);
    page.show();
    page.loadAllDbLibraryItemVec(items);
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    const Result idle = run(&page, items, seconds, false);
    const Result busy = run(&page, items, seconds, true);
    const double ratio = idle.frames > 0 ? double(busy.frames) / idle.frames : 0.0;
    out << "idle: stall " << idle.stallMs << " ms (" << idle.longGaps << " long), frames " << idle.frames << "\n";
    out << "busy: stall " << busy.stallMs << " ms (" << busy.longGaps << " long), frames " << busy.frames << "\n";
    out << "frame ratio " << ratio << " (at least " << kMinFrameRatio << "), longest stall " << busy.stallMs
        << " ms (under " << kMaxStallMs << ")\n";
    DownloadFixture::tearDown();
    return busy.stallMs < kMaxStallMs && ratio >= kMinFrameRatio ? 0 : 1;
}
