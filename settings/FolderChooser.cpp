/*
 * Asks for a folder or a save file through the dialogs, or through a function set in their place,
 * and returns the answer. A replacement stays in force until it is set again. A folder answer must
 * pass the write check, while a file answer is returned as it came.
 */
#include "settings/FolderChooser.h"

#include "app/SaveFolder.h"
#include "widgets/FileDialogs.h"
#include "widgets/MessageDialog.h"

#include <QDebug>

namespace FolderChooser {

namespace {
// Starts as an empty function, which tests as false and so sends choose() to the real dialog.
Chooser &replacement()
{
    static Chooser chooser;
    return chooser;
}

SaveChooser &saveReplacement()
{
    static SaveChooser chooser;
    return chooser;
}
} // namespace

QString choose(QWidget *parent, const QString &caption, const QString &startFolder)
{
    const QString chosen = replacement() ? replacement()(parent, caption, startFolder)
                                         : FileDialogs::existingDirectory(parent, caption, startFolder);
    // A cancelled choice returns here, before the write check and without a message.
    if (chosen.isEmpty() || SaveFolder::isWritable(chosen))
        return chosen;
    qDebug() << "[FolderChooser] not writable:" << chosen;
    // Shown as rich text whatever the folder's name looks like.
    const QString text = SaveFolder::refusalText(chosen).toHtmlEscaped();
    // The text was escaped before it goes into the span, so a folder named A&B is shown as it is
    // written.
    MessageDialog::showMessage(QStringLiteral("<span>%1</span>").arg(text), parent);
    return QString();
}

void setChooser(Chooser chooser)
{
    replacement() = std::move(chooser);
}

QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedName,
                       const QString &filter)
{
    if (saveReplacement())
        return saveReplacement()(parent, caption, suggestedName, filter);
    return FileDialogs::saveFileName(parent, caption, suggestedName, filter);
}

void setSaveChooser(SaveChooser chooser)
{
    saveReplacement() = std::move(chooser);
}

} // namespace FolderChooser
