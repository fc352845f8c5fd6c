/*
 * Fills the text box of a ParseWindow, presses Download and checks where each address goes. Single
 * items reach the parseUrl handoff and are kept in m_parses, a search page on the first line goes
 * out through sSearchUrl, and text that cannot be used brings up a message box while the window
 * stays open. run() does the typing, the click and the answering of the box for every test. The
 * formats come from formats(), and a window that was given none starts nothing.
 */
#include "paste/ParseWindow.h"
#include "paste/PasteCommon.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/EngineSiteRules.h"
#include "tests/support/ModalAutoAnswer.h"

#include "engine/DataManage.h"
#include "store/Config.h"
#include "widgets/StdIconDropdown.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QString kVideo = QStringLiteral("https://sample.example/watch?v=2");
const QString kOther = QStringLiteral("https://sample.example/watch?v=3");
const QString kSearch = QStringLiteral("https://sample.example/search?q=cats");

// One call of the parseUrl handoff, without its folder argument. The key is the id of the library
// item as text, which photoFormat() turns back into a number to find the item.
struct Parse
{
    int kind;
    QString url;
    int quality;
    QString subtitleFormat;
    QString language;
    QString key;
};

// The format list as the window takes it: the type tells video, audio and photo apart, and each
// quality has a name to show and a number, as text, to send.
QJsonArray formats()
{
    auto rows = [](std::initializer_list<std::pair<const char *, const char *>> list) {
        QJsonArray out;
        for (const auto &r : list)
            out.append(QJsonObject{{"name", r.first}, {"value", r.second}});
        return out;
    };
    return QJsonArray{
        QJsonObject{{"name", "MP4"}, {"type", "video"}, {"quality", rows({{"720p", "720"}, {"360p", "360"}})}},
        QJsonObject{{"name", "MP3"}, {"type", "audio"}, {"quality", rows({{"128k", "128"}})}},
        QJsonObject{{"name", "JPG"}, {"type", "photo"}, {"quality", rows({{"Huge", "90000"}, {"Large", "2048"}})}},
    };
}

} // namespace

class TestParseWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void linesEmptyAndRepeated();
    void searchPageFirst();
    void searchPageLaterDropped();
    void photoFormat();
    void noFormatNoDownload();
    void invalidTextAsks_data();
    void invalidTextAsks();
    void alreadyDownloading();

private:
    bool run(ParseWindow &window, const QString &text, QString *message = nullptr);

    TestServer m_server;
    QList<Parse> m_parses;
};

void TestParseWindow::initTestCase()
{
    QVERIFY(m_server.start());
    // Written before the engine is set up, because the engine reads its rules from this folder.
    QVERIFY(EngineSiteRules::write(QDir::homePath() + QStringLiteral("/appdata")));
    QVERIFY(DownloadFixture::setUp(m_server));
    // The test machine's own disk decides nothing here: filled past 90 %,
    // it would put the disk-full warning before every download.
    Config::instance()->setDiskFullNeverShow(true);
    PasteCommon::Handoff handoff;
    handoff.parseUrl = [this](int kind, QString url, int quality, QString subtitleFormat, QString language, QString,
                              QString key) { m_parses.append({kind, url, quality, subtitleFormat, language, key}); };
    PasteCommon::setHandoff(handoff);
}

void TestParseWindow::init()
{
    m_parses.clear();
    // A subtitle language set by one test would add subtitles to the parses of the next; "none"
    // keeps both subtitle fields out unless a test asks for them.
    Config::instance()->setConfigKeyValue(QStringLiteral("settings_subtitle_language"), QStringLiteral("none"));
}

void TestParseWindow::cleanupTestCase()
{
    PasteCommon::setHandoff({});
}

// Types the text and presses Download; message receives the text of a
// message box that showed (answered at once).
bool TestParseWindow::run(ParseWindow &window, const QString &text, QString *message)
{
    window.findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->setPlainText(text);
    QString shown;
    // Has to be in place before the click, which does not return until a box it opens is closed.
    // The text of the button, "OK", is skipped so that message holds the words of the box.
    ModalAutoAnswer answer([&shown](QWidget *modal) {
        for (QLabel *label : modal->findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && label->text() != QLatin1String("OK"))
                shown += label->text();
        }
        modal->close();
    });
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"))->click();
    if (message)
        *message = shown;
    // The window is shown without exec(), so its result stays Rejected for as long as it is open.
    // False therefore also covers a window still waiting for better text.
    return window.result() == QDialog::Accepted;
}

void TestParseWindow::linesEmptyAndRepeated()
{
    ParseWindow window;
    window.setFormats(formats());
    QSignalSpy items(DataManage::instance(), &DataManage::sInsertLibraryItem);
    // Four lines: the video with spaces round it, a blank one, the video again and another video.
    // Trimming, skipping the blank and dropping the repeat leave two parses in the order typed.
    QVERIFY(run(window, QStringLiteral("  %1  \n\n%1\n%2").arg(kVideo, kOther)));
    QCOMPARE(m_parses.size(), 2);
    QCOMPARE(m_parses.at(0).url, kVideo);
    QCOMPARE(m_parses.at(1).url, kOther);
    // Video goes out as kind 2, and the quality is the number behind "720p", the first entry of
    // the first format.
    QCOMPARE(m_parses.at(0).kind, 2);
    QCOMPARE(m_parses.at(0).quality, 720);
    QVERIFY(m_parses.at(0).subtitleFormat.isEmpty());
    // The parse dialog does not announce its items.
    QCOMPARE(items.size(), 0);
}

void TestParseWindow::searchPageFirst()
{
    ParseWindow window;
    window.setFormats(formats());
    QSignalSpy search(&window, &ParseWindow::sSearchUrl);
    // A search page on the first line takes over the whole text: the window is accepted, but the
    // video on the second line is not parsed.
    QVERIFY(run(window, kSearch + QLatin1Char('\n') + kVideo));
    QCOMPARE(search.size(), 1);
    QCOMPARE(search.at(0).at(0).toString(), kSearch);
    QVERIFY(window.searchHandedOver());
    QCOMPARE(window.searchUrl(), kSearch);
    QVERIFY(m_parses.isEmpty());
}

void TestParseWindow::searchPageLaterDropped()
{
    Config::instance()->setConfigKeyValue(QStringLiteral("settings_subtitle_language"), QStringLiteral("en"));
    ParseWindow window;
    window.setFormats(formats());
    QSignalSpy search(&window, &ParseWindow::sSearchUrl);
    // With the search page second, the first address is parsed as usual and the search page is
    // left out without a signal.
    QVERIFY(run(window, kOther + QLatin1Char('\n') + kSearch));
    QCOMPARE(search.size(), 0);
    QCOMPARE(m_parses.size(), 1);
    QCOMPARE(m_parses.at(0).url, kOther);
    QCOMPARE(m_parses.at(0).language, QStringLiteral("en"));
    QCOMPARE(m_parses.at(0).subtitleFormat, Config::instance()->getSettingsSubtitleFormat());
}

void TestParseWindow::photoFormat()
{
    ParseWindow window;
    window.setFormats(formats());
    window.findChild<StdIconDropdown *>(QStringLiteral("parseFormatCombo"))->setCurrentIndex(2);
    // "Huge" stands first in the list, but the window starts on "Large", so 2048 is the quality
    // sent below.
    QCOMPARE(window.findChild<StdIconDropdown *>(QStringLiteral("parseQualityCombo"))->currentText(),
             QStringLiteral("Large"));
    const QString photo = QStringLiteral("https://sample.example/photo/9");
    QVERIFY(run(window, photo));
    QCOMPARE(m_parses.size(), 1);
    QCOMPARE(m_parses.at(0).kind, 4);
    QCOMPARE(m_parses.at(0).quality, 2048);
    const LibraryItemPtr item = DataManage::instance()->getItem(m_parses.at(0).key.toInt(), true);
    QVERIFY(item);
    QCOMPARE(item->medialocation, 0x18);
    QCOMPARE(item->format, QStringLiteral("photo"));
}

void TestParseWindow::noFormatNoDownload()
{
    ParseWindow window;
    // No formats were set, so even a good address neither closes the window nor starts a parse.
    QVERIFY(!run(window, kVideo));
    QVERIFY(m_parses.isEmpty());
}

void TestParseWindow::invalidTextAsks_data()
{
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("text");
    QTest::newRow("no address") << false << "just words\n\n";
    // The address itself is good; it is refused because the filter names another site. An address
    // the filter rejects gets the same message as text with no address in it.
    QTest::newRow("filtered out") << true << kVideo;
}

void TestParseWindow::invalidTextAsks()
{
    QFETCH(bool, filter);
    QFETCH(QString, text);
    ParseWindow window;
    window.setFormats(formats());
    window.setSiteFilterEnabled(filter);
    // The filter list is set in both rows, so the switch above is what makes the difference.
    window.setSiteFilter(QJsonArray{QStringLiteral("elsewhere.example")});
    QString message;
    QVERIFY(!run(window, text, &message));
    QVERIFY2(message.contains(QStringLiteral("Please use a valid URL")), qPrintable(message));
    // The window stays open after the message, so the text can be corrected.
    QVERIFY(window.isVisible());
    QVERIFY(m_parses.isEmpty());
}

void TestParseWindow::alreadyDownloading()
{
    // A download of the same address, format and quality that is running.
    TestServer::Route stalled = TestServer::Route::stalled();
    m_server.setRoute(QStringLiteral("/running.mp4"), stalled);
    const QString running = QStringLiteral("https://sample.example/watch?v=running");
    DataManage *manager = DataManage::instance();
    // Address, quality 720 and format mp4 match what the window below would ask for with its first
    // format and quality. A different quality or format would make it another download and not a
    // repeat.
    const LibraryItemPtr item = manager->insertLibrary(QString(), QString(), 720, 0, 0, running, 0, QString(),
                                                       m_server.url(QStringLiteral("/running.mp4")), running,
                                                       QStringLiteral("mp4"), DownloadFixture::downloadFolder(),
                                                       MEDIA_VIDEO | MEDIA_DOWNLOADING, 0, QString(), false,
                                                       QString());
    QVERIFY(item);
    manager->startDownload(item);
    // Starting takes a while, and a window that asked too early would find nothing running.
    QTRY_VERIFY(manager->isDownloading(running, QString(), QStringLiteral("mp4"), 720));

    ParseWindow window;
    window.setFormats(formats());
    QString message;
    QVERIFY(!run(window, running, &message));
    QVERIFY2(message.contains(QStringLiteral("Please do not download repeatedly")), qPrintable(message));
    QVERIFY(m_parses.isEmpty());
    // Stops the stalled transfer, which would otherwise never end by itself.
    manager->pauseDownload(item);
}

QTEST_MAIN(TestParseWindow)
#include "tst_parse_window.moc"
