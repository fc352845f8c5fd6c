// The program's own data kept its user's alone: the data folder claimed
// only where no other account can swap it, the folders above it, private
// files and the narrowing of what an older version left open.
#include "app/DataNarrowing.h"
#include "app/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestPrivateFolders : public QObject
{
    Q_OBJECT
private slots:
    void privateTreeLeavesWhatIsNotItsOwn();
    void privateFolderClaim_data();
    void privateFolderClaim();
    void dataFolderAncestors_data();
    void dataFolderAncestors();
    void openFolderNarrowedWhenAgreed();
    void privateFileInPlaceOfAnother_data();
    void privateFileInPlaceOfAnother();
    void leftoversNarrowedOnceCacheNeverWalked();
};

void TestPrivateFolders::privateTreeLeavesWhatIsNotItsOwn()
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

void TestPrivateFolders::privateFolderClaim_data()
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

void TestPrivateFolders::privateFolderClaim()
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

void TestPrivateFolders::dataFolderAncestors_data()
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

void TestPrivateFolders::dataFolderAncestors()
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

void TestPrivateFolders::openFolderNarrowedWhenAgreed()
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

void TestPrivateFolders::privateFileInPlaceOfAnother_data()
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

void TestPrivateFolders::privateFileInPlaceOfAnother()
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

void TestPrivateFolders::leftoversNarrowedOnceCacheNeverWalked()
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

QTEST_APPLESS_MAIN(TestPrivateFolders)
#include "tst_private_folders.moc"
