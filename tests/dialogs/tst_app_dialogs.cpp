/*
 * Drives the About box, the close and disk-full questions, the download tip and the password
 * dialog as real widgets: controls are found by object name, clicked or typed into, and then
 * geometry, results, stored settings and recorded requests are compared. initTestCase keeps a copy
 * of the brand JSON and sends analytics to a local server; init() puts the JSON back and empties
 * the list of opened addresses, so a test may change both. Stored settings and the main window
 * pointers are not reset there, so tests preset or clear those they depend on.
 */
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "account/GAnalytics.h"
#include "app/Pages.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/DownloadCompleteTips.h"
#include "dialogs/VimeoPwdDialog.h"
#include "widgets/StdLoading.h"
#include "store/Config.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/HoverContrast.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/UrlRecorder.h"
#include "store/Database.h"
#include "tests/support/TestServer.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdLabel.h"

#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QWindow>

namespace {

// Records what reaches the desktop's opener, so nothing leaves the test.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    // A missing name or a child of another type gives null; the warning below puts the name in the
    // test log.
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // Derived from the global point at the time of the call, so it stays right after a drag has
    // moved the window. The argument button is the one that changed and buttons those still held:
    // a drag passes NoButton with the left button held, a release the left button with none held.
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

QString eventName(const TestServer::Request &request)
{
    // Reads events[0].name from the posted body. Qt's JSON getters give empty values for anything
    // absent, so a malformed request yields an empty name instead of an error.
    const QJsonObject message = QJsonDocument::fromJson(request.body).object();
    return message.value("events").toArray().first().toObject().value("name").toString();
}

// Hands out both questions as BaseDialog so that questionWindows can run the same checks on each;
// a kind other than "close tip" gives the disk-full one.
std::unique_ptr<BaseDialog> makeQuestionWindow(const QString &kind)
{
    if (kind == QLatin1String("close tip"))
        return std::make_unique<CloseTipDialog>(nullptr);
    return std::make_unique<DiskFullDialog>(nullptr);
}

// Stands in for the native window's page host.
class PageHost : public QWidget
{
    Q_OBJECT
public:
    // Each call as its page id and insertQueue flag, in the order received, so a repeated switch
    // shows up as a second entry.
    QList<QPair<int, bool>> switches;
public slots:
    void onSwitchToPage(int pageId, bool insertQueue) { switches.append({pageId, insertQueue}); }
};

const char kTrayKey[] = "settings_use_system_tray_when_close";
const char kHideTipKey[] = "settings_hide_close_tip_dialog";
const char kDiskKey[] = "disk_full_nevershow";

} // namespace

// Counts the minimised states the display reports for a window.
class DisplayMinimises : public QObject
{
public:
    explicit DisplayMinimises(QWindow *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // spontaneous() is true for events that come from the window system, so a state change
        // raised inside the program is not counted.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()
            && (static_cast<QWindow *>(watched)->windowStates() & Qt::WindowMinimized))
            ++count;
        // The event is only watched: returning true would keep it from the window.
        return false;
    }
};

class TestAppDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void namedPicturesLoad_data();
    void namedPicturesLoad();
    void aboutGeometry();
    void aboutSiteLine_data();
    void aboutSiteLine();
    void aboutSiteClick_data();
    void aboutSiteClick();
    void aboutButtonsAndKeys();
    void aboutLanguageChange();
    void aboutLinkOnOneLine_data();
    void aboutLinkOnOneLine();

    void questionWindows_data();
    void questionWindows();
    void closeTipOk_data();
    void closeTipOk();
    void closeTipNeverShow();
    void closeTipChoicesStayPaired();
    void diskFullShowingFlag_data();
    void diskFullShowingFlag();
    void diskFullNeverShow();

    void tipPlacementAndSelfClose();
    void tipCloseGlyphReadable();
    void tipCheck_data();
    void tipCheck();

    void passwordFieldStyle();
    void passwordRefusedWhenBlank_data();
    void passwordRefusedWhenBlank();
    void passwordHandedOver();

private:
    QStringList sentEvents();
    TestServer m_server;
    UrlRecorder m_recorder;
    QJsonObject m_brandUrls;
    QJsonObject m_brandInfo;
};

void TestAppDialogs::initTestCase()
{
    QVERIFY(loadAppConfig());
    m_brandUrls = g_urlJson;
    m_brandInfo = g_infoJson;

    // Analytics go to the local server, whose log shows the events sent.
    QVERIFY(m_server.start());
    m_server.setRoute(QStringLiteral("/mp/collect"), TestServer::Route::text("", "text/plain", 204));
    GAnalytics *analytics = GAnalytics::instance();
    QVERIFY(analytics->setEndpoint(m_server.baseUrl()));
    QVERIFY(analytics->setCookieProbeUrl(QString()));
    // Without both identifiers the sender stays silent.
    analytics->setMeasurementId(QStringLiteral("G-TEST"));
    analytics->setApiSecret(QStringLiteral("s"));
    analytics->setSendInterval(20);
    analytics->setEnabled(true);
}

// Returns the names logged since the last call and clears the log, so a call whose result is
// dropped discards earlier events. If the queue does not drain, the single explanatory string
// makes the comparison with the expected list fail and says why.
QStringList TestAppDialogs::sentEvents()
{
    // Let queued events go out first.
    if (!analyticsDrained())
        return {QStringLiteral("queue did not drain")};
    QStringList names;
    for (const TestServer::Request &request : m_server.requests(QStringLiteral("/mp/collect")))
        names << eventName(request);
    m_server.clearLog();
    return names;
}

void TestAppDialogs::init()
{
    // QtTest calls init() before each data row as well, so keys inserted by one aboutSiteClick
    // row, such as useOemSitePage, do not leak into the next.
    g_urlJson = m_brandUrls;
    g_infoJson = m_brandInfo;
    m_recorder.opened.clear();
}

void TestAppDialogs::namedPicturesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"x.png", "logo/velkora/logo_2x.png", "logo@2x.png", "black_x.png", "std_msg_ask.png",
                             "checkbox_unchecked.png", "checkbox_checked.png", "download_tips_close.png", "vimeo.png",
                             "dialog/close.png"})
        QTest::newRow(name) << QStringLiteral(":/image/") + QLatin1String(name);
}

void TestAppDialogs::namedPicturesLoad()
{
    QFETCH(QString, path);
    // QPixmap reports a missing or unreadable picture only by staying null, which in the program
    // would show as nothing more than a blank control.
    QVERIFY(!QPixmap(path).isNull());
}

void TestAppDialogs::aboutGeometry()
{
    QWidget window;
    window.setGeometry(200, 150, 1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set before the dialog is built, since the position is checked before show().
    g_mainWindow = &window;

    AboutDialog dialog(g_mainWindow);
    QCOMPARE(dialog.size(), QSize(427, 420));
    // fitToMainFrame centred the 427 x 500 box on the window; the shorter
    // box keeps that centre.
    const QPoint windowCentre = window.mapToGlobal(QPoint(0, 0)) + QPoint((1000 - 427) / 2, (700 - 500) / 2)
                                + QPoint(427 / 2, 500 / 2);
    // The tall box would start at (286, 100) within the window, from 573 / 2 and 200 / 2; adding
    // (213, 250) gives a centre of (499, 350). The one pixel of slack covers halving in whole
    // numbers: the centre of a 420 high rectangle lies 209 below its top, not 210.
    QVERIFY2((dialog.geometry().center() - windowCentre).manhattanLength() <= 1,
             qPrintable(QStringLiteral("centre %1,%2").arg(dialog.geometry().center().x()).arg(dialog.geometry().center().y())));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Compared again because showing a window activates its layout, which could grow it beyond the
    // size set at construction.
    QCOMPARE(dialog.size(), QSize(427, 420));
    QCOMPARE(child<QPushButton>(&dialog, "closeBtn")->pos(), QPoint(360, 20));

    const AppInfo *info = AppInfo::instance();
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), info->appName());
    QCOMPARE(child<QLabel>(&dialog, "labelVersion")->text(), info->version());
    QCOMPARE(child<QLabel>(&dialog, "labelDate")->text(), info->upgradeDate());
    QVERIFY(!info->version().isEmpty() && !info->upgradeDate().isEmpty());
    const QPixmap logo = child<QLabel>(&dialog, "label")->pixmap(Qt::ReturnByValue);
    QVERIFY(!logo.isNull());
    // window is a local, so the global pointer must not outlive this test.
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
    // Inserted before the dialog is built, because its text is checked without any later refresh.
    g_infoJson.insert(QStringLiteral("hideUser"), hideUser);
    AboutDialog dialog(nullptr);
    const QString name = AppInfo::instance()->appName();
    QVERIFY(!name.isEmpty());
    auto *line = child<StdLabel>(&dialog, "learnMoreLabel");
    QVERIFY(line);
    QTextDocument doc;
    // The label holds rich text. Passing it through a document leaves the words the user reads,
    // while the colour is looked for in the markup itself.
    doc.setHtml(line->text());
    // Less the invisible joiners that keep the link on one line.
    const QString shown = doc.toPlainText().remove(QChar(0x2060));
    if (hideUser) {
        QCOMPARE(shown, name + QStringLiteral(" is available on Windows, macOS. Learn More >"));
        // The two forms of the line write their style differently, here with a blank after the
        // colon and below without one, so each search string has to match its own form exactly.
        QVERIFY(line->text().contains(QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText())));
    } else {
        QCOMPARE(shown, name + QStringLiteral(" official website: Learn More >"));
        QVERIFY(line->text().contains(QStringLiteral("color:%1;").arg(AppColor::instance()->appAccentText())));
    }
}

void TestAppDialogs::aboutSiteClick_data()
{
    QTest::addColumn<QJsonObject>("urls");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("browsed");
    QTest::addColumn<bool>("staysOpen");

    const QJsonObject site{{"pageServer", "https://www.velkora.example"}, {"productPage", "/product"}};
    // The address is the server and the page joined as they stand. It goes to the desktop's
    // opener, and the box closes.
    QTest::newRow("product page") << site << "https://www.velkora.example/product" << "" << false;
    // Joined, these make a file address: it is neither opened nor passed on, yet the box closes as
    // it does for the ordinary product page.
    QTest::newRow("file page server")
        << QJsonObject{{"pageServer", "file:///etc"}, {"productPage", "/passwd"}} << "" << "" << false;

    QJsonObject oem = site;
    oem.insert(QStringLiteral("useOemSitePage"), true);
    oem.insert(QStringLiteral("oemProductPage"), QStringLiteral("https://partner.example/product"));
    QJsonObject oemSystem = oem;
    // This key chooses the way out for the partner page: with it the desktop's opener gets the
    // address, without it Pages::sBrowseUrl carries it. The box stays open either way.
    oemSystem.insert(QStringLiteral("useSysBrowseOemSitePage"), true);
    QTest::newRow("OEM in the system browser") << oemSystem << "https://partner.example/product" << "" << true;
    QTest::newRow("OEM in the program") << oem << "" << "https://partner.example/product" << true;

    // The partner page goes through the same filter on both ways out: a file address reaches
    // neither the opener nor the signal, and the box still stays open.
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
    // Laid over the brand's own keys, so whatever a row does not name keeps its configured value.
    for (auto it = urls.constBegin(); it != urls.constEnd(); ++it)
        g_urlJson.insert(it.key(), it.value());

    QSignalSpy browse(Pages::instance(), &Pages::sBrowseUrl);
    AboutDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<StdLabel>(&dialog, "learnMoreLabel"), Qt::LeftButton);

    // An empty column means that nothing may arrive. Checking both outlets in each row also
    // catches an address that is sent to the wrong one or to both.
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
        // The check button closes the box and leaves a flag for the caller to read afterwards; of
        // the three ways out tried here it is the only one that sets it.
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
    // Marker texts show what a language change rewrites: "stale" has to be replaced by the
    // caption, while the product name is not a translated text and has to survive.
    version->setText(QStringLiteral("stale"));
    name->setText(QStringLiteral("kept name"));
    const QString siteLine = line->text();
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the labels can be compared straight away.
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(version->text(), QStringLiteral("Version:"));
    QCOMPARE(child<QPushButton>(&dialog, "checkUpdateBtn")->text(), QStringLiteral("Check for Updates >"));
    QCOMPARE(name->text(), QStringLiteral("kept name"));
    QCOMPARE(line->text(), siteLine);
}

void TestAppDialogs::aboutLinkOnOneLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hideUser");
    // Thirteen codes with both forms of the line make 26 rows, since the words and therefore the
    // breaks differ in each.
    for (const char *code : {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh", "zh-tw"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 site").arg(QLatin1String(code)))) << QString::fromLatin1(code) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 hideUser").arg(QLatin1String(code)))) << QString::fromLatin1(code)
                                                                                        << true;
    }
}

// The site line may wrap, but never inside its link: "Mehr" at the end of
// one line and "erfahren >" on the next reads as two things.
void TestAppDialogs::aboutLinkOnOneLine()
{
    QFETCH(QString, code);
    QFETCH(bool, hideUser);
    g_infoJson.insert(QStringLiteral("hideUser"), hideUser);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/%1.qm").arg(code)));
    // In force while the dialog is built, so that the line comes out in the language of the row,
    // and removed again before any check can leave the function.
    qApp->installTranslator(&translator);
    AboutDialog dialog(nullptr);
    qApp->removeTranslator(&translator);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *line = child<StdLabel>(&dialog, "learnMoreLabel");

    // The label's own text, laid out as the label lays it out.
    QTextDocument doc;
    doc.setDefaultFont(line->font());
    // A QTextDocument has a margin of its own by default, which would narrow the lines and move
    // the breaks. The label's margin is taken off the text width below instead.
    doc.setDocumentMargin(0);
    doc.setHtml(line->text());
    doc.setTextWidth(line->contentsRect().width() - 2 * line->margin());
    // The layout is worked out on demand; asking for the size forces it, so the block has its
    // lines when they are looked up.
    doc.documentLayout()->documentSize();
    const QTextBlock block = doc.lastBlock();
    QTextLayout *layout = block.layout();
    QVERIFY(layout && block.begin() != block.end());
    // The link is the block's last piece of text.
    QTextFragment link;
    // A fragment is a run of text in one format, so the link is separate from the plain words
    // before it, and the loop leaves the last one in link.
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        link = it.fragment();
    QVERIFY(link.isValid());
    // Fragment positions count from the start of the document, but the layout counts from the
    // start of its block. A link of 10 characters beginning 30 into the block covers positions 30
    // to 39.
    const int first = link.position() - block.position();
    const int last = first + link.length() - 1;
    // If the first and last characters share a line, no break can lie between them.
    QVERIFY2(layout->lineForTextPosition(first).lineNumber() == layout->lineForTextPosition(last).lineNumber(),
             qPrintable(QStringLiteral("link \"%1\" wraps at width %2").arg(link.text()).arg(doc.textWidth())));
}

void TestAppDialogs::questionWindows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("closeX");
    // In both windows the button starts 55 pixels from the right edge: 592 - 537 and 590 - 535.
    QTest::newRow("close tip") << "close tip" << QSize(592, 237) << 537;
    QTest::newRow("disk full") << "disk full" << QSize(590, 260) << 535;
}

void TestAppDialogs::questionWindows()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, closeX);
    auto dialog = makeQuestionWindow(kind);
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog->size(), size);
    auto *closeBtn = child<QPushButton>(dialog.get(), "closeBtn");
    QCOMPARE(closeBtn->pos(), QPoint(closeX, 15));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The button shifts 16 pixels to the left some time after the window is shown, for the close
    // tip from 537 to 521, so the position is polled instead of read once.
    QTRY_COMPARE(closeBtn->pos(), QPoint(closeX - 16, 15));

    // A click elsewhere ends neither question, nor does Return end the one
    // without a main button (the close tip's OK takes Return: see the
    // Escape and Return test).
    if (kind != QLatin1String("close tip")) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(dialog.get(), key);
    }
    // Sent to the native window with a point outside its area, the way a click beside it would
    // look.
    QTest::mousePress(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    QTest::mouseRelease(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    // Lets short timers run, so that a delayed close would also be noticed.
    QVERIFY(runTimersDueWithin(50));
    QVERIFY(dialog->isVisible());
    // QDialog::Rejected is 0 as well, so the result alone cannot tell an open dialog from a
    // rejected one; the visibility check above does that.
    QCOMPARE(dialog->result(), 0);

    // A press low in the window, off any control's active part, drags it;
    // it reaches the dialog through the child under the pointer.
    const QPoint inside(size.width() / 2, size.height() - 45);
    // For the close tip the point is (296, 192), from 592 / 2 and 237 - 45; for the disk-full
    // window it is (295, 215).
    QWidget *under = dialog->childAt(inside);
    QVERIFY(under);
    const QPoint start = dialog->mapToGlobal(inside);
    const QPoint before = dialog->pos();
    sendMouse(under, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(dialog.get(), QEvent::MouseMove, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    sendMouse(dialog.get(), QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    // The window follows the pointer by exactly its offset, without jumping to put its corner
    // under the pointer.
    QCOMPARE(dialog->pos(), before + QPoint(30, 20));

    // Escape ends it as its close button does.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestAppDialogs::closeTipOk_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("chooseTray");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("tray kept") << "1" << true << "1" << QStringList();
    QTest::newRow("tray to close") << "1" << false << "0" << QStringList();
    // Only a change from closing to the tray is reported; keeping the tray or turning it off sends
    // no event.
    QTest::newRow("close to tray") << "0" << true << "1"
                                   << QStringList{QStringLiteral("set_notification_minisize application")};
}

void TestAppDialogs::closeTipOk()
{
    QFETCH(QString, stored);
    QFETCH(bool, chooseTray);
    QFETCH(QString, after);
    QFETCH(QStringList, events);
    Config *config = Config::instance();
    config->setConfigKeyValue(QLatin1String(kTrayKey), stored);
    // The result is dropped on purpose: this empties the log, so the later call shows only what
    // this dialog sent.
    sentEvents();

    CloseTipDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tray = child<QCheckBox>(&dialog, "trayCheckBtn");
    auto *exit = child<QCheckBox>(&dialog, "exitCheckBtn");
    QCOMPARE(tray->isChecked(), stored == QLatin1String("1"));
    QCOMPARE(exit->isChecked(), stored != QLatin1String("1"));
    // The click is aimed at the left end, where the tick mark sits, and not at the widget's
    // centre, which mouseClick would take by default. In the "tray kept" row it hits a box that is
    // already ticked, and the choice must stay.
    QTest::mouseClick(chooseTray ? tray : exit, Qt::LeftButton, Qt::NoModifier, QPoint(9, tray->height() / 2));
    QTest::mouseClick(child<QPushButton>(&dialog, "okBtn"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.isExitChosen(), !chooseTray);
    QCOMPARE(config->getConfigValue(QLatin1String(kTrayKey)), after);
    QCOMPARE(sentEvents(), events);
    // hasConfigParam asks whether the key exists at all, so even an empty or negative value
    // written for the unticked box would fail here.
    QVERIFY(!Database::instance()->hasConfigParam(QLatin1String(kHideTipKey)));
}

void TestAppDialogs::closeTipNeverShow()
{
    Database *db = Database::instance();
    Config *config = Config::instance();
    // Starts from "0" so that the tray click below is a real change, which the close button then
    // has to throw away.
    config->setConfigKeyValue(QLatin1String(kTrayKey), QStringLiteral("0"));
    {
        // Ticked, then closed: nothing at all is stored.
        CloseTipDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(child<QCheckBox>(&dialog, "trayCheckBtn"), Qt::LeftButton, Qt::NoModifier, QPoint(9, 9));
        child<QCheckBox>(&dialog, "neverShowThisBtn")->click();
        QTest::mouseClick(child<QPushButton>(&dialog, "closeBtn"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
    QVERIFY(!db->hasConfigParam(QLatin1String(kHideTipKey)));
    QCOMPARE(config->getConfigValue(QLatin1String(kTrayKey)), QStringLiteral("0"));
    {
        // Ticked and cleared again before OK: not written either.
        CloseTipDialog dialog(nullptr);
        auto *never = child<QCheckBox>(&dialog, "neverShowThisBtn");
        // click() works on a window that was never shown, so these two cases skip the wait for it
        // to appear.
        never->click();
        never->click();
        child<QPushButton>(&dialog, "okBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(!db->hasConfigParam(QLatin1String(kHideTipKey)));
    {
        CloseTipDialog dialog(nullptr);
        child<QCheckBox>(&dialog, "neverShowThisBtn")->click();
        child<QPushButton>(&dialog, "okBtn")->click();
    }
    // The setting stays stored when this test ends. closeTipOk expects it to be absent and relies
    // on running earlier, as QtTest runs the slots in the order they are declared.
    QVERIFY(config->isHideCloseTipDialog());
}

void TestAppDialogs::closeTipChoicesStayPaired()
{
    Config::instance()->setConfigKeyValue(QLatin1String(kTrayKey), QStringLiteral("1"));
    CloseTipDialog dialog(nullptr);
    auto *tray = child<QCheckBox>(&dialog, "trayCheckBtn");
    auto *exit = child<QCheckBox>(&dialog, "exitCheckBtn");
    // The stored "1" has the tray ticked already, so a plain check box would be cleared by this
    // click. The pair acts like radio buttons: clicking the chosen one keeps it, and clicking the
    // other moves the tick, so one of them is always set.
    tray->click();
    QVERIFY(tray->isChecked() && !exit->isChecked());
    exit->click();
    QVERIFY(!tray->isChecked() && exit->isChecked());
    exit->click();
    QVERIFY(!tray->isChecked() && exit->isChecked());
    QVERIFY(dialog.isExitChosen());
}

void TestAppDialogs::diskFullShowingFlag_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "okBtn" << int(QDialog::Accepted);
    QTest::newRow("No") << "noBtn" << int(QDialog::Rejected);
    QTest::newRow("close") << "closeBtn" << int(QDialog::Rejected);
    // An empty answer means that no button is pressed and the dialog is just destroyed; the result
    // column is not read for this row.
    QTest::newRow("destruction") << "" << 0;
}

void TestAppDialogs::diskFullShowingFlag()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QVERIFY(!DiskFullDialog::isShowing());
    {
        DiskFullDialog dialog(nullptr);
        // The flag goes up on construction, before the window is visible, so a second question can
        // be held back from that moment.
        QVERIFY(DiskFullDialog::isShowing());
        if (!answer.isEmpty()) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(child<QPushButton>(&dialog, answer.toLatin1().constData()), Qt::LeftButton);
            // Answering takes the flag down while the dialog object still exists; the check after
            // the scope covers destruction without an answer.
            QVERIFY(!DiskFullDialog::isShowing());
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), result);
        }
    }
    QVERIFY(!DiskFullDialog::isShowing());
    // A dialog gone within the first 100 ms leaves no pending move behind.
    QVERIFY(runTimersDueWithin(150));
}

void TestAppDialogs::diskFullNeverShow()
{
    Config *config = Config::instance();
    {
        // Stored at the tick, whatever the answer: No still downloads and
        // the question is not asked again.
        DiskFullDialog dialog(nullptr);
        child<QCheckBox>(&dialog, "neverShowThisBtn")->click();
        QCOMPARE(config->getConfigValue(QLatin1String(kDiskKey)), QStringLiteral("yes"));
        child<QPushButton>(&dialog, "noBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QVERIFY(config->isDiskFullNeverShow());
    // Clears what the first dialog stored, so that the second one starts from an unanswered
    // question.
    config->setDiskFullNeverShow(false);
    {
        DiskFullDialog dialog(nullptr);
        auto *never = child<QCheckBox>(&dialog, "neverShowThisBtn");
        // The first click stores the setting at once, so the second has to take it back; otherwise
        // the later OK would leave "yes" behind.
        never->click();
        never->click();
        child<QPushButton>(&dialog, "okBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(config->getConfigValue(QLatin1String(kDiskKey)), QString());
    QVERIFY(!config->isDiskFullNeverShow());
}

void TestAppDialogs::tipPlacementAndSelfClose()
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The tip deletes itself on close, and QPointer then turns null, which is how the test notices
    // that it has gone.
    QPointer<DownloadCompleteTips> tip = new DownloadCompleteTips(nullptr);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    QCOMPARE(tip->windowType(), Qt::Tool);
    QVERIFY(tip->windowFlags() & Qt::WindowStaysOnTopHint);
    // QRect::right() and bottom() name the last pixel inside, so a work area of 1920 x 1080 at the
    // origin gives (1919 - 338, 1079 - 94) = (1581, 985). A window 342 wide from there reaches 3
    // pixels past the edge, which is why the panel and not the window is checked against the work
    // area below.
    const QPoint corner(work.right() - 338, work.bottom() - 94);
    QCOMPARE(tip->pos(), corner);
    // Set before show() and kept short, so the test sees the tip close by itself well within the
    // 3000 ms allowed below.
    tip->setCloseDelay(300);
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    // Shown, the layout's minimum grows the window with its corner kept,
    // so the white panel ends inside the work area.
    QCOMPARE(tip->pos(), corner);
    QVERIFY(tip->width() >= 342 && tip->height() >= 98);
    // The panel's geometry is relative to the tip; moved by the tip's corner it becomes a screen
    // rectangle.
    QVERIFY(work.contains(tip->findChild<QWidget *>(QStringLiteral("background"))->geometry().translated(corner)));
    // The tip must still exist at this point, or its disappearance below would say nothing about
    // the delay.
    QVERIFY(!tip.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 3000);
}

void TestAppDialogs::tipCloseGlyphReadable()
{
    // The close button is the tip's only control besides its link: its
    // cross stands out from the white panel as a text would.
    QPointer<DownloadCompleteTips> tip = new DownloadCompleteTips(nullptr);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    auto *close = tip->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    // Only the button's rectangle is rendered, so the tip's text cannot lend its contrast to the
    // glyph.
    const QImage shot = tip->grab(QRect(close->mapTo(tip, QPoint(0, 0)), close->size())).toImage();
    const double ratio = strongestRatio(shot);
    // Closed before the check, because a failing QVERIFY2 returns at once and would leave the tip
    // on the screen.
    tip->close();
    // 4.5:1 is the contrast that WCAG asks of normal text.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1:1").arg(ratio)));
}

void TestAppDialogs::tipCheck_data()
{
    QTest::addColumn<bool>("withHost");
    QTest::newRow("page host") << true;
    QTest::newRow("no page host") << false;
}

void TestAppDialogs::tipCheck()
{
    QFETCH(bool, withHost);
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    PageHost host;
    g_mainWindow = &window;
    if (withHost)
        g_mainMidWidget = &host;

    QPointer<DownloadCompleteTips> tip = new DownloadCompleteTips(nullptr);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    // Cleared as soon as the tip exists: the later click can reach the host and the window only if
    // the tip kept the pointers it found while being built. It also keeps the globals from
    // pointing at locals after an early return.
    g_mainWindow = nullptr;
    g_mainMidWidget = nullptr;
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    // The window has not been shown, so it has no native handle yet; winId() creates one, and
    // windowHandle() would be null without it.
    window.winId();
    // Installed before the minimise, so that the display's answer cannot slip past uncounted.
    DisplayMinimises minimises(window.windowHandle());
    window.showMinimized();
    // The display server answers the minimise a little later; an answer
    // after the tip restored the window would minimise it again.
    QTRY_VERIFY(minimises.count > 0);
    QVERIFY(window.isMinimized());
    QTest::mouseClick(tip->findChild<QPushButton *>(QStringLiteral("downloadcompletetips_checkBtn")), Qt::LeftButton);
    QTRY_VERIFY(tip.isNull());
    // Leaves time for work that follows the close, and in the row without a host for an unwanted
    // restore to show itself.
    QVERIFY(runTimersDueWithin(200));

    if (withHost) {
        // Exactly one switch is expected, so a click handled twice would fail here as well.
        QCOMPARE(host.switches, (QList<QPair<int, bool>>{{0x1000, true}}));
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
    } else {
        // Without a page host the click only closes the tip; the window is not brought back, as
        // there is no page to show in it.
        QVERIFY(host.switches.isEmpty());
        QVERIFY(window.isMinimized());
    }
}

void TestAppDialogs::passwordFieldStyle()
{
    VimeoPwdDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(448, 369));
    auto *edit = child<QLineEdit>(&dialog, "lineEdit");
    QCOMPARE(edit->placeholderText(), QStringLiteral("Enter password"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QVERIFY(child<QLabel>(&dialog, "msgLabel")->text().isEmpty());
    QVERIFY(edit->styleSheet().contains(QLatin1String("color: #6B6B6B;")));
    // A single space already counts as text for the colour, although passwordRefusedWhenBlank
    // shows that blanks alone are not accepted as a password.
    QTest::keyClick(edit, Qt::Key_Space);
    QVERIFY(edit->styleSheet().contains(QLatin1String("color: #000000;")));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(edit->styleSheet().contains(QLatin1String("color: #6B6B6B;")));
}

void TestAppDialogs::passwordRefusedWhenBlank_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "   ";
}

void TestAppDialogs::passwordRefusedWhenBlank()
{
    QFETCH(QString, typed);
    VimeoPwdDialog dialog(nullptr);
    // Shown first because isVisible() is false for the children of a hidden window, and the
    // spinner check below would then pass whatever happened.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy entered(&dialog, &VimeoPwdDialog::sPasswordEntered);
    auto *edit = child<QLineEdit>(&dialog, "lineEdit");
    edit->setText(typed);
    QTest::mouseClick(child<QPushButton>(&dialog, "okBtn"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(&dialog, "msgLabel")->text(), QStringLiteral("Please enter a password."));
    // A refused blank entry must leave the field and OK usable, since no setRefused() call follows
    // to unlock them.
    QVERIFY(edit->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, "okBtn")->isEnabled());
    QVERIFY(!child<StdLoading>(&dialog, "spinner")->isVisible());
    QVERIFY(entered.isEmpty());
    QVERIFY(dialog.password().isEmpty());
}

void TestAppDialogs::passwordHandedOver()
{
    VimeoPwdDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy entered(&dialog, &VimeoPwdDialog::sPasswordEntered);
    auto *edit = child<QLineEdit>(&dialog, "lineEdit");
    auto *ok = child<QPushButton>(&dialog, "okBtn");
    auto *message = child<QLabel>(&dialog, "msgLabel");
    auto *spinner = child<StdLoading>(&dialog, "spinner");

    // Return and Enter neither close the dialog nor press OK, in the field
    // included (Escape closes it, as its close button).
    QTest::keyClicks(edit, QStringLiteral(" a b "));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(edit, key);
    QVERIFY(dialog.isVisible());
    QVERIFY(entered.isEmpty());

    // Placed by hand as the remains of an earlier refusal, to show that an accepted entry clears
    // it.
    message->setText(QStringLiteral("Please enter a password."));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(entered.size(), 1);
    // Blanks at both ends are dropped and the inner one is kept: " a b " is handed over as "a b".
    QCOMPARE(entered.first().first().toString(), QStringLiteral("a b"));
    QCOMPARE(dialog.password(), QStringLiteral("a b"));
    QVERIFY(message->text().isEmpty());
    // Locked while the answer is awaited, so the same password cannot be submitted twice.
    QVERIFY(!edit->isEnabled() && !ok->isEnabled());
    QVERIFY(spinner->isVisible());

    // Plays the part of the caller reporting a wrong password: the controls unlock, the spinner
    // goes, and password() is empty again so the refused value cannot be read back.
    dialog.setRefused();
    QCOMPARE(message->text(), QStringLiteral("The password you entered is incorrect. Please try again."));
    QVERIFY(edit->isEnabled() && ok->isEnabled());
    QVERIFY(!spinner->isVisible());
    QVERIFY(dialog.password().isEmpty());

    // Waiting again, the close button still ends the dialog as rejected.
    QTest::mouseClick(ok, Qt::LeftButton);
    // Nothing was typed in between, so the field kept its text through the refusal, and OK hands
    // it over a second time.
    QCOMPARE(entered.size(), 2);
    // The close button is not locked with the other controls, which leaves the user a way out
    // while an answer is pending.
    QTest::mouseClick(child<QPushButton>(&dialog, "closeBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestAppDialogs)
#include "tst_app_dialogs.moc"
