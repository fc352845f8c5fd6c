/*
 * Loads the brand's JSON files into process-wide objects and answers search-source queries from an
 * array of site entries. loadAppConfig drives the start-up: it checks for the bundle, registers
 * it, parses the info, colour and url objects in that order, and then fills the shared
 * search-source array. The query functions work on whatever array they are given, pick one site's
 * entry by its type and flatten one of its lists into key and name pairs.
 */
#include "app/AppConfig.h"

#include "app/JsonHelpers.h"
#include "resources/BrandResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QResource>

QJsonObject g_infoJson;
QJsonObject g_colorJson;
QJsonObject g_urlJson;

namespace {

// With the brand key "velkora", ":/config/info_%1.json" becomes ":/config/info_velkora.json".
QString brandResourcePath(const QString &pattern)
{
    return pattern.arg(appBrandKey());
}

// Parses into a local object first, so target keeps its previous content when the file cannot be
// opened or parsed.
bool loadBrandObject(const QString &pattern, QJsonObject &target)
{
    QFile file(brandResourcePath(pattern));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    QJsonObject obj;
    if (parseJsonObject(text, obj) != 0)
        return false;
    target = obj;
    return true;
}

// Keeps the order of the array. If several items carry "isCheck", the last one sets selectedKey;
// if none does, selectedKey is left as the caller set it. A null selectedKey skips the marking.
QList<SearchSourceEntry> entriesOf(const QJsonArray &items, QString *selectedKey)
{
    QList<SearchSourceEntry> list;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        const QString key = item.value(QStringLiteral("key")).toString();
        list.append({key, item.value(QStringLiteral("name")).toString()});
        // Presence marks the first choice, whatever the member's value.
        if (selectedKey && item.contains(QStringLiteral("isCheck")))
            *selectedKey = key;
    }
    return list;
}

// The first entry of the wanted type wins. An entry without "searchSiteType" reads as 0 and so
// matches a siteType of 0. found must not be null.
QJsonObject siteEntry(const QJsonArray &array, int siteType, bool *found)
{
    for (const QJsonValue &value : array) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("searchSiteType")).toInt() == siteType) {
            *found = true;
            return entry;
        }
    }
    *found = false;
    return QJsonObject();
}

} // namespace

QString appBrandKey()
{
    return QStringLiteral(VELKORA_BRAND_KEY);
}

QString resourceBundleFileName()
{
    return QStringLiteral("zirezevo.dll");
}

// Needs a living application object, because applicationDirPath depends on it.
bool loadAppConfig()
{
    brandResourcesAnchor();
    const QString bundle = QCoreApplication::applicationDirPath() + QLatin1Char('/') + resourceBundleFileName();
    if (!QFileInfo::exists(bundle))
        return false;

    // Entries of the bundle appear beside the program's own resources; where
    // both hold a path, the program's own entry wins, so brand files always
    // come from the program. A foreign file simply fails to register.
    // Registered once, and given back when the application object ends.
    static QString registeredBundle;
    // Only a missing bundle fails the load; one that does not register is passed over, and a later
    // call tries again.
    if (registeredBundle.isEmpty() && QResource::registerResource(bundle, QString())) {
        registeredBundle = bundle;
        // The post routine is a plain function pointer, so the lambda cannot capture; it reaches
        // the path through the static variable.
        qAddPostRoutine([] { QResource::unregisterResource(registeredBundle, QString()); });
    }

    if (!loadBrandObject(QStringLiteral(":/config/info_%1.json"), g_infoJson))
        return false;
    if (!loadBrandObject(QStringLiteral(":/config/color_%1.json"), g_colorJson))
        return false;
    if (!loadBrandObject(QStringLiteral(":/config/url_%1.json"), g_urlJson))
        return false;

    // The result is not checked: without a source file the load still succeeds and the array stays
    // as it was.
    loadSearchSourceConfig(searchSourceConfig());
    return true;
}

QJsonArray &searchSourceConfig()
{
    static QJsonArray array;
    return array;
}

void loadSearchSourceConfig(QJsonArray &array)
{
    QFile file(brandResourcePath(QStringLiteral(":/config/source_%1.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    array = jsonArrayFromString(QString::fromUtf8(file.readAll()));
}

// selectedKey is changed only when the site is found and one of its items is marked, so the caller
// should initialise it.
QList<SearchSourceEntry> keywordSearchSources(const QJsonArray &array, int siteType, QString &selectedKey)
{
    bool found = false;
    const QJsonObject entry = siteEntry(array, siteType, &found);
    if (!found)
        return {};
    return entriesOf(entry.value(QStringLiteral("keywordSerch")).toArray(), &selectedKey);
}

QList<SearchSourceEntry> urlSearchSources(const QJsonArray &array, int siteType)
{
    bool found = false;
    const QJsonObject entry = siteEntry(array, siteType, &found);
    if (!found)
        return {};
    return entriesOf(entry.value(QStringLiteral("urlSearch")).toArray(), nullptr);
}

// Channels come from the entry of site type 1 alone, so there is no siteType parameter.
QList<SearchSourceEntry> channelSearchSources(const QJsonArray &array)
{
    bool found = false;
    const QJsonObject entry = siteEntry(array, 1, &found);
    if (!found)
        return {};
    return entriesOf(entry.value(QStringLiteral("channel")).toArray(), nullptr);
}

QString searchSourceTitle(const QString &name)
{
    // The macro only marks the words for the translation tools. The lookup happens on each call,
    // so a title follows the translator installed at that moment.
    static const char *const kKinds[] = {
        QT_TRANSLATE_NOOP("SearchSource", "Music"),
        QT_TRANSLATE_NOOP("SearchSource", "Videos"),
        QT_TRANSLATE_NOOP("SearchSource", "Shorts"),
        QT_TRANSLATE_NOOP("SearchSource", "Live"),
    };
    // The comparison is case-sensitive: "Music" is translated, "music" comes back unchanged.
    for (const char *kind : kKinds) {
        if (name == QLatin1String(kind))
            return QCoreApplication::translate("SearchSource", kind);
    }
    return name;
}
