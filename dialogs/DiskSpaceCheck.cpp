/*
 * Decides whether a download goes on as planned: first the reasons not to ask, then the volume
 * probe, and only then the modal question. Probe and question can each be replaced by a stored
 * function; an empty one means the real thing.
 */
#include "dialogs/DiskSpaceCheck.h"

#include "app/SystemServices.h"
#include "dialogs/DiskFullDialog.h"
#include "store/Config.h"

namespace {

// Returned by reference, so the setter and confirmDiskSpace() work on the same stored function.
std::function<bool(const QString &)> &probeOverride()
{
    static std::function<bool(const QString &)> probe;
    return probe;
}

std::function<bool(QWidget *)> &questionOverride()
{
    static std::function<bool(QWidget *)> question;
    return question;
}

} // namespace

void setDiskSpaceProbeForTest(std::function<bool(const QString &)> probe)
{
    probeOverride() = std::move(probe);
}

void setDiskFullQuestionForTest(std::function<bool(QWidget *)> question)
{
    questionOverride() = std::move(question);
}

DiskSpaceAnswer confirmDiskSpace(const QString &folder, QWidget *parent)
{
    // No volume probe while the question could not be asked anyway.
    if (DiskFullDialog::isShowing() || Config::instance()->isDiskFullNeverShow())
        return DiskSpaceAnswer::GoOn;
    const bool enough = probeOverride() ? probeOverride()(folder) : hasEnoughDiskSpace(folder);
    if (enough)
        return DiskSpaceAnswer::GoOn;
    bool changePath;
    if (questionOverride()) {
        changePath = questionOverride()(parent);
    } else {
        // The constructor raises the showing flag, so a call arriving through exec()'s nested
        // event loop returns GoOn instead of opening a second question.
        DiskFullDialog dialog(parent);
        changePath = dialog.exec() == QDialog::Accepted;
    }
    return changePath ? DiskSpaceAnswer::ChangePath : DiskSpaceAnswer::GoOn;
}
