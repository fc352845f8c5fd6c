#include "engine/Mp3BitRate.h"

#include <QtTest>

// The rate an MP3 file's own headers tell, on files ffmpeg makes here:
// constant and variable rates, the three MPEG versions, tags in front and
// files that are no MP3.
class TestMp3BitRate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rates_data();
    void rates();
    void noMp3_data();
    void noMp3();
    void countedRateBounds_data();
    void countedRateBounds();

private:
    // The file ffmpeg makes with these output options from 2 s of noise at
    // sampleRate; empty when it fails.
    QString make(const QString &name, int sampleRate, const QStringList &options);
    // ffprobe's rate of the file's sound in kbit/s; 0 when it fails.
    int probedRate(const QString &path);

    QTemporaryDir m_dir;
    QString m_ffmpeg;
    QString m_ffprobe;
};

void TestMp3BitRate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    m_ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    QVERIFY2(!m_ffmpeg.isEmpty() && !m_ffprobe.isEmpty(), "ffmpeg and ffprobe make and read the files");
}

QString TestMp3BitRate::make(const QString &name, int sampleRate, const QStringList &options)
{
    const QString path = m_dir.filePath(name);
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("anoisesrc=d=2:a=0.3:r=%1:seed=7").arg(sampleRate)};
    args << options << path;
    return QProcess::execute(m_ffmpeg, args) == 0 ? path : QString();
}

int TestMp3BitRate::probedRate(const QString &path)
{
    QProcess probe;
    probe.start(m_ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                            QStringLiteral("a:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=bit_rate"),
                            QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), path});
    if (!probe.waitForFinished(30000))
        return 0;
    return int(std::lround(probe.readAllStandardOutput().trimmed().toDouble() / 1000));
}

void TestMp3BitRate::rates_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("rate"); // 0: as ffprobe reads it

    const QStringList lame{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")};
    QTest::newRow("MPEG-1, 320k") << 44100 << lame + QStringList{"-b:a", "320k"} << 320;
    QTest::newRow("MPEG-1, 128k, no Info header") << 48000 << lame + QStringList{"-b:a", "128k", "-write_xing", "0"}
                                                 << 128;
    QTest::newRow("MPEG-2, 64k") << 22050 << lame + QStringList{"-b:a", "64k"} << 64;
    QTest::newRow("MPEG-2.5, 8k") << 8000 << lame + QStringList{"-b:a", "8k"} << 8;
    // A variable rate: the average of the whole file, not its first frame's.
    QTest::newRow("variable, -q:a 2") << 44100 << lame + QStringList{"-q:a", "2"} << 0;
    QTest::newRow("variable, -q:a 7, mono") << 44100 << lame + QStringList{"-q:a", "7", "-ac", "1"} << 0;
}

void TestMp3BitRate::rates()
{
    QFETCH(int, sampleRate);
    QFETCH(QStringList, options);
    QFETCH(int, rate);
    const QString plain = make(QStringLiteral("plain.mp3"), sampleRate, options);
    QVERIFY(!plain.isEmpty());
    const int measured = mp3BitRateKbps(plain);
    if (rate == 0) {
        // ffprobe counts the header frame in, which holds no sound: a
        // variable rate's rounding may differ by one.
        const int probed = probedRate(plain);
        QVERIFY(probed > 0);
        QVERIFY2(qAbs(measured - probed) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(measured).arg(probed)));
        rate = measured;
    }
    QCOMPARE(measured, rate);

    // With a large cover and tags in front, and an ID3v1 tag at the end.
    QImage cover(300, 300, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < cover.height(); ++y) {
        for (int x = 0; x < cover.width(); ++x)
            cover.setPixel(x, y, noise.generate());
    }
    const QString picture = m_dir.filePath(QStringLiteral("cover.png"));
    QVERIFY(cover.save(picture));
    QVERIFY(QFileInfo(picture).size() > 100000);
    const QString tagged = m_dir.filePath(QStringLiteral("tagged.mp3"));
    QCOMPARE(QProcess::execute(m_ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                          QStringLiteral("-i"), plain, QStringLiteral("-i"), picture,
                                          QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"),
                                          QStringLiteral("1"), QStringLiteral("-c"), QStringLiteral("copy"),
                                          QStringLiteral("-metadata"), QStringLiteral("title=A Song"),
                                          QStringLiteral("-write_id3v1"), QStringLiteral("1"), tagged}),
             0);
    QCOMPARE(mp3BitRateKbps(tagged), rate);
}

void TestMp3BitRate::noMp3_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a picture") << png;
    // A tag that claims more than the file holds, frames or not after it.
    QTest::newRow("tag longer than the file") << QByteArray("ID3\x03\x00\x00\x00\x00\x7f\x7f", 10)
                                                     + QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(2000, '\0');
    // A frame sync and header in a row of bytes that holds no second frame.
    QTest::newRow("one lone header") << QByteArray(100, 'x') + QByteArray("\xff\xfb\x90\x00", 4)
                                            + QByteArray(3000, 'y');
    QTest::newRow("layer II") << QByteArray("\xff\xfd\x90\x00", 4) + QByteArray(413, '\0')
                                     + QByteArray("\xff\xfd\x90\x00", 4) + QByteArray(413, '\0');
}

void TestMp3BitRate::noMp3()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("other.mp3"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(mp3BitRateKbps(path), 0);
    QCOMPARE(mp3BitRateKbps(m_dir.filePath(QStringLiteral("missing.mp3"))), 0);
}

void TestMp3BitRate::countedRateBounds_data()
{
    QTest::addColumn<double>("kbps"); // the average the counts give
    QTest::addColumn<int>("rate");
    QTest::newRow("999.4 rounds down") << 999.4 << 999;
    QTest::newRow("999.6 rounds past the bound") << 999.6 << 0;
    QTest::newRow("0.6 rounds to one") << 0.6 << 1;
    QTest::newRow("0.4 rounds to nothing") << 0.4 << 0;
}

// A Xing header whose frame and byte counts give a rate near the bounds:
// the rate is rounded before it is held against them.
void TestMp3BitRate::countedRateBounds()
{
    QFETCH(double, kbps);
    QFETCH(int, rate);
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo: 417-byte frames of
    // 1152 samples; the Xing header follows 32 bytes of side information.
    const QByteArray header("\xff\xfb\x90\x00", 4);
    const int frameLength = 417;
    const quint32 frames = 1000;
    const double seconds = frames * 1152.0 / 44100;
    const auto audioBytes = quint32(std::llround(kbps * 1000 / 8 * seconds) + frameLength);
    QByteArray first = header + QByteArray(32, '\0') + "Xing";
    const quint32 fields[] = {3, frames, audioBytes};
    for (const quint32 field : fields) {
        for (int shift = 24; shift >= 0; shift -= 8)
            first.append(char((field >> shift) & 0xff));
    }
    first.append(QByteArray(frameLength - first.size(), '\0'));
    const QByteArray bytes = first + header + QByteArray(frameLength - 4, '\0');

    const QString path = m_dir.filePath(QStringLiteral("counted.mp3"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(mp3BitRateKbps(path), rate);
}

QTEST_GUILESS_MAIN(TestMp3BitRate)
#include "tst_mp3_bit_rate.moc"
