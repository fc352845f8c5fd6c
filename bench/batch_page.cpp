// The batch page with 2,000 items whose thumbnails are cached: setItems
// until every row shows its picture, against building the same rows and
// setting each picture straight from its cache file; then select-all, with
// the longest stall of the GUI thread. Run under a display (xvfb-run).

#include "app/StoragePath.h"
#include "engine/Search.h"
#include "paste/BatchListItemWd.h"
#include "paste/BatchPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Times two ways of filling a list with the same rows and holds the page to a bound. main first
// writes one JPEG per item at the path StoragePath::snapshotPath gives, fills a plain QListView by
// hand for the baseline, then hands the items to BatchPage and pumps events until allShown is
// satisfied. The ratio of the two times and a last allShown decide the exit code; the select-all
// stall is printed but has no bound.
constexpr int kItems = 2000;

// The cache file and the item's thumbnail field must carry the same address, so both take it from
// here.
QString thumbUrl(int i)
{
    return QStringLiteral("https://thumbs.example/bench/%1.jpg").arg(i);
}

// Takes a row as filled when its label's pixmap is 64x36, the size main gives the cached pictures;
// the first label of another size ends the check. Each row must already have its index widget.
bool allShown(QListView *view)
{
    const QPixmap initial(QStringLiteral(":/image/downloading_picture.png"));
    for (int i = 0; i < view->model()->rowCount(); ++i) {
        auto *label = view->indexWidget(view->model()->index(i, 0))->findChild<QLabel *>(
            QStringLiteral("batchItemSnapshot"));
        if (label->pixmap(Qt::ReturnByValue).size() != QSize(64, 36))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The cached pictures go below a home of the bench's own.
    QTemporaryDir home;
    // Set before QApplication and the first StoragePath call, so that paths derived from these
    // variables land in the temporary folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QJsonArray items;
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < kItems; ++i) {
        const QString cached = StoragePath::snapshotPath(thumbUrl(i));
        QDir().mkpath(QFileInfo(cached).absolutePath());
        // The format is named, so the file's suffix does not matter. Exit code 2 means the set-up
        // failed, 1 a missed bound.
        if (!picture.save(cached, "JPG"))
            return 2;
        items.append(QJsonObject{{"title", QStringLiteral("Item %1").arg(i)}, {"thumbnail", thumbUrl(i)},
                                 {"url", QStringLiteral("https://v.example/%1").arg(i)}, {"duration", "03:00"},
                                 {"viewCount", "1K"}, {"publishedAt", "today"}});
    }

    // Baseline: the same rows, each picture read straight from its file.
    qint64 baseMs = 0;
    {
        // Locals are destroyed in reverse order: the model, the view, then its parent host, so
        // host no longer has the view as a child to delete.
        QWidget host;
        QListView view(&host);
        QStandardItemModel model;
        view.setModel(&model);
        host.resize(727, 600);
        view.resize(727, 600);
        host.show();
        QElapsedTimer t;
        t.start();
        // Hidden while it fills, so that layout and painting wait for the show below, which is
        // still inside the timed span.
        view.setVisible(false);
        for (int i = 0; i < kItems; ++i)
            model.appendRow(new QStandardItem());
        for (int i = 0; i < kItems; ++i) {
            auto *row = new BatchListItemWd(&host);
            row->setTitle(QStringLiteral("Item %1").arg(i));
            row->setInfoText(QStringLiteral("1K views - today"));
            row->setDuration(QStringLiteral("03:00"));
            row->setUrl(QStringLiteral("https://v.example/%1").arg(i));
            row->findChild<QLabel *>(QStringLiteral("batchItemSnapshot"))
                ->setPixmap(QPixmap::fromImage(QImage(StoragePath::snapshotPath(thumbUrl(i)))));
            // The view takes ownership of row here and moves it out of host.
            view.setIndexWidget(model.index(i, 0), row);
        }
        view.setVisible(true);
        QApplication::processEvents();
        baseMs = t.elapsed();
    }

    BatchPage page;
    page.resize(727, 800);
    page.show();
    auto *view = page.findChild<QListView *>(QStringLiteral("batchListView"));
    QElapsedTimer t;
    t.start();
    page.setItems(items);
    // Gives up after two minutes; a page still short of pictures then fails at the second
    // allShown.
    while (!allShown(view) && t.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 pageMs = t.elapsed();

    // Select-all: the longest gap between two ticks of a 1 ms timer.
    QElapsedTimer tick;
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // restart() returns the time since the last tick and begins the next gap in one call. The
        // timer's own 1 ms stays in the figure.
        longest = qMax(longest, tick.restart());
    });
    tick.start();
    probe.start();
    // Clicked 20 ms in, once the probe is running, so the time click() holds the thread falls
    // between two ticks.
    QTimer::singleShot(20, [&] { page.findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"))->click(); });
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    probe.stop();
    Search::instance()->stop();

    const double ratio = baseMs > 0 ? double(pageMs) / baseMs : -1;
    // With a baseline of 800 ms the page may take 1200 ms.
    const bool pass = allShown(view) && ratio <= 1.5;
    out << "2000 rows with cached pictures: page " << pageMs << " ms, direct " << baseMs << " ms, ratio "
        << QString::number(ratio, 'f', 2) << " (at most 1.5)\n";
    out << "select-all: longest GUI-thread stall " << longest << " ms\n";
    out << (pass ? "PASS" : "FAIL") << "\n";
    return pass ? 0 : 1;
}
