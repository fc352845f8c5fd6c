#include "tests/support/StandInGallery.h"

#include "app/AppConfig.h"
#include "app/CryptoConstants.h"
#include "platform/os/QAESEncryption.h"
#include "tests/support/MakerStandIn.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>

namespace {

const int kMediaBytesPerSecond = 48 * 1024;

// One hue per kind, so a shot tells them apart even where the text is cut.
QColor colourOf(const QString &format)
{
    static const QHash<QString, QColor> colours{
        {QStringLiteral("PNG"), QColor(0x1f, 0x9e, 0x89)},  {QStringLiteral("JPEG"), QColor(0xd9, 0x6c, 0x1e)},
        {QStringLiteral("GIF"), QColor(0x3b, 0x6f, 0xd6)},  {QStringLiteral("WEBP"), QColor(0x8e, 0x44, 0xad)},
        {QStringLiteral("BMP"), QColor(0x2e, 0x86, 0x3b)},  {QStringLiteral("ICO"), QColor(0xc0, 0x39, 0x2b)},
    };
    // A format missing from the table gets a neutral grey, so a new kind still yields a readable
    // card.
    return colours.value(format, QColor(0x55, 0x55, 0x55));
}

// frame >= 0: a moving bar, so an animation shows that it moves.
QImage card(const QSize &size, const QColor &colour, const QString &text, int frame = -1, int frames = 1)
{
    // The image starts with undefined pixels; the opaque gradient below covers the whole of it, so
    // no separate clearing is needed.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour.lighter(130));
    gradient.setColorAt(1, colour.darker(170));
    painter.fillRect(image.rect(), gradient);
    if (frame >= 0) {
        const int barWidth = qMax(4, size.width() / 8);
        // The bar runs from the left edge to the point where it touches the right one. A card 480
        // wide with 8 frames has a bar of 60 and places it at 60 * frame, from 0 to 420. The qMax
        // keeps a single frame from dividing by zero.
        const int x = (size.width() - barWidth) * frame / qMax(1, frames - 1);
        painter.fillRect(QRect(x, 0, barWidth, size.height()), QColor(255, 255, 255, 90));
    }
    painter.setPen(QPen(QColor(255, 255, 255, 200), qMax(1, size.height() / 60)));
    // An outline is drawn one pixel beyond the rectangle's right and bottom edges, so the
    // rectangle is shrunk by one to keep those edges in the picture.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    QFont font;
    font.setBold(true);
    // The text is held to a third of the height and to a rough share of the width per character,
    // and never goes below 9 pixels. "PNG" on 480x270 is bound by the height: min(90, 180) = 90.
    // "cover WEBP" on 256x256 is bound by the width: 256 / 11 = 23, then 23 * 3 / 2 = 34.
    font.setPixelSize(qMax(9, qMin(size.height() / 3, size.width() / qMax(3, text.size() + 1) * 3 / 2)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return image;
}

// A failed write only warns, and whatever was written so far is returned. Callers store that
// result unchecked, so a kind whose image plugin is not installed is served with an empty body
// while the other kinds still work.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(qstrcmp(format, "JPEG") == 0 ? 88 : 90);
    // ICO and BMP carry no alpha the cards need; a plain image is smaller.
    const QImage plain = qstrcmp(format, "PNG") == 0 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(plain))
        qWarning("velkora_standin: no %s writer: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// Expects the extension in lower case and without its dot, as extensionOf() returns it.
QByteArray contentTypeOf(const QString &extension)
{
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("png"), "image/png"},   {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},   {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("bmp"), "image/bmp"},   {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("wav"), "audio/wav"},   {QStringLiteral("mp4"), "video/mp4"},
        {QStringLiteral("html"), "text/html"},
    };
    return types.value(extension, "application/octet-stream");
}

QString extensionOf(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

// Leads from a file extension back to the format name in kinds(); "jpg" is the one extension that
// is not simply the format in lower case.
QString formatOf(const QString &extension)
{
    return extension == QLatin1String("jpg") ? QStringLiteral("JPEG") : extension.toUpper();
}

// A short clip for the video downloads, where ffmpeg is installed; none
// otherwise (the pages then offer the song alone).
QByteArray clip()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // The folder goes away with this object, so the clip is read into memory before returning. The
    // process is declared after it and is therefore destroyed first: a run that outlasts the wait
    // is killed before its folder is removed.
    QTemporaryDir dir;
    if (ffmpeg.isEmpty() || !dir.isValid())
        return QByteArray();
    const QString out = dir.filePath(QStringLiteral("clip.mp4"));
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=320x180:rate=15:duration=3"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:duration=3"), QStringLiteral("-c:v"),
                           QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                           QStringLiteral("-shortest"), out});
    // The wait also fails when the program could not be started, so this one test covers a failed
    // start, a run of more than 30 seconds and an error exit.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QByteArray();
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

const QList<QPair<QString, QString>> &StandInGallery::kinds()
{
    // The first of each pair is the name given to the image writer and the key of colourOf(). The
    // second is used in file paths, in the /watch/ addresses and for the content type, so a new
    // kind needs an entry in contentTypeOf() too.
    static const QList<QPair<QString, QString>> list{
        {QStringLiteral("PNG"), QStringLiteral("png")},   {QStringLiteral("JPEG"), QStringLiteral("jpg")},
        {QStringLiteral("GIF"), QStringLiteral("gif")},   {QStringLiteral("WEBP"), QStringLiteral("webp")},
        {QStringLiteral("BMP"), QStringLiteral("bmp")},   {QStringLiteral("ICO"), QStringLiteral("ico")},
    };
    return list;
}

QByteArray StandInGallery::picture(const QString &format, const QSize &size, const QString &text)
{
    const QColor colour = colourOf(format);
    // Qt has no GIF writer, so this kind is put together by hand. Eight frames of 15 hundredths
    // each make a loop of 1.2 seconds.
    if (format == QLatin1String("GIF")) {
        const int frames = 8;
        QList<QImage> list;
        for (int i = 0; i < frames; ++i)
            list.append(card(size, colour, text, i, frames));
        return animatedGif(list, 15);
    }
    return encoded(card(size, colour, text), format.toLatin1().constData());
}

QByteArray StandInGallery::animatedGif(const QList<QImage> &frames, int delayCs)
{
    if (frames.isEmpty())
        return QByteArray();
    // The first frame sets the size for the whole file, and the pixel loops below run to that size
    // on each frame, so all frames must have the same dimensions.
    const QSize size = frames.first().size();
    QByteArray out("GIF89a");
    // GIF stores its numbers low byte first: a width of 480 (0x01e0) becomes e0 01. Two bytes
    // limit a side to 65535.
    const auto put16 = [&out](int value) {
        out.append(char(value & 0xff));
        out.append(char((value >> 8) & 0xff));
    };
    put16(size.width());
    put16(size.height());
    // The top bit announces the table, and the low three bits, all set, give its length as 2^(7+1)
    // = 256 entries.
    out.append(char(0xf7)); // a global table of 256 colours
    out.append('\0');       // background
    out.append('\0');       // aspect
    // The palette is a cube of six levels per channel, 51 apart, with index = red * 36 + green * 6
    // + blue. Index 100 is levels 2, 4, 4 and so the colour 102, 204, 204. The cube ends at 215;
    // the remaining 40 entries repeat its white to fill the table.
    for (int i = 0; i < 256; ++i) {
        const int index = qMin(i, 215);
        out.append(char((index / 36) * 51));
        out.append(char(((index / 6) % 6) * 51));
        out.append(char((index % 6) * 51));
    }
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage &source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_RGB32);
        out.append("\x21\xf9\x04\x04", 4); // graphic control: keep the frame
        // The delay is followed by a transparent colour index, which the flags above leave unused,
        // and by the zero that closes the block.
        put16(delayCs);
        out.append('\0');
        out.append('\0');
        // The image descriptor: each frame starts at the top left corner and covers the full size.
        // The zero after the size says that no local palette follows, so the global table applies.
        out.append(char(0x2c));
        put16(0);
        put16(0);
        put16(size.width());
        put16(size.height());
        out.append('\0');
        // LZW of literals only: a clear code before the table would need
        // a tenth bit keeps every code 9 bits wide.
        const int minimumCodeSize = 8, clearCode = 256, endCode = 257, literalsPerClear = 250;
        // With a code size of 8, codes 0 to 255 are literals and new table entries start at 258.
        // The first literal after a clear adds no entry and each later one adds one, so 250
        // literals fill 258 to 506. That stays short of 511, the entry that would widen the codes
        // to 10 bits.
        out.append(char(minimumCodeSize));
        QByteArray data;
        quint32 bits = 0;
        int bitCount = 0;
        // Packs codes from the lowest bit up. At most 7 bits are left over between calls, so 32
        // bits are ample. Clear code 256 followed by literal 100 writes 0x00 and keeps one set
        // bit; then 100 << 1 | 1 = 201 writes 0xc9 and leaves two bits waiting.
        const auto emitCode = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += 9;
            while (bitCount >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        // Starting at the limit makes the first pixel send a clear code, so that the decoder
        // begins with a fresh table.
        int sinceClear = literalsPerClear;
        for (int y = 0; y < size.height(); ++y) {
            // The cast holds only because the frame was converted to a format of 32 bits per
            // pixel.
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (sinceClear == literalsPerClear) {
                    emitCode(clearCode);
                    sinceClear = 0;
                }
                // Rounds a channel to the nearest of the six levels: 25 gives 0, 26 gives 1, and
                // 128 gives 767 / 255 = 3, shown as 153. The largest index is 5 * 36 + 5 * 6 + 5 =
                // 215, so a pixel can never be mistaken for the clear or end code.
                const auto level = [](int c) { return (c * 5 + 127) / 255; };
                emitCode(level(qRed(line[x])) * 36 + level(qGreen(line[x])) * 6 + level(qBlue(line[x])));
                ++sinceClear;
            }
        }
        emitCode(endCode);
        // The end code rarely finishes on a byte boundary; the remaining bits go out in one last
        // byte with zeros above them, or the decoder would miss the end.
        if (bitCount > 0)
            data.append(char(bits & 0xff));
        // Image data travels in blocks of at most 255 bytes, each led by its length, and a block
        // of length zero ends them. 600 bytes become blocks of 255, 255 and 90, then the zero.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\0');
    }
    out.append(char(0x3b));
    return out;
}

QByteArray StandInGallery::song(int seconds)
{
    // Each sample takes two bytes, so three seconds are 66150 samples and 132300 bytes.
    const int rate = 22050;
    const int samples = rate * seconds;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        // A chord that fades in and out, so the start and end do not click.
        const double envelope = qMin(1.0, qMin(t * 4, (seconds - t) * 4));
        // The three tones sum to at most 1 + 0.6 + 0.4 = 2, which the factor 0.25 brings down to
        // 0.5. Samples thus stay within 16000 either way, and the bound below only matters if the
        // weights are raised.
        const double value = 0.25 * envelope
            * (std::sin(2 * M_PI * 440 * t) + 0.6 * std::sin(2 * M_PI * 554.37 * t)
               + 0.4 * std::sin(2 * M_PI * 659.25 * t));
        qToLittleEndian<qint16>(qint16(qBound(-1.0, value, 1.0) * 32000), pcm.data() + 2 * i);
    }
    QByteArray out("RIFF");
    const auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        out.append(b, 4);
    };
    const auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian<quint16>(v, b);
        out.append(b, 2);
    };
    // The RIFF length leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36, plus the samples.
    put32(quint32(36 + pcm.size()));
    out.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample. The three depend on
    // each other and on the mono 16-bit layout above, so a change to one needs the others changed
    // too.
    put32(rate * 2);
    put16(2);
    put16(16);
    out.append("data");
    put32(quint32(pcm.size()));
    out.append(pcm);
    return out;
}

StandInGallery::StandInGallery(TestServer &server, bool homeBroadcast)
    : m_server(server)
    , m_homeBroadcast(homeBroadcast)
{
    for (const auto &kind : kinds()) {
        const QString &format = kind.first, &ext = kind.second;
        const bool ico = format == QLatin1String("ICO"); // at most 256 a side
        // Each file's key is the path it is served under, except those beginning "/proxied.",
        // which are only looked up by the fallback handler.
        m_files.insert(QStringLiteral("/pictures/thumb.") + ext,
                       picture(format, ico ? QSize(256, 144) : QSize(480, 270), format));
        m_files.insert(QStringLiteral("/pictures/cover.") + ext,
                       picture(format, QSize(256, 256), QStringLiteral("cover ") + format));
        m_files.insert(QStringLiteral("/pictures/icon.") + ext,
                       picture(format, QSize(64, 64), format.left(1)));
        // What the image proxy relays of a site's picture of this kind.
        m_files.insert(QStringLiteral("/proxied.") + ext,
                       picture(format, ico ? QSize(256, 144) : QSize(480, 270), QStringLiteral("proxy ") + format));
    }
    m_files.insert(QStringLiteral("/favicon.ico"), picture(QStringLiteral("ICO"), QSize(32, 32), QStringLiteral("V")));
    m_files.insert(QStringLiteral("/pictures/banner1.png"),
                   picture(QStringLiteral("PNG"), QSize(780, 220), QStringLiteral("PNG banner")));
    m_files.insert(QStringLiteral("/pictures/banner2.jpg"),
                   picture(QStringLiteral("JPEG"), QSize(780, 220), QStringLiteral("JPEG banner")));
    m_files.insert(QStringLiteral("/pictures/ad-home.png"),
                   picture(QStringLiteral("PNG"), QSize(1600, 220), QStringLiteral("PNG home ad")));
    m_files.insert(QStringLiteral("/pictures/ad-search.jpg"),
                   picture(QStringLiteral("JPEG"), QSize(1600, 160), QStringLiteral("JPEG search ad")));
    m_files.insert(QStringLiteral("/media/song.wav"), song(3));
    // This may hold up construction while ffmpeg runs. Without a clip no file is stored, and the
    // watch pages then leave out their video element.
    const QByteArray video = clip();
    if (!video.isEmpty())
        m_files.insert(QStringLiteral("/media/clip.mp4"), video);

    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1String("/proxied.")))
            continue;
        TestServer::Route route = TestServer::Route::text(it.value(), contentTypeOf(extensionOf(it.key())));
        route.supportRanges = true;
        // As a picture host answers: the embedded browser keeps the page's
        // pictures from one start to the next.
        route.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        // Media come at a pace a download row can be seen at.
        if (it.key().startsWith(QLatin1String("/media/")))
            route.bytesPerSecond = kMediaBytesPerSecond;
        m_server.setRoute(it.key(), route);
    }
    // These pages must come after the files are complete, since each one checks m_files for the
    // clip.
    for (const auto &kind : kinds())
        m_server.setRoute(QStringLiteral("/watch/") + kind.second,
                          TestServer::Route::text(watchPage(kind.second), "text/html"));
    m_server.setRoute(QStringLiteral("/watch/proxy"),
                      TestServer::Route::text(watchPage(QStringLiteral("proxy")), "text/html"));
    m_server.setRoute(QStringLiteral("/search/"), TestServer::Route::json(searchAnswer()));
    m_server.setRoute(QStringLiteral("/advertisement/getAdvertisement"), TestServer::Route::json(broadcasts()));
    const QByteArray config = configAnswer();
    // An empty answer means the configuration could not be loaded; no route is set then, rather
    // than one with an empty body.
    if (!config.isEmpty())
        m_server.setRoute(QStringLiteral("/cliconf/velkora"), TestServer::Route::json(config));
    // The strip goes in just before the closing tag, which is put back after it. If the product
    // page had no such tag, it would be served without the strip.
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kProductPagePath),
                      TestServer::Route::text(QByteArray(MakerStandIn::productPage())
                                                  .replace("</main>", strip(QStringLiteral("thumb")) + "</main>"),
                                              "text/html"));
    m_server.setRoute(QString::fromLatin1(MakerStandIn::kHomePagePath),
                      TestServer::Route::text(homePage(), "text/html"));

    // The image proxy relays the picture a site address names: here the
    // kind its extension names, any other address the PNG.
    const QHash<QString, QByteArray> files = m_files;
    // The handler captures the files by value and not the gallery itself, so it stays valid after
    // the gallery is gone. The copy is cheap because QHash shares its data until one side changes.
    m_server.setFallbackHandler([files](const TestServer::Request &request) {
        if (!MakerStandIn::isProxiedPath(request.path))
            return TestServer::Route::text(QByteArray(), "text/plain", 404);
        QString ext = extensionOf(request.path);
        // Replacing the extension itself keeps the body and the content type in step: an address
        // ending in ".jpeg", which is not one of the stored extensions, gets the PNG card labelled
        // image/png.
        if (!files.contains(QStringLiteral("/proxied.") + ext))
            ext = QStringLiteral("png");
        return TestServer::Route::text(files.value(QStringLiteral("/proxied.") + ext), contentTypeOf(ext));
    });
}

QByteArray StandInGallery::searchAnswer() const
{
    // Addresses in the answer are absolute. For the last item the origin is followed by a whole
    // site address, which has no route of its own and so reaches the fallback handler; its ".webp"
    // ending selects the "proxy WEBP" card.
    const QString origin = m_server.baseUrl();
    QJsonArray items;
    for (const auto &kind : kinds()) {
        items.append(QJsonObject{{"title", QStringLiteral("%1 thumbnail: a stand-in song").arg(kind.first)},
                                 {"url", origin + QStringLiteral("/watch/") + kind.second},
                                 {"thumbnail", origin + QStringLiteral("/pictures/thumb.") + kind.second},
                                 {"duration", "0:03"},
                                 {"author", "Stand-in"},
                                 {"bit", 2}});
    }
    // A site's picture as the maker's services name it: behind the proxy.
    items.append(QJsonObject{{"title", QStringLiteral("WEBP through the image proxy")},
                             {"url", origin + QStringLiteral("/watch/proxy")},
                             {"thumbnail", origin + QStringLiteral("/https://pictures.site.example/thumb.webp")},
                             {"duration", "0:03"},
                             {"author", "Stand-in"},
                             {"bit", 2}});
    // One page holds all the results, so the answer says that no further page follows.
    const QJsonObject data{{"items", items}, {"is_next_page", false}, {"next_page", QString()}};
    return QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}, {"cate_id", 0}}}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

QByteArray StandInGallery::watchPage(const QString &kind) const
{
    const QString origin = m_server.baseUrl();
    const bool proxied = kind == QLatin1String("proxy");
    const QString format = proxied ? QStringLiteral("WEBP (proxied)") : formatOf(kind);
    // The proxied cover needs the full origin in front of the site address, while the others are
    // paths on the same server.
    const QString cover = proxied ? origin + QStringLiteral("/https://pictures.site.example/cover.webp")
                                  : QStringLiteral("/pictures/cover.") + kind;
    // The duration of 3 repeats the length passed to song() in the constructor; change them
    // together. Both values go in through one arg() call, so a percent sign in the cover address
    // is not taken for a placeholder.
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1 cover: a stand-in song</title>"
        "<meta property=\"og:title\" content=\"%1 cover: a stand-in song\">"
        "<meta property=\"og:image\" content=\"%2\">"
        "<meta property=\"music:duration\" content=\"3\">"
        "</head><body><h1>%1 cover</h1><img src=\"%2\" alt=\"\">"
        "<audio controls src=\"/media/song.wav\"></audio>")
                       .arg(format, cover);
    if (m_files.contains(QStringLiteral("/media/clip.mp4")))
        html += QStringLiteral("<video controls src=\"/media/clip.mp4\"></video>");
    html += QStringLiteral("</body></html>");
    return html.toUtf8();
}

QByteArray StandInGallery::configAnswer() const
{
    // The service sends the whole url object: the brand's, with the home
    // page's banners.
    if (g_urlJson.isEmpty() && !loadAppConfig()) {
        qWarning("velkora_standin: no resource bundle beside the stand-in; no configuration");
        return QByteArray();
    }
    // A copy, so that adding the banners leaves the program's own loaded configuration as it was.
    QJsonObject url = g_urlJson;
    // With the home broadcast asked for, the brand's object is sent unchanged. Otherwise the
    // banners replace any "homePageAd" it already has. Their pictures are 780x220, twice the
    // 390x110 they are shown at, and the second starts at x = 410, leaving a gap of 20.
    if (!m_homeBroadcast) {
        const QString origin = m_server.baseUrl();
        url.insert(QStringLiteral("homePageAd"),
                   QJsonObject{{"show", true},
                               {"arry", QJsonArray{QJsonObject{{"url", "https://banner.site.example/first"},
                                                               {"converUrl", origin + "/pictures/banner1.png"},
                                                               {"w", 390}, {"h", 110}, {"x", 0}, {"y", 8}},
                                                   QJsonObject{{"url", "https://banner.site.example/second"},
                                                               {"converUrl", origin + "/pictures/banner2.jpg"},
                                                               {"w", 390}, {"h", 110}, {"x", 410}, {"y", 8}}}}});
    }
    // The program has to undo these steps in reverse with the same key and IV: unwrap "data",
    // decode the base64, then decrypt AES-256 in CBC mode with PKCS7 padding. A change to any of
    // them here makes the answer unreadable to it.
    const QByteArray data = QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC,
                                                  QJsonDocument(url).toJson(), CryptoConstants::remoteConfigKey(),
                                                  CryptoConstants::remoteConfigIv(), QAESEncryption::PKCS7)
                                .toBase64();
    return QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}}).toJson(QJsonDocument::Compact);
}

QByteArray StandInGallery::broadcasts() const
{
    const QString origin = m_server.baseUrl();
    // Builds one entry for a place in the program. Width and height are strings because a width
    // may also be a word, as "match-parent" is below.
    const auto element = [](const QString &bar, const QString &picture, const QString &width, const QString &height) {
        const QJsonObject broadcast{{"Picture", ""},
                                    {"Text", ""},
                                    {"Behavior", QJsonObject{{"ClickType", "explorer"},
                                                             {"Url", "https://offer.site.example/"}}},
                                    // The banner members are read only beside "showBanner".
                                    {"showBanner", false},
                                    {"bannerUrl", ""},
                                    {"newProductBannerUrl", picture}};
        return QJsonObject{{"Broadcasts", QJsonArray{broadcast}},
                           {"BroadcastRect",
                            QJsonObject{{"Bar", bar},
                                        {"Width", width},
                                        {"Height", height},
                                        {"Pos", QJsonObject{{"Direction", "LeftTop"},
                                                            {"Point", QJsonObject{{"X", 0}, {"Y", 8}}}}}}}};
    };
    // Both entries are sent whatever m_homeBroadcast says; that flag acts only through
    // configAnswer(). The pictures have twice the pixels of the place they fill: 1600x220 for
    // 800x110, and 160 high for 80.
    const QJsonArray list{element(QStringLiteral("Home"), origin + "/pictures/ad-home.png", "800", "110"),
                          element(QStringLiteral("SearchResultList"), origin + "/pictures/ad-search.jpg",
                                  "match-parent", "80")};
    const QJsonObject answer{{"code", QJsonObject{{"error", "00000"}, {"msg", ""}}}, {"data", list}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QByteArray StandInGallery::homePage() const
{
    // The popular sites, each with its site icon.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Home</title><style>"
           "body { margin: 0; padding: 24px 40px; font-family: \"Open Sans\", Arial, sans-serif; background: #fff;"
           " color: #222; } p { color: #595959; font-size: 14px; }</style></head><body><p>Popular sites</p>"
        + strip(QStringLiteral("icon")) + "</body></html>";
}

// The prefix names the picture set under /pictures/, so it must be one the constructor stored for
// every kind.
QByteArray StandInGallery::strip(const QString &prefix) const
{
    QString html = QStringLiteral("<div style=\"display:flex;gap:12px;flex-wrap:wrap;margin-top:24px\">");
    // Icons are shown at half their 64 pixels. Anything else gets 160x90, the 16:9 shape of the
    // thumbnails, which the smaller ICO one (256x144) shares, so none is distorted.
    const bool icons = prefix == QLatin1String("icon");
    for (const auto &kind : kinds()) {
        // The numbers are turned into strings first because the arg() form that fills several
        // places at once takes strings only. The fifth value serves twice, as the alternative text
        // and as the caption.
        html += QStringLiteral("<figure style=\"margin:0;text-align:center\"><img src=\"/pictures/%1.%2\" "
                               "width=\"%3\" height=\"%4\" alt=\"%5\"><figcaption style=\"font-size:12px\">%5"
                               "</figcaption></figure>")
                    .arg(prefix, kind.second, QString::number(icons ? 32 : 160), QString::number(icons ? 32 : 90),
                         icons ? kind.first + QStringLiteral(" site") : kind.first);
    }
    html += QStringLiteral("</div>");
    return html.toUtf8();
}
