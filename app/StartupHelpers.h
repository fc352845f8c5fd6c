#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class MessageDialog;
struct FolderRefusal;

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
// Registers the fonts of startupFontFiles on a pool thread, once: parsing
// them takes the GUI thread tens of milliseconds before the first window,
// while the browser's set-up leaves processors idle. applyBrandLook waits
// for them (and registers them itself when this was not called).
void startLoadingBrandFonts();

// Tells the user that the program runs already but its running instance did
// not answer the request to show its window, and what to do about it: a
// start that ended without a word would look like a click that did nothing.
// Modal, in the program's own message box; in the current interface
// language.
void tellInstanceNotAnswering();
// The box it shows, not yet shown; the caller owns it.
MessageDialog *instanceNotAnsweringBox();

// The refusals' texts: what is refused, the path whole on a line of its
// own (its middle left out where it is wider than this), and what to do.
// They are shown before the data folder may be read, so in the system's
// language (loadSystemLanguage), not the one saved there.
constexpr int kRefusalTextWidth = 320;
void loadSystemLanguage();

// Tells the user that the start is refused because the data folder, or a
// folder above it, is not one that only they can change, and what to do
// about it. For a folder of their own that is only too open it offers to
// narrow it and start: true when the user took that offer. Modal.
bool tellDataFolderUnusable(const FolderRefusal &refusal);
MessageDialog *dataFolderUnusableBox(const FolderRefusal &refusal);

// Tells the user that the start is refused because the store cannot be
// opened: notPrivate when it is no file of theirs alone (a link, another
// account's file, a second name), else because it cannot be opened at
// all. Modal.
void tellStoreUnusable(const QString &file, bool notPrivate);
MessageDialog *storeUnusableBox(const QString &file, bool notPrivate);

// Tells the user, in a message that does not block, when another program
// (a database viewer left in a transaction) has held the library file so
// long that changes wait: they are made once it lets go. Installed once at
// start; the store calls it from its writing thread.
void watchStoreLocks();
MessageDialog *storeLockedBox(int waiting);
// At the quit: the changes that could not be written in time, kept (or not)
// for the next start. Modal; nothing when whats is empty.
void tellUnwrittenChanges(const QStringList &whats, const QString &keptIn);
MessageDialog *unwrittenChangesBox(const QStringList &whats, const QString &keptIn);
