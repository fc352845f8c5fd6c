// Decodes 500 typical row pictures (PNG, JPEG, WebP and ICO of 100 to 400
// pixels, shown at 124x70) through the decoder process, as the program
// does, and in process, and compares the two. Run on its own:
// bench_picture_decoder [rounds]. Exit 1 when the ratio is above 1.3, 2
// when the benchmark itself fails.
//
// The machine may be busy with other work: the verdict is on processor
// time (this process's and the decoder's), which a wait for a core does
// not stretch, taken as the median of rounds that alternate the two ways.
// Wall-clock times are printed beside it, with the machine's load. Before
// any picture, it also says that no decoder process runs: a session that
// shows no picture costs nothing.
#include "app/PictureDecode.h"
#include "app/PictureDecoder.h"
#include "app/PictureFacts.h"
#include "app/PictureLoader.h"
#include "bench/BenchMachine.h"
#include "tests/support/ProcessMemory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace {

const double kMaxRatio = 1.3;
const int kPictures = 500;
const QSize kShownAt(124, 70);

// The whole process's: Qt scales and converts large pictures on its
// thread pool.
qint64 processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The decoder processes' processor time, in nanoseconds (clock ticks).
qint64 decoderCpuNs()
{
    qint64 total = 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    for (qint64 pid : PictureDecoder::processIds()) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            total += (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000000000 / ticks;
    }
    return total;
}

// A picture with some detail (a gradient and shapes), as thumbnails have:
// a flat colour would compress to nothing and decode in no time.
QByteArray picture(int index)
{
    static const char *formats[] = {"PNG", "JPEG", "WEBP", "ICO"};
    const char *format = formats[index % 4];
    const int side = 100 + (index * 37) % 301;
    const QSize size = qstrcmp(format, "ICO") == 0 ? QSize(qMin(side, 256), qMin(side, 256))
                                                   : QSize(side, side * 3 / 4 + (index % 5) * 10);
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((index * 29) % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 71) % 360, 120, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint((i * 53 + index) % size.width(), (i * 31) % size.height()), 8 + i, 5 + i);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

struct Round
{
    qint64 cpuNs = 0;
    // This process's part of it.
    qint64 ownCpuNs = 0;
    qint64 wallNs = 0;
    int decoded = 0;
};

Round throughProcess(const QVector<QByteArray> &pictures)
{
    Round round;
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = processCpuNs();
    const qint64 decoder = decoderCpuNs();
    for (const QByteArray &bytes : pictures) {
        PictureLoader::Verdict verdict = PictureLoader::Missing;
        if (!PictureLoader::readData(bytes, kShownAt, Qt::KeepAspectRatioByExpanding, &verdict).isNull())
            ++round.decoded;
    }
    round.ownCpuNs = processCpuNs() - cpu;
    round.cpuNs = round.ownCpuNs + decoderCpuNs() - decoder;
    round.wallNs = wall.nsecsElapsed();
    return round;
}

// The same work in this process: the checks, the decode and the scaling.
Round inProcess(const QVector<QByteArray> &pictures)
{
    Round round;
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = processCpuNs();
    for (const QByteArray &bytes : pictures) {
        const PictureFacts facts = PictureFacts::of(bytes);
        PictureDecode::Ask ask;
        ask.format = facts.format();
        ask.shownAt = kShownAt;
        ask.mode = Qt::KeepAspectRatioByExpanding;
        ask.maxSide = qMin(PictureLoader::kMaxSide, facts.largestSide());
        ask.maxPixels = qMin(PictureLoader::kMaxPixels, facts.largestPixels());
        if (facts.format() == "jpeg") {
            const QSize scaled = facts.size().scaled(kShownAt, Qt::KeepAspectRatioByExpanding);
            if (scaled.width() < facts.size().width() && scaled.height() < facts.size().height())
                ask.readSize = scaled;
        }
        PictureDecoderWire::Status status = PictureDecoderWire::NotAPicture;
        if (!PictureDecode::run(bytes, ask, &status).isNull())
            ++round.decoded;
    }
    round.cpuNs = processCpuNs() - cpu;
    round.wallNs = wall.nsecsElapsed();
    return round;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;

    out << "machine: " << BenchMachine::processorText() << "; load average " << BenchMachine::loadText() << "\n";
    const qint64 idleKb = ProcessMemory::residentKb();
    out << "before any picture: " << PictureDecoder::processIds().size() << " decoder processes, "
        << PictureDecoder::processesStarted() << " started, " << idleKb << " KiB resident\n";
    if (!PictureDecoder::processIds().isEmpty())
        return 2;

    QVector<QByteArray> pictures;
    for (int i = 0; i < kPictures; ++i)
        pictures << picture(i);

    // One pass of each first, untimed: the process started, its readers
    // loaded, and both sides' memory touched once, as after the first
    // screens of rows.
    throughProcess(pictures);
    inProcess(pictures);

    std::vector<double> cpuRatios;
    std::vector<double> wallRatios;
    for (int i = 0; i < rounds; ++i) {
        const Round outside = throughProcess(pictures);
        const Round inside = inProcess(pictures);
        if (outside.decoded != kPictures || inside.decoded != kPictures) {
            out << "decoded " << outside.decoded << " through the process and " << inside.decoded
                << " in process of " << kPictures << "\n";
            return 2;
        }
        cpuRatios.push_back(double(outside.cpuNs) / qMax<qint64>(1, inside.cpuNs));
        wallRatios.push_back(double(outside.wallNs) / qMax<qint64>(1, inside.wallNs));
        out << QStringLiteral("round %1: through the process %2 ms cpu (%6 ms of it here), %3 ms wall; in process %4 ms cpu, %5 ms wall\n")
                   .arg(i + 1)
                   .arg(outside.cpuNs / 1e6, 0, 'f', 1)
                   .arg(outside.wallNs / 1e6, 0, 'f', 1)
                   .arg(inside.cpuNs / 1e6, 0, 'f', 1)
                   .arg(inside.wallNs / 1e6, 0, 'f', 1)
                   .arg(outside.ownCpuNs / 1e6, 0, 'f', 1);
        out.flush();
    }
    const double ratio = median(cpuRatios);
    out << QStringLiteral("ratio (processor time, median of %1): %2; wall clock: %3 (goal: at most %4)\n")
               .arg(rounds)
               .arg(ratio, 0, 'f', 2)
               .arg(median(wallRatios), 0, 'f', 2)
               .arg(kMaxRatio, 0, 'f', 1);
    out << "load average after: " << BenchMachine::loadText() << "\n";
    return ratio <= kMaxRatio ? 0 : 1;
}
