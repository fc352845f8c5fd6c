#pragma once

class QWidget;

// The update paths both top-level windows share: the manual check behind
// every "Check for Updates", bringing an open installer window forward,
// the offer that follows a found update, and the product's download page.
namespace UpgradeActions {

// Minimises, restores and raises the open installer window; false when
// there is none.
bool bringInstallerWindowForward();
// While an update window is open, brings the installer window forward;
// otherwise runs the manual check dialog modally over parent.
void checkForUpdates(QWidget *parent);
// The About box over g_mainWindow; its "Check for Updates >" then runs
// checkForUpdates over parent.
void runAboutDialog(QWidget *parent);
// The automatic check of a window, without its progress dialog; skipped
// while an update window is open. The window keeps it to once per run.
void runAutomaticCheck();
// The forced dialog (no parent) when the description forces the update on
// a supported system, the optional one over g_mainWindow otherwise; run
// modally with the service's version and release notes.
void offerUpdate();
// The product's download page: the brand's product page when it uses one,
// otherwise the page server's download page, in the system browser.
void openDownloadPage();

} // namespace UpgradeActions
