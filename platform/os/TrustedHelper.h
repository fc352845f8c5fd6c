#pragma once

#include <QString>

// Whether a program may be handed to the elevation launcher, which runs it
// as root: the file, every folder on the way to it from "/" (through any
// links), and every library the dynamic loader could map into it (found
// through its own RUNPATH and the system's library folders, and theirs in
// turn) must belong to root, and none may be writable by group or others.
// A world-writable folder counts as changeable even with the sticky bit:
// its owner-only deletion does not stop anyone from adding an entry where
// the loader looks, and no installed program lives under one.
namespace TrustedHelper {

// The helper's physical path (links resolved) when it passes; otherwise
// empty, with the first reason it fails in why.
QString checkedPath(const QString &path, QString *why = nullptr);

} // namespace TrustedHelper
