#pragma once

#include "platform/os/DesktopActions.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Tells the user when the desktop could not open an address, a file or a
// folder the program handed it: a message over the window in use, which
// says what could not be opened and why, and what would help.
class OpenFailureNotice : public QObject
{
    Q_OBJECT
public:
    static OpenFailureNotice *instance();
    // Connects the failures of actions to the message, once per object.
    static void watch(DesktopActions *actions);

    static QString message(DesktopActions::Target target, const QString &what,
                           DesktopActions::Failure failure = DesktopActions::Failure::NoProgram);
    // The message shown last, while it is open; for tests.
    QWidget *shownMessage() const;

public slots:
    void onOpenFailed(DesktopActions::Target target, const QString &what, DesktopActions::Failure failure);

private:
    OpenFailureNotice() = default;

    QPointer<QWidget> m_shown;
};
