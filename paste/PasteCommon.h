#pragma once

#include "store/LibraryItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QWidget;

// What the paste and parse dialogs share: the values a media type gives a
// download, the folder question, the hand-over of their work and the ball.
namespace PasteCommon {

struct MediaValues
{
    int bits = 0;      // library medialocation bits
    int engineKind = 0; // media kind of the engine's parse request
    QString ext;
};
// 1 video, 2 audio, 3 photo; any other type gives zeros and no extension.
MediaValues mediaValues(int mediaType);

// The notice link: the adult-content page, or the source link.
void openNotice(bool adultLink, const QString &sourceLink);
// Shows folder in the label: whole where it fits, else elided in the
// middle, and elided again as the label's width or font changes.
void showFolder(QLabel *label, const QString &folder);

// Asks for a folder starting at current; the chosen one (with "/" and a
// trailing "/") becomes the program's download folder and is returned.
// Empty when the user cancelled.
QString chooseSaveFolder(QWidget *parent, const QString &caption, const QString &current);
// The dialogs' folder button: chooseSaveFolder from folder; a chosen folder
// replaces folder and shows in label with the system's separators. False
// when the user cancelled, and nothing changed.
bool changeSaveFolder(QWidget *parent, const QString &caption, QLabel *label, QString &folder);

// The format table the dialogs choose from: formats {"name", "type",
// "quality"}, each quality row {"name", "value"} with a decimal text value.
// A format's media type: 1 "video", 2 "audio", 3 "photo", 0 any other.
int mediaTypeOf(const QJsonObject &format);
// The value of a quality row, as a number.
int qualityValueAt(const QJsonArray &qualities, int row);
// The row a format selection picks: the (last) one whose value is
// preferred, else the first whose value is at most limit; -1 when there is
// none.
int pickQualityRow(const QJsonArray &qualities, std::optional<int> preferred, int limit);
// Replaces the rows of combo with the names of qualities. The combo's
// signals are held meanwhile, so no slot takes the rows coming and going
// for a choice.
void listQualities(QComboBox *combo, const QJsonArray &qualities);
// A quality row chosen in combo: a row of qualities becomes lastRow and its
// value value; a row outside them puts the combo back on lastRow and
// gives false.
bool takeQualityRow(QComboBox *combo, const QJsonArray &qualities, int row, int &lastRow, int &value);

// Where the dialogs and the batch page hand their work: the playlist
// loader, the engine's parse request and the batch request. Tests replace them; empty members use the real ones.
struct Handoff
{
    std::function<void(QString url, bool isFirst, QPoint pos, LibraryItemPtr item, int quality, QString format)>
        addLoad;
    std::function<void(int mediaKind, QString url, int quality, QString subtitleFormat, QString subtitleLanguage,
                       QString folder, QString key)>
        parseUrl;
    std::function<void(QJsonObject request, bool showBall)> batchDownload;
};
void setHandoff(Handoff handoff);
void addLoad(QString url, bool isFirst, QPoint pos, int quality, QString format);
void parseUrl(int mediaKind, QString url, int quality, QString subtitleFormat, QString subtitleLanguage,
              QString folder, QString key);

void batchDownload(const QJsonObject &request, bool showBall);

// The ball from the pointer to the native main window's download list;
// no ball when the main window offers no end point for it.
void flyBall();

} // namespace PasteCommon
