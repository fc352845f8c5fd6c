/*
 * Checks a download settings page against the stored rows behind it: a test puts values into rows,
 * builds the page, works its widgets and reads the rows back. Depending on the test, analytics
 * events, the engine's task limit or the save location are compared as well. The page fills its
 * quality selector only some time after construction, so most tests get it from a helper that
 * waits for this. Rows, configuration, engine and server log outlive a single test, so a test has
 * to set up or put back what it relies on.
 */
#include "tests/settings/SettingsTestSupport.h"

#include "app/AppConfig.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "engine/Zarovudoridera.h"
#include "settings/DownloadSetting.h"
#include "settings/FolderChooser.h"
#include "store/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using namespace SettingsTest;

namespace {

const QString kFormat = QStringLiteral("settings_download_format");
const QString kQuality = QStringLiteral("settings_download_quality");
const QString kTasks = QStringLiteral("settings_max_download_tasks");
const QString kBrandTip = QStringLiteral("High intensity might increase overall download performance but it may also "
                                         "lead to temporary IP address ban by YouTube.");
const QString kFormTip =
    QStringLiteral("For YouTube download: High intensity can improve speed but may lead to a temporary IP block.");

// Returns null when the page has no combo box of that object name, and the callers use the result
// unchecked, so a renamed widget crashes the test instead of failing it.
QComboBox *combo(QWidget &page, const char *name)
{
    return page.findChild<QComboBox *>(QLatin1String(name));
}

QStringList entries(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The page after its reload, when the quality selector has been filled.
std::unique_ptr<DownloadSetting> loadedPage()
{
    auto page = std::make_unique<DownloadSetting>(nullptr);
    // qWaitFor keeps the event loop running, which lets the delayed reload happen. After 5000 ms
    // there is only a warning, because QVERIFY cannot be used in a function that returns a value;
    // the caller's own comparisons then have to fail.
    if (!QTest::qWaitFor([&] { return combo(*page, "settingQuality")->count() > 0; }, 5000))
        qWarning("the page did not reload");
    return page;
}

// Gives "Best Quality" a translation that would break JSON text.
class QuoteTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (QLatin1String(context) == QLatin1String("DownloadSetting")
            && QLatin1String(sourceText) == QLatin1String("Best Quality"))
            return QStringLiteral("Beste \"Qualit\u00e4t\" \\ 8K+");
        // A null string tells Qt that this translator has no entry, so every other text stays as
        // it would be without it.
        return QString();
    }
    // No translation file is loaded, so the base class would report itself empty and
    // installTranslator would return false, failing the QVERIFY around it.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestDownloadSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void storedPresetAfterReload_data();
    void storedPresetAfterReload();
    void formatChoiceWritesAtOnce();
    void taskCount_data();
    void taskCount();
    void skipBoxWritesOnce();
    void languageChoices();
    void brandHidesLanguages_data();
    void brandHidesLanguages();
    void bestQualityTranslationWithQuote();
    void lyricsFolderChoice_data();
    void lyricsFolderChoice();

private:
    // Shared by all tests in the class, so its log has to be emptied between them for event counts
    // to start at zero.
    TestServer m_server;
};

void TestDownloadSettings::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(startAnalytics(m_server));
}

void TestDownloadSettings::init()
{
    // Runs before each test and again before each data row. Only these three rows are reset; tests
    // that use the skip or language rows set them themselves.
    setRow(kFormat, QStringLiteral("mp4"));
    setRow(kQuality, QStringLiteral("720"));
    setRow(kTasks, QStringLiteral("2"));
    // Draining has to come before clearing, or a late event from the previous test could land in
    // the fresh log and spoil an exact count.
    QVERIFY(analyticsDrained());
    m_server.clearLog();
}

void TestDownloadSettings::storedPresetAfterReload_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("formatShown");
    QTest::addColumn<QString>("qualityShown");
    QTest::addColumn<QString>("written");
    // 1080 is not among the MP3 qualities, so the page falls back to the first entry, 320k, and
    // saving stores 320.
    QTest::newRow("mp3 with a video quality") << "mp3" << "1080" << "MP3" << "320k" << "320";
    QTest::newRow("mp4 720") << "mp4" << "720" << "MP4" << "720p (HD)" << "720";
    QTest::newRow("mp3 without quality") << "mp3" << "" << "MP3" << "320k" << "320";
    // A format the page does not offer is shown as MP4, while the row itself still holds webm
    // after loading.
    QTest::newRow("unknown format") << "webm" << "" << "MP4" << "Best Quality" << "8640";
}

void TestDownloadSettings::storedPresetAfterReload()
{
    QFETCH(QString, format);
    QFETCH(QString, quality);
    QFETCH(QString, formatShown);
    QFETCH(QString, qualityShown);
    QFETCH(QString, written);
    setRow(kFormat, format);
    setRow(kQuality, quality);

    // Built directly instead of through loadedPage(), because the state before the reload is part
    // of what is checked.
    DownloadSetting page(nullptr);
    // Before the reload only the format selector is filled.
    QCOMPARE(entries(combo(page, "settingFormat")), (QStringList{QStringLiteral("MP4"), QStringLiteral("MP3")}));
    QCOMPARE(combo(page, "settingQuality")->count(), 0);
    QTRY_VERIFY(combo(page, "settingQuality")->count() > 0);
    QCOMPARE(combo(page, "settingFormat")->currentText(), formatShown);
    QCOMPARE(combo(page, "settingQuality")->currentText(), qualityShown);
    // Loading must not write the format back, even where the selector shows a different one.
    QCOMPARE(row(kFormat), format);

    page.save();
    QCOMPARE(row(kQuality), written);
    QVERIFY(!page.isChanged());
    // The count covers loading and saving together. It is one even for the row whose stored
    // quality is already 720, so an unchanged value still sends its event.
    QCOMPARE(eventCount(m_server, QStringLiteral("set_dl_preset")), 1);
}

void TestDownloadSettings::formatChoiceWritesAtOnce()
{
    auto page = loadedPage();
    QComboBox *format = combo(*page, "settingFormat");
    QComboBox *quality = combo(*page, "settingQuality");
    // A freshly loaded page counts as changed before anything is touched; the flag is expected to
    // clear once a choice has been written.
    QVERIFY(page->isChanged());

    // Index 1 is MP3. The change is handled within this call, so the new rows and the refilled
    // quality list can be read without waiting: 720 is not in that list, so 320 is selected and
    // stored.
    format->setCurrentIndex(1);
    QCOMPARE(row(kFormat), QStringLiteral("mp3"));
    QCOMPARE(entries(quality), (QStringList{QStringLiteral("320k"), QStringLiteral("192k"), QStringLiteral("128k")}));
    QCOMPARE(quality->currentText(), QStringLiteral("320k"));
    QCOMPARE(row(kQuality), QStringLiteral("320"));

    quality->setCurrentIndex(2);
    QCOMPARE(row(kQuality), QStringLiteral("128"));

    // Back to MP4: 128 is no video quality, so the best one is taken.
    format->setCurrentIndex(0);
    QCOMPARE(row(kFormat), QStringLiteral("mp4"));
    QCOMPARE(quality->currentText(), QStringLiteral("Best Quality"));
    QCOMPARE(row(kQuality), QStringLiteral("8640"));
    QVERIFY(!page->isChanged());
    // One event for each quality written.
    QCOMPARE(eventCount(m_server, QStringLiteral("set_dl_preset")), 4);
}

void TestDownloadSettings::taskCount_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("not a number") << "abc";
    QTest::newRow("above six") << "7";
    QTest::newRow("zero") << "0";
}

void TestDownloadSettings::taskCount()
{
    QFETCH(QString, stored);
    setRow(kTasks, stored);
    // Each data row ends with a limit of 3 on the shared engine. Starting from 1 lets the check
    // after save() show that an unusable stored value did not alter the limit.
    Zarovudoridera::instance()->setDownloadTask(1);

    auto page = loadedPage();
    QComboBox *tasks = combo(*page, "settingMaxDownloadTasks");
    QCOMPARE(tasks->count(), 6);
    QCOMPARE(tasks->currentText(), QStringLiteral("1 Task"));
    page->save();
    // Saving keeps a stored value outside 1 to 6 as it is; only a choice in the selector replaces
    // it.
    QCOMPARE(row(kTasks), stored);
    QCOMPARE(Zarovudoridera::instance()->downloadTaskLimit(), 1);

    tasks->setCurrentIndex(tasks->findText(QStringLiteral("3 Tasks")));
    QCOMPARE(row(kTasks), QStringLiteral("3"));
    QCOMPARE(Zarovudoridera::instance()->downloadTaskLimit(), 3);
}

void TestDownloadSettings::skipBoxWritesOnce()
{
    setRow(QStringLiteral("skip_downloaded_new"), QString());
    auto page = loadedPage();
    QCheckBox *skip = page->findChild<QCheckBox *>(QStringLiteral("skip_box"));
    QVERIFY(skip->isChecked());
    // The spy is attached after loading, so only writes from here on are counted.
    QSignalSpy writes(Config::instance(), &Config::sSkipDownloadChange);
    skip->click();
    QCOMPARE(writes.count(), 1);
    QCOMPARE(row(QStringLiteral("skip_downloaded_new")), QStringLiteral("noSkip"));
    QVERIFY(!skip->isChecked());

    // A write from elsewhere shows on the page without being written back.
    Config::instance()->setSkipDownloadedNew(true);
    // One write from the click and one from the call above. A third would mean that the page
    // answered the change by writing it back.
    QCOMPARE(writes.count(), 2);
    QVERIFY(skip->isChecked());
}

void TestDownloadSettings::languageChoices()
{
    const QString unknown = QStringLiteral("xx-unknown");
    setRow(QStringLiteral("settings_subtitle_language"), unknown);
    setRow(QStringLiteral("settings_audiotrack_language"), QStringLiteral("de"));
    auto page = loadedPage();
    QComboBox *subtitles = combo(*page, "settingSubtitlesLang");
    QComboBox *audio = combo(*page, "settingAudioTrackLang");
    QCOMPARE(subtitles->count(), 185);
    QCOMPARE(audio->count(), 185);

    // A code that no row carries leaves the selector and the row alone.
    QCOMPARE(subtitles->currentText(), QStringLiteral("None"));
    page->save();
    QCOMPARE(row(QStringLiteral("settings_subtitle_language")), unknown);
    QCOMPARE(audio->currentText(), QStringLiteral("German"));

    // The table's index is used directly as the selector's index, so this relies on both having
    // the same order.
    subtitles->setCurrentIndex(subtitleLanguages.indexOfCode(QStringLiteral("fr")));
    QCOMPARE(row(QStringLiteral("settings_subtitle_language")), QStringLiteral("fr"));

    // The audio track is written at once and takes no part in isChanged.
    QVERIFY(!page->isChanged());
    audio->setCurrentIndex(audioTrackLanguages.indexOfCode(QStringLiteral("es")));
    QCOMPARE(row(QStringLiteral("settings_audiotrack_language")), QStringLiteral("es"));
    QVERIFY(!page->isChanged());
}

void TestDownloadSettings::brandHidesLanguages_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("Wexalo") << "Wexalo" << true;
    QTest::newRow("Nimbrel") << "Nimbrel" << true;
    // Read while the table is built, before the test body replaces the name in the shared
    // configuration.
    QTest::newRow("this build's brand") << g_infoJson.value(QStringLiteral("appName")).toString() << false;
}

void TestDownloadSettings::brandHidesLanguages()
{
    QFETCH(QString, brand);
    QFETCH(bool, hidden);
    const QJsonObject original = g_infoJson;
    g_infoJson.insert(QStringLiteral("appName"), brand);
    DownloadSetting page(nullptr);
    // Put back before the first comparison, since a failing QCOMPARE leaves the function at once
    // and would pass the changed brand on to later tests. It also means the page has to read the
    // brand during construction.
    g_infoJson = original;

    // The page is never shown, so isVisible() would be false for every child; isHidden() tells
    // whether this widget itself was hidden.
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("widget_12"))->isHidden(), hidden);
    QLabel *tip = page.findChild<QLabel *>(QStringLiteral("tip_label"));
    QCOMPARE(tip->text(), hidden ? kBrandTip : kFormTip);

    // A language change puts the form's text back.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the event can live on the stack and the label can
    // be checked right away.
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(tip->text(), kFormTip);
}

void TestDownloadSettings::bestQualityTranslationWithQuote()
{
    QuoteTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    auto page = loadedPage();
    // The selector entries were filled during loading and keep their translated text after the
    // translator is gone.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(entries(combo(*page, "settingFormat")), (QStringList{QStringLiteral("MP4"), QStringLiteral("MP3")}));
    QComboBox *quality = combo(*page, "settingQuality");
    // Put into JSON unescaped, the quote after "Beste " would end the string early. Nine entries
    // and the stored 720 still selected show that the rest of the list survived.
    QCOMPARE(quality->count(), 9);
    QCOMPARE(quality->itemText(0), QStringLiteral("Beste \"Qualit\u00e4t\" \\ 8K+"));
    QCOMPARE(quality->currentText(), QStringLiteral("720p (HD)"));
}

void TestDownloadSettings::lyricsFolderChoice_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("folder chosen") << false;
    QTest::newRow("cancelled") << true;
}

void TestDownloadSettings::lyricsFolderChoice()
{
    QFETCH(bool, cancelled);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Adds 116 characters to the temporary path, so that the text is too long for the edit field
    // and has to be shortened.
    const QString folder = dir.path() + QStringLiteral("/a rather long folder name for the lyrics of many songs/")
                           + QString(60, QLatin1Char('x'));
    QVERIFY(QDir().mkpath(folder));
    const QString before = StoragePath::instance()->currentLocation(false);
    QString caption;
    FolderChooser::setChooser([&](QWidget *, const QString &c, const QString &) {
        caption = c;
        return cancelled ? QString() : folder;
    });
    auto page = loadedPage();
    QLineEdit *edit = page->findChild<QLineEdit *>(QStringLiteral("downloadEdit"));
    page->onChangeLocationBtnClicked();
    // Removed ahead of the first comparison, because a failed one returns early and would leave a
    // chooser that points to dead variables.
    FolderChooser::setChooser(nullptr);

    QCOMPARE(caption, QStringLiteral("Select Save Location"));
    if (cancelled) {
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(StoragePath::instance()->currentLocation(false), before);
        return;
    }
    const QString native = QDir::toNativeSeparators(folder);
    QCOMPARE(edit->text(), elideTextMiddle(native, edit->font(), 380));
    QVERIFY(edit->text().contains(QChar(0x2026)));
    // The field shows native separators and a shortened text, but the stored location is the full
    // path with forward slashes and one slash added at the end.
    QCOMPARE(StoragePath::instance()->currentLocation(false), folder + QLatin1Char('/'));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below it.
QTEST_MAIN(TestDownloadSettings)
#include "tst_download_settings.moc"
