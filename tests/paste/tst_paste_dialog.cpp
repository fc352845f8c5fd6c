/*
 * Runs PasteUrlDialog from the pasted text to the calls it makes through PasteCommon's handoff.
 * Addresses of single items become library items and parseUrl calls, kept in m_parses; lists
 * become addLoad calls, kept in m_loads; a clip that belongs to a list goes either way, depending
 * on the answer to a question. Other tests cover which choices are remembered, the notice and the
 * button, the save folder and how its path fits the label, the ball animation and the close
 * button. Config, StoragePath, the language, g_mainWindow and the compositing override are shared
 * by the run, so most tests that change the last four put them back.
 */
#include "paste/PasteCommon.h"
#include "paste/PasteUrlDialog.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/EngineSiteRules.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/PathFit.h"
#include "tests/support/WcagContrast.h"

#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "engine/DataManage.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "store/LanguageTable.h"
#include "widgets/BallWd.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Three shapes of address: one item, a whole list, and an item opened from within a list, for
// which the dialog has to ask what is wanted.
const QString kSingle = QStringLiteral("https://sample.example/watch?v=2");
const QString kList = QStringLiteral("https://sample.example/playlist?id=1");
const QString kClip = QStringLiteral("https://sample.example/watch?v=7&list=1");

// One call of the addLoad handoff; the start point of the animation and the library item are not
// kept.
struct Load
{
    QString url;
    bool isFirst;
    int quality;
    QString format;
};
// One call of the parseUrl handoff without its quality. The key is the item's id, followed by the
// audio track where one is chosen.
struct Parse
{
    int kind;
    QString url;
    QString subtitleFormat;
    QString language;
    QString folder;
    QString key;
};

template <typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

} // namespace

// A window that gives the paste ball an end point, as the native main
// window does.
class BallHost : public QWidget
{
    Q_OBJECT
public:
    // The main window is known through a plain QWidget pointer, so this is reached by name through
    // the meta-object, and the name and signature have to stay as they are.
    Q_INVOKABLE QPoint redBallAnimationEndPoint() { return mapToGlobal(QPoint(20, 20)); }
};

class TestPasteDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void singleListAndClip_data();
    void singleListAndClip();
    void batchInThePastedOrder();
    void shortLinkRewritten();
    void qualityComesBack();
    void earlyChangesNotStored();
    void buttonFollowsText();
    void showingFlag();
    void autoDetectLabelToggles();
    void folderChoice();
    void folderFitsItsLine_data();
    void folderFitsItsLine();
    void ballGoesAfterItsFlight();
    void closeButtonTakesItsPresses();

private:
    void clickDownload(PasteUrlDialog &dialog, const QString &text);

    TestServer m_server;
    QList<Load> m_loads;
    QList<Parse> m_parses;
};

void TestPasteDialog::initTestCase()
{
    QVERIFY(m_server.start());
    // The list rules must be in place before the engine reads its folder.
    QVERIFY(EngineSiteRules::write(QDir::homePath() + QStringLiteral("/appdata")));
    QVERIFY(DownloadFixture::setUp(m_server));
    // The test machine's own disk decides nothing here: filled past 90 %,
    // it would put the disk-full warning before every download.
    Config::instance()->setDiskFullNeverShow(true);
    PasteCommon::Handoff handoff;
    handoff.addLoad = [this](QString url, bool isFirst, QPoint, LibraryItemPtr, int quality, QString format) {
        m_loads.append({url, isFirst, quality, format});
    };
    handoff.parseUrl = [this](int kind, QString url, int, QString subtitleFormat, QString language, QString folder,
                              QString key) { m_parses.append({kind, url, subtitleFormat, language, folder, key}); };
    PasteCommon::setHandoff(handoff);
}

void TestPasteDialog::init()
{
    m_loads.clear();
    m_parses.clear();
}

void TestPasteDialog::cleanupTestCase()
{
    PasteCommon::setHandoff({});
}

// Sets the text in one go, as a paste does, and clicks. If the button is not enabled the helper
// returns without a click, and the caller still goes on to its own checks.
void TestPasteDialog::clickDownload(PasteUrlDialog &dialog, const QString &text)
{
    dialog.setUrlText(text);
    auto *button = child<QPushButton>(&dialog, "parseDownloadBtn");
    QVERIFY(button->isEnabled());
    button->click();
}

void TestPasteDialog::singleListAndClip_data()
{
    // Object name of the button to press in the box that asks about the clip.
    QTest::addColumn<QString>("answer");
    QTest::newRow("whole playlist") << "showPlaylistBtn";
    QTest::newRow("clip alone") << "showClipBtn";
}

void TestPasteDialog::singleListAndClip()
{
    QFETCH(QString, answer);
    Config::instance()->setPasteurlLang(QStringLiteral("en"));
    Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
    const bool wholeList = answer == QLatin1String("showPlaylistBtn");
    PasteUrlDialog dialog;
    auto *track = child<StdIconDropdown>(&dialog, "audioTrackCombo");
    // A track other than the first, so that its name has to turn up in the key of every parse
    // below.
    track->setCurrentIndex(audioTrackLanguages.indexOfCode(audioTrackLanguages.at(1).code));
    const QString trackName = audioTrackLanguages.at(1).name;
    QSignalSpy items(DataManage::instance(), &DataManage::sInsertLibraryItem);
    bool closedBeforeBox = false;
    // Visibility is noted while the box is open, because after the click the dialog is closed in
    // any case and the order could no longer be told.
    ModalAutoAnswer answerer([&](QWidget *modal) {
        closedBeforeBox = !dialog.isVisible();
        if (auto *btn = modal->findChild<QPushButton *>(answer))
            btn->click();
    });
    dialog.show();
    // Pasted as clip, list, single. For the whole playlist the list and the clip become loads and
    // the single item is parsed; for the clip alone the list is the one load, and clip and single
    // are parsed.
    clickDownload(dialog, kClip + QLatin1Char('\n') + kList + QStringLiteral("\n") + kSingle);

    QCOMPARE(answerer.answered(), 1);
    QVERIFY(closedBeforeBox);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_loads.size(), wholeList ? 2 : 1);
    QCOMPARE(m_loads.at(0).url, kList);
    QVERIFY(m_loads.at(0).isFirst);
    QCOMPARE(m_loads.at(0).format, QStringLiteral("MP4"));
    if (wholeList) {
        // A clip taken as a whole list is marked by an extra parameter at the end of its address.
        // It comes after the plain list although it was pasted before it, so it is not the first
        // load.
        QCOMPARE(m_loads.at(1).url, kClip + QStringLiteral("&QuorvaneList=1"));
        QVERIFY(!m_loads.at(1).isFirst);
    }
    // In the order pasted: the clip came first.
    const QStringList expectedUrls = wholeList ? QStringList{kSingle} : QStringList{kClip, kSingle};
    QCOMPARE(items.size(), expectedUrls.size());
    // Each item announced must have its own parse, at the same place in both lists; the loop
    // relies on that to compare them by index.
    QCOMPARE(m_parses.size(), expectedUrls.size());
    for (int i = 0; i < expectedUrls.size(); ++i) {
        const LibraryItemPtr item = items.at(i).at(0).value<LibraryItemPtr>();
        QVERIFY(item);
        QCOMPARE(item->sourceUrl, expectedUrls.at(i));
        QCOMPARE(m_parses.at(i).url, expectedUrls.at(i));
        QCOMPARE(m_parses.at(i).kind, 2);
        QCOMPARE(m_parses.at(i).subtitleFormat, QStringLiteral("vtt"));
        QCOMPARE(m_parses.at(i).language, QStringLiteral("en"));
        // The id of the item, then the marker and the name of the track: an item 42 with a track
        // named X gives "42#audiotrack:X".
        QCOMPARE(m_parses.at(i).key, QString::number(item->insert_time) + QStringLiteral("#audiotrack:") + trackName);
    }
    // The track choice is stored as soon as it is made, so it is set back to the first entry for
    // the tests that follow.
    track->setCurrentIndex(0);
}

void TestPasteDialog::batchInThePastedOrder()
{
    Config::instance()->setPasteurlLang(QStringLiteral("none"));
    PasteUrlDialog dialog;
    QSignalSpy items(DataManage::instance(), &DataManage::sInsertLibraryItem);
    dialog.show();
    QStringList pasted;
    // Neither sorting by text (1, 10, 100, 2, 3) nor by number (1, 2, 3, 10, 100) gives this
    // order, so any sorting on the way would show.
    for (const char *name : {"missing-3", "missing-10", "missing-1", "missing-100", "missing-2"})
        pasted << m_server.url(QLatin1Char('/') + QLatin1String(name));
    // One of them twice: it is listed where it first stands.
    clickDownload(dialog, pasted.join(QLatin1Char('\n')) + QStringLiteral(", ") + pasted.at(1));
    QCOMPARE(items.size(), pasted.size());
    QCOMPARE(m_parses.size(), pasted.size());
    for (int i = 0; i < pasted.size(); ++i) {
        QCOMPARE(items.at(i).at(0).value<LibraryItemPtr>()->sourceUrl, pasted.at(i));
        QCOMPARE(m_parses.at(i).url, pasted.at(i));
    }
}

void TestPasteDialog::shortLinkRewritten()
{
    Config::instance()->setPasteurlLang(QStringLiteral("none"));
    Config::instance()->setPasteurlFormat(QStringLiteral("MP3"));
    PasteUrlDialog dialog;
    // The first entry stands for the original audio, which keeps the key free of a track name.
    child<StdIconDropdown>(&dialog, "audioTrackCombo")->setCurrentIndex(0);
    dialog.show();
    // The short link's own query follows the id after a "&".
    clickDownload(dialog, QStringLiteral("https://youtu.be/abc123?si=XY"));
    QCOMPARE(m_parses.size(), 1);
    // The id moves from the path into the v parameter, and since a "?" is now in use the short
    // link's own "?si=XY" is joined on as "&si=XY".
    QCOMPARE(m_parses.at(0).url, QStringLiteral("https://youtube.com/watch?v=abc123&si=XY"));
    // MP3 goes out as kind 1, where the MP4 parses above were kind 2.
    QCOMPARE(m_parses.at(0).kind, 1);
    QVERIFY(m_parses.at(0).subtitleFormat.isEmpty());
    QVERIFY(m_parses.at(0).language.isEmpty());
    // The original audio: the bare item id.
    QVERIFY(!m_parses.at(0).key.contains(QLatin1Char('#')));
}

void TestPasteDialog::qualityComesBack()
{
    Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
    Config::instance()->setPasteurlQuality(QStringLiteral("1080"));
    PasteUrlDialog dialog;
    auto *format = child<StdIconDropdown>(&dialog, "parseFormatCombo");
    auto *quality = child<StdIconDropdown>(&dialog, "parseQualityCombo");
    QCOMPARE(format->currentText(), QStringLiteral("MP4"));
    QCOMPARE(quality->currentText(), QStringLiteral("1080p (HD)"));
    // Choices are stored once the event loop has run for a while after construction. Switching the
    // format earlier would not reach Config, and the check for "MP3" below would fail.
    QTRY_VERIFY(dialog.storesChoices());
    format->setCurrentIndex(0);
    QCOMPARE(quality->currentText(), QStringLiteral("320k"));
    // The change to 320k came from refilling the list and not from the user, so the stored 1080
    // survives. That is what lets MP4 show 1080p again when it comes back.
    QCOMPARE(Config::instance()->getPasteurlQuality(), QStringLiteral("1080"));
    QCOMPARE(Config::instance()->getPasteurlFormat(), QStringLiteral("MP3"));
    format->setCurrentIndex(1);
    QCOMPARE(quality->currentText(), QStringLiteral("1080p (HD)"));
}

void TestPasteDialog::earlyChangesNotStored()
{
    Config::instance()->setPasteurlFormat(QStringLiteral("MP4"));
    Config::instance()->setPasteurlQuality(QStringLiteral("720"));
    Config::instance()->setPasteurlLang(QStringLiteral("en"));
    // Emptied first, so that the code found further down must have been written by this dialog.
    Config::instance()->setSettingsPasteAudiotrackLanguage(QString());
    PasteUrlDialog dialog;
    // All four changes are made before the event loop runs, while the dialog does not yet store
    // choices.
    child<StdIconDropdown>(&dialog, "parseQualityCombo")->setCurrentIndex(1);
    child<StdIconDropdown>(&dialog, "parseFormatCombo")->setCurrentIndex(0);
    child<StdIconDropdown>(&dialog, "parseSubtitlesLangCombo")->setCurrentIndex(0);
    child<StdIconDropdown>(&dialog, "audioTrackCombo")->setCurrentIndex(2);
    QVERIFY(!dialog.storesChoices());
    QCOMPARE(Config::instance()->getPasteurlQuality(), QStringLiteral("720"));
    QCOMPARE(Config::instance()->getPasteurlFormat(), QStringLiteral("MP4"));
    QCOMPARE(Config::instance()->getPasteurlLang(), QStringLiteral("en"));
    // The audio track is the exception: it is stored even this early, while quality, format and
    // subtitle language keep their old values.
    QCOMPARE(Config::instance()->getSettingsPasteAudiotrackLanguage(), audioTrackLanguages.at(2).code);

    QTRY_VERIFY(dialog.storesChoices());
    // The early switch to MP3 changed the dialog though not the setting, so entry 1 is now 192k
    // and "192" is stored.
    child<StdIconDropdown>(&dialog, "parseQualityCombo")->setCurrentIndex(1);
    QCOMPARE(Config::instance()->getPasteurlQuality(), QStringLiteral("192"));
    child<StdIconDropdown>(&dialog, "audioTrackCombo")->setCurrentIndex(0);
}

void TestPasteDialog::buttonFollowsText()
{
    PasteUrlDialog dialog;
    auto *button = child<QPushButton>(&dialog, "parseDownloadBtn");
    auto *notice = child<StdLabel>(&dialog, "parseNoticeLink_1");
    // With no text at all the button is off and the notice stays empty; the notice is kept for
    // text that holds no address.
    QVERIFY(!button->isEnabled());
    QVERIFY(notice->text().isEmpty());
    dialog.setUrlText(QStringLiteral("just some words"));
    QVERIFY(!button->isEnabled());
    QCOMPARE(notice->text(), QStringLiteral("No valid URL"));
    // Read on the dialog's white.
    notice->ensurePolished();
    const double ratio = WcagContrast::ratio(notice->palette().color(notice->foregroundRole()), Qt::white);
    // 4.5 to 1 is the least contrast WCAG level AA accepts for text of normal size.
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    dialog.setUrlText(kList);
    QVERIFY(button->isEnabled());
    QVERIFY(notice->text().isEmpty());
    dialog.setUrlText(QString());
    QVERIFY(!button->isEnabled());
}

void TestPasteDialog::showingFlag()
{
    QVERIFY(!PasteUrlDialog::isShowing());
    {
        PasteUrlDialog first;
        // The flag follows the life of the object and not its visibility: it is set although this
        // dialog is never shown, and it is cleared when the block ends.
        QVERIFY(PasteUrlDialog::isShowing());
        first.setSourceKind(QStringLiteral("instagram"));
        QCOMPARE(first.height(), 347);
        // Asks whether the options would show if the dialog did. Plain isVisible() would be false
        // here for any child, as the dialog itself is hidden.
        QVERIFY(!child<QWidget>(&first, "optionsWidget")->isVisibleTo(&first));
    }
    QVERIFY(!PasteUrlDialog::isShowing());
}

void TestPasteDialog::autoDetectLabelToggles()
{
    // The setting is stored in the negative, so true here means an unchecked box.
    Config::instance()->setPasteurlNoAutoClipboard(true);
    PasteUrlDialog dialog;
    auto *check = child<QPushButton>(&dialog, "parseAutoCheck");
    QVERIFY(!check->isChecked());
    dialog.show();
    // The click goes to the text beside the box, which has to act like the box itself: the first
    // click checks it and clears the setting, the second does the reverse.
    QTest::mouseClick(child<QLabel>(&dialog, "parseAutoCheckLabel"), Qt::LeftButton);
    QVERIFY(check->isChecked());
    QVERIFY(!Config::instance()->isPasteurlNoAutoClipboard());
    QTest::mouseClick(child<QLabel>(&dialog, "parseAutoCheckLabel"), Qt::LeftButton);
    QVERIFY(Config::instance()->isPasteurlNoAutoClipboard());
}

void TestPasteDialog::folderChoice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The system's dialog answers without a trailing "/".
    QString answer = dir.filePath(QStringLiteral("Clips"));
    QVERIFY(QDir().mkpath(answer));
    const QString chosen = answer + QLatin1Char('/');
    // Reads answer at the time of the call, so changing the string later changes what the next
    // click on the button gets.
    FolderChooser::setChooser([&answer](QWidget *, const QString &, const QString &) { return answer; });
    const QString before = StoragePath::instance()->currentLocation(false);
    PasteUrlDialog dialog;
    // Shown, so that the folder's label has its room.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *shown = child<QLabel>(&dialog, "parseLocationEdit");
    // Tells in words how the label's text fails to fit the chosen folder, or gives an empty string
    // when all is well. It measures the label anew on each call.
    const auto misfit = [shown, &chosen] {
        return pathMisfit(shown->text(), QDir::toNativeSeparators(chosen), shown->font(),
                          shown->contentsRect().width());
    };
    auto *change = child<QPushButton>(&dialog, "parseLocationBtn");

    change->click();
    // With the system's own separators, fitted to the label.
    QVERIFY2(misfit().isEmpty(), qPrintable(misfit()));
    QCOMPARE(StoragePath::instance()->currentLocation(false), chosen);

    // A folder that takes no file: a message, and the previous folder stays.
    answer = QStringLiteral("/proc");
    // Created after the first change, which must go through without a message, so the one answer
    // counted belongs to /proc.
    ModalAutoAnswer reply(&ModalAutoAnswer::closeIt);
    change->click();
    QCOMPARE(reply.answered(), 1);
    QVERIFY2(misfit().isEmpty(), qPrintable(misfit()));
    QCOMPARE(StoragePath::instance()->currentLocation(false), chosen);
    Config::instance()->setPasteurlLang(QStringLiteral("none"));
    clickDownload(dialog, kSingle);
    QCOMPARE(m_parses.size(), 1);
    // The parse gets the folder that was kept, with its closing "/", and not the one just refused.
    QCOMPARE(m_parses.at(0).folder, chosen);

    // The chooser refers to the local string above, and the save folder would otherwise point into
    // a temporary directory that is deleted at the end.
    FolderChooser::setChooser(nullptr);
    StoragePath::instance()->setGlobalLocation(before);
}

void TestPasteDialog::folderFitsItsLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("past");
    // Each language gives two rows, one path that barely fits and one that barely does not, so six
    // in all. The language can change the font and the room of the label.
    for (const char *language : {"en", "de", "ja"}) {
        QTest::addRow("%s, just inside", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, just past", language) << QString::fromLatin1(language) << true;
    }
}

// The save folder shows whole where it fits the room its label has in the
// font the label shows it in, else elided in the middle to fit; and again
// so when the label narrows or its font grows.
void TestPasteDialog::folderFitsItsLine()
{
    QFETCH(QString, language);
    QFETCH(bool, past);
    LinkTranslatorManage::instance()->load(language);
    // A guard, because a failed check leaves the function at once, and the next tests compare
    // English texts.
    const auto english = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    const QString before = StoragePath::instance()->currentLocation(false);
    const auto restore = qScopeGuard([before] { StoragePath::instance()->setGlobalLocation(before); });
    // Short, to leave the line room for the name that fills it.
    QTemporaryDir base(QStringLiteral("/tmp/vk-XXXXXX"));
    QVERIFY(base.isValid());

    // The room and the font of the line, as a shown dialog has them.
    QFont font;
    int room = 0;
    {
        // Closed and gone before the dialog under test is built; it serves to measure the line,
        // since the folder has to be set before that dialog opens.
        PasteUrlDialog probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        auto *line = child<QLabel>(&probe, "parseLocationEdit");
        font = line->font();
        room = line->contentsRect().width();
    }
    QVERIFY(room > 100);
    // Lengthens the base path until its width lands close to the room, on the side that past asks
    // for.
    const QString folder = pathAtRoom(base.path(), font, room, past);
    // Checks the path itself before the dialog sees it: on the wrong side of the limit, the row
    // would pass or fail for the wrong reason.
    QVERIFY2((QFontMetricsF(font).horizontalAdvance(folder) > room) == past,
             qPrintable(QStringLiteral("%1 in %2 px").arg(folder).arg(room)));
    StoragePath::instance()->setGlobalLocation(folder);

    PasteUrlDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *line = child<QLabel>(&dialog, "parseLocationEdit");
    // The path was fitted to the font of the first dialog, so the measurement holds for this one
    // if the fonts are the same.
    QCOMPARE(line->font(), font);
    // Once the dialog's layout has settled: a first pass may give the line
    // less room for a moment, and its text follows the room it ends with.
    QTRY_COMPARE(line->text() == folder, !past);
    const auto misfit = [line, &folder] {
        return pathMisfit(line->text(), folder, line->font(), line->contentsRect().width());
    };
    QVERIFY2(misfit().isEmpty(), qPrintable(misfit()));

    // Narrower, the folder no longer fits; back, it does as before.
    const int width = line->width();
    line->setFixedWidth(width / 2);
    QTRY_COMPARE(line->width(), width / 2);
    // Even the path just inside nearly fills the full width, so half of it is too little in both
    // rows.
    QVERIFY(line->text() != folder);
    QVERIFY2(misfit().isEmpty(), qPrintable(misfit()));
    line->setFixedWidth(width);
    QTRY_COMPARE(line->width(), width);
    // The elided text must not have replaced the folder it was made from, or the whole path could
    // not come back.
    QCOMPARE(line->text() == folder, !past);

    // A larger font, as another language's style may give.
    line->setStyleSheet(QStringLiteral("QLabel#parseLocationEdit { font-size: 18px; }"));
    QTRY_VERIFY(line->font().pixelSize() == 18);
    // A path that barely fitted before is too wide in the larger font, so the text has to be
    // elided again although the label kept its width.
    QVERIFY(line->text() != folder);
    QVERIFY2(misfit().isEmpty(), qPrintable(misfit()));
}

void TestPasteDialog::ballGoesAfterItsFlight()
{
    BallHost host;
    host.resize(400, 300);
    host.show();
    // The host lives on the stack of this test, so the old pointer is kept and put back before the
    // host goes.
    QWidget *const previous = g_mainWindow;
    g_mainWindow = &host;
    PasteCommon::flyBall();
    // The ball is made a child of the main window as soon as flyBall() returns, which is where it
    // can be counted.
    QCOMPARE(host.findChildren<BallWd *>().size(), 1);
    // Each paste flies one; none stays behind.
    QTRY_VERIFY_WITH_TIMEOUT(host.findChildren<BallWd *>().isEmpty(), 5000);
    g_mainWindow = previous;
}

// Can stand ahead of the last test's body, because the class has been declared in full above.
QTEST_MAIN(TestPasteDialog)
void TestPasteDialog::closeButtonTakesItsPresses()
{
    // Set before the dialog is built, so that it takes the look for a desktop without compositing.
    // The override is global, and the guard returns it to Auto on every way out.
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    const auto reset = qScopeGuard([] { WindowLook::overrideCompositing(WindowLook::Compositing::Auto); });
    PasteUrlDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *close = dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QVERIFY(close);
    const QRect button = close->geometry();
    // The centre, the middle of the lower edge and the lower left corner, each just inside the
    // button. Another widget laid over its lower part would be found there instead.
    for (const QPoint &point : {button.center(), QPoint(button.center().x(), button.bottom() - 1),
                                QPoint(button.left() + 1, button.bottom() - 1)})
        QVERIFY2(dialog.childAt(point) == close, qPrintable(QStringLiteral("%1,%2: %3").arg(point.x()).arg(point.y()).arg(dialog.childAt(point) ? dialog.childAt(point)->objectName() : QStringLiteral("none"))));
    // Sent to the window and not to the button, so Qt picks the receiver by position as it does
    // for a real press. A click sent to the button directly would succeed even if something
    // covered it.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, button.center());
    QTRY_VERIFY(!dialog.isVisible());
}

#include "tst_paste_dialog.moc"
