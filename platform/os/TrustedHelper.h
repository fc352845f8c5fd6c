#pragma once

#include <QString>
#include <QStringList>

// Whether a program may be handed to the elevation launcher, which runs it
// as root: the file, every folder on the way to it from "/" (through any
// links), every folder the dynamic loader would search for what it loads
// (its RUNPATH or the RPATHs of it and of the objects that loaded it, the
// system's library folders, and in each the per-processor subfolders the
// loader tries first, present or not), and every library found there,
// with theirs in turn, must belong to root, and none may be writable by
// group or others. A folder that does not exist passes when the nearest
// one above it does: only root can add it there. A world-writable folder
// counts as changeable even with the sticky bit: its owner-only deletion
// does not stop anyone from adding an entry where the loader looks, and no
// installed program lives under one.
namespace TrustedHelper {

// Why a helper may not be elevated.
struct Refusal
{
    enum class Kind {
        // An entry on the way to the helper belongs to another account:
        // this copy is not an install of root's.
        NotRootsInstall,
        // path can be changed by accounts other than root (a folder the
        // loader searches, a library, or a root-owned folder on the way to
        // the helper that others may write).
        Changeable,
        // The helper is missing, damaged or cannot start.
        Unusable
    };
    Kind kind = Kind::Unusable;
    QString path;
    // The first reason the check fails, for the log.
    QString why;
};

// The helper's physical path (links resolved) when it passes; otherwise
// empty, with the first reason it fails in refusal.
QString checkedPath(const QString &path, Refusal *refusal);
QString checkedPath(const QString &path, QString *why = nullptr);

// The folders a loader configuration file names, in order, with the files
// its "include" lines name (each pattern of a line globbed as ldconfig
// does).
QStringList loaderConfigFolders(const QString &configFile);

} // namespace TrustedHelper
