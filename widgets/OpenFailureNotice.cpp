#include "widgets/OpenFailureNotice.h"

#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QDebug>

namespace {

// Long addresses are cut in the middle so the message keeps a sane size.
constexpr int kShownLength = 120;

// The message wraps at blanks only; an address or path has few, so it may
// also break after its separators.
QString shown(const QString &what)
{
    QString text = what;
    if (text.size() > kShownLength) {
        const int side = (kShownLength - 1) / 2;
        text = text.left(side) + QChar(0x2026) + text.right(side);
    }
    const QChar zeroWidthSpace(0x200B);
    QString breakable;
    for (const QChar c : qAsConst(text)) {
        breakable += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('?') || c == QLatin1Char('&')
            || c == QLatin1Char('.'))
            breakable += zeroWidthSpace;
    }
    return breakable;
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

QString OpenFailureNotice::message(DesktopActions::Target target, const QString &what,
                                   DesktopActions::Failure failure)
{
    // Only a file or a folder can be missing; an address always gets the
    // message about a browser.
    if (failure == DesktopActions::Failure::Missing && target == DesktopActions::Target::File)
        return tr("The file\n%1\nwas not found. It may have been moved, renamed or deleted.").arg(shown(what));
    if (failure == DesktopActions::Failure::Missing && target == DesktopActions::Target::Folder)
        return tr("The folder\n%1\nwas not found. It may have been moved, renamed or deleted.").arg(shown(what));
    switch (target) {
    case DesktopActions::Target::File:
        return tr("No program on this computer could open the file\n%1\nInstall a program for this kind of file, "
                  "or choose one as the default, and try again.")
            .arg(shown(what));
    case DesktopActions::Target::Folder:
        return tr("The folder\n%1\ncould not be opened. Install a file manager, or choose one as the default, "
                  "and try again.")
            .arg(shown(what));
    case DesktopActions::Target::Address:
        break;
    }
    return tr("No program on this computer could open the address\n%1\nInstall a web browser, or choose one as "
              "the default, and try again.")
        .arg(shown(what));
}

void OpenFailureNotice::onOpenFailed(DesktopActions::Target target, const QString &what,
                                     DesktopActions::Failure failure)
{
    qDebug() << "[OpenFailureNotice] the desktop could not open a" << target << failure;
    // One message at a time: a second failure replaces the first.
    if (m_shown)
        m_shown->close();
    auto *dialog = new MessageDialog(message(target, what, failure), QApplication::activeWindow(), 1, false);
    dialog->setObjectName(QStringLiteral("OpenFailureNotice"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    m_shown = dialog;
}
