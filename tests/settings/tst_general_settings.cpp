/*
 * Drives the general settings page through its widgets and checks what each action leaves behind:
 * config rows, the autostart entry on disk, the download folder, toasts, and analytics events
 * caught by a local server. initTestCase points the analytics singleton at that server once; init
 * then drains and clears the log between tests, so event counts start from zero. The tests share
 * one config database, several singletons and the global g_infoJson. cleanup resets the folder
 * chooser and the startup setting, while other stored values can carry over into the tests that
 * follow, which Qt Test runs in declaration order.
 */
#include "tests/account/AccountTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/TimerTurns.h"

#include "account/GAnalytics.h"
#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "platform/os/AutoStartEntry.h"
#include "settings/FolderChooser.h"
#include "settings/GeneralSetting.h"
#include "store/Config.h"
#include "store/Database.h"
#include "web/OpenFrameWebview.h"
#include "web/WebCache.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>

#include <unistd.h>

using namespace AccountTest;
using namespace SettingsTest;

namespace {

const QString kCollectPath = QStringLiteral("/mp/collect");
const QString kStartupFailed = QStringLiteral("The startup setting could not be changed.");

// autoStartBlocked swaps this folder for a plain file; that blocks the entry only as long as
// entryPath() lies inside it.
QString autostartDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/autostart");
}

QString entryPath()
{
    return AutoStartEntry::entryPath(QCoreApplication::applicationFilePath());
}

// A failed QVERIFY leaves only this helper, not the test that called it, so the caller checks the
// row again before going on.
void deleteConfigRow(const QString &param)
{
    QSqlQuery query(Database::instance()->getConnection());
    query.prepare(QStringLiteral("delete from config where param = ?"));
    query.addBindValue(param);
    QVERIFY(query.exec());
}

// Opening for writing empties an existing file; resize then sets its length without writing any
// content. A folder that cannot be made shows up as a failed open.
bool writeFileOfSize(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.resize(size);
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls each test once per row of
// its _data function, with init and cleanup around every row.
class TestGeneralSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void autoStart_data();
    void autoStart();
    void autoStartBlocked();
    void chosenFolderBecomesLocation();
    void unwritableFolderRefused_data();
    void unwritableFolderRefused();
    void adultSwitch_data();
    void adultSwitch();
    void missingAdultRowBecomesShown();
    void cacheLineAndCleanedToast();
    void buttonWidthAndLanguage();
    void cacheLineJoinsInLanguage_data();
    void cacheLineJoinsInLanguage();

private:
    // Analytics events the server received under name.
    int sentEvents(const QString &name) const;
    void waitForAnalytics() const;

    TestServer m_server;
};

void TestGeneralSettings::initTestCase()
{
    setUp(m_server);
    m_server.setRoute(kCollectPath, TestServer::Route::json(QByteArray(), 204));
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setEndpoint(m_server.baseUrl());
    analytics->setCookieProbeUrl(QString());
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setApiSecret(QStringLiteral("test-secret"));
    analytics->setSendInterval(20);
    analytics->setEnabled(true);
}

void TestGeneralSettings::init()
{
    // Drain first, then clear. The other way round, an event still queued by the previous test
    // could arrive after the clear and be counted here.
    waitForAnalytics();
    m_server.clearLog();
}

void TestGeneralSettings::cleanup()
{
    // The installed lambdas capture locals of the test by reference; those are gone by now, so the
    // chooser must not be called again.
    FolderChooser::setChooser(nullptr);
    QFile::remove(entryPath());
    // Removes only the plain file that autoStartBlocked puts here. On a real folder QFile::remove
    // fails and changes nothing, so the other tests keep theirs.
    QFile::remove(autostartDir());
    Config::instance()->setAutoSysStartup(false);
}

// One post can carry several events, so this counts the entries in each body's events array rather
// than the posts. A body without that array adds nothing. Call waitForAnalytics() first, or events
// still on their way are missed.
int TestGeneralSettings::sentEvents(const QString &name) const
{
    int count = 0;
    for (const TestServer::Request &post : m_server.requests(kCollectPath)) {
        const QJsonArray events = bodyOf(post).value(QStringLiteral("events")).toArray();
        for (const QJsonValue &event : events) {
            if (event.toObject().value(QStringLiteral("name")).toString() == name)
                ++count;
        }
    }
    return count;
}

void TestGeneralSettings::waitForAnalytics() const
{
    QVERIFY(analyticsDrained());
}

// Each row clicks the box to the opposite of storedOn, because setChecked() with the present state
// emits nothing and the page would not react.
void TestGeneralSettings::autoStart_data()
{
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<bool>("entryBefore");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("entryAfter");
    QTest::addColumn<QString>("row");

    QTest::newRow("on") << false << false << true << true << "yes";
    QTest::newRow("off") << true << true << false << false << "";
    // Nothing to remove is no failure.
    QTest::newRow("off without an entry") << true << false << false << false << "";
}

void TestGeneralSettings::autoStart()
{
    QFETCH(bool, storedOn);
    QFETCH(bool, entryBefore);
    QFETCH(bool, click);
    QFETCH(bool, entryAfter);
    QFETCH(QString, row);

    Config::instance()->setAutoSysStartup(storedOn);
    if (entryBefore)
        QVERIFY(AutoStartEntry::write(QCoreApplication::applicationFilePath()));

    ToastWatcher toasts;
    GeneralSetting page;
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("autoStartup"));
    QCOMPARE(box->isChecked(), storedOn);
    QVERIFY(!page.isChanged());
    box->setChecked(click);

    QCOMPARE(QFile::exists(entryPath()), entryAfter);
    if (entryAfter) {
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The path is quoted so that one with spaces stays a single argument. The file is split
        // into lines and one of them has to equal this text in full.
        const QString exec = QStringLiteral("Exec=\"%1\" -m").arg(QCoreApplication::applicationFilePath());
        QVERIFY2(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).contains(exec), qPrintable(exec));
    }
    QCOMPARE(configRow(QStringLiteral("auto_sys_startup")), row);
    QCOMPARE(box->isChecked(), click);
    QVERIFY(!page.isChanged());
    // Gives a toast that is raised with a short delay time to appear before its absence is
    // checked.
    QVERIFY(runTimersDueWithin(50));
    QVERIFY(toasts.failure.isEmpty());
}

void TestGeneralSettings::autoStartBlocked()
{
    // A plain file where the folder belongs: the entry cannot be written,
    // whatever rights the test runs with.
    QVERIFY(QDir(autostartDir()).removeRecursively());
    QVERIFY(writeFileOfSize(autostartDir(), 1));
    Config::instance()->setAutoSysStartup(false);
    const QString rowBefore = configRow(QStringLiteral("auto_sys_startup"));

    ToastWatcher toasts;
    GeneralSetting page;
    page.show();
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("autoStartup"));
    QSignalSpy toggles(box, &QCheckBox::toggled);
    box->setChecked(true);

    QTRY_COMPARE(toasts.failure, QStringList{kStartupFailed});
    QVERIFY(!box->isChecked());
    // Only the click itself toggled the box; putting it back was silent.
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(configRow(QStringLiteral("auto_sys_startup")), rowBefore);
    QVERIFY(!page.isChanged());
    page.save();
    QCOMPARE(configRow(QStringLiteral("auto_sys_startup")), rowBefore);
}

// One chooser serves three clicks by reading answer through a reference: first unset, which stands
// for a cancelled dialog, then a new folder, then the same folder again.
void TestGeneralSettings::chosenFolderBecomesLocation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chosen = dir.path() + QStringLiteral("/a folder with a rather long name/My Videos");
    QVERIFY(QDir().mkpath(chosen));

    QString answer;
    QString askedStart;
    FolderChooser::setChooser([&](QWidget *, const QString &, const QString &start) {
        askedStart = start;
        return answer;
    });

    GeneralSetting page;
    auto *change = page.findChild<QPushButton *>(QStringLiteral("settingChangeLocation"));
    auto *shown = page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"));
    const QString before = StoragePath::instance()->currentLocationOrDefaultNative();
    QVERIFY(shown->text().endsWith(QStringLiteral("tst_general_settings")));

    // Cancelled: nothing changes.
    change->click();
    QCOMPARE(askedStart, before);
    QCOMPARE(StoragePath::instance()->currentLocationOrDefaultNative(), before);

    answer = chosen;
    change->click();
    // A long path is shortened in the middle, to what the line shows.
    QVERIFY(shown->text().endsWith(QStringLiteral("/My Videos")));
    QVERIFY(shown->text().contains(QChar(0x2026)));
    // 18 pixels of the label's maximum width have to stay free: with a maximum of 300 the text may
    // take 282.
    QVERIFY(textPixelWidth(shown->text(), shown->font()) <= shown->maximumWidth() - 18);
    QCOMPARE(StoragePath::instance()->currentLocationOrDefaultNative(), QDir::toNativeSeparators(chosen));
    QVERIFY(!page.isChanged());
    // Stored for the next start.
    const int id = Config::instance()->getConfigValue(QStringLiteral("CurLocationId")).toInt();
    QCOMPARE(Database::instance()->getLocationPath(id), chosen + QLatin1Char('/'));

    // The same folder again stores and sends nothing.
    change->click();
    QCOMPARE(askedStart, QDir::toNativeSeparators(chosen));
    waitForAnalytics();
    // Three clicks, one event: the cancelled one and the repeated one add none.
    QCOMPARE(sentEvents(QStringLiteral("set_chage_location_Setting")), 1);

    // A page built later shows the new folder.
    GeneralSetting next;
    QCOMPARE(next.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"))->text(), shown->text());
}

void TestGeneralSettings::unwritableFolderRefused_data()
{
    // Every folder chooser of the program goes through the same check.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("missing, can be made") << "missing" << false;
    QTest::newRow("below a plain file") << "below a file" << true;
    QTest::newRow("a plain file") << "file" << true;
    QTest::newRow("relative path") << "relative" << true;
    // Exists and takes no file, even for root.
    QTest::newRow("read-only place") << "proc" << true;
    QTest::newRow("no write permission") << "mode 0500" << true;
}

void TestGeneralSettings::unwritableFolderRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QVERIFY(writeFileOfSize(plain, 1));
    QString answer;
    if (kind == QLatin1String("missing")) {
        answer = dir.filePath(QStringLiteral("new/deeper"));
    } else if (kind == QLatin1String("below a file")) {
        answer = plain + QStringLiteral("/sub");
    } else if (kind == QLatin1String("file")) {
        answer = plain;
    } else if (kind == QLatin1String("relative")) {
        answer = QStringLiteral("relative/folder");
    } else if (kind == QLatin1String("proc")) {
        answer = QStringLiteral("/proc");
    } else {
        // Root passes permission checks, so the folder would be accepted; only this row is
        // skipped.
        if (geteuid() == 0)
            QSKIP("root writes whatever the mode says");
        answer = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(answer));
        // 0500: the owner can enter and list the folder but create nothing in it.
        QVERIFY(QFile::setPermissions(answer, QFile::ReadOwner | QFile::ExeOwner));
    }
    FolderChooser::setChooser([&](QWidget *, const QString &, const QString &) { return answer; });
    GeneralSetting page;
    auto *shown = page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"));
    const QString shownBefore = shown->text();
    const QString before = StoragePath::instance()->currentLocation(false);
    QStringList messages;
    // Installed before the click, because the message is modal and click() does not return until
    // it is closed.
    ModalAutoAnswer reply([&](QWidget *modal) {
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("msgLabel"))) {
            // The label holds HTML, where the quotes and the path may be escaped. Turned into
            // plain text, an escaped quote is a quote again and the path can be searched for
            // literally.
            QTextDocument shown;
            shown.setHtml(label->text());
            messages << shown.toPlainText();
        }
        modal->close();
    });

    page.findChild<QPushButton *>(QStringLiteral("settingChangeLocation"))->click();
    if (!refused) {
        QVERIFY(messages.isEmpty());
        QVERIFY(QFileInfo(answer).isDir());
        QCOMPARE(StoragePath::instance()->currentLocation(false), answer + QLatin1Char('/'));
        // Puts the old location back before the temporary directory is deleted, or later tests
        // would start from a folder that is gone.
        StoragePath::instance()->setGlobalLocation(before);
        return;
    }
    // A message names the folder; the previous folder stays.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QLatin1Char('"') + QDir::cleanPath(answer) + QLatin1Char('"')),
             qPrintable(messages.first()));
    QCOMPARE(StoragePath::instance()->currentLocation(false), before);
    QCOMPARE(shown->text(), shownBefore);
    QVERIFY(!page.isChanged());
    QVERIFY(!QFileInfo::exists(plain + QStringLiteral("/sub")));
}

void TestGeneralSettings::adultSwitch_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Corlimo") << "Corlimo" << true;
    QTest::newRow("Nimbrel") << "Nimbrel" << true;
    QTest::newRow("case differs") << "corlimo" << false;
    QTest::newRow("this brand") << "Velkora" << false;
}

// The box is the inverse of the setting: checked hides and stores 0, unchecked shows and stores 1.
void TestGeneralSettings::adultSwitch()
{
    QFETCH(QString, appName);
    QFETCH(bool, shown);

    // The app name is swapped only while the page is built and put back before the first check,
    // since a failed check returns at once and would leave it changed for other tests.
    const QJsonObject info = g_infoJson;
    g_infoJson.insert(QStringLiteral("appName"), appName);
    Config::instance()->setShowAdult(true);
    GeneralSetting page;
    g_infoJson = info;
    auto *box = page.findChild<QCheckBox *>(QStringLiteral("sdult_box"));
    // isHidden() asks for the explicit hide. The page itself is never shown, so isVisible() would
    // be false for every row.
    QCOMPARE(!box->isHidden(), shown);
    QVERIFY(!box->isChecked());
    if (!shown)
        return;

    QSignalSpy adultChanges(Config::instance(), &Config::sHideHomeAdultChange);
    box->setChecked(true);
    QCOMPARE(configRow(QStringLiteral("show_adult")), QStringLiteral("0"));
    box->setChecked(false);
    QCOMPARE(configRow(QStringLiteral("show_adult")), QStringLiteral("1"));
    QCOMPARE(adultChanges.count(), 2);
    // Only hiding is counted.
    waitForAnalytics();
    QCOMPARE(sentEvents(QStringLiteral("set_hide_adult")), 1);
}

void TestGeneralSettings::missingAdultRowBecomesShown()
{
    deleteConfigRow(QStringLiteral("show_adult"));
    QCOMPARE(configRow(QStringLiteral("show_adult")), QStringLiteral("<no row>"));
    const QJsonObject info = g_infoJson;
    g_infoJson.insert(QStringLiteral("appName"), QStringLiteral("Corlimo"));
    GeneralSetting page;
    g_infoJson = info;
    QCOMPARE(configRow(QStringLiteral("show_adult")), QStringLiteral("1"));
    QVERIFY(!page.findChild<QCheckBox *>(QStringLiteral("sdult_box"))->isChecked());
}

// Follows the cache line from first display through hovering and the clear-data dialog to the
// toast. Sizes use 1 MB = 1048576 bytes, and the toast shows the difference between the size
// before and after the dialog.
void TestGeneralSettings::cacheLineAndCleanedToast()
{
    const QString cacheFile = webCachePath() + QStringLiteral("/Cache_Data/data_1");
    // 13107200 / 1048576 = 12.5, shown as 12.50 MB. The figure only fits if the rest of the cache
    // folder is practically empty.
    QVERIFY(writeFileOfSize(cacheFile, 13107200));

    GeneralSetting page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *line = page.findChild<QLabel *>(QStringLiteral("claear_label"));
    QVERIFY(line->text().contains(QStringLiteral("12.50 MB of cache, ")));
    // Underlined at rest, plain under the pointer.
    QVERIFY(line->text().contains(QStringLiteral("<u>")));
    // The underline starts at the link's text: no underlined blank stands
    // after the comma, where Japanese and Chinese have none of their own.
    static const QRegularExpression link(QStringLiteral("<u>(?:<[^>]*>)*([^<]*)"));
    // The pattern skips tags that open right after the underline and captures the text up to the
    // next tag, so group 1 is what the user sees underlined first.
    const QRegularExpressionMatch underlined = link.match(line->text());
    QVERIFY(underlined.hasMatch());
    QVERIFY2(!underlined.captured(1).isEmpty() && !underlined.captured(1).at(0).isSpace(),
             qPrintable(line->text()));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(line, &enter);
    QVERIFY(!line->text().contains(QStringLiteral("<u>")));
    QVERIFY(line->text().contains(QStringLiteral("clear now>")));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(line, &leave);
    QVERIFY(line->text().contains(QStringLiteral("<u>")));

    // The clear-data dialog runs modally; while it is open 5 MiB go.
    bool dialogSeen = false;
    // The dialog's own event loop may hold up the click below, so a timer that keeps firing inside
    // that loop finds and closes the dialog. dialogSeen limits it to one pass.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<OpenFrameWebview *>(w);
            if (!dialog || !dialog->isVisible() || dialogSeen)
                continue;
            dialogSeen = true;
            // The file must shrink before the dialog closes, as the page measures again
            // afterwards: 13107200 - 5242880 = 7864320 bytes, or 7.50 MB.
            QFile::resize(cacheFile, 13107200 - 5 * 1048576);
            dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
        }
    });
    poll.start();

    ToastWatcher toasts;
    QTest::mouseClick(line, Qt::LeftButton);
    QTRY_VERIFY(dialogSeen);
    QTRY_COMPARE(toasts.success, QStringList{QStringLiteral("5.00 MB of cache cleaned.")});
    QTRY_VERIFY(line->text().contains(QStringLiteral("7.50 MB of cache, ")));
    // The dialog went when its run ended.
    QTRY_VERIFY(page.findChildren<OpenFrameWebview *>().isEmpty());
    bool anyLeft = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        anyLeft = anyLeft || qobject_cast<OpenFrameWebview *>(w);
    QVERIFY(!anyLeft);
    waitForAnalytics();
    QCOMPARE(sentEvents(QStringLiteral("set_clear_cache")), 1);
}

void TestGeneralSettings::buttonWidthAndLanguage()
{
    GeneralSetting page;
    page.resize(488, 486);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *change = page.findChild<QPushButton *>(QStringLiteral("settingChangeLocation"));
    QTRY_COMPARE(change->width(), 96);
    const QString location = page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"))->text();

    BracketTranslator translator;
    qApp->installTranslator(&translator);
    QTRY_COMPARE(page.findChild<QLabel *>(QStringLiteral("gen_title_label"))->text(),
                 QStringLiteral("[Download Location]"));
    QCOMPARE(change->text(), QStringLiteral("[Change]"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("settingDownloadLocation"))->text(), location);
    // The wider text fits at the next resize.
    page.resize(500, 486);
    const int textWidth = textPixelWidth(change->text(), change->font());
    // 96 is the least width, used while the text takes under 80 pixels; from 80 on it is the text
    // plus 30. A text of 79 gives 96, one of 80 gives 110.
    QTRY_COMPARE(change->width(), textWidth < 80 ? 96 : textWidth + 30);
    qApp->removeTranslator(&translator);
}

void TestGeneralSettings::cacheLineJoinsInLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("joined");
    QTest::newRow("en") << "en" << "MB of cache, ";
    QTest::newRow("de") << "de" << "MB Cache, ";
    // Full-width commas: an ASCII one between CJK words reads as a typo.
    QTest::newRow("ja") << "ja" << QStringLiteral("MB のキャッシュ、");
    QTest::newRow("zh-tw") << "zh-tw" << QStringLiteral("\uFF0C");
}

// The translator is in place before the page is built, so the line is composed in that language
// from the start. Its text is copied before the translator goes, because removal triggers another
// translation.
void TestGeneralSettings::cacheLineJoinsInLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, joined);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/%1.qm").arg(code)));
    qApp->installTranslator(&translator);
    GeneralSetting page;
    QTextDocument line;
    line.setHtml(page.findChild<QLabel *>(QStringLiteral("claear_label"))->text());
    qApp->removeTranslator(&translator);
    const QString text = line.toPlainText();
    QVERIFY2(text.contains(joined), qPrintable(text));
    // No ASCII comma may directly follow a character from U+3000 to U+9FFF, the range with kana
    // and the common ideographs. Rows in Latin script pass this without effort.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9FFF}],"))), qPrintable(text));
}

// The class carries Q_OBJECT inside a .cpp file, so moc's output has to be included below it.
QTEST_MAIN(TestGeneralSettings)
#include "tst_general_settings.moc"
