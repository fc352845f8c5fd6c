#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// The questions a search row asks the user or the system before a download
// or a folder change. Each goes to the program's own dialog or probe unless
// a test has put its own answer in place. GUI thread only.
namespace SearchRowHooks {

// The folder picked in a directory dialog; empty when cancelled.
using FolderDialog = std::function<QString(QWidget *parent, const QString &title, const QString &start)>;
// True when the user accepts the disk-full question ("change the folder").
using DiskFullQuestion = std::function<bool(QWidget *parent)>;
// False when the volume of the folder is nearly full.
using FreeSpaceProbe = std::function<bool(const QString &folder)>;
// A modal failure or success toast over the area (global coordinates).
using Toast = std::function<void(bool success, const QString &text, QWidget *parent)>;

void setFolderDialog(FolderDialog hook);
void setDiskFullQuestion(DiskFullQuestion hook);
void setFreeSpaceProbe(FreeSpaceProbe hook);
void setToast(Toast hook);

QString askFolder(QWidget *parent, const QString &title, const QString &start);
// True when the download may go on: the volume has room, the question is
// switched off or already open, or the user chose to download anyway.
// Accepting the question opens the settings page.
bool confirmDiskSpace(QWidget *parent, const QString &folder);
// A modal toast over area; routed to the test hook when one is set.
void showToast(bool success, const QString &text, QWidget *parent, const QRect &area);

} // namespace SearchRowHooks
