#pragma once

#include <QString>
#include <QUrl>

// The shell actions of the Linux desktop: open a folder, show a file in the
// file manager, open a file in its program, open an address. Callers check
// what they hand over; these only reach the desktop.
class DesktopActions
{
public:
    virtual ~DesktopActions();

    // The actions in use: the desktop's own unless a stand-in is installed.
    static DesktopActions *instance();
    // Installs a stand-in (not owned), for tests that must not reach the
    // desktop; nullptr restores the desktop's actions.
    static void setInstance(DesktopActions *actions);

    virtual void openFolder(const QString &folder);
    // The file manager's ShowItems call when one answers on the session bus,
    // otherwise the file's folder.
    virtual void showFile(const QString &filePath);
    virtual void openFile(const QString &filePath);
    virtual void openUrl(const QUrl &url);
};
