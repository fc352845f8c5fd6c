#pragma once

#include "pictures/PictureDecoder.h"
#include "pictures/PictureLater.h"
#include "pictures/PictureLoader.h"

#include <QString>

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
