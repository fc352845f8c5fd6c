/*
 * Checks the small state widgets of the search page by building them directly and reading back
 * their labels, sizes, visibility, style sheets and signals. Widgets whose visibility matters sit
 * on a local page that is shown first, because isVisible stays false for a child of a hidden
 * parent. Brand-dependent looks come from the name held by the AppInfo singleton, so a test sets
 * that name before the widget is built or retranslated and cleanup puts it back. Language tests
 * install a translator that wraps source texts in brackets, which tells a retranslated label from
 * one that kept its old text. Mouse and hover tests send events straight to the button or label
 * concerned.
 */
#include "app/AppColor.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/TimerTurns.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/Pages.h"
#include "search/RequestLoginWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "widgets/Button.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using SearchTest::imageOf;

// The list footer, the loading veil, the two no-results panels and the
// site-login prompt of the search page.
class TestSearchStateWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void picturesLoad_data();
    void picturesLoad();

    void footerStates();
    void footerRetryClicks();
    void footerHover();
    void footerBrandLook_data();
    void footerBrandLook();
    void overlay();

    void emptyTextFor_data();
    void emptyTextFor();
    void noResultsRetranslate();
    void contactLineOpensHelp_data();
    void contactLineOpensHelp();

    void loginPromptPages();
    void loginPromptBrandTexts_data();
    void loginPromptBrandTexts();
    void loginPromptRetranslate();
};

void TestSearchStateWidgets::initTestCase()
{
    // A failed check in initTestCase makes QtTest skip the test functions, so nothing runs against
    // a half-loaded configuration.
    QVERIFY(loadAppConfig());
}

void TestSearchStateWidgets::cleanup()
{
    // The name lives in a process-wide singleton. QtTest calls cleanup after each data row, also
    // after a failed check, so a brand set by one row cannot reach the next.
    AppInfo::instance()->setAppNameForTest(QString());
}

void TestSearchStateWidgets::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    // The row name doubles as the path below the image prefix: "retry_gray.png" becomes
    // ":/image/retry_gray.png".
    for (const char *name : {"retry_gray.png", "retry_blue_velkora.png", "no_result_found@2x.png",
                             "download_list_widget/noFind.png"})
        QTest::newRow(name) << QStringLiteral(":/image/%1").arg(QLatin1String(name));
}

void TestSearchStateWidgets::picturesLoad()
{
    QFETCH(QString, path);
    // QPixmap reports a missing or unreadable resource only by being null, so a picture left out
    // of the resource file would otherwise show up as an empty label. The path is the failure
    // message.
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

void TestSearchStateWidgets::footerStates()
{
    QWidget page;
    auto *footer = new SearchListNextWd(&page);
    page.show();
    // The visibility checks below need a shown page: the footer is its child and becomes visible
    // along with it.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A new footer fetches: spinner, no button.
    QVERIFY(footer->loadingLabel()->isVisible());
    QVERIFY(!footer->retryBtn()->isVisible());
    QCOMPARE(footer->retryBtnTitle()->text(), QStringLiteral("Retry"));
    QCOMPARE(footer->retryBtn()->size(), QSize(366, 32));
    QCOMPARE(footer->loadingLabel()->size(), QSize(32, 32));

    footer->showRetry();
    // The second call guards against a toggle: asking for the retry state twice must end in the
    // same state as asking once.
    footer->showRetry();
    QVERIFY(!footer->loadingLabel()->isVisible());
    QVERIFY(footer->retryBtn()->isVisible());
    footer->showLoading();
    QVERIFY(footer->loadingLabel()->isVisible());
    QVERIFY(!footer->retryBtn()->isVisible());

    QVERIFY(!footer->isFinished());
    // Finishing hides the footer, but taking the mark off does not bring it back; the caller has
    // to show it. The last three lines check the other side: clearing the mark on a visible footer
    // leaves it visible.
    footer->setFinished(true);
    QVERIFY(footer->isFinished());
    QVERIFY(!footer->isVisible());
    footer->setFinished(false);
    QVERIFY(!footer->isFinished());
    QVERIFY(!footer->isVisible());
    footer->show();
    footer->setFinished(false);
    QVERIFY(footer->isVisible());
}

void TestSearchStateWidgets::footerRetryClicks()
{
    QWidget page;
    auto *footer = new SearchListNextWd(&page);
    // The retry state is chosen before the page is shown and has to survive the showing, or the
    // clicks below would land on a hidden button.
    footer->showRetry();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy retry(footer, &SearchListNextWd::sRetry);
    QTest::mouseClick(footer->retryBtn(), Qt::LeftButton);
    // The second click must count as well: the footer neither disables nor hides its button after
    // the first, so two clicks give two signals.
    QTest::mouseClick(footer->retryBtn(), Qt::LeftButton);
    QCOMPARE(retry.count(), 2);
    // The page, not the footer, switches to the spinner.
    QVERIFY(footer->retryBtn()->isVisible());
    QVERIFY(!footer->loadingLabel()->isVisible());
}

void TestSearchStateWidgets::footerHover()
{
    SearchListNextWd footer;
    const QImage grey = imageOf(QStringLiteral(":/image/retry_gray.png"));
    const QImage blue = imageOf(QStringLiteral(":/image/retry_blue_velkora.png"));
    // Without this check two equal pictures would let the icon comparisons below pass whether or
    // not hovering changes anything.
    QVERIFY(grey != blue);
    QCOMPARE(footer.retryBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), grey);

    // The hover events are sent by hand and handled before sendEvent returns, so the result
    // depends neither on the real pointer position nor on the footer being shown.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(footer.retryBtn(), &enter);
    QCOMPARE(footer.retryBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), blue);
    // Icon and title have to change together. The title takes the accent colour from AppColor
    // rather than a fixed value, so the expected text is built from the same source.
    QVERIFY(footer.retryBtnTitle()->styleSheet().contains(QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText())));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(footer.retryBtn(), &leave);
    QCOMPARE(footer.retryBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), grey);
    QVERIFY(footer.retryBtnTitle()->styleSheet().contains(QStringLiteral("color: #6B6B6B")));

    // A disabled button reports no hover and keeps its look.
    footer.retryBtn()->setEnabled(false);
    // The enter event can be sent again because sendEvent does not take ownership of it. The icon
    // is already grey from the leave event, so a footer that still reacted would show the blue one
    // here.
    QCoreApplication::sendEvent(footer.retryBtn(), &enter);
    QCOMPARE(footer.retryBtnIcon()->pixmap(Qt::ReturnByValue).toImage(), grey);
}

void TestSearchStateWidgets::footerBrandLook_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("hover");
    // The first and the last row expect the same colour: brand names are compared with their case,
    // so a name in the wrong case gets the default look and not that of the brand it resembles.
    QTest::newRow("this build") << QString() << QStringLiteral("#E2F2FF");
    QTest::newRow("Wexalo") << QStringLiteral("Wexalo") << QStringLiteral("rgba(255, 77, 111, 0.3)");
    QTest::newRow("Tesmaro") << QStringLiteral("Tesmaro") << QStringLiteral("rgba(239,226,255,0.8)");
    QTest::newRow("Pramquist") << QStringLiteral("Pramquist") << QStringLiteral("rgba(255,230,230,0.8)");
    QTest::newRow("case differs") << QStringLiteral("wexalo") << QStringLiteral("#E2F2FF");
}

void TestSearchStateWidgets::footerBrandLook()
{
    QFETCH(QString, brand);
    QFETCH(QString, hover);
    // The name has to be set before the footer is built, because the style sheet is read right
    // after construction with no event in between that could refresh it.
    AppInfo::instance()->setAppNameForTest(brand);
    SearchListNextWd footer;
    const QString style = footer.retryBtn()->styleSheet();
    // This compares text, spacing included. Reformatting the rule in the widget's style sheet
    // fails the test even when the look stays the same.
    QVERIFY2(style.contains(QStringLiteral(":hover { background: %1; }").arg(hover)), qPrintable(style));
    QVERIFY(style.contains(QStringLiteral("border-radius: 4px")));
}

void TestSearchStateWidgets::overlay()
{
    QWidget page;
    auto *veil = new SearchLoadingWd(&page);
    // The page is neither shown nor laid out, so the size must come from the veil itself and not
    // from its parent.
    QCOMPARE(veil->size(), QSize(421, 371));
    QCOMPARE(veil->spinner()->size(), QSize(48, 48));
    // Strong focus means the veil accepts the keyboard focus by Tab as well as by click.
    QCOMPARE(veil->focusPolicy(), Qt::StrongFocus);
    QVERIFY(veil->styleSheet().contains(QStringLiteral("rgba(255,255,255,0.2)")));
}

void TestSearchStateWidgets::emptyTextFor_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    // The contact line is visible before the type is set, so false means that choosing the type
    // hid it and true means that it was left alone.
    QTest::addColumn<bool>("contactAfter");
    QTest::newRow("channel videos") << QStringLiteral("yt_channel_videos") << QStringLiteral("This channel has no videos.") << false;
    QTest::newRow("channel shorts") << QStringLiteral("yt_channel_shorts") << QStringLiteral("This channel has no videos.") << false;
    QTest::newRow("channel streams") << QStringLiteral("yt_channel_streams") << QStringLiteral("This channel has no videos.") << false;
    QTest::newRow("account videos") << QStringLiteral("tiktok_account_videos")
                                    << QStringLiteral("This user has not published any videos.") << false;
    QTest::newRow("liked") << QStringLiteral("tiktok_account_liked")
                           << QStringLiteral("This user's liked videos are private or empty.") << true;
    QTest::newRow("favorites") << QStringLiteral("tiktok_account_favorites")
                               << QStringLiteral("This user's favorites are empty.") << true;
    // The last three rows fall through to the general title. The type is matched exactly, so the
    // upper-case spelling of a known type counts as unknown.
    QTest::newRow("empty") << QString() << QStringLiteral("No results found") << true;
    QTest::newRow("other case") << QStringLiteral("YT_CHANNEL_VIDEOS") << QStringLiteral("No results found") << true;
    QTest::newRow("keyword") << QStringLiteral("Videos") << QStringLiteral("No results found") << true;
}

void TestSearchStateWidgets::emptyTextFor()
{
    QFETCH(QString, type);
    QFETCH(QString, title);
    QFETCH(bool, contactAfter);
    QWidget page;
    auto *panel = new SearchNoFoundUrl(&page);
    page.show();
    // A new panel carries the general title before it is given a type.
    QCOMPARE(panel->titleLabel()->text(), QStringLiteral("No results found"));
    // The line is switched on before the type is chosen; in the opposite order a contactAfter of
    // false could never come out, since the later call decides.
    panel->setContactVisible(true);
    panel->setSearchType(type);
    QCOMPARE(panel->titleLabel()->text(), title);
    QCOMPARE(panel->contactLabel()->isVisible(), contactAfter);

    // A title choice never shows the contact line again.
    panel->setContactVisible(false);
    // This type left a visible contact line alone in the "keyword" row above; here it must leave a
    // hidden one hidden.
    panel->setSearchType(QStringLiteral("Videos"));
    QVERIFY(!panel->contactLabel()->isVisible());
}

void TestSearchStateWidgets::noResultsRetranslate()
{
    QWidget page;
    auto *keyword = new SearchNoFound(&page);
    auto *address = new SearchNoFoundUrl(&page);
    page.show();
    QVERIFY(keyword->contactLabel()->text().contains(QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText())));
    QVERIFY(address->contactLabel()->text().contains(QStringLiteral("<br/>")));
    // The order is the reverse of emptyTextFor: the type hides the contact line and the caller
    // then shows it, so the line is on when the language changes.
    address->setSearchType(QStringLiteral("yt_channel_shorts"));
    address->setContactVisible(true);

    SearchTest::BracketTranslator translator;
    SearchTest::switchLanguage(&translator, true);
    QCOMPARE(keyword->titleLabel()->text(), QStringLiteral("[No results found]"));
    // The opening bracket stands before the markup, so the whole rich text goes through
    // translation as one string. The accent colour has to be in the text again after that.
    QVERIFY(keyword->contactLabel()->text().startsWith(QStringLiteral("[<html>")));
    QVERIFY(keyword->contactLabel()->text().contains(AppColor::instance()->appAccentText()));
    // The channel title comes back translated, and its rule hides the
    // contact line again although the caller had shown it.
    QCOMPARE(address->titleLabel()->text(), QStringLiteral("[This channel has no videos.]"));
    QVERIFY(!address->contactLabel()->isVisible());
    QVERIFY(address->contactLabel()->text().startsWith(QStringLiteral("[<html>")));

    // Removing the brackets is a second language change. It shows that the panels translate from
    // the source text each time and not from what the label held.
    SearchTest::switchLanguage(&translator, false);
    QCOMPARE(address->titleLabel()->text(), QStringLiteral("This channel has no videos."));
    QCOMPARE(keyword->titleLabel()->text(), QStringLiteral("No results found"));
}

void TestSearchStateWidgets::contactLineOpensHelp_data()
{
    QTest::addColumn<bool>("urlPanel");
    // The button travels as an int, which QtTest can store without a metatype registration, and is
    // cast back for the click.
    QTest::addColumn<int>("button");
    QTest::newRow("keyword, left") << false << int(Qt::LeftButton);
    QTest::newRow("keyword, right") << false << int(Qt::RightButton);
    QTest::newRow("address, middle") << true << int(Qt::MiddleButton);
    QTest::newRow("address, left") << true << int(Qt::LeftButton);
}

void TestSearchStateWidgets::contactLineOpensHelp()
{
    QFETCH(bool, urlPanel);
    QFETCH(int, button);
    QWidget page;
    // The panel belongs to the page, so the label stays valid until the test returns although no
    // pointer to the panel is kept.
    StdLabel *contact = urlPanel ? (new SearchNoFoundUrl(&page))->contactLabel() : (new SearchNoFound(&page))->contactLabel();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy help(Pages::instance(), &Pages::sGotoHelp);
    // Its uncoloured words count as well: the whole line is the target.
    QTest::mouseClick(contact, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, contact->height() / 2));
    QCOMPARE(help.count(), 1);
}

void TestSearchStateWidgets::loginPromptPages()
{
    // The prompt has no parent here and is shown as a window of its own; the two tests after this
    // one place it on a page.
    RequestLoginWd prompt;
    QCOMPARE(prompt.objectName(), QStringLiteral("RequestLoginWdClass"));
    QCOMPARE(prompt.stack()->currentIndex(), 0);
    QCOMPARE(prompt.label("label")->text(), QStringLiteral("This content is private or unavailable"));
    QCOMPARE(prompt.loginButton()->size(), QSize(220, 48));
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));

    prompt.setMixcloudVisible(false);
    // The title contains tags on purpose. It has to come back unchanged and in plain-text format,
    // so that text handed in from outside cannot style the label. It also has to outlast the two
    // page changes below.
    prompt.setTitle(QStringLiteral("<b>Log in</b>"));
    prompt.setPage(false);
    QCOMPARE(prompt.stack()->currentIndex(), 1);
    prompt.setPage(true);
    QCOMPARE(prompt.label("label")->text(), QStringLiteral("<b>Log in</b>"));
    QCOMPARE(prompt.label("label")->textFormat(), Qt::PlainText);
    QVERIFY(!prompt.label("mixcloudLab")->isVisible());

    QSignalSpy login(&prompt, &RequestLoginWd::sLogin);
    QTest::mouseClick(prompt.loginButton(), Qt::LeftButton);
    QTest::mouseClick(prompt.loginButton(), Qt::LeftButton);
    QCOMPARE(login.count(), 2);
}

void TestSearchStateWidgets::loginPromptBrandTexts_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("wexalo");
    // The brand texts depend on the exact spelling of the name; the same name in lower case keeps
    // the general texts.
    QTest::newRow("Wexalo") << QStringLiteral("Wexalo") << true;
    QTest::newRow("wexalo") << QStringLiteral("wexalo") << false;
    QTest::newRow("this build") << QString() << false;
}

void TestSearchStateWidgets::loginPromptBrandTexts()
{
    QFETCH(QString, brand);
    QFETCH(bool, wexalo);
    AppInfo::instance()->setAppNameForTest(brand);
    QElapsedTimer clock;
    // The clock starts before the prompt exists, so the measured time covers at least the whole
    // delay and the lower bound below cannot fail because of a slow construction.
    clock.start();
    QWidget page;
    auto *prompt = new RequestLoginWd(&page);
    page.show();
    // label_6 is checked with isVisible, so the stack must already show the page that holds it.
    prompt->setPage(false);
    const QString general = QStringLiteral("Please authorize to unlock downloads of age-restricted");
    QCOMPARE(prompt->label("label_2")->text(), general);
    QVERIFY(prompt->label("label_6")->isVisible());

    // The general texts stand for the first two seconds (the delay's timer
    // is a coarse one, which may fire up to 5% early).
    const qint64 earliest = RequestLoginWd::kBrandTextsDelayMs * 95 / 100;
    if (wexalo) {
        // The macro runs the event loop and returns as soon as the text matches, so the long limit
        // costs time only on failure.
        QTRY_COMPARE_WITH_TIMEOUT(prompt->label("label_2")->text(),
                                  QStringLiteral("Authorize TikTok to enable in-app search and unlock downloads"),
                                  20000);
        // For a delay of 2000 ms the bound is 2000 * 95 / 100 = 1900 ms. Texts that came at once
        // would fail here although the comparison above passed.
        QVERIFY2(clock.elapsed() >= earliest, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(prompt->label("label_3")->text(), QStringLiteral("of favorites, liked videos, and private content."));
        QCOMPARE(prompt->label("label_5")->text(), QStringLiteral("You can only download your own Favorites."));
        QVERIFY(!prompt->label("label_6")->isVisible());
        // setTexts shows the second line again.
        prompt->setTexts(QStringLiteral("one"), QStringLiteral("two"));
        QVERIFY(prompt->label("label_6")->isVisible());
        QCOMPARE(prompt->label("label_6")->text(), QStringLiteral("two"));
    } else {
        // The margin of 300 ms puts the end of the delay inside the time span handed over, so
        // unchanged texts afterwards mean that the brand was turned down and not that the timer
        // was still pending.
        QVERIFY(runTimersDueWithin(RequestLoginWd::kBrandTextsDelayMs + 300));
        QCOMPARE(prompt->label("label_2")->text(), general);
        QCOMPARE(prompt->label("label_5")->text(),
                 QStringLiteral("Please kindly ask the uploader to grant you access, and"));
        QVERIFY(prompt->label("label_6")->isVisible());
    }
}

void TestSearchStateWidgets::loginPromptRetranslate()
{
    QWidget page;
    auto *prompt = new RequestLoginWd(&page);
    page.show();
    // Title and texts given by the caller do not outlast a language change: the checks below
    // expect the general texts in brackets again. Visibility is kept.
    prompt->setTitle(QStringLiteral("Given title"));
    prompt->setTexts(QStringLiteral("first"), QStringLiteral("second"));
    prompt->setMixcloudVisible(false);

    SearchTest::BracketTranslator translator;
    SearchTest::switchLanguage(&translator, true);
    QCOMPARE(prompt->label("label")->text(), QStringLiteral("[This content is private or unavailable]"));
    QCOMPARE(prompt->label("label_5")->text(), QStringLiteral("[Please kindly ask the uploader to grant you access, and]"));
    QCOMPARE(prompt->label("label_6")->text(), QStringLiteral("[then you can download it.]"));
    QCOMPARE(prompt->loginButton()->text(), QStringLiteral("[Login]"));
    // Visibility stays as it was.
    QVERIFY(!prompt->label("mixcloudLab")->isVisible());

    // In the Wexalo build the brand texts follow at once.
    AppInfo::instance()->setAppNameForTest(QStringLiteral("Wexalo"));
    // Setting the name does not touch a prompt that exists already; the language change makes it
    // choose its texts again, this time without the delay.
    SearchTest::switchLanguage(&translator, false);
    QCOMPARE(prompt->label("label_5")->text(), QStringLiteral("You can only download your own Favorites."));
    QVERIFY(!prompt->label("label_6")->isVisible());
}

// The generated main creates the QApplication that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestSearchStateWidgets)
#include "tst_search_state_widgets.moc"
