// The maker's services on this machine, for running the program without the
// maker's servers: prints "origin <address>" once it listens, then serves
// until it is terminated. Beside the services it serves the pictures and
// media they name (tests/support/StandInGallery.h).
#include "tests/support/MakerStandIn.h"
#include "tests/support/StandInGallery.h"
#include "tests/support/TestServer.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The pictures carry their kind as text, which takes a GUI application;
    // it draws off screen, wherever the stand-in runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestServer server;
    // A fixed port keeps the addresses of the pictures, and so the
    // program's cache of them, from one start to the next.
    if (!server.start(quint16(qEnvironmentVariableIntValue("VELKORA_STANDIN_PORT")))) {
        QTextStream(stderr) << "velkora_standin: cannot listen on 127.0.0.1\n";
        return 1;
    }
    MakerStandIn standIn(server);
    // To see the home page's broadcast banner, which the configured banners
    // otherwise take the place of.
    const StandInGallery gallery(server, !qEnvironmentVariableIsEmpty("VELKORA_STANDIN_HOME_BROADCAST"));
    // To see the forced update in the running program.
    if (!qEnvironmentVariableIsEmpty("VELKORA_STANDIN_FORCED_UPDATE"))
        standIn.setUpdateDescription(MakerStandIn::description(QStringLiteral("99.0.0"), QString(), true));
    QTextStream(stdout) << "origin " << standIn.origin() << Qt::endl;

    QObject::connect(&server, &TestServer::requestReceived, [](const QString &path) {
        QTextStream(stderr) << "velkora_standin: " << path << Qt::endl;
    });
    return QCoreApplication::exec();
}
