// The clipboard reader's display: the one the program's windows are on,
// whatever $DISPLAY names by now (a start with "-display"); and what an
// owner says late, to a read given up for a newer one.
#include "platform/os/X11ClipboardReader.h"
#include "tests/support/ForeignXClient.h"
#include "tests/support/TestEnv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QtConcurrent>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ForeignXClient::AnswerTime)

class TestX11ClipboardReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsTheProgramsDisplay();
    void lateAnswerToAnAbandonedRead_data();
    void lateAnswerToAnAbandonedRead();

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

void TestX11ClipboardReader::lateAnswerToAnAbandonedRead_data()
{
    QTest::addColumn<ForeignXClient::AnswerTime>("answerTime");
    QTest::newRow("the request's time") << ForeignXClient::AnswerTime::Request;
    QTest::newRow("CurrentTime") << ForeignXClient::AnswerTime::Current;
}

// A read is given up when the clipboard changes again (a byte on the wake
// descriptor). The owner may answer it only while the next read waits: that
// answer is not the next read's, whatever time it carries.
void TestX11ClipboardReader::lateAnswerToAnAbandonedRead()
{
    QFETCH(ForeignXClient::AnswerTime, answerTime);
    ForeignXClient owner;
    QVERIFY(owner.takeClipboard());
    int wake[2];
    QCOMPARE(::pipe2(wake, O_CLOEXEC | O_NONBLOCK), 0);
    const auto closeWake = qScopeGuard([&wake] {
        ::close(wake[0]);
        ::close(wake[1]);
    });
    X11ClipboardReader reader;
    QVERIFY(reader.isOpen());
    QList<ForeignXClient::ClipboardRequest> requests;
    const auto requestsReach = [&owner, &requests](int count) {
        QDeadlineTimer deadline(10000 * TestEnv::timeScale());
        while ((requests += owner.clipboardRequests()).size() < count && !deadline.hasExpired())
            QTest::qWait(10);
        return requests.size() == count;
    };

    // The second read waits long enough for a late answer to reach it,
    // and no one answers it.
    constexpr int secondTimeoutMs = 1500;
    struct Reads
    {
        X11ClipboardReader::Result first, second, third;
        QString secondText, thirdText;
    };
    QFuture<Reads> reads = QtConcurrent::run([&reader, &wake] {
        Reads r;
        QString ignored;
        r.first = reader.read(&ignored, 60000, wake[0]);
        char byte;
        while (::read(wake[0], &byte, 1) > 0) {
        }
        r.second = reader.read(&r.secondText, secondTimeoutMs, wake[0]);
        r.third = reader.read(&r.thirdText, 60000, wake[0]);
        return r;
    });
    const auto endReads = qScopeGuard([&reads, &wake] {
        // Ends whichever read still waits, on any failure.
        for (int i = 0; i < 3 && !reads.isFinished(); ++i) {
            [[maybe_unused]] const ssize_t written = ::write(wake[1], "x", 1);
            reads.waitForFinished();
        }
    });

    QVERIFY(requestsReach(1));
    [[maybe_unused]] const ssize_t written = ::write(wake[1], "x", 1);
    QVERIFY(requestsReach(2));
    QVERIFY(owner.answer(requests.at(0), "late", answerTime));
    // The third read's request comes once the second has given up.
    QVERIFY(requestsReach(3));
    QVERIFY(owner.answer(requests.at(2), "fresh", answerTime));
    QTRY_VERIFY_WITH_TIMEOUT(reads.isFinished(), 20000 * TestEnv::timeScale());

    const Reads r = reads.result();
    QCOMPARE(int(r.first), int(X11ClipboardReader::Result::Woken));
    QCOMPARE(int(r.second), int(X11ClipboardReader::Result::TimedOut));
    QCOMPARE(r.secondText, QString());
    QCOMPARE(int(r.third), int(X11ClipboardReader::Result::Text));
    QCOMPARE(r.thirdText, QStringLiteral("fresh"));
}

QTEST_MAIN(TestX11ClipboardReader)
#include "tst_x11_clipboard_reader.moc"
