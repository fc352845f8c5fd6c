#include "settings/FolderChooser.h"

#include <QFileDialog>

namespace FolderChooser {

namespace {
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
    if (replacement())
        return replacement()(parent, caption, startFolder);
    return QFileDialog::getExistingDirectory(parent, caption, startFolder,
                                             QFileDialog::ShowDirsOnly);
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
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

void setSaveChooser(SaveChooser chooser)
{
    saveReplacement() = std::move(chooser);
}

} // namespace FolderChooser
