#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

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

// The program's own data is its user's alone, whatever the umask: its
// folders are 0700 and its files 0600. Home folders of older Debian and
// Ubuntu releases are 0755, open to every account.
//
// The path, its missing folders created 0700 (the user's data folders too,
// as the XDG base-directory rules ask for them).
QString makePrivatePath(QString path);
// Why a folder cannot be claimed as the user's private one, for a refusal
// that tells the user what to do.
struct FolderRefusal
{
    enum Kind {
        None,
        Unusable,     // it cannot be made or opened
        Link,         // a link stands in its place
        NotOwn,       // another account's folder, or no folder
        OpenToOthers, // the user's own, but others may change it
        OpenAncestor  // a folder above it others may change
    };
    Kind kind = None;
    // The folder the refusal names: the path itself, or the ancestor.
    QString folder;
};

// The first folder above path, up to home (the path's own ancestors up to
// "/" when it does not lie in home), in which another account may rename
// or replace an entry and so put a folder of its own in the path's place;
// empty text when there is none. An ancestor must belong to the user or
// to root and be writable by nobody else, or be sticky (as /tmp is) with
// the next entry the user's own. A group write right counts as nobody
// else's only where the group is the user's own private group. Both the
// path as written and where its links lead are checked; entries not made
// yet count as the user's. why, when given, receives a few words for the
// log.
QString openAncestor(const QString &path, const QString &home, QString *why = nullptr);

// Makes path the user's private folder: no ancestor up to home (empty
// text: the home folder) may let another account swap it (openAncestor),
// and nothing is created when one does; then it is created as
// makePrivatePath does, and it must be a folder, no link, of the user's
// own that no other account may change; it is narrowed to 0700. With
// narrowOpen, a folder of the user's own that others may change is
// narrowed too, rather than refused: the user agreed to it. Why it cannot
// be, in a few words for the log, or empty text when it is; what is
// refused, when refusal is given.
QString claimPrivateFolder(const QString &path, FolderRefusal *refusal = nullptr, const QString &home = QString(),
                           bool narrowOpen = false);
// An empty file at path that only the user may read and write, when
// nothing is there yet; one there already must be a plain file of the
// user's, no link nor one of several names, and is narrowed to 0600. False
// when no such file is there.
bool createPrivateFile(const QString &path);
// Takes the group's and others' rights off what path names, when it is the
// user's own and no link.
void restrictToOwner(const QString &path);
// restrictToOwner for folder and everything below it. No link is followed,
// folder included, no other device entered, and nothing of another
// account's changed; the folders named in skipped, right below folder, are
// narrowed but not entered. stop, when given, ends the walk early. The
// number of entries looked at.
int restrictTreeToOwner(const QString &folder, const QStringList &skipped = {},
                        const std::atomic_bool *stop = nullptr);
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

// True for a picture that loads and starts with the PNG or JPEG signature,
// whatever its name says; false for one above PictureLoader's bounds.
// Decodes on the calling thread: not for the GUI thread.
bool isPngOrJpegFile(QString path);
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
