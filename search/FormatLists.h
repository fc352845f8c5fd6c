#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QColor;
class QPixmap;
class QSize;
class QWidget;
class SearchListItemQualityWd;

// What the result row's format panel and the browser's parse panel share:
// the engine's parse reply turned into audio and video format rows with
// their subtitle and audio-track choices, and the chosen row turned back
// into the download request's format part. GUI thread only.
namespace FormatLists {

// Item-data roles of the two drop-downs: the subtitle's address and the
// audio track's link.
constexpr int kSubtitleUrlRole = 1234;
constexpr int kTrackLinkRole = 1235;
extern const char kNone[];
extern const char kOriginalAudio[];

// "10003" and "100032": the site wants the user to log in first.
bool isLoginCode(const QString &code);

// The subtitle entries with the first one shown as "english" in front.
QJsonArray englishFirst(const QJsonArray &subtitles);

// "None" then one entry per subtitle (text showname, user data abbr, the
// address under kSubtitleUrlRole). The current entry: "None" when the
// remembered language is "None" (or unset, with unsetMeansNone); else the
// last entry of that code; else the last English one; else the first.
void fillSubtitleCombo(QComboBox *combo, const QJsonArray &subtitles, const QString &remembered,
                       bool unsetMeansNone);

// Shared by the audio and the video column of one reply.
struct BuildState
{
    QButtonGroup *group = nullptr;
    QComboBox *tracks = nullptr;
    // The first row to be checked is an audio one only when false.
    bool preferMp4 = false;
    QAbstractButton *lastButton = nullptr;
    bool defaultChecked = false;
    SearchListItemQualityWd *defaultRow = nullptr;
    QStringList trackNames;
};

// A reply with videos but no audios, whose every video says it has no
// sound, nor a separate one: its mp3 would be a conversion of a video
// without sound, which could only fail, so none is offered.
bool withoutSound(const QJsonArray &audios, const QJsonArray &videos);

// Adds the "Audio" header and the audio rows to column (which has a
// vertical layout). Without audios: the two mp3 placeholder rows, 320k and
// 128k, without a link. With audios: one row per audio, of the m4a ones
// only the first (the tracks of one stream), and the tracks drop-down
// refilled ("Original Audio" first unless a track is the original one; the
// remembered track preselected). Ends the column with a stretching spacer.
void addAudioRows(QWidget *column, const QJsonArray &audios, const QString &rememberedTrack, BuildState &state);

// Adds the "Video" header and one row per video to column; the first video
// row is checked when no row is yet. Backup links go to the rows with
// withBackups.
void addVideoRows(QWidget *column, const QJsonArray &videos, bool withBackups, BuildState &state);

// The checked row of the group; null when none is checked.
SearchListItemQualityWd *checkedRow(const QButtonGroup *group);

// "320k" gives 320, "1080p" 1080: the number before the type's letter, or
// the whole text when the letter is absent; 0 when it is no number.
int qualityNumber(int type, const QString &qualityText);

// The format part of a download request for the chosen row: "audio",
// "video" (with its backups when withBackups) or "image", "bit" and the
// reply's "meta" (an empty object when metaText holds none). A chosen
// audio track replaces the row's own audio link.
QJsonObject downloadInfo(const SearchListItemQualityWd *row, const QString &trackLink, const QString &metaText,
                         bool withBackups);

// The reply's "meta" object as indented JSON text; empty without one.
QString metaText(const QJsonObject &data);

// The current entry's data under role; empty for an empty drop-down.
QString currentData(const QComboBox *combo, int role);
// The user data of the first entry whose text is exactly text; false when
// there is none.
bool dataOfText(const QComboBox *combo, const QString &text, QString &data);

// The request as the log may show it: media links can carry signed
// per-user tokens, so every address is cut before its query.
QJsonValue withoutQueries(const QJsonValue &value);

// Asks for a save folder (caption, start shown first) and makes it the program's
// download folder. Returns false when the user cancelled. folder ends in
// "/"; custom is true when it differs from the download folder that the
// program then reports. analyticsId names the asking view.
bool chooseSaveFolder(QWidget *parent, const QString &caption, const QString &start, const QString &analyticsId,
                      QString &folder, bool &custom);

// The picture scaled to the canvas's height, centred on a canvas of fill;
// a picture wider than the canvas loses its sides.
QPixmap letterboxed(const QPixmap &picture, const QSize &canvas, const QColor &fill);

// What stands in a banner's place until its picture shows, at size (in
// the widget's units, drawn for the ratio of device pixels): the ground
// and the mark of the rows' own picture placeholder, the mark as tall as
// the band allows and never stretched.
QPixmap bannerPlaceholder(const QSize &size, qreal ratio);

} // namespace FormatLists
