#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QImage>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

class PictureFacts;

// Reads pictures that came from outside (pages, replies, media tags) with
// bounds: only the formats such pictures come in are read (PNG, JPEG, GIF,
// WebP, BMP, ICO, CUR; never SVG), and what a decode would allocate and how
// long it would take are read from the picture's own bytes first
// (PictureFacts): a picture above a bound is refused before a pixel is
// decoded. What passes is decoded and scaled down to the size it is shown
// at in a decoder process (PictureDecoder), which the system bounds in
// memory and the loader in time: a decode that dies there or takes more
// processor time than its picture's budget is a refused picture, one that
// finds no decoder or runs out of time by another clock is Later. What
// comes back is checked again before it is handed on. read() works on the calling thread, waiting for the decoder
// (for code already on a worker thread, never the GUI thread); load()
// decodes on a small pool and hands the result back on the GUI thread, the
// newest request first, but for a receiver that has a decode running
// already while another's waits: one row's slow pictures hold one decoder,
// not all. Pictures of our own resources (":/") decode in
// process. A cache file that a transfer is still
// writing (PictureTransfers) is neither read nor removed by readCached()
// and load(): it answers Missing.
class PictureLoader : public QObject
{
    Q_OBJECT
public:
    // Later: no decoder could take the picture now (none starts, the
    // program quits, or the machine was too busy or stopped), which says
    // nothing of it: a cache file is kept, and neither fetched again nor
    // removed, but read again later, when PictureLater says.
    enum Verdict { Loaded, Missing, TooLarge, NotAPicture, Later };
    // Far above any real thumbnail, icon or cover: a bound on the memory
    // and time a single picture may take.
    static constexpr int kMaxSide = 8192;
    static constexpr qint64 kMaxPixels = 16LL * 1024 * 1024;
    // A file past this many bytes is not read: twice what a picture
    // transfer brings, for the user's own pictures.
    static constexpr qint64 kMaxBytes = 32LL * 1024 * 1024;
    // Frames or icon entries of one file, and their pixels added up: an
    // animation is bounded as a whole, not only frame by frame.
    static constexpr int kMaxImages = 2048;
    static constexpr qint64 kMaxAllPixels = 4 * kMaxPixels;
    // A JPEG's scans: each is a pass over the whole picture. A real
    // progressive JPEG has about ten.
    static constexpr int kMaxScans = 32;
    // The processor time a picture's decode may take: a fixed part, a part
    // for each pixel its bytes say the decode makes (every frame, an icon's
    // entries naming the same bytes once, each scan of a JPEG), at the cost
    // of the dearest kind of pixel of its format (16-bit RGBA interlaced
    // PNG, lossless WebP) on a fast machine under load, and a part for each
    // of its bytes; kSlowerMachine times over, so that a machine that much
    // slower decodes every picture within the bounds above under load.
    static constexpr qint64 kBudgetBaseMs = 200;
    static constexpr int kSlowerMachine = 3;
    static qint64 cpuBudgetMs(const PictureFacts &facts);

    // Requests waiting for a decode: past this many entries, and again past
    // twice as many as were left, those whose receiver is gone and the
    // places a request asked again left are swept out, so that the queue
    // holds no more than one entry for each receiver and picture still
    // wanted (and twice that between sweeps).
    static constexpr int kMaxQueued = 256;

    using Done = std::function<void(int id, const QImage &image, Verdict verdict)>;
    // What load() does with a file refused or found to be no picture.
    enum BadFile { KeepBadFile, DropBadFile };

    // What one load() asks for, as the loader and PictureLater keep it.
    // receiver: answers go to it while it lives.
    struct Ask
    {
        QString file;
        QSize shownAt;
        Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
        QPointer<QObject> receiver;
        BadFile bad = KeepBadFile;
    };

    static PictureLoader *instance();

    // shownAt: the size the picture is shown at, in device pixels. The
    // picture is scaled down (never up) so that it covers that size (fill)
    // or fits inside it; an empty size keeps the declared size.
    static QImage read(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode,
                       Verdict *verdict = nullptr);
    static QImage readData(const QByteArray &data, const QSize &shownAt, Qt::AspectRatioMode mode,
                           Verdict *verdict = nullptr);
    // Judges file by its bytes alone, decoding nothing: Loaded for a
    // picture of a readable format within the bounds. Reads the file: not
    // on the GUI thread (see checkLater()).
    static Verdict check(const QString &file);
    // Removes file when it is refused or no picture: a cache file that
    // would only be met again at every start.
    static QImage readCached(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode,
                             Verdict *verdict = nullptr);

    // Decodes file on the pool and calls done on the GUI thread, unless
    // receiver is gone by then. GUI thread only. Returns the request's id,
    // which done gets back. Every request is answered however many wait;
    // one whose receiver goes before its turn is dropped undecoded.
    int load(const QString &file, const QSize &shownAt, Qt::AspectRatioMode mode, QObject *receiver,
             Done done, BadFile bad = KeepBadFile);
    int load(const Ask &ask, Done done);

    // check() on the pool, answered as load() answers, with a null image.
    int checkLater(const QString &file, QObject *receiver, Done done);

    // Pictures the decoder process decoded since the start, on any thread:
    // while it grows, the decoder works, and a picture that stays Later is
    // the picture's doing (PictureLater).
    static quint64 decodedByDecoder();

    // Decodes begun since the start (tests, to see what was spared).
    int decodesBegun() const { return m_decodesBegun.loadAcquire(); }
    // Requests waiting for their turn.
    int waiting() const { return m_waitingCount; }
    // Entries of the queue, passed-over ones included (tests, to see it
    // bounded).
    int queued() const { return int(m_order.size()); }
    // Decodes under way on the pool.
    int decodesRunning() const { return m_pool.activeThreadCount(); }

private:
    // One decode, and the requests of one receiver for one picture it
    // answers (oldest first).
    struct Request
    {
        QString key;
        Ask ask;
        // The receiver, as a key only (it may be gone).
        const QObject *owner = nullptr;
        bool checkOnly = false;
        QVector<QPair<int, Done>> answers;
        // Its place in the queue: an entry of an older turn is passed over.
        quint64 turn = 0;
    };

    PictureLoader();
    // Hands waiting requests to the pool while a thread is free, newest
    // first. GUI thread.
    void pump();
    void schedulePump();
    int enqueue(const Ask &ask, Done done, bool checkOnly);
    void sweep();
    // Request leaves the queue (taken or passed over).
    void drop(const Request &request);
    void finished(const Request &request, const QImage &image, Verdict verdict);

    QThreadPool m_pool;
    // Turns of the requests waiting, the newest last; a request asked
    // again moves to the end and its older entry is passed over.
    std::deque<std::pair<quint64, std::shared_ptr<Request>>> m_order;
    QHash<QString, std::shared_ptr<Request>> m_pending;
    // Decodes running for each receiver.
    QHash<const QObject *, int> m_runningFor;
    quint64 m_turns = 0;
    int m_waitingCount = 0;
    int m_running = 0;
    int m_sweepAt = kMaxQueued;
    bool m_pumpScheduled = false;
    QAtomicInt m_decodesBegun;
    int m_nextId = 1;
};
