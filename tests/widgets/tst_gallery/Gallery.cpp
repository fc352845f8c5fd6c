/*
 * Gathers the shots that static Registrar objects add during static initialisation, hands out a
 * sorted copy, and keeps in each Stage the steps, windows and checks a shot's body queues.
 */
#include "Gallery.h"

#include "app/AppUrl.h"

#include <algorithm>

namespace Gallery {

namespace {

QList<Shot> &registry()
{
    // Built on first call, so a Registrar in another source file can append whatever order the
    // files' statics are initialised in.
    static QList<Shot> list;
    return list;
}

} // namespace

void Stage::afterShow(std::function<void()> step)
{
    afterShowSteps << std::move(step);
}

void Stage::addWindow(QWidget *window)
{
    windows << window;
}

void Stage::setFrame(QWidget *panel)
{
    frame = panel;
}

void Stage::check(std::function<void()> step)
{
    checks << std::move(step);
}

QList<Shot> shots()
{
    QList<Shot> list = registry();
    std::sort(list.begin(), list.end(), [](const Shot &a, const Shot &b) { return a.name < b.name; });
    return list;
}

Registrar::Registrar(const char *name, Capture capture, Factory build, const char *languages)
{
    // "de ja" becomes two codes; skipping empty parts keeps stray spaces from adding a blank one.
    registry() << Shot{QString::fromUtf8(name), capture, build,
                       QString::fromLatin1(languages).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}

void keepServicesLocal()
{
    const QString nowhere = QStringLiteral("http://127.0.0.1:9");
    AppUrl::setOrigin(AppUrl::Origin::BackendBase, nowhere);
    AppUrl::setOrigin(AppUrl::Origin::ConfigService, nowhere);
    AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, nowhere);
    AppUrl::setOrigin(AppUrl::Origin::SoftwareDownload, nowhere);
}

} // namespace Gallery
