// The update dialogs, filled as the update service fills them when it
// opens them: the offer of an optional and of a forced update, the latest
// version answer, the failed check and the installer window.

#include "Gallery.h"

#include "app/AppInfo.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeFailed10Dlg.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/UpgradeLatestVersion.h"
#include "shell/UpgradeProgress10Dlg.h"

#include <QtTest>

namespace {

const char kVersion[] = "10.2.0";
// Release notes in the form the maker's update description carries them.
const char kRemark[] = "<h3>Release Notes:</h3><ol><li>Downloads from more sites</li>"
                       "<li>Faster conversion to MP3</li><li>Fixes for subtitles in several languages</li></ol>";

} // namespace

GALLERY_SHOT_IN("shell/Upgrade10Dlg-offer", Screen, "de ja")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    auto *dialog = new Upgrade10Dlg(nullptr);
    dialog->setVersion(QLatin1String(kVersion));
    dialog->setRemark(QLatin1String(kRemark));
    return dialog;
}

GALLERY_SHOT_IN("shell/UpgradeForce10Dlg-offer", Screen, "de")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    auto *dialog = new UpgradeForce10Dlg(nullptr);
    dialog->setVersion(QLatin1String(kVersion));
    dialog->setRemark(QLatin1String(kRemark));
    return dialog;
}

GALLERY_SHOT_IN("shell/UpgradeLatestVersion", Screen, "de")
{
    Q_UNUSED(stage);
    auto *dialog = new UpgradeLatestVersion(nullptr);
    dialog->adjustSize();
    dialog->setVersion(AppInfo::instance()->version());
    return dialog;
}

GALLERY_SHOT_IN("shell/UpgradeFailed10Dlg", Screen, "de")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    return new UpgradeFailed10Dlg(nullptr);
}

GALLERY_SHOT("shell/UpgradeProgress10Dlg-failed", Screen)
{
    // The download of the installer goes nowhere and fails: the window
    // offers Retry and the link to the download page.
    Gallery::keepServicesLocal();
    auto *window = new UpgradeProgress10Dlg(nullptr);
    stage.afterShow([window] {
        QTRY_VERIFY(window->isFailed());
        QTest::qWait(100);
    });
    return window;
}
