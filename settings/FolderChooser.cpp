#include "settings/FolderChooser.h"

#include <QFileDialog>

namespace FolderChooser {

namespace {
Chooser &replacement()
{
    static Chooser chooser;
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

} // namespace FolderChooser
