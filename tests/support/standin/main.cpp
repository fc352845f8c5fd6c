// The maker's services on this machine, for running the program without the
// maker's servers: prints "origin <address>" once it listens, then serves
// until it is terminated.
#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestServer server;
    if (!server.start()) {
        QTextStream(stderr) << "velkora_standin: cannot listen on 127.0.0.1\n";
        return 1;
    }
    MakerStandIn standIn(server);
    // To see the forced update in the running program.
    if (!qEnvironmentVariableIsEmpty("VELKORA_STANDIN_FORCED_UPDATE"))
        standIn.setUpdateDescription(MakerStandIn::description(QStringLiteral("99.0.0"), QString(), true));
    QTextStream(stdout) << "origin " << standIn.origin() << Qt::endl;

    QObject::connect(&server, &TestServer::requestReceived, [](const QString &path) {
        QTextStream(stderr) << "velkora_standin: " << path << Qt::endl;
    });
    return QCoreApplication::exec();
}
