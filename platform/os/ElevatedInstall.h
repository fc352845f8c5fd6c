#pragma once

#include <QString>

// The part of an installer launch that runs with administrator rights, in
// the helper executable the elevation launcher starts: the installer and its
// signature are copied into a new folder that only the helper's user can
// enter, the copy is verified there, and only that copy runs. What the
// user's own processes do to the downloaded file after the program checked
// it cannot reach what runs.
namespace ElevatedInstall {

// The helper's exit codes of its own; otherwise it ends with the
// installer's. Apart from the launcher's 126 and 127.
constexpr int kUsage = 64;
constexpr int kNotVerified = 65;
constexpr int kCannotRun = 71;
constexpr int kNoPrivateCopy = 73;

// The helper's one other argument: it ends at once with 0, which proves
// that the loader found all it needs. The program asks that before the
// launcher, whose own failures end with 127 too, as a helper the loader
// cannot start does.
constexpr const char *kCheckArgument = "--check";

// The helper's file name (ElevatedLaunch::helperPath says where it lies).
constexpr const char *kHelperName = "velkora-update-helper";

// Copies, verifies against publicKeyBase64, runs the copy from its folder
// and waits for it, then removes the folder. Returns the installer's exit
// code or one of the codes above.
int run(const QString &installerPath, const QString &signaturePath, const QString &publicKeyBase64);

// The private folder is made inside the temporary folder; that folder and
// each one above it must let nobody else rename its entries: owned by root
// or this user, and writable by others only with the sticky bit.
bool isSafeParent(const QString &folder);

} // namespace ElevatedInstall
