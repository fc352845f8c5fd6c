/*
 * Opens the message boxes and dialogs for real, answers them with simulated clicks and keys, and
 * checks their answers, placement, modality and links. The static question() and confirm() calls
 * and exec() block in a nested event loop, so whenBoxOpens() has to be called first: its timer
 * fires inside that loop and works on whatever activeBox() finds. Boxes opened with show() are
 * clicked directly. g_mainWindow is shared state that tests point at a dialog on their own stack,
 * and cleanup() resets it. The last test reads a window's name back from the X server.
 */
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/StartupHelpers.h"
#include "dialogs/AboutDialog.h"
#include "paste/PasteUrlDialog.h"
#include "settings/SettingDialog.h"
#include "web/CefBridge.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdMessageBox.h"

#include <QSignalSpy>
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QDesktopServices>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QTextDocument>

#include <functional>

namespace {

// Popups are looked for first because StdMessageBox and MessageDialog are windows of type
// Qt::Popup; a box that is only modal is found by the second query. Null means that no box is
// open.
QWidget *activeBox()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

// Runs act on the box that the next exec() opens; a fallback closes
// whatever is still open, so a failing test never hangs.
void whenBoxOpens(QObject *guard, std::function<void(QWidget *)> act)
{
    // With guard as the context, both timers are cancelled when it is destroyed at the end of the
    // test, so act never runs on references to locals that are gone. If no box is open after 100
    // ms, act is not called, which callers notice by their own flags.
    QTimer::singleShot(100, guard, [act] {
        if (QWidget *box = activeBox())
            act(box);
    });
    // Stays pending after act has run: with a guard shared by several boxes it closes whatever is
    // open when its five seconds are up.
    QTimer::singleShot(5000, guard, [] {
        while (QWidget *box = activeBox())
            box->close();
    });
}

void clickButton(QWidget *box, const char *name)
{
    // A failing QVERIFY2 returns from this helper only: the failure is recorded with the button's
    // name, and a blocking box stays open until the fallback closes it.
    auto *button = box->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void pressOutside(QWidget *box)
{
    // Sent to the native window and not to a widget, 30 pixels left of and above its top left
    // corner, so that the application's popup handling sees a press outside the box.
    QTest::mousePress(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
}

// Records the addresses that reach the desktop's opener.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this by the name "record" at run time, so it has to stay a slot that
    // takes one QUrl.
    void record(const QUrl &url) { opened << url; }
};

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void answers_data();
    void answers();
    void stdBoxEscapeCancels();
    void stdBoxPlacement();
    void deleteBoxCoversMainWindow();
    void deleteBoxSignal();
    void questionDialog();
    void messageDialogPages();
    void returnDoesNotAnswer_data();
    void returnDoesNotAnswer();
    void messageLinks_data();
    void messageLinks();
    void titledWithTheProductName_data();
    void titledWithTheProductName();
};

void TestMessageBoxes::initTestCase()
{
    QVERIFY(loadAppConfig());
    applyBrandName();
}

void TestMessageBoxes::cleanup()
{
    // Runs after each data row, also when a failed check returned early; the pointer would
    // otherwise outlive the dialog on the test's stack.
    g_mainWindow = nullptr;
}

void TestMessageBoxes::answers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("expected");

    // action is the object name of the button to click, or "outside" for a press beside the box.
    // Only the accepting button gives true; cancel, close and a press outside all mean no.
    QTest::newRow("std accept") << "std" << "deleteMsgBox_deleteBtn" << true;
    QTest::newRow("std cancel") << "std" << "cancelBtn" << false;
    QTest::newRow("std close") << "std" << "closeBtn" << false;
    QTest::newRow("std press outside") << "std" << "outside" << false;
    QTest::newRow("message accept") << "message" << "tryBtn" << true;
    QTest::newRow("message cancel") << "message" << "cancelBtn" << false;
    QTest::newRow("message close") << "message" << "closeBtn" << false;
    QTest::newRow("message press outside") << "message" << "outside" << false;
    QTest::newRow("delete accept") << "delete" << "deleteMsgBox_deleteBtn" << true;
    QTest::newRow("delete cancel") << "delete" << "cancelBtn" << false;
}

void TestMessageBoxes::answers()
{
    QFETCH(QString, box);
    QFETCH(QString, action);
    QFETCH(bool, expected);

    // Tests stand a plain dialog in for the main window.
    BaseDialog mainWindow(nullptr, true);
    mainWindow.setGeometry(200, 150, 900, 600);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    g_mainWindow = &mainWindow;
    // The boxes get a widget inside the window's frame as their parent, not the window itself.
    auto *parent = new QWidget(mainWindow.baseMainFrame);

    QObject guard;
    bool acted = false;
    whenBoxOpens(&guard, [&](QWidget *open) {
        acted = true;
        if (action == QLatin1String("outside"))
            pressOutside(open);
        else
            clickButton(open, action.toLatin1().constData());
    });

    // Starts as the wrong answer, so a row whose box name matches no branch cannot pass by chance.
    bool answer = !expected;
    if (box == QLatin1String("std"))
        answer = StdMessageBox::question(QStringLiteral("Quit now?"), QStringLiteral("Yes"), QStringLiteral("No"), parent);
    else if (box == QLatin1String("message"))
        answer = MessageDialog::question(QStringLiteral("Change the download location?"), QStringLiteral("Change"),
                                         parent, 0, QStringLiteral("firstChangePathDlg"), QStringLiteral("Cancel"),
                                         false);
    else if (box == QLatin1String("delete"))
        answer = DeleteMessageBox::confirm(QStringLiteral("Do you really want to delete the list?"), parent);
    g_mainWindow = nullptr;
    QVERIFY(acted);
    QCOMPARE(answer, expected);
    QVERIFY(!activeBox());
}

// Escape answers the box as its cancel button would; Return presses
// nothing.
void TestMessageBoxes::stdBoxEscapeCancels()
{
    QObject guard;
    // Both flags start at the value that fails, so the test cannot pass if the lambda never ran.
    bool openAfterReturn = false;
    bool openAfterEscape = true;
    whenBoxOpens(&guard, [&](QWidget *open) {
        QTest::keyClick(open, Qt::Key_Return);
        openAfterReturn = open->isVisible() && activeBox() == open;
        QTest::keyClick(open, Qt::Key_Escape);
        openAfterEscape = open->isVisible();
        // If Escape left the box open, this lets question() return at once, and the test fails by
        // its check below without waiting for the fallback.
        if (openAfterEscape)
            clickButton(open, "cancelBtn");
    });
    QVERIFY(!StdMessageBox::question(QStringLiteral("<html><p>One<br/>Two</p></html>"), QStringLiteral("Yes"),
                                     QStringLiteral("No")));
    QVERIFY(openAfterReturn);
    QVERIFY(!openAfterEscape);
}

void TestMessageBoxes::stdBoxPlacement()
{
    StdMessageBox onScreen(nullptr);
    QCOMPARE(onScreen.size(), QSize(592, 236));
    const QSize screen = QGuiApplication::screens().first()->size();
    // Centred on the whole first screen, not on its available area: at 1920 by 1080 that is (664,
    // 422).
    QCOMPARE(onScreen.pos(), QPoint((screen.width() - 592) / 2, (screen.height() - 236) / 2));
    QVERIFY(onScreen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(onScreen.windowType(), Qt::Popup);

    QWidget parent;
    parent.setGeometry(100, 50, 1000, 700);
    StdMessageBox onParent(&parent);
    // Gives (304, 282), which is 204 and 232 pixels in from the parent's corner. The parent is
    // never shown, so its geometry alone must be enough.
    QCOMPARE(onParent.pos(), QPoint(100 + (1000 - 592) / 2, 50 + (700 - 236) / 2));

    // A message that begins with "<html>" is rich text.
    onParent.setText(QStringLiteral("<html><p>Download in progress.<br/>Quit?</p></html>"));
    auto *label = onParent.findChild<QLabel *>(QStringLiteral("msgText"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QVERIFY(Qt::mightBeRichText(label->text()));
}

void TestMessageBoxes::deleteBoxCoversMainWindow()
{
    BaseDialog mainWindow(nullptr, true);
    mainWindow.setGeometry(130, 90, 1000, 700);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    QObject guard;
    QRect covered;
    auto coverThenCancel = [&](QWidget *open) {
        // Read while the box is open, because once confirm() has returned there is no box left to
        // ask.
        covered = open->geometry();
        clickButton(open, "cancelBtn");
    };

    g_mainWindow = &mainWindow;
    whenBoxOpens(&guard, coverThenCancel);
    // The parent passed is the inner frame, yet the box has to match the geometry of the whole
    // window.
    QVERIFY(!DeleteMessageBox::confirm(QStringLiteral("Delete?"), mainWindow.baseMainFrame));
    QCOMPARE(covered, mainWindow.geometry());

    // No main window yet: the box covers its parent's window instead...
    g_mainWindow = nullptr;
    // Emptied because the next case expects the same rectangle, which a leftover value would
    // satisfy.
    covered = QRect();
    whenBoxOpens(&guard, coverThenCancel);
    QVERIFY(!DeleteMessageBox::confirm(QStringLiteral("Delete?"), mainWindow.baseMainFrame));
    QCOMPARE(covered, mainWindow.geometry());

    // ...or, without a parent, the primary screen's free area.
    covered = QRect();
    whenBoxOpens(&guard, coverThenCancel);
    QVERIFY(!DeleteMessageBox::confirm(QStringLiteral("Delete?"), nullptr));
    QCOMPARE(covered, QGuiApplication::primaryScreen()->availableGeometry());
}

void TestMessageBoxes::deleteBoxSignal()
{
    BaseDialog mainWindow(nullptr, true);
    mainWindow.setGeometry(100, 100, 800, 600);
    g_mainWindow = &mainWindow;
    for (bool chooseDelete : {true, false}) {
        DeleteMessageBox box(QStringLiteral("Delete?"), &mainWindow);
        // The main window is not shown in this test; the box still has its 800 by 600 size as soon
        // as it is constructed.
        QCOMPARE(box.size(), mainWindow.size());
        QCOMPARE(box.isModal(), true);
        bool hiddenWhenSignalled = false;
        // Visibility is sampled inside the slot, since after the click it would no longer tell
        // whether the box was hidden before or after the signal.
        connect(&box, &DeleteMessageBox::sClicked, &box, [&] { hiddenWhenSignalled = !box.isVisible(); });
        QSignalSpy spy(&box, &DeleteMessageBox::sClicked);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // show() does not block, so the click needs no timer.
        clickButton(&box, chooseDelete ? "deleteMsgBox_deleteBtn" : "cancelBtn");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), chooseDelete);
        QVERIFY(hiddenWhenSignalled);
    }
    g_mainWindow = nullptr;
}

void TestMessageBoxes::questionDialog()
{
    QuestionDialog dialog;
    auto *icon = dialog.findChild<QLabel *>(QStringLiteral("icon"));
    QVERIFY(icon);
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(96, 96)); // the question mark
    dialog.setSuccessIcon();
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(47, 47)); // the check mark
    QCOMPARE(dialog.size(), QSize(572, 216));

    QObject guard;
    // The same object is run twice: "yes" must end exec() with Accepted and leave the dialog able
    // to open again for "no".
    whenBoxOpens(&guard, [](QWidget *open) { clickButton(open, "yesBtn"); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    whenBoxOpens(&guard, [](QWidget *open) { clickButton(open, "noBtn"); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestMessageBoxes::returnDoesNotAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestMessageBoxes::returnDoesNotAnswer()
{
    QFETCH(int, key);
    // Page 0's "Try again" is the form's default button; with the default
    // keys off, neither the dialog nor the focused button takes Return.
    MessageDialog dialog(QStringLiteral("Retry?"), nullptr, 0, false);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *tryButton = dialog.tryButton();
    QVERIFY(!tryButton->isDefault());
    QVERIFY(!tryButton->autoDefault());
    tryButton->setFocus();
    // The key goes first to the focused button and then to the dialog itself, because QDialog
    // handles Return on its own by clicking its default button.
    QTest::keyClick(tryButton, Qt::Key(key));
    QTest::keyClick(&dialog, Qt::Key(key));
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    // Space still presses the focused button, as on any button.
    QTest::keyClick(tryButton, Qt::Key_Space);
    // One in total, so the Return or Enter clicks above added nothing.
    QCOMPARE(accepted.count(), 1);
}

void TestMessageBoxes::messageDialogPages()
{
    MessageDialog question(QStringLiteral("Retry?"), nullptr, 0, false);
    QCOMPARE(question.windowModality(), Qt::ApplicationModal);
    QCOMPARE(question.windowType(), Qt::Popup);
    // The third constructor argument is the index of the stacked page.
    QCOMPARE(question.findChild<QStackedWidget *>()->currentIndex(), 0);
    QCOMPARE(question.size(), QSize(400, 162));

    const QString longText = QStringLiteral("A long message that has to wrap over several lines of the label, "
                                            "because the label is only 328 pixels wide and the text goes on "
                                            "and on for quite a while longer than that.");
    MessageDialog message(longText, nullptr, 1, true);
    // With the last argument true the box stays on top. This page 1 box is non-modal, where the
    // page 0 box above blocks the whole application.
    QVERIFY(message.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(message.windowModality(), Qt::NonModal);
    QCOMPARE(message.findChild<QStackedWidget *>()->currentIndex(), 1);
    // Polled, so the growth may come after the constructor, once the event loop has run; 162 is
    // the height of the short question above.
    QTRY_VERIFY(message.height() > 162); // grown to the wrapped message
}

void TestMessageBoxes::messageLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");

    // Only http and https addresses may be opened. The others, and an empty one, must be ignored,
    // whether set on the dialog or carried by a link in its text.
    QTest::newRow("https") << "https://127.0.0.1/help" << true;
    QTest::newRow("http") << "http://127.0.0.1/help" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no address") << "" << false;
}

void TestMessageBoxes::messageLinks()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);

    UrlRecorder recorder;
    // Catching file and javascript too means that an address opened against the rule is counted by
    // the recorder and does not reach the desktop.
    const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                              QStringLiteral("javascript"), QStringLiteral("about")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "record");

    MessageDialog dialog(QStringLiteral("Open the help page"), nullptr, 1, false);
    if (!address.isEmpty())
        dialog.setUrl(QUrl(address));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("msgLabel"));
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(recorder.opened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(recorder.opened.first(), QUrl(address));

    // A link inside the message goes the same way.
    recorder.opened.clear();
    // With the dialog's own address cleared, whatever opens now can only come from the link. The
    // signal is emitted by hand in place of a click on an anchor.
    dialog.setUrl(QUrl());
    emit label->linkActivated(address);
    QCOMPARE(recorder.opened.size(), opens ? 1 : 0);

    // Handlers are registered for the whole process, so they are taken off again before the tests
    // that follow.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

// Needs only the class declaration: the slots are found through the meta-object, so the test
// defined below is run as well.
QTEST_MAIN(TestMessageBoxes)
void TestMessageBoxes::titledWithTheProductName_data()
{
    QTest::addColumn<QString>("dialog");
    // Each string is both the row's name and the value the test branches on; one it does not know
    // would end up as a PasteUrlDialog.
    for (const char *dialog : {"StdMessageBox", "AboutDialog", "SettingDialog", "PasteUrlDialog"})
        QTest::newRow(dialog) << dialog;
}

// The dialogs that set no title of their own are named on the desktop (its
// task bar, its window list) with the product's name, as the window system
// is told it.
void TestMessageBoxes::titledWithTheProductName()
{
    QFETCH(QString, dialog);
    // The rows share one process, so a bridge made by an earlier row is kept.
    if (!CefBridge::instance())
        CefBridge::createInstance(nullptr);
    // What the dialogs ask the maker's services goes to a closed local port.
    for (AppUrl::Origin origin : {AppUrl::Origin::BackendBase, AppUrl::Origin::ConfigService,
                                  AppUrl::Origin::DefaultPageServer, AppUrl::Origin::SoftwareDownload})
        QVERIFY(AppUrl::setOrigin(origin, QStringLiteral("http://127.0.0.1:9")));
    // Built only after the origins are redirected, so a request made from a constructor already
    // goes to the local port.
    std::unique_ptr<QWidget> window;
    if (dialog == QLatin1String("StdMessageBox"))
        window = std::make_unique<StdMessageBox>();
    else if (dialog == QLatin1String("AboutDialog"))
        window = std::make_unique<AboutDialog>();
    else if (dialog == QLatin1String("SettingDialog"))
        window = std::make_unique<SettingDialog>();
    else
        window = std::make_unique<PasteUrlDialog>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The premise of the test: the name read below cannot come from a title the dialog set.
    QVERIFY(window->windowTitle().isEmpty());
    // The name is read from the window's X property by window id, because windowTitle() does not
    // show what the window system was told. This needs an X11 session with xprop installed.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    QVERIFY(xprop.waitForFinished(10000));
    const QString shown = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // For a product called Demo the expected line is _NET_WM_NAME(UTF8_STRING) = "Demo"; trimmed()
    // has removed the newline after it.
    QCOMPARE(shown, QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(AppInfo::instance()->appName()));
}

#include "tst_message_boxes.moc"
