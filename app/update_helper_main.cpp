// The program's update helper: the elevation launcher starts it with the
// downloaded installer and its signature; it runs a verified private copy
// of the installer (see ElevatedInstall). It is the only part of the
// program that runs with administrator rights, so it reads no settings,
// trusts only the brand's key, built in, and loads only system libraries:
// the program elevates it only where root alone can change what it loads.
#include "platform/os/ElevatedInstall.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], ElevatedInstall::kCheckArgument) == 0)
        return 0;
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s INSTALLER SIGNATURE\n", ElevatedInstall::kHelperName);
        return ElevatedInstall::kUsage;
    }
    QString publicKey = QStringLiteral(VELKORA_UPGRADE_PUBLIC_KEY);
#ifdef VELKORA_TEST_BUILD
    // Only the tests' build of the helper takes the key of the installers
    // the tests sign themselves.
    const QString testKey = qEnvironmentVariable("VELKORA_UPGRADE_PUBLIC_KEY");
    if (!testKey.isEmpty())
        publicKey = testKey;
#endif
    return ElevatedInstall::run(args.at(1), args.at(2), publicKey);
}
