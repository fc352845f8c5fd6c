#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one free-space question before a download: when the folder's volume
// is nearly full, no warning is open and the user did not ask to stop seeing
// it, the disk-full warning asks (modally, nested event loop). GUI thread.
enum class DiskSpaceAnswer {
    GoOn,       // enough room, no question asked, or "download anyway"
    ChangePath, // the user chose to change the download folder
};
DiskSpaceAnswer confirmDiskSpace(const QString &folder, QWidget *parent = nullptr);

// Tests only: replaces the volume probe (hasEnoughDiskSpace); an empty
// function restores it.
void setDiskSpaceProbeForTest(std::function<bool(const QString &)> probe);
// Tests only: answers the warning in its place (true: change the folder);
// an empty function brings the warning back.
void setDiskFullQuestionForTest(std::function<bool(QWidget *parent)> question);
