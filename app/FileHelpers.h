#pragma once

#include <QString>

class DesktopActions;

// Existence tests and folder creation. An empty path is false for every test
// and is never created.
bool fileExists(QString path);
// True when an entry (folder or file) exists at the path.
bool dirExists(QString path);
bool ensureDirExists(QString path);
// The path, created first when nothing exists there; a failed creation shows
// in the caller's next file operation.
QString makePath(QString path);
QString makeSubPath(QString base, QString name);

// A file that leaves the program's data for the user's own folders gets
// the mode a new file of the user's gets: 0666 less the umask.
void giveUsualFileMode(const QString &path);
// The folder part of a file path: no trailing "/", "." for a bare name.
QString fileFolderPath(QString path);
QString picturesPath();

// The canonical form of a path that may not exist yet: the longest existing
// ancestor is canonicalised by the system (links and ".." resolved in the
// order the system follows them), the rest is appended. Empty text when the
// existing part is a dangling link.
QString canonicalOrCleanPath(const QString &path);

// True when path, once links and ".." are resolved, lies inside folder.
bool isPathInsideFolder(const QString &path, const QString &folder);

// Whether the file starts with the PNG or JPEG signature; decodes nothing.
bool hasPngOrJpegSignature(const QString &path);

// The desktop's actions, with their failures told to the user: every path
// that hands the desktop an address, a file or a folder goes through it.
DesktopActions *desktopActions();
// Opens an http or https address in the default browser. Any other scheme is
// refused and logged: addresses come from pages and servers.
void openUrlInBrowser(QString address);
// Opens the mail program on a message the program composes itself; an
// empty subject or body is left out of the address.
void openMailTo(const QString &recipient, const QString &subject, const QString &body);
void openLocalFile(QString path);
void openFolderInExplorer(QString folder);
// Shows the file selected in the file manager, or its folder.
void showFileInFolder(QString filePath);

QString clipboardText();
// The program's own copy: the clipboard watch offers it to nobody. Callers
// are serialised by one process-wide lock.
void setClipboardText(QString text);
