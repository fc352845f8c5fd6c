#pragma once

#include <QString>

// Whether the program can save downloads into a folder, and the words that
// say so when it cannot. Every folder chooser and every download start ask
// the same question, so that a folder refused in one place is refused in
// all of them.
namespace SaveFolder {

// The error code of a download item whose save folder cannot be written;
// the engine's codes (transfer, HTTP and site codes) never reach it. The
// number shows to users as the item's error code: it keeps its value.
constexpr int kFolderNotWritableCode = 19800;

// True when folder is an absolute path that exists as a folder or can be
// created, and a file can be created in it. A missing folder is created.
bool isWritable(const QString &folder);

// The message for a folder that isWritable refused, naming it with native
// separators.
QString refusalText(const QString &folder);

} // namespace SaveFolder
