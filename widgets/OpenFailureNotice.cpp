#include "widgets/OpenFailureNotice.h"

#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QDebug>

namespace {

// Long addresses are cut in the middle so the message keeps its size.
constexpr int kShownLength = 90;

QString shortened(const QString &what)
{
    if (what.size() <= kShownLength)
        return what;
    const int side = (kShownLength - 1) / 2;
    return what.left(side) + QChar(0x2026) + what.right(side);
}

} // namespace

OpenFailureNotice *OpenFailureNotice::instance()
{
    static OpenFailureNotice *const notice = new OpenFailureNotice;
    return notice;
}

void OpenFailureNotice::watch(DesktopActions *actions)
{
    if (actions)
        connect(actions, &DesktopActions::openFailed, instance(), &OpenFailureNotice::onOpenFailed,
                Qt::UniqueConnection);
}

QWidget *OpenFailureNotice::shownMessage() const
{
    return m_shown;
}

QString OpenFailureNotice::message(DesktopActions::Target target, const QString &what)
{
    switch (target) {
    case DesktopActions::Target::File:
        return tr("No program on this computer could open the file\n%1\nInstall a program for this kind of file, "
                  "or choose one as the default, and try again.")
            .arg(shortened(what));
    case DesktopActions::Target::Folder:
        return tr("The folder\n%1\ncould not be opened. Install a file manager, or choose one as the default, "
                  "and try again.")
            .arg(shortened(what));
    case DesktopActions::Target::Address:
        break;
    }
    return tr("No program on this computer could open the address\n%1\nInstall a web browser, or choose one as "
              "the default, and try again.")
        .arg(shortened(what));
}

void OpenFailureNotice::onOpenFailed(DesktopActions::Target target, const QString &what)
{
    qDebug() << "[OpenFailureNotice] the desktop could not open a" << target;
    // One message at a time: a second failure replaces the first.
    if (m_shown)
        m_shown->close();
    auto *dialog = new MessageDialog(message(target, what), QApplication::activeWindow(), 1, false);
    dialog->setObjectName(QStringLiteral("OpenFailureNotice"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    m_shown = dialog;
}
