#include "app/PictureLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>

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
    // The application goes: decodes not begun are dropped and the running
    // ones (bounded in size, so short) end before the image plugins unload.
    qAddPostRoutine([] {
        QThreadPool &pool = instance()->m_pool;
        pool.clear();
        pool.waitForDone(5000);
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
    Verdict why = Missing;
    const QImage image = read(file, shownAt, mode, &why);
    if (why == TooLarge || why == NotAPicture)
        QFile::remove(file);
    if (verdict)
        *verdict = why;
    return image;
}

int PictureLoader::load(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, QObject *receiver,
                        Done done, BadFile bad)
{
    const int id = m_nextId++;
    // Answers come back through the loader, which lives on the GUI thread
    // for the whole run: the receiver is checked there, never across threads.
    QPointer<QObject> target(receiver);
    auto answer = [this, id, target, done](const QImage &image, Verdict verdict) {
        QMetaObject::invokeMethod(
            this,
            [id, target, done, image, verdict] {
                if (target)
                    done(id, image, verdict);
            },
            Qt::QueuedConnection);
    };
    if (m_queued.fetchAndAddOrdered(1) >= kMaxQueued) {
        m_queued.fetchAndSubOrdered(1);
        answer(QImage(), Busy);
        return id;
    }
    m_pool.start(QRunnable::create([this, file, shownAt, mode, answer, bad] {
        Verdict verdict = Missing;
        const QImage image = bad == DropBadFile ? readCached(file, shownAt, mode, &verdict)
                                                : read(file, shownAt, mode, &verdict);
        m_queued.fetchAndSubOrdered(1);
        answer(image, verdict);
    }));
    return id;
}
