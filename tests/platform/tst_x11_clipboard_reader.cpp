// The clipboard reader's display: the one the program's windows are on,
// whatever $DISPLAY names by now (a start with "-display").
#include "platform/os/X11ClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QtConcurrent>
#include <QtTest>

class TestX11ClipboardReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsTheProgramsDisplay();

private:
    QProcess m_otherDisplay;
    QByteArray m_otherName;
};

void TestX11ClipboardReader::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run on an X11 display (xvfb-run)");
    // A second display, on a number the server picks itself and prints.
    m_otherDisplay.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                  QStringLiteral("-screen"), QStringLiteral("0"),
                                                  QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                                  QStringLiteral("tcp")});
    QVERIFY2(m_otherDisplay.waitForStarted(10000), "Xvfb is needed");
    QTRY_VERIFY_WITH_TIMEOUT(m_otherDisplay.canReadLine(), 20000);
    m_otherName = ':' + m_otherDisplay.readLine().trimmed();
    QVERIFY(m_otherName.size() > 1);
}

void TestX11ClipboardReader::cleanupTestCase()
{
    if (m_otherDisplay.state() != QProcess::NotRunning) {
        m_otherDisplay.terminate();
        if (!m_otherDisplay.waitForFinished(10000))
            m_otherDisplay.kill();
        m_otherDisplay.waitForFinished(5000);
    }
}

void TestX11ClipboardReader::readsTheProgramsDisplay()
{
    // This process owns the clipboard of its own display; the other one
    // has no owner at all.
    QGuiApplication::clipboard()->setText(QStringLiteral("on the program's display"));
    const QByteArray ownDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", m_otherName);
    const auto restore = qScopeGuard([ownDisplay] { qputenv("DISPLAY", ownDisplay); });

    // The read waits for this thread, the owner, to answer.
    QFuture<QPair<int, QString>> read = QtConcurrent::run([] {
        X11ClipboardReader reader;
        QString text;
        const X11ClipboardReader::Result result = reader.isOpen() ? reader.read(&text, 10000, -1)
                                                                  : X11ClipboardReader::Result::Failed;
        return qMakePair(int(result), text);
    });
    QTRY_VERIFY_WITH_TIMEOUT(read.isFinished(), 20000);
    QCOMPARE(read.result().first, int(X11ClipboardReader::Result::Text));
    QCOMPARE(read.result().second, QStringLiteral("on the program's display"));
    QGuiApplication::clipboard()->clear();
}

QTEST_MAIN(TestX11ClipboardReader)
#include "tst_x11_clipboard_reader.moc"
