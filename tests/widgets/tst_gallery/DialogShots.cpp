// The program's small dialogs in the gallery: About, the question windows,
// the completion tip, the site password, the repair notice and the
// translation help.

#include "Gallery.h"

#include "app/AppConfig.h"
#include "app/PrivateFolders.h"
#include "app/StartupHelpers.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CloseTipDialog.h"
#include "dialogs/DiskFullDialog.h"
#include "dialogs/DownloadCompleteTips.h"
#include "dialogs/TranslateHelpDialog.h"
#include "dialogs/VimeoPwdDialog.h"
#include "dialogs/repair_dialog.h"
#include "store/Config.h"
#include "widgets/MessageDialog.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Sets a key of a brand object for as long as the widget lives.
void setWhile(QWidget *widget, QJsonObject &object, const QString &key, const QJsonValue &value)
{
    // QJsonObject::value() gives Undefined for a missing key, which differs from a stored null.
    // That is how the handler below knows whether to remove the key again or put an old value
    // back.
    const QJsonValue before = object.value(key);
    object.insert(key, value);
    // destroyed is emitted from QObject's own destructor, so the value still holds while the
    // widget's derived destructors run. The object is captured by reference and must outlive the
    // widget, as the global JSON objects passed here do; the key and the old value are copied.
    QObject::connect(widget, &QObject::destroyed, [&object, key, before] {
        if (before.isUndefined())
            object.remove(key);
        else
            object.insert(key, before);
    });
}

// Builds the dialog with a typed password for the three password shots. The typing is registered
// here, ahead of the steps a caller adds with its own afterShow, because those press OK and need
// text in the field.
VimeoPwdDialog *passwordDialog(Gallery::Stage &stage)
{
    auto *dialog = new VimeoPwdDialog(nullptr);
    stage.afterShow([dialog] {
        // Without a name findChild returns the first line edit it meets, and the result is used
        // unchecked, so the dialog must contain one.
        dialog->findChild<QLineEdit *>()->setText(QStringLiteral("hunter22"));
    });
    return dialog;
}

} // namespace

GALLERY_SHOT_IN("dialogs/AboutDialog", Screen, "de ja")
{
    auto *dialog = new AboutDialog(nullptr);
    // The macro supplies stage to every shot body; this keeps a shot that needs no steps or checks
    // from raising an unused warning.
    Q_UNUSED(stage);
    return dialog;
}

GALLERY_SHOT("dialogs/AboutDialog-hideUser", Screen)
{
    // The brand's value is read when the dialog is built.
    g_infoJson.insert(QStringLiteral("hideUser"), true);
    auto *dialog = new AboutDialog(nullptr);
    // Taken out as soon as the constructor has read it, so that dialogs built by later shots do
    // not see it. setWhile would keep the key for the dialog's whole life, which is not needed
    // here.
    g_infoJson.remove(QStringLiteral("hideUser"));
    Q_UNUSED(stage);
    return dialog;
}

GALLERY_SHOT_IN("dialogs/CloseTipDialog", Screen, "de ja")
{
    Q_UNUSED(stage);
    return new CloseTipDialog(nullptr);
}

GALLERY_SHOT("dialogs/DiskFullDialog", Screen)
{
    Q_UNUSED(stage);
    return new DiskFullDialog(nullptr);
}

GALLERY_SHOT_IN("dialogs/DownloadCompleteTips", Screen, "de ja")
{
    Q_UNUSED(stage);
    auto *tip = new DownloadCompleteTips(nullptr);
    tip->setCloseDelay(60000);
    return tip;
}

GALLERY_SHOT("dialogs/VimeoPwdDialog-asking", Screen)
{
    return passwordDialog(stage);
}

GALLERY_SHOT("dialogs/VimeoPwdDialog-refused", Screen)
{
    auto *dialog = passwordDialog(stage);
    // The refusal comes as the answer to a submitted password, so OK is pressed first. The waiting
    // shot stops after that first call, and setRefused() is the whole difference between the two.
    stage.afterShow([dialog] {
        dialog->onOkClicked();
        dialog->setRefused();
    });
    stage.check([dialog] {
        // Found by object name, so renaming the label in the dialog fails this check. The null
        // test comes first because a failed QVERIFY returns from the lambda before isVisible() is
        // reached.
        auto *message = dialog->findChild<QLabel *>(QStringLiteral("msgLabel"));
        QVERIFY(message);
        QVERIFY(message->isVisible());
    });
    return dialog;
}

GALLERY_SHOT("dialogs/VimeoPwdDialog-waiting", Screen)
{
    auto *dialog = passwordDialog(stage);
    stage.afterShow([dialog] { dialog->onOkClicked(); });
    return dialog;
}

GALLERY_SHOT("dialogs/repair_dialog-progress", Screen)
{
    auto *dialog = new repair_dialog(nullptr);
    // The notice must be in place before initContent() is called below. Tying it to the dialog's
    // life also keeps it there while the dialog is shown, and puts the former state back
    // afterwards.
    setWhile(dialog, g_urlJson, QStringLiteral("fix_dialog_progress"),
             QJsonObject{{"open", true},
                         {"en", QJsonObject{{"title", "We are fixing downloads from a site"},
                                            {"content", "Some downloads fail right now. We are working on a fix "
                                                        "and will let you know once it is done."},
                                            {"button", "Got It"}}}});
    stage.check([dialog] { QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("content_lab"))->isVisible()); });
    // A failed load gives just a warning and the dialog is still returned. The check registered
    // above is what turns a hidden content label into a failed shot.
    if (!dialog->initContent())
        qWarning("repair notice: no content");
    return dialog;
}

GALLERY_SHOT("dialogs/repair_dialog-completed", Screen)
{
    auto *dialog = new repair_dialog(nullptr);
    setWhile(dialog, g_urlJson, QStringLiteral("fix_dialog_completed"),
             QJsonObject{{"open", true},
                         {"en", QJsonObject{{"title", "Downloads are back"},
                                            {"content", "Everything works again. {Contact us} if a download "
                                                        "still fails."},
                                            {"button", "Great"}}}});
    // Set before initContent(), like the notice itself, so that both are in place when the content
    // is loaded. This shot registers no check, so the warning below is its one sign that loading
    // failed.
    Config::instance()->setYoutubeUpdate(true);
    if (!dialog->initContent())
        qWarning("repair notice: no content");
    return dialog;
}

GALLERY_SHOT("dialogs/TranslateHelpDialog", Screen)
{
    Q_UNUSED(stage);
    return new TranslateHelpDialog(nullptr);
}

// A start whose running instance does not answer.
GALLERY_SHOT_IN("dialogs/InstanceNotAnswering", Grab, "de ja")
{
    Q_UNUSED(stage);
    return instanceNotAnsweringBox();
}

// Refused starts. A data folder of the user's that others may change,
// with the offer to narrow it; a link; a folder above it open to others,
// its long path shortened in the middle; a store with a second name.
namespace {

// Fills in a refusal by hand, so a shot needs no folder on disk with the matching owner or
// permissions. The cause is left at NoCause unless a shot is about what lets others in.
MessageDialog *folderRefusalBox(FolderRefusal::Kind kind, const QString &folder,
                                FolderRefusal::Cause cause = FolderRefusal::NoCause)
{
    FolderRefusal refusal;
    refusal.kind = kind;
    refusal.cause = cause;
    refusal.folder = folder;
    return dataFolderUnusableBox(refusal);
}

// A fixed path rather than the real data folder keeps the pictures the same on whichever machine
// and account the gallery runs.
const QString kDataFolder = QStringLiteral("/home/maria/.local/share/velkora");

} // namespace

GALLERY_SHOT_IN("dialogs/DataFolderOpenToOthers", Grab, "de ja")
{
    Q_UNUSED(stage);
    return folderRefusalBox(FolderRefusal::OpenToOthers, kDataFolder);
}

GALLERY_SHOT_IN("dialogs/DataFolderLink", Grab, "de ja")
{
    Q_UNUSED(stage);
    return folderRefusalBox(FolderRefusal::Link, kDataFolder);
}

GALLERY_SHOT_IN("dialogs/DataFolderOpenAncestor", Grab, "de ja")
{
    Q_UNUSED(stage);
    // The cause stays NoCause here. The three shots that follow use the same kind with
    // GroupWrites, OtherOwner and AccessListUnread, so together they cover the general text and
    // the specific ones.
    return folderRefusalBox(FolderRefusal::OpenAncestor,
                            QStringLiteral("/srv/shared/departments/marketing/media-archive/workstations/"
                                           "maria-schneider/profiles"));
}

// The folder above, by what lets others in: each says what to do.
GALLERY_SHOT_IN("dialogs/DataFolderAncestorGroup", Grab, "de ja")
{
    Q_UNUSED(stage);
    return folderRefusalBox(FolderRefusal::OpenAncestor, QStringLiteral("/home/maria"), FolderRefusal::GroupWrites);
}

GALLERY_SHOT_IN("dialogs/DataFolderAncestorOtherOwner", Grab, "de ja")
{
    Q_UNUSED(stage);
    return folderRefusalBox(FolderRefusal::OpenAncestor, QStringLiteral("/srv/homes"), FolderRefusal::OtherOwner);
}

GALLERY_SHOT_IN("dialogs/DataFolderAncestorAccessListUnread", Grab, "de ja")
{
    Q_UNUSED(stage);
    return folderRefusalBox(FolderRefusal::OpenAncestor, QStringLiteral("/home/maria"),
                            FolderRefusal::AccessListUnread);
}

GALLERY_SHOT_IN("dialogs/StoreNotPrivate", Grab, "de ja")
{
    Q_UNUSED(stage);
    return storeUnusableBox(kDataFolder + QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.link.db"), true);
}

GALLERY_SHOT_IN("dialogs/StoreLocked", Grab, "de ja")
{
    Q_UNUSED(stage);
    return storeLockedBox(12);
}

GALLERY_SHOT_IN("dialogs/StoreChangesKeptAtQuit", Grab, "de ja")
{
    Q_UNUSED(stage);
    return unwrittenChangesBox({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                               kDataFolder + QStringLiteral("/velkora.db.waiting"));
}

GALLERY_SHOT_IN("dialogs/StoreChangesLostAtQuit", Grab, "de ja")
{
    Q_UNUSED(stage);
    return unwrittenChangesBox({QStringLiteral("a"), QStringLiteral("b")}, QString());
}
