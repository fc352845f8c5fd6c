/*
 * Gives the program its look and words its startup and store messages. Fonts are registered on a
 * worker thread begun once; applyBrandLook begins it if need be, waits for it and only then sets
 * the application font. A message is built by a function whose name ends in Box and handed to the
 * caller; the tell functions show it modally and delete it, while the locked-store message is
 * raised by a hook on the store and blocks nothing. Texts that name a path go through refusalText,
 * which takes plain words and makes the markup.
 */
#include "app/StartupHelpers.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/InterfaceLanguage.h"
#include "app/LinkTranslatorManage.h"
#include "app/PrivateFolders.h"
#include "app/StoragePath.h"
#include "store/Database.h"
#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFuture>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

QString qssResourcePath(const QString &name)
{
    return QStringLiteral(":/qss/%1").arg(name);
}

QString fontResourcePath(const QString &name)
{
    return QStringLiteral(":/font/%1").arg(name);
}

QString loadFontFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error";
        return QString();
    }
    // The font database gets the bytes, so the file can be closed before the families are read.
    // Data Qt cannot use gives the id -1, whose family list is empty, and the result is then empty
    // text.
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    file.close();
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

bool hasMinimizedArg(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-m"), Qt::CaseSensitive);
}

bool hasNativeWindowArg(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--native-window"), Qt::CaseSensitive);
}

QStringList startupFontFiles()
{
    return {
        QStringLiteral("OpenSans-Semibold.ttf"), QStringLiteral("OpenSans-Light.ttf"),
        QStringLiteral("OpenSans-Regular.ttf"), QStringLiteral("Poppins-Black.ttf"),
        QStringLiteral("Poppins-BlackItalic.ttf"), QStringLiteral("Poppins-Bold.ttf"),
        QStringLiteral("Poppins-BoldItalic.ttf"), QStringLiteral("Poppins-ExtraBold.ttf"),
        QStringLiteral("Poppins-ExtraBoldItalic.ttf"), QStringLiteral("Poppins-ExtraLight.ttf"),
        QStringLiteral("Poppins-ExtraLightItalic.ttf"), QStringLiteral("Poppins-Italic.ttf"),
        QStringLiteral("Poppins-Light.ttf"), QStringLiteral("Poppins-LightItalic.ttf"),
        QStringLiteral("Poppins-Medium.ttf"), QStringLiteral("Poppins-MediumItalic.ttf"),
        QStringLiteral("Poppins-Regular.ttf"), QStringLiteral("Poppins-SemiBold.ttf"),
        QStringLiteral("Poppins-SemiBoldItalic.ttf"), QStringLiteral("Poppins-Thin.ttf"),
        QStringLiteral("Poppins-ThinItalic.ttf"),
    };
}

// Empty text when the sheet for the brand key cannot be opened; applyBrandLook then leaves the
// style sheet as it is. A key "abc" would open ":/qss/quorvane_abc.qss".
QString brandStyleSheet()
{
    QFile file(qssResourcePath(QStringLiteral("quorvane_%1.qss").arg(appBrandKey())));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void applyBrandName()
{
    QGuiApplication::setApplicationDisplayName(AppInfo::instance()->appName());
}

namespace {

// Asked for on the GUI thread only.
bool g_brandFontsBegun = false;

QFuture<void> &brandFontsLoading()
{
    static QFuture<void> loading;
    return loading;
}

// Used both for the measuring on the worker and for QApplication::setFont, so the font looked up
// early is the one the windows use. The size is in pixels, not points, so it does not follow the
// screen's DPI setting.
QFont brandAppFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("Microsoft YaHei")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

// Returns without waiting; later calls do nothing, so it may be called early and again from
// applyBrandLook.
void startLoadingBrandFonts()
{
    if (g_brandFontsBegun)
        return;
    g_brandFontsBegun = true;
    // The measuring has to follow the loop: before it, a family known only from these files would
    // not be found.
    brandFontsLoading() = QtConcurrent::run([] {
        for (const QString &font : startupFontFiles())
            qDebug() << "strFont:" << loadFontFile(fontResourcePath(font));
        // One text measured in the program's font: the font database then
        // knows the brand's families and their fall-backs (fontconfig's
        // matching, shared by every thread) before the first window lays
        // out its title, instead of the GUI thread finding them there.
        QFontMetrics(brandAppFont()).horizontalAdvance(QStringLiteral("Velkora"));
    });
}

void applyBrandLook(QApplication *app)
{
    const QString styleSheet = brandStyleSheet();
    if (!styleSheet.isEmpty())
        app->setStyleSheet(styleSheet);

    // Registered before anything is shown in them; on a thread begun
    // early, or here when none was begun.
    startLoadingBrandFonts();
    // Blocks the GUI thread until the worker is through. A font set sooner could resolve to a
    // substitute while its family is not yet registered.
    brandFontsLoading().waitForFinished();

    QApplication::setFont(brandAppFont());
}

// The caller owns the box. One arg() fills both %1 of the second text, as it replaces every marker
// of the lowest number.
MessageDialog *instanceNotAnsweringBox()
{
    const QString name = AppInfo::instance()->appName();
    const QString text =
        QCoreApplication::translate("StartupHelpers", "%1 is already running, but it does not respond.").arg(name)
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("StartupHelpers",
                                      "Wait a moment and start %1 again. If it still does not "
                                      "open, end the running %1 (for example in the system "
                                      "monitor) and start it again.")
              .arg(name);
    auto *box = new MessageDialog(text, nullptr, 1, true);
    box->setObjectName(QStringLiteral("instanceNotAnswering"));
    return box;
}

void tellInstanceNotAnswering()
{
    const std::unique_ptr<MessageDialog> box(instanceNotAnsweringBox());
    box->exec();
}

namespace {

// A path as the refusals show it: whole on a line of its own, with its
// middle left out where it is wider than the box; a path wrapped after
// its first folder reads as two. It is isolated (U+2068 ... U+2069): a
// name that holds direction marks (a right-to-left override) turns itself
// only, not the advice that follows in the same paragraph.
QString pathLine(const QString &path)
{
    // The width is measured at 14 pixels, so this must agree with the text size of the box: larger
    // text there would make the unbroken line wider than kRefusalTextWidth.
    QFont font = QApplication::font();
    font.setPixelSize(14);
    // Shortened before it is escaped: afterwards an ampersand would be measured as the several
    // characters of its entity, and the cut could fall inside one.
    const QString shown = QFontMetrics(font).elidedText(QDir::toNativeSeparators(QDir::cleanPath(path)),
                                                        Qt::ElideMiddle, kRefusalTextWidth);
    return QStringLiteral("<nobr>%1%2%3</nobr>").arg(QChar(0x2068), shown.toHtmlEscaped(), QChar(0x2069));
}

// What is refused, the path it is about, and what to do.
QString refusalText(const QString &what, const QString &path, const QString &todo)
{
    // The words must arrive plain, with their own markers filled in; pathLine is markup already,
    // and escaping it again would show its tags. All three go in through one arg() call, which
    // does not search inserted text for markers, so a folder named "a%3b" stays as it is.
    return QStringLiteral("<qt>%1<br>%2<br><br>%3</qt>")
        .arg(what.toHtmlEscaped(), pathLine(path), todo.toHtmlEscaped());
}

// What the user can do about a folder above the data folder that lets
// others in: one sentence for each way in.
QString ancestorTodo(FolderRefusal::Cause cause)
{
    // The sentence keeps its %1 for dataFolderUnusableBox to fill. NoCause has no advice of its
    // own and shares that of a folder every account may write.
    switch (cause) {
    case FolderRefusal::OtherOwner:
        return QCoreApplication::translate(
            "StartupHelpers",
            "That folder belongs to another account: have an administrator make it yours and start %1 again.");
    case FolderRefusal::GroupWrites:
        return QCoreApplication::translate(
            "StartupHelpers",
            "Take the write right from that folder's group (for example with \"chmod g-w\") and start %1 again.");
    case FolderRefusal::AccessListUnread:
        return QCoreApplication::translate(
            "StartupHelpers",
            "Have an administrator check that folder's access list (for example with \"getfacl\") and start %1 "
            "again.");
    case FolderRefusal::AccessListWrites:
        return QCoreApplication::translate(
            "StartupHelpers",
            "Take the write right of other accounts and groups out of that folder's access list (for example with "
            "\"setfacl -b\") and start %1 again.");
    case FolderRefusal::EveryoneWrites:
    case FolderRefusal::NoCause:
        break;
    }
    return QCoreApplication::translate(
        "StartupHelpers",
        "Take the write right on that folder from every other account (for example with \"chmod o-w\") and start "
        "%1 again.");
}

} // namespace

void loadSystemLanguage()
{
    LinkTranslatorManage::instance()->load(InterfaceLanguages::systemCode());
}

// Words a refusal from claimPrivateFolder: kind picks the statement and, for an open ancestor,
// cause picks the advice. None is no refusal, but shares the general text so that both strings are
// set for every kind.
MessageDialog *dataFolderUnusableBox(const FolderRefusal &refusal)
{
    const QString name = AppInfo::instance()->appName();
    QString what;
    QString todo;
    switch (refusal.kind) {
    case FolderRefusal::Link:
        what = QCoreApplication::translate("StartupHelpers",
                                           "%1 cannot start: its data folder is a link to another place.");
        todo = QCoreApplication::translate(
            "StartupHelpers",
            "Move the folder the link leads to into its place (or delete the link to start with an empty library) "
            "and start %1 again.");
        break;
    case FolderRefusal::NotOwn:
        what = QCoreApplication::translate(
            "StartupHelpers",
            "%1 cannot start: its data folder belongs to another account or is no folder.");
        todo = QCoreApplication::translate("StartupHelpers", "Move it away (an administrator can) and start %1 again.");
        break;
    case FolderRefusal::OpenToOthers:
        what = QCoreApplication::translate(
            "StartupHelpers",
            "%1 cannot start: its data folder is open to other accounts, who could change your library there.");
        todo = QCoreApplication::translate(
            "StartupHelpers",
            "%1 can make the folder yours alone (no other account may open it) and start now.");
        break;
    case FolderRefusal::OpenAncestor:
        // With an unread list it is unknown whether others may write, so the text says they "may
        // be able to"; the other causes were seen in the folder's owner, mode or list.
        what = refusal.cause == FolderRefusal::AccessListUnread
                   ? QCoreApplication::translate("StartupHelpers",
                                                 "%1 cannot start: it cannot read the access list of this folder "
                                                 "above its data folder, so other accounts may be able to put a "
                                                 "folder of theirs in its place:")
                   : QCoreApplication::translate("StartupHelpers",
                                                 "%1 cannot start: other accounts may change this folder above its "
                                                 "data folder and put a folder of theirs in its place:");
        todo = ancestorTodo(refusal.cause);
        break;
    case FolderRefusal::None:
    case FolderRefusal::Unusable:
        what = QCoreApplication::translate("StartupHelpers",
                                           "%1 cannot start: its data folder cannot be made or opened.");
        todo = QCoreApplication::translate("StartupHelpers",
                                           "Check that the disk is writable and has room, and start %1 again.");
        break;
    }
    // The refusal's folder is empty when claimPrivateFolder was given an empty path, or when the
    // refusal was never filled in; the data path is shown then.
    const QString folder = refusal.folder.isEmpty() ? StoragePath::dataPath() : refusal.folder;
    // This is the one refusal that narrowOpen lifts in claimPrivateFolder, so it alone gets a
    // button to go on; the other kinds need the user to act outside the program.
    const bool offer = refusal.kind == FolderRefusal::OpenToOthers;
    auto *box = new MessageDialog(refusalText(what.arg(name), folder, todo.arg(name)), nullptr, offer ? 0 : 1, true);
    box->setObjectName(QStringLiteral("dataFolderUnusable"));
    if (offer) {
        box->tryButton()->setText(QCoreApplication::translate("StartupHelpers", "Make private and start"));
        box->setCancelText(QCoreApplication::translate("StartupHelpers", "Quit"));
    }
    return box;
}

bool tellDataFolderUnusable(const FolderRefusal &refusal)
{
    const std::unique_ptr<MessageDialog> box(dataFolderUnusableBox(refusal));
    // True is the consent that narrowOpen stands for, so an accepted box of another kind must not
    // count. exec() has to come first: with the operands swapped, && would skip showing the box
    // for those kinds.
    return box->exec() == QDialog::Accepted && refusal.kind == FolderRefusal::OpenToOthers;
}

// The reasons given for notPrivate match what createPrivateFile turns down in an existing file: no
// plain file, another owner, or a link count other than 1. A copy helps against a second name
// because it is a new file with a count of 1, where the original has 2 or more.
MessageDialog *storeUnusableBox(const QString &file, bool notPrivate)
{
    const QString name = AppInfo::instance()->appName();
    const QString what =
        notPrivate ? QCoreApplication::translate(
                         "StartupHelpers",
                         "%1 cannot start: its library file is not a file of yours alone (a link, another account's "
                         "file, or a file with a second name such as a hard-link backup makes).")
                   : QCoreApplication::translate("StartupHelpers", "%1 cannot start: it cannot open its library file.");
    const QString todo =
        notPrivate ? QCoreApplication::translate("StartupHelpers",
                                                 "Put a copy of the file in its place (or move it away to start with "
                                                 "an empty library) and start %1 again.")
                   : QCoreApplication::translate("StartupHelpers",
                                                 "Check that the disk is writable and has room, and start %1 again.");
    auto *box = new MessageDialog(refusalText(what.arg(name), file, todo.arg(name)), nullptr, 1, true);
    box->setObjectName(QStringLiteral("storeUnusable"));
    return box;
}

void tellStoreUnusable(const QString &file, bool notPrivate)
{
    const std::unique_ptr<MessageDialog> box(storeUnusableBox(file, notPrivate));
    box->exec();
}

// The first text is complete once name and count are in, so only the advice still needs the name
// below. With 3 waiting it reads "Changes waiting to be written: 3. The file:", and the path
// follows on the next line.
MessageDialog *storeLockedBox(int waiting)
{
    const QString name = AppInfo::instance()->appName();
    const QString what =
        QCoreApplication::translate("StartupHelpers",
                                    "Another program keeps %1's library file locked. Changes waiting to be written: "
                                    "%2. The file:")
            .arg(name)
            .arg(waiting);
    const QString todo = QCoreApplication::translate(
        "StartupHelpers",
        "Close the program that has the file open (a database viewer left in a transaction does this). %1 "
        "writes the changes as soon as it lets go, and keeps them until then, over a quit too.");
    auto *box = new MessageDialog(refusalText(what, StoragePath::databasePath(), todo.arg(name)), nullptr, 1, true);
    box->setObjectName(QStringLiteral("storeLocked"));
    return box;
}

void watchStoreLocks()
{
    // The count is captured by value because the queued call runs after the hook has returned;
    // queueing also spares the writing thread a wait for the GUI.
    Database::instance()->setLockNoticeHook([](int waiting) {
        // From the store's writing thread: the message is made on the GUI
        // thread, one at a time.
        QMetaObject::invokeMethod(
            qApp,
            [waiting] {
                // Touched on the GUI thread only, so it needs no lock. While a box is up, further
                // notices are dropped: one that says 3 still says 3 when 5 are waiting.
                static QPointer<MessageDialog> shown;
                if (shown)
                    return;
                MessageDialog *box = storeLockedBox(waiting);
                // Without this a closed box would live on, the pointer would stay set and no later
                // notice would appear; deletion resets the pointer to null.
                box->setAttribute(Qt::WA_DeleteOnClose);
                shown = box;
                box->show();
            },
            Qt::QueuedConnection);
    });
}

// The list is counted, not shown: two entries give "(2 left)". Likewise keptIn is only tested:
// empty means the changes are lost, and the path shown is the library file's either way.
MessageDialog *unwrittenChangesBox(const QStringList &whats, const QString &keptIn)
{
    const QString name = AppInfo::instance()->appName();
    const QString what =
        QCoreApplication::translate("StartupHelpers",
                                    "%1 could not write all its changes to its library file before quitting (%2 "
                                    "left): another program keeps it locked.")
            .arg(name)
            .arg(whats.size());
    const QString todo =
        keptIn.isEmpty()
            ? QCoreApplication::translate("StartupHelpers",
                                          "They could not be kept either, and are lost. Close the program that has "
                                          "the file open before you start %1 again.")
                  .arg(name)
            : QCoreApplication::translate("StartupHelpers",
                                          "They are kept and written at the next start. Close the program that has "
                                          "the file open before you start %1 again.")
                  .arg(name);
    auto *box = new MessageDialog(refusalText(what, StoragePath::databasePath(), todo), nullptr, 1, true);
    box->setObjectName(QStringLiteral("unwrittenChanges"));
    return box;
}

void tellUnwrittenChanges(const QStringList &whats, const QString &keptIn)
{
    // Nothing left unwritten, so there is nothing to tell and quitting is not held up by a box.
    if (whats.isEmpty())
        return;
    const std::unique_ptr<MessageDialog> box(unwrittenChangesBox(whats, keptIn));
    box->exec();
}
