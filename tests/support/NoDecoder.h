#pragma once

#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"

#include <QSize>
#include <QString>
#include <QThread>

// While it lives, no picture decoder can start (its program is a path where
// nothing is), so every cached picture is judged by nobody and answers
// "later", and a Later is asked again after short pauses. Gone, both come
// back to what the program uses.
class NoDecoder
{
public:
    explicit NoDecoder(const QString &missingProgram)
        : m_begun(PictureLoader::instance()->decodesBegun())
    {
        PictureLater::instance()->setPauses(20, 100);
        PictureDecoder::setProgramForTest(missingProgram);
    }
    ~NoDecoder()
    {
        PictureDecoder::setProgramForTest(QString());
        PictureLater::instance()->setPauses(PictureLater::kFirstMs, PictureLater::kLastMs);
    }
    NoDecoder(const NoDecoder &) = delete;
    NoDecoder &operator=(const NoDecoder &) = delete;

    // Decodes begun before it was made: the ones since are what the
    // pictures asked again.
    int begun() const { return m_begun; }

private:
    const int m_begun;
};

// Gives file up for this run as the program does: it comes back Later
// round after round while fine, another picture, decodes each time. The
// decoder must be able to take fine. True once file is given up; the
// pauses are the program's again by then.
inline bool giveUpPicture(const QString &file, const QString &fine)
{
    PictureLater *later = PictureLater::instance();
    later->setPauses(1, 1);
    for (int round = 0; round <= PictureLater::kGiveUpAfter && !later->givenUp(file); ++round) {
        PictureLoader::Verdict verdict = PictureLoader::Missing;
        PictureLoader::read(fine, QSize(10 + round, 10), Qt::KeepAspectRatio, &verdict);
        if (verdict != PictureLoader::Loaded)
            break;
        // Past the round's pause, the loop not turned: nothing queued runs
        // meanwhile.
        QThread::msleep(5);
        later->later(file, nullptr, {}, {});
    }
    later->setPauses(PictureLater::kFirstMs, PictureLater::kLastMs);
    return later->givenUp(file);
}
