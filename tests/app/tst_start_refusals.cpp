// Starts the program refuses, as real processes: what the user is told,
// in the system's language, what the user can do about it, and that a
// refused start writes nothing.
#include "tests/app/StartupTestSupport.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TestEnv.h"

#include "app/AppConfig.h"
#include "app/PrivateFolders.h"
#include "app/StartupHelpers.h"
#include "app/TextHelpers.h"
#include "platform/os/SingleInstance.h"
#include "store/Database.h"
#include "widgets/MessageDialog.h"

#include <QDirIterator>
#include <QLabel>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace StartupTestSupport;

using Program = ProgramProcess;

const QString kStore = QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db");

// Everything below folder, with its mode, owner and size.
QStringList contentsOf(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
            entries << QStringLiteral("%1 %2 %3 %4").arg(path).arg(info.st_mode, 0, 8).arg(info.st_uid).arg(info.st_size);
    }
    entries.sort();
    return entries;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The program's environment with the system's language lang ("en", "de").
QProcessEnvironment environmentIn(const QString &lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang == QLatin1String("de") ? QStringLiteral("de_DE.UTF-8")
                                                                  : QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("VELKORA_TEST_DISMISS_MODAL_MS"), QStringLiteral("300"));
    return env;
}

// A store as a run of the program leaves it, with one library row.
bool makeStoreWithRow(const QString &path, const QString &title)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    Database db;
    const bool made = db.init(path)
                      && db.exec(QStringLiteral("INSERT INTO library (title, insert_time) VALUES (?, ?)"),
                                 {title, 1});
    db.stopInsertWorker();
    return made;
}

QStringList libraryTitles(const QString &path)
{
    QStringList titles;
    for (const QVariantList &row : storeRows(path, QStringLiteral("SELECT title FROM library")))
        titles << row.value(0).toString();
    return titles;
}

// The path the refusal box shows between what it says is refused and what
// to do, set apart from them (U+2068 ... U+2069); empty text when the box
// says neither, or does not set the path apart.
QString shownPath(const QString &output, const QString &told, const QString &todo)
{
    const QString head = QStringLiteral("[main] dismissing: ") + told + QLatin1Char(' ');
    const int start = output.indexOf(head);
    const int end = start < 0 ? -1 : output.indexOf(todo, start + head.size());
    const QString shown = end < 0 ? QString() : output.mid(start + head.size(), end - start - head.size()).trimmed();
    if (shown.size() < 2 || shown.front() != QChar(0x2068) || shown.back() != QChar(0x2069))
        return QString();
    return shown.mid(1, shown.size() - 2);
}

// What the box promises of a path: the whole path, or, where it is wider
// than the box, its first and last characters with an ellipsis for the
// middle left out.
bool showsPath(const QString &shown, const QString &path)
{
    if (shown == path)
        return true;
    const int ellipsis = shown.indexOf(QChar(0x2026));
    if (ellipsis <= 0 || ellipsis == shown.size() - 1 || shown.indexOf(QChar(0x2026), ellipsis + 1) >= 0)
        return false;
    const QString first = shown.left(ellipsis);
    const QString last = shown.mid(ellipsis + 1);
    return first.size() + last.size() < path.size() && path.startsWith(first) && path.endsWith(last);
}

} // namespace

class TestStartRefusals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void dataFolderRefusalTold_data();
    void dataFolderRefusalTold();
    void folderNameShownNotObeyed();
    void folderNameTurnsOnlyItself();
    void openFolderNarrowedAndStarted();
    void storeThatIsNoPrivateFileRefused_data();
    void storeThatIsNoPrivateFileRefused();
    void unansweredStartWritesNothing();

private:
    QString m_systemRoot;
};

void TestStartRefusals::initTestCase()
{
    QString why;
    m_systemRoot = takeSystemRoot(&why);
    QVERIFY2(!m_systemRoot.isEmpty(), qPrintable(why));
}

void TestStartRefusals::cleanup()
{
    const QString data = dataFolder();
    QFile::remove(data);
    QDir(data).removeRecursively();
    if (::geteuid() == 0)
        ::chown(QFile::encodeName(QFileInfo(data).path()).constData(), uid_t(-1), ::getegid());
    QFile::setPermissions(QFileInfo(data).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestStartRefusals::dataFolderRefusalTold_data()
{
    // What stands in the data folder's place: "link" to a folder of the
    // user's, "open" the user's own folder every account of the group may
    // change, "ancestor" the user's folder in a folder every account may
    // change, "group ancestor" the same through a group of other accounts
    // (root only), "other's" another account's folder (root only).
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("todo");

    QTest::newRow("link, en") << "link" << "en" << "Velkora cannot start: its data folder is a link to another place."
                              << "Move the folder the link leads to into its place";
    QTest::newRow("link, de") << "link" << "de"
                              << "Velkora kann nicht starten: Sein Datenordner ist eine Verknüpfung zu einem anderen Ort."
                              << "Verschieben Sie den Ordner, auf den die Verknüpfung zeigt, an ihre Stelle";
    QTest::newRow("too open, en") << "open" << "en"
                                  << "Velkora cannot start: its data folder is open to other accounts, who could "
                                     "change your library there."
                                  << "Velkora can make the folder yours alone (no other account may open it) and start now.";
    QTest::newRow("too open, de") << "open" << "de"
                                  << "Velkora kann nicht starten: Sein Datenordner ist für andere Konten offen, die "
                                     "dort Ihre Bibliothek ändern könnten."
                                  << "Velkora kann den Ordner allein Ihnen vorbehalten (kein anderes Konto darf ihn "
                                     "öffnen) und jetzt starten.";
    QTest::newRow("open folder above, en") << "ancestor" << "en"
                                           << "Velkora cannot start: other accounts may change this folder above its "
                                              "data folder and put a folder of theirs in its place:"
                                           << "Take the write right on that folder from every other account (for "
                                              "example with \"chmod o-w\")";
    QTest::newRow("open folder above, de") << "ancestor" << "de"
                                           << "Velkora kann nicht starten: Andere Konten dürfen diesen Ordner über "
                                              "seinem Datenordner ändern und einen eigenen Ordner an dessen Stelle "
                                              "setzen:"
                                           << "Entziehen Sie allen anderen Konten das Schreibrecht für diesen Ordner";
    // What to do follows what lets the others in.
    QTest::newRow("group may change the folder above, en")
        << "group ancestor" << "en"
        << "Velkora cannot start: other accounts may change this folder above its data folder and put a folder of "
           "theirs in its place:"
        << "Take the write right from that folder's group (for example with \"chmod g-w\")";
    QTest::newRow("group may change the folder above, de")
        << "group ancestor" << "de"
        << "Velkora kann nicht starten: Andere Konten dürfen diesen Ordner über seinem Datenordner ändern und einen "
           "eigenen Ordner an dessen Stelle setzen:"
        << "Entziehen Sie der Gruppe dieses Ordners das Schreibrecht";
    QTest::newRow("another account's, en") << "other's" << "en"
                                           << "Velkora cannot start: its data folder belongs to another account or is "
                                              "no folder."
                                           << "Move it away (an administrator can) and start Velkora again.";
    QTest::newRow("another account's, de") << "other's" << "de"
                                           << "Velkora kann nicht starten: Sein Datenordner gehört einem anderen Konto "
                                              "oder ist kein Ordner."
                                           << "Verschieben Sie ihn (ein Administrator kann das) und starten Sie "
                                              "Velkora erneut.";
}

void TestStartRefusals::dataFolderRefusalTold()
{
    QFETCH(QString, standIn);
    QFETCH(QString, lang);
    QFETCH(QString, told);
    QFETCH(QString, todo);
    if ((standIn == QLatin1String("other's") || standIn == QLatin1String("group ancestor")) && ::geteuid() != 0)
        QSKIP("another account's folder or group can be given by root only");

    const QString data = dataFolder();
    const QString parent = QFileInfo(data).path();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // The language saved in the folder is not the one the box speaks.
    const QString where = standIn == QLatin1String("link") ? elsewhere.path() : data;
    QVERIFY(writeFile(where + QStringLiteral("/storage/.lan"), "ja"));
    QVERIFY(writeFile(where + QStringLiteral("/docs/letter.txt"), "kept"));
    QCOMPARE(::chmod(QFile::encodeName(where).constData(), 0700), 0);
    QString named = data;
    if (standIn == QLatin1String("link")) {
        QVERIFY(QFile::link(where, data));
    } else if (standIn == QLatin1String("open")) {
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0775), 0);
    } else if (standIn == QLatin1String("ancestor")) {
        QCOMPARE(::chmod(QFile::encodeName(parent).constData(), 0777), 0);
        named = parent;
    } else if (standIn == QLatin1String("group ancestor")) {
        // nogroup, which other accounts have as their primary group.
        QCOMPARE(::chown(QFile::encodeName(parent).constData(), uid_t(-1), 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(parent).constData(), 0775), 0);
        named = parent;
    } else if (standIn == QLatin1String("other's")) {
        QCOMPARE(::chown(QFile::encodeName(data).constData(), 65534, 65534), 0);
    }
    const QStringList before = contentsOf(where);
    const mode_t modeBefore = modeOf(where);

    Program program({}, TestEnv::programPath(), environmentIn(lang));
    QCOMPARE(program.finish(), 255);
    const QString output = program.output();
    // What is refused, the folder it is about, and what to do.
    const QString shown = shownPath(output, told, todo);
    QVERIFY2(showsPath(shown, named), qPrintable(shown + QLatin1Char('\n') + output));
    QVERIFY(!output.contains(QLatin1String("start-up done")));
    // Nothing was made or changed there.
    QCOMPARE(contentsOf(where), before);
    QCOMPARE(modeOf(where), modeBefore);
}

// A name that holds a right-to-left override and a terminal's escape: the
// box shows the path set apart from the text around it, and the log line
// writes those characters out instead of handing them to the terminal.
void TestStartRefusals::folderNameShownNotObeyed()
{
    QTemporaryDir base;
    QTemporaryDir elsewhere;
    QVERIFY(base.isValid() && elsewhere.isValid());
    const QString name = QStringLiteral("music") + QChar(0x202E) + QStringLiteral("3pm.exe") + QChar(0x1B)
                         + QStringLiteral("[2J");
    const QString home = base.path() + QLatin1Char('/') + name;
    const QString data = home + QStringLiteral("/velkora");
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QFile::link(elsewhere.path(), data));

    QProcessEnvironment env = environmentIn(QStringLiteral("en"));
    // The one UTF-8 locale every machine has: the name is read as written.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home);
    Program program({}, TestEnv::programPath(), env);
    QCOMPARE(program.finish(), 255);
    const QString output = program.output();

    const QString shown = shownPath(output, QStringLiteral("Velkora cannot start: its data folder is a link to another place."),
                                    QStringLiteral("Move the folder the link leads to into its place"));
    QVERIFY2(showsPath(shown, data), qPrintable(output));

    const int at = output.indexOf(QLatin1String("[StoragePath] the data folder"));
    QVERIFY2(at >= 0, qPrintable(output));
    const QString logged = output.mid(at).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(logged.contains(QStringLiteral("/music\\u{202E}3pm.exe\\u{1B}[2J/velkora")), qPrintable(logged));
    QVERIFY(!logged.contains(QChar(0x202E)));
    QVERIFY(!logged.contains(QChar(0x1B)));
}

// The advice after such a name reads from left to right, as the box lays
// it out.
void TestStartRefusals::folderNameTurnsOnlyItself()
{
    QVERIFY(loadAppConfig());
    FolderRefusal refusal;
    refusal.kind = FolderRefusal::Link;
    refusal.folder = QStringLiteral("/home/maria/") + QChar(0x202E) + QStringLiteral("txt.exe");
    const std::unique_ptr<MessageDialog> box(dataFolderUnusableBox(refusal));
    const QLabel *label = box->findChild<QLabel *>(QStringLiteral("msgLabel"));
    QVERIFY(label);
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    document.setTextWidth(kRefusalTextWidth);
    // Laid out when its size is asked for.
    QVERIFY(document.size().height() > 0);
    for (const char *text : {"Move the folder", "Velkora again"}) {
        const QTextCursor found = document.find(QLatin1String(text));
        QVERIFY2(!found.isNull(), text);
        const QTextBlock block = found.block();
        const int first = found.selectionStart() - block.position();
        int previousX = -1;
        for (int at = first; at < found.selectionEnd() - block.position(); ++at) {
            if (block.text().at(at).isSpace())
                continue;
            const QTextLine line = block.layout()->lineForTextPosition(at);
            QVERIFY(line.isValid());
            const int x = int(line.cursorToX(at));
            QVERIFY2(x > previousX, qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(text)).arg(at - first)));
            previousX = x;
        }
    }
}

void TestStartRefusals::openFolderNarrowedAndStarted()
{
    // The user's own data folder, open to the group: the user takes the
    // offer, the folder becomes theirs alone and the program starts with
    // the library it had.
    const QString data = dataFolder();
    QVERIFY(makeStoreWithRow(data + kStore, QStringLiteral("Kept song")));
    QCOMPARE(::chmod(QFile::encodeName(data).constData(), 0775), 0);

    QProcessEnvironment env = environmentIn(QStringLiteral("en"));
    env.insert(QStringLiteral("VELKORA_TEST_ACCEPT_MODAL"), QStringLiteral("1"));
    Program program({QStringLiteral("-m")}, TestEnv::programPath(), env);
    QVERIFY2(program.waitForOutput(QStringLiteral("[main] start-up done")), qPrintable(program.output()));
    QVERIFY2(program.output().contains(QLatin1String("[main] dismissing: Velkora cannot start: its data folder is open")),
             qPrintable(program.output()));
    QCOMPARE(modeOf(data), mode_t(0700));
    program.terminate();
    QCOMPARE(program.finish(), 0);
    QCOMPARE(libraryTitles(data + kStore), QStringList{QStringLiteral("Kept song")});
}

void TestStartRefusals::storeThatIsNoPrivateFileRefused_data()
{
    // What the store is: "second name" a file with another name as well
    // (a hard-link backup), "link" to a file of the user's.
    QTest::addColumn<QString>("standIn");
    QTest::newRow("a second name") << "second name";
    QTest::newRow("a link") << "link";
}

void TestStartRefusals::storeThatIsNoPrivateFileRefused()
{
    QFETCH(QString, standIn);
    const QString data = dataFolder();
    const QString store = data + kStore;
    QTemporaryDir backup;
    QVERIFY(backup.isValid());
    const QString other = backup.filePath(QStringLiteral("library.db"));
    if (standIn == QLatin1String("second name")) {
        QVERIFY(makeStoreWithRow(store, QStringLiteral("Backed-up song")));
        QCOMPARE(::link(QFile::encodeName(store).constData(), QFile::encodeName(other).constData()), 0);
    } else {
        QVERIFY(makeStoreWithRow(other, QStringLiteral("Backed-up song")));
        QVERIFY(QDir().mkpath(QFileInfo(store).path()));
        QVERIFY(QFile::link(other, store));
    }
    const QStringList before = contentsOf(backup.path());

    Program program({}, TestEnv::programPath(), environmentIn(QStringLiteral("en")));
    QCOMPARE(program.finish(), 255);
    const QString output = program.output();
    QVERIFY2(output.contains(QStringLiteral("[main] dismissing: Velkora cannot start: its library file is not a file "
                                            "of yours alone")),
             qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("Put a copy of the file in its place")), qPrintable(output));
    QVERIFY(!output.contains(QLatin1String("start-up done")));
    // The other name's file is as it was.
    QCOMPARE(contentsOf(backup.path()), before);
    QCOMPARE(libraryTitles(other), QStringList{QStringLiteral("Backed-up song")});
}

void TestStartRefusals::unansweredStartWritesNothing()
{
    // This process holds the lock but takes no request: a first instance
    // that hangs. The second start tells the user and makes nothing in the
    // data folder, which it has not checked.
    SingleInstance first(QString::fromLatin1(kAppName));
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    const QString data = dataFolder();
    QVERIFY(writeFile(data + QStringLiteral("/docs/letter.txt"), "kept"));
    const QStringList before = contentsOf(data);

    Program second({}, TestEnv::programPath(), environmentIn(QStringLiteral("en")));
    QCOMPARE(second.finish(), 255);
    QVERIFY2(second.output().contains(QStringLiteral("[main] dismissing: Velkora is already running")),
             qPrintable(second.output()));
    QCOMPARE(contentsOf(data), before);
}

QTEST_MAIN(TestStartRefusals)
#include "tst_start_refusals.moc"
