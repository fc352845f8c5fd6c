#pragma once

#include "platform/os/TrustedHelper.h"

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QWidget;
class StdLabel;

// Pieces of the update family's forms: the accent's fixed hover, the close
// cross, text styles, and the body that both installer windows share.
namespace UpgradeForms {


// The accent label button of the offer and installer windows.
QString accentLabelSheet();
// The progress bar sheet on colour.
QString progressBarSheet(const QString &colour);
QString linkButtonSheet(const QString &colour);

// Names the window, sizes it and fills it with the widget "widget" (in a
// margin-less "horizontalLayout") painted with the given background picture
// from exactly that file (or the one at twice the size, where given, on a
// screen scaled above 100 %); returns that widget, the parent of the form's
// controls.
QWidget *addFrame(QWidget *window, const char *objectName, const QSize &size, const QString &title,
                  const QString &background, const QString &highResolution = QString());

// Moves window so that its centre lies on the centre of anchor (global
// coordinates), inside the available area of anchor's screen; an empty
// anchor stands for the primary screen.
void placeOver(QWidget *window, const QRect &anchor);

// The background of the big update windows, and the same at twice the size.
extern const char *const kDialogBackground;
extern const char *const kDialogBackground2x;
// The heading label of the big update windows.
QLabel *addHeading(QWidget *parent, const QRect &rect, const QString &text);
// A plain message paragraph for a text browser.
QString messageHtml(const QString &text);

QLabel *addLabel(QWidget *parent, const char *name, const QRect &rect, const QString &style);
QTextBrowser *addTextBrowser(QWidget *parent, const char *name, const QRect &rect, const QString &style);
// Fixes the browser's height at that of its text wrapped at its width, in
// the font its style sheet gives.
void fitHeightToText(QTextBrowser *browser);
// Gives a label button's text one line inside the button, clear of its
// rounded ends: the font size its sheet names, or smaller down to
// kSmallestButtonFont. Called again after each new text or sheet.
void fitTextToOneLine(QLabel *label);
constexpr int kSmallestButtonFont = 12;
QPushButton *addCloseButton(QWidget *parent, const QString &image, const QRect &rect, bool pointingHand = true);
StdLabel *addLabelButton(QWidget *parent, const char *name, const QRect &rect, const QString &style);

// The body of the two installer windows, built into widget.
struct InstallerForm
{
    QLabel *label = nullptr;
    QTextBrowser *textBrowser = nullptr;
    StdLabel *retryBtnLabel = nullptr;
    QPushButton *clickHereDownloadBtn = nullptr;
    QWidget *widget_2 = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *progressLabel = nullptr;
    QLabel *failedLabel = nullptr;
    QPushButton *closeBtn = nullptr;
    StdLabel *cancelBtnLabel = nullptr; // optional window only

    // context: the translation context of the owning class.
    void setup(QWidget *widget, const char *context, bool forced);
    // The text the window starts with under its heading.
    static QString introText(const char *context);
    // Replaces the text under the heading; the form's rows show again.
    void setMessage(const QString &text);
    // The text the window starts with, again.
    void setIntro(const char *context);
    // The heading and the progress row of a download that failed, or of
    // one under way again.
    void setFailed(const char *context, bool failed);
    // Fits the message's height to its lines and moves the link and the
    // progress row below it.
    void arrangeRows();
    static constexpr int kLinkGap = 6;
    static constexpr int kProgressGap = 15;
    // The program may not elevate its helper: says why and where the
    // verified installer stays, in the room of the link and progress rows.
    void showInstallerKept(const QString &path, const TrustedHelper::Refusal &refusal);
    // The intro text's place, and the room the kept-installer message takes.
    static const QRect &messageRect();
    static const QRect &longMessageRect();
};

} // namespace UpgradeForms
