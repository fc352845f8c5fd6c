#pragma once

#include "pictures/PictureLoader.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

// What every caller does with a picture no decoder could judge now (the
// loader's Later): it is asked again after a pause that grows from
// firstMs() to lastMs(), its file is kept, and nothing is fetched for it
// meanwhile. A picture that keeps coming back Later while the decoder
// decodes other pictures is no longer a busy machine's or a missing
// decoder's doing: after kGiveUpAfter such rounds it is given up for the
// rest of the run, and its callers keep their placeholders (its file is
// kept; the next run asks again). While no picture decodes at all (no
// decoder starts) it is asked again at the longest pause for as long as
// the run lasts. The schedule is the picture's, shared by every caller:
// callers that hear Later for one file within one pause wait for the same
// moment and count as one round. GUI thread.
class PictureLater : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstMs = 2000;
    static constexpr int kLastMs = 5 * 60 * 1000;
    static constexpr int kGiveUpAfter = 8;

    // The program's: its clock is the monotonic one, and other pictures'
    // decodes are PictureLoader::decodedByDecoder().
    static PictureLater *instance();

    // nowMs: a monotonic clock in milliseconds; decoded: a count that grows
    // with every picture the decoder decodes.
    PictureLater(std::function<qint64()> nowMs, std::function<quint64()> decoded, QObject *parent = nullptr);

    // Decodes as PictureLoader::load() does, and answers done once the
    // picture is judged: never with Later, but once it is given up (then
    // with a null image and Later, queued, without a decode). done gets the
    // id returned here. A receiver has at most one live ask for a file: a
    // new one takes the older one's place, which is never answered, and
    // asks go with their receiver. GUI thread.
    int load(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, QObject *receiver,
             PictureLoader::Done done, PictureLoader::BadFile bad = PictureLoader::KeepBadFile);
    // Takes the ask id back: it is neither decoded again nor answered. An
    // id answered already, or unknown, is ignored.
    void cancel(int id);
    // Asks made by load() and not yet answered, taken back or gone with
    // their receiver.
    int asking() const { return m_asks.size(); }

    // A caller that asks by other means heard Later for file: again runs
    // on context's thread after the picture's pause, unless context is gone
    // by then; once the picture is given up, gaveUp runs instead (queued).
    // Returns the pause, or -1 when given up.
    int later(const QString &file, QObject *context, std::function<void()> again, std::function<void()> gaveUp);
    // file was judged (anything but Later): its schedule starts over.
    void judged(const QString &file);
    bool givenUp(const QString &file) const;
    // Rounds file has come back Later since it was last judged (tests
    // count the asks again).
    int rounds(const QString &file) const { return m_schedules.value(file).rounds; }

    // Tests: shorter pauses. The program keeps kFirstMs and kLastMs.
    void setPauses(int firstMs, int lastMs);
    int firstMs() const { return m_firstMs; }
    int lastMs() const { return m_lastMs; }
    // Tests: forgets every schedule and every picture given up.
    void clear();

private:
    struct Schedule
    {
        // Rounds so far, and those in which other pictures decoded.
        int rounds = 0;
        int strikes = 0;
        quint64 decodedAt = 0;
        // When the round under way asks again.
        qint64 dueMs = 0;
    };
    struct Ask
    {
        int id = 0;
        PictureLoader::Ask request;
        PictureLoader::Done done;
        // Its pause before it is decoded again; goes with the ask.
        QTimer *pause = nullptr;
    };
    using AskKey = QPair<const QObject *, QString>;

    // The pause before file is asked again, or -1 once it is given up.
    int nextPause(const QString &file);
    void ask(const std::shared_ptr<Ask> &ask);
    bool live(const Ask &ask) const;
    void forget(const Ask &ask);
    void receiverGone(const QObject *receiver);

    std::function<qint64()> m_nowMs;
    std::function<quint64()> m_decoded;
    int m_firstMs = kFirstMs;
    int m_lastMs = kLastMs;
    QHash<QString, Schedule> m_schedules;
    QSet<QString> m_givenUp;
    int m_nextId = 1;
    // Live asks by id, and by receiver and file.
    QHash<int, std::shared_ptr<Ask>> m_asks;
    QHash<AskKey, int> m_askOf;
    // Receivers watched for their end: how many live asks each has, and
    // the one connection to its destroyed().
    struct Watch
    {
        int asks = 0;
        QMetaObject::Connection gone;
    };
    QHash<const QObject *, Watch> m_receivers;
};
