// Escape over the program's dialogs and cards: it closes every one that
// shows a close or cancel button, as that button would, and none that
// offers no way out.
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
#include "paste/PasteUrlDialog.h"
#include "settings/ChangePasswordWindow.h"
#include "settings/SettingDialog.h"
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

using DialogFactory = std::function<QDialog *()>;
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

} // namespace

class TestDialogEscape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void escape_data();
    void escape();
    void returnStillPressesNothing();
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

    QTest::newRow("paste dialog") << DialogFactory([] { return new PasteUrlDialog(nullptr); }) << true;
    QTest::newRow("settings") << DialogFactory([] { return new SettingDialog(nullptr); }) << true;
    QTest::newRow("close question") << DialogFactory([] { return new CloseTipDialog(nullptr); }) << true;
    QTest::newRow("question") << DialogFactory([] {
        return new MessageDialog(QStringLiteral("Quit while downloading?"), nullptr, 0, false);
    }) << true;
    QTest::newRow("message") << DialogFactory([] {
        return new MessageDialog(QStringLiteral("The file was moved."), nullptr, 1, false);
    }) << true;
    QTest::newRow("box") << DialogFactory([] { return new StdMessageBox; }) << true;
    QTest::newRow("disk full") << DialogFactory([] { return new DiskFullDialog(nullptr); }) << true;
    QTest::newRow("translation help") << DialogFactory([] { return new TranslateHelpDialog(nullptr); }) << true;
    QTest::newRow("paste tips") << DialogFactory([] { return new PasteTips(nullptr); }) << true;
    QTest::newRow("log-in") << DialogFactory([] { return new LoginWindow(nullptr); }) << true;
    QTest::newRow("change password (default keys)")
        << DialogFactory([] { return new ChangePasswordWindow(nullptr); }) << true;
    QTest::newRow("about (default keys)") << DialogFactory([] { return new AboutDialog(nullptr); }) << true;
    QTest::newRow("delete question") << DialogFactory([] {
        return new DeleteMessageBox(QStringLiteral("Do you really want to delete the list?"), nullptr);
    }) << true;
    QTest::newRow("guide") << DialogFactory([] { return new HowToDownload10(nullptr); }) << true;
    QTest::newRow("own form, focus in an edit") << DialogFactory([] { return formWithCloseButton(true); }) << true;
    // No way out shown: the account activation ends only on success.
    QTest::newRow("activation") << DialogFactory([] { return new ActivateAccountWindow(nullptr); }) << false;
    // A window whose pages hold close buttons of their own.
    QTest::newRow("main window kind") << DialogFactory([] { return formWithCloseButton(false); }) << false;
}

void TestDialogEscape::escape()
{
    QFETCH(DialogFactory, make);
    QFETCH(bool, closes);
    QPointer<QDialog> dialog = make();
    const auto gone = qScopeGuard([&dialog] { delete dialog; });
    QSignalSpy accepted(dialog.data(), &QDialog::accepted);
    dialog->show();
    QVERIFY(activateForTest(dialog));
    // As from the keyboard: to the widget with the focus, which passes on
    // what it does not use.
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == dialog ? focus : dialog.data();
    QTest::keyClick(target, Qt::Key_Escape);
    if (closes) {
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(accepted.count(), 0);
        if (dialog)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
    } else {
        QCoreApplication::processEvents();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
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

QTEST_MAIN(TestDialogEscape)
#include "tst_dialog_escape.moc"
