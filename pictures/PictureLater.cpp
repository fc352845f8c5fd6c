/*
 * Asks for pictures again when PictureLoader answers Later, on a schedule kept per file and shared
 * by every caller. load() registers an ask and hands it to the loader. A Later answer goes through
 * nextPause(), which either starts the ask's timer for another decode or gives the file up. Any
 * other verdict clears the schedule and reaches the caller's callback. Cancelled, replaced and
 * orphaned asks leave the maps, and callbacks still under way check live() before they act.
 */
#include "pictures/PictureLater.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

PictureLater *PictureLater::instance()
{
    static PictureLater *later = [] {
        auto *made = new PictureLater(
            [] {
                // Starts on the first reading. Only differences between readings matter, so its
                // zero point is free.
                static QElapsedTimer clock = [] {
                    QElapsedTimer started;
                    started.start();
                    return started;
                }();
                return clock.elapsed();
            },
            [] { return PictureLoader::decodedByDecoder(); });
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // The first caller may be on another thread. The pause timers are children of this
            // object and load() asserts its thread, so it has to live on the application's.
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
    // Keeps 1 <= first <= last, so doubling always grows: setPauses(500, 100) gives 500 and 500.
    // Pauses already running keep their length.
    m_firstMs = qMax(1, firstMs);
    m_lastMs = qMax(m_firstMs, lastMs);
}

void PictureLater::clear()
{
    // Live asks and their running timers stay; only the counts start over.
    m_schedules.clear();
    m_givenUp.clear();
}

bool PictureLater::givenUp(const QString &file) const
{
    return m_givenUp.contains(file);
}

void PictureLater::judged(const QString &file)
{
    // Drops rounds and strikes together. A file already given up stays so.
    m_schedules.remove(file);
}

int PictureLater::nextPause(const QString &file)
{
    if (m_givenUp.contains(file))
        return -1;
    const qint64 now = m_nowMs();
    // Creates the entry on a file's first Later. The reference dies with the remove() below, so
    // that path returns without touching it again.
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
    // Taken anew each round, so the next one asks only whether something decoded since this one.
    schedule.decodedAt = decoded;
    // With the default pauses: 2000 ms, 4000 ms and so on to 256000 ms in the eighth round, then
    // 300000 ms, as 512000 is past the limit. The shift stops at 20 so that a long run cannot
    // overflow the 64-bit value.
    const int pause = int(qMin<qint64>(qint64(m_firstMs) << qMin(schedule.rounds, 20), m_lastMs));
    ++schedule.rounds;
    schedule.dueMs = now + pause;
    return pause;
}

int PictureLater::later(const QString &file, QObject *context, std::function<void()> again,
                        std::function<void()> gaveUp)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // Counts the round even when there is no context to call back.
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
    Q_ASSERT(QThread::currentThread() == thread());
    auto request = std::make_shared<Ask>();
    request->id = m_nextId++;
    request->request = PictureLoader::Ask{file, shownAt, mode, receiver, bad};
    request->done = std::move(done);
    if (!receiver)
        return request->id;
    // The receiver's older ask of this file (a track shown again, a row at
    // a new width) is nobody's any more.
    const AskKey key(receiver, file);
    // Ids start at 1, so the 0 of a missing key means no older ask.
    if (const int older = m_askOf.value(key))
        cancel(older);
    m_asks.insert(request->id, request);
    m_askOf.insert(key, request->id);
    // Looked up after the cancel above, which may have erased this receiver's entry along with its
    // last ask.
    Watch &watch = m_receivers[receiver];
    if (watch.asks++ == 0) {
        watch.gone = connect(receiver, &QObject::destroyed, this,
                             [this, receiver] { receiverGone(receiver); });
    }
    if (m_givenUp.contains(file)) {
        // Answered after the caller has the id, as a decode would be.
        QMetaObject::invokeMethod(
            receiver,
            [this, request] {
                // The ask may have been cancelled or replaced while this call was queued.
                if (!live(*request))
                    return;
                // Forgotten before the callback runs, so that done may load the same file again
                // without that counting as a replacement.
                forget(*request);
                request->done(request->id, QImage(), PictureLoader::Later);
            },
            Qt::QueuedConnection);
        return request->id;
    }
    ask(request);
    return request->id;
}

bool PictureLater::live(const Ask &request) const
{
    // Compares the object as well as the id: an ask taken out of m_asks is dead even while a
    // lambda still holds it.
    return request.request.receiver && m_asks.value(request.id).get() == &request;
}

void PictureLater::forget(const Ask &request)
{
    if (m_asks.value(request.id).get() != &request)
        return;
    // Held while the maps let it go: the caller may still use it.
    const std::shared_ptr<Ask> kept = m_asks.take(request.id);
    delete kept->pause;
    kept->pause = nullptr;
    const AskKey key(kept->request.receiver.data(), kept->request.file);
    // The key is removed only while it still names this ask, so a newer ask's entry survives.
    if (m_askOf.value(key) == kept->id)
        m_askOf.remove(key);
    const QObject *receiver = kept->request.receiver.data();
    const auto watch = m_receivers.find(receiver);
    // The last ask gone ends the watch; a later load() connects anew.
    if (watch != m_receivers.end() && --watch->asks <= 0) {
        disconnect(watch->gone);
        m_receivers.erase(watch);
    }
}

void PictureLater::cancel(int id)
{
    if (const std::shared_ptr<Ask> request = m_asks.value(id))
        forget(*request);
}

void PictureLater::receiverGone(const QObject *receiver)
{
    // Its QPointers are null by now: the keys hold the address.
    m_receivers.remove(receiver);
    // The hash is keyed by receiver and file together, so finding one receiver's asks takes a walk
    // over all of them.
    for (auto it = m_askOf.begin(); it != m_askOf.end();) {
        if (it.key().first == receiver) {
            if (const std::shared_ptr<Ask> gone = m_asks.take(it.value())) {
                delete gone->pause;
                gone->pause = nullptr;
            }
            it = m_askOf.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureLater::ask(const std::shared_ptr<Ask> &request)
{
    if (!live(*request))
        return;
    // The loader's own id is not kept: cancel() does not stop a decode under way, its answer is
    // just dropped by the live() check.
    PictureLoader::instance()->load(
        request->request, [this, request](int, const QImage &image, PictureLoader::Verdict verdict) {
            if (!live(*request))
                return;
            const QString &file = request->request.file;
            if (verdict != PictureLoader::Later) {
                // Cleared before done runs, so the caller sees a fresh schedule if it asks again
                // from there.
                judged(file);
                forget(*request);
                request->done(request->id, image, verdict);
                return;
            }
            // Kept (a Later removes nothing) and asked again, the receiver
            // hearing nothing meanwhile.
            const int pause = nextPause(file);
            if (pause < 0) {
                QMetaObject::invokeMethod(
                    this,
                    [this, request] {
                        if (!live(*request))
                            return;
                        forget(*request);
                        request->done(request->id, QImage(), PictureLoader::Later);
                    },
                    Qt::QueuedConnection);
                return;
            }
            // One timer serves all the rounds of an ask; each Later restarts it with the new
            // pause.
            if (!request->pause) {
                request->pause = new QTimer(this);
                request->pause->setSingleShot(true);
                // (The timer goes with the ask: its hold on the ask ends.)
                connect(request->pause, &QTimer::timeout, this, [this, request] { ask(request); });
            }
            request->pause->start(pause);
        });
}
