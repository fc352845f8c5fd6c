/*
 * Holds the program's settings as text values in the Database, behind one shared object with typed
 * getters and setters. Small helpers fix how a number or a switch is written as text, and which
 * helper a key uses decides what an empty value means: off, on or zero. Defaults are mostly worked
 * out on reading instead of being stored, so they can follow the system or the product until the
 * user chooses. The login password and account token take another path, through SecretStore, after
 * any old settings row has been moved there. Some setters store first and then emit a signal, so a
 * listener can read the new value back. The static quit step, which WindowShell's exit sequence
 * calls near its end, sits here too.
 */
#include "store/Config.h"

#include "account/Ad.h"
#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "engine/Zarovudoridera.h"
#include "platform/os/SecretStore.h"
#include "store/Database.h"
#include "store/LanguageTable.h"
#include "web/CefBridge.h"
#include "web/WebFunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QStandardPaths>

namespace {

// Returned in place of an empty audio track setting. The name getters pass it on to the language
// table like any other code.
const QString kOriginalAudio = QStringLiteral("Original Audio");

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

// Built on the first call and never deleted, so it can still be used while the program shuts down.
Config *Config::instance()
{
    static Config *const config = new Config;
    return config;
}

// Fetches the Database singleton once, so that object is obtained before any setting can be read.
Config::Config()
    : m_database(Database::instance())
{
}

namespace {

// A static inside a function is built on first use, so the hook can be set or read at any point of
// start-up, whatever order the files' globals are built in.
std::function<void()> &quitHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

// Replaces the previous hook. Passing an empty function brings back the plain
// QCoreApplication::quit().
void Config::setQuitHook(std::function<void()> hook)
{
    quitHook() = std::move(hook);
}

// WindowShell::finishExit() calls this after the window's own quit step and emits sExitFinished
// when it returns. Pages are closed before the loop is told to end.
void Config::quitApp()
{
    qDebug() << "[quitApp]";
    Ad::release();
    if (CefBridge *bridge = CefBridge::instance())
        bridge->closeAllPages();
    // A hook takes the place of QCoreApplication::quit(), so it has to end the event loop itself
    // if the program is to end. Both branches go on to the engine stop below.
    if (quitHook())
        quitHook()();
    else
        QCoreApplication::quit();
    // The loop ends once control returns to it; the engine is told to stop
    // while the window still exists. One never made has nothing to stop,
    // and a quit does not load it.
    if (Zarovudoridera *engine = Zarovudoridera::existing())
        engine->terminationAll();
}

// Conventions -----------------------------------------------------------

QString Config::text(const QString &key)
{
    return m_database->getConfigValue(key);
}

void Config::setText(const QString &key, const QString &value)
{
    m_database->setConfigValue(key, value);
}

int Config::number(const QString &key)
{
    // toInt() gives 0 for empty, non-numeric or out-of-range text. Getters built on this therefore
    // cannot tell a stored 0 from nothing stored, and several use 0 as "not set".
    return text(key).toInt();
}

// Takes 64 bits although number() reads back only an int: 4294967296 written here comes back from
// number() as 0, so such a value needs toLongLong(), as in getLargeDownloadTipTime().
void Config::setNumber(const QString &key, qint64 value)
{
    setText(key, QString::number(value));
}

bool Config::flag(const QString &key)
{
    // Off by default: an empty value, "0" and even "yes" read as off. A key has to keep to one
    // convention for both reading and writing.
    return text(key) == QLatin1String("1");
}

// The default-on partner of flag(): only "0" turns it off. Both share setFlag(), so the two differ
// only for values other than "0" and "1".
bool Config::flagOnUnlessZero(const QString &key)
{
    return text(key) != QLatin1String("0");
}

void Config::setFlag(const QString &key, bool on)
{
    setText(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Config::yesFlag(const QString &key)
{
    return text(key) == QLatin1String("yes");
}

void Config::setYesFlag(const QString &key, bool on)
{
    // Off is stored as an empty value, the same as a setting that was never made.
    setText(key, on ? QStringLiteral("yes") : QString());
}

// On by default: whatever non-empty text is stored means off, even "1" or "yes". Switching a key
// from flag() to this would turn its meaning round.
bool Config::offWordFlag(const QString &key)
{
    return text(key).isEmpty();
}

// The off word must not be empty, because an empty value reads back as on. Its spelling does not
// matter to offWordFlag().
void Config::setOffWordFlag(const QString &key, bool on, const QString &offWord)
{
    setText(key, on ? QString() : offWord);
}

// Generic slots ------------------------------------------------------------

void Config::readConfigKey(const QString &key)
{
    // The answer goes out through the signal instead of a return value, with the key alongside so
    // that a listener can tell which request it belongs to.
    emit configValueChanged(key, text(key));
}

void Config::setConfigKeyValue(const QString &key, const QString &value)
{
    m_database->setConfigValue(key, value);
    qDebug() << "key:" << key << "," << "value:" << value;
}

QString Config::getConfigValue(const QString &key)
{
    return text(key);
}

// Start-up, tips and reminders ----------------------------------------------

void Config::checkFirstInstall()
{
    // Zero means no install time is stored yet. Once the time is written the branch is skipped, so
    // "new_user" is not sent again while the row lasts.
    if (getFirstTimeInstall() == 0) {
        setNumber(QStringLiteral("first_time_install"), qint32(nowSecs()));
        GAnalytics::instance()->sendEvent(QStringLiteral("new_user"));
    }
    // Sent on each call, for new and returning users alike.
    GAnalytics::instance()->sendEvent(QStringLiteral("total_user"));
}

int Config::getFirstTimeInstall()
{
    return number(QStringLiteral("first_time_install"));
}

bool Config::isFirstSetup()
{
    // Anything but "no" counts as the first setup, so an empty store starts in that state.
    return text(QStringLiteral("first_setup")) != QLatin1String("no");
}

void Config::setFirstSetupDone()
{
    setText(QStringLiteral("first_setup"), QStringLiteral("no"));
}

// Asking uses up one showing, so call it only when the tip will really appear if granted.
bool Config::canShowDownloadTip()
{
    // Granted three times over the life of the store.
    const int shown = m_database->getDownloadTipShowNum();
    // Counts 0, 1 and 2 pass and are stored as 1, 2 and 3. From 3 on the answer is false and
    // nothing more is written.
    if (shown > 2)
        return false;
    m_database->setDownloadTipShowNum(shown + 1);
    return true;
}

bool Config::isShowSitesDownloadTip()
{
    return m_database->getShowSitesDownloadTip() != 0;
}

void Config::setShowSitesDownloadTip(bool show)
{
    m_database->setShowSitesDownloadTip(show ? 1 : 0);
}

// Despite the "first time" in the key, this is a plain count starting at 0. How many showings are
// allowed is up to the caller.
int Config::getFirstTimeShowHowToDownloadTooltip()
{
    return number(QStringLiteral("first_time_show_how_to_download_tooltip"));
}

void Config::setFirstTimeShowHowToDownloadTooltip(int count)
{
    setNumber(QStringLiteral("first_time_show_how_to_download_tooltip"), count);
}

int Config::getFirstTimeShowHomeHowToDownloadTooltip()
{
    return number(QStringLiteral("first_time_show_home_how_to_download_tooltip"));
}

void Config::setFirstTimeShowHomeHowToDownloadTooltip(int count)
{
    setNumber(QStringLiteral("first_time_show_home_how_to_download_tooltip"), count);
}

// A switch, unlike the neighbouring tooltip counts: it starts as true and stays so until false is
// stored.
bool Config::getFirstTimeShowSearchHowToDownloadTooltip()
{
    return flagOnUnlessZero(QStringLiteral("first_time_show_search_how_to_download_tooltip"));
}

void Config::setFirstTimeShowSearchHowToDownloadTooltip(bool show)
{
    setFlag(QStringLiteral("first_time_show_search_how_to_download_tooltip"), show);
}

int Config::getFirstTimeShowBatchDownloadTooltip()
{
    return number(QStringLiteral("first_time_show_batch_download_tooltip"));
}

void Config::setFirstTimeShowBatchDownloadTooltip(int count)
{
    setNumber(QStringLiteral("first_time_show_batch_download_tooltip"), count);
}

int Config::getFirstTimeShowParseDownloadTooltip()
{
    return number(QStringLiteral("first_time_show_parse_download_tooltip"));
}

void Config::setFirstTimeShowParseDownloadTooltip(int count)
{
    setNumber(QStringLiteral("first_time_show_parse_download_tooltip"), count);
}

int Config::getStopDownloadM3u8DontRemindMeAgain()
{
    return number(QStringLiteral("stop_download_m3u8_dont_remind_me_again"));
}

void Config::setStopDownloadM3u8DontRemindMeAgain(int value)
{
    setNumber(QStringLiteral("stop_download_m3u8_dont_remind_me_again"), value);
}

bool Config::getYtTip()
{
    return flag(QStringLiteral("yt_tip"));
}

void Config::setYtTip(bool tip)
{
    setFlag(QStringLiteral("yt_tip"), tip);
}

int Config::getGiftButtonShowTimestamp()
{
    return number(QStringLiteral("show_gift_button_timestamp"));
}

int Config::getGiftButtonShowDuration()
{
    return number(QStringLiteral("show_gift_button_duration"));
}

// The start is in seconds since the epoch and the duration in seconds, since
// isGiftButtonHiddenAt() adds them and compares the sum with the clock. A timestamp of 0 removes
// the window, and the button is then shown.
void Config::setGiftButtonShowTime(int timestamp, int duration)
{
    setNumber(QStringLiteral("show_gift_button_timestamp"), timestamp);
    setNumber(QStringLiteral("show_gift_button_duration"), duration);
}

bool Config::isGiftButtonHidden()
{
    return isGiftButtonHiddenAt(nowSecs());
}

// Takes the time as an argument, so the answer for a chosen moment can be had without waiting for
// the clock.
bool Config::isGiftButtonHiddenAt(qint64 now)
{
    // Comes before the time window, so for such a user the button is hidden even when no window
    // was received.
    if (AppInfo::instance()->hideUser())
        return true;
    const qint32 start = getGiftButtonShowTimestamp();
    // No show window received yet: the button is shown.
    if (start == 0)
        return false;
    const qint32 end = start + getGiftButtonShowDuration();
    const qint32 current = qint32(now);
    // The end is not part of the window. With start 1000 and duration 60 the button shows from
    // 1000 to 1059 and is hidden at 999 and at 1060. A duration of 0 hides it at every moment.
    return !(start <= current && current < end);
}

bool Config::isPathTip()
{
    return flag(QStringLiteral("path_tip"));
}

void Config::setPathTip(bool tip)
{
    setFlag(QStringLiteral("path_tip"), tip);
}

qint64 Config::getLargeDownloadTipTime()
{
    // Parsed as 64 bits because number() would turn a value beyond the int range into 0.
    return text(QStringLiteral("large_download_tip_time")).toLongLong();
}

void Config::setLargeDownloadTipTime(qint64 time)
{
    setNumber(QStringLiteral("large_download_tip_time"), time);
}

bool Config::isDiskFullNeverShow()
{
    return yesFlag(QStringLiteral("disk_full_nevershow"));
}

void Config::setDiskFullNeverShow(bool never)
{
    setYesFlag(QStringLiteral("disk_full_nevershow"), never);
}

bool Config::isYoutubeUpdate()
{
    return flag(QStringLiteral("youtubeupdate"));
}

void Config::setYoutubeUpdate(bool update)
{
    setFlag(QStringLiteral("youtubeupdate"), update);
}

// Writes both keys whatever show is, so a call that clears the dialog also replaces the remembered
// version.
void Config::setUpgradeSuccessDialog(bool show, int version)
{
    setFlag(QStringLiteral("version_upgrade_success_dialog"), show);
    setNumber(QStringLiteral("version_before_upgrade"), version);
}

// Cached server data and identifiers ----------------------------------------

QString Config::getHomeSitesData()
{
    return text(QStringLiteral("home_sites_data"));
}

void Config::setHomeSitesData(const QString &data)
{
    setText(QStringLiteral("home_sites_data"), data);
}

QString Config::getAdData()
{
    return text(QStringLiteral("ad_data"));
}

void Config::setAdData(const QString &data)
{
    setText(QStringLiteral("ad_data"), data);
}

QString Config::getUserInfo()
{
    return text(QStringLiteral("user_info"));
}

void Config::setUserInfo(const QString &info)
{
    setText(QStringLiteral("user_info"), info);
}

QString Config::getGaClientId()
{
    return text(QStringLiteral("ga_client_id"));
}

void Config::setGaClientId(const QString &id)
{
    setText(QStringLiteral("ga_client_id"), id);
}

QString Config::getCountry()
{
    return getConfigValue(QStringLiteral("country"));
}

void Config::setCountry(const QString &country)
{
    setConfigKeyValue(QStringLiteral("country"), country);
}

QString Config::getCity()
{
    return getConfigValue(QStringLiteral("city"));
}

void Config::setCity(const QString &city)
{
    setConfigKeyValue(QStringLiteral("city"), city);
}

QString Config::getLastOpenTime()
{
    return getConfigValue(QStringLiteral("lastOpentime"));
}

void Config::setLastOpenTime(const QString &time)
{
    setConfigKeyValue(QStringLiteral("lastOpentime"), time);
}

// Account --------------------------------------------------------------------

int Config::getMemberType()
{
    return number(QStringLiteral("member_type"));
}

void Config::setMemberType(int type)
{
    setNumber(QStringLiteral("member_type"), type);
}

QString Config::getMemberName()
{
    return text(QStringLiteral("member_name"));
}

void Config::setMemberName(const QString &name)
{
    setText(QStringLiteral("member_name"), name);
}

bool Config::getMemberRememberLogin()
{
    return flag(QStringLiteral("member_remember_login"));
}

void Config::setMemberRememberLogin(bool remember)
{
    setFlag(QStringLiteral("member_remember_login"), remember);
}

QString Config::getMemberRememberLoginAccount()
{
    return text(QStringLiteral("member_remember_login_account"));
}

void Config::setMemberRememberLoginAccount(const QString &account)
{
    setText(QStringLiteral("member_remember_login_account"), account);
}

QString Config::getMemberRememberLoginPwd()
{
    return secret(QStringLiteral("member_remember_login_pwd"));
}

void Config::setMemberRememberLoginPwd(const QString &pwd)
{
    setSecret(QStringLiteral("member_remember_login_pwd"), pwd);
}

QString Config::getAccountToken()
{
    return secret(QStringLiteral("account_token"));
}

void Config::setAccountToken(const QString &token)
{
    setSecret(QStringLiteral("account_token"), token);
}

// Moves secrets still lying in the settings rows into SecretStore. It runs before each secret read
// and write; once the rows are empty it costs two lookups and changes nothing.
void Config::moveSecretRows()
{
    for (const QString &key : {QStringLiteral("account_token"), QStringLiteral("member_remember_login_pwd")}) {
        const QString row = text(key);
        if (row.isEmpty())
            continue;
        SecretStore *store = SecretStore::instance();
        // A value already in SecretStore wins over the row. With "a" in the row and "b" in the
        // store, "b" stays and the row is cleared all the same.
        if (store->value(key).isEmpty())
            store->setValue(key, row);
        // The empty row marks the move as done, so the next call skips this key.
        setText(key, QString());
        qDebug() << "[Config] moved a stored secret out of the settings:" << key;
    }
}

QString Config::secret(const QString &key)
{
    moveSecretRows();
    return SecretStore::instance()->value(key);
}

void Config::setSecret(const QString &key, const QString &value)
{
    // The old row has to go before the new value is written. Otherwise storing an empty value
    // would leave the row in place, and the next read would copy the old secret back.
    moveSecretRows();
    SecretStore::instance()->setValue(key, value);
}

QString Config::getAccountEmail()
{
    return text(QStringLiteral("account_email"));
}

void Config::setAccountEmail(const QString &email)
{
    setText(QStringLiteral("account_email"), email);
}

QString Config::getRegisterEmail()
{
    return text(QStringLiteral("register_email"));
}

void Config::setRegisterEmail(const QString &email)
{
    setText(QStringLiteral("register_email"), email);
}

QString Config::getRegisterPwdNotice()
{
    return text(QStringLiteral("register_pwd_notice"));
}

void Config::setRegisterPwdNotice(const QString &notice)
{
    setText(QStringLiteral("register_pwd_notice"), notice);
}

bool Config::getRegisterProNotice()
{
    return flag(QStringLiteral("register_pro_notice"));
}

void Config::setRegisterProNotice(bool pending)
{
    setFlag(QStringLiteral("register_pro_notice"), pending);
}

// Download behaviour ---------------------------------------------------------

QString Config::getSettingsDownloadFormat()
{
    const QString format = text(QStringLiteral("settings_download_format"));
    if (!format.isEmpty())
        return format;
    // The default is not stored, so it follows useMP4() until a format is set.
    return AppInfo::instance()->useMP4() ? QStringLiteral("mp4") : QStringLiteral("mp3");
}

void Config::setSettingsDownloadFormat(const QString &format)
{
    setText(QStringLiteral("settings_download_format"), format);
    emit sSettingDownloadFormatChanged();
}

// A stored 0 counts as not set, and the default then depends on the format. With nothing stored
// and useMP4() true, the format is "mp4" and the result 8640.
int Config::getSettingsDownloadQuality()
{
    const int quality = number(QStringLiteral("settings_download_quality"));
    if (quality != 0)
        return quality;
    const QString format = getSettingsDownloadFormat();
    if (format == QLatin1String("mp3"))
        return 320;
    if (format == QLatin1String("mp4"))
        return 8640;
    // Reached for a format other than the two above. The comparison is case-sensitive, so "MP4"
    // ends here as well.
    return 0;
}

// Passing 0 returns getSettingsDownloadQuality() to the default of the current format.
void Config::setSettingsDownloadQuality(int quality)
{
    setNumber(QStringLiteral("settings_download_quality"), quality);
    downloadDefaultQuality(quality);
    emit sSettingDownloadQualityChanged();
}

int Config::getSettingsMaxDownloadTasks()
{
    const int count = number(QStringLiteral("settings_max_download_tasks"));
    // The range is applied on reading, and a value outside it falls back to 1, not to the nearest
    // limit: 6 stays 6, but 7 gives 1.
    return count >= 1 && count <= 6 ? count : 1;
}

void Config::setSettingsMaxDownloadTasks(int nCount)
{
    setNumber(QStringLiteral("settings_max_download_tasks"), nCount);
    emit sSettingMaxDownloadTasksChange(nCount);
}

bool Config::isHighSpeedDownload()
{
    return yesFlag(QStringLiteral("high_speed_download"));
}

void Config::setHighSpeedDownload(bool on)
{
    setYesFlag(QStringLiteral("high_speed_download"), on);
}

bool Config::isFilterDuplicateFile()
{
    return offWordFlag(QStringLiteral("filter_duplicate_file"));
}

void Config::setFilterDuplicateFile(bool on)
{
    setOffWordFlag(QStringLiteral("filter_duplicate_file"), on, QStringLiteral("no"));
}

bool Config::isSkipDownloadedNew()
{
    return offWordFlag(QStringLiteral("skip_downloaded_new"));
}

void Config::setSkipDownloadedNew(bool on)
{
    // The word differs from the "no" of the other default-on switches, which makes no difference
    // on reading, as any non-empty text means off.
    setOffWordFlag(QStringLiteral("skip_downloaded_new"), on, QStringLiteral("noSkip"));
    emit sSkipDownloadChange();
}

bool Config::isResumeDownload()
{
    return flag(QStringLiteral("resume_download"));
}

void Config::setResumeDownload(bool on)
{
    setFlag(QStringLiteral("resume_download"), on);
}

// Unlike the other defaults, this one is written to the store on the first read. A later change of
// the system's download location therefore does not move the user's folder.
QString Config::getNewFilePath()
{
    QString path = getConfigValue(QStringLiteral("newFilePath"));
    if (path.isEmpty()) {
        // Only the path text is put together; the folder itself is not created here.
        path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Marquell");
        setConfigKeyValue(QStringLiteral("newFilePath"), path);
    }
    return path;
}

void Config::setNewFilePath(const QString &path)
{
    setConfigKeyValue(QStringLiteral("newFilePath"), path);
}

bool Config::isShowAdult()
{
    const QString value = text(QStringLiteral("show_adult"));
    // Stricter than flagOnUnlessZero(): empty and "1" mean on, while other text such as "yes"
    // means off.
    return value.isEmpty() || value == QLatin1String("1");
}

// Asks the database about the key itself, because isShowAdult() gives true both for an empty value
// and for a stored "1".
bool Config::hasShowAdult()
{
    return m_database->hasConfigParam(QStringLiteral("show_adult"));
}

void Config::setShowAdult(bool show)
{
    setFlag(QStringLiteral("show_adult"), show);
    // Sent on each call, even when the stored value did not change.
    emit sHideHomeAdultChange();
}

bool Config::isShowNotificationWhenDownloaded()
{
    return flagOnUnlessZero(QStringLiteral("settings_show_notification_when_downloaded"));
}

void Config::setShowNotificationWhenDownloaded(bool show)
{
    setFlag(QStringLiteral("settings_show_notification_when_downloaded"), show);
}

// WindowShell::handleClose() starts from this value, but the close tip, when shown, overrides it
// with what the user picks there.
bool Config::isUseSystemTrayWhenClose()
{
    return flag(QStringLiteral("settings_use_system_tray_when_close"));
}

void Config::setUseSystemTrayWhenClose(bool use)
{
    setFlag(QStringLiteral("settings_use_system_tray_when_close"), use);
}

// When on, WindowShell::handleClose() skips the window's own download question along with the tip.
// The question about a running batch is still asked.
bool Config::isHideCloseTipDialog()
{
    return flag(QStringLiteral("settings_hide_close_tip_dialog"));
}

void Config::setHideCloseTipDialog(bool hide)
{
    setFlag(QStringLiteral("settings_hide_close_tip_dialog"), hide);
}

bool Config::isAutoSysStartup()
{
    return yesFlag(QStringLiteral("auto_sys_startup"));
}

void Config::setAutoSysStartup(bool on)
{
    setYesFlag(QStringLiteral("auto_sys_startup"), on);
}

bool Config::isSaveLyricsLocal()
{
    return offWordFlag(QStringLiteral("save_lyrics_local"));
}

void Config::setSaveLyricsLocal(bool on)
{
    setOffWordFlag(QStringLiteral("save_lyrics_local"), on, QStringLiteral("no"));
}

bool Config::isSaveLyricsTag()
{
    return offWordFlag(QStringLiteral("save_lyrics_tag"));
}

void Config::setSaveLyricsTag(bool on)
{
    setOffWordFlag(QStringLiteral("save_lyrics_tag"), on, QStringLiteral("no"));
}

// Subtitles and audio tracks -------------------------------------------------

bool Config::isDownloadSubtitlesOn()
{
    // Stored inverted: the key says whether subtitles are hidden.
    return number(QStringLiteral("settings_is_hide_download_subtitles")) == 0;
}

// The value is turned round to match the key's meaning: on writes "0". An empty value also reads
// as 0, so subtitles are on until switched off.
void Config::setDownloadSubtitlesOn(bool on)
{
    setText(QStringLiteral("settings_is_hide_download_subtitles"), on ? QStringLiteral("0") : QStringLiteral("1"));
}

// Without a stored code the system language decides. That result is not saved, so it keeps
// following the system until a language is chosen.
QString Config::getSettingsSubtitleLanguage()
{
    const QString code = text(QStringLiteral("settings_subtitle_language"));
    if (!code.isEmpty())
        return code;
    bool found = false;
    const QString systemCode = subtitleLanguages.codeForLanguage(QLocale::system().language(), &found);
    // Only the log line depends on found. The code the table gave is returned in either case.
    if (found)
        qDebug() << "[SystemLocaleLanguage]" << systemCode;
    return systemCode;
}

void Config::setSettingsSubtitleLanguage(const QString &code)
{
    setText(QStringLiteral("settings_subtitle_language"), code);
    downloadSubtitles(code);
}

QString Config::getSettingsAudiotrackLanguage()
{
    const QString code = text(QStringLiteral("settings_audiotrack_language"));
    return code.isEmpty() ? kOriginalAudio : code;
}

QString Config::getSettingsAudiotrackLanguageName()
{
    // Looks up the getter's result, not the raw row, so an unset language is looked up as
    // "Original Audio" instead of as empty text.
    return audioTrackLanguages.nameOfCode(getSettingsAudiotrackLanguage());
}

void Config::setSettingsAudiotrackLanguage(const QString &code)
{
    setText(QStringLiteral("settings_audiotrack_language"), code);
}

QString Config::getSettingsSubtitleFormat()
{
    const QString format = text(QStringLiteral("settings_subtitle_format"));
    // Only an exact "srt" passes. Empty, unknown or differently cased text, such as "SRT", reads
    // as "vtt".
    return format == QLatin1String("srt") ? format : QStringLiteral("vtt");
}

void Config::setSettingsSubtitleFormat(const QString &format)
{
    setText(QStringLiteral("settings_subtitle_format"), format);
}

// Search keeps its own switch, off until set, whereas isDownloadSubtitlesOn() starts as on.
bool Config::isSearchDownloadSubtitles()
{
    return number(QStringLiteral("search_is_download_subtitles")) == 1;
}

void Config::setSearchIsDownloadSubtitles(bool on)
{
    setFlag(QStringLiteral("search_is_download_subtitles"), on);
}

// No default is filled in: the caller gets empty text when nothing is stored, unlike
// getSettingsSubtitleLanguage().
QString Config::getSearchSubtitleLanguage()
{
    return text(QStringLiteral("search_subtitle_language"));
}

void Config::setSearchSubtitleLanguage(const QString &code)
{
    setText(QStringLiteral("search_subtitle_language"), code);
}

QString Config::getSearchAudioTrackLanguage()
{
    return text(QStringLiteral("search_AudioTrack_language"));
}

void Config::setSearchAudioTrackLanguage(const QString &language)
{
    setText(QStringLiteral("search_AudioTrack_language"), language);
}

// Paste-URL dialog -------------------------------------------------------------

QString Config::getPasteurlFormat()
{
    const QString format = text(QStringLiteral("pasteurl_format"));
    if (!format.isEmpty())
        return format;
    // Upper case here, lower case in getSettingsDownloadFormat(). The two are not interchangeable
    // where text is compared exactly, as in getSettingsDownloadQuality().
    return AppInfo::instance()->useMP4() ? QStringLiteral("MP4") : QStringLiteral("MP3");
}

void Config::setPasteurlFormat(const QString &format)
{
    setText(QStringLiteral("pasteurl_format"), format);
}

// Kept as text, not as a number like the general download quality, and returned without a default.
QString Config::getPasteurlQuality()
{
    return text(QStringLiteral("pasteurl_quality"));
}

void Config::setPasteurlQuality(const QString &quality)
{
    setText(QStringLiteral("pasteurl_quality"), quality);
}

QString Config::getPasteurlLang()
{
    return text(QStringLiteral("pasteurl_lang"));
}

void Config::setPasteurlLang(const QString &code)
{
    setText(QStringLiteral("pasteurl_lang"), code);
}

// The switch is negative: "yes" means no subtitles, so an empty value leaves them allowed. The
// clipboard switch below works the same way.
bool Config::isPasteurlNoSubtitles()
{
    return yesFlag(QStringLiteral("pasteurl_nosubtitles"));
}

void Config::setPasteurlNoSubtitles(bool on)
{
    setYesFlag(QStringLiteral("pasteurl_nosubtitles"), on);
}

bool Config::isPasteurlNoAutoClipboard()
{
    return yesFlag(QStringLiteral("pasteurl_noautoclipboard"));
}

void Config::setPasteurlNoAutoClipboard(bool on)
{
    setYesFlag(QStringLiteral("pasteurl_noautoclipboard"), on);
}

// Has its own key, so a choice made for pasted links leaves the general audio track setting alone.
// Both use the same fallback.
QString Config::getSettingsPasteAudiotrackLanguage()
{
    const QString code = text(QStringLiteral("settings_paste_audiotrack_language"));
    return code.isEmpty() ? kOriginalAudio : code;
}

QString Config::getSettingsPasteAudiotrackLanguageName()
{
    return audioTrackLanguages.nameOfCode(getSettingsPasteAudiotrackLanguage());
}

void Config::setSettingsPasteAudiotrackLanguage(const QString &code)
{
    setText(QStringLiteral("settings_paste_audiotrack_language"), code);
}

// Only passes the signal on to its listeners; no setting is read or written.
void Config::notifyShowAdWidget()
{
    emit sShowAdWidget();
}
