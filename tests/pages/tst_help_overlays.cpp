/*
 * Builds the real search tip, empty-list placeholder, paste tile and how-to overlays, drives them
 * with synthetic mouse, key and language events, and checks their texts, geometry, signals and
 * lifetime. Controls are found by object name, so those names are part of what the tests depend
 * on. The widgets take their input from process-wide state: the Config settings, g_infoJson,
 * g_mainWindow and the guide flag in Upgrade. The last three are put back before each test, while
 * the Config settings carry over, so a test writes the ones it relies on before it builds or
 * checks a widget.
 */
#include "app/AppConfig.h"
#include "app/IPCClient.h"
#include "app/LinkTranslatorManage.h"
#include "app/Pages.h"
#include "pages/HowToDownload10.h"
#include "pages/HowToDownloadForSearch.h"
#include "pages/HowToDownloadForSites10.h"
#include "pages/NoFilesYet.h"
#include "pages/ParseUrlGuid.h"
#include "shell/Upgrade.h"
#include "store/Config.h"
#include "widgets/BaseDialog.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdLabel.h"

#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Searches the whole tree below the parent, by type as well as by name. A miss returns null, and
// most callers dereference the result at once, so the warning is what names the missing control
// before the test crashes.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// Sends the event directly, so the widget has handled it when this returns. No other translation
// is loaded, so a text comes back in the same words; tests that want proof of the rewrite first
// overwrite a text with "stale".
void changeLanguage(QWidget *widget)
{
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(widget, &change);
}

// Records the keys that reach the widget under the tip.
class KeySink : public QWidget
{
public:
    // Counts presses only; the release that QTest::keyClick also sends is not counted.
    int keys = 0;

protected:
    // Qt passes a key press that a child ignores on to its parent, so a key the tip does not
    // accept raises the count here.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

} // namespace

// The search page's format tip, the empty-list placeholder and paste tile,
// and the two how-to overlays.
class TestHelpOverlays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void namedPicturesLoad_data();
    void namedPicturesLoad();
    void formatTipText_data();
    void formatTipText();
    void formatTipFollowsSettingsAndLanguage();
    void formatTipButtons_data();
    void formatTipButtons();
    void formatTipKeepsKeys();

    void placeholderLinkOncePerClick_data();
    void placeholderLinkOncePerClick();
    void placeholderWithoutLinkTakesHomeLater();
    void pasteTileSendsItsMessage();

    void howToTextsByProduct_data();
    void howToTextsByProduct();
    void howToCoversTheWindowAndDeletesItself();
    void howToHelpLinkEmitsBeforeClosing();

    void sitesCollapse_data();
    void sitesCollapse();
    void sitesGuideFlagAndEscape();

private:
    // g_infoJson as it stood after the configuration was loaded. howToTextsByProduct inserts
    // another appName into the global, and init() undoes that from this copy.
    QJsonObject m_brandInfo;
};

// The copy is taken after the load and before the first test, the only moment at which the global
// is sure to hold the configured values.
void TestHelpOverlays::initTestCase()
{
    QVERIFY(loadAppConfig());
    m_brandInfo = g_infoJson;
}

// Qt Test runs this before every test function and also before every data row, so one product row
// does not leak its appName into the next.
void TestHelpOverlays::init()
{
    g_infoJson = m_brandInfo;
    // A failed check returns from its test at once. In howToCoversTheWindowAndDeletesItself that
    // could leave the pointer on a local dialog already destroyed, so it is cleared here as well.
    g_mainWindow = nullptr;
    Upgrade::instance()->setGuideShowing(false);
}

// The picture name doubles as the row's name, so a failure says which file did not load.
void TestHelpOverlays::namedPicturesLoad_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"black_triangle_tip@2x.png", "home_howtodownload_logo.png", "std_input_x.png", "home_search@2x_velkora.png",
          "home_popular_arrow@2x.png", "home_page_default_site_icon.png", "fast_download_tip.png",
          "downloaded_noresultsfound.png", "download_list_widget/parse_add.png", "HowToDownload_1_velkora.png",
          "HowToDownload_2_velkora.png", "HowToDownload_3_velkora.png", "x.png", "HowDLSites_N_1_velkora.png",
          "HowDLSites_N_2_velkora.png", "HowDLSites_N_3_velkora.png", "HowDLSites_1_velkora.png",
          "HowDLSites_2_velkora.png", "HowDLSites_3_velkora.png", "how_to_download_for_sites.png",
          "msg_info_icon@2x.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// QPixmap reports a missing or unreadable resource only by being null. Without this check a
// misspelt name would show as an empty place in a widget and nothing else.
void TestHelpOverlays::namedPicturesLoad()
{
    QFETCH(QString, name);
    QVERIFY(!QPixmap(QStringLiteral(":/image/") + name).isNull());
}

// The rows fix how a stored quality is worded: mp3 gets a "k" and falls back to 320k when unset,
// mp4 gets a "p" and falls back to "Best".
void TestHelpOverlays::formatTipText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("quality"); // empty: unset
    QTest::addColumn<QString>("formatText");
    QTest::addColumn<QString>("qualityText");
    QTest::newRow("mp3, quality unset") << "mp3" << "" << "MP3" << "320k";
    QTest::newRow("mp3 128") << "mp3" << "128" << "MP3" << "128k";
    QTest::newRow("mp4 720") << "mp4" << "720" << "MP4" << "720p";
    // This row and the next hold the limit from both sides: 8639 is still a number of lines, 8640
    // is the first value shown as "Best".
    QTest::newRow("mp4 8639") << "mp4" << "8639" << "MP4" << "8639p";
    QTest::newRow("mp4 8640") << "mp4" << "8640" << "MP4" << "Best";
    QTest::newRow("mp4 quality unset") << "mp4" << "" << "MP4" << "Best";
    // Only mp4 gets the "p" wording in these rows; another format takes the "k" suffix even when
    // it is a video format, so 1080 reads "1080k".
    QTest::newRow("another video format") << "webm" << "1080" << "WEBM" << "1080k";
}

// The settings are written as raw strings, which allows the empty quality of the "unset" rows, and
// before the tip is built, because its text is checked straight after construction.
void TestHelpOverlays::formatTipText()
{
    QFETCH(QString, format);
    QFETCH(QString, quality);
    QFETCH(QString, formatText);
    QFETCH(QString, qualityText);
    Config::instance()->setConfigKeyValue(QStringLiteral("settings_download_format"), format);
    Config::instance()->setConfigKeyValue(QStringLiteral("settings_download_quality"), quality);
    HowToDownloadForSearch tip(nullptr);
    const QString text = child<QLabel>(&tip, "tipLabel")->text();
    // The label holds rich text, and markup follows the format name directly, so the search stops
    // at the opening span: for the first row it looks for Click "MP3<span.
    QVERIFY2(text.contains(QStringLiteral("Click \"%1<span").arg(formatText)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("are %1 and %2.").arg(formatText, qualityText)), qPrintable(text));
}

// The tip is built once and kept. Each later check follows the setters with no event loop in
// between, so the label has to be updated within the setter's call.
void TestHelpOverlays::formatTipFollowsSettingsAndLanguage()
{
    Config *config = Config::instance();
    config->setSettingsDownloadFormat(QStringLiteral("mp4"));
    config->setSettingsDownloadQuality(1080);
    HowToDownloadForSearch tip(nullptr);
    auto *label = child<QLabel>(&tip, "tipLabel");
    QVERIFY(label->text().contains(QStringLiteral("are MP4 and 1080p.")));

    config->setSettingsDownloadQuality(720);
    QVERIFY(label->text().contains(QStringLiteral("are MP4 and 720p.")));
    // Format and quality are two separate writes, so the label passes through a mixed state of mp3
    // with the old 720. Only the text after both writes is checked.
    config->setSettingsDownloadFormat(QStringLiteral("mp3"));
    config->setSettingsDownloadQuality(192);
    QVERIFY(label->text().contains(QStringLiteral("are MP3 and 192k.")));

    // The right text is already there, so it is spoiled first; otherwise the comparison below
    // would pass even if the language change did nothing.
    child<StdLabel>(&tip, "close")->setText(QStringLiteral("stale"));
    changeLanguage(&tip);
    QCOMPARE(child<StdLabel>(&tip, "close")->text(), QStringLiteral("OK, I see."));
    QCOMPARE(child<QPushButton>(&tip, "gotoSettings")->text(), QStringLiteral("Settings"));
    // Retranslating must fill in the current settings again, not those the tip was built with.
    QVERIFY(label->text().contains(QStringLiteral("are MP3 and 192k.")));
}

// The control is an object name, and the number is how often a click on it must emit
// sOpenSettings.
void TestHelpOverlays::formatTipButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("settingsRequests");
    QTest::newRow("OK, I see.") << "close" << 0;
    QTest::newRow("Settings") << "gotoSettings" << 1;
}

void TestHelpOverlays::formatTipButtons()
{
    QFETCH(QString, control);
    QFETCH(int, settingsRequests);
    // Set to true first, so that the last check proves the click cleared it and not that it was
    // already off.
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(true);
    QWidget page;
    page.resize(1100, 700);
    auto *tip = new HowToDownloadForSearch(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page got its size before the tip was created, and the tip must cover all of it.
    QCOMPARE(tip->geometry(), QRect(0, 0, 1100, 700));
    bool hiddenWhenAsked = false;
    QSignalSpy asked(tip, &HowToDownloadForSearch::sOpenSettings);
    connect(tip, &HowToDownloadForSearch::sOpenSettings, this, [&] { hiddenWhenAsked = tip->isHidden(); });
    // Looked up as a plain QWidget because the two controls have different types, a StdLabel and a
    // QPushButton.
    QTest::mouseClick(tip->findChild<QWidget *>(control), Qt::LeftButton);
    QVERIFY(tip->isHidden());
    QCOMPARE(asked.count(), settingsRequests);
    QCOMPARE(hiddenWhenAsked, settingsRequests == 1);
    QVERIFY(!Config::instance()->getFirstTimeShowSearchHowToDownloadTooltip());
}

// While the tip covers the page, keys must not act on what lies beneath. Both an ordinary key and
// Escape have to be accepted by the tip, and Escape must not close it.
void TestHelpOverlays::formatTipKeepsKeys()
{
    KeySink page;
    page.resize(1100, 700);
    auto *tip = new HowToDownloadForSearch(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    tip->setFocus();
    QTest::keyClick(tip, Qt::Key_A);
    QTest::keyClick(tip, Qt::Key_Escape);
    QCOMPARE(page.keys, 0);
    QVERIFY(tip->isVisible());
}

void TestHelpOverlays::placeholderLinkOncePerClick_data()
{
    QTest::addColumn<bool>("downloaded");
    QTest::newRow("Home link") << false;
    QTest::newRow("Downloaded link") << true;
}

// Choosing the link and notifying the listeners are both repeated before any click. If either
// added another connection each time, one click would send the user to the page several times and
// the counts below would exceed two.
void TestHelpOverlays::placeholderLinkOncePerClick()
{
    QFETCH(bool, downloaded);
    NoFilesYet placeholder;
    placeholder.resize(788, 519);
    placeholder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&placeholder));
    for (int i = 0; i < 2; ++i)
        downloaded ? placeholder.setDownloadedLink() : placeholder.setHomeLink();
    LinkTranslatorManage::instance()->notifyListeners();
    LinkTranslatorManage::instance()->notifyListeners();

    QSignalSpy home(Pages::instance(), &Pages::sGotoHome);
    QSignalSpy downloadedList(Pages::instance(), &Pages::sGotoDownloaded);
    auto *line = child<StdLabel>(&placeholder, "toOtherPageLabel");
    QVERIFY(line->text().contains(downloaded ? QStringLiteral(">Downloaded</span>") : QStringLiteral(">Home</span>")));
    // Four pixels from the left edge: the whole line acts as the link, not just the coloured word.
    // Together with the centre click below that makes two clicks and exactly two signals.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(4, line->height() / 2)); // not on the word
    QTest::mouseClick(line, Qt::LeftButton);
    // The other page's spy must stay at zero, so a placeholder switched to one link does not also
    // fire the other.
    QCOMPARE(home.count(), downloaded ? 0 : 2);
    QCOMPARE(downloadedList.count(), downloaded ? 2 : 0);
    QCOMPARE(child<QLabel>(&placeholder, "not_files_yet_label")->text(), QStringLiteral("No files yet"));
}

// A new placeholder has no link: its line is empty and a click emits nothing. languageChanged()
// then falls back to the Home link, so the same click emits once.
void TestHelpOverlays::placeholderWithoutLinkTakesHomeLater()
{
    NoFilesYet placeholder;
    auto *line = child<StdLabel>(&placeholder, "toOtherPageLabel");
    QVERIFY(line->text().isEmpty());
    QSignalSpy home(Pages::instance(), &Pages::sGotoHome);
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(home.count(), 0);
    placeholder.languageChanged();
    QVERIFY(line->text().contains(QStringLiteral(">Home</span>")));
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(home.count(), 1);
}

void TestHelpOverlays::pasteTileSendsItsMessage()
{
    ParseUrlGuid tile;
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QSignalSpy messages(IPCClient::instance(), &IPCClient::sDataReceived);
    // The presses go to the labels inside the tile and still have to be answered by the tile. The
    // right button counts like the left, so two presses give two messages.
    QTest::mousePress(child<QLabel>(&tile, "label_2"), Qt::RightButton);
    QTest::mousePress(child<QLabel>(&tile, "label"), Qt::LeftButton);
    QCOMPARE(messages.count(), 2);
    // The second press of a double click arrives as a double-click event,
    // which the base class hands to the press handler.
    const QPoint centre = tile.rect().center();
    // Built by hand and sent alone, without the press that normally comes first, so it accounts
    // for exactly one more message.
    QMouseEvent second(QEvent::MouseButtonDblClick, centre, tile.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&tile, &second);
    QCOMPARE(messages.count(), 3);
    // The signal carries JSON as text. The whole object is compared, so an additional key fails as
    // well as a wrong type.
    const QJsonObject message = QJsonDocument::fromJson(messages.first().at(0).toString().toUtf8()).object();
    QCOMPARE(message, (QJsonObject{{"type", "showParsePage"}}));

    // The tile stays on open pages across a language switch.
    child<QLabel>(&tile, "label_2")->setText(QStringLiteral("stale"));
    changeLanguage(&tile);
    QCOMPARE(child<QLabel>(&tile, "label_2")->text(), QStringLiteral("Click to paste URL(s)"));
}

// The product decides three things independently: the search hint, whether MP3 or MP4 is named
// first in the tip, and the background colour. An empty product means the configured appName is
// left as it is.
void TestHelpOverlays::howToTextsByProduct_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("step1");
    QTest::addColumn<QString>("step2");
    QTest::addColumn<QString>("colour");
    const QString s1 = "Search by username, hashtag, or any term related to the topic you are interested in.";
    const QString s2 = "Search by keywords or paste URLs. Then, click on the Search button.";
    const QString s3 = "Type songs, artists, albums, or lyrics. Then, click on the Search button.";
    const QString t1a = "Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings.";
    const QString t1b = "Tip 1. Click \"MP4\" or \"MP3\" button to download directly according to your Settings.";
    QTest::newRow("this brand") << "" << s3 << t1a << "#F7FBFF";
    QTest::newRow("Wexalo") << "Wexalo" << s1 << t1b << "rgba(255, 249, 250, 1)";
    QTest::newRow("Nimbrel") << "Nimbrel" << s2 << t1b << "#F7FBFF";
    QTest::newRow("Tessiva") << "Tessiva" << s2 << t1a << "#F7FBFF";
    QTest::newRow("Tesmaro") << "Tesmaro" << s3 << t1a << "rgba(250, 249, 255, 1)";
    // A name that differs only in case is treated as unknown and gets the same texts and colour as
    // the first row.
    QTest::newRow("letter case counts") << "wexalo" << s3 << t1a << "#F7FBFF";
}

void TestHelpOverlays::howToTextsByProduct()
{
    QFETCH(QString, product);
    QFETCH(QString, step1);
    QFETCH(QString, step2);
    QFETCH(QString, colour);
    // The name has to be in place before the dialog is constructed, since the texts are compared
    // right after that.
    if (!product.isEmpty())
        g_infoJson.insert(QStringLiteral("appName"), product);
    HowToDownload10 dialog(nullptr);
    QCOMPARE(child<QLabel>(&dialog, "howtodl_label1")->text(), step1);
    QCOMPARE(child<QLabel>(&dialog, "howtodl_label2")->text(), step2);
    QCOMPARE(child<QLabel>(&dialog, "howtodl_label3")->text(),
             QStringLiteral("Tip 2. Click \"Download\" button to select formats and quality, and download."));
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("background-color: %1;").arg(colour)));

    // A language change puts back the dialog's own help text.
    dialog.setHelpText(QStringLiteral("other"));
    changeLanguage(&dialog);
    QVERIFY(child<StdLabel>(&dialog, "stillHaveQuestionLabel")->text().contains(QStringLiteral("Help Center")));
}

void TestHelpOverlays::howToCoversTheWindowAndDeletesItself()
{
    // Over the content frame of the main window when there is one.
    BaseDialog main(nullptr, true);
    // The main window is sized and moved but never shown; the overlay's place is worked out from
    // its stored position and its content frame.
    main.setMainFrameSize(1000, 640);
    main.move(120, 90);
    g_mainWindow = &main;
    {
        // Lives on the stack in its own scope and is never shown or closed, so it is destroyed
        // before g_mainWindow is cleared and before its parent goes.
        HowToDownload10 dialog(&main);
        QCOMPARE(dialog.size(), main.baseMainFrame->size());
        // The frame's position is relative to the window, so the two are added to reach screen
        // coordinates.
        QCOMPARE(dialog.pos(), main.pos() + main.baseMainFrame->pos());
    }
    g_mainWindow = nullptr;

    // Without one, over its parent's window.
    QWidget host;
    host.setGeometry(200, 150, 1100, 720);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Created on the heap because the dialog deletes itself. The QPointer turns null at that
    // moment, which is how the deletion is seen.
    QPointer<HowToDownload10> dialog = new HowToDownload10(&host);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->size(), host.size());
    QCOMPARE(dialog->pos(), host.mapToGlobal(QPoint(0, 0)));
    // The layer dims what it covers.
    const QImage grab = dialog->grab().toImage();
    // A pixel near the corner, away from the content, shows the bare layer: 127 of 255 is about
    // half opaque.
    QCOMPARE(grab.pixelColor(3, 3).alpha(), 127);
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Retries while running the event loop, so a deferred deletion gets its turn; a plain check
    // directly after the key could come too early.
    QTRY_VERIFY(dialog.isNull());
}

void TestHelpOverlays::howToHelpLinkEmitsBeforeClosing()
{
    QWidget host;
    host.resize(1100, 720);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QPointer<HowToDownload10> dialog = new HowToDownload10(&host);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Taken inside the signal. The help link must be announced while the dialog is still open, the
    // reverse of the search tip, which hides before it asks for the settings.
    bool visibleWhenEmitted = false;
    connect(dialog, &HowToDownload10::sOpenHelpCenter, this, [&] { visibleWhenEmitted = dialog->isVisible(); });
    QTest::mouseClick(child<StdLabel>(dialog, "stillHaveQuestionLabel"), Qt::LeftButton);
    QVERIFY(visibleWhenEmitted);
    QTRY_VERIFY(dialog.isNull());

    // A second dialog, since the first has deleted itself; the "Got it" button must end it the
    // same way.
    dialog = new HowToDownload10(&host);
    dialog->show();
    QTest::mouseClick(child<QPushButton>(dialog, "howtodownload_gotitBtn"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
}

void TestHelpOverlays::sitesCollapse_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Got it!") << "howtodownloadforsites_gotitBtn";
    QTest::newRow("close button") << "closeBtn";
}

void TestHelpOverlays::sitesCollapse()
{
    QFETCH(QString, control);
    QWidget host;
    host.setGeometry(100, 80, 1100, 720);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QPointer<HowToDownloadForSites10> dialog = new HowToDownloadForSites10(&host);
    const QPoint anchor(900, 40);
    // The anchor is handed over in screen coordinates, while the checks at the end use the host's
    // own: 900 and 40.
    dialog->setAnchorRect(QRect(host.mapToGlobal(anchor), QSize(24, 24)));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *card = child<QWidget>(dialog, "background");
    QCOMPARE(card->width(), 978);

    // The steps are driven here, one by one, without the event loop.
    QTest::mouseClick(dialog->findChild<QPushButton *>(control), Qt::LeftButton);
    QVERIFY(card->isHidden());
    auto *picture = child<QLabel>(dialog, "collapsePicture");
    QVERIFY(picture->isVisible());
    // Each width is the last one less a sixth, rounded down: 978 - 163 = 815, 815 - 135 = 680, and
    // at the end 28 - 4 = 24.
    const QList<int> expected = {978, 815, 680, 567, 473, 395, 330, 275, 230, 192, 160,
                                 134, 112, 94,  79,  66,  55,  46,  39,  33,  28,  24};
    // The first width is read after the click and before any tick: the picture starts at the
    // card's full 978. Twenty-one ticks then give the other entries of the list.
    QList<int> widths{picture->width()};
    for (int tick = 1; tick < 22; ++tick) {
        // Called by name, so onTimeout must stay known to Qt's meta-object system. If it is
        // renamed, this returns false at run time and nothing fails at compile time.
        QVERIFY(QMetaObject::invokeMethod(dialog, "onTimeout"));
        widths << picture->width();
        // The height follows the width from before the step: at tick 1 the width drops to 815
        // while the height is 978 / 1.7, cut to 575.
        QCOMPARE(picture->height(), int(widths.at(tick - 1) / 1.7));
    }
    QCOMPARE(widths, expected);
    QVERIFY(dialog->isVisible());
    // Top edge on ay + 6; the right side closes in on ax + 20 and stays a
    // step's shrink short of it.
    QVERIFY2(qAbs(picture->y() - (anchor.y() + 6)) <= 2, qPrintable(QString::number(picture->y())));
    // QRect::right() is one pixel less than the true edge, hence the + 1. The target is 900 + 20 =
    // 920.
    QVERIFY2(qAbs(picture->geometry().right() + 1 - (anchor.x() + 20)) <= 8,
             qPrintable(QString::number(picture->geometry().right())));
    QVERIFY(QMetaObject::invokeMethod(dialog, "onTimeout")); // the 22nd tick
    QVERIFY(!dialog->isVisible());
    // Hiding is not the end: the flag stays on until the object is really deleted, which needs the
    // event loop that the next line runs.
    QVERIFY(Upgrade::instance()->isGuideShowing());
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!Upgrade::instance()->isGuideShowing());
}

void TestHelpOverlays::sitesGuideFlagAndEscape()
{
    QWidget host;
    host.resize(1100, 720);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QPointer<HowToDownloadForSites10> dialog = new HowToDownloadForSites10(&host);
    QVERIFY(Upgrade::instance()->isGuideShowing()); // set while it exists, even hidden
    dialog->setStep2Text(QStringLiteral("Play the music or video you want to download."));
    QCOMPARE(child<QLabel>(dialog, "howtodlsites_label2")->text(),
             QStringLiteral("Play the music or video you want to download."));
    // No product is inserted in this test, so the card has the colour of the configured brand.
    QVERIFY(child<QWidget>(dialog, "background")->styleSheet().contains(QStringLiteral("background-color: #F7FBFF;")));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Escape runs the same collapse: the dialog ends deleted, the flag off.
    QVERIFY(child<QWidget>(dialog, "background")->isHidden());
    // Nobody calls onTimeout here; the dialog's own steps must run through and delete it within
    // the default timeout of QTRY_VERIFY.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!Upgrade::instance()->isGuideShowing());
}

// Creates the QApplication that widgets need. The .moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHelpOverlays)
#include "tst_help_overlays.moc"
