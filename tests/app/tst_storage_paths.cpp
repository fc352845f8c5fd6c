/*
 * Checks the file layout, the language file and the save folder that StoragePath manages, mostly
 * against literal values written out here. The tests share the StoragePath and Database instances,
 * so the current folder and the stored rows carry over from one test to the next. initTestCase
 * opens the store before the others run, and folders made for a test lie under one temporary
 * directory with names of their own. A change of folder is announced by a delayed signal, so a
 * test that counts announcements first lets the pending ones run out.
 */
#include "tests/support/TimerTurns.h"

#include "app/InterfaceLanguage.h"
#include "app/StoragePath.h"
#include "platform/os/DesktopActions.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

// Takes the place of the desktop while a test runs: a request to open a folder is noted in a list,
// in call order, and no file manager window appears.
class RecordingActions : public DesktopActions
{
public:
    void openFolder(const QString &folder) override { opened << folder; }
    QStringList opened;
};

} // namespace

class tst_StoragePaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout();
    void snapshotName();
    void languageFile_data();
    void languageFile();
    void languageWriteAndRead();
    void everyStoredNameOfEveryLanguage_data();
    void everyStoredNameOfEveryLanguage();
    void noLanguageWithoutAStoredNameRow();
    void globalLocationNormalises_data();
    void globalLocationNormalises();
    void addLocationAlwaysInserts();
    void announcedAfterDelay();
    void fallsBackToStorage();
    void locationPath();
    void nativeAccessors();
    void openFolderOpensCurrent();
    void restoredAcrossRestart();

private:
    // Earlier changes still have their announcement pending.
    static void drainAnnouncements() { QVERIFY(runTimersDueWithin(700)); }
    void writeLanguageFile(const QByteArray &bytes);
    // Deleted with its contents when the test object is destroyed, so folders made under it need
    // no cleanup.
    QTemporaryDir m_dir;
    // Borrowed from StoragePath::instance() in initTestCase and not deleted here.
    StoragePath *m_storage = nullptr;
};

// Qt Test runs this slot before the others and skips them if a check here fails, so they may use
// m_storage and the open store without checking again.
void tst_StoragePaths::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_storage = StoragePath::instance();
    // Opens the store, which sets the default save folder as current.
    QVERIFY(Database::instance());
}

// The folder names are spelled out because they are where existing data lies: a changed name would
// make the application look past files it has already written. Folder paths end in a slash, which
// lets callers append a file name directly.
void tst_StoragePaths::layout()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/');
    QCOMPARE(StoragePath::dataPath(), data);
    QCOMPARE(StoragePath::storagePath(), data + QStringLiteral("storage/"));
    QVERIFY(QFileInfo(StoragePath::storagePath()).isDir());
    QCOMPARE(StoragePath::databasePath(), data + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/.link.db"));
    // The file exists because initTestCase has already opened the store.
    QVERIFY(QFileInfo::exists(StoragePath::databasePath()));
    QCOMPARE(StoragePath::downloadingPath(), data + QStringLiteral(".10c5d0172/5a869/58bb80/downloading/"));
    QVERIFY(QFileInfo(StoragePath::downloadingPath()).isDir());
    QCOMPARE(StoragePath::currentMusicPath(), data + QStringLiteral("storage/curnMusic.data"));
    QCOMPARE(StoragePath::webCookiesPath(), data + QStringLiteral("QtWebEngine/Default/Cookies"));
    QCOMPARE(StoragePath::searchHistoryPath(), data + QStringLiteral(".link/results/history.txt"));
    QCOMPARE(StoragePath::logsPath(), data + QStringLiteral("logs/"));
    QCOMPARE(StoragePath::defaultSavePath(),
             QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
                 + QCoreApplication::applicationName() + QLatin1Char('/'));
    QCOMPARE(StoragePath::legacyPackageJsonPath(), QDir::homePath() + QStringLiteral("/.brantoli/package.json"));
    // Compared as a local path taken from the URL, so characters that a URL encodes, such as a
    // space in the application folder, do not affect the result.
    const QUrl player(StoragePath::playerPageUrl());
    QVERIFY(player.isLocalFile());
    QCOMPARE(player.toLocalFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/player/"));
}

// The file name is derived from the address alone: the same address gives the same path again,
// which is how a stored snapshot can be found later, and a different address gives another path.
void tst_StoragePaths::snapshotName()
{
    const QString first = StoragePath::snapshotPath(QStringLiteral("https://example.invalid/a.jpg"));
    QCOMPARE(StoragePath::snapshotPath(QStringLiteral("https://example.invalid/a.jpg")), first);
    // The path is compared as text, with its ".." left in. It leads out of storage/ to the hidden
    // folder beside it.
    QVERIFY(first.startsWith(StoragePath::storagePath() + QStringLiteral("../.10c5d0172/5a869/58bb80/snapshot/")));
    // The name is 32 lowercase hex digits, and the ending is .png even though the address given
    // ends in .jpg.
    QVERIFY(QRegularExpression(QStringLiteral("/[0-9a-f]{32}\\.png$")).match(first).hasMatch());
    // The folder must exist once the path has been handed out, so that a caller can write the file
    // straight away. The file itself need not exist.
    QVERIFY(QFileInfo(QFileInfo(first).absolutePath()).isDir());
    QVERIFY(StoragePath::snapshotPath(QStringLiteral("other")) != first);
}

// Replaces the whole file with exactly these bytes. Without the Text flag no line ending is
// converted, so a CR LF in a test row arrives unchanged on every platform. The file is closed on
// return, before the caller reads it back.
void tst_StoragePaths::writeLanguageFile(const QByteArray &bytes)
{
    QFile file(StoragePath::storagePath() + QStringLiteral(".lan"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// "saved" is what savedLanguage() must return and "language" what language() must return for an
// empty argument.
void tst_StoragePaths::languageFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("language");
    // The one row here where the two readers differ: without a file the language is "en", while
    // the saved code is empty. An empty file counts as a choice of English and gives an empty
    // string from both.
    QTest::newRow("missing") << QByteArray() << false << "" << "en";
    QTest::newRow("empty is English") << QByteArray() << true << "" << "";
    QTest::newRow("code") << QByteArray("it") << true << "it" << "it";
    // Reading stops at the line end, so "de\r\nrest" gives "de" with no stray carriage return.
    QTest::newRow("CR LF") << QByteArray("de\r\nrest") << true << "de" << "de";
    QTest::newRow("legacy German") << QByteArray("German") << true << "de" << "de";
    QTest::newRow("legacy English") << QByteArray("English") << true << "" << "";
    QTest::newRow("legacy CN-Chinese") << QByteArray("CN-Chinese") << true << "zh-cn" << "zh-cn";
    // Stored names that differ from the languages' analytics values.
    QTest::newRow("legacy Swedish") << QByteArray("Swedish") << true << "sv" << "sv";
    QTest::newRow("legacy Netherlands") << QByteArray("Netherlands") << true << "nl" << "nl";
    QTest::newRow("analytics value") << QByteArray("Swiss") << true << "" << "";
    // Only the interface's codes are read back: the code goes into request
    // addresses.
    QTest::newRow("legacy names are exact") << QByteArray("german") << true << "" << "";
    QTest::newRow("query text") << QByteArray("de&x=1") << true << "" << "";
}

void tst_StoragePaths::languageFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, saved);
    QFETCH(QString, language);
    // The row before may have left a file behind, and the "missing" row needs there to be none.
    QFile::remove(StoragePath::storagePath() + QStringLiteral(".lan"));
    if (exists)
        writeLanguageFile(content);
    // Asked first, while the file still holds just what the row put there.
    QCOMPARE(StoragePath::savedLanguage(), saved);
    QCOMPARE(StoragePath::language(QString()), language);
}

// A known code passed to language() is stored and returned; an empty argument reads back what is
// stored.
void tst_StoragePaths::languageWriteAndRead()
{
    const QString file = StoragePath::storagePath() + QStringLiteral(".lan");
    QCOMPARE(StoragePath::language(QStringLiteral("ja")), QStringLiteral("ja"));
    QCOMPARE(StoragePath::savedLanguage(), QStringLiteral("ja"));
    QCOMPARE(StoragePath::language(QStringLiteral("en")), QStringLiteral("en"));
    // English is stored as an empty file: the call returns "en", but later reads give an empty
    // string. The file must still exist, since a missing one would read as "en".
    QCOMPARE(QFileInfo(file).size(), qint64(0));
    QCOMPARE(StoragePath::savedLanguage(), QString());
    QCOMPARE(StoragePath::language(QString()), QString());
    // Any other text is not stored.
    QCOMPARE(StoragePath::language(QStringLiteral("ja")), QStringLiteral("ja"));
    // The refused text gives an empty result and leaves the "ja" stored just before in place.
    QCOMPARE(StoragePath::language(QStringLiteral("de&x=1")), QString());
    QCOMPARE(StoragePath::savedLanguage(), QStringLiteral("ja"));
}

namespace {

// What the language file may hold for each language, and the code it reads
// as: the name a build before the codes wrote, and the code itself. Written
// out, not taken from the language table, so that a changed entry fails.
struct StoredName
{
    const char *stored;
    const char *code;
};

const StoredName kStoredNames[] = {
    {"English", "en"},    {"Italian", "it"},     {"German", "de"},       {"French", "fr"},
    {"Portuguese", "pt"}, {"Polish", "pl"},      {"Swedish", "sv"},      {"Netherlands", "nl"},
    {"Spanish", "es"},    {"Japanese", "ja"},    {"Korean", "ko"},       {"CN-Chinese", "zh-cn"},
    {"TC-Chinese", "zh-tw"},
};

// Codes as they may stand in the file themselves. Here "en" reads back as "en", unlike the old
// name "English", which reads as empty.
const char *const kCodes[] = {"en", "it", "de", "fr", "pt", "pl", "sv", "nl", "es", "ja", "ko", "zh-cn", "zh-tw"};

} // namespace

// Makes 26 rows, 13 old names and 13 codes. The row names do not clash because no old name equals
// a code.
void tst_StoragePaths::everyStoredNameOfEveryLanguage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("read");
    // English's old name reads as the empty code, as the empty file that
    // stores English now does; a code reads as itself.
    for (const StoredName &name : kStoredNames) {
        QTest::newRow(name.stored) << QByteArray(name.stored)
                                   << (qstrcmp(name.code, "en") == 0 ? QString() : QString::fromLatin1(name.code));
    }
    for (const char *code : kCodes)
        QTest::newRow(code) << QByteArray(code) << QString::fromLatin1(code);
}

// No removal is needed between rows, as writing truncates the file. Both readers must agree
// because the file is there each time.
void tst_StoragePaths::everyStoredNameOfEveryLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, read);
    writeLanguageFile(content);
    QCOMPARE(StoragePath::savedLanguage(), read);
    QCOMPARE(StoragePath::language(QString()), read);
}

// Equal counts together with a match for each language keep the old names in step with the table.
// For the plain codes just the count is compared, so a replaced code has to be changed there by
// hand.
void tst_StoragePaths::noLanguageWithoutAStoredNameRow()
{
    // A language added to the table needs its rows above.
    QCOMPARE(int(std::size(InterfaceLanguages::kAll)), int(std::size(kStoredNames)));
    QCOMPARE(int(std::size(InterfaceLanguages::kAll)), int(std::size(kCodes)));
    for (const InterfaceLanguage &language : InterfaceLanguages::kAll) {
        // Matched by code, so the order of the two lists does not matter.
        const auto row = std::find_if(std::begin(kStoredNames), std::end(kStoredNames),
                                      [&language](const StoredName &name) { return qstrcmp(name.code, language.code) == 0; });
        // Returns from the test on failure, so the end iterator is not dereferenced in the next
        // line.
        QVERIFY2(row != std::end(kStoredNames), language.code);
        QCOMPARE(language.storedName, row->stored);
    }
}

void tst_StoragePaths::globalLocationNormalises_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("plain") << "music";
    QTest::newRow("trailing slash") << "music/";
    // One backslash after escaping. It must count as a separator on every platform, not as part of
    // the folder name.
    QTest::newRow("backslashes") << "music\\";
}

// setGlobalLocation() does several things in one call: it brings the path to forward slashes with
// one at the end, makes it current, stores its id and emits the change before returning.
void tst_StoragePaths::globalLocationNormalises()
{
    QFETCH(QString, input);
    // The same for all three rows, so the second and third find the location already stored and
    // must reuse its id.
    const QString expected = m_dir.path() + QStringLiteral("/music/");
    QSignalSpy changed(m_storage, &StoragePath::sGlobalLocationChange);
    const int id = m_storage->setGlobalLocation(m_dir.path() + QLatin1Char('/') + input);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), expected);
    QCOMPARE(m_storage->currentLocation(false), expected);
    // An empty path asks for the id of the current folder.
    QCOMPARE(m_storage->locationId(QString()), id);
    QCOMPARE(m_storage->locationId(expected), id);
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("CurLocationId")), QString::number(id));
    // Every spelling lands on one row.
    QCOMPARE(Database::instance()->librarysCount(
                 QStringLiteral("SELECT count(*) AS count FROM location WHERE path = ?"), {expected}),
             1);
}

// Unlike setGlobalLocation(), addLocation() does not look for an existing row: the same folder
// added twice gets two ids, the second higher. A caller that wants one row must ask locationId()
// first, which gives -1 for an unknown path.
void tst_StoragePaths::addLocationAlwaysInserts()
{
    const QString folder = m_dir.path() + QStringLiteral("/twice/");
    const int first = m_storage->addLocation(folder);
    const int second = m_storage->addLocation(folder);
    QVERIFY(first > 0);
    QVERIFY(second > first);
    QCOMPARE(m_storage->locationId(m_dir.path() + QStringLiteral("/nowhere/")), -1);
}

// The folder is created during the call, but the signal waits for a timer, so it cannot arrive
// before the event loop runs.
void tst_StoragePaths::announcedAfterDelay()
{
    drainAnnouncements();
    const QString folder = m_dir.path() + QStringLiteral("/announced/");
    QSignalSpy used(m_storage, &StoragePath::sUseLocation);
    QElapsedTimer timer;
    // Started before the call, so the measured time cannot come out shorter than the real delay.
    timer.start();
    m_storage->setCurrentLocation(7, folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(used.count(), 0);
    QTRY_COMPARE(used.count(), 1);
    QVERIFY(timer.elapsed() >= 450);
    QCOMPARE(used.first().at(0).toInt(), 7);
    QCOMPARE(used.first().at(1).toString(), folder);
    // Keeps timers running a little longer, so that a second announcement of the same change would
    // be counted.
    QVERIFY(runTimersDueWithin(200));
    QCOMPARE(used.count(), 1);
}

// When the folder cannot be made, the storage folder takes its place everywhere: in the current
// location, the stored id and the music, video and subtitle folders. The id passed in, 42, is
// dropped for that of the storage folder's own row.
void tst_StoragePaths::fallsBackToStorage()
{
    // A folder below a plain file can never be made.
    const QString blocker = m_dir.path() + QStringLiteral("/blocker");
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    drainAnnouncements();
    QSignalSpy used(m_storage, &StoragePath::sUseLocation);
    m_storage->setCurrentLocation(42, blocker + QStringLiteral("/music/"));

    const QString storage = StoragePath::storagePath();
    // Checked without running the event loop: the replacement is announced during the call itself,
    // so listeners do not go on using the folder that failed.
    QCOMPARE(used.count(), 1);
    QCOMPARE(used.first().at(1).toString(), storage);
    const int id = used.first().at(0).toInt();
    QCOMPARE(m_storage->locationId(QString()), id);
    QCOMPARE(m_storage->currentLocation(false), storage);
    QCOMPARE(Database::instance()->getConfigValue(QStringLiteral("CurLocationId")), QString::number(id));
    QCOMPARE(Database::instance()->getLocationPath(id), storage);
    QCOMPARE(m_storage->musicLocation(), storage);
    QCOMPARE(m_storage->videoLocation(), storage);
    QCOMPARE(m_storage->subtitleLocation(), storage);
    // Announced once more after the delay.
    QTRY_COMPARE(used.count(), 2);
    QCOMPARE(used.last().at(1).toString(), storage);
}

void tst_StoragePaths::locationPath()
{
    const QString folder = m_dir.path() + QStringLiteral("/noslash");
    // Inserted through the database directly, so the row keeps its path without a slash and the
    // slash must be added on reading.
    const int id = Database::instance()->insertLocation(folder);
    QCOMPARE(m_storage->locationPath(id), folder + QLatin1Char('/'));
    // Gives the fallback a known value: an id without a row, 99999 below, resolves to the current
    // folder.
    m_storage->setCurrentLocation(3, m_dir.path() + QStringLiteral("/current/"));
    QCOMPARE(m_storage->locationPath(99999), m_dir.path() + QStringLiteral("/current/"));
}

// The native forms use the platform's separators and drop the final slash, so ".../native/X/"
// becomes "...\native\X" on Windows.
void tst_StoragePaths::nativeAccessors()
{
    const QString folder = m_dir.path() + QStringLiteral("/native/X/");
    m_storage->setCurrentLocation(5, folder);
    QCOMPARE(m_storage->currentLocationNative(), QDir::toNativeSeparators(m_dir.path() + QStringLiteral("/native/X")));
    QVERIFY(QDir(folder).removeRecursively());
    // Without creating, a missing folder gives the default save folder,
    // which the native form then creates.
    const QString fallback = StoragePath::defaultSavePath();
    // Removed beforehand, so that finding it afterwards shows the call below created it.
    QDir(fallback).removeRecursively();
    QCOMPARE(m_storage->currentLocationOrDefaultNative(), QDir::toNativeSeparators(fallback.chopped(1)));
    QVERIFY(QFileInfo(fallback).isDir());
    // The fallback must not bring the missing current folder back.
    QVERIFY(!QFileInfo::exists(folder));
}

// Each of the five type values must open the same current folder. Paths are cleaned before
// comparing, so a final slash makes no difference.
void tst_StoragePaths::openFolderOpensCurrent()
{
    const QString folder = m_dir.path() + QStringLiteral("/open/");
    m_storage->setCurrentLocation(6, folder);
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
    for (int type : {1, 2, 4, 8, 16})
        m_storage->openFolder(type);
    // Reset before the checks, because a failing check returns at once and would leave the
    // instance pointing at a destroyed local object.
    DesktopActions::setInstance(nullptr);
    QCOMPARE(actions.opened.size(), 5);
    for (const QString &opened : qAsConst(actions.opened))
        QCOMPARE(QDir::cleanPath(opened), QDir::cleanPath(folder));
}

void tst_StoragePaths::restoredAcrossRestart()
{
    // A fresh store object on the same file restores the folder last chosen.
    const QString folder = m_dir.path() + QStringLiteral("/kept/");
    const int id = m_storage->setGlobalLocation(folder);
    // Moves the current folder away without replacing the stored choice, so the checks below can
    // pass only if the second store's init() brings the folder back.
    m_storage->setCurrentLocation(1, StoragePath::defaultSavePath());
    Database again;
    QVERIFY(again.init(StoragePath::databasePath()));
    QCOMPARE(m_storage->locationId(QString()), id);
    QCOMPARE(m_storage->currentLocation(false), folder);
}

// Runs on QCoreApplication: no display is needed, and the event loop still drives the delayed
// signals.
QTEST_GUILESS_MAIN(tst_StoragePaths)
#include "tst_storage_paths.moc"
