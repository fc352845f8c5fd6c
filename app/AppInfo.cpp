/*
 * Combines three sources of product facts: version texts from config.json, brand values from
 * g_infoJson, and overrides set by setters. The version texts are read once and kept, with
 * built-in defaults for empty ones, whereas brand values are looked up on each call and so depend
 * on loadAppConfig having run.
 */
#include "app/AppInfo.h"

#include "app/AppConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

AppInfo::AppInfo()
    : m_defaultVersion(QStringLiteral("1.0.1"))
{
}

AppInfo *AppInfo::instance()
{
    // The file is read inside the static initialiser, so no caller can obtain the object before
    // its version texts are loaded.
    static AppInfo *const info = [] {
        auto *created = new AppInfo;
        created->loadConfigJson();
        return created;
    }();
    return info;
}

void AppInfo::loadConfigJson(const QString &path)
{
    // Cleared first, so a file that cannot be opened or parsed brings back the defaults instead of
    // keeping texts from an earlier load.
    m_configVersion.clear();
    m_configWebVersion.clear();
    m_configUpgradeDate.clear();
    QFile file(path.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/config.json") : path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    // A document that is valid JSON but not an object gives an empty object here, and all three
    // texts stay empty.
    const QJsonObject obj = doc.object();
    m_configVersion = obj.value(QStringLiteral("INFO_APP_VERSION")).toString();
    m_configWebVersion = obj.value(QStringLiteral("INFO_APP_VERSION_FOR_WEB")).toString();
    m_configUpgradeDate = obj.value(QStringLiteral("INFO_APP_UPGRADE_DATE")).toString();
}

// Each text falls back on its own. If config.json holds only INFO_APP_VERSION "2.0.0", this
// returns "2.0.0" while webVersion and upgradeDate use their defaults. A version written as a JSON
// number reads as empty and gives "1.0.1".
QString AppInfo::version() const
{
    return m_configVersion.isEmpty() ? m_defaultVersion : m_configVersion;
}

QString AppInfo::webVersion() const
{
    return m_configWebVersion.isEmpty() ? QStringLiteral("7272") : m_configWebVersion;
}

QString AppInfo::upgradeDate() const
{
    return m_configUpgradeDate.isEmpty() ? QStringLiteral("2026/09/23") : m_configUpgradeDate;
}

QString AppInfo::appName() const
{
    if (!m_appNameForTest.isEmpty())
        return m_appNameForTest;
    return g_infoJson.value(QStringLiteral("appName")).toString();
}
QString AppInfo::appFileName() const { return g_infoJson.value(QStringLiteral("appFileName")).toString(); }
QString AppInfo::gaMeasurementId() const { return g_infoJson.value(QStringLiteral("gaMeasurementId")).toString(); }
QString AppInfo::gaApiSecret() const { return g_infoJson.value(QStringLiteral("gaApiSecret")).toString(); }
QString AppInfo::gaMeasurementIdMac() const { return g_infoJson.value(QStringLiteral("gaMeasurementIdMac")).toString(); }
QString AppInfo::gaApiSecretMac() const { return g_infoJson.value(QStringLiteral("gaApiSecretMac")).toString(); }
bool AppInfo::hideUser() const
{
    // The override has three states: -1 defers to the brand object, 1 means true, and 0 means
    // false.
    if (m_hideUserForTest >= 0)
        return m_hideUserForTest == 1;
    return g_infoJson.value(QStringLiteral("hideUser")).toBool();
}
bool AppInfo::useMP4() const
{
    if (m_useMP4ForTest >= 0)
        return m_useMP4ForTest == 1;
    // A missing member, or one that is not a JSON boolean, reads as false.
    return g_infoJson.value(QStringLiteral("useMP4")).toBool();
}

QString AppInfo::upgradePublicKey() const
{
    // Never from the environment: whatever could set a variable for the
    // program would then make any installer pass.
    if (!m_upgradePublicKeyOverride.isEmpty())
        return m_upgradePublicKeyOverride;
    return g_infoJson.value(QStringLiteral("upgradePublicKey")).toString();
}
