#pragma once

#include "store/LibraryItem.h"

#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <functional>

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
// Shows folder in the label, elided in the middle to width pixels.
void showFolder(QLabel *label, const QString &folder, int width);

// Asks for a folder starting at current; the chosen one (with "/" and a
// trailing "/") becomes the program's download folder and is returned.
// Empty when the user cancelled.
QString chooseSaveFolder(QWidget *parent, const QString &caption, const QString &current);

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
