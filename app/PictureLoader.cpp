#include "app/PictureLoader.h"

#include "app/PictureFacts.h"
#include "app/PictureTransfers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// Scaled down (never up) so that it covers shownAt (fill) or fits inside
// it: what goes to the GUI thread is no larger than what is shown.
QImage fitted(const QImage &image, const QSize &shownAt, Qt::AspectRatioMode mode)
{
    if (shownAt.isEmpty())
        return image;
    const QSize wanted = image.size().scaled(shownAt, mode).expandedTo(QSize(1, 1));
    if (wanted.width() >= image.width() && wanted.height() >= image.height())
        return image;
    return image.scaled(wanted.boundedTo(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decode(const QByteArray &bytes, const QSize &shownAt, Qt::AspectRatioMode mode,
              PictureLoader::Verdict *verdict)
{
    const PictureFacts facts = PictureFacts::of(bytes);
    const PictureLoader::Verdict judged = judge(facts);
    tell(verdict, judged);
    if (judged != PictureLoader::Loaded)
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format read from the bytes, and no other reader tried on them.
    QImageReader reader(&buffer, facts.format());
    reader.setAutoDetectImageFormat(false);
    if (facts.format() == "jpeg" && !shownAt.isEmpty()) {
        // The decoder scales while it decodes: a fraction of the memory.
        const QSize scaled = facts.size().scaled(shownAt, mode);
        if (scaled.width() < facts.size().width() && scaled.height() < facts.size().height())
            reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        tell(verdict, PictureLoader::NotAPicture);
        return QImage();
    }
    // What the decoder made, against the bound and against what the bytes
    // said: a picture larger than either goes no further.
    const qint64 pixels = qint64(image.width()) * image.height();
    if (qMax(image.width(), image.height()) > qMin(PictureLoader::kMaxSide, facts.largestSide())
        || pixels > qMin(PictureLoader::kMaxPixels, facts.largestPixels())) {
        tell(verdict, PictureLoader::TooLarge);
        return QImage();
    }
    return fitted(image, shownAt, mode);
}

} // namespace

PictureLoader *PictureLoader::instance()
{
    static PictureLoader *loader = new PictureLoader;
    return loader;
}

PictureLoader::PictureLoader()
{
    // Two decodes at a time: rows get their pictures soon enough, and a
    // burst of pictures cannot take every core or much memory.
    m_pool.setMaxThreadCount(2);
    m_pool.setExpiryTimeout(5000);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (thread() != app->thread())
            moveToThread(app->thread());
    }
    // The application goes: requests still waiting are dropped unanswered
    // and the running decodes (bounded in size, so short) end before the
    // image plugins unload.
    qAddPostRoutine([] {
        PictureLoader *loader = instance();
        loader->m_waiting.clear();
        loader->m_pool.clear();
        loader->m_pool.waitForDone(5000);
    });
}

QImage PictureLoader::read(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, Verdict *verdict)
{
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
    return decode(bytes, shownAt, mode, verdict);
}

PictureLoader::Verdict PictureLoader::check(const QString &file)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return Missing;
    Verdict why = Missing;
    const QByteArray bytes = readBounded(file, &why);
    return why == Loaded ? judge(PictureFacts::of(bytes)) : why;
}

QImage PictureLoader::readData(const QByteArray &data, const QSize &shownAt, Qt::AspectRatioMode mode,
                               Verdict *verdict)
{
    if (data.size() > kMaxBytes) {
        tell(verdict, TooLarge);
        return QImage();
    }
    return decode(data, shownAt, mode, verdict);
}

QImage PictureLoader::readCached(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode,
                                 Verdict *verdict)
{
    // Half a picture is no verdict on it: the transfer's end decides.
    if (PictureTransfers::isWriting(file)) {
        if (verdict)
            *verdict = Missing;
        return QImage();
    }
    Verdict why = Missing;
    const QImage image = read(file, shownAt, mode, &why);
    if ((why == TooLarge || why == NotAPicture) && !PictureTransfers::isWriting(file))
        QFile::remove(file);
    if (verdict)
        *verdict = why;
    return image;
}

int PictureLoader::load(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, QObject *receiver,
                        Done done, BadFile bad)
{
    return enqueue(Request{0, file, shownAt, mode, QPointer<QObject>(receiver), std::move(done), bad, false});
}

int PictureLoader::checkLater(const QString &file, QObject *receiver, Done done)
{
    return enqueue(Request{0, file, QSize(), Qt::KeepAspectRatio, QPointer<QObject>(receiver), std::move(done),
                           KeepBadFile, true});
}

int PictureLoader::enqueue(Request request)
{
    Q_ASSERT(QThread::currentThread() == thread());
    request.id = m_nextId++;
    if (m_waiting.size() >= m_sweepAt) {
        // Rows scrolled away or closed leave requests nobody wants.
        QQueue<Request> kept;
        for (const Request &waiting : qAsConst(m_waiting)) {
            if (waiting.target)
                kept.enqueue(waiting);
        }
        m_waiting.swap(kept);
        m_sweepAt = qMax(kMaxQueued, 2 * m_waiting.size());
    }
    const int id = request.id;
    m_waiting.enqueue(std::move(request));
    // Not at once: a receiver that goes before the loop turns (a row built
    // and dropped in one pass) costs no decode.
    schedulePump();
    return id;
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
    // receiver is seen on the thread that owns it.
    while (m_running < m_pool.maxThreadCount() && !m_waiting.isEmpty()) {
        const Request request = m_waiting.dequeue();
        if (!request.target)
            continue;
        ++m_running;
        m_pool.start(QRunnable::create([this, request] {
            Verdict verdict = Missing;
            QImage image;
            if (request.checkOnly) {
                verdict = check(request.file);
            } else if (!PictureTransfers::isWriting(request.file)) {
                // A file still being written is left alone; its transfer's
                // end brings it back to whoever waits for it.
                m_decodesBegun.fetchAndAddOrdered(1);
                image = request.bad == DropBadFile ? readCached(request.file, request.shownAt, request.mode, &verdict)
                                                   : read(request.file, request.shownAt, request.mode, &verdict);
            }
            QMetaObject::invokeMethod(
                this, [this, request, image, verdict] { finished(request, image, verdict); }, Qt::QueuedConnection);
        }));
    }
    if (m_waiting.size() < m_sweepAt / 2)
        m_sweepAt = qMax(kMaxQueued, m_sweepAt / 2);
}

void PictureLoader::finished(const Request &request, const QImage &image, Verdict verdict)
{
    --m_running;
    // Answers come back through the loader, which lives on the GUI thread
    // for the whole run: the receiver is checked there, never across threads.
    if (request.target)
        request.done(request.id, image, verdict);
    pump();
}
