// The yardstick of the start bench: the least a Qt WebEngine window takes
// to show, a browser view on a blank page and nothing else, at the size the
// program's window opens at (its least size, 1280x720): the browser's
// buffers grow with the area, and what a bigger window costs is no work
// the program could leave out.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWebEngineView view;
    view.resize(1280, 720);
    view.setUrl(QUrl(QStringLiteral("about:blank")));
    view.show();
    return QApplication::exec();
}
