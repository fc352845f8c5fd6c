#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Database;

// The settings store: one text row of the config table per key, read and
// written on every access (no copy is kept), so a write from any thread is
// seen by the next read anywhere. Each typed accessor applies its key's
// text convention and the value an empty row stands for.
//
// Passwords and account tokens are never kept here: they belong in the
// system keychain.
class Config : public QObject
{
    Q_OBJECT
public:
    static Config *instance();

    // Ends the program: releases the broadcasts, closes the browser tabs,
    // asks the event loop to end, then tells the engine to stop its tasks.
    static void quitApp();
    // Tests run the quit routine without ending their own event loop: the
    // hook stands in for the loop's end. Empty restores the real quit.
    static void setQuitHook(std::function<void()> hook);

    // Start-up, tips and reminders.
    void checkFirstInstall();
    int getFirstTimeInstall();
    bool isFirstSetup();
    void setFirstSetupDone();
    bool canShowDownloadTip();
    bool isShowSitesDownloadTip();
    void setShowSitesDownloadTip(bool show);
    int getFirstTimeShowHowToDownloadTooltip();
    void setFirstTimeShowHowToDownloadTooltip(int count);
    int getFirstTimeShowHomeHowToDownloadTooltip();
    void setFirstTimeShowHomeHowToDownloadTooltip(int count);
    bool getFirstTimeShowSearchHowToDownloadTooltip();
    void setFirstTimeShowSearchHowToDownloadTooltip(bool show);
    int getFirstTimeShowBatchDownloadTooltip();
    void setFirstTimeShowBatchDownloadTooltip(int count);
    int getFirstTimeShowParseDownloadTooltip();
    void setFirstTimeShowParseDownloadTooltip(int count);
    int getStopDownloadM3u8DontRemindMeAgain();
    void setStopDownloadM3u8DontRemindMeAgain(int value);
    bool getYtTip();
    void setYtTip(bool tip);
    int getGiftButtonShowTimestamp();
    int getGiftButtonShowDuration();
    void setGiftButtonShowTime(int timestamp, int duration);
    bool isGiftButtonHidden();
    // The same rule at a given Unix time in seconds.
    bool isGiftButtonHiddenAt(qint64 now);
    bool isPathTip();
    void setPathTip(bool tip);
    qint64 getLargeDownloadTipTime();
    void setLargeDownloadTipTime(qint64 time);
    bool isDiskFullNeverShow();
    void setDiskFullNeverShow(bool never);
    bool isYoutubeUpdate();
    void setYoutubeUpdate(bool update);
    void setUpgradeSuccessDialog(bool show, int version);

    // Cached server data and identifiers.
    QString getHomeSitesData();
    void setHomeSitesData(const QString &data);
    QString getAdData();
    void setAdData(const QString &data);
    QString getUserInfo();
    void setUserInfo(const QString &info);
    QString getGaClientId();
    void setGaClientId(const QString &id);
    QString getCountry();
    void setCountry(const QString &country);
    QString getCity();
    void setCity(const QString &city);
    QString getLastOpenTime();
    void setLastOpenTime(const QString &time);

    // Account.
    int getMemberType();
    void setMemberType(int type);
    QString getMemberName();
    void setMemberName(const QString &name);
    bool getMemberRememberLogin();
    void setMemberRememberLogin(bool remember);
    QString getMemberRememberLoginAccount();
    void setMemberRememberLoginAccount(const QString &account);
    // The remembered password and the account token live in the keychain
    // (SecretStore); their settings rows stay empty.
    QString getMemberRememberLoginPwd();
    void setMemberRememberLoginPwd(const QString &pwd);
    QString getAccountToken();
    void setAccountToken(const QString &token);
    // Moves a secret an older store kept in a settings row into the
    // keychain (unless the keychain already holds one) and clears the row;
    // without a keychain the value lasts this run only. Start-up calls it,
    // so no clear-text row outlives a start.
    void moveSecretRows();
    QString getAccountEmail();
    void setAccountEmail(const QString &email);
    QString getRegisterEmail();
    void setRegisterEmail(const QString &email);
    QString getRegisterPwdNotice();
    void setRegisterPwdNotice(const QString &notice);
    bool getRegisterProNotice();
    void setRegisterProNotice(bool pending);

    // Download behaviour.
    QString getSettingsDownloadFormat();
    void setSettingsDownloadFormat(const QString &format);
    int getSettingsDownloadQuality();
    void setSettingsDownloadQuality(int quality);
    int getSettingsMaxDownloadTasks();
    void setSettingsMaxDownloadTasks(int nCount);
    bool isHighSpeedDownload();
    void setHighSpeedDownload(bool on);
    bool isFilterDuplicateFile();
    void setFilterDuplicateFile(bool on);
    bool isSkipDownloadedNew();
    void setSkipDownloadedNew(bool on);
    bool isResumeDownload();
    void setResumeDownload(bool on);
    QString getNewFilePath();
    void setNewFilePath(const QString &path);
    bool isShowAdult();
    bool hasShowAdult();
    void setShowAdult(bool show);
    bool isShowNotificationWhenDownloaded();
    void setShowNotificationWhenDownloaded(bool show);
    bool isUseSystemTrayWhenClose();
    void setUseSystemTrayWhenClose(bool use);
    bool isHideCloseTipDialog();
    void setHideCloseTipDialog(bool hide);
    bool isAutoSysStartup();
    void setAutoSysStartup(bool on);
    bool isSaveLyricsLocal();
    void setSaveLyricsLocal(bool on);
    bool isSaveLyricsTag();
    void setSaveLyricsTag(bool on);

    // Subtitles and audio tracks.
    bool isDownloadSubtitlesOn();
    void setDownloadSubtitlesOn(bool on);
    QString getSettingsSubtitleLanguage();
    void setSettingsSubtitleLanguage(const QString &code);
    QString getSettingsAudiotrackLanguage();
    QString getSettingsAudiotrackLanguageName();
    void setSettingsAudiotrackLanguage(const QString &code);
    QString getSettingsSubtitleFormat();
    void setSettingsSubtitleFormat(const QString &format);
    bool isSearchDownloadSubtitles();
    void setSearchIsDownloadSubtitles(bool on);
    QString getSearchSubtitleLanguage();
    void setSearchSubtitleLanguage(const QString &code);
    QString getSearchAudioTrackLanguage();
    void setSearchAudioTrackLanguage(const QString &language);

    // Paste-URL dialog.
    QString getPasteurlFormat();
    void setPasteurlFormat(const QString &format);
    QString getPasteurlQuality();
    void setPasteurlQuality(const QString &quality);
    QString getPasteurlLang();
    void setPasteurlLang(const QString &code);
    bool isPasteurlNoSubtitles();
    void setPasteurlNoSubtitles(bool on);
    bool isPasteurlNoAutoClipboard();
    void setPasteurlNoAutoClipboard(bool on);
    QString getSettingsPasteAudiotrackLanguage();
    QString getSettingsPasteAudiotrackLanguageName();
    void setSettingsPasteAudiotrackLanguage(const QString &code);

    void notifyShowAdWidget();

public slots:
    void readConfigKey(const QString &key);
    void setConfigKeyValue(const QString &key, const QString &value);
    QString getConfigValue(const QString &key);

signals:
    void configValueChanged(const QString &key, const QString &value);
    void sAccountInfoChange();
    void sHideHomeAdultChange();
    void sSettingMaxDownloadTasksChange(int nCount);
    void sShowAdWidget();
    void sSettingDownloadFormatChanged();
    void sSettingDownloadQualityChanged();
    void sSkipDownloadChange();
    void sCheckedFastDownload(bool checked);

private:
    Config();

    QString text(const QString &key);
    void setText(const QString &key, const QString &value);
    int number(const QString &key);
    void setNumber(const QString &key, qint64 value);
    bool flag(const QString &key);
    bool flagOnUnlessZero(const QString &key);
    void setFlag(const QString &key, bool on);
    bool yesFlag(const QString &key);
    void setYesFlag(const QString &key, bool on);
    bool offWordFlag(const QString &key);
    void setOffWordFlag(const QString &key, bool on, const QString &offWord);
    QString secret(const QString &key);
    void setSecret(const QString &key, const QString &value);

    Database *m_database;
};
