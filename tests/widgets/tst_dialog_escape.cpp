// Escape over the program's dialogs and cards: it closes every one that
// shows a close or cancel button, by pressing that button, and none that
// offers no way out. Return presses the button drawn as the main one where
// a dialog has one.
#include "tests/support/PostedTurn.h"
#include "tests/support/WindowActivation.h"

#include "account/ActivateAccountWindow.h"
#include "account/LoginWindow.h"
#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/TranslateHelpDialog.h"
#include "pages/HowToDownload10.h"
#include "pages/downloaded/DownloadedMenu.h"
#include "pages/downloaded/OlvetraMenu.h"
#include "paste/PasteUrlDialog.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/SettingDialog.h"
#include "shell/UpgradeForms.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "widgets/BaseDialog.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/MessageDialog.h"
#include "widgets/PasteTips.h"
#include "widgets/StdMessageBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using DialogFactory = std::function<QWidget *()>;
Q_DECLARE_METATYPE(DialogFactory)

namespace {

// A dialog-base window with a form of its own: a close button, and an edit
// that has the keyboard focus.
BaseDialog *formWithCloseButton(bool escapeCloses)
{
    auto *dialog = new BaseDialog(nullptr, true);
    dialog->setTitleVisible(false);
    auto *close = new QPushButton(QStringLiteral("x"), dialog->baseMainFrame);
    close->setObjectName(QStringLiteral("closeBtn"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *edit = new QLineEdit(dialog->baseMainFrame);
    edit->move(0, 40);
    dialog->setMainFrameSize(300, 120);
    dialog->setFocusProxy(edit);
    dialog->setEscapeCloses(escapeCloses);
    return dialog;
}

// The installer window after its download failed: "Update Failed", with
// Retry and its close button.
QWidget *failedUpdate()
{
    auto *window = new UpgradeProgress10Dlg(nullptr);
    window->onDownloadFailed();
    return window;
}

// The way out a user sees: the window's close button, else its cancel
// button, else the caption's close button.
QAbstractButton *wayOut(QWidget *window)
{
    for (const char *name : {"closeBtn", "cancelBtn", "mainCaptionCloseBtn"}) {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>(QLatin1String(name))) {
            if (button->window() == window && button->isVisible() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

} // namespace

class TestDialogEscape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void escape_data();
    void escape();
    void returnStillPressesNothing();
    void returnPressesTheMainButton_data();
    void returnPressesTheMainButton();
};

void TestDialogEscape::initTestCase()
{
    QVERIFY(loadAppConfig());
    // Nothing a dialog asks of the maker's services leaves the machine.
    const QString nowhere = QStringLiteral("http://127.0.0.1:9");
    for (AppUrl::Origin origin : {AppUrl::Origin::BackendBase, AppUrl::Origin::ConfigService,
                                  AppUrl::Origin::DefaultPageServer, AppUrl::Origin::SoftwareDownload})
        QVERIFY(AppUrl::setOrigin(origin, nowhere));
}

void TestDialogEscape::escape_data()
{
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<bool>("closes");
    // What Escape must run: the way-out button's press when empty, else
    // the window's signal of that name (a menu's own ending).
    QTest::addColumn<QByteArray>("handler");

    QTest::newRow("paste dialog") << DialogFactory([] { return new PasteUrlDialog(nullptr); }) << true << QByteArray();
    QTest::newRow("settings") << DialogFactory([] { return new SettingDialog(nullptr); }) << true << QByteArray();
    QTest::newRow("close question")
        << DialogFactory([] { return new CloseTipDialog(nullptr); }) << true << QByteArray();
    QTest::newRow("question") << DialogFactory([] {
        return new MessageDialog(QStringLiteral("Quit while downloading?"), nullptr, 0, false);
    }) << true << QByteArray();
    QTest::newRow("message") << DialogFactory([] {
        return new MessageDialog(QStringLiteral("The file was moved."), nullptr, 1, false);
    }) << true << QByteArray();
    QTest::newRow("box") << DialogFactory([] { return new StdMessageBox; }) << true << QByteArray();
    QTest::newRow("disk full") << DialogFactory([] { return new DiskFullDialog(nullptr); }) << true << QByteArray();
    QTest::newRow("translation help")
        << DialogFactory([] { return new TranslateHelpDialog(nullptr); }) << true << QByteArray();
    QTest::newRow("paste tips") << DialogFactory([] { return new PasteTips(nullptr); }) << true << QByteArray();
    QTest::newRow("log-in") << DialogFactory([] { return new LoginWindow(nullptr); }) << true << QByteArray();
    QTest::newRow("change password (default keys)")
        << DialogFactory([] { return new ChangePasswordWindow(nullptr); }) << true << QByteArray();
    QTest::newRow("about (default keys)")
        << DialogFactory([] { return new AboutDialog(nullptr); }) << true << QByteArray();
    // Plain dialogs: Escape ends them as Qt's dialogs end, and their
    // owners hear that ending.
    QTest::newRow("delete question") << DialogFactory([] {
        return new DeleteMessageBox(QStringLiteral("Do you really want to delete the list?"), nullptr);
    }) << true << QByteArray(SIGNAL(finished(int)));
    QTest::newRow("guide") << DialogFactory([] { return new HowToDownload10(nullptr); }) << true
                           << QByteArray(SIGNAL(finished(int)));
    QTest::newRow("update failed") << DialogFactory(failedUpdate) << true << QByteArray();
    // Menus show no way out: Escape ends them as a click elsewhere does.
    QTest::newRow("row menu") << DialogFactory([] { return new DownloadedMenu(nullptr); }) << true
                              << QByteArray(SIGNAL(sClose()));
    QTest::newRow("tool menu") << DialogFactory([] { return new OlvetraMenu(nullptr); }) << true
                               << QByteArray(SIGNAL(sClose()));
    QTest::newRow("own form, focus in an edit")
        << DialogFactory([] { return formWithCloseButton(true); }) << true << QByteArray();
    // No way out shown: the account activation ends only on success.
    QTest::newRow("activation")
        << DialogFactory([] { return new ActivateAccountWindow(nullptr); }) << false << QByteArray();
    // A window whose pages hold close buttons of their own.
    QTest::newRow("main window kind")
        << DialogFactory([] { return formWithCloseButton(false); }) << false << QByteArray();
}

void TestDialogEscape::escape()
{
    QFETCH(DialogFactory, make);
    QFETCH(bool, closes);
    QFETCH(QByteArray, handler);
    QPointer<QWidget> window = make();
    const auto gone = qScopeGuard([&window] { delete window; });
    auto *dialog = qobject_cast<QDialog *>(window.data());
    std::unique_ptr<QSignalSpy> accepted;
    std::unique_ptr<QSignalSpy> finished;
    if (dialog) {
        accepted = std::make_unique<QSignalSpy>(dialog, &QDialog::accepted);
        finished = std::make_unique<QSignalSpy>(dialog, &QDialog::finished);
    }
    window->show();
    QVERIFY(activateForTest(window));
    QAbstractButton *way = wayOut(window);
    QVERIFY2(!closes || way || !handler.isEmpty(), "a window that Escape closes shows its way out");
    std::unique_ptr<QSignalSpy> pressed;
    if (!handler.isEmpty())
        pressed = std::make_unique<QSignalSpy>(window.data(), handler.constData());
    else if (way)
        pressed = std::make_unique<QSignalSpy>(way, &QAbstractButton::clicked);
    // As from the keyboard: to the widget with the focus, which passes on
    // what it does not use.
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == window ? focus : window.data();
    QTest::keyClick(target, Qt::Key_Escape);
    if (closes) {
        QTRY_VERIFY(!window || !window->isVisible());
        // The button itself was pressed (or the menu ended itself): its
        // handler ran, not a bare rejection of the dialog.
        QVERIFY(pressed && pressed->isValid());
        QCOMPARE(pressed->count(), 1);
        if (accepted)
            QCOMPARE(accepted->count(), 0);
        if (window && dialog)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    } else {
        // Whatever the key set going (a close, a deletion) has run once
        // the events posted after it have.
        QVERIFY(postedEventsDelivered());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        if (finished)
            QCOMPARE(finished->count(), 0);
    }
}

// Return stays away from the dialogs that did not ask for it: it neither
// closes them nor presses a button through them.
void TestDialogEscape::returnStillPressesNothing()
{
    QPointer<QDialog> dialog = formWithCloseButton(true);
    const auto gone = qScopeGuard([&dialog] { delete dialog; });
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QSignalSpy clicked(close, &QPushButton::clicked);
    dialog->show();
    QVERIFY(activateForTest(dialog));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(dialog.data(), key);
    QVERIFY(dialog->isVisible());
    QCOMPARE(clicked.count(), 0);
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!dialog->isVisible());
}

void TestDialogEscape::returnPressesTheMainButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Return") << int(Qt::Key_Return) << "";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "";
    QTest::newRow("Return, a choice just made") << int(Qt::Key_Return) << "trayCheckBtn";
}

// The close question draws OK as its main button: Return and Enter press
// it, and its handler keeps the choice.
void TestDialogEscape::returnPressesTheMainButton()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QPointer<CloseTipDialog> dialog = new CloseTipDialog(nullptr);
    const auto gone = qScopeGuard([&dialog] { delete dialog; });
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okBtn"));
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    QVERIFY(ok && close);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    QSignalSpy closed(close, &QPushButton::clicked);
    dialog->show();
    QVERIFY(activateForTest(dialog));
    if (!focus.isEmpty()) {
        auto *widget = dialog->findChild<QWidget *>(focus);
        QVERIFY(widget);
        widget->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.data();
    QTest::keyClick(target, Qt::Key(key));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestDialogEscape)
#include "tst_dialog_escape.moc"
