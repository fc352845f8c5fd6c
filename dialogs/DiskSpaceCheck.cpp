#include "dialogs/DiskSpaceCheck.h"

#include "app/SystemServices.h"
#include "dialogs/DiskFullDialog.h"
#include "store/Config.h"

namespace {

std::function<bool(const QString &)> &probeOverride()
{
    static std::function<bool(const QString &)> probe;
    return probe;
}

} // namespace

void setDiskSpaceProbeForTest(std::function<bool(const QString &)> probe)
{
    probeOverride() = std::move(probe);
}

DiskSpaceAnswer confirmDiskSpace(const QString &folder)
{
    const bool enough = probeOverride() ? probeOverride()(folder) : hasEnoughDiskSpace(folder);
    if (enough || DiskFullDialog::isShowing() || Config::instance()->isDiskFullNeverShow())
        return DiskSpaceAnswer::GoOn;
    DiskFullDialog dialog(nullptr);
    return dialog.exec() == QDialog::Accepted ? DiskSpaceAnswer::ChangePath : DiskSpaceAnswer::GoOn;
}
