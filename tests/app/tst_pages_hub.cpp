#include "app/Pages.h"

#include <QSignalSpy>
#include <QtTest>

class TestPagesHub : public QObject
{
    Q_OBJECT
private slots:
    void singleton();
    void emittingWithoutReceiversIsHarmless();
    void eachMethodEmitsItsSignal();
    void browseUrlCarriesItsFlag_data();
    void browseUrlCarriesItsFlag();
    void receiversAreCalledInConnectionOrder();
};

void TestPagesHub::singleton()
{
    QCOMPARE(Pages::instance(), Pages::instance());
    QVERIFY(!Pages::instance()->parent());
}

void TestPagesHub::emittingWithoutReceiversIsHarmless()
{
    Pages *pages = Pages::instance();
    pages->browseFirstPage();
    pages->openFrameUrl(QStringLiteral("https://example.com/banner"));
    pages->openFullWebviewUrl(QStringLiteral("https://example.com/full"));
    pages->openGiftWebView();
    pages->gotoHome();
    pages->gotoDownloaded();
    pages->gotoHelp();
    pages->openAboutDialog();
    pages->showSettingPage();
    pages->searchPlaylistUrl(QStringLiteral("https://example.com/list"));
    pages->browseUrl(QStringLiteral("https://example.com/"), true);
}

void TestPagesHub::eachMethodEmitsItsSignal()
{
    Pages *pages = Pages::instance();
    const QString url = QStringLiteral("https://example.com/x?y=1");

    QSignalSpy firstPage(pages, &Pages::sBrowseFirstPage);
    QSignalSpy frame(pages, &Pages::sOpenFrameUrl);
    QSignalSpy full(pages, &Pages::sOpenFullWebviewUrl);
    QSignalSpy gift(pages, &Pages::sOpenGiftWebView);
    QSignalSpy home(pages, &Pages::sGotoHome);
    QSignalSpy downloaded(pages, &Pages::sGotoDownloaded);
    QSignalSpy help(pages, &Pages::sGotoHelp);
    QSignalSpy about(pages, &Pages::sOpenAboutDialog);
    QSignalSpy settings(pages, &Pages::sShowSettingPage);
    QSignalSpy playlist(pages, &Pages::sSearchPlaylistUrl);
    QSignalSpy browse(pages, &Pages::sBrowseUrl);
    const QList<QSignalSpy *> all{&firstPage, &frame, &full, &gift, &home, &downloaded,
                                  &help, &about, &settings, &playlist, &browse};

    auto onlyFired = [&](QSignalSpy *expected) {
        for (QSignalSpy *spy : all) {
            if (spy->count() != (spy == expected ? 1 : 0))
                return false;
        }
        for (QSignalSpy *spy : all)
            spy->clear();
        return true;
    };

    pages->browseFirstPage();
    QVERIFY(onlyFired(&firstPage));
    pages->openFrameUrl(url);
    QCOMPARE(frame.at(0).at(0).toString(), url);
    QVERIFY(onlyFired(&frame));
    pages->openFullWebviewUrl(url);
    QCOMPARE(full.at(0).at(0).toString(), url);
    QVERIFY(onlyFired(&full));
    pages->openGiftWebView();
    QVERIFY(onlyFired(&gift));
    pages->gotoHome();
    QVERIFY(onlyFired(&home));
    pages->gotoDownloaded();
    QVERIFY(onlyFired(&downloaded));
    pages->gotoHelp();
    QVERIFY(onlyFired(&help));
    pages->openAboutDialog();
    QVERIFY(onlyFired(&about));
    pages->showSettingPage();
    QVERIFY(onlyFired(&settings));
    pages->searchPlaylistUrl(url);
    QCOMPARE(playlist.at(0).at(0).toString(), url);
    QVERIFY(onlyFired(&playlist));
    pages->browseUrl(url, false);
    QCOMPARE(browse.at(0).at(0).toString(), url);
    QVERIFY(onlyFired(&browse));
}

void TestPagesHub::browseUrlCarriesItsFlag_data()
{
    QTest::addColumn<bool>("bnew");
    QTest::newRow("new tab") << true;
    QTest::newRow("same tab") << false;
}

void TestPagesHub::browseUrlCarriesItsFlag()
{
    QFETCH(bool, bnew);
    QString gotUrl;
    bool gotFlag = !bnew;
    QObject receiver;
    connect(Pages::instance(), &Pages::sBrowseUrl, &receiver, [&](const QString &url, bool flag) {
        gotUrl = url;
        gotFlag = flag;
    });
    Pages::instance()->browseUrl(QStringLiteral("https://example.com/v"), bnew);
    QCOMPARE(gotUrl, QStringLiteral("https://example.com/v"));
    QCOMPARE(gotFlag, bnew);
}

void TestPagesHub::receiversAreCalledInConnectionOrder()
{
    QStringList calls;
    QObject productWindow;
    QObject nativeWindow;
    connect(Pages::instance(), &Pages::sOpenAboutDialog, &productWindow, [&] { calls << "product"; });
    connect(Pages::instance(), &Pages::sOpenAboutDialog, &nativeWindow, [&] { calls << "native"; });
    Pages::instance()->openAboutDialog();
    QCOMPARE(calls, (QStringList{"product", "native"}));
}

QTEST_APPLESS_MAIN(TestPagesHub)
#include "tst_pages_hub.moc"
