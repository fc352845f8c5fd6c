// The browser's parse panel in the gallery.

#include "Gallery.h"

#include "engine/Search.h"
#include "search/WebParseWd.h"
#include "store/Config.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

namespace {

// Builds one entry for the "audios" or "videos" list of a parse reply. The quality goes under
// "formatNote" and the track label under "format_note": two separate keys that differ only in
// spelling, so swapping them would put the text in the wrong field. "audio_exist" is true here,
// and the shot of silent videos overwrites it.
QJsonObject format(const char *ext, const char *quality, const char *size, bool hd, const char *track = "")
{
    return QJsonObject{{"ext", ext}, {"fileSize", size}, {"formatNote", quality}, {"url", "http://127.0.0.1:9/m"},
                       {"hd", hd},   {"format_note", track}, {"audio_exist", true}};
}

} // namespace

GALLERY_SHOT_IN("search/WebParseWd-formats", Grab, "de ja")
{
    // Config is one shared instance, so a language set earlier in the same run would carry over
    // and could change which subtitle or track the panel preselects. Clearing both first keeps the
    // shot independent of the order of the shots.
    Config::instance()->setSearchSubtitleLanguage(QString());
    Config::instance()->setSearchAudioTrackLanguage(QString());
    auto *panel = new WebParseWd;
    panel->resize(538, 475);
    const QJsonObject info{{"title", "A walk along the harbour at dawn, with the fishing boats coming home"},
                           {"duration", "12:48"},
                           {"view_count", "1.2M"},
                           {"publishedAt", "3 weeks ago"}};
    const QJsonArray audios{format("webm", "160k", "3.1MB", true, "English original"),
                            format("m4a", "128k", "2.4MB", false, "French")};
    const QJsonArray videos{format("mp4", "1080p", "48.2MB", true), format("mp4", "720p", "26.0MB", true),
                            format("mp4", "480p", "14.9MB", false), format("mp4", "360p", "9.3MB", false)};
    // French stands first on purpose of the check below: it expects "English" in the combo, which
    // a panel that merely took the first row would not show.
    const QJsonArray subtitles{QJsonObject{{"abbr", "fr"}, {"showname", "French"}, {"url", "s"}},
                               QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s"}}};
    const QJsonObject data{{"info", info}, {"audios", audios}, {"videos", videos}, {"subtitles", subtitles}};
    const QJsonObject reply{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}};
    // The reply is handed straight to the handler, so the shot waits for no network. The panel's
    // own callback id marks it as the answer to this panel's request, and the JSON travels as
    // text, as a response body would.
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200,
                             QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)), 0, 0);

    // The thumbnail as it arrives from the picture thread.
    QImage picture(640, 360, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The gradient runs from 0 to 360, the full picture height, and the dark band below it starts
    // at 250 and is 110 high, so it ends exactly at the bottom edge.
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(250, 190, 140));
    sky.setColorAt(1, QColor(60, 90, 140));
    painter.fillRect(picture.rect(), sky);
    painter.fillRect(0, 250, 640, 110, QColor(30, 50, 80));
    // Painting ends before the image is passed on, so that no active painter still holds it as its
    // device.
    painter.end();
    // The signal comes from the shared Search instance and may reach other listeners too. The
    // request id is what ties the picture to this panel.
    emit Search::instance()->sUpdateImage(panel->imageRequestId(), picture);

    // The lambda copies the pointer rather than referring to the local variable, so it stays valid
    // after this function returns, for as long as the panel lives.
    stage.check([panel] {
        // Looks a child up by its object name and uses the result at once, so the name must match
        // an existing child. Renaming a widget in the panel means changing it here as well.
        const auto sizeOf = [panel](const char *name) {
            return panel->findChild<QWidget *>(QLatin1String(name))->size();
        };
        // isHidden() asks whether the block itself was hidden, whereas isVisible() would also be
        // false when the panel is not on screen.
        QVERIFY(panel->findChild<QWidget *>(QStringLiteral("loadingBlock"))->isHidden());
        // The thumbnail box keeps the shape of the 640 x 360 picture: 150 x 360 / 640 = 84.4, so
        // 84.
        QCOMPARE(sizeOf("searchItemSnapshot"), QSize(150, 84));
        QCOMPARE(sizeOf("searchItemQualityDownloadBtn"), QSize(214, 40));
        QCOMPARE(sizeOf("detailBlock").height(), 357);
        QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("subtitlesCombo"))->currentText(),
                 QStringLiteral("English"));
    });
    return panel;
}

GALLERY_SHOT_IN("search/WebParseWd-sparse", Grab, "de ja")
{
    // A page that told little: no view count, no length, a video format
    // without a quality, and audio tracks none of which is the original.
    Config::instance()->setSearchSubtitleLanguage(QString());
    Config::instance()->setSearchAudioTrackLanguage(QString());
    auto *panel = new WebParseWd;
    panel->resize(538, 475);
    const QJsonObject info{{"title", "A short clip"}, {"publishedAt", "2 days ago"}};
    // Neither label says "original", unlike "English original" in the full shot, yet the check
    // expects the combo to read "Original Audio".
    const QJsonArray audios{format("m4a", "128k", "2.4MB", false, "French"),
                            format("m4a", "128k", "2.4MB", false, "Spanish")};
    // The second format still has its quality key, but with an empty text. The "subtitles" list,
    // in contrast, is left out of the data altogether.
    const QJsonArray videos{format("mp4", "720p", "26.0MB", true), format("mp4", "", "9.3MB", false)};
    const QJsonObject data{{"info", info}, {"audios", audios}, {"videos", videos}};
    const QJsonObject reply{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}};
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200,
                             QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)), 0, 0);
    stage.check([panel] {
        QVERIFY(panel->findChild<QWidget *>(QStringLiteral("searchItemDuration"))->isHidden());
        QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("audioTrackCom"))->currentText(),
                 QStringLiteral("Original Audio"));
    });
    return panel;
}

GALLERY_SHOT("search/WebParseWd-failed", Grab)
{
    Q_UNUSED(stage);
    auto *panel = new WebParseWd;
    panel->resize(538, 475);
    // A 404 with an empty body stands for a failed request. There is no JSON to read, so the panel
    // has only the status to go by.
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 404, QString(), 0, 0);
    return panel;
}

GALLERY_SHOT("search/WebParseWd-loading", Grab)
{
    Q_UNUSED(stage);
    // No reply is delivered, so the panel stays in the state it has after construction and
    // resizing.
    auto *panel = new WebParseWd;
    panel->resize(538, 475);
    return panel;
}

GALLERY_SHOT("search/WebParseWd-over-page", Grab)
{
    Q_UNUSED(stage);
    // The panel as the browser tab lays it over a page, its shadow falling
    // on the page all round, filled by the engine's own parser: the length
    // and the view count come as numbers.
    auto *page = new QWidget;
    // With the panel at (24, 24) and 538 x 475 in size, the page shows 24 pixels at the left and
    // top, 600 - 24 - 538 = 38 at the right and 530 - 24 - 475 = 31 at the bottom. A larger panel
    // needs a larger page, or the shadow loses its room.
    page->resize(600, 530);
    page->setAutoFillBackground(true);
    QPalette ground = page->palette();
    ground.setColor(QPalette::Window, QColor(120, 130, 140));
    page->setPalette(ground);
    // The page is the parent, so it owns the panel and draws it as part of itself. That is why the
    // page is returned and not the panel.
    auto *panel = new WebParseWd(page);
    panel->setGeometry(24, 24, 538, 475);
    // Here the length is the number 95 and the view count the number 1250, where the other shots
    // pass texts such as "12:48" and "1.2M". Turning them into strings would leave the numeric
    // form without a shot.
    const QJsonObject info{{"title", "A short clip"}, {"duration", 95}, {"view_count", 1250}};
    const QJsonArray audios{format("mp3", "", "2.4MB", false)};
    const QJsonArray videos{format("mp4", "720p", "26.0MB", true), format("mp4", "360p", "9.3MB", false)};
    const QJsonObject data{{"info", info}, {"audios", audios}, {"videos", videos}};
    const QJsonObject reply{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}};
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200,
                             QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)), 0, 0);
    return page;
}

GALLERY_SHOT_IN("search/WebParseWd-video-without-sound", Grab, "de ja")
{
    Q_UNUSED(stage);
    // A page whose videos have no sound: the video column alone, its first
    // row checked.
    auto *panel = new WebParseWd;
    panel->resize(538, 475);
    const QJsonObject info{{"title", "A silent clip"}, {"duration", "0:42"}, {"view_count", "310"}};
    QJsonArray videos;
    // The loop variable is a copy, so it can be changed freely. insert() replaces the value of a
    // key that is already there, which turns the true set by format() into false.
    for (QJsonObject video : {format("mp4", "720p", "12.0MB", true), format("mp4", "360p", "4.1MB", false)}) {
        video.insert("audio_exist", false);
        videos.append(video);
    }
    // The audio list is present but empty, which is not the same input as a missing key.
    const QJsonObject data{{"info", info}, {"audios", QJsonArray()}, {"videos", videos}};
    const QJsonObject reply{{"code", QJsonObject{{"error", "0000"}}}, {"data", data}};
    panel->onParseUtubedlUrl(panel->parseCallbackId(), 200,
                             QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)), 0, 0);
    return panel;
}
