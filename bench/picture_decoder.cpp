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
#include "pictures/PictureDecode.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureLoader.h"
#include "bench/BenchMachine.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestPictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

const double kMaxRatio = 1.3;
const int kPictures = 500;
const QSize kShownAt(124, 70);

// What a process spent: processor time in user code and in the kernel, and
// the pages it faulted in (each costs kernel time, more so in a virtual
// machine).
struct Spent
{
    qint64 userNs = 0;
    qint64 systemNs = 0;
    qint64 faults = 0;

    qint64 cpuNs() const { return userNs + systemNs; }
    Spent operator-(const Spent &other) const
    {
        return {userNs - other.userNs, systemNs - other.systemNs, faults - other.faults};
    }
    Spent operator+(const Spent &other) const
    {
        return {userNs + other.userNs, systemNs + other.systemNs, faults + other.faults};
    }
};

// The whole process's: Qt scales and converts large pictures on its
// thread pool.
Spent processSpent()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_usec) * 1000; };
    return {ns(usage.ru_utime), ns(usage.ru_stime), qint64(usage.ru_minflt + usage.ru_majflt)};
}

// The decoder processes': their processor time to the nanosecond (the
// scheduler's count), shared between user and kernel time as /proc's clock
// ticks share it.
Spent decoderSpent()
{
    Spent total;
    for (qint64 pid : PictureDecoder::processIds()) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const qint64 runNs = schedstat.readAll().split(' ').value(0).toLongLong();
        if (fields.size() > 12) {
            const qint64 userTicks = fields.at(11).toLongLong();
            const qint64 systemTicks = fields.at(12).toLongLong();
            const qint64 userNs = userTicks + systemTicks > 0 ? runNs * userTicks / (userTicks + systemTicks) : runNs;
            total.faults += fields.at(7).toLongLong() + fields.at(9).toLongLong();
            total.userNs += userNs;
            total.systemNs += runNs - userNs;
        }
    }
    return total;
}

struct Round
{
    Spent spent;
    // This process's part of it.
    Spent own;
    qint64 wallNs = 0;
    int decoded = 0;
};

Round throughProcess(const QVector<QByteArray> &pictures)
{
    Round round;
    QElapsedTimer wall;
    wall.start();
    const Spent own = processSpent();
    const Spent decoder = decoderSpent();
    for (const QByteArray &bytes : pictures) {
        PictureLoader::Verdict verdict = PictureLoader::Missing;
        if (!PictureLoader::readData(bytes, kShownAt, Qt::KeepAspectRatioByExpanding, &verdict).isNull())
            ++round.decoded;
    }
    round.own = processSpent() - own;
    round.spent = round.own + (decoderSpent() - decoder);
    round.wallNs = wall.nsecsElapsed();
    return round;
}

// The same work in this process: the checks, the decode and the scaling.
Round inProcess(const QVector<QByteArray> &pictures)
{
    Round round;
    QElapsedTimer wall;
    wall.start();
    const Spent own = processSpent();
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
    round.spent = processSpent() - own;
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
        pictures << TestPictures::rowPicture(i);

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
        cpuRatios.push_back(double(outside.spent.cpuNs()) / qMax<qint64>(1, inside.spent.cpuNs()));
        wallRatios.push_back(double(outside.wallNs) / qMax<qint64>(1, inside.wallNs));
        const Spent decoder = outside.spent - outside.own;
        out << QStringLiteral("round %1: through the process %2 ms cpu, %3 ms wall (decoder %4 ms user, %5 ms "
                              "kernel, %6 faults; here %7, %8 faults); in process %9 ms cpu, %10 ms wall (%11 "
                              "ms user, %12 ms kernel, %13 faults): ratio %14\n")
                   .arg(i + 1)
                   .arg(outside.spent.cpuNs() / 1e6, 0, 'f', 1)
                   .arg(outside.wallNs / 1e6, 0, 'f', 1)
                   .arg(decoder.userNs / 1e6, 0, 'f', 1)
                   .arg(decoder.systemNs / 1e6, 0, 'f', 1)
                   .arg(decoder.faults)
                   .arg(QStringLiteral("%1 ms user, %2 ms kernel")
                            .arg(outside.own.userNs / 1e6, 0, 'f', 1)
                            .arg(outside.own.systemNs / 1e6, 0, 'f', 1))
                   .arg(outside.own.faults)
                   .arg(inside.spent.cpuNs() / 1e6, 0, 'f', 1)
                   .arg(inside.wallNs / 1e6, 0, 'f', 1)
                   .arg(inside.spent.userNs / 1e6, 0, 'f', 1)
                   .arg(inside.spent.systemNs / 1e6, 0, 'f', 1)
                   .arg(inside.spent.faults)
                   .arg(cpuRatios.back(), 0, 'f', 2);
        out.flush();
    }
    const auto spread = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return QStringLiteral("%1 (%2 to %3)")
            .arg(values[values.size() / 2], 0, 'f', 2)
            .arg(values.front(), 0, 'f', 2)
            .arg(values.back(), 0, 'f', 2);
    };
    const double ratio = median(cpuRatios);
    out << QStringLiteral("ratio (processor time, median of %1, lowest to highest): %2; wall clock: %3 (goal: at "
                          "most %4)\n")
               .arg(rounds)
               .arg(spread(cpuRatios), spread(wallRatios))
               .arg(kMaxRatio, 0, 'f', 1);
    out << "load average after: " << BenchMachine::loadText() << "\n";
    return ratio <= kMaxRatio ? 0 : 1;
}
