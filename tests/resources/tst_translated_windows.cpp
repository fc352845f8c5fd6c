// Each window family switched to German, Japanese and Polish: its labels
// leave the English source, and a text in a label of fixed width fits it.
#include "tests/support/TestServer.h"
#include "tests/support/TranslatedTexts.h"

#include "app/AppConfig.h"
#include "search/SearchTitlesWd.h"
#include "settings/SettingDialog.h"
#include "shell/VelkoraMainTitleWd.h"
#include "web/CefBridge.h"

#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

using namespace TranslatedTexts;

class TestTranslatedWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void productTitleBarAndMenu_data();
    void productTitleBarAndMenu();
    void settingsDialog_data();
    void settingsDialog();
    void searchHeader_data();
    void searchHeader();

private:
    void languages();
    TestServer m_server;
};

void TestTranslatedWindows::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(m_server.start());
    CefBridge::createInstance(nullptr);
}

void TestTranslatedWindows::cleanup()
{
    switchTo(QStringLiteral("en"));
}

void TestTranslatedWindows::languages()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("ja") << QStringLiteral("ja");
    QTest::newRow("pl") << QStringLiteral("pl");
}

void TestTranslatedWindows::productTitleBarAndMenu_data()
{
    languages();
}

void TestTranslatedWindows::productTitleBarAndMenu()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new VelkoraMainTitleWd(&window);
    bar->setFixedHeight(48);
    layout->addWidget(bar);
    layout->addStretch();
    window.resize(1280, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    checkBarAndMenu(bar, code, false);
}

void TestTranslatedWindows::settingsDialog_data()
{
    languages();
}

void TestTranslatedWindows::settingsDialog()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QVector<Shown> before;
    {
        SettingDialog english(nullptr);
        english.show();
        QVERIFY(QTest::qWaitForWindowExposed(&english));
        before = shownTexts(&english);
    }
    // The dialog keeps the texts it was built with while it is open.
    switchTo(code);
    SettingDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    checkFamily(before, code, &dialog);
}

void TestTranslatedWindows::searchHeader_data()
{
    languages();
}

void TestTranslatedWindows::searchHeader()
{
    QFETCH(QString, code);
    switchTo(QStringLiteral("en"));
    QWidget parent;
    parent.resize(1000, 200);
    SearchTitlesWd bar(&parent);
    bar.resize(1000, 168);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QVector<Shown> before = shownTexts(&bar);
    switchTo(code);
    checkFamily(before, code);
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"
