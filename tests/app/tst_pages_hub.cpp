/*
 * Checks that calls on Pages come out as signals on one shared object, once per call and with the
 * arguments unchanged. Two tests are driven by tables; the others compare all the signals side by
 * side and check the order in which receivers run. The tests act on the same hub, which outlives
 * them, so their spies and receivers are locals whose connections end with each run. No event loop
 * runs, so a signal has to arrive before the call that caused it returns.
 */
#include "app/Pages.h"

#include <QSignalSpy>
#include <QtTest>

class TestPagesHub : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first, then the slot it is named after once per row.
    void everyCallerReachesTheSameHub_data();
    void everyCallerReachesTheSameHub();
    void eachMethodEmitsItsSignal();
    void browseUrlCarriesItsFlag_data();
    void browseUrlCarriesItsFlag();
    void receiversAreCalledInConnectionOrder();
};

void TestPagesHub::everyCallerReachesTheSameHub_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    // A non-ASCII letter, both kinds of quote and a fragment would show any encoding, escaping or
    // trimming on the way through.
    const QString odd = QStringLiteral("https://example.com/p?q=\u00e9&x=\"'#f");
    QTest::newRow("browseFirstPage") << QByteArray(SIGNAL(sBrowseFirstPage())) << QVariantList();
    QTest::newRow("openFrameUrl") << QByteArray(SIGNAL(sOpenFrameUrl(QString))) << QVariantList{odd};
    // A null string must still cause one emission; an empty URL is not filtered out.
    QTest::newRow("openFrameUrl, empty") << QByteArray(SIGNAL(sOpenFrameUrl(QString))) << QVariantList{QString()};
    QTest::newRow("openFullWebviewUrl") << QByteArray(SIGNAL(sOpenFullWebviewUrl(QString))) << QVariantList{odd};
    QTest::newRow("openGiftWebView") << QByteArray(SIGNAL(sOpenGiftWebView())) << QVariantList();
    QTest::newRow("gotoHome") << QByteArray(SIGNAL(sGotoHome())) << QVariantList();
    QTest::newRow("gotoDownloaded") << QByteArray(SIGNAL(sGotoDownloaded())) << QVariantList();
    QTest::newRow("gotoHelp") << QByteArray(SIGNAL(sGotoHelp())) << QVariantList();
    QTest::newRow("openAboutDialog") << QByteArray(SIGNAL(sOpenAboutDialog())) << QVariantList();
    QTest::newRow("showSettingPage") << QByteArray(SIGNAL(sShowSettingPage())) << QVariantList();
    QTest::newRow("searchPlaylistUrl") << QByteArray(SIGNAL(sSearchPlaylistUrl(QString))) << QVariantList{odd};
    QTest::newRow("browseUrl, new") << QByteArray(SIGNAL(sBrowseUrl(QString, bool))) << QVariantList{odd, true};
    QTest::newRow("browseUrl, same") << QByteArray(SIGNAL(sBrowseUrl(QString, bool))) << QVariantList{odd, false};
}

void TestPagesHub::everyCallerReachesTheSameHub()
{
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    // The receiver listens on the hub it got first; the sender asks for the
    // hub anew, as a widget deep in a page does.
    Pages *hub = Pages::instance();
    QVERIFY(!hub->parent()); // nothing ever deletes it
    QSignalSpy spy(hub, signal.constData());
    // Signatures given as text are only looked up at run time, so a misspelt row stops here and
    // not as a puzzling count of 0.
    QVERIFY(spy.isValid());

    Pages *caller = Pages::instance();
    // value() gives an invalid QVariant for rows without arguments, hence an empty string and no
    // out-of-range access.
    const QString url = arguments.value(0).toString();
    // SIGNAL() puts a digit before the signature: in "2sGotoHome()" the bracket is at 10, so
    // mid(1, 9) gives "sGotoHome".
    const QByteArray name = signal.mid(1, signal.indexOf('(') - 1);
    if (name == "sBrowseFirstPage")
        caller->browseFirstPage();
    else if (name == "sOpenFrameUrl")
        caller->openFrameUrl(url);
    else if (name == "sOpenFullWebviewUrl")
        caller->openFullWebviewUrl(url);
    else if (name == "sOpenGiftWebView")
        caller->openGiftWebView();
    else if (name == "sGotoHome")
        caller->gotoHome();
    else if (name == "sGotoDownloaded")
        caller->gotoDownloaded();
    else if (name == "sGotoHelp")
        caller->gotoHelp();
    else if (name == "sOpenAboutDialog")
        caller->openAboutDialog();
    else if (name == "sShowSettingPage")
        caller->showSettingPage();
    else if (name == "sSearchPlaylistUrl")
        caller->searchPlaylistUrl(url);
    else if (name == "sBrowseUrl")
        caller->browseUrl(url, arguments.value(1).toBool());
    else
        QFAIL(name.constData());

    // Were caller a different object from hub, the spy would have counted 0.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), arguments);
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
    // onlyFired sees just the spies listed here, so a spy for a new signal has to be added as
    // well.
    const QList<QSignalSpy *> all{&firstPage, &frame, &full, &gift, &home, &downloaded,
                                  &help, &about, &settings, &playlist, &browse};

    // True when the expected spy counts 1 and the others 0, which catches a method that emits a
    // wrong or a second signal.
    auto onlyFired = [&](QSignalSpy *expected) {
        for (QSignalSpy *spy : all) {
            if (spy->count() != (spy == expected ? 1 : 0))
                return false;
        }
        // Back to zero, so that at(0) in the next step is that step's own emission.
        for (QSignalSpy *spy : all)
            spy->clear();
        return true;
    };

    pages->browseFirstPage();
    QVERIFY(onlyFired(&firstPage));
    pages->openFrameUrl(url);
    // Read before onlyFired, which clears the spy on success.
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
    // The flag is not compared here; browseUrlCarriesItsFlag covers both values.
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
    // Starts as the opposite of the expected value, so a lambda that never ran fails the
    // comparison.
    bool gotFlag = !bnew;
    // Declared after the variables the lambda refers to, so it is destroyed first and takes the
    // connection with it.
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
    // The parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(calls, (QStringList{"product", "native"}));
}

// Creates no application object; direct connections within one thread need none.
QTEST_APPLESS_MAIN(TestPagesHub)
#include "tst_pages_hub.moc"
