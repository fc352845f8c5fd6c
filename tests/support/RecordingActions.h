#pragma once

#include "platform/os/DesktopActions.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Records what would have reached the desktop: folders, files and
// addresses. Keeps the desktop's showFile. Install it with
// DesktopActions::setInstance.
class RecordingActions : public DesktopActions
{
public:
    void openFolder(const QString &folder) override { folders << folder; }
    void openFile(const QString &filePath) override { files << filePath; }
    void openUrl(const QUrl &url) override { urls << url; }

    QStringList folders;
    QStringList files;
    QList<QUrl> urls;
};
