/*
 * Opens the settings dialog in its different ways and checks navigation, keyboard and mouse
 * handling, layout, and what reaches the config rows and the analytics server. Each test builds
 * its own SettingDialog. Where the dialog must really run, execWith takes a callback that works
 * while it is open, and what the callback finds is kept in locals for the checks afterwards. init
 * empties the event log between tests and cleanup logs the user out, but config rows persist,
 * which is why the test of the defaults comes first.
 */
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/TimerTurns.h"

#include "account/User.h"
#include "app/AppConfig.h"
#include "settings/DownloadSetting.h"
#include "settings/NotificationSttting.h"
#include "settings/SettingDialog.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/WrapCheckBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>

using namespace SettingsTest;

namespace {

QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QString currentPage(QWidget &dialog)
{
    return dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

QCheckBox *box(QWidget &dialog, const char *name)
{
    return dialog.findChild<QCheckBox *>(QLatin1String(name));
}

// The selector is filled some time after the dialog is built; a non-empty list is the sign that
// this has happened.
bool qualityLoaded(QWidget &dialog)
{
    return dialog.findChild<QComboBox *>(QStringLiteral("settingQuality"))->count() > 0;
}

// Lists hidden bubbles too, since topLevelWidgets() covers windows without regard to visibility.
// Callers test isVisible() where it matters.
QList<BubbleTipsWidget *> topLevelTips()
{
    QList<BubbleTipsWidget *> tips;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *tip = qobject_cast<BubbleTipsWidget *>(w))
            tips << tip;
    }
    return tips;
}

const QString kNotificationKey = QStringLiteral("settings_show_notification_when_downloaded");
const QString kTrayKey = QStringLiteral("settings_use_system_tray_when_close");
const QString kNotificationEvent = QStringLiteral("set_notification_download_complete");
const QString kTrayEvent = QStringLiteral("set_notification_minimize_app");

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Runs first: nothing has written the notification rows yet.
    void notificationDefaultsWriteNothing();
    void notificationChangesStoredAtOnce();
    void accountButtonFollowsLogin_data();
    void accountButtonFollowsLogin();
    void openerPaths_data();
    void openerPaths();
    void accountPageWithHiddenButton();
    void returnKeepsItEscapeClosesIt();
    void dragsByEmptySpot();
    void closeButtonStoresDownloadPage_data();
    void closeButtonStoresDownloadPage();
    void helpTipsShowAndGoWithDialog();
    void checkBoxesUsePaneWidth_data();
    void checkBoxesUsePaneWidth();

private:
    TestServer m_server;
};

void TestSettingsDialog::initTestCase()
{
    QVERIFY(loadAppConfig());
    QVERIFY(startAnalytics(m_server));
}

void TestSettingsDialog::init()
{
    // Events still queued from the last test have to arrive before the log is cleared, or they
    // would count for the next one.
    QVERIFY(analyticsDrained());
    m_server.clearLog();
}

void TestSettingsDialog::cleanup()
{
    // Also undoes a login when a check failed midway; other tests rely on the logged-out state
    // that hides the Account button.
    User::instance()->setUserState(User::LoggedOut, QString());
}

// The notification box defaults to on and the tray box to off. Showing these defaults must not
// turn them into stored rows, nor send events.
void TestSettingsDialog::notificationDefaultsWriteNothing()
{
    QVERIFY(!hasRow(kNotificationKey));
    QVERIFY(!hasRow(kTrayKey));
    SettingDialog dialog(nullptr);
    QVERIFY(box(dialog, "showNotificationWhenDownloadedBtn")->isChecked());
    QVERIFY(!box(dialog, "systemTrayWhenCloseBtn")->isChecked());
    QVERIFY(!hasRow(kNotificationKey));
    QVERIFY(!hasRow(kTrayKey));
    QCOMPARE(eventCount(m_server, kNotificationEvent), 0);
    QCOMPARE(eventCount(m_server, kTrayEvent), 0);
}

void TestSettingsDialog::notificationChangesStoredAtOnce()
{
    // The reverse of both defaults, so the boxes can only match if the rows were read.
    setRow(kNotificationKey, QStringLiteral("0"));
    setRow(kTrayKey, QStringLiteral("1"));
    SettingDialog dialog(nullptr);
    QCheckBox *notification = box(dialog, "showNotificationWhenDownloadedBtn");
    QCheckBox *tray = box(dialog, "systemTrayWhenCloseBtn");
    QVERIFY(!notification->isChecked());
    QVERIFY(tray->isChecked());
    QCOMPARE(row(kNotificationKey), QStringLiteral("0"));

    // Each change is written at once: the row follows every click.
    const QStringList expected{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
    // Starting from off, three clicks give on, off, on: 1, 0, 1. That makes two switches to on,
    // the count checked at the end; the tray box goes off and on again and makes one.
    for (const QString &value : expected) {
        notification->click();
        QCOMPARE(row(kNotificationKey), value);
    }
    tray->click();
    QCOMPARE(row(kTrayKey), QStringLiteral("0"));
    tray->click();
    QCOMPARE(row(kTrayKey), QStringLiteral("1"));

    // Only a switch to on sends its event.
    QCOMPARE(eventCount(m_server, kNotificationEvent), 2);
    QCOMPARE(eventCount(m_server, kTrayEvent), 1);
}

void TestSettingsDialog::accountButtonFollowsLogin_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("logged out") << false;
    QTest::newRow("logged in") << true;
}

void TestSettingsDialog::accountButtonFollowsLogin()
{
    QFETCH(bool, loggedIn);
    if (loggedIn)
        User::instance()->setUserState(User::LoggedIn, QStringLiteral("Ann"));
    SettingDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(700, 530));
    QPushButton *account = button(dialog, "settingsNavAccountBtn");
    // Shown at first either way: the logged-out dialog hides it a moment
    // later, which on a busy machine may come before the window shows.
    QVERIFY(!account->isHidden());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *general = button(dialog, "settingsNavGeneralBtn");
    QPushButton *download = button(dialog, "settingsNavDownloadBtn");
    QPushButton *notification = button(dialog, "settingsNotificationBtn");
    if (loggedIn) {
        // Nothing should happen here, so the test waits out the time in which a late hide would
        // come.
        QVERIFY(runTimersDueWithin(300));
        QVERIFY(!account->isHidden());
    } else {
        QTRY_VERIFY(account->isHidden());
        // The Notification button moves up into the Account button's place,
        // one step below Download.
        const int step = download->y() - general->y();
        // Before the layout has run both buttons could share one position, and a step of 0 would
        // make the next comparison meaningless. With General at 100 and Download at 150 the step
        // is 50 and Notification belongs at 200.
        QVERIFY(step > 0);
        QTRY_COMPARE(notification->y(), download->y() + step);
    }
}

void TestSettingsDialog::openerPaths_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("checked");
    QTest::newRow("title bars and page host") << "showGeneralPage" << "stackGeneralPage" << "settingsNavGeneralBtn";
    QTest::newRow("search page") << "onNavDownloadClicked" << "stackDownloadPage" << "settingsNavDownloadBtn";
    // The Download button starts checked, so toggling it changes nothing.
    QTest::newRow("showDownloadPage on a new dialog") << "showDownloadPage" << "stackGeneralPage"
                                                       << "settingsNavDownloadBtn";
}

void TestSettingsDialog::openerPaths()
{
    QFETCH(QString, opener);
    QFETCH(QString, page);
    QFETCH(QString, checked);
    SettingDialog dialog(nullptr);
    if (opener == QLatin1String("showGeneralPage"))
        dialog.showGeneralPage();
    else if (opener == QLatin1String("showDownloadPage"))
        dialog.showDownloadPage();
    else
        dialog.onNavDownloadClicked(true);

    QString shownPage;
    QStringList checkedButtons;
    // The callback records and the checks follow after the dialog has closed: a failed check
    // inside would return from the callback alone and skip the click that ends the dialog.
    const bool closed = execWith(dialog, [&] {
        shownPage = currentPage(dialog);
        // Gathers every checked button in the dialog, so the one-element list below also proves
        // that no second one stayed checked.
        for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
            if (b->isCheckable() && b->isChecked())
                checkedButtons << b->objectName();
        }
        // Clicking the checked button again keeps it and its page.
        button(dialog, checked.toLatin1().constData())->click();
        if (currentPage(dialog) != shownPage)
            shownPage = QStringLiteral("changed by a second click");
        button(dialog, "closeBtn")->click();
    });
    QVERIFY(closed);
    QCOMPARE(shownPage, page);
    QCOMPARE(checkedButtons, QStringList{checked});
}

// Hiding the button must not cut off the page: showAccountPage() still selects it and checks the
// hidden button, and General loses its check.
void TestSettingsDialog::accountPageWithHiddenButton()
{
    SettingDialog dialog(nullptr);
    dialog.showGeneralPage();
    QPushButton *account = button(dialog, "settingsNavAccountBtn");
    QTRY_VERIFY(account->isHidden());
    dialog.showAccountPage();
    QCOMPARE(currentPage(dialog), QStringLiteral("stackAccountPage"));
    QVERIFY(account->isChecked());
    QVERIFY(!button(dialog, "settingsNavGeneralBtn")->isChecked());
}

void TestSettingsDialog::returnKeepsItEscapeClosesIt()
{
    SettingDialog dialog(nullptr);
    dialog.showGeneralPage();
    // The starting values are the failing ones, so a callback that never ran cannot pass.
    bool openAfterReturn = false;
    bool openAfterEscape = true;
    const bool closed = execWith(dialog, [&] {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(&dialog, key);
        QVERIFY(runTimersDueWithin(100));
        openAfterReturn = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        // Ends the dialog even if Escape did not, so the run cannot hang and the failure is
        // reported below.
        if (openAfterEscape)
            button(dialog, "closeBtn")->click();
    });
    QVERIFY(closed);
    QVERIFY(openAfterReturn);
    QVERIFY(!openAfterEscape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSettingsDialog::dragsByEmptySpot()
{
    SettingDialog dialog(nullptr);
    dialog.move(200, 150);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read after the window is up, since the window manager may have put it somewhere other than
    // (200, 150).
    const QPoint start = dialog.pos();
    // An empty spot low in the navigation column, far below the caption.
    QWidget *menu = dialog.findChild<QWidget *>(QStringLiteral("menuWd"));
    const QPoint local(menu->width() / 2, menu->height() - 30);
    const QPoint global = menu->mapToGlobal(local);
    const QPoint moved = global + QPoint(40, 30);
    // Events are sent to the widget directly, so the real pointer plays no part. Local and global
    // positions have to agree, as the code under test may use either.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
    QMouseEvent move(QEvent::MouseMove, menu->mapFromGlobal(moved), moved, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    // mapFromGlobal() is evaluated again because the dialog, and menu with it, may have moved
    // since the last event.
    QMouseEvent release(QEvent::MouseButtonRelease, menu->mapFromGlobal(moved), moved, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &release);
    QTRY_COMPARE(dialog.pos(), start + QPoint(40, 30));
}

void TestSettingsDialog::closeButtonStoresDownloadPage_data()
{
    QTest::addColumn<bool>("afterReload");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("events");
    // MP3 offers no 1080: the reloaded page holds 320 as pending.
    QTest::newRow("closed after the reload") << true << "320" << 1;
    QTest::newRow("closed before the reload") << false << "1080" << 0;
}

// Starts from a stored pair that does not fit, mp3 with 1080, and checks when the correction is
// stored: on close after the selector has been filled, and not before.
void TestSettingsDialog::closeButtonStoresDownloadPage()
{
    QFETCH(bool, afterReload);
    QFETCH(QString, quality);
    QFETCH(int, events);
    setRow(QStringLiteral("settings_download_format"), QStringLiteral("mp3"));
    setRow(QStringLiteral("settings_download_quality"), QStringLiteral("1080"));
    m_server.clearLog();

    SettingDialog dialog(nullptr);
    dialog.showGeneralPage();
    QString beforeClose;
    if (afterReload) {
        const bool closed = execWith(dialog, [&] {
            QTRY_VERIFY(qualityLoaded(dialog));
            beforeClose = row(QStringLiteral("settings_download_quality"));
            button(dialog, "closeBtn")->click();
        });
        QVERIFY(closed);
    } else {
        // Closed at once: the quality selector is still empty.
        QVERIFY(!qualityLoaded(dialog));
        // The dialog was never shown or run here, so the event loop had no turn in which to fill
        // the selector. Closing must then keep the stored 1080 and not overwrite it with an empty
        // choice.
        beforeClose = row(QStringLiteral("settings_download_quality"));
        button(dialog, "closeBtn")->click();
    }
    QCOMPARE(beforeClose, QStringLiteral("1080"));
    QCOMPARE(row(QStringLiteral("settings_download_quality")), quality);
    QCOMPARE(row(QStringLiteral("settings_download_format")), QStringLiteral("mp3"));
    QCOMPARE(eventCount(m_server, QStringLiteral("set_dl_preset")), events);
}

void TestSettingsDialog::helpTipsShowAndGoWithDialog()
{
    const QList<BubbleTipsWidget *> before = topLevelTips();
    {
        SettingDialog dialog(nullptr);
        dialog.onNavDownloadClicked(true);
        bool shownAbove = false;
        bool hiddenOnLeave = false;
        const bool closed = execWith(dialog, [&] {
            QPushButton *help = button(dialog, "quality_tip");
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(help, &enter);
            BubbleTipsWidget *shown = nullptr;
            for (BubbleTipsWidget *tip : topLevelTips()) {
                if (tip->isVisible())
                    shown = tip;
            }
            if (shown) {
                const QRect anchor(help->mapToGlobal(QPoint(0, 0)), help->size());
                const QRect bubble = shown->frameGeometry();
                // The bubble may touch the button but not cover it, and has to span its centre.
                // With the button's top at 200, a bottom of 200 passes and 201 does not.
                shownAbove = bubble.bottom() < anchor.top() + 1 && bubble.left() < anchor.center().x()
                             && bubble.right() > anchor.center().x();
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(help, &leave);
                hiddenOnLeave = !shown->isVisible();
            }
            button(dialog, "closeBtn")->click();
        });
        QVERIFY(closed);
        QVERIFY(shownAbove);
        QVERIFY(hiddenOnLeave);
        QCOMPARE(topLevelTips().size(), before.size() + 3);
    }
    // The inner block has destroyed the dialog by now; its bubbles are separate windows and must
    // be gone with it.
    QCOMPARE(topLevelTips(), before);
}

void TestSettingsDialog::checkBoxesUsePaneWidth_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("en") << "en" << false;
    // A few pixels wider than the rows above it: it takes the margin beside
    // them rather than breaking in half.
    QTest::newRow("ja") << "ja" << false;
    QTest::newRow("de") << "de" << true;
}

void TestSettingsDialog::checkBoxesUsePaneWidth()
{
    QFETCH(QString, code);
    QFETCH(bool, wraps);
    // Declared before the guard and the dialog, so it is destroyed last: the dialog goes first,
    // then the guard removes the translator, then the translator itself goes. An early return on a
    // failed check unwinds the same way.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/%1.qm").arg(code)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removing it retranslates the page, so it stays until the end.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    SettingDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.showGeneralPage();
    button(dialog, "settingsNavDownloadBtn")->click();
    QTRY_COMPARE(currentPage(dialog), QStringLiteral("stackDownloadPage"));

    auto *page = dialog.findChild<DownloadSetting *>();
    auto *skip = page->findChild<WrapCheckBox *>(QStringLiteral("skip_box"));
    auto *tip = page->findChild<QLabel *>(QStringLiteral("tip_label"));
    QVERIFY(skip && tip);
    // QRect::right() is the last pixel inside, so 1 is added to get the edge. For a pane 500 wide,
    // skip ends at 476 and tip at 448.
    const int paneRight = page->contentsRect().right() + 1;
    const auto rightEdge = [page](QWidget *w) { return w->mapTo(page, QPoint(w->width(), 0)).x(); };
    // The rows above keep their margin; the check boxes run on to 24 px
    // from the pane's edge, as far in as the page's left margin.
    QTRY_COMPARE(rightEdge(skip), paneRight - 24);
    QCOMPARE(rightEdge(tip), paneRight - 52);
    QCOMPARE(skip->isWrapped(), wraps);
    const QStringList lines = skip->wrappedLines();
    QCOMPARE(lines.size() > 1, wraps);
    // Each line has to fit the width the box really got, and the box has to be tall enough for all
    // of them.
    for (const QString &line : lines)
        QVERIFY2(skip->fontMetrics().horizontalAdvance(line) <= skip->width(), qPrintable(line));
    QVERIFY(skip->height() >= skip->heightForWidth(skip->width()));
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
