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

const char kWarning[] =
    "For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
    "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number "
    "of Max download tasks(e.g., 3 or fewer).";

void sendLanguageChange(QWidget *w)
{
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(w, &change);
}

} // namespace

class TestSmallPopups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void warningStripForm();
    void warningHeightByLanguage_data();
    void warningHeightByLanguage();
    void longLanguageHeightStays();
    void closeButtonHidesOnly();
    void pasteTipsClosesOnFocusLoss();
    void noValidUrlClosesOnFocusLoss();
};

void TestSmallPopups::initTestCase()
{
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

void TestSmallPopups::warningHeightByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fixed68");
    for (const char *code : {"fr", "de", "pt", "pl", "es"})
        QTest::newRow(code) << QString::fromLatin1(code) << true;
    for (const char *code : {"en", "ja", "zh-cn"})
        QTest::newRow(code) << QString::fromLatin1(code) << false;
}

void TestSmallPopups::warningHeightByLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, fixed68);

    LinkTranslatorManage::instance()->load(language);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    DownloadWarningWd strip;
    QCOMPARE(strip.minimumHeight() == 68 && strip.maximumHeight() == 68, fixed68);
    if (!fixed68)
        QCOMPARE(strip.maximumHeight(), QWIDGETSIZE_MAX);
}

void TestSmallPopups::longLanguageHeightStays()
{
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    // As wide as the native window can be narrow: the notice takes two
    // lines in English there, three in German.
    QWidget window;
    window.resize(1100, 300);
    auto *strip = new DownloadWarningWd(&window);
    strip->setGeometry(0, 200, 1100, 52);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(strip->height(), 52);

    LinkTranslatorManage::instance()->load(QStringLiteral("de"));
    sendLanguageChange(strip);
    QCOMPARE(strip->height(), 68);

    // A switch away keeps the fixed height; a resize re-sets the text too.
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    sendLanguageChange(strip);
    strip->resize(1000, 80);
    QCOMPARE(strip->height(), 68);
    QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("label"))->text(), QLatin1String(kWarning));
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

    QVERIFY(activateForTest(tips));
    QWidget other;
    other.resize(100, 100);
    QVERIFY(activateForTest(&other));
    QTRY_VERIFY(!tips->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QVERIFY(activateForTest(&other));
    QTRY_VERIFY(!popup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    delete popup;
}

QTEST_MAIN(TestSmallPopups)
#include "tst_small_popups.moc"
