#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The shell actions of the Linux desktop: open a folder, show a file in the
// file manager, open a file in its program, open an address. Callers check
// what they hand over; these only reach the desktop. When the desktop has
// no program for what it was given, or the file or folder is not there,
// openFailed tells it.
class DesktopActions : public QObject
{
    Q_OBJECT
public:
    enum class Target { Address, File, Folder };
    Q_ENUM(Target)
    // Why the desktop could not open it: no program took it, or the file or
    // folder is not there (any more).
    enum class Failure { NoProgram, Missing };
    Q_ENUM(Failure)

    // A failure the opener reports later than this comes from the program
    // it started (a player closed with an error), not from the opening.
    static constexpr int kOpenFailureWindowMs = 10000;

    ~DesktopActions() override;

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

signals:
    // The desktop found no program for it, the program could not open it,
    // or it is missing. Always from the event loop, after the action
    // returned; what is the address, or the absolute file or folder with
    // native separators.
    void openFailed(DesktopActions::Target target, const QString &what, DesktopActions::Failure failure);

protected:
    // Hands url to the desktop's opener (xdg-open; Qt's own search for a
    // program where there is none) without waiting for it. A local file
    // goes as its absolute path, which the opener cannot take for an
    // option.
    void openWithDesktop(const QUrl &url, Target target);
    // Queues openFailed.
    void reportFailure(Target target, const QString &what, Failure failure = Failure::NoProgram);
};
