#pragma once

#include <QString>

// Product information of the brand, plus the version file config.json
// beside the executable. Created on first use, never destroyed.
class AppInfo
{
public:
    static AppInfo *instance();

    QString version() const;
    QString webVersion() const;
    QString upgradeDate() const;

    int refreshIntervalSecs() const { return m_refreshIntervalSecs; }
    void setRefreshIntervalSecs(int secs) { m_refreshIntervalSecs = secs; }
    QString linkVersion() const { return m_linkVersion; }
    void setLinkVersion(const QString &version) { m_linkVersion = version; }

    QString appName() const;
    // Tests only: a brand name that replaces the brand file's one for the
    // name-dependent texts and looks; the empty text restores the file's.
    void setAppNameForTest(const QString &name) { m_appNameForTest = name; }
    QString appFileName() const;
    QString gaMeasurementId() const;
    QString gaApiSecret() const;
    QString gaMeasurementIdMac() const;
    QString gaApiSecretMac() const;
    bool hideUser() const;
    bool useMP4() const;
    // The Ed25519 public key (base64 of its 32 raw bytes) that downloaded
    // installers must be signed with: the brand's. Tests that serve their
    // own installer supply their key through the setter (and the tests'
    // build of the update helper from its environment); empty restores the
    // brand's.
    QString upgradePublicKey() const;
    void setUpgradePublicKeyOverride(const QString &key) { m_upgradePublicKeyOverride = key; }
    // Tests only: 1 or 0 replaces the brand file's useMP4, -1 restores it.
    void setUseMP4ForTest(int useMP4) { m_useMP4ForTest = useMP4; }
    // Tests only: 1 or 0 replaces the brand file's hideUser, -1 restores it.
    void setHideUserForTest(int hideUser) { m_hideUserForTest = hideUser; }

    // Reads the version file (config.json beside the executable when path is
    // empty); the first instance() call does this once.
    void loadConfigJson(const QString &path = QString());

private:
    AppInfo();

    QString m_defaultVersion;
    QString m_linkVersion;
    int m_refreshIntervalSecs = 86400;
    QString m_configVersion;
    QString m_configWebVersion;
    QString m_configUpgradeDate;
    QString m_appNameForTest;
    QString m_upgradePublicKeyOverride;
    int m_useMP4ForTest = -1;
    int m_hideUserForTest = -1;
};
