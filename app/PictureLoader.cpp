#include "app/PictureLoader.h"

#include "app/PictureTransfers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>

namespace {

// The declared size comes from the header alone; a format that cannot tell
// it is not trusted with a decode of unknown size.
PictureLoader::Verdict judge(QImageReader &reader)
{
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        return PictureLoader::NotAPicture;
    if (declared.width() > PictureLoader::kMaxSide || declared.height() > PictureLoader::kMaxSide
        || qint64(declared.width()) * declared.height() > PictureLoader::kMaxPixels)
        return PictureLoader::TooLarge;
    return PictureLoader::Loaded;
}

QImage readFrom(QImageReader &reader, const QSize &shownAt, Qt::AspectRatioMode mode,
                PictureLoader::Verdict *verdict)
{
    auto answer = [verdict](PictureLoader::Verdict v) {
        if (verdict)
            *verdict = v;
        return QImage();
    };
    const PictureLoader::Verdict judged = judge(reader);
    if (judged != PictureLoader::Loaded)
        return answer(judged);
    const QSize declared = reader.size();
    if (!shownAt.isEmpty()) {
        const QSize scaled = declared.scaled(shownAt, mode);
        if (scaled.width() < declared.width() && scaled.height() < declared.height())
            reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull())
        return answer(PictureLoader::NotAPicture);
    if (verdict)
        *verdict = PictureLoader::Loaded;
    return image;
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
    if (file.isEmpty() || !QFile::exists(file)) {
        if (verdict)
            *verdict = Missing;
        return QImage();
    }
    QImageReader reader(file);
    // The content decides the format, not the name: cache files are all
    // named .png whatever they hold.
    reader.setDecideFormatFromContent(true);
    return readFrom(reader, shownAt, mode, verdict);
}

PictureLoader::Verdict PictureLoader::check(const QString &file)
{
    if (file.isEmpty() || !QFile::exists(file))
        return Missing;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return judge(reader);
}

QImage PictureLoader::readData(const QByteArray &data, const QSize &shownAt, Qt::AspectRatioMode mode,
                               Verdict *verdict)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readFrom(reader, shownAt, mode, verdict);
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
    Q_ASSERT(QThread::currentThread() == thread());
    const int id = m_nextId++;
    if (m_waiting.size() >= m_sweepAt) {
        // Rows scrolled away or closed leave requests nobody wants.
        QQueue<Request> kept;
        for (const Request &request : qAsConst(m_waiting)) {
            if (request.target)
                kept.enqueue(request);
        }
        m_waiting.swap(kept);
        m_sweepAt = qMax(kMaxQueued, 2 * m_waiting.size());
    }
    m_waiting.enqueue(Request{id, file, shownAt, mode, QPointer<QObject>(receiver), std::move(done), bad});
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
            // A file still being written is left alone; its transfer's end
            // brings it back to whoever waits for it.
            if (!PictureTransfers::isWriting(request.file)) {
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
