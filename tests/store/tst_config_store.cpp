/*
 * Checks how settings are read from and written to the config table through Config, with Database
 * used directly to prepare rows and look at the raw values. Most of it is one table: a line names
 * the config rows to set up, a probe that calls Config, and the text the probe must return, and
 * conventions() runs these three steps for each. Two further cases cover the signals that follow a
 * write and the reading of a key by name. Nothing empties the store between cases, so a line
 * prepares the keys it names and leaves all others as they are.
 */
#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "store/Config.h"
#include "store/Database.h"

#include <QDateTime>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QtCore/private/qlocale_p.h>

#include <functional>

namespace {

// The system locale while it lives: Qt reads the real one only once.
class SystemLocaleStandIn : public QSystemLocale
{
public:
    // The QSystemLocale constructor installs the object as Qt's system locale and its destructor
    // takes it out again, so its scope decides how long the language holds.
    explicit SystemLocaleStandIn(QLocale::Language language) : m_language(language) {}
    QLocale fallbackUiLocale() const override { return QLocale(m_language); }
    // Answers the language only. An invalid QVariant tells Qt to take the value from the fallback
    // locale instead.
    QVariant query(QueryType type, QVariant in) const override
    {
        Q_UNUSED(in)
        if (type == LanguageId)
            return int(m_language);
        return QVariant();
    }

private:
    QLocale::Language m_language;
};

} // namespace

using Probe = std::function<QString(Config *)>;
// Lets a Probe travel through QVariant, as addColumn() and QFETCH need. The macro must stand at
// global scope, which is why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Probe)

namespace {

// One digit per answer, so that a probe can join several into one text: "10" is a yes followed by
// a no.
QString yesNo(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString stored(const QString &key)
{
    const QString value = Database::instance()->getConfigValue(key);
    return Database::instance()->hasConfigParam(key) ? value : QStringLiteral("<none>");
}

// The gift window used below: it opens at 1700000000 and ends 3600 seconds later, at 1700003600.
const qint64 kStart = 1700000000;
const int kDuration = 3600;

// A missing row is written as an invalid QVariant.
const QVariant kNoRow;

} // namespace

class tst_ConfigStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void conventions_data();
    void conventions();
    void signalsReachListeners();
    void readConfigKeyOfMissingKey();

private:
    QLocale m_systemLocale;
    // Holds the folder of the quoted-path probe and is removed with the test object.
    QTemporaryDir m_dir;
};

void tst_ConfigStore::initTestCase()
{
    QVERIFY(loadAppConfig());
    // QLocale() is the default locale at this moment, kept before a case can change it.
    m_systemLocale = QLocale();
    QVERIFY(Config::instance());
}

void tst_ConfigStore::cleanup()
{
    // Runs after each line of the table too, so a changed default locale never reaches the next
    // one.
    QLocale::setDefault(m_systemLocale);
}

void tst_ConfigStore::conventions_data()
{
    QTest::addColumn<QVariantMap>("rows");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("expected");

    // Values from 1 to 6 count; 0, 7 and text that is no number all read as 1.
    const QString maxTasks = QStringLiteral("settings_max_download_tasks");
    const Probe readMaxTasks = [](Config *c) { return QString::number(c->getSettingsMaxDownloadTasks()); };
    QTest::newRow("max tasks no row") << QVariantMap{{maxTasks, kNoRow}} << readMaxTasks << "1";
    QTest::newRow("max tasks 0") << QVariantMap{{maxTasks, "0"}} << readMaxTasks << "1";
    QTest::newRow("max tasks 6") << QVariantMap{{maxTasks, "6"}} << readMaxTasks << "6";
    QTest::newRow("max tasks 7") << QVariantMap{{maxTasks, "7"}} << readMaxTasks << "1";
    QTest::newRow("max tasks x") << QVariantMap{{maxTasks, "x"}} << readMaxTasks << "1";
    // The range is applied on reading only: 9 goes into the store as it is, and the getter still
    // answers 1.
    QTest::newRow("max tasks stored unchecked")
        << QVariantMap{{maxTasks, kNoRow}} << Probe([](Config *c) {
               c->setSettingsMaxDownloadTasks(9);
               return stored(QStringLiteral("settings_max_download_tasks")) + QLatin1Char('/')
                      + QString::number(c->getSettingsMaxDownloadTasks());
           })
        << "9/1";

    const QString adult = QStringLiteral("show_adult");
    // Two digits: is it shown, and is there a row. Without a row the answer is "10", shown by
    // default but not stored.
    const Probe readAdult = [](Config *c) { return yesNo(c->isShowAdult()) + yesNo(c->hasShowAdult()); };
    QTest::newRow("show_adult no row") << QVariantMap{{adult, kNoRow}} << readAdult << "10";
    // An empty value still counts as a stored row and means shown; "0" is what turns it off.
    QTest::newRow("show_adult empty") << QVariantMap{{adult, ""}} << readAdult << "11";
    QTest::newRow("show_adult 0") << QVariantMap{{adult, "0"}} << readAdult << "01";

    // Asking counts as showing. Of five calls the first three answer yes, and the stored count
    // stays at 3 instead of growing to 5.
    QTest::newRow("download tip three times")
        << QVariantMap{{QStringLiteral("DownloadTipShowNum"), "0"}} << Probe([](Config *c) {
               QString answers;
               for (int i = 0; i < 5; ++i)
                   answers += yesNo(c->canShowDownloadTip());
               return answers + QLatin1Char('/') + stored(QStringLiteral("DownloadTipShowNum"));
           })
        << "11100/3";

    // Both rows are removed each time, since the probes below store a window that would otherwise
    // remain for the next line.
    const QVariantMap giftRows{{QStringLiteral("show_gift_button_timestamp"), kNoRow},
                               {QStringLiteral("show_gift_button_duration"), kNoRow}};
    // Builds a probe for one moment. The time is captured by value because the probe runs later,
    // from conventions(), when this function has returned.
    const auto giftAt = [](qint64 now) {
        return Probe([now](Config *c) {
            c->setGiftButtonShowTime(int(kStart), kDuration);
            return yesNo(c->isGiftButtonHiddenAt(now));
        });
    };
    // With no window stored the button is not hidden.
    QTest::newRow("gift no window") << giftRows << Probe([](Config *c) { return yesNo(c->isGiftButtonHidden()); })
                                    << "0";
    // Hidden outside the window, whose start belongs to it and whose end does not: 1699999999 is
    // hidden, 1700000000 and 1700003599 are not, and 1700003600 is hidden again.
    QTest::newRow("gift S-1") << giftRows << giftAt(kStart - 1) << "1";
    QTest::newRow("gift S") << giftRows << giftAt(kStart) << "0";
    QTest::newRow("gift S+D-1") << giftRows << giftAt(kStart + kDuration - 1) << "0";
    QTest::newRow("gift S+D") << giftRows << giftAt(kStart + kDuration) << "1";

    const QString subtitle = QStringLiteral("settings_subtitle_language");
    // The system's language, not the interface's (the default locale),
    // picks the default.
    const auto subtitleIn = [](QLocale::Language language) {
        return Probe([language](Config *c) {
            const QLocale before;
            const SystemLocaleStandIn system(language);
            // Differs from every language tested, so a getter that used the default locale would
            // not get the expected answer.
            QLocale::setDefault(QLocale(QLocale::Japanese));
            const QString read = c->getSettingsSubtitleLanguage();
            QLocale::setDefault(before);
            return read + QLatin1Char('/') + stored(QStringLiteral("settings_subtitle_language"));
        });
    };
    QTest::newRow("subtitle default French") << QVariantMap{{subtitle, kNoRow}} << subtitleIn(QLocale::French)
                                             << "fr/<none>";
    // Hungarian is not taken over as a subtitle default; English takes its place.
    QTest::newRow("subtitle default Hungarian") << QVariantMap{{subtitle, kNoRow}} << subtitleIn(QLocale::Hungarian)
                                                << "en/<none>";
    // A stored value goes before the system's French.
    QTest::newRow("subtitle stored wins") << QVariantMap{{subtitle, "de"}} << subtitleIn(QLocale::French) << "de/de";

    QTest::newRow("folder Rock'n'Roll round-trips")
        << QVariantMap{} << Probe([this](Config *c) {
               // The single quotes would end a text literal early if the path were pasted into an
               // SQL statement.
               const QString folder = m_dir.filePath(QStringLiteral("Rock'n'Roll"));
               const int id = StoragePath::instance()->setGlobalLocation(folder);
               // The same folder with a trailing slash must give the same id and not a second
               // location.
               const int again = StoragePath::instance()->setGlobalLocation(folder + QLatin1Char('/'));
               const int current = c->getConfigValue(QStringLiteral("CurLocationId")).toInt();
               QString path = Database::instance()->getLocationPath(current);
               // The temporary folder has another name on each run, so only the part below it can
               // be compared.
               path.remove(m_dir.path());
               // Two comparisons as 1 or 0, then the path. It is added after the arg() calls, so a
               // percent sign in it could not be taken for a placeholder.
               return QStringLiteral("%1 %2 ").arg(id == again).arg(id == current) + path;
           })
        << "1 1 /Rock'n'Roll/";
    QTest::newRow("text with quotes round-trips")
        << QVariantMap{{QStringLiteral("member_name"), kNoRow}} << Probe([](Config *c) {
               // The first write holds both kinds of quotes, and the second replaces it. The count
               // of 1 shows that the existing row was updated and no second one added.
               c->setMemberName(QStringLiteral("it's \"x\""));
               c->setMemberName(QStringLiteral("O'Brien"));
               return c->getMemberName() + QLatin1Char('/')
                      + QString::number(Database::instance()->librarysCount(
                          QStringLiteral("SELECT count(*) AS count FROM config WHERE param = ?"),
                          {QStringLiteral("member_name")}));
           })
        << "O'Brien/1";

    const QString quality = QStringLiteral("settings_download_quality");
    const QString format = QStringLiteral("settings_download_format");
    // A missing, zero or unreadable quality falls back by format: 320 for mp3, which is also the
    // format when none is stored, 8640 for mp4 and 0 for webm. A usable stored number such as 192
    // is returned as it is.
    const Probe readQuality = [](Config *c) { return QString::number(c->getSettingsDownloadQuality()); };
    QTest::newRow("quality default mp3") << QVariantMap{{quality, kNoRow}, {format, kNoRow}} << readQuality << "320";
    QTest::newRow("quality 0 with mp4") << QVariantMap{{quality, "0"}, {format, "mp4"}} << readQuality << "8640";
    QTest::newRow("quality x other format") << QVariantMap{{quality, "x"}, {format, "webm"}} << readQuality << "0";
    QTest::newRow("quality stored") << QVariantMap{{quality, "192"}, {format, "mp3"}} << readQuality << "192";

    // The key speaks of hiding while the getter asks whether subtitles are on. "2" means off; a
    // missing row or an unreadable value means on.
    const QString hideSubtitles = QStringLiteral("settings_is_hide_download_subtitles");
    const Probe readSubtitlesOn = [](Config *c) { return yesNo(c->isDownloadSubtitlesOn()); };
    QTest::newRow("subtitles on, no row") << QVariantMap{{hideSubtitles, kNoRow}} << readSubtitlesOn << "1";
    QTest::newRow("subtitles off, 2") << QVariantMap{{hideSubtitles, "2"}} << readSubtitlesOn << "0";
    QTest::newRow("subtitles on, x") << QVariantMap{{hideSubtitles, "x"}} << readSubtitlesOn << "1";

    const QString subtitleFormat = QStringLiteral("settings_subtitle_format");
    const Probe readSubtitleFormat = [](Config *c) { return c->getSettingsSubtitleFormat(); };
    QTest::newRow("subtitle format srt") << QVariantMap{{subtitleFormat, "srt"}} << readSubtitleFormat << "srt";
    // The stored word is matched by exact case, so "SRT" is not recognised and gives "vtt".
    QTest::newRow("subtitle format SRT") << QVariantMap{{subtitleFormat, "SRT"}} << readSubtitleFormat << "vtt";

    const QString searchTip = QStringLiteral("first_time_show_search_how_to_download_tooltip");
    // The value is compared as text and not read as a number, otherwise "x" and the empty text
    // would become 0 and turn the tip off.
    const Probe readSearchTip = [](Config *c) { return yesNo(c->getFirstTimeShowSearchHowToDownloadTooltip()); };
    QTest::newRow("on unless 0: empty") << QVariantMap{{searchTip, ""}} << readSearchTip << "1";
    QTest::newRow("on unless 0: 0") << QVariantMap{{searchTip, "0"}} << readSearchTip << "0";
    QTest::newRow("on unless 0: x") << QVariantMap{{searchTip, "x"}} << readSearchTip << "1";

    QTest::newRow("off word noSkip")
        << QVariantMap{{QStringLiteral("skip_downloaded_new"), kNoRow}} << Probe([](Config *c) {
               const QString fresh = yesNo(c->isSkipDownloadedNew());
               c->setSkipDownloadedNew(false);
               const QString off = stored(QStringLiteral("skip_downloaded_new")) + yesNo(c->isSkipDownloadedNew());
               c->setSkipDownloadedNew(true);
               return fresh + QLatin1Char('/') + off + QLatin1Char('/')
                      + stored(QStringLiteral("skip_downloaded_new")) + yesNo(c->isSkipDownloadedNew());
           })
        << "1/noSkip0/1";
    // Works the other way round: on is stored as "yes", off as an empty text, hence "yes1/0".
    QTest::newRow("yes flag")
        << QVariantMap{{QStringLiteral("disk_full_nevershow"), kNoRow}} << Probe([](Config *c) {
               c->setDiskFullNeverShow(true);
               const QString on = stored(QStringLiteral("disk_full_nevershow")) + yesNo(c->isDiskFullNeverShow());
               c->setDiskFullNeverShow(false);
               return on + QLatin1Char('/') + stored(QStringLiteral("disk_full_nevershow"))
                      + yesNo(c->isDiskFullNeverShow());
           })
        << "yes1/0";

    QTest::newRow("large tip time above 2^31")
        << QVariantMap{{QStringLiteral("large_download_tip_time"), kNoRow}} << Probe([](Config *c) {
               // Above 2147483647, so the value would be damaged if any step between setter and
               // getter went through a 32-bit int.
               c->setLargeDownloadTipTime(4102444800LL);
               return QString::number(c->getLargeDownloadTipTime());
           })
        << "4102444800";

    const QString audio = QStringLiteral("settings_audiotrack_language");
    const Probe readAudioName = [](Config *c) { return c->getSettingsAudiotrackLanguageName(); };
    // An empty code has a name of its own, while a code that is not known gives an empty name.
    QTest::newRow("audio name empty") << QVariantMap{{audio, ""}} << readAudioName << "Original Audio";
    QTest::newRow("audio name de") << QVariantMap{{audio, "de"}} << readAudioName << "German";
    QTest::newRow("audio name unknown") << QVariantMap{{audio, "xx"}} << readAudioName << "";

    QTest::newRow("new file path stored on first read")
        << QVariantMap{{QStringLiteral("newFilePath"), kNoRow}} << Probe([](Config *c) {
               // The getter must run before the store is looked at, because it is the read that
               // writes the default path there.
               const QString first = c->getNewFilePath();
               const QString expected =
                   QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Marquell");
               return yesNo(first == expected) + yesNo(stored(QStringLiteral("newFilePath")) == expected);
           })
        << "11";

    // The "x" does not count as a time, so the first call replaces it with the current second.
    QTest::newRow("first install stamps once")
        << QVariantMap{{QStringLiteral("first_time_install"), "x"}} << Probe([](Config *c) {
               const qint64 before = QDateTime::currentSecsSinceEpoch();
               c->checkFirstInstall();
               const int stamped = c->getFirstTimeInstall();
               c->checkFirstInstall();
               // Allows 5 seconds for a slow run, then checks that the second call left the first
               // stamp in place.
               return yesNo(stamped >= before && stamped <= before + 5) + yesNo(c->getFirstTimeInstall() == stamped);
           })
        << "11";

    // Removed because the quality lines above store a format. The seven flags are not prepared
    // here; no other line of the table writes them.
    const QVariantMap defaults{{format, kNoRow}, {QStringLiteral("pasteurl_format"), kNoRow}};
    QTest::newRow("fresh store defaults") << defaults << Probe([](Config *c) {
        // Two format texts, "mp3" and "MP3", followed by seven yes digits.
        return c->getSettingsDownloadFormat() + c->getPasteurlFormat() + yesNo(c->isFilterDuplicateFile())
               + yesNo(c->isSaveLyricsLocal()) + yesNo(c->isSaveLyricsTag())
               + yesNo(c->isShowNotificationWhenDownloaded()) + yesNo(c->isPasteurlNoAutoClipboard())
               + yesNo(c->getMemberRememberLogin()) + yesNo(c->isShowSitesDownloadTip());
    }) << "mp3MP31111111";
}

// Runs once per line of the table. The probe gets the shared Config object and may write to it, so
// the rows are prepared again each time.
void tst_ConfigStore::conventions()
{
    QFETCH(QVariantMap, rows);
    QFETCH(Probe, probe);
    QFETCH(QString, expected);

    Database *db = Database::instance();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // Deleted even when a value follows, so that the outcome does not depend on what an
        // earlier line left behind.
        QVERIFY(db->exec(QStringLiteral("DELETE FROM config WHERE param = ?"), {it.key()}));
        // An empty text is a valid QVariant and is written as an empty row; only kNoRow leaves the
        // key without one.
        if (it.value().isValid())
            db->setConfigValue(it.key(), it.value().toString());
    }
    QCOMPARE(probe(Config::instance()), expected);
}

void tst_ConfigStore::signalsReachListeners()
{
    // The spies must be in place before the setters run, since a spy records only what is emitted
    // after it was made.
    Config *config = Config::instance();
    QSignalSpy maxTasks(config, &Config::sSettingMaxDownloadTasksChange);
    QSignalSpy format(config, &Config::sSettingDownloadFormatChanged);
    QSignalSpy quality(config, &Config::sSettingDownloadQualityChanged);
    QSignalSpy skip(config, &Config::sSkipDownloadChange);
    // Two listeners connect by signature text.
    QSignalSpy adult(config, SIGNAL(sHideHomeAdultChange()));
    QSignalSpy ad(config, SIGNAL(sShowAdWidget()));

    // Each signal follows its write: a listener reads the new value.
    int seenTasks = 0;
    connect(config, &Config::sSettingMaxDownloadTasksChange, this,
            [&] { seenTasks = config->getSettingsMaxDownloadTasks(); });

    // Has to lie within 1 to 6: the getter would turn a larger number into 1, and seenTasks would
    // not match.
    config->setSettingsMaxDownloadTasks(4);
    config->setSettingsDownloadFormat(QStringLiteral("mp4"));
    config->setSettingsDownloadQuality(720);
    config->setSkipDownloadedNew(false);
    config->setShowAdult(false);
    config->notifyShowAdWidget();

    QCOMPARE(maxTasks.count(), 1);
    // The signal also carries the new value as its first argument.
    QCOMPARE(maxTasks.first().first().toInt(), 4);
    QCOMPARE(seenTasks, 4);
    QCOMPARE(format.count(), 1);
    // The format was changed before the quality, so a count of 1 also shows that a new format does
    // not report a quality change.
    QCOMPARE(quality.count(), 1);
    QCOMPARE(skip.count(), 1);
    QCOMPARE(adult.count(), 1);
    QCOMPARE(ad.count(), 1);
    // A stored quality is kept with mp4 as well; the fallback of 8640 does not replace it.
    QCOMPARE(config->getSettingsDownloadQuality(), 720);
    QVERIFY(!config->isShowAdult());
}

void tst_ConfigStore::readConfigKeyOfMissingKey()
{
    Config *config = Config::instance();
    QSignalSpy changed(config, &Config::configValueChanged);
    // Sends no configValueChanged of its own: the count of 2 below is used up by the two reads.
    config->setConfigKeyValue(QStringLiteral("country"), QStringLiteral("FR"));
    // Called by name, as a caller that knows only the meta-object would do. It returns false if
    // the method is not visible to moc or its argument type differs.
    QVERIFY(QMetaObject::invokeMethod(config, "readConfigKey", Q_ARG(QString, QStringLiteral("country"))));
    // A key without a row must still be answered, with an empty text, so that a listener waiting
    // for the signal is not left without one.
    config->readConfigKey(QStringLiteral("no_such_key"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), QVariantList({QStringLiteral("country"), QStringLiteral("FR")}));
    QCOMPARE(changed.at(1), QVariantList({QStringLiteral("no_such_key"), QString()}));
    // The named getter reads the same row that was written by key.
    QCOMPARE(config->getCountry(), QStringLiteral("FR"));
}

// Needs only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_ConfigStore)
#include "tst_config_store.moc"
