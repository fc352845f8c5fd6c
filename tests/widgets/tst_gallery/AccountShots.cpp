// The account dialogs in the gallery: log-in, sign-up, password reset, the
// two password dialogs and the user-centre pop-ups.

#include "Gallery.h"

#include "tests/support/WcagContrast.h"


#include "account/AccountDialogSupport.h"
#include "account/ActivateAccountWindow.h"
#include "account/ChangeDefaultPasswordWindow.h"
#include "account/ForgetpwdWindow.h"
#include "account/LoginWindow.h"
#include "account/SignupWindow.h"
#include "account/UcNormal.h"
#include "account/UcNormalLicense.h"
#include "account/UcPro.h"
#include "app/AppUrl.h"
#include "store/Database.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLineedit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Gallery::keepServicesLocal;

// Every field's hint is drawn lighter than typed text, and still reads on
// the white field.
void checkHintsLight(QWidget *dialog)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (edit->placeholderText().isEmpty())
            continue;
        const QColor hint = edit->palette().color(QPalette::PlaceholderText);
        const QColor text = edit->palette().color(QPalette::Text);
        // Either way of looking light will do: a grey more than 40 levels above the text's, or a
        // colour with an alpha below 160. With black text (0) an opaque hint must be 41 or more. A
        // failure leaves this function at once, so later fields are not looked at.
        QVERIFY2(qGray(hint.rgb()) > qGray(text.rgb()) + 40 || hint.alpha() < 160,
                 qPrintable(edit->objectName()));
        // 4.5 is the WCAG AA minimum for normal text. With the test above it bounds the hint from
        // both sides: light enough to differ from typed text, dark enough to read.
        QVERIFY2(WcagContrast::ratio(hint, Qt::white) >= 4.5, qPrintable(edit->objectName()));
    }
}

// Builds a dialog without a parent, hands the stage its hint check and returns the dialog as a
// plain QWidget. The lambda copies the pointer, as the local variable ends with this function.
template<typename Dialog>
QWidget *withLightHints(Gallery::Stage &stage)
{
    auto *dialog = new Dialog(nullptr);
    stage.check([dialog] { checkHintsLight(dialog); });
    return dialog;
}

// Global coordinates make widgets with different parents comparable. QRect's right() and bottom()
// are the last pixel inside, not the first outside: a top of 100 and a height of 36 give a bottom
// of 135.
QRect globalRect(QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// keepServicesLocal() comes before the constructor, so it already holds for whatever the dialog
// starts while it is being built.
LoginWindow *loginWindow()
{
    keepServicesLocal();
    return new LoginWindow(nullptr);
}

// The busy veil as the dialog shows it while a request runs.
void showVeil(BaseDialog *dialog)
{
    auto *veil = dialog->findChild<LoadingWd *>();
    QVERIFY(veil);
    // geometry() is in the coordinates of the frame's parent, so this covers the frame only if the
    // veil has the same parent. raise() follows because show() leaves the stacking of siblings as
    // it was.
    veil->setGeometry(dialog->baseMainFrame->geometry());
    veil->show();
    veil->raise();
}

} // namespace

GALLERY_SHOT("account/LoginWindow-empty", Screen)
{
    LoginWindow *dialog = loginWindow();
    stage.check([dialog] {
        // The buttons and links line up with the fields' right edge.
        auto *email = dialog->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox"));
        const int right = globalRect(email).right();
        for (const char *name : {"loginPwdEdit", "loginBtn", "loginForgetBtn"}) {
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(name));
            // Only running past the edge fails; a control that ends further left passes. The name
            // is the message, since one line serves three widgets.
            QVERIFY2(globalRect(w).right() <= right, name);
        }
        // Both placeholders are the same grey, lighter than typed text.
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"));
        const QColor emailHint = email->lineEdit()->palette().color(QPalette::PlaceholderText);
        const QColor passwordHint = password->palette().color(QPalette::PlaceholderText);
        // HexArgb puts the alpha in the name, so two equal greys of different opacity do not pass
        // as the same.
        QCOMPARE(passwordHint.name(QColor::HexArgb), emailHint.name(QColor::HexArgb));
        checkHintsLight(dialog);
    });
    return dialog;
}

GALLERY_SHOT("account/LoginWindow-remembered", Screen)
{
    Database::instance()->saveLoginEmail(QStringLiteral("ann@example.com"), QString());
    LoginWindow *dialog = loginWindow();
    dialog->setEmail(QStringLiteral("ann@example.com"));
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"))->setText(QStringLiteral("secret12"));
    return dialog;
}

GALLERY_SHOT("account/LoginWindow-saved-addresses-open", Screen)
{
    Database::instance()->saveLoginEmail(QStringLiteral("ann@example.com"), QString());
    Database::instance()->saveLoginEmail(QStringLiteral("bob.builder@example.org"), QString());
    LoginWindow *dialog = loginWindow();
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"))->setText(QStringLiteral("secret12"));
    auto *email = dialog->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox"));
    // A combo box's list is a window of its own, which the stage must be told about besides the
    // dialog. view() makes that window if need be, so it can be named before the list first opens.
    stage.addWindow(email->view()->window());
    stage.afterShow([email] {
        email->showPopup();
        QTRY_VERIFY(email->view()->isVisible());
    });
    stage.check([dialog, email] {
        // The list opens under the box and either ends above the password
        // field or covers it whole: never through its middle.
        QAbstractItemView *list = email->view();
        const QRect shown = globalRect(list);
        const QRect box = globalRect(email);
        QVERIFY(shown.top() > box.bottom());
        const QRect password = globalRect(dialog->findChild<QWidget *>(QStringLiteral("loginPwdEdit")));
        // With the field at 160 to 195, a list ending at 159 or at 195 passes and one ending at
        // 180 fails.
        QVERIFY2(shown.bottom() < password.top() || shown.bottom() >= password.bottom(),
                 qPrintable(QStringLiteral("list ends at %1, field %2-%3")
                                .arg(shown.bottom()).arg(password.top()).arg(password.bottom())));
        // A shadow sets the list off from the field it covers.
        QWidget *window = list->window();
        const QImage picture = window->grab().toImage();
        // A list 100 high has rows 0 to 99, so this is row 102, just below it. The point is mapped
        // to the window because the picture is of the window.
        const QPoint under = list->mapTo(window, QPoint(list->width() / 2, list->height() + 2));
        QVERIFY(qAlpha(picture.pixel(under)) > 0);
    });
    return dialog;
}

GALLERY_SHOT_IN("account/LoginWindow-tips", Screen, "de")
{
    LoginWindow *dialog = loginWindow();
    dialog->setEmail(QStringLiteral("ann@example.com"));
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwdEdit"))->setText(QStringLiteral("123"));
    // The slot is called by its name, so it must stay a slot or an invokable method; a rename
    // would show only at run time.
    stage.afterShow([dialog] { QMetaObject::invokeMethod(dialog, "onLoginBtnClicked"); });
    stage.check([dialog] {
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("loginPwdLabel"))->isVisible());
    });
    return dialog;
}

GALLERY_SHOT("account/LoginWindow-loading", Screen)
{
    LoginWindow *dialog = loginWindow();
    stage.afterShow([dialog] { showVeil(dialog); });
    stage.check([dialog] {
        // The veil takes the dialog's rounded corners.
        auto *veil = dialog->findChild<LoadingWd *>();
        const QImage image = veil->grab().toImage();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        // Keeps a veil that paints nothing from passing on its transparent corners alone.
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
    });
    return dialog;
}

GALLERY_SHOT("account/SignupWindow-empty", Screen)
{
    keepServicesLocal();
    return withLightHints<SignupWindow>(stage);
}

// The service could not be reached: the tip under the last field, clear
// of the button below it.
GALLERY_SHOT_IN("account/SignupWindow-network-error", Screen, "de ja")
{
    keepServicesLocal();
    auto *dialog = new SignupWindow(nullptr);
    auto *tip = dialog->findChild<QLabel *>(QStringLiteral("signupNameLabel"));
    tip->setText(AccountDialogSupport::networkErrorText());
    stage.check([dialog, tip] {
        // The tip's line stands in the middle of its label.
        const QRect label = globalRect(tip);
        // A label from 300 to 339 has its centre at 319; with a font height of 18 the text ends at
        // 328, so the button may start at 336 at the earliest. This holds for a tip of one line.
        const int textBottom = label.center().y() + QFontMetrics(tip->font()).height() / 2;
        const int buttonTop = globalRect(dialog->findChild<QWidget *>(QStringLiteral("signupBtn"))).top();
        QVERIFY2(buttonTop - textBottom >= 8,
                 qPrintable(QStringLiteral("tip ends at %1, button starts at %2").arg(textBottom).arg(buttonTop)));
    });
    return dialog;
}

GALLERY_SHOT("account/SignupWindow-loading", Screen)
{
    keepServicesLocal();
    auto *dialog = new SignupWindow(nullptr);
    stage.afterShow([dialog] { showVeil(dialog); });
    return dialog;
}

GALLERY_SHOT("account/ForgetpwdWindow-empty", Screen)
{
    keepServicesLocal();
    return withLightHints<ForgetpwdWindow>(stage);
}

GALLERY_SHOT("account/ChangeDefaultPasswordWindow-empty", Screen)
{
    keepServicesLocal();
    return withLightHints<ChangeDefaultPasswordWindow>(stage);
}

GALLERY_SHOT("account/ActivateAccountWindow-empty", Screen)
{
    keepServicesLocal();
    return withLightHints<ActivateAccountWindow>(stage);
}

GALLERY_SHOT("account/UcNormal", Screen)
{
    keepServicesLocal();
    // No check goes with this pop-up or the next two: their pictures are all that these shots
    // give.
    return new UcNormal(nullptr);
}

GALLERY_SHOT("account/UcNormalLicense", Screen)
{
    keepServicesLocal();
    return new UcNormalLicense(nullptr);
}

GALLERY_SHOT("account/UcPro", Screen)
{
    keepServicesLocal();
    return new UcPro(nullptr);
}
