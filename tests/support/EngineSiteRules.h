#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// A site-rules file for the download engine's data folder: one site,
// "sample.example", whose "/playlist?" and "/search?" pages are lists and
// whose "&list=" addresses are clips inside a list. Write it before the
// engine is pointed at the folder (checkUpdateYoutbueDl).
namespace EngineSiteRules {

inline QByteArray sampleRules()
{
    return R"({"sites":[{"name":"Sample","hosts":["sample.example"],)"
           R"("list":["/playlist?","/search?"],"inList":["&list="]}]})";
}

// dataFolder: the engine's application data folder; the file goes into its
// ".link/" below.
inline bool write(const QString &dataFolder, const QByteArray &rules = sampleRules())
{
    if (!QDir(dataFolder).mkpath(QStringLiteral(".link")))
        return false;
    QFile file(dataFolder + QStringLiteral("/.link/sites.json"));
    return file.open(QIODevice::WriteOnly) && file.write(rules) == rules.size();
}

} // namespace EngineSiteRules
