/*
 * Drives the download bar of a batch page, BatchTitleWd, and checks the format and quality lists,
 * the sDownload signal, the one-second gate, the low-disk question, the save folder and the
 * compact layout. Each test builds its own Bar, whose clock and disk answer it sets by hand and
 * whose spy records the downloads asked for. Config, StoragePath and the folder chooser outlive a
 * Bar, so a value set in one test is still there in the next unless init() or the test puts it
 * back. Analytics events pile up in one server for the whole run, which is why they are compared
 * with a count taken beforehand.
 */
#include "paste/BatchTitleWd.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/ModalAutoAnswer.h"

#include "app/Pages.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "dialogs/DiskFullDialog.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "widgets/Button.h"
#include "widgets/StdIconDropdown.h"

#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

using SettingsTest::eventCount;

namespace {

QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

struct Bar
{
    BatchTitleWd wd;
    // Milliseconds as the bar's clock reports them. Time stands still until a test adds to it, so
    // two clicks in a row happen at the same instant.
    qint64 now = 100000;
    bool diskEnough = true;
    // Must stay below wd: members are built in this order, and the spy needs a finished widget to
    // attach to.
    QSignalSpy downloads{&wd, &BatchTitleWd::sDownload};

    Bar()
    {
        // Both lambdas read the members when the bar calls them, so a test can change now or
        // diskEnough after construction and the next click sees it.
        wd.setClock([this] { return now; });
        wd.setDiskCheck([this](const QString &) { return diskEnough; });
    }
    // Gives null unless a descendant has both this type and this object name. The callers use the
    // result at once, so the names here have to follow the widget's.
    template <typename T> T *child(const char *name) { return wd.findChild<T *>(QLatin1String(name)); }
    void download() { child<QPushButton>("batch_title_download_btn")->click(); }
};

} // namespace

class TestBatchBars : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void defaultsAndQualities();
    void oneDownloadPerSecond_data();
    void oneDownloadPerSecond();
    void formatSwitch();
    void diskWarning_data();
    void diskWarning();
    void folderChoice();
    void skipDownloadedFollowsSetting();
    void compactAndClose();
    void closeWidthAfterLanguageChange();

private:
    TestServer m_server;
    QTemporaryDir m_dir;
};

void TestBatchBars::initTestCase()
{
    QVERIFY(SettingsTest::startAnalytics(m_server));
    QVERIFY(m_dir.isValid());
}

void TestBatchBars::init()
{
    // The "never shown" row of diskWarning() leaves this flag set, and it would silence the dialog
    // in whatever test runs next.
    Config::instance()->setDiskFullNeverShow(false);
    // The chooser set by folderChoice() refers to a local string of that test, so it has to be
    // gone before another test can open a folder choice.
    FolderChooser::setChooser({});
}

void TestBatchBars::defaultsAndQualities()
{
    Bar bar;
    auto *quality = bar.child<StdIconDropdown>("qualityCombox");
    QCOMPARE(bar.wd.getFormat(), QStringLiteral("mp3"));
    QCOMPARE(items(quality), QStringList({"320K", "192K", "128K"}));
    QCOMPARE(bar.wd.height(), 141);
    bar.download();
    QCOMPARE(bar.downloads.size(), 1);
    // The signal carries a format number, the quality in lower case and a folder. MP3 gives 1 and
    // MP4 gives 3; the empty folder stands for the current download folder.
    QCOMPARE(bar.downloads.at(0), QVariantList({1, QStringLiteral("320k"), QString()}));

    bar.child<StdIconDropdown>("fmtCombox")->setCurrentIndex(1);
    // Without this step the second click falls into the same second as the first and is swallowed.
    bar.now += 1000;
    bar.download();
    // The first MP4 entry reads "Best" in the list but goes out as "8640p", so the text shown is
    // not always the value sent.
    QCOMPARE(bar.downloads.at(1), QVariantList({3, QStringLiteral("8640p"), QString()}));
    quality->setCurrentIndex(2);
    bar.now += 1000;
    bar.download();
    QCOMPARE(bar.downloads.at(2), QVariantList({3, QStringLiteral("720p"), QString()}));
}

void TestBatchBars::oneDownloadPerSecond_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("expected");
    // The limit itself counts as enough: clicks at 100000 and 100999 give one download, clicks at
    // 100000 and 101000 give two.
    QTest::newRow("999 ms") << 999 << 1;
    QTest::newRow("1000 ms") << 1000 << 2;
}

void TestBatchBars::oneDownloadPerSecond()
{
    QFETCH(int, gapMs);
    QFETCH(int, expected);
    Bar bar;
    bar.download();
    bar.now += gapMs;
    bar.download();
    QCOMPARE(bar.downloads.size(), expected);
}

void TestBatchBars::formatSwitch()
{
    Bar bar;
    QSignalSpy state(&bar.wd, &BatchTitleWd::sUpdateRepeatDownState);
    auto *fmt = bar.child<StdIconDropdown>("fmtCombox");
    auto *quality = bar.child<StdIconDropdown>("qualityCombox");
    fmt->setCurrentIndex(1);
    QCOMPARE(items(quality), QStringList({"Best", "1080P", "720P", "360P"}));
    QCOMPARE(quality->currentText(), QStringLiteral("Best"));
    fmt->setCurrentIndex(0);
    QCOMPARE(items(quality), QStringList({"320K", "192K", "128K"}));
    QCOMPARE(quality->currentText(), QStringLiteral("320K"));
    // One signal for each switch made above, carrying the new format in lower case. Refilling the
    // quality list adds none.
    QCOMPARE(state.size(), 2);
    QCOMPARE(state.at(0).at(0).toString(), QStringLiteral("mp4"));
    QCOMPARE(state.at(1).at(0).toString(), QStringLiteral("mp3"));

    // loadDefaultFormat() takes the format from Config, so the setting is written first. The
    // second pass also leaves mp3 stored for the tests that follow.
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp4"));
    bar.wd.loadDefaultFormat();
    QCOMPARE(bar.wd.getFormat(), QStringLiteral("mp4"));
    Config::instance()->setSettingsDownloadFormat(QStringLiteral("mp3"));
    bar.wd.loadDefaultFormat();
    QCOMPARE(bar.wd.getFormat(), QStringLiteral("mp3"));
}

void TestBatchBars::diskWarning_data()
{
    QTest::addColumn<QString>("answer"); // button pressed, or "never" for no dialog
    QTest::addColumn<bool>("downloads");
    // OK gives up the download and opens the settings page, No downloads in spite of the low disk,
    // and with the flag set the download starts without a question.
    QTest::newRow("OK") << "okBtn" << false;
    QTest::newRow("No") << "noBtn" << true;
    QTest::newRow("never shown") << "never" << true;
}

void TestBatchBars::diskWarning()
{
    QFETCH(QString, answer);
    QFETCH(bool, downloads);
    Config::instance()->setDiskFullNeverShow(answer == QLatin1String("never"));
    const int before = eventCount(m_server, QStringLiteral("dl_batch_download"));
    Bar bar;
    bar.diskEnough = false;
    QSignalSpy settingsPage(Pages::instance(), &Pages::sShowSettingPage);
    // Has to exist before the click, as the dialog is answered while download() is still running.
    // If the named button is missing the dialog is closed instead, so the run does not hang on it.
    ModalAutoAnswer answerer([answer](QWidget *modal) {
        if (auto *btn = modal->findChild<QPushButton *>(answer))
            btn->click();
        else
            modal->close();
    });
    bar.download();
    QCOMPARE(answerer.answered(), answer == QLatin1String("never") ? 0 : 1);
    QCOMPARE(bar.downloads.size(), downloads ? 1 : 0);
    QCOMPARE(settingsPage.size(), downloads ? 0 : 1);
    QCOMPARE(eventCount(m_server, QStringLiteral("dl_batch_download")) - before, downloads ? 1 : 0);
    QVERIFY(!DiskFullDialog::isShowing());
}

void TestBatchBars::folderChoice()
{
    const QString other = m_dir.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(other));
    QString answer = other;
    // Holds answer by reference, so each later assignment to it decides what the next click on the
    // path button gets. An empty string is a cancelled choice.
    FolderChooser::setChooser([&answer](QWidget *, const QString &, const QString &) { return answer; });
    const int before = eventCount(m_server, QStringLiteral("set_chage_location_Search"));
    Bar bar;
    auto *pathLabel = bar.child<QLabel>("batch_title_path_label");

    bar.child<QPushButton>("batch_title_path_btn")->click();
    // The chosen folder became the current download folder: no path of its
    // own in the request.
    QCOMPARE(StoragePath::instance()->currentLocation(false), other + QLatin1Char('/'));
    QCOMPARE(pathLabel->text(), elideTextMiddle(other + QLatin1Char('/'), pathLabel->font(), 400));
    bar.download();
    QCOMPARE(bar.downloads.last().at(2).toString(), QString());
    QCOMPARE(eventCount(m_server, QStringLiteral("set_chage_location_Search")) - before, 1);

    // Cancelled: nothing changes.
    answer.clear();
    bar.child<QPushButton>("batch_title_path_btn")->click();
    QCOMPARE(eventCount(m_server, QStringLiteral("set_chage_location_Search")) - before, 1);

    // A folder that takes no file is refused with a message: nothing changes.
    answer = QStringLiteral("/proc");
    {
        // Lives in its own block, so it answers the one message box expected from this click.
        // /proc exists but lets nobody create a file in it.
        ModalAutoAnswer reply(&ModalAutoAnswer::closeIt);
        bar.child<QPushButton>("batch_title_path_btn")->click();
        QCOMPARE(reply.answered(), 1);
    }
    QCOMPARE(StoragePath::instance()->currentLocation(false), other + QLatin1Char('/'));
    // Eliding in the middle keeps the end of the path, so the last folder can be checked however
    // long the temporary path is.
    QVERIFY2(pathLabel->text().endsWith(QStringLiteral("/chosen/")), qPrintable(pathLabel->text()));
    QCOMPARE(eventCount(m_server, QStringLiteral("set_chage_location_Search")) - before, 1);

    // A change made elsewhere shows at once.
    StoragePath::instance()->setGlobalLocation(m_dir.path() + QLatin1Char('/'));
    QCOMPARE(pathLabel->text(), elideTextMiddle(m_dir.path() + QLatin1Char('/'), pathLabel->font(), 400));
}

void TestBatchBars::skipDownloadedFollowsSetting()
{
    Config::instance()->setSkipDownloadedNew(false);
    Bar bar;
    auto *box = bar.child<QCheckBox>("skipDownCheckbox");
    QVERIFY(!box->isChecked());
    // The link runs both ways: a click writes the setting, and a change of the setting alone
    // clears the box again.
    box->click();
    QVERIFY(Config::instance()->isSkipDownloadedNew());
    Config::instance()->setSkipDownloadedNew(false);
    QVERIFY(!box->isChecked());
}

void TestBatchBars::compactAndClose()
{
    Bar bar;
    // isVisible() is false for every child of a hidden window, so the checks below mean something
    // once the bar is shown.
    bar.wd.show();
    QSignalSpy closed(&bar.wd, &BatchTitleWd::sClose);
    auto *second = bar.child<Button>("batch_title_close_btn_2");
    QVERIFY(!second->isVisible());
    // Disabled here so that the check after the close click can tell that closing enables the
    // button again.
    bar.wd.setDownloadBtnEnabled(false);
    bar.wd.setCompact(true);
    QCOMPARE(bar.wd.height(), 141);
    QVERIFY(second->isVisible());
    QVERIFY(!bar.child<QWidget>("widget_2")->isVisible());
    QVERIFY(!bar.child<QCheckBox>("skipDownCheckbox")->isVisible());
    second->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(bar.child<QPushButton>("batch_title_download_btn")->isEnabled());
    bar.wd.setCompact(false);
    QVERIFY(!second->isVisible());
    QVERIFY(bar.child<QWidget>("widget_2")->isVisible());
}

void TestBatchBars::closeWidthAfterLanguageChange()
{
    Bar bar;
    AccountTest::BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto *label = bar.child<QLabel>("batch_title_close_label");
    // The new text arrives through a language-change event, so the check waits for it before
    // anything is measured.
    QTRY_COMPARE(label->text(), QStringLiteral("[Close]"));
    // Both close buttons follow the translated text plus 60 pixels: a text 40 pixels wide makes
    // them at least 100. The second one also has this as its maximum, which fixes its width.
    const int expected = textPixelWidth(label->text(), label->font()) + 60;
    QCOMPARE(bar.child<Button>("batch_title_close_btn")->minimumWidth(), expected);
    QCOMPARE(bar.child<Button>("batch_title_close_btn_2")->minimumWidth(), expected);
    QCOMPARE(bar.child<Button>("batch_title_close_btn_2")->maximumWidth(), expected);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestBatchBars)
#include "tst_batch_bars.moc"
