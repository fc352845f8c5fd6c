#include "paste/PlaylistBox.h"
#include "tests/support/OpenedUrls.h"
#include "widgets/StdLabel.h"

#include <QtTest>
#include <QPushButton>

namespace {

// Runs the box modally and answers it from inside its event loop.
int runAndAnswer(PlaylistBox &box, const std::function<void()> &answer)
{
    QTimer::singleShot(50, &box, answer);
    // A box the answer missed must not hang the test.
    QTimer::singleShot(5000, &box, [&box] { box.done(-1); });
    return box.exec();
}

} // namespace

class TestPlaylistBox : public QObject
{
    Q_OBJECT
private slots:
    void result_data();
    void result();
    void texts();
    void linkOpensFullAddress();
};

void TestPlaylistBox::result_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("playlist") << "showPlaylistBtn" << 1;
    QTest::newRow("clip") << "showClipBtn" << 0;
    QTest::newRow("closed") << "close" << 0;
}

void TestPlaylistBox::result()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    PlaylistBox box;
    box.setUrl(QStringLiteral("https://video.example/watch?v=abc&list=PL1"));
    const int got = runAndAnswer(box, [&box, how] {
        if (how == QLatin1String("close"))
            box.close();
        else
            box.findChild<QPushButton *>(how)->click();
    });
    QCOMPARE(got, expected);
}

void TestPlaylistBox::texts()
{
    PlaylistBox box;
    auto *urlText = box.findChild<StdLabel *>(QStringLiteral("urlText"));
    auto *msgText = box.findChild<QLabel *>(QStringLiteral("msgText"));
    QVERIFY(urlText && msgText);
    const QString single = msgText->text();
    QVERIFY(single.startsWith(QStringLiteral("This video is a part of a playlist.")));

    box.setUrl(QStringLiteral("https://video.example/watch?v=abc&list=PL1"));
    box.show();
    QVERIFY(urlText->isVisible());
    QCOMPARE(urlText->text(), QStringLiteral("https://video.example/watch?v=abc&list=PL1"));
    QCOMPARE(msgText->text(), single);

    box.setUrl(QString());
    QVERIFY(!urlText->isVisible());
    QVERIFY(msgText->text().startsWith(QStringLiteral("Some links are individual videos within a playlist.")));
    QVERIFY(box.width() >= 552);
}

void TestPlaylistBox::linkOpensFullAddress()
{
    OpenedUrls opened;
    PlaylistBox box;
    const QString longUrl = QStringLiteral("https://video.example/watch?v=abc&list=PL")
                            + QString(200, QLatin1Char('x'));
    box.setUrl(longUrl);
    auto *urlText = box.findChild<StdLabel *>(QStringLiteral("urlText"));
    QVERIFY(urlText->text().contains(QChar(0x2026)));
    QVERIFY(urlText->text().length() < longUrl.length());

    box.show();
    QTest::mouseClick(urlText, Qt::LeftButton);
    QCOMPARE(opened.urls().size(), 1);
    QCOMPARE(opened.urls().first().toString(QUrl::FullyEncoded), QUrl(longUrl).toString(QUrl::FullyEncoded));
    // The box keeps waiting for its answer.
    QVERIFY(box.isVisible());
}

QTEST_MAIN(TestPlaylistBox)
#include "tst_playlist_box.moc"
