// The desktop's shell actions over a scripted opener on PATH: what reaches
// it, which of its endings count as "nothing could open it", and the
// message the program's open paths then show.
#include "app/FileHelpers.h"
#include "platform/os/DesktopActions.h"
#include "widgets/OpenFailureNotice.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestDesktopActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openerEndings_data();
    void openerEndings();
    void noOpenerAtAll();
    void openPathsShowTheMessage_data();
    void openPathsShowTheMessage();

private:
    // The opener records its argument, one call a line, and ends with code.
    void setOpenerExit(int code);
    QStringList openerCalls() const;
    static QString messageText(QWidget *message);

    QTemporaryDir m_bin;
    QTemporaryDir m_files;
    QByteArray m_path;
};

void TestDesktopActions::initTestCase()
{
    qRegisterMetaType<DesktopActions::Target>();
    qRegisterMetaType<DesktopActions::Failure>();
    QVERIFY(m_bin.isValid() && m_files.isValid());
    m_path = qgetenv("PATH");
    const QString script = m_bin.filePath(QStringLiteral("xdg-open"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Shell built-ins only: PATH holds nothing but this folder.
    file.write(QStringLiteral("#!/bin/sh\nread code < '%1/code'\nprintf '%s\\n' \"$*\" >> '%1/calls'\nexit $code\n")
                   .arg(m_files.path())
                   .toUtf8());
    file.close();
    QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner));
    // Qt's own search for a browser must find none.
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
}

void TestDesktopActions::init()
{
    qputenv("PATH", m_bin.path().toLocal8Bit());
    QFile::remove(m_files.filePath(QStringLiteral("calls")));
    setOpenerExit(0);
}

void TestDesktopActions::cleanup()
{
    qputenv("PATH", m_path);
    if (QWidget *shown = OpenFailureNotice::instance()->shownMessage())
        shown->close();
}

void TestDesktopActions::setOpenerExit(int code)
{
    QFile file(m_files.filePath(QStringLiteral("code")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(code));
}

QStringList TestDesktopActions::openerCalls() const
{
    QFile file(m_files.filePath(QStringLiteral("calls")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString TestDesktopActions::messageText(QWidget *message)
{
    QString text;
    for (QLabel *label : message->findChildren<QLabel *>())
        text += label->text();
    // Addresses may break after their separators.
    return text.remove(QChar(0x200B));
}

void TestDesktopActions::openerEndings_data()
{
    using Failure = DesktopActions::Failure;
    using Target = DesktopActions::Target;
    QTest::addColumn<DesktopActions::Target>("target");
    QTest::addColumn<QString>("name");   // of the file or folder, in the files' folder; "." for that folder
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("relative");  // handed over relative to the working folder
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<DesktopActions::Failure>("failure");

    QTest::newRow("address opened") << Target::Address << QString() << true << false << 0 << false << Failure::NoProgram;
    // xdg-open: 2 a file it was given does not exist, 3 a required tool is
    // missing, 4 the action failed.
    QTest::newRow("address, no browser") << Target::Address << QString() << true << false << 3 << true << Failure::NoProgram;
    QTest::newRow("address, code 2") << Target::Address << QString() << true << false << 2 << true << Failure::NoProgram;
    QTest::newRow("file opened") << Target::File << "a song.mp3" << true << false << 0 << false << Failure::NoProgram;
    QTest::newRow("file, no player") << Target::File << "a song.mp3" << true << false << 4 << true << Failure::NoProgram;
    QTest::newRow("file missing") << Target::File << "gone.mp3" << false << false << 2 << true << Failure::Missing;
    // Some desktops' openers say only that they failed.
    QTest::newRow("file missing, opener failed") << Target::File << "gone.mp3" << false << false << 4 << true << Failure::Missing;
    QTest::newRow("folder, no file manager") << Target::Folder << "." << true << false << 3 << true << Failure::NoProgram;
    QTest::newRow("folder missing") << Target::Folder << "gone" << false << false << 2 << true << Failure::Missing;
    // Relative, and read as an option were it handed over as it is.
    QTest::newRow("file named like an option") << Target::File << "-a song.mp3" << true << true << 0 << false << Failure::NoProgram;
    QTest::newRow("folder named like an option") << Target::Folder << "--help" << true << true << 3 << true << Failure::NoProgram;
}

void TestDesktopActions::openerEndings()
{
    QFETCH(DesktopActions::Target, target);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(bool, relative);
    QFETCH(int, code);
    QFETCH(bool, failed);
    QFETCH(DesktopActions::Failure, failure);

    DesktopActions *actions = DesktopActions::instance();
    QSignalSpy failures(actions, &DesktopActions::openFailed);
    setOpenerExit(code);
    const QString absolute = QDir::cleanPath(m_files.filePath(name));
    if (exists && target == DesktopActions::Target::File) {
        QFile file(absolute);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (exists && target == DesktopActions::Target::Folder) {
        QVERIFY(QDir().mkpath(absolute));
    }
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_files.path()));
    const QString handed = relative ? name : absolute;
    const QString address = QStringLiteral("https://example.com/help-center/?a=b c");
    QString argument = absolute;
    switch (target) {
    case DesktopActions::Target::Address:
        actions->openUrl(QUrl(address));
        argument = QUrl(address).toString(QUrl::FullyEncoded);
        break;
    case DesktopActions::Target::File:
        actions->openFile(handed);
        break;
    case DesktopActions::Target::Folder:
        actions->openFolder(handed);
        break;
    }
    QDir::setCurrent(previous);
    QTRY_COMPARE_WITH_TIMEOUT(openerCalls(), QStringList{argument}, 10000);
    if (!failed) {
        // A failing call afterwards: by the time its failure arrives, one
        // of the first call would have arrived too.
        setOpenerExit(3);
        actions->openUrl(QUrl(QStringLiteral("https://example.com/later")));
    }
    QVERIFY(failures.wait(10000) || !failures.isEmpty());
    QCOMPARE(failures.size(), 1);
    if (failed) {
        QCOMPARE(failures.first().at(0).value<DesktopActions::Target>(), target);
        QCOMPARE(failures.first().at(1).toString(), target == DesktopActions::Target::Address
                                                        ? QUrl(address).toString()
                                                        : QDir::toNativeSeparators(absolute));
        QCOMPARE(failures.first().at(2).value<DesktopActions::Failure>(), failure);
    } else {
        QCOMPARE(failures.first().at(1).toString(), QStringLiteral("https://example.com/later"));
    }
}

void TestDesktopActions::noOpenerAtAll()
{
    qputenv("PATH", m_files.path().toLocal8Bit());
    DesktopActions *actions = DesktopActions::instance();
    QSignalSpy failures(actions, &DesktopActions::openFailed);
    actions->openUrl(QUrl(QStringLiteral("https://example.com/")));
    // Never from inside the call.
    QVERIFY(failures.isEmpty());
    QVERIFY(failures.wait(5000));
    QCOMPARE(failures.first().at(0).value<DesktopActions::Target>(), DesktopActions::Target::Address);
}

void TestDesktopActions::openPathsShowTheMessage_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");

    // Help and open-in-browser, play in an outside player, open the folder.
    QTest::newRow("browser") << 0 << 3 << "https://example.com/help-center/" << "web browser";
    QTest::newRow("player") << 1 << 3 << "a song.mp3" << "program for this kind of file";
    QTest::newRow("folder") << 2 << 3 << QString() << "file manager";
    // What is gone is named, and nothing is to be installed.
    QTest::newRow("file missing") << 1 << 2 << "gone.mp3" << "was not found";
    QTest::newRow("folder missing") << 2 << 2 << "gone" << "was not found";
}

void TestDesktopActions::openPathsShowTheMessage()
{
    QFETCH(int, path);
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(QString, hint);

    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    setOpenerExit(code);
    if (code != 2) {
        QFile file(m_files.filePath(QStringLiteral("a song.mp3")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString target = shown.isEmpty() ? m_files.path() : m_files.filePath(shown);
    if (path == 0)
        openUrlInBrowser(shown);
    else if (path == 1)
        openLocalFile(target);
    else
        openFolderInExplorer(target);
    OpenFailureNotice *notice = OpenFailureNotice::instance();
    QTRY_VERIFY_WITH_TIMEOUT(notice->shownMessage(), 10000);
    QWidget *message = notice->shownMessage();
    QVERIFY(message->isVisible());
    const QString text = messageText(message);
    QVERIFY2(text.contains(hint), qPrintable(text));
    QVERIFY2(text.contains(path == 0 ? shown : QDir::toNativeSeparators(target)), qPrintable(text));
    QCOMPARE(text.contains(QLatin1String("Install")), code != 2);

    // A second failure replaces the message rather than stacking another.
    QPointer<QWidget> first = message;
    openFolderInExplorer(m_files.path());
    QTRY_VERIFY_WITH_TIMEOUT(notice->shownMessage() && notice->shownMessage() != first, 10000);
    QTRY_VERIFY(!first);
}

QTEST_MAIN(TestDesktopActions)
#include "tst_desktop_actions.moc"
