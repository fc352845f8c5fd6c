// Each window family switched to German, Japanese and Polish: its labels
// leave the English source, and a text in a label of fixed width fits it.
#include "tests/support/TestServer.h"
#include "tests/support/TranslatedTexts.h"

#include "app/AppConfig.h"
#include "search/SearchTitlesWd.h"
#include "settings/SettingDialog.h"
#include "shell/VelkoraMainTitleWd.h"
#include "web/CefBridge.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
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
    void qtDialogs_data();
    void qtDialogs();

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

void TestTranslatedWindows::qtDialogs_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("ja") << QStringLiteral("ja");
}

// The folder chooser is Qt's own: its words come from Qt's translations,
// which follow the interface language as the program's do.
void TestTranslatedWindows::qtDialogs()
{
    QFETCH(QString, code);
    const auto chooserTexts = [] {
        QFileDialog chooser;
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
        QStringList texts{chooser.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text()};
        for (QAbstractButton *button : chooser.findChild<QDialogButtonBox *>()->buttons())
            texts << button->text();
        return texts;
    };
    switchTo(QStringLiteral("en"));
    const QStringList english = chooserTexts();
    QCOMPARE(english, (QStringList{"Look in:", "&Choose", "Cancel"}));
    switchTo(code);
    const QStringList shown = chooserTexts();
    QCOMPARE(shown.size(), english.size());
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(shown.at(i) != english.at(i), qPrintable(shown.join(QStringLiteral(" | "))));
    // Back to English, Qt's words are English again.
    switchTo(QStringLiteral("en"));
    QCOMPARE(chooserTexts(), english);
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"
