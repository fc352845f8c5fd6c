#include "search/SearchRowHooks.h"

#include "app/Pages.h"
#include "app/SystemServices.h"
#include "dialogs/DiskFullDialog.h"
#include "store/Config.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QFileDialog>
#include <QRect>

namespace SearchRowHooks {
namespace {

FolderDialog &folderDialog()
{
    static FolderDialog hook;
    return hook;
}

DiskFullQuestion &diskFullQuestion()
{
    static DiskFullQuestion hook;
    return hook;
}

FreeSpaceProbe &freeSpaceProbe()
{
    static FreeSpaceProbe hook;
    return hook;
}

Toast &toast()
{
    static Toast hook;
    return hook;
}

} // namespace

void setFolderDialog(FolderDialog hook)
{
    folderDialog() = std::move(hook);
}

void setDiskFullQuestion(DiskFullQuestion hook)
{
    diskFullQuestion() = std::move(hook);
}

void setFreeSpaceProbe(FreeSpaceProbe hook)
{
    freeSpaceProbe() = std::move(hook);
}

void setToast(Toast hook)
{
    toast() = std::move(hook);
}

QString askFolder(QWidget *parent, const QString &title, const QString &start)
{
    if (folderDialog())
        return folderDialog()(parent, title, start);
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

bool confirmDiskSpace(QWidget *parent, const QString &folder)
{
    if (DiskFullDialog::isShowing() || Config::instance()->isDiskFullNeverShow())
        return true;
    const bool enough = freeSpaceProbe() ? freeSpaceProbe()(folder) : hasEnoughDiskSpace(folder);
    if (enough)
        return true;
    bool accepted;
    if (diskFullQuestion()) {
        accepted = diskFullQuestion()(parent);
    } else {
        DiskFullDialog dialog(parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return true;
    Pages::instance()->showSettingPage();
    return false;
}

void showToast(bool success, const QString &text, QWidget *parent, const QRect &area)
{
    if (toast()) {
        toast()(success, text, parent);
        return;
    }
    if (success)
        AutoCloseMessageBox::showMessage(text, area, parent);
    else
        AutoCloseFailedBox::showMessage(text, area, parent);
}

} // namespace SearchRowHooks
