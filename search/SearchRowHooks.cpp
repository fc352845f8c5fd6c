/*
 * Passes a search row's questions about folder and disk space on to the shared chooser and check,
 * and shows its toasts. Only the toast hook is kept here; the other three setters hand theirs to
 * the module that asks the question.
 */
#include "search/SearchRowHooks.h"

#include "app/Pages.h"
#include "dialogs/DiskSpaceCheck.h"
#include "settings/FolderChooser.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QRect>

namespace SearchRowHooks {
namespace {

Toast &toast()
{
    static Toast hook;
    return hook;
}

} // namespace

// The folder and disk-space questions are the program's one folder chooser
// and one free-space check; these names keep the rows' hooks in one place.
void setFolderDialog(FolderDialog hook)
{
    FolderChooser::setChooser(std::move(hook));
}

void setDiskFullQuestion(DiskFullQuestion hook)
{
    setDiskFullQuestionForTest(std::move(hook));
}

void setFreeSpaceProbe(FreeSpaceProbe hook)
{
    setDiskSpaceProbeForTest(std::move(hook));
}

void setToast(Toast hook)
{
    toast() = std::move(hook);
}

QString askFolder(QWidget *parent, const QString &title, const QString &start)
{
    return FolderChooser::choose(parent, title, start);
}

bool confirmDiskSpace(QWidget *parent, const QString &folder)
{
    // An answer other than GoOn stops the download: the settings page opens and the caller gets
    // false.
    if (::confirmDiskSpace(folder, parent) == DiskSpaceAnswer::GoOn)
        return true;
    Pages::instance()->showSettingPage();
    return false;
}

void showToast(bool success, const QString &text, QWidget *parent, const QRect &area)
{
    // An empty std::function tests false, so setting an empty hook brings the toast boxes back.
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
