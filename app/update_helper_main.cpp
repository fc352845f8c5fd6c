// The program's update helper: the elevation launcher starts it with the
// downloaded installer and its signature; it runs a verified private copy
// of the installer (see ElevatedInstall). It is the only part of the
// program that runs with administrator rights, so it reads no settings and
// trusts only the brand's key.
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "platform/os/ElevatedInstall.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s INSTALLER SIGNATURE\n", ElevatedInstall::kHelperName);
        return ElevatedInstall::kUsage;
    }
    if (!loadAppConfig()) {
        std::fprintf(stderr, "%s: the brand information is missing\n", ElevatedInstall::kHelperName);
        return ElevatedInstall::kNotVerified;
    }
#ifdef VELKORA_TEST_BUILD
    // Only the tests' build of the helper takes the key of the installers
    // the tests sign themselves.
    const QString testKey = qEnvironmentVariable("VELKORA_UPGRADE_PUBLIC_KEY");
    if (!testKey.isEmpty())
        AppInfo::instance()->setUpgradePublicKeyOverride(testKey);
#endif
    return ElevatedInstall::run(args.at(1), args.at(2), AppInfo::instance()->upgradePublicKey());
}
