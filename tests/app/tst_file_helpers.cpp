#include "app/FileHelpers.h"
#include "platform/os/DesktopActions.h"
#include "tests/support/RecordingActions.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <QScopeGuard>

namespace {

// Keeps the desktop's showFile, records the rest.
class RecordingShowFile : public RecordingActions
{
public:
    // Takes the request itself, so the path lands in shown and the fall-back to opening the folder
    // is not needed.
    void showFile(const QString &filePath) override { shown << filePath; }
    QStringList shown;
};

// A 1x1 GIF.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// True only if the file could be opened and took every byte. An existing file is overwritten, and
// the content is on disk for the next reader because the local QFile closes on return.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void existenceAndCreation();
    void ensureDirOnAFile();
    void folderPath_data();
    void folderPath();
    void pathInsideFolder_data();
    void pathInsideFolder();
    void pictureFormats();
    void showFileRoutesToDesktop();
    void showFileFallsBackToFolder();
    void folderAndLocalFile();
    void browserAddresses_data();
    void browserAddresses();
    void mailIsComposedByTheProgram();
    void clipboard();
};

// Qt Test runs this once before the first test, so the variable is set before any helper asks for
// the session bus.
void TestFileHelpers::initTestCase()
{
    // No session bus: the file manager's ShowItems cannot be reached, so the
    // fall-back is taken, and nothing outside the test is contacted.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkora-test-bus");
}

// Runs after every test function and every data row, also when a check failed and the test
// returned early. Without it the instance would still point to a recorder whose stack frame is
// gone.
void TestFileHelpers::cleanup()
{
    DesktopActions::setInstance(nullptr);
}

void TestFileHelpers::existenceAndCreation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.path() + QLatin1Char('/');

    // An empty path is neither a file nor a folder, and it cannot be created; makePath hands it
    // back unchanged.
    QVERIFY(!fileExists(QString()));
    QVERIFY(!dirExists(QString()));
    QVERIFY(!ensureDirExists(QString()));
    QCOMPARE(makePath(QString()), QString());

    QVERIFY(dirExists(base));
    QVERIFY(!fileExists(base + QStringLiteral("a.txt")));
    QVERIFY(writeFile(base + QStringLiteral("a.txt"), "x"));
    QVERIFY(fileExists(base + QStringLiteral("a.txt")));
    QVERIFY(dirExists(base + QStringLiteral("a.txt"))); // any entry counts

    // None of the three levels exists yet, so the missing parents have to be created along the
    // way.
    QVERIFY(ensureDirExists(base + QStringLiteral("x/y/z")));
    QVERIFY(QFileInfo(base + QStringLiteral("x/y/z")).isDir());

    // The path comes back exactly as given, closing slash included, so a caller can append a file
    // name to it directly.
    QCOMPARE(makePath(base + QStringLiteral("m/n/")), base + QStringLiteral("m/n/"));
    QVERIFY(QFileInfo(base + QStringLiteral("m/n")).isDir());

    // Plain concatenation: no separator is added.
    QCOMPARE(makeSubPath(base + QStringLiteral("p"), QStringLiteral("q")), base + QStringLiteral("pq"));
    QVERIFY(QFileInfo(base + QStringLiteral("pq")).isDir());
    // "p" and "q" become the one folder "pq"; "p" alone must not appear. A caller who wants a sub
    // folder has to put the slash in.
    QVERIFY(!QFileInfo::exists(base + QStringLiteral("p")));
}

// With a plain file at the path, ensureDirExists still answers true and the file stays a file. Its
// true therefore means that something exists there, not that files can be put into it.
void TestFileHelpers::ensureDirOnAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.path() + QStringLiteral("/plain");
    QVERIFY(writeFile(file, "data"));
    QVERIFY(ensureDirExists(file));
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(makePath(file), file);
    QVERIFY(QFileInfo(file).isFile());
}

void TestFileHelpers::folderPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file in folder") << "C:/a/b.mp3" << "C:/a";
    // A name without any folder part gives ".", the current folder, and not an empty string.
    QTest::newRow("bare name") << "b.mp3" << ".";
    QTest::newRow("absolute") << "/home/u/Music/x.mp3" << "/home/u/Music";
}

void TestFileHelpers::folderPath()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(fileFolderPath(path), folder);
}

void TestFileHelpers::pathInsideFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("inside");
    QTest::newRow("file") << "a.mp3" << true;
    QTest::newRow("sub folder, not yet there") << "music/new/a.mp3" << true;
    QTest::newRow("double slash") << "//a.mp3" << true;
    QTest::newRow("dot dot") << "../a.mp3" << false;
    // "music" is not there and is no link, so the ".." simply cancels it and the path stays in the
    // folder.
    QTest::newRow("dot dot inside") << "music/../a.mp3" << true;
    QTest::newRow("the folder itself") << "" << false;
    QTest::newRow("link out") << "out/a.mp3" << false;
    // Shortening the text first would turn this into "a.mp3" and call it inside. The link is
    // followed first instead: "out" leads to the other folder, and ".." from there is that
    // folder's parent.
    QTest::newRow("through a link, then up") << "out/../a.mp3" << false;
    // The link's target does not exist, but it lies in the other folder, so writing through the
    // link would create a file outside.
    QTest::newRow("dangling link") << "gone" << false;
    // A sibling whose name begins with the folder's: "…/dl-other" against
    // "…/dl".
    QTest::newRow("prefix sibling") << "../SIBLING/a.mp3" << false;
    // Resolved, this is "…/dl-other/a.mp3", which begins with "…/dl" as plain text. Only a
    // comparison that includes the separator, "…/dl/", tells the two apart.
    QTest::newRow("link to a prefix sibling") << "sib/a.mp3" << false;
}

void TestFileHelpers::pathInsideFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    QTemporaryDir dir;
    QTemporaryDir other;
    QVERIFY(dir.isValid() && other.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(QFile::link(other.path(), folder + QStringLiteral("out")));
    QVERIFY(QFile::link(other.path() + QStringLiteral("/missing"), folder + QStringLiteral("gone")));
    const QString sibling = dir.path() + QStringLiteral("-other");
    QVERIFY(QDir().mkpath(sibling));
    QVERIFY(QFile::link(sibling, folder + QStringLiteral("sib")));
    // The temporary folder's name is not known when the rows are made, so they carry a
    // placeholder. For a folder "dl" the row becomes "../dl-other/a.mp3".
    relative.replace(QLatin1String("SIBLING"), QFileInfo(sibling).fileName());
    const bool result = isPathInsideFolder(folder + relative, folder);
    // The folder named without its closing "/" is the same folder.
    const bool withoutSlash = isPathInsideFolder(folder + relative, dir.path());
    // The sibling lies next to the temporary folder, so QTemporaryDir does not remove it. It is
    // deleted before the comparisons because a failing QCOMPARE leaves the function at once.
    QDir(sibling).removeRecursively();
    QCOMPARE(result, inside);
    QCOMPARE(withoutSlash, inside);
}

void TestFileHelpers::pictureFormats()
{
    // The signature alone, whatever the name says; nothing is decoded.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.path() + QLatin1Char('/');
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);

    QVERIFY(image.save(base + QStringLiteral("real.png"), "PNG"));
    // Saved under another name and then renamed, which leaves JPEG data in a file called .png.
    QVERIFY(image.save(base + QStringLiteral("jpeg.tmp"), "JPG"));
    QVERIFY(QFile::rename(base + QStringLiteral("jpeg.tmp"), base + QStringLiteral("jpeg.png")));
    QVERIFY(image.save(base + QStringLiteral("bitmap.bmp"), "BMP"));
    QVERIFY(writeFile(base + QStringLiteral("anim.gif"), kGif));
    // A full eight-byte signature with no picture behind it is still accepted; the three bytes in
    // short.png are too few.
    QVERIFY(writeFile(base + QStringLiteral("fake.png"), QByteArray::fromHex("89504e470d0a1a0a") + "garbage"));
    QVERIFY(writeFile(base + QStringLiteral("short.png"), QByteArray::fromHex("89504e")));

    QVERIFY(hasPngOrJpegSignature(base + QStringLiteral("real.png")));
    QVERIFY(hasPngOrJpegSignature(base + QStringLiteral("jpeg.png")));
    QVERIFY(hasPngOrJpegSignature(base + QStringLiteral("fake.png")));
    QVERIFY(!hasPngOrJpegSignature(base + QStringLiteral("anim.gif")));
    QVERIFY(!hasPngOrJpegSignature(base + QStringLiteral("bitmap.bmp")));
    QVERIFY(!hasPngOrJpegSignature(base + QStringLiteral("short.png")));
    QVERIFY(!hasPngOrJpegSignature(base + QStringLiteral("missing.png")));
}

void TestFileHelpers::showFileRoutesToDesktop()
{
    RecordingShowFile actions;
    DesktopActions::setInstance(&actions);
    const QString file = QDir::homePath() + QStringLiteral("/Music/song.mp3");
    showFileInFolder(file);
    // The path arrives unchanged with forward slashes, and since showFile took it, no folder or
    // address is opened besides.
    QCOMPARE(actions.shown, QStringList{file});
    QVERIFY(!actions.shown.first().contains(QLatin1Char('\\')));
    QVERIFY(actions.folders.isEmpty());
    QVERIFY(actions.urls.isEmpty());
}

void TestFileHelpers::showFileFallsBackToFolder()
{
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
    const QString folder = QDir::homePath() + QStringLiteral("/Music");
    showFileInFolder(folder + QStringLiteral("/song.mp3"));
    // The fall-back may come after showFileInFolder has returned, so this keeps processing events
    // until the list matches or the time runs out. The folder is expected without a closing slash.
    QTRY_COMPARE(actions.folders, QStringList{folder});
}

void TestFileHelpers::folderAndLocalFile()
{
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
    const QString folder = QDir::homePath() + QStringLiteral("/Downloads/X/");
    openFolderInExplorer(folder);
    QCOMPARE(actions.folders, QStringList{folder});
    openLocalFile(folder + QStringLiteral("a b.mp4"));
    // The space stays a space: the file is handed over as a path, not as an encoded address, and
    // urls stays empty.
    QCOMPARE(actions.files, QStringList{folder + QStringLiteral("a b.mp4")});
    QVERIFY(actions.urls.isEmpty());
}

void TestFileHelpers::browserAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/help-center/" << true;
    QTest::newRow("http") << "http://example.com/a?b=c" << true;
    // QUrl turns the scheme into lower case, so capitals make no difference.
    QTest::newRow("capital scheme") << "HTTPS://example.com/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    // Refused here although openMailTo does send a mailto address to the desktop: that one is put
    // together by the program, this one comes in as text.
    QTest::newRow("mailto from outside") << "mailto:a@example.com" << false;
    QTest::newRow("ftp") << "ftp://example.com/x" << false;
    QTest::newRow("custom handler") << "steam://run/1" << false;
    // The missing scheme is not filled in with a guess; the address is dropped.
    QTest::newRow("no scheme") << "example.com/page" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFileHelpers::browserAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
    openUrlInBrowser(address);
    QCOMPARE(actions.urls.size(), opened ? 1 : 0);
    // A refused address leaves the list empty, and first() must not be called on an empty list.
    if (opened)
        QCOMPARE(actions.urls.first(), QUrl(address, QUrl::TolerantMode));
    QVERIFY(actions.folders.isEmpty() && actions.files.isEmpty());
}

void TestFileHelpers::mailIsComposedByTheProgram()
{
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
    // The body holds characters with a meaning in an address. Left as they are, "&" would end the
    // body after "Hello " and "#" would cut off the rest, so the comparison below succeeds only if
    // they were encoded.
    const QString body = QStringLiteral("Hello & welcome=yes?\nline two #1 100%");
    openMailTo(QStringLiteral("support@example.com"), QStringLiteral("Help to translate X"), body);
    QCOMPARE(actions.urls.size(), 1);
    const QUrl url = actions.urls.first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("support@example.com"));
    const QUrlQuery query(url);
    QCOMPARE(query.allQueryItemValues(QStringLiteral("subject")).size(), 1);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Help to translate X"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
}

void TestFileHelpers::clipboard()
{
    // The guard empties the clipboard on every way out, a failed comparison included.
    const auto release = qScopeGuard([] { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); });
    setClipboardText(QStringLiteral("https://example.com/v?id=1"));
    QCOMPARE(clipboardText(), QStringLiteral("https://example.com/v?id=1"));
    // Reads through Qt directly, so the two helpers cannot pass merely by agreeing with each
    // other.
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("https://example.com/v?id=1"));
}

// The clipboard and QGuiApplication calls need a GUI application object, which the guiless macro
// would not create.
QTEST_MAIN(TestFileHelpers)
#include "tst_file_helpers.moc"
