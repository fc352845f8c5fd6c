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
    QTest::addColumn<DesktopActions::Target>("target");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("failed");

    QTest::newRow("address opened") << DesktopActions::Target::Address << 0 << false;
    // xdg-open: 3 a required tool is missing, 4 the action failed.
    QTest::newRow("address, no browser") << DesktopActions::Target::Address << 3 << true;
    QTest::newRow("file opened") << DesktopActions::Target::File << 0 << false;
    QTest::newRow("file, no player") << DesktopActions::Target::File << 4 << true;
    QTest::newRow("folder, no file manager") << DesktopActions::Target::Folder << 3 << true;
}

void TestDesktopActions::openerEndings()
{
    QFETCH(DesktopActions::Target, target);
    QFETCH(int, code);
    QFETCH(bool, failed);

    DesktopActions *actions = DesktopActions::instance();
    QSignalSpy failures(actions, &DesktopActions::openFailed);
    setOpenerExit(code);
    const QString file = m_files.filePath(QStringLiteral("a song.mp3"));
    const QString address = QStringLiteral("https://example.com/help-center/?a=b c");
    QString argument;
    switch (target) {
    case DesktopActions::Target::Address:
        actions->openUrl(QUrl(address));
        argument = QUrl(address).toString(QUrl::FullyEncoded);
        break;
    case DesktopActions::Target::File:
        actions->openFile(file);
        argument = file;
        break;
    case DesktopActions::Target::Folder:
        actions->openFolder(m_files.path());
        argument = m_files.path();
        break;
    }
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
                                                        : QDir::toNativeSeparators(argument));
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
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");

    // Help and open-in-browser, play in an outside player, open the folder.
    QTest::newRow("browser") << 0 << "https://example.com/help-center/" << "web browser";
    QTest::newRow("player") << 1 << "a song.mp3" << "program for this kind of file";
    QTest::newRow("folder") << 2 << QString() << "file manager";
}

void TestDesktopActions::openPathsShowTheMessage()
{
    QFETCH(int, path);
    QFETCH(QString, shown);
    QFETCH(QString, hint);

    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    setOpenerExit(3);
    const QString file = m_files.filePath(QStringLiteral("a song.mp3"));
    if (path == 0)
        openUrlInBrowser(shown);
    else if (path == 1)
        openLocalFile(file);
    else
        openFolderInExplorer(m_files.path());
    OpenFailureNotice *notice = OpenFailureNotice::instance();
    QTRY_VERIFY_WITH_TIMEOUT(notice->shownMessage(), 10000);
    QWidget *message = notice->shownMessage();
    QVERIFY(message->isVisible());
    const QString text = messageText(message);
    QVERIFY2(text.contains(hint), qPrintable(text));
    QVERIFY2(text.contains(shown.isEmpty() ? QDir::toNativeSeparators(m_files.path()) : shown), qPrintable(text));

    // A second failure replaces the message rather than stacking another.
    QPointer<QWidget> first = message;
    openFolderInExplorer(m_files.path());
    QTRY_VERIFY_WITH_TIMEOUT(notice->shownMessage() && notice->shownMessage() != first, 10000);
    QTRY_VERIFY(!first);
}

QTEST_MAIN(TestDesktopActions)
#include "tst_desktop_actions.moc"
