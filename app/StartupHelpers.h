#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class MessageDialog;

// Small pieces of the start-up sequence, kept apart so they can be tested.
QString qssResourcePath(const QString &name);
QString fontResourcePath(const QString &name);

// Registers the font file's bytes as an application font; the first family,
// or empty text.
QString loadFontFile(const QString &path);

// True when the arguments hold "-m" exactly (case-sensitive, whole word).
bool hasMinimizedArg(const QStringList &arguments);

// True when the arguments hold the developer switch "--native-window": start
// the native downloader window in place of the product window.
bool hasNativeWindowArg(const QStringList &arguments);

// The fonts registered at start, in order.
QStringList startupFontFiles();

// The brand's style sheet, or empty text when its resource is missing.
QString brandStyleSheet();

// Names the application as windows show it: the brand's product name, so
// that a window without a title of its own (the settings, the paste box,
// About, message boxes) is shown with it rather than with the brand key
// the executable is named after. The data folders keep that key.
void applyBrandName();

// What start-up gives the application's look: the brand style sheet, the
// fonts of startupFontFiles and the application font.
void applyBrandLook(QApplication *app);

// Tells the user that the program runs already but its running instance did
// not answer the request to show its window, and what to do about it: a
// start that ended without a word would look like a click that did nothing.
// Modal, in the program's own message box; in the current interface
// language.
void tellInstanceNotAnswering();
// The box it shows, not yet shown; the caller owns it.
MessageDialog *instanceNotAnsweringBox();

// Tells the user that the start is refused because the data folder is not a
// folder of theirs that no other account can change (a link in its place,
// another account's folder), and what to do about it. Modal.
void tellDataFolderUnusable(const QString &folder);
MessageDialog *dataFolderUnusableBox(const QString &folder);
