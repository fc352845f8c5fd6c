// The program's own data kept its user's alone: the data folder claimed
// only where no other account can swap it, the folders above it, private
// files and the narrowing of what an older version left open.
#include "app/DataNarrowing.h"
#include "app/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <nss.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Gives path the access-list entries given (setfacl -m); why it could
// not, or empty text.
QString setAccessList(const QString &path, const QString &entries)
{
    QProcess setfacl;
    setfacl.start(QStringLiteral("setfacl"), {QStringLiteral("-m"), entries, path});
    if (!setfacl.waitForFinished(30000))
        return QStringLiteral("setfacl did not run (scripts/setup installs the acl package): ") + setfacl.errorString();
    if (setfacl.exitStatus() != QProcess::NormalExit || setfacl.exitCode() != 0)
        return QString::fromLocal8Bit(setfacl.readAllStandardError());
    return QString();
}

// A stand-in user and system below a folder: accounts in its etc/passwd
// and etc/group, and a claim made by one of them with that folder as the
// file-system root, in a child process (root only: chroot and setuid).
constexpr uid_t kAlice = 4242;

// "<kind> <folder>" of the refusal of claimPrivateFolder(path, home), made
// by the account uid (and its group gid) below root; why it could not be
// made, prefixed "failed:". With passwdBetween, that of a second claim in
// the same process after etc/passwd became passwdBetween.
QString claimAs(const QString &root, uid_t uid, gid_t gid, const QString &path, const QString &home,
                const QByteArray &passwdBetween = QByteArray())
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("failed: pipe");
    const QByteArray nativeRoot = QFile::encodeName(root);
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("failed: fork");
    if (pid == 0) {
        ::close(fds[0]);
        // The accounts are the stand-in system's files alone.
        __nss_configure_lookup("passwd", "files");
        __nss_configure_lookup("group", "files");
        if (::chroot(nativeRoot.constData()) != 0 || ::chdir("/") != 0 || ::setgroups(0, nullptr) != 0
            || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        FolderRefusal refusal;
        claimPrivateFolder(path, &refusal, home);
        if (!passwdBetween.isEmpty()) {
            // The accounts change while the program runs; the claim is
            // made again, and answered.
            const int fd = ::open("/etc/passwd", O_WRONLY | O_TRUNC);
            if (fd < 0 || ::write(fd, passwdBetween.constData(), size_t(passwdBetween.size())) != passwdBetween.size())
                ::_exit(4);
            ::close(fd);
            claimPrivateFolder(path, &refusal, home);
        }
        const QByteArray answer = QByteArray::number(int(refusal.kind)) + ' ' + QFile::encodeName(refusal.folder);
        const bool written = ::write(fds[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        answer.append(buffer, int(std::max<ssize_t>(n, 0)));
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("failed: the claim's process ended with %1").arg(status);
    return QString::fromLocal8Bit(answer);
}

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
    void accessListsAbove_data();
    void accessListsAbove();
    void accountsOfThePrivateGroup_data();
    void accountsOfThePrivateGroup();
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
    // What lets others in, which the refusal tells the user.
    QTest::addColumn<int>("cause");

    const int none = FolderRefusal::NoCause;
    const int everyone = FolderRefusal::EveryoneWrites;
    QTest::newRow("the user's own parent") << "plain" << 0755 << "own" << "own" << "own" << "" << none;
    QTest::newRow("every account may change the parent") << "plain" << 0777 << "own" << "own" << "own" << "parent"
                                                         << everyone;
    QTest::newRow("every account may change it, nothing made yet") << "plain" << 0777 << "own" << "own" << "none"
                                                                    << "parent" << everyone;
    QTest::newRow("sticky like /tmp, the user's own entry") << "plain" << 01777 << "own" << "own" << "own" << ""
                                                            << none;
    QTest::newRow("sticky like /tmp, the entry still to be made") << "plain" << 01777 << "own" << "own" << "none"
                                                                  << "" << none;
    QTest::newRow("sticky like /tmp, another account's entry") << "plain" << 01777 << "own" << "own" << "other"
                                                               << "parent" << everyone;
    QTest::newRow("another account's group may change it") << "plain" << 0775 << "own" << "other" << "own" << "parent"
                                                           << int(FolderRefusal::GroupWrites);
    QTest::newRow("another account's parent") << "plain" << 0755 << "other" << "other" << "own" << "parent"
                                              << int(FolderRefusal::OtherOwner);
    QTest::newRow("an open folder above the home folder") << "open above home" << 0755 << "own" << "own" << "own" << ""
                                                          << none;
    QTest::newRow("an open folder above, outside the home folder") << "open above, outside home" << 0755 << "own"
                                                                   << "own" << "own" << "open" << everyone;
    QTest::newRow("a link into an open folder") << "link" << 0755 << "own" << "own" << "own" << "open" << everyone;
}

void TestPrivateFolders::dataFolderAncestors()
{
    QFETCH(QString, layout);
    QFETCH(int, parentMode);
    QFETCH(QString, parentOwner);
    QFETCH(QString, parentGroup);
    QFETCH(QString, dataOwner);
    QFETCH(QString, named);
    QFETCH(int, cause);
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
    FolderRefusal::Cause found = FolderRefusal::NoCause;
    QCOMPARE(openAncestor(data, homeGiven, &why, &found), expected);
    QCOMPARE(why.isEmpty(), expected.isEmpty());
    QCOMPARE(int(found), cause);

    // The claim refuses such a folder by the ancestor, and makes nothing.
    FolderRefusal refusal;
    const QString claimed = claimPrivateFolder(data, &refusal, homeGiven);
    if (expected.isEmpty()) {
        QVERIFY2(claimed.isEmpty(), qPrintable(claimed));
        QCOMPARE(refusal.kind, FolderRefusal::None);
        QCOMPARE(modeOf(data), mode_t(0700));
    } else {
        QCOMPARE(refusal.kind, FolderRefusal::OpenAncestor);
        QCOMPARE(int(refusal.cause), cause);
        QCOMPARE(refusal.folder, expected);
        QCOMPARE(QFileInfo::exists(data), dataOwner != QLatin1String("none"));
    }
}

void TestPrivateFolders::accessListsAbove_data()
{
    // home/parent/velkora, the parent the user's own with the mode given
    // and the access-list entries given ("<self>": the user's account).
    QTest::addColumn<int>("parentMode");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<bool>("made"); // the data folder exists already
    QTest::addColumn<bool>("open");

    QTest::newRow("another account may write through an entry") << 0755 << "u:65534:rwx" << true << true;
    QTest::newRow("the same, the data folder still to be made") << 0755 << "u:65534:rwx" << false << true;
    QTest::newRow("another group may write through an entry") << 0755 << "g:65534:rwx" << true << true;
    QTest::newRow("the mask takes the entry's write away") << 0755 << "u:65534:rwx,m::r-x" << true << false;
    QTest::newRow("another account may only read and enter") << 0755 << "u:65534:r-x" << true << false;
    QTest::newRow("an entry for the user") << 0755 << "u:<self>:rwx" << true << false;
    QTest::newRow("an entry for root") << 0755 << "u:0:rwx" << true << false;
    QTest::newRow("sticky, the user's own entry below") << 01755 << "u:65534:rwx" << true << false;
}

// An access list can let another account change a folder whose mode lets
// nobody else: such a folder above the data folder is as open as its mode
// would be.
void TestPrivateFolders::accessListsAbove()
{
    QFETCH(int, parentMode);
    QFETCH(QString, entries);
    QFETCH(bool, made);
    QFETCH(bool, open);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString home = tmp.filePath(QStringLiteral("home"));
    const QString parent = home + QStringLiteral("/parent");
    const QString data = parent + QStringLiteral("/velkora");
    QVERIFY(QDir().mkpath(made ? data : parent));
    QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0700), 0);
    if (made)
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(parent).constData(), mode_t(parentMode)), 0);
    const QString why = setAccessList(parent, QString(entries).replace(QLatin1String("<self>"),
                                                                       QString::number(::geteuid())));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    QString reason;
    const QString named = openAncestor(data, home, &reason);
    QVERIFY2(named == (open ? parent : QString()), qPrintable(named + QStringLiteral(": ") + reason));
    FolderRefusal refusal;
    const QString claimed = claimPrivateFolder(data, &refusal, home);
    QCOMPARE(refusal.kind, open ? FolderRefusal::OpenAncestor : FolderRefusal::None);
    QCOMPARE(refusal.cause, open ? FolderRefusal::AccessListWrites : FolderRefusal::NoCause);
    QCOMPARE(claimed.isEmpty(), !open);
    // Nothing is made below a folder another account may change.
    QCOMPARE(QFileInfo::exists(data), made || !open);
}

void TestPrivateFolders::accountsOfThePrivateGroup_data()
{
    // A stand-in system: alice (4242) whose home folder is 0770 and her
    // group's, and bob (4243). "group": alice's group's line in etc/group;
    // "bobsGroup": bob's primary group; "accounts": the database's entries
    // in all (filled with more accounts of groups of their own); "layout":
    // "home" (the data folder in .local/share of the home folder) or
    // "sticky root's" (in /tmp/x/alice, /tmp sticky, /tmp/x root's 0755).
    // Expected: the folder named, empty when the claim is made.
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("bobsGroup");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("named");
    // bob's primary group after a first claim, the claim then made again
    // in the same run; 0: made once.
    QTest::addColumn<int>("bobsGroupLater");

    QTest::newRow("alone in her private group") << "alice:x:4242:" << 4243 << 3 << "home" << "" << 0;
    QTest::newRow("her group another account's primary group") << "alice:x:4242:" << 4242 << 3 << "home"
                                                                 << "/home/alice" << 0;
    QTest::newRow("another account among its members") << "alice:x:4242:bob" << 4243 << 3 << "home"
                                                        << "/home/alice" << 0;
    QTest::newRow("a group not named after her") << "staff:x:4242:" << 4243 << 3 << "home" << "/home/alice" << 0;
    // A walk cut short found nobody: the start is not refused for it.
    QTest::newRow("as many accounts as are looked at") << "alice:x:4242:" << 4243 << kMaxAccountsWalked << "home"
                                                       << "" << 0;
    QTest::newRow("one account more than are looked at") << "alice:x:4242:" << 4243 << kMaxAccountsWalked + 1
                                                         << "home" << "" << 0;
    // The database is walked once per group in a run.
    QTest::newRow("bob's group hers later in the run") << "alice:x:4242:" << 4243 << 3 << "home" << "" << 4242;
    QTest::newRow("root's folder in a sticky folder") << "alice:x:4242:" << 4243 << 3 << "sticky root's" << "" << 0;
}

// A group write right above the data folder reaches only the user when
// the group is theirs alone: no other account is its member or has it as
// its primary group, whatever the account database holds.
void TestPrivateFolders::accountsOfThePrivateGroup()
{
    QFETCH(QString, group);
    QFETCH(int, bobsGroup);
    QFETCH(int, accounts);
    QFETCH(QString, layout);
    QFETCH(QString, named);
    QFETCH(int, bobsGroupLater);
    if (::geteuid() != 0)
        QSKIP("a stand-in account database needs root (chroot, setuid)");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const auto passwdWith = [](int bobs) {
        return "root:x:0:0:root:/root:/bin/sh\nalice:x:4242:4242::/home/alice:/bin/sh\nbob:x:4243:"
               + QByteArray::number(bobs) + ":::/bin/sh\n";
    };
    QByteArray passwd = passwdWith(bobsGroup);
    QByteArray groups = "root:x:0:\n" + group.toLatin1() + "\nbob:x:4243:\n";
    for (int i = 3; i < accounts; ++i) {
        const QByteArray id = QByteArray::number(100000 + i);
        passwd += "user" + id + ":x:" + id + ':' + id + "::/nonexistent:/bin/sh\n";
    }
    const QString etc = root.filePath(QStringLiteral("etc"));
    QVERIFY(QDir().mkpath(etc));
    const std::pair<const char *, QByteArray> files[] = {
        {"passwd", passwd}, {"group", groups}, {"nsswitch.conf", "passwd: files\ngroup: files\n"}};
    for (const auto &[name, bytes] : files) {
        QFile file(etc + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(file.fileName()).constData(), 0644), 0);
    }
    const QString home = root.filePath(QStringLiteral("home/alice"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.local/share")));
    QString data = QStringLiteral("/home/alice/.local/share/velkora");
    QStringList alices{home, home + QStringLiteral("/.local"), home + QStringLiteral("/.local/share")};
    if (layout == QLatin1String("sticky root's")) {
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("tmp/x/alice"))));
        QCOMPARE(::chmod(QFile::encodeName(root.filePath(QStringLiteral("tmp"))).constData(), 01777), 0);
        QCOMPARE(::chmod(QFile::encodeName(root.filePath(QStringLiteral("tmp/x"))).constData(), 0755), 0);
        alices << root.filePath(QStringLiteral("tmp/x/alice"));
        data = QStringLiteral("/tmp/x/alice/velkora");
    }
    for (const QString &folder : alices) {
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), kAlice, kAlice), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), folder == home ? 0770 : 0700), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(root.filePath(QStringLiteral("home"))).constData(), 0755), 0);

    QByteArray later;
    if (bobsGroupLater != 0) {
        later = passwdWith(bobsGroupLater);
        QCOMPARE(::chown(QFile::encodeName(etc + QStringLiteral("/passwd")).constData(), kAlice, 0), 0);
    }
    const QString answer = claimAs(root.path(), kAlice, kAlice, data, QStringLiteral("/home/alice"), later);
    const FolderRefusal::Kind kind = named.isEmpty() ? FolderRefusal::None : FolderRefusal::OpenAncestor;
    QCOMPARE(answer, QStringLiteral("%1 %2").arg(int(kind)).arg(named));
    // The claim makes the data folder only where it is the user's alone.
    QCOMPARE(QFileInfo::exists(root.path() + data), named.isEmpty());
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
