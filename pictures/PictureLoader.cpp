#include "pictures/PictureLoader.h"

#include "pictures/PictureDecode.h"
#include "pictures/PictureDecoder.h"
#include "pictures/PictureFacts.h"
#include "pictures/PictureTransfers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The decoder takes no picture bounded past its largest side.
static_assert(PictureLoader::kMaxSide <= PictureDecoderWire::kLargestSide, "the decoder's bound is the loader's");

namespace {

std::atomic<quint64> g_decodedByDecoder{0};

void tell(PictureLoader::Verdict *verdict, PictureLoader::Verdict value)
{
    if (verdict)
        *verdict = value;
}

PictureLoader::Verdict judge(const PictureFacts &facts)
{
    if (facts.format().isEmpty())
        return PictureLoader::NotAPicture;
    if (facts.largestSide() > PictureLoader::kMaxSide || facts.largestPixels() > PictureLoader::kMaxPixels
        || facts.images() > PictureLoader::kMaxImages || facts.allPixels() > PictureLoader::kMaxAllPixels
        || facts.scans() > PictureLoader::kMaxScans)
        return PictureLoader::TooLarge;
    return PictureLoader::Loaded;
}

// The one reading of what a decode answered.
PictureLoader::Verdict verdictOf(PictureDecoder::Result result)
{
    switch (result) {
    case PictureDecoder::Decoded:
        return PictureLoader::Loaded;
    case PictureDecoder::TooLarge:
        return PictureLoader::TooLarge;
    case PictureDecoder::NotAPicture:
        break;
    case PictureDecoder::Unavailable:
        // No decoder took it: nothing is known of the picture.
        return PictureLoader::Later;
    }
    return PictureLoader::NotAPicture;
}

// Nanoseconds of decoder time a pixel of each format's dearest kind costs
// (scaling to the size shown included) on a fast machine under load, with
// half as much again to spare; a JPEG's pixel also costs kJpegScanNs for
// each scan, a GIF's frames kGifFrameNs a pixel, and every byte of a file
// kByteNs (the decoder reads and checks each, whatever it makes: a 1x1 PNG
// of 32 MiB of chunks). Under load means three runnable tasks a core:
// there a decode's processor time is three to five times what it is on a
// quiet machine (the caches and the memory are shared, and a virtual
// machine's processor time counts the time its host gave to others).
// kSlowerMachine makes room for a machine that much slower again. (A
// plain progressive JPEG of 8192x2048 at quality 90, ten scans, took 1.9 s
// under a load of nearly five runnable tasks a core: 80 ns a pixel and 3
// for each scan of it hold that.)
struct PixelCost
{
    const char *format;
    qint64 ns;
};
constexpr PixelCost kPixelCosts[] = {
    {"png", 300}, {"jpeg", 80}, {"gif", 35}, {"webp", 130}, {"bmp", 60}, {"ico", 300}, {"cur", 300},
};
constexpr qint64 kJpegScanNs = 3;
constexpr qint64 kGifFrameNs = 4;
constexpr qint64 kUnknownPixelNs = 300;
constexpr qint64 kByteNs = 20;

// The file's bytes, at most kMaxBytes of them. Only a regular file is read:
// a FIFO or a device a page names would never end, and is not opened in a
// way that waits for a writer.
QByteArray readBounded(const QString &file, PictureLoader::Verdict *verdict)
{
    if (file.startsWith(QLatin1Char(':'))) {
        // Our own resources, held in memory.
        QFile resource(file);
        if (!resource.open(QIODevice::ReadOnly)) {
            tell(verdict, PictureLoader::Missing);
            return QByteArray();
        }
        tell(verdict, PictureLoader::Loaded);
        return resource.read(PictureLoader::kMaxBytes);
    }
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        tell(verdict, errno == ENOENT || errno == ENOTDIR ? PictureLoader::Missing : PictureLoader::NotAPicture);
        return QByteArray();
    }
    QByteArray bytes;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        tell(verdict, PictureLoader::NotAPicture);
    } else if (info.st_size > PictureLoader::kMaxBytes) {
        tell(verdict, PictureLoader::TooLarge);
    } else {
        // One byte more than the bound: a file that grew past it is seen.
        bytes.resize(int(info.st_size) + 1);
        qint64 got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(int(got));
        tell(verdict, got > PictureLoader::kMaxBytes ? PictureLoader::TooLarge : PictureLoader::Loaded);
    }
    ::close(fd);
    return bytes;
}

// Decoded at the size it is shown at: our own resources in process,
// every other picture in a decoder process.
QImage decode(const QByteArray &bytes, const QSize &shownAt, Qt::AspectRatioMode mode, bool ownResource,
              PictureLoader::Verdict *verdict)
{
    const PictureFacts facts = PictureFacts::of(bytes);
    const PictureLoader::Verdict judged = judge(facts);
    tell(verdict, judged);
    if (judged != PictureLoader::Loaded)
        return QImage();
    PictureDecode::Ask ask;
    ask.format = facts.format();
    ask.shownAt = shownAt;
    ask.mode = mode;
    ask.maxSide = qMin(PictureLoader::kMaxSide, facts.largestSide());
    ask.maxPixels = qMin(PictureLoader::kMaxPixels, facts.largestPixels());
    if (facts.format() == "jpeg" && !shownAt.isEmpty()) {
        // The decoder scales while it decodes: a fraction of the memory.
        const QSize scaled = facts.size().scaled(shownAt, mode);
        if (scaled.width() < facts.size().width() && scaled.height() < facts.size().height())
            ask.readSize = scaled.expandedTo(QSize(1, 1));
    }
    ask.declared = facts.size();
    PictureDecoder::Result result = PictureDecoder::NotAPicture;
    QImage image;
    if (ownResource) {
        PictureDecoderWire::Status status = PictureDecoderWire::NotAPicture;
        image = PictureDecode::run(bytes, ask, &status);
        result = PictureDecoder::Result(status);
    } else {
        image = PictureDecoder::decode(bytes, ask, PictureLoader::cpuBudgetMs(facts), &result);
        if (result == PictureDecoder::Decoded)
            g_decodedByDecoder.fetch_add(1, std::memory_order_relaxed);
    }
    tell(verdict, verdictOf(result));
    return image;
}

// An exception from a read (memory the file's bytes or the answer need)
// never leaves the thread: the picture is refused.
template <typename Read>
QImage guarded(PictureLoader::Verdict *verdict, Read read)
{
    try {
        return read();
    } catch (const std::bad_alloc &) {
        tell(verdict, PictureLoader::TooLarge);
    } catch (...) {
        tell(verdict, PictureLoader::NotAPicture);
    }
    return QImage();
}

} // namespace

qint64 PictureLoader::cpuBudgetMs(const PictureFacts &facts)
{
    qint64 ns = kUnknownPixelNs;
    for (const PixelCost &cost : kPixelCosts) {
        if (facts.format() == cost.format)
            ns = cost.ns;
    }
    // What the decoder makes: every frame, or the screen or canvas they go
    // on where that is larger; a GIF's screen, and its frames beyond the
    // first walked but not decoded; an icon's entries, those naming the
    // same bytes once. Within the bounds, at most 64 M pixels of 32 scans
    // and 32 MiB: no overflow.
    qint64 work = qMax(facts.decodedPixels(), facts.largestPixels()) * ns;
    if (facts.format() == "gif")
        work = facts.largestPixels() * ns + facts.allPixels() * kGifFrameNs;
    if (facts.format() == "jpeg")
        work += facts.largestPixels() * qMax(1, facts.scans()) * kJpegScanNs;
    work += qMin(facts.bytes(), kMaxBytes + 1) * kByteNs;
    qint64 ms = kBudgetBaseMs + work / 1000000;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' build of the decoder runs several times slower.
    ms *= 3;
#endif
    return ms * kSlowerMachine;
}

quint64 PictureLoader::decodedByDecoder()
{
    return g_decodedByDecoder.load(std::memory_order_relaxed);
}

PictureLoader *PictureLoader::instance()
{
    static PictureLoader *loader = new PictureLoader;
    return loader;
}

PictureLoader::PictureLoader()
{
    // Two decodes at a time: rows get their pictures soon enough, and a
    // burst of pictures cannot take every core or much memory.
    m_pool.setMaxThreadCount(PictureDecoder::kProcesses);
    m_pool.setExpiryTimeout(5000);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (thread() != app->thread())
            moveToThread(app->thread());
    }
    // The application goes: requests still waiting are dropped unanswered,
    // the decoder processes end (a decode under way answers at once) and
    // the pool's threads end before the image plugins unload.
    qAddPostRoutine([] {
        PictureLoader *loader = instance();
        loader->m_order.clear();
        loader->m_pending.clear();
        loader->m_waitingCount = 0;
        loader->m_pool.clear();
        PictureDecoder::shutdown();
        loader->m_pool.waitForDone(5000);
    });
}

QImage PictureLoader::read(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, Verdict *verdict)
{
    return guarded(verdict, [&] {
        if (file.isEmpty() || !QFileInfo::exists(file)) {
            tell(verdict, Missing);
            return QImage();
        }
        // The content decides the format, not the name: cache files are all
        // named .png whatever they hold.
        Verdict why = Missing;
        const QByteArray bytes = readBounded(file, &why);
        if (why != Loaded) {
            tell(verdict, why);
            return QImage();
        }
        return decode(bytes, shownAt, mode, file.startsWith(QLatin1Char(':')), verdict);
    });
}

PictureLoader::Verdict PictureLoader::check(const QString &file)
{
    Verdict verdict = Missing;
    guarded(&verdict, [&] {
        if (file.isEmpty() || !QFileInfo::exists(file)) {
            verdict = Missing;
            return QImage();
        }
        const QByteArray bytes = readBounded(file, &verdict);
        if (verdict == Loaded)
            verdict = judge(PictureFacts::of(bytes));
        return QImage();
    });
    return verdict;
}

QImage PictureLoader::readData(const QByteArray &data, const QSize &shownAt, Qt::AspectRatioMode mode,
                               Verdict *verdict)
{
    if (data.size() > kMaxBytes) {
        tell(verdict, TooLarge);
        return QImage();
    }
    return guarded(verdict, [&] { return decode(data, shownAt, mode, false, verdict); });
}

QImage PictureLoader::readCached(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode,
                                 Verdict *verdict)
{
    // Half a picture is no verdict on it: the transfer's end decides.
    if (PictureTransfers::isWriting(file)) {
        tell(verdict, Missing);
        return QImage();
    }
    Verdict why = Missing;
    const QImage image = read(file, shownAt, mode, &why);
    if ((why == TooLarge || why == NotAPicture) && !PictureTransfers::isWriting(file))
        QFile::remove(file);
    tell(verdict, why);
    return image;
}

int PictureLoader::load(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, QObject *receiver,
                        Done done, BadFile bad)
{
    return enqueue(Ask{file, shownAt, mode, receiver, bad}, std::move(done), false);
}

int PictureLoader::load(const Ask &ask, Done done)
{
    return enqueue(ask, std::move(done), false);
}

int PictureLoader::checkLater(const QString &file, QObject *receiver, Done done)
{
    return enqueue(Ask{file, QSize(), Qt::KeepAspectRatio, receiver, KeepBadFile}, std::move(done), true);
}

int PictureLoader::enqueue(const Ask &ask, Done done, bool checkOnly)
{
    Q_ASSERT(QThread::currentThread() == thread());
    const int id = m_nextId++;
    const QString key = QStringLiteral("%1|%2x%3|%4|%5|%6|")
                            .arg(quintptr(ask.receiver.data()))
                            .arg(ask.shownAt.width())
                            .arg(ask.shownAt.height())
                            .arg(int(ask.mode))
                            .arg(int(ask.bad))
                            .arg(int(checkOnly))
        + ask.file;
    std::shared_ptr<Request> request = m_pending.value(key);
    if (!request || !request->ask.receiver) {
        // (A request of a receiver gone is passed over where it waits.)
        request = std::make_shared<Request>();
        request->key = key;
        request->ask = ask;
        request->owner = ask.receiver.data();
        request->checkOnly = checkOnly;
        m_pending.insert(key, request);
    }
    // The same picture asked again by the same receiver: one decode
    // answers both, at the newer one's turn.
    request->answers.append(qMakePair(id, std::move(done)));
    request->turn = ++m_turns;
    m_order.emplace_back(request->turn, request);
    ++m_waitingCount;
    if (int(m_order.size()) > m_sweepAt)
        sweep();
    // Not at once: a receiver that goes before the loop turns (a row built
    // and dropped in one pass) costs no decode.
    schedulePump();
    return id;
}

void PictureLoader::sweep()
{
    // Rows scrolled away or closed leave requests nobody wants, and a
    // request asked again leaves its older place behind.
    std::deque<std::pair<quint64, std::shared_ptr<Request>>> kept;
    for (auto &entry : m_order) {
        if (entry.first != entry.second->turn)
            continue;
        if (entry.second->ask.receiver) {
            kept.push_back(std::move(entry));
        } else {
            drop(*entry.second);
        }
    }
    m_order.swap(kept);
    m_sweepAt = qMax(kMaxQueued, 2 * int(m_order.size()));
}

void PictureLoader::drop(const Request &request)
{
    m_waitingCount -= request.answers.size();
    const auto it = m_pending.constFind(request.key);
    if (it != m_pending.constEnd() && it->get() == &request)
        m_pending.erase(it);
}

void PictureLoader::schedulePump()
{
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pumpScheduled = false;
            pump();
        },
        Qt::QueuedConnection);
}

void PictureLoader::pump()
{
    // One request per pool thread: the rest wait here, where a gone
    // receiver is seen on the thread that owns it. The newest first: what
    // was asked last is what the user looks at now.
    while (m_running < m_pool.maxThreadCount() && !m_order.empty()) {
        // A receiver with a decode running already waits while another's
        // request waits (passed-over entries and gone receivers aside).
        auto chosen = std::prev(m_order.end());
        for (auto it = m_order.end(); it != m_order.begin();) {
            --it;
            const Request &waiting = *it->second;
            if (it->first == waiting.turn && waiting.ask.receiver && !m_runningFor.value(waiting.owner)) {
                chosen = it;
                break;
            }
        }
        const auto entry = std::move(*chosen);
        m_order.erase(chosen);
        const std::shared_ptr<Request> request = entry.second;
        if (entry.first != request->turn)
            continue;
        drop(*request);
        if (!request->ask.receiver)
            continue;
        ++m_running;
        ++m_runningFor[request->owner];
        m_pool.start(QRunnable::create([this, request] {
            Verdict verdict = Missing;
            QImage image;
            if (request->checkOnly) {
                verdict = check(request->ask.file);
            } else if (!PictureTransfers::isWriting(request->ask.file)) {
                // A file still being written is left alone; its transfer's
                // end brings it back to whoever waits for it.
                m_decodesBegun.fetchAndAddOrdered(1);
                const Ask &ask = request->ask;
                image = ask.bad == DropBadFile ? readCached(ask.file, ask.shownAt, ask.mode, &verdict)
                                               : read(ask.file, ask.shownAt, ask.mode, &verdict);
            }
            QMetaObject::invokeMethod(
                this, [this, request, image, verdict] { finished(*request, image, verdict); },
                Qt::QueuedConnection);
        }));
    }
}

void PictureLoader::finished(const Request &request, const QImage &image, Verdict verdict)
{
    --m_running;
    if (--m_runningFor[request.owner] <= 0)
        m_runningFor.remove(request.owner);
    // Answers come back through the loader, which lives on the GUI thread
    // for the whole run: the receiver is checked there, never across
    // threads, and again before each answer (one may delete it).
    for (const auto &answer : request.answers) {
        if (request.ask.receiver)
            answer.second(answer.first, image, verdict);
    }
    pump();
}
