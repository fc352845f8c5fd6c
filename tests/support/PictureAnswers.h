#pragma once

// Answers from outside that every path fetching a picture must survive:
// bodies the engine's picture transfer cuts short at its bounds, and
// pictures that arrive whole but that the loader refuses. One table for the
// tests of each such path.

#include "engine/Zarovudoridera.h"
#include "tests/support/PictureBomb.h"
#include "tests/support/TestServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace PictureAnswers {

enum Kind {
    Endless,     // no length, never ends: cut at the size bound
    Huge,        // a real picture followed by more than the size bound
    Drip,        // above the speed floor, endless: cut at the time bound
    PixelBomb,   // a PNG that declares 20000x20000
    NotAPicture, // the PNG signature, then no picture
};

// The engine's picture bounds as the tests run them: 3 s for the whole
// transfer, 1 s under the speed floor (the program keeps 60 s and 15 s).
// An answer is over, cut or refused, well within this.
const int kAnswerEndsWithinMs = 8000;

// Whether the transfer of kind is cut short; the others arrive whole.
inline bool isCut(int kind)
{
    return kind == Endless || kind == Huge || kind == Drip;
}

inline QByteArray smallPng()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline TestServer::Route route(int kind)
{
    TestServer::Route answer;
    switch (kind) {
    case Endless:
        // Throttled, so that a fetch without the bound fills no disk.
        answer = TestServer::Route::generated(qint64(1) << 40, 8 << 20);
        answer.noLength = true;
        break;
    case Huge:
        // Decodes as the small picture it starts with, if ever kept.
        answer = TestServer::Route::text(smallPng() + QByteArray(24 << 20, '\0'));
        break;
    case Drip:
        answer = TestServer::Route::generated(qint64(1) << 40, 4096);
        answer.noLength = true;
        break;
    case PixelBomb:
        answer = TestServer::Route::text(PictureBomb::png());
        break;
    default:
        answer = TestServer::Route::text(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(4096, 'x'));
        break;
    }
    answer.contentType = "image/png";
    answer.supportRanges = false;
    return answer;
}

// The column "answer" (a Kind) with a row of each.
inline void addRows()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("endless") << int(Endless);
    QTest::newRow("huge") << int(Huge);
    QTest::newRow("drip") << int(Drip);
    QTest::newRow("20000x20000 PNG") << int(PixelBomb);
    QTest::newRow("not a picture") << int(NotAPicture);
}

// Starts the engine on dataFolder with the bounds above.
inline bool configureEngine(const QString &dataFolder)
{
    const QString link = QDir(dataFolder).filePath(QStringLiteral(".link"));
    if (!QDir().mkpath(link))
        return false;
    QFile settings(link + QStringLiteral("/engine.json"));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write(R"({"connectTimeoutMs":2000,"pictureTimeoutMs":3000,"pictureLowSpeedTimeS":1})") < 0)
        return false;
    settings.close();
    Zarovudoridera *engine = Zarovudoridera::instance();
    engine->checkUpdateYoutbueDl(QDir(dataFolder).absolutePath() + QStringLiteral("/\"")
                                 + QCoreApplication::applicationDirPath() + QStringLiteral("/python3.zip"));
    return engine->isLoaded();
}

} // namespace PictureAnswers
