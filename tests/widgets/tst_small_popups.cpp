/*
 * Tests three small popups: the download warning strip, the paste tips and the notice that no
 * valid URL was found. The strip's tests check that its height follows its text through changes of
 * language and width, and that closing it only hides it. The two popups must hide once another
 * window becomes active, yet stay alive for their owner to show again or delete. The translator is
 * a single shared instance, so a test that loads another language puts English back when it ends.
 */
#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"
#include "tests/support/WindowActivation.h"
#include "widgets/DownloadWarningWd.h"
#include "widgets/NoValidUrlDetected.h"
#include "widgets/PasteTips.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>

namespace {

// The label must show exactly this text in English. The language test also uses it the other way
// round: a text that differs from it proves that the translation reached the label.
const char kWarning[] =
    "For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
    "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number "
    "of Max download tasks(e.g., 3 or fewer).";

// Delivered directly, so the widget has handled the change by the time this returns, and only the
// given widget is addressed.
void sendLanguageChange(QWidget *w)
{
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(w, &change);
}

// The notice is shown whole, and the strip is no higher than the notice
// with the form's spacers (9 px above and below) or the form's one line.
void checkWarningFits(DownloadWarningWd *strip)
{
    // A check that fails here returns from this helper only; the calling test records the failure
    // and runs on.
    auto *label = strip->findChild<QLabel *>(QStringLiteral("label"));
    // The layout may settle only once events are processed, so the label's size is waited for
    // before its height is measured.
    QTRY_VERIFY(label->height() > 0);
    // What remains beside the form's fixed parts: a strip 1100 px wide leaves the label 1100 - 56
    // - 10 - 28 = 1006 px.
    QTRY_COMPARE(label->width(), strip->width() - 2 * 28 - 10 - 28);
    const int needed = label->heightForWidth(label->width());
    QVERIFY2(label->height() >= needed,
             qPrintable(QStringLiteral("the notice needs %1 px, has %2").arg(needed).arg(label->height())));
    // 52 is the strip's minimum height. A notice needing up to 34 px leaves it at 52, while one
    // needing 51 px makes it 69.
    QCOMPARE(strip->height(), qMax(52, needed + 18));
}

} // namespace

class TestSmallPopups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void warningStripForm();
    void warningHeightFitsText_data();
    void warningHeightFitsText();
    void warningHeightFollowsLanguage();
    void closeButtonHidesOnly();
    void pasteTipsClosesOnFocusLoss();
    void noValidUrlClosesOnFocusLoss();
};

void TestSmallPopups::initTestCase()
{
    // Runs once before the tests; if it fails, Qt Test runs none of them.
    QVERIFY(loadAppConfig());
}

void TestSmallPopups::warningStripForm()
{
    DownloadWarningWd strip;
    auto *label = strip.findChild<QLabel *>(QStringLiteral("label"));
    auto *widget = strip.findChild<QWidget *>(QStringLiteral("widget"));
    auto *close = strip.findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QVERIFY(label && widget && close);
    QCOMPARE(label->text(), QLatin1String(kWarning));
    QVERIFY(label->wordWrap());
    QCOMPARE(widget->styleSheet(), QStringLiteral("background:rgba(83, 251, 213, 1)"));
    QCOMPARE(close->size(), QSize(28, 28));
    QCOMPARE(close->iconSize(), QSize(28, 28));
    QCOMPARE(strip.minimumHeight(), 52);
}

void TestSmallPopups::warningHeightFitsText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // As wide as the native window can be narrow, where the notice takes
    // two lines in English and three in German, and wide.
    for (const char *code : {"en", "de", "fr", "pl", "ja", "zh-cn"}) {
        QTest::addRow("%s, narrow", code) << QString::fromLatin1(code) << 1100;
        QTest::addRow("%s, wide", code) << QString::fromLatin1(code) << 1800;
    }
}

// Built in a language, the strip is as high as its text needs: nothing cut,
// no empty band.
void TestSmallPopups::warningHeightFitsText()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    LinkTranslatorManage::instance()->load(language);
    // Without this check a language that failed to load would leave the strip measured with
    // another language's text.
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    // The guard also runs when a failed check returns early, so the next row starts from English.
    auto restore = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    QWidget window;
    window.resize(width, 300);
    auto *strip = new DownloadWarningWd(&window);
    // The strip starts at its minimum height, so a longer text fits only if the strip grows by
    // itself.
    strip->setGeometry(0, 200, width, 52);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkWarningFits(strip);
}

void TestSmallPopups::warningHeightFollowsLanguage()
{
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    auto restore = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    QWidget window;
    window.resize(1100, 300);
    auto *strip = new DownloadWarningWd(&window);
    strip->setGeometry(0, 200, 1100, 52);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkWarningFits(strip);
    const int english = strip->height();

    // To a longer text: taller, with the new text whole.
    QSignalSpy heightChanges(strip, &DownloadWarningWd::sHeightChanged);
    LinkTranslatorManage::instance()->load(QStringLiteral("de"));
    // The strip already exists, so loading alone is not relied on to update it; the event tells it
    // to take its texts anew.
    sendLanguageChange(strip);
    QVERIFY(strip->findChild<QLabel *>(QStringLiteral("label"))->text() != QLatin1String(kWarning));
    checkWarningFits(strip);
    QVERIFY2(strip->height() > english, qPrintable(QString::number(strip->height())));
    // One language change gives one signal, so whoever listens does not lay out twice.
    QCOMPARE(heightChanges.count(), 1);

    // And back: the short text's height again, not the long one's.
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    sendLanguageChange(strip);
    QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("label"))->text(), QLatin1String(kWarning));
    QCOMPARE(strip->height(), english);
    QCOMPARE(heightChanges.count(), 2);

    // A narrower strip wraps onto more lines and grows; wide again, it
    // shrinks back.
    strip->resize(600, strip->height());
    // At 600 px the label keeps 506 px. Both resizes pass the current height on, so growing and
    // shrinking are the strip's own doing.
    checkWarningFits(strip);
    QVERIFY(strip->height() > english);
    strip->resize(1100, strip->height());
    QCOMPARE(strip->height(), english);
}

void TestSmallPopups::closeButtonHidesOnly()
{
    QWidget window;
    window.resize(600, 300);
    auto *strip = new DownloadWarningWd(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(strip->isVisible());

    QPointer<DownloadWarningWd> guard(strip);
    QTest::mouseClick(strip->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    // Carries out any pending deleteLater(), which would clear the guard if the button destroyed
    // the strip instead of hiding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(strip->isHidden());
    strip->show();
    QVERIFY(strip->isVisible());
}

void TestSmallPopups::pasteTipsClosesOnFocusLoss()
{
    auto *tips = new PasteTips;
    QPointer<PasteTips> guard(tips);
    QCOMPARE(tips->windowTitle(), QStringLiteral("Paste Tips"));
    // Both buttons sit on the picture label, outside its area.
    auto *background = tips->findChild<QLabel *>(QStringLiteral("background"));
    QVERIFY(background);
    QCOMPARE(tips->findChild<QPushButton *>(QStringLiteral("closeBtn"))->parentWidget(), background);
    QCOMPARE(tips->findChild<QPushButton *>(QStringLiteral("pastetips_gotitBtn"))->parentWidget(), background);

    // The popup has to be active first, or there would be no focus for it to lose.
    QVERIFY(activateForTest(tips));
    QWidget other;
    other.resize(100, 100);
    QVERIFY(activateForTest(&other));
    QTRY_VERIFY(!tips->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hiding must not delete the popup: the test shows the same object again and deletes it
    // itself.
    QVERIFY(guard);

    // Its buttons close it as well.
    tips->show();
    tips->findChild<QPushButton *>(QStringLiteral("pastetips_gotitBtn"))->click();
    QVERIFY(!tips->isVisible());
    delete tips;
}

void TestSmallPopups::noValidUrlClosesOnFocusLoss()
{
    auto *popup = new NoValidUrlDetected;
    QPointer<NoValidUrlDetected> guard(popup);
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(popup->size(), QSize(361, 158));

    QVERIFY(activateForTest(popup));
    QWidget other;
    other.resize(100, 100);
    // Activating a second window takes the activation from the popup, which is what makes it hide.
    QVERIFY(activateForTest(&other));
    QTRY_VERIFY(!popup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    delete popup;
}

QTEST_MAIN(TestSmallPopups)
#include "tst_small_popups.moc"
