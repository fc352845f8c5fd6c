#include "app/DataNarrowing.h"
#include "app/FileHelpers.h"
#include "platform/os/DesktopActions.h"
#include "tests/support/PictureBomb.h"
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

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
}

uid_t ownerOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

bool makeFile(const QString &path, mode_t mode)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Another account, for a suite that runs as root (whose rights pass every
// mode, so ownership must be what the code checks).
constexpr uid_t kOtherAccount = 65534;

// Keeps the desktop's showFile, records the rest.
class RecordingShowFile : public RecordingActions
{
public:
    void showFile(const QString &filePath) override { shown << filePath; }
    QStringList shown;
};

// A 1x1 GIF.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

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
    void privateTreeLeavesWhatIsNotItsOwn();
    void privateFolderClaim_data();
    void privateFolderClaim();
    void dataFolderAncestors_data();
    void dataFolderAncestors();
    void openFolderNarrowedWhenAgreed();
    void privateFileInPlaceOfAnother_data();
    void privateFileInPlaceOfAnother();
    void leftoversNarrowedOnceCacheNeverWalked();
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

void TestFileHelpers::initTestCase()
{
    // No session bus: the file manager's ShowItems cannot be reached, so the
    // fall-back is taken, and nothing outside the test is contacted.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkora-test-bus");
}

void TestFileHelpers::cleanup()
{
    DesktopActions::setInstance(nullptr);
}

void TestFileHelpers::existenceAndCreation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.path() + QLatin1Char('/');

    QVERIFY(!fileExists(QString()));
    QVERIFY(!dirExists(QString()));
    QVERIFY(!ensureDirExists(QString()));
    QCOMPARE(makePath(QString()), QString());

    QVERIFY(dirExists(base));
    QVERIFY(!fileExists(base + QStringLiteral("a.txt")));
    QVERIFY(writeFile(base + QStringLiteral("a.txt"), "x"));
    QVERIFY(fileExists(base + QStringLiteral("a.txt")));
    QVERIFY(dirExists(base + QStringLiteral("a.txt"))); // any entry counts

    QVERIFY(ensureDirExists(base + QStringLiteral("x/y/z")));
    QVERIFY(QFileInfo(base + QStringLiteral("x/y/z")).isDir());

    QCOMPARE(makePath(base + QStringLiteral("m/n/")), base + QStringLiteral("m/n/"));
    QVERIFY(QFileInfo(base + QStringLiteral("m/n")).isDir());

    // Plain concatenation: no separator is added.
    QCOMPARE(makeSubPath(base + QStringLiteral("p"), QStringLiteral("q")), base + QStringLiteral("pq"));
    QVERIFY(QFileInfo(base + QStringLiteral("pq")).isDir());
    QVERIFY(!QFileInfo::exists(base + QStringLiteral("p")));
}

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

void TestFileHelpers::privateTreeLeavesWhatIsNotItsOwn()
{
    // The data folder as an older version left it, with a link to a folder
    // of the user's elsewhere and to a file there, and a file of another
    // account's: the tightening stops at each of them.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString elsewhere = tmp.filePath(QStringLiteral("music"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/storage")));
    QVERIFY(QDir().mkpath(elsewhere));
    const auto make = [](const QString &path, mode_t mode) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    QVERIFY(make(data + QStringLiteral("/storage/.lan"), 0644));
    QVERIFY(make(data + QStringLiteral("/storage/run.sh"), 0755));
    QVERIFY(make(elsewhere + QStringLiteral("/song.mp3"), 0644));
    QVERIFY(QFile::link(elsewhere, data + QStringLiteral("/linked")));
    QVERIFY(QFile::link(elsewhere + QStringLiteral("/song.mp3"), data + QStringLiteral("/song.mp3")));
    const QString others = data + QStringLiteral("/others.db");
    QVERIFY(make(others, 0644));
    // The suite runs as root, which can hand a file to another account.
    const bool handedOver = ::geteuid() == 0 && ::chown(QFile::encodeName(others).constData(), 65534, 65534) == 0;
    for (const QString &folder : {data, data + QStringLiteral("/storage"), elsewhere})
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    restrictTreeToOwner(data);

    QCOMPARE(modeOf(data), mode_t(0700));
    QCOMPARE(modeOf(data + QStringLiteral("/storage")), mode_t(0700));
    QCOMPARE(modeOf(data + QStringLiteral("/storage/.lan")), mode_t(0600));
    QCOMPARE(modeOf(data + QStringLiteral("/storage/run.sh")), mode_t(0700));
    QCOMPARE(modeOf(elsewhere), mode_t(0755));
    QCOMPARE(modeOf(elsewhere + QStringLiteral("/song.mp3")), mode_t(0644));
    if (handedOver)
        QCOMPARE(modeOf(others), mode_t(0644));

    // A link in place of the folder itself leads nowhere either: what lies
    // behind it keeps its modes.
    const QString standIn = tmp.filePath(QStringLiteral("standin"));
    QVERIFY(QFile::link(elsewhere, standIn));
    QCOMPARE(restrictTreeToOwner(standIn), 0);
    QCOMPARE(modeOf(elsewhere), mode_t(0755));
    QCOMPARE(modeOf(elsewhere + QStringLiteral("/song.mp3")), mode_t(0644));

    // Folders made private are 0700 whatever the umask, their parents too
    // when they were missing.
    const mode_t before = ::umask(0);
    const QString made = makePrivatePath(tmp.filePath(QStringLiteral("new/deeper")));
    ::umask(before);
    QCOMPARE(modeOf(made), mode_t(0700));
    QCOMPARE(modeOf(tmp.filePath(QStringLiteral("new"))), mode_t(0700));
}

void TestFileHelpers::privateFolderClaim_data()
{
    // What stands at the folder's place: "missing", "own" (mode given),
    // "link" to a folder of the user's (0755, with a 0644 file), "other's"
    // folder, "file".
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("claimed");

    QTest::newRow("missing, made with its parents") << "missing" << 0 << true;
    QTest::newRow("own, left open to reading") << "own" << 0755 << true;
    QTest::newRow("own, private") << "own" << 0700 << true;
    QTest::newRow("own, every account may change it") << "own" << 0777 << false;
    QTest::newRow("own, the group may change it") << "own" << 0770 << false;
    QTest::newRow("link to a folder of the user's") << "link" << 0755 << false;
    QTest::newRow("another account's folder") << "other's" << 0700 << false;
    QTest::newRow("a file") << "file" << 0600 << false;
}

void TestFileHelpers::privateFolderClaim()
{
    QFETCH(QString, standIn);
    QFETCH(int, mode);
    QFETCH(bool, claimed);
    if (standIn == QLatin1String("other's") && ::geteuid() != 0)
        QSKIP("only root can hand a folder to another account");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = tmp.filePath(QStringLiteral("share/velkora"));
    const QString target = tmp.filePath(QStringLiteral("home"));
    if (standIn == QLatin1String("own") || standIn == QLatin1String("other's")) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
        if (standIn == QLatin1String("other's"))
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kOtherAccount, kOtherAccount), 0);
    } else if (standIn == QLatin1String("link")) {
        QVERIFY(makeFile(target + QStringLiteral("/docs/letter.txt"), 0644));
        QCOMPARE(::chmod(QFile::encodeName(target + QStringLiteral("/docs")).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0755), 0);
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QVERIFY(QFile::link(target, folder));
    } else if (standIn == QLatin1String("file")) {
        QVERIFY(makeFile(folder, mode_t(mode)));
    }
    const uid_t ownerBefore = ownerOf(folder);

    const mode_t umaskBefore = ::umask(0);
    const QString why = claimPrivateFolder(folder);
    ::umask(umaskBefore);
    QVERIFY2(why.isEmpty() == claimed, qPrintable(why));
    if (claimed) {
        QCOMPARE(modeOf(folder), mode_t(0700));
        if (standIn == QLatin1String("missing"))
            QCOMPARE(modeOf(tmp.filePath(QStringLiteral("share"))), mode_t(0700));
        return;
    }
    // A refused folder is left as it was, and so is what lies behind it.
    QCOMPARE(ownerOf(folder), ownerBefore);
    if (standIn == QLatin1String("link")) {
        QVERIFY(QFileInfo(folder).isSymLink());
        QCOMPARE(modeOf(target), mode_t(0755));
        QCOMPARE(modeOf(target + QStringLiteral("/docs")), mode_t(0755));
        QCOMPARE(modeOf(target + QStringLiteral("/docs/letter.txt")), mode_t(0644));
    } else {
        QCOMPARE(modeOf(folder), mode_t(mode));
    }
}

void TestFileHelpers::dataFolderAncestors_data()
{
    // home/parent/velkora, the parent with the mode given, its owner and
    // group "own" or "other" (another account's, root only). "made": the
    // data folder exists (of the owner given) or is still to be made.
    // Layouts: "plain"; "open above home": the home folder lies in a
    // folder every account may change; "open above, outside home": the
    // same with the home folder elsewhere; "link": the parent is a link
    // into a folder every account may change. Expected: the folder named.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("parentMode");
    QTest::addColumn<QString>("parentOwner");
    QTest::addColumn<QString>("parentGroup");
    QTest::addColumn<QString>("dataOwner"); // "own", "other", or "none" (not made yet)
    QTest::addColumn<QString>("named");     // "", "parent" or "open"

    QTest::newRow("the user's own parent") << "plain" << 0755 << "own" << "own" << "own" << "";
    QTest::newRow("every account may change the parent") << "plain" << 0777 << "own" << "own" << "own" << "parent";
    QTest::newRow("every account may change it, nothing made yet") << "plain" << 0777 << "own" << "own" << "none"
                                                                    << "parent";
    QTest::newRow("sticky like /tmp, the user's own entry") << "plain" << 01777 << "own" << "own" << "own" << "";
    QTest::newRow("sticky like /tmp, the entry still to be made") << "plain" << 01777 << "own" << "own" << "none" << "";
    QTest::newRow("sticky like /tmp, another account's entry") << "plain" << 01777 << "own" << "own" << "other"
                                                               << "parent";
    QTest::newRow("another account's group may change it") << "plain" << 0775 << "own" << "other" << "own" << "parent";
    QTest::newRow("another account's parent") << "plain" << 0755 << "other" << "other" << "own" << "parent";
    QTest::newRow("an open folder above the home folder") << "open above home" << 0755 << "own" << "own" << "own" << "";
    QTest::newRow("an open folder above, outside the home folder") << "open above, outside home" << 0755 << "own"
                                                                   << "own" << "own" << "open";
    QTest::newRow("a link into an open folder") << "link" << 0755 << "own" << "own" << "own" << "open";
}

void TestFileHelpers::dataFolderAncestors()
{
    QFETCH(QString, layout);
    QFETCH(int, parentMode);
    QFETCH(QString, parentOwner);
    QFETCH(QString, parentGroup);
    QFETCH(QString, dataOwner);
    QFETCH(QString, named);
    const bool other = parentOwner == QLatin1String("other") || parentGroup == QLatin1String("other")
                       || dataOwner == QLatin1String("other");
    if (other && ::geteuid() != 0)
        QSKIP("another account's folder can be made by root only");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString open = tmp.filePath(QStringLiteral("open"));
    QVERIFY(QDir().mkpath(open));
    QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    const QString home = layout.startsWith(QLatin1String("open above")) ? open + QStringLiteral("/home")
                                                                         : tmp.filePath(QStringLiteral("home"));
    const QString parent = home + QStringLiteral("/parent");
    QString realParent = parent;
    if (layout == QLatin1String("link")) {
        realParent = open + QStringLiteral("/real");
        QVERIFY(QDir().mkpath(realParent));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QFile::link(realParent, parent));
    }
    QVERIFY(QDir().mkpath(realParent));
    for (const QString &folder : {home, realParent})
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), folder == realParent ? mode_t(parentMode) : 0700), 0);
    const QString data = parent + QStringLiteral("/velkora");
    if (dataOwner != QLatin1String("none")) {
        QVERIFY(QDir().mkpath(data));
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0700), 0);
        if (dataOwner == QLatin1String("other"))
            QCOMPARE(::chown(QFile::encodeName(data).constData(), kOtherAccount, kOtherAccount), 0);
    }
    const QByteArray nativeParent = QFile::encodeName(realParent);
    if (parentOwner == QLatin1String("other"))
        QCOMPARE(::chown(nativeParent.constData(), kOtherAccount, uid_t(-1)), 0);
    if (parentGroup == QLatin1String("other"))
        QCOMPARE(::chown(nativeParent.constData(), uid_t(-1), kOtherAccount), 0);
    // chown takes the sticky bit away.
    QCOMPARE(::chmod(nativeParent.constData(), mode_t(parentMode)), 0);
    const QString homeGiven = layout == QLatin1String("open above, outside home") ? tmp.filePath(QStringLiteral("elsewhere"))
                                                                                  : home;
    const QString expected = named == QLatin1String("parent") ? parent
                             : named == QLatin1String("open") ? open
                                                              : QString();

    QString why;
    QCOMPARE(openAncestor(data, homeGiven, &why), expected);
    QCOMPARE(why.isEmpty(), expected.isEmpty());

    // The claim refuses such a folder by the ancestor, and makes nothing.
    FolderRefusal refusal;
    const QString claimed = claimPrivateFolder(data, &refusal, homeGiven);
    if (expected.isEmpty()) {
        QVERIFY2(claimed.isEmpty(), qPrintable(claimed));
        QCOMPARE(refusal.kind, FolderRefusal::None);
        QCOMPARE(modeOf(data), mode_t(0700));
    } else {
        QCOMPARE(refusal.kind, FolderRefusal::OpenAncestor);
        QCOMPARE(refusal.folder, expected);
        QCOMPARE(QFileInfo::exists(data), dataOwner != QLatin1String("none"));
    }
}

void TestFileHelpers::openFolderNarrowedWhenAgreed()
{
    // A folder of the user's that others may change is refused as such;
    // once the user agrees, it is narrowed and claimed, what it holds kept.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = tmp.filePath(QStringLiteral("velkora"));
    QVERIFY(makeFile(folder + QStringLiteral("/kept.db"), 0600));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0775), 0);

    FolderRefusal refusal;
    QVERIFY(!claimPrivateFolder(folder, &refusal).isEmpty());
    QCOMPARE(refusal.kind, FolderRefusal::OpenToOthers);
    QCOMPARE(refusal.folder, folder);
    QCOMPARE(modeOf(folder), mode_t(0775));

    QCOMPARE(claimPrivateFolder(folder, &refusal, QString(), true), QString());
    QCOMPARE(refusal.kind, FolderRefusal::None);
    QCOMPARE(modeOf(folder), mode_t(0700));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/kept.db")));
}

void TestFileHelpers::privateFileInPlaceOfAnother_data()
{
    // What is at the file's place already: "own" (mode given), "link" to a
    // file anyone may write, "other's" file, "second name" of a file.
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("usable");

    QTest::newRow("nothing") << "none" << 0 << true;
    QTest::newRow("own, left open") << "own" << 0644 << true;
    QTest::newRow("link to a file anyone may write") << "link" << 0666 << false;
    QTest::newRow("another account's file anyone may write") << "other's" << 0666 << false;
    QTest::newRow("second name of a file") << "second name" << 0600 << false;
}

void TestFileHelpers::privateFileInPlaceOfAnother()
{
    QFETCH(QString, standIn);
    QFETCH(int, mode);
    QFETCH(bool, usable);
    if (standIn == QLatin1String("other's") && ::geteuid() != 0)
        QSKIP("only root can hand a file to another account");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString path = tmp.filePath(QStringLiteral(".link.db"));
    const QString elsewhere = tmp.filePath(QStringLiteral("elsewhere.db"));
    if (standIn == QLatin1String("own") || standIn == QLatin1String("other's")) {
        QVERIFY(makeFile(path, mode_t(mode)));
        if (standIn == QLatin1String("other's"))
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kOtherAccount, kOtherAccount), 0);
    } else if (standIn == QLatin1String("link") || standIn == QLatin1String("second name")) {
        QVERIFY(makeFile(elsewhere, mode_t(mode)));
        if (standIn == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, path));
        else
            QCOMPARE(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData()), 0);
    }
    const mode_t modeBefore = modeOf(path);

    QCOMPARE(createPrivateFile(path), usable);
    if (usable) {
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(ownerOf(path), ::geteuid());
    } else {
        QCOMPARE(modeOf(path), modeBefore);
        if (QFileInfo::exists(elsewhere))
            QCOMPARE(modeOf(elsewhere), mode_t(mode));
    }
}

void TestFileHelpers::leftoversNarrowedOnceCacheNeverWalked()
{
    // The data folder as an older version left it: open folders and files,
    // a browser cache of many files among them.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString data = tmp.filePath(QStringLiteral("velkora"));
    const int cacheFiles = 500;
    for (int i = 0; i < cacheFiles; ++i)
        QVERIFY(makeFile(data + QStringLiteral("/Cache/Cache_Data/f_%1").arg(i), 0644));
    QVERIFY(makeFile(data + QStringLiteral("/QtWebEngine/Default/Cookies"), 0644));
    QVERIFY(makeFile(data + QStringLiteral("/logs/velkora.log"), 0644));
    QVERIFY(makeFile(data + QStringLiteral("/storage/.lan"), 0644));
    for (const QString &folder : {QStringLiteral("/Cache"), QStringLiteral("/Cache/Cache_Data"),
                                  QStringLiteral("/QtWebEngine"), QStringLiteral("/logs"), QString()})
        QCOMPARE(::chmod(QFile::encodeName(data + folder).constData(), 0755), 0);

    // The first start narrows every leftover, off the calling thread, and
    // marks the folder.
    {
        DataNarrowing narrowing(data);
        narrowing.start();
        QVERIFY(narrowing.finish(false) > cacheFiles);
    }
    QVERIFY(QFileInfo::exists(DataNarrowing::markPath(data)));
    for (const QString &name : {QStringLiteral("/Cache/Cache_Data/f_0"), QStringLiteral("/QtWebEngine/Default/Cookies"),
                                QStringLiteral("/logs/velkora.log"), QStringLiteral("/storage/.lan")})
        QCOMPARE(modeOf(data + name), mode_t(0600));
    QCOMPARE(modeOf(data + QStringLiteral("/Cache/Cache_Data")), mode_t(0700));

    // Later starts walk nothing; a run's end narrows what the program wrote
    // and the browser's folders at their top, never the cache within.
    QVERIFY(makeFile(data + QStringLiteral("/logs/velkora.1.log"), 0644));
    QVERIFY(makeFile(data + QStringLiteral("/photo-placeholders.json"), 0644));
    QCOMPARE(::chmod(QFile::encodeName(data + QStringLiteral("/Cache")).constData(), 0755), 0);
    DataNarrowing later(data);
    later.start();
    QCOMPARE(later.finish(false), 0);
    const int visited = later.narrowRun();
    QVERIFY2(visited < 20, qPrintable(QString::number(visited)));
    QCOMPARE(modeOf(data + QStringLiteral("/logs/velkora.1.log")), mode_t(0600));
    QCOMPARE(modeOf(data + QStringLiteral("/photo-placeholders.json")), mode_t(0600));
    QCOMPARE(modeOf(data + QStringLiteral("/Cache")), mode_t(0700));
}

void TestFileHelpers::folderPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file in folder") << "C:/a/b.mp3" << "C:/a";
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
    QTest::newRow("dot dot inside") << "music/../a.mp3" << true;
    QTest::newRow("the folder itself") << "" << false;
    QTest::newRow("link out") << "out/a.mp3" << false;
    QTest::newRow("through a link, then up") << "out/../a.mp3" << false;
    QTest::newRow("dangling link") << "gone" << false;
    // A sibling whose name begins with the folder's: "…/dl-other" against
    // "…/dl".
    QTest::newRow("prefix sibling") << "../SIBLING/a.mp3" << false;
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
    relative.replace(QLatin1String("SIBLING"), QFileInfo(sibling).fileName());
    const bool result = isPathInsideFolder(folder + relative, folder);
    // The folder named without its closing "/" is the same folder.
    const bool withoutSlash = isPathInsideFolder(folder + relative, dir.path());
    QDir(sibling).removeRecursively();
    QCOMPARE(result, inside);
    QCOMPARE(withoutSlash, inside);
}

void TestFileHelpers::pictureFormats()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.path() + QLatin1Char('/');
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);

    QVERIFY(image.save(base + QStringLiteral("real.png"), "PNG"));
    QVERIFY(image.save(base + QStringLiteral("jpeg.tmp"), "JPG"));
    QVERIFY(QFile::rename(base + QStringLiteral("jpeg.tmp"), base + QStringLiteral("jpeg.png")));
    QVERIFY(image.save(base + QStringLiteral("bitmap.bmp"), "BMP"));
    QVERIFY(writeFile(base + QStringLiteral("anim.gif"), kGif));
    QVERIFY(!QImage(base + QStringLiteral("anim.gif")).isNull());
    QVERIFY(writeFile(base + QStringLiteral("fake.png"), QByteArray::fromHex("89504e470d0a1a0a") + "garbage"));

    QVERIFY(isPngOrJpegFile(base + QStringLiteral("real.png")));
    QVERIFY(isPngOrJpegFile(base + QStringLiteral("jpeg.png")));
    QVERIFY(!isPngOrJpegFile(base + QStringLiteral("anim.gif")));
    QVERIFY(!isPngOrJpegFile(base + QStringLiteral("bitmap.bmp")));
    QVERIFY(!isPngOrJpegFile(base + QStringLiteral("fake.png")));
    QVERIFY(!isPngOrJpegFile(base + QStringLiteral("missing.png")));
    // A picture that declares a size far beyond any thumbnail's.
    QVERIFY(writeFile(base + QStringLiteral("bomb.png"), PictureBomb::png()));
    QVERIFY(!isPngOrJpegFile(base + QStringLiteral("bomb.png")));
}

void TestFileHelpers::showFileRoutesToDesktop()
{
    RecordingShowFile actions;
    DesktopActions::setInstance(&actions);
    const QString file = QDir::homePath() + QStringLiteral("/Music/song.mp3");
    showFileInFolder(file);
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
    QCOMPARE(actions.files, QStringList{folder + QStringLiteral("a b.mp4")});
    QVERIFY(actions.urls.isEmpty());
}

void TestFileHelpers::browserAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/help-center/" << true;
    QTest::newRow("http") << "http://example.com/a?b=c" << true;
    QTest::newRow("capital scheme") << "HTTPS://example.com/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mailto from outside") << "mailto:a@example.com" << false;
    QTest::newRow("ftp") << "ftp://example.com/x" << false;
    QTest::newRow("custom handler") << "steam://run/1" << false;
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
    if (opened)
        QCOMPARE(actions.urls.first(), QUrl(address, QUrl::TolerantMode));
    QVERIFY(actions.folders.isEmpty() && actions.files.isEmpty());
}

void TestFileHelpers::mailIsComposedByTheProgram()
{
    RecordingActions actions;
    DesktopActions::setInstance(&actions);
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
    const auto release = qScopeGuard([] { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); });
    setClipboardText(QStringLiteral("https://example.com/v?id=1"));
    QCOMPARE(clipboardText(), QStringLiteral("https://example.com/v?id=1"));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("https://example.com/v?id=1"));
}

QTEST_MAIN(TestFileHelpers)
#include "tst_file_helpers.moc"
