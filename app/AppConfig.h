#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The brand configuration of this build: three process-wide objects filled
// once at start-up from the program's own resources, read-only afterwards.
extern QJsonObject g_infoJson;
extern QJsonObject g_colorJson;
extern QJsonObject g_urlJson;

// The brand key this build was made for ("velkora").
QString appBrandKey();

// Name of the resource bundle that must lie beside the executable.
QString resourceBundleFileName();

// Requires the resource bundle beside the executable, registers it and
// parses the brand's info, colour and url files (and the search sources).
// False when the bundle is missing or a brand file cannot be read as a JSON
// object; objects parsed before the failing file stay loaded.
bool loadAppConfig();

struct SearchSourceEntry
{
    QString key;
    QString name;
};

QJsonArray &searchSourceConfig();
void loadSearchSourceConfig(QJsonArray &array);
QList<SearchSourceEntry> keywordSearchSources(const QJsonArray &array, int siteType, QString &selectedKey);
QList<SearchSourceEntry> urlSearchSources(const QJsonArray &array, int siteType);
QList<SearchSourceEntry> channelSearchSources(const QJsonArray &array);
// A source's name as a search-type tab shows it: the kinds of media ("Music",
// "Videos", "Shorts", "Live") in the interface language, any other name (a
// site's) as it stands.
QString searchSourceTitle(const QString &name);
