#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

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
    // What lets other accounts into an open ancestor, which says what the
    // user can do about it.
    enum Cause {
        NoCause,
        OtherOwner,       // it belongs to another account
        EveryoneWrites,   // every account may write it
        GroupWrites,      // a group with other accounts may write it
        AccessListUnread, // its access list cannot be read
        AccessListWrites  // its access list lets another account or group write it
    };
    Kind kind = None;
    Cause cause = NoCause;
    // The folder the refusal names: the path itself, or the ancestor.
    QString folder;
};

// The first folder above path, up to home (the path's own ancestors up to
// "/" when it does not lie in home), in which another account may rename
// or replace an entry and so put a folder of its own in the path's place;
// empty text when there is none. An ancestor must belong to the user or
// to root and be writable by nobody else, its access list (POSIX ACL)
// included, or be sticky (as /tmp is) with the next entry the user's own
// or root's. A group write right counts as nobody else's only where the
// group is the user's own private group: named after the user, with no
// other member, and no other account's primary group. Both the path as
// written and where its links lead are checked; entries not made yet
// count as the user's. why, when given, receives a few words for the log,
// cause what lets others in.
// Looks accounts up in the system's account database, which may be a
// directory service: not for the GUI thread once a window is shown.
QString openAncestor(const QString &path, const QString &home, QString *why = nullptr,
                     FolderRefusal::Cause *cause = nullptr);
// The most entries of the account database looked at to learn whether
// another account has the user's private group as its primary one; a walk
// ends there, and what it did not reach counts as no such account (a start
// is refused only for an account found). A directory service may list far
// more accounts than any machine has.
constexpr int kMaxAccountsWalked = 100000;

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
// when no such file is there. A file that exists is never opened: this
// serves store files the program's own connections may hold open.
bool createPrivateFile(const QString &path);
// Takes the group's and others' rights off folder and everything below it,
// what is its user's own. No link is followed, folder included, no other
// device entered, no file opened (a store a connection holds keeps its
// locks), and nothing of another account's changed; the folders named in
// skipped, right below folder, are narrowed but not entered. stop, when
// given, ends the walk early. The number of entries looked at.
int restrictTreeToOwner(const QString &folder, const QStringList &skipped = {},
                        const std::atomic_bool *stop = nullptr);
