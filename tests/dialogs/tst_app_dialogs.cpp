#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/Pages.h"
#include "dialogs/AboutDialog.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdLabel.h"

#include <QtTest>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

namespace {

// Records what reaches the desktop's opener, so nothing leaves the test.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void record(const QUrl &url) { opened << url; }
};

const QStringList kSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                           QStringLiteral("ftp"), QStringLiteral("mailto")};

template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

} // namespace

class TestAppDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void aboutGeometry();
    void aboutSiteLine_data();
    void aboutSiteLine();
    void aboutSiteClick_data();
    void aboutSiteClick();
    void aboutButtonsAndKeys();
    void aboutLanguageChange();

private:
    UrlRecorder m_recorder;
    QJsonObject m_brandUrls;
    QJsonObject m_brandInfo;
};

void TestAppDialogs::initTestCase()
{
    QVERIFY(loadAppConfig());
    m_brandUrls = g_urlJson;
    m_brandInfo = g_infoJson;
    for (const QString &scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, &m_recorder, "record");
}

void TestAppDialogs::cleanupTestCase()
{
    for (const QString &scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestAppDialogs::init()
{
    g_urlJson = m_brandUrls;
    g_infoJson = m_brandInfo;
    m_recorder.opened.clear();
}

void TestAppDialogs::aboutGeometry()
{
    QWidget window;
    window.setGeometry(200, 150, 1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    g_mainWindow = &window;

    AboutDialog dialog(g_mainWindow);
    QCOMPARE(dialog.size(), QSize(427, 420));
    // fitToMainFrame centred the 427 x 500 box on the window; the shorter
    // box keeps that centre.
    const QPoint windowCentre = window.mapToGlobal(QPoint(0, 0)) + QPoint((1000 - 427) / 2, (700 - 500) / 2)
                                + QPoint(427 / 2, 500 / 2);
    QVERIFY2((dialog.geometry().center() - windowCentre).manhattanLength() <= 1,
             qPrintable(QStringLiteral("centre %1,%2").arg(dialog.geometry().center().x()).arg(dialog.geometry().center().y())));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(427, 420));
    QCOMPARE(child<QPushButton>(&dialog, "closeBtn")->pos(), QPoint(360, 20));

    const AppInfo *info = AppInfo::instance();
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), info->appName());
    QCOMPARE(child<QLabel>(&dialog, "labelVersion")->text(), info->version());
    QCOMPARE(child<QLabel>(&dialog, "labelDate")->text(), info->upgradeDate());
    QVERIFY(!info->version().isEmpty() && !info->upgradeDate().isEmpty());
    const QPixmap logo = child<QLabel>(&dialog, "label")->pixmap(Qt::ReturnByValue);
    QVERIFY(!logo.isNull());
    g_mainWindow = nullptr;
}

void TestAppDialogs::aboutSiteLine_data()
{
    QTest::addColumn<bool>("hideUser");
    QTest::newRow("site line") << false;
    QTest::newRow("hideUser") << true;
}

void TestAppDialogs::aboutSiteLine()
{
    QFETCH(bool, hideUser);
    g_infoJson.insert(QStringLiteral("hideUser"), hideUser);
    AboutDialog dialog(nullptr);
    const QString name = AppInfo::instance()->appName();
    QVERIFY(!name.isEmpty());
    auto *line = child<StdLabel>(&dialog, "learnMoreLabel");
    QVERIFY(line);
    QTextDocument doc;
    doc.setHtml(line->text());
    if (hideUser) {
        QCOMPARE(doc.toPlainText(), name + QStringLiteral(" is available on Windows, macOS. Learn More >"));
        QVERIFY(line->text().contains(QStringLiteral("color: %1;").arg(AppColor::instance()->appButton())));
    } else {
        QCOMPARE(doc.toPlainText(), name + QStringLiteral(" official website: Learn More >"));
        QVERIFY(line->text().contains(QStringLiteral("color:rgba(83, 251, 213, 1);")));
    }
}

void TestAppDialogs::aboutSiteClick_data()
{
    QTest::addColumn<QJsonObject>("urls");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("browsed");
    QTest::addColumn<bool>("staysOpen");

    const QJsonObject site{{"pageServer", "https://www.velkora.example"}, {"productPage", "/product"}};
    QTest::newRow("product page") << site << "https://www.velkora.example/product" << "" << false;
    QTest::newRow("file page server")
        << QJsonObject{{"pageServer", "file:///etc"}, {"productPage", "/passwd"}} << "" << "" << false;

    QJsonObject oem = site;
    oem.insert(QStringLiteral("useOemSitePage"), true);
    oem.insert(QStringLiteral("oemProductPage"), QStringLiteral("https://partner.example/product"));
    QJsonObject oemSystem = oem;
    oemSystem.insert(QStringLiteral("useSysBrowseOemSitePage"), true);
    QTest::newRow("OEM in the system browser") << oemSystem << "https://partner.example/product" << "" << true;
    QTest::newRow("OEM in the program") << oem << "" << "https://partner.example/product" << true;

    QJsonObject oemFile = oem;
    oemFile.insert(QStringLiteral("oemProductPage"), QStringLiteral("file:///etc/passwd"));
    QTest::newRow("OEM file page") << oemFile << "" << "" << true;
    oemFile.insert(QStringLiteral("useSysBrowseOemSitePage"), true);
    QTest::newRow("OEM file page, system browser") << oemFile << "" << "" << true;
}

void TestAppDialogs::aboutSiteClick()
{
    QFETCH(QJsonObject, urls);
    QFETCH(QString, opened);
    QFETCH(QString, browsed);
    QFETCH(bool, staysOpen);
    for (auto it = urls.constBegin(); it != urls.constEnd(); ++it)
        g_urlJson.insert(it.key(), it.value());

    QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
    AboutDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<StdLabel>(&dialog, "learnMoreLabel"), Qt::LeftButton);

    QCOMPARE(m_recorder.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QCOMPARE(browse.size(), browsed.isEmpty() ? 0 : 1);
    if (!browsed.isEmpty())
        QCOMPARE(browse.first(), (QVariantList{browsed, false}));
    QCOMPARE(dialog.isVisible(), staysOpen);
    QVERIFY(!dialog.isCheckUpdateClicked());
}

void TestAppDialogs::aboutButtonsAndKeys()
{
    {
        AboutDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(child<QPushButton>(&dialog, "checkUpdateBtn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.isCheckUpdateClicked());
    }
    {
        AboutDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(child<QPushButton>(&dialog, "closeBtn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isCheckUpdateClicked());
    }
    {
        // The About box takes the standard keys: Escape closes it.
        AboutDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isCheckUpdateClicked());
    }
}

void TestAppDialogs::aboutLanguageChange()
{
    AboutDialog dialog(nullptr);
    auto *version = child<QLabel>(&dialog, "label_3");
    auto *name = child<QLabel>(&dialog, "label_2");
    auto *line = child<QLabel>(&dialog, "learnMoreLabel");
    version->setText(QStringLiteral("stale"));
    name->setText(QStringLiteral("kept name"));
    const QString siteLine = line->text();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(version->text(), QStringLiteral("Version:"));
    QCOMPARE(child<QPushButton>(&dialog, "checkUpdateBtn")->text(), QStringLiteral("Check for Updates >"));
    QCOMPARE(name->text(), QStringLiteral("kept name"));
    QCOMPARE(line->text(), siteLine);
}

QTEST_MAIN(TestAppDialogs)
#include "tst_app_dialogs.moc"
