#include "pictures/PictureLater.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

struct PictureLater::Ask
{
    int id = 0;
    QString file;
    QSize shownAt;
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    QPointer<QObject> receiver;
    PictureLoader::Done done;
    PictureLoader::BadFile bad = PictureLoader::KeepBadFile;
};

PictureLater *PictureLater::instance()
{
    static PictureLater *later = [] {
        auto *made = new PictureLater(
            [] {
                static QElapsedTimer clock = [] {
                    QElapsedTimer started;
                    started.start();
                    return started;
                }();
                return clock.elapsed();
            },
            [] { return PictureLoader::decodedByDecoder(); });
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (made->thread() != app->thread())
                made->moveToThread(app->thread());
        }
        return made;
    }();
    return later;
}

PictureLater::PictureLater(std::function<qint64()> nowMs, std::function<quint64()> decoded, QObject *parent)
    : QObject(parent)
    , m_nowMs(std::move(nowMs))
    , m_decoded(std::move(decoded))
{
}

void PictureLater::setPauses(int firstMs, int lastMs)
{
    m_firstMs = qMax(1, firstMs);
    m_lastMs = qMax(m_firstMs, lastMs);
}

void PictureLater::clear()
{
    m_schedules.clear();
    m_givenUp.clear();
}

bool PictureLater::givenUp(const QString &file) const
{
    return m_givenUp.contains(file);
}

void PictureLater::judged(const QString &file)
{
    m_schedules.remove(file);
}

int PictureLater::nextPause(const QString &file)
{
    if (m_givenUp.contains(file))
        return -1;
    const qint64 now = m_nowMs();
    Schedule &schedule = m_schedules[file];
    // Another caller of the same picture heard Later in this round: it asks
    // again with the first, and the round counts once.
    if (schedule.rounds > 0 && now < schedule.dueMs)
        return int(schedule.dueMs - now);
    const quint64 decoded = m_decoded();
    if (schedule.rounds > 0 && decoded != schedule.decodedAt) {
        // The decoder decoded other pictures since this one's last round:
        // it works, and this picture is what it cannot take.
        if (++schedule.strikes >= kGiveUpAfter) {
            m_schedules.remove(file);
            m_givenUp.insert(file);
            qWarning().noquote() << "[PictureLater] no decoder took" << file << "while other pictures"
                                 << "decoded; it is not asked for again in this run";
            return -1;
        }
    }
    schedule.decodedAt = decoded;
    const int pause = int(qMin<qint64>(qint64(m_firstMs) << qMin(schedule.rounds, 20), m_lastMs));
    ++schedule.rounds;
    schedule.dueMs = now + pause;
    return pause;
}

int PictureLater::later(const QString &file, QObject *context, std::function<void()> again,
                        std::function<void()> gaveUp)
{
    Q_ASSERT(QThread::currentThread() == thread());
    const int pause = nextPause(file);
    if (!context)
        return pause;
    if (pause < 0)
        QMetaObject::invokeMethod(
            context, [gaveUp] { gaveUp(); }, Qt::QueuedConnection);
    else
        QTimer::singleShot(pause, context, [again] { again(); });
    return pause;
}

int PictureLater::load(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, QObject *receiver,
                       PictureLoader::Done done, PictureLoader::BadFile bad)
{
    auto request = std::make_shared<Ask>();
    request->id = m_nextId++;
    request->file = file;
    request->shownAt = shownAt;
    request->mode = mode;
    request->receiver = receiver;
    request->done = std::move(done);
    request->bad = bad;
    if (!receiver)
        return request->id;
    if (m_givenUp.contains(file)) {
        // Answered after the caller has the id, as a decode would be.
        QMetaObject::invokeMethod(
            receiver,
            [request] {
                if (request->receiver)
                    request->done(request->id, QImage(), PictureLoader::Later);
            },
            Qt::QueuedConnection);
        return request->id;
    }
    ask(request);
    return request->id;
}

void PictureLater::ask(const std::shared_ptr<Ask> &request)
{
    if (!request->receiver)
        return;
    PictureLoader::instance()->load(
        request->file, request->shownAt, request->mode, request->receiver,
        [this, request](int, const QImage &image, PictureLoader::Verdict verdict) {
            if (verdict != PictureLoader::Later) {
                judged(request->file);
                request->done(request->id, image, verdict);
                return;
            }
            // Kept (a Later removes nothing) and asked again, the receiver
            // hearing nothing meanwhile.
            later(
                request->file, request->receiver, [this, request] { ask(request); },
                [request] {
                    if (request->receiver)
                        request->done(request->id, QImage(), PictureLoader::Later);
                });
        },
        request->bad);
}
