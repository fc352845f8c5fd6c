// The common controls and dialogs in the gallery.

#include "Gallery.h"

#include "app/AppColor.h"

#include "widgets/ArrowWidget.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BallWd.h"
#include "widgets/BaseDialog.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/Button.h"
#include "widgets/ButtonV2.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/DownloadWarningWd.h"
#include "widgets/FocusButton.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/IconDropdown.h"
#include "widgets/IconRedPointButton.h"
#include "widgets/ImageButton.h"
#include "widgets/LSlider.h"
#include "widgets/LoadingWd.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuSubButton.h"
#include "widgets/MessageDialog.h"
#include "widgets/NetworkError.h"
#include "widgets/NetworkLoading.h"
#include "widgets/NoValidUrlDetected.h"
#include "widgets/PasteTips.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdCheckIconButton.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdIconDropdownGray.h"
#include "widgets/StdIconHoverButton.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLineedit.h"
#include "widgets/StdLoading.h"
#include "widgets/StdMessageBox.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A white panel of the given size that controls are laid on.
QWidget *panel(int w, int h)
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("galleryPanel"));
    // The rule names the panel's own id, so the white ground does not spread to the controls laid
    // on it, as a rule without a selector would.
    host->setStyleSheet(QStringLiteral("QWidget#galleryPanel { background: #FFFFFF; }"));
    host->setAttribute(Qt::WA_StyledBackground);
    host->resize(w, h);
    // The panel has no parent, so it belongs to the caller. Controls built with it as their parent
    // are deleted along with it, which is why the shots keep no list of them.
    return host;
}

// A flat square in place of an icon: it shows where a control puts its picture and at what size,
// without depending on an image file. fill() is needed because a new pixmap's contents are
// undefined.
QPixmap solid(const QColor &color, int side = 16)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

// Moves the test pointer and then also sends the Enter event straight to the widget, so the
// hovered look does not hang on the platform turning the move into an Enter. sendEvent() works at
// once and takes no ownership, so the event can live on the stack.
void hover(QWidget *widget)
{
    QTest::mouseMove(widget, widget->rect().center());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

QWidget *buttonV2()
{
    QWidget *host = panel(200, 64);
    auto *button = new ButtonV2(host);
    button->setObjectName(QStringLiteral("downloadBtn"));
    button->setText(QStringLiteral("Download"));
    button->setGeometry(20, 14, 160, 36);
    // An alpha of 20 out of 255 is about 8 %, so this ground is a faint tint of the colour that
    // the border shows in full.
    button->setBackgroundColors(QColor(83, 251, 213, 20), Qt::transparent);
    button->setBorderColor(QColor(83, 251, 213));
    button->setRadius(8);
    return host;
}

QWidget *navColumn(bool longTitles)
{
    // The height is for exactly four rows of 32 px, at 0, 32, 64 and 96. A fifth title would fall
    // outside the panel unless the height grows with it.
    QWidget *host = panel(200, 4 * 32);
    const QStringList titles = longTitles
        ? QStringList{QStringLiteral("Downloading and converting"), QStringLiteral("Downloaded files and folders"),
                      QStringLiteral("Music"), QStringLiteral("Video")}
        : QStringList{QStringLiteral("Home"), QStringLiteral("Downloading"), QStringLiteral("Music"),
                      QStringLiteral("Video")};
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new MenuButton(host);
        button->setGeometry(0, i * 32, 200, 32);
        button->setTitle(titles[i]);
        // A white square cannot be seen on the white panel; it shows only where the button paints
        // a darker ground beneath it. The same goes for the tail picture.
        button->setIcons(solid(QColor(92, 92, 92), 16), solid(Qt::white, 16));
        button->setTailPixmap(solid(Qt::white, 14));
        // One checked row among unchecked ones puts both looks into a single picture.
        if (i == 1)
            button->setChecked(true);
    }
    return host;
}

// Lays out a box of the given type with four entries and, if asked, has its list opened once the
// panel is shown. Works for classes with QComboBox's interface and a constructor that takes the
// parent. The closed form needs nothing from the stage.
template<typename Box>
QWidget *dropdown(Gallery::Stage &stage, bool open, const QString &ownSheet = QString())
{
    // The box spans 15 to 45, so a closed panel of 60 leaves 15 px above and below it, and an open
    // one of 240 leaves 195 px below for the list to lie over.
    QWidget *host = panel(260, open ? 240 : 60);
    auto *box = new Box(host);
    // Set only when one is given: an empty sheet would wipe out a look that the box gave itself in
    // its constructor.
    if (!ownSheet.isEmpty())
        box->setStyleSheet(ownSheet);
    box->setGeometry(20, 15, 220, 30);
    box->addItems({QStringLiteral("MP4 1080P"), QStringLiteral("MP4 720P"), QStringLiteral("MP3 320K"),
                   QStringLiteral("M4A 128K")});
    if (open) {
        // The list is a separate window, so it is registered with the stage in addition to the
        // panel that this function returns.
        stage.addWindow(box->view()->window());
        stage.afterShow([box] {
            // A click rather than showPopup(), so the box's own mouse handling is part of what is
            // shown. The point is relative to the box: halfway down its 30 px, in its left part.
            // The wait that follows allows for a list that appears a little later.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, 15));
            QTRY_VERIFY(box->view()->isVisible());
        });
    }
    return host;
}

} // namespace

// Buttons

GALLERY_SHOT("controls/Button-normal", Grab)
{
    QWidget *host = panel(160, 56);
    auto *button = new Button(host);
    button->setText(QStringLiteral("Open folder"));
    // Centred: 120 in 160 leaves 20 px at each side, and 32 in 56 leaves 12 px above and below.
    button->setGeometry(20, 12, 120, 32);
    return host;
}

GALLERY_SHOT("controls/FocusButton-playlist", Grab)
{
    QWidget *host = panel(160, 56);
    auto *button = new FocusButton(host);
    button->setText(QStringLiteral("Playlist"));
    button->setGeometry(20, 12, 120, 32);
    return host;
}

GALLERY_SHOT("controls/ButtonV2-normal", Grab)
{
    return buttonV2();
}

GALLERY_SHOT("controls/ButtonV2-hover", Grab)
{
    QWidget *host = buttonV2();
    auto *button = host->findChild<ButtonV2 *>();
    // The hover waits for the show, since a widget that is not yet on screen has no pointer over
    // it and may be drawn afresh when it appears.
    stage.afterShow([button] { hover(button); });
    return host;
}

GALLERY_SHOT("controls/ImageButton-tabs", Grab)
{
    QWidget *host = panel(360, 40);
    auto *layout = new QHBoxLayout(host);
    const QStringList names{QStringLiteral("All"), QStringLiteral("Music"), QStringLiteral("Video"),
                            QStringLiteral("Image")};
    for (int i = 0; i < names.size(); ++i) {
        auto *tab = new ImageButton(host);
        // As the Downloaded page sets its tabs.
        const QString accent = AppColor::instance()->appAccentText();
        tab->setTextColors(QStringLiteral("#6B6B6B"), accent, accent);
        tab->setText(names[i]);
        // The first tab alone is selected, so the picture shows the accent next to the resting
        // grey. Both accent arguments above are the same colour.
        tab->setSelected(i == 0);
        layout->addWidget(tab);
    }
    return host;
}

GALLERY_SHOT("controls/IconRedPointButton-dot", Grab)
{
    QWidget *host = panel(80, 56);
    auto *button = new IconRedPointButton(host);
    button->setGeometry(20, 8, 40, 40);
    button->setIcon(QIcon(solid(QColor(83, 170, 255), 24)));
    // A 24 px icon centred in a 40 px button leaves 8 px at each side, which is also the size of
    // the dot's rectangle.
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QStringLiteral("border: 0;"));
    button->setRedPointVisible(true, QRect(0, 0, 8, 8));
    return host;
}

// As the paste dialog lays its check buttons out: 18 px high.
static QWidget *checkButton(bool checked)
{
    QWidget *host = panel(200, 40);
    auto *check = new StdCheckIconButton(host);
    check->setObjectName(QStringLiteral("parseSubtitlesCheck"));
    check->setText(QStringLiteral("Download subtitles"));
    // 18 px high at 11 in a panel of 40 leaves 11 px above and below, so the button stands in the
    // middle.
    check->setGeometry(16, 11, 170, 18);
    check->setChecked(checked);
    return host;
}

GALLERY_SHOT("controls/StdCheckIconButton-unchecked", Grab)
{
    return checkButton(false);
}

GALLERY_SHOT("controls/StdCheckIconButton-checked", Grab)
{
    return checkButton(true);
}

GALLERY_SHOT("controls/StdIconHoverButton-eye", Grab)
{
    QWidget *host = panel(100, 40);
    // Two eyes side by side, at x 20 and x 60: the first stays unchecked, the second is checked,
    // so one picture holds both states.
    for (int i = 0; i < 2; ++i) {
        auto *eye = new StdIconHoverButton(host);
        eye->setCheckable(true);
        eye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
        eye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
        eye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
        eye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
        eye->setIcon(QIcon(QStringLiteral(":/image/pwd_normal@2x.png")));
        eye->setIconSize(QSize(20, 20));
        eye->setStyleSheet(QStringLiteral("border: 0;"));
        eye->setGeometry(20 + i * 40, 10, 20, 20);
        if (i == 1) {
            eye->setChecked(true);
            // Sent by hand after the eye is checked, as it would come when a pointer moves off, so
            // that the eye settles into its checked look without hover.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(eye, &leave);
        }
    }
    return host;
}

// Navigation

GALLERY_SHOT("controls/MenuButton-column", Grab)
{
    return navColumn(false);
}

GALLERY_SHOT("controls/MenuButton-long-titles", Grab)
{
    // The first two titles are longer than in the other column, to show how a 200 px row deals
    // with text that competes with the tail picture for room.
    return navColumn(true);
}

GALLERY_SHOT("controls/MenuSubButton-column", Grab)
{
    QWidget *host = panel(200, 3 * 32);
    const QStringList titles{QStringLiteral("Playlists"), QStringLiteral("Recently added to the library"),
                             QStringLiteral("Favourites")};
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new MenuSubButton(host);
        button->setGeometry(0, i * 32, 200, 32);
        button->setTitle(titles[i]);
        button->setIcons(solid(QColor(92, 92, 92), 14), solid(QColor(83, 170, 255), 14));
        // The number's box is centred in the 32 px row, as 9 + 14 / 2 = 16, and ends 20 px before
        // the row's right edge.
        button->setNumberGeometry(QRect(160, 9, 20, 14));
        // The first row carries a number and the others zero, so the picture also shows what a row
        // does with nothing to count.
        button->setNumber(i == 0 ? 7 : 0);
        if (i == 0)
            button->setChecked(true);
    }
    return host;
}

// Drop-downs

GALLERY_SHOT("controls/IconDropdown-closed", Grab)
{
    return dropdown<IconDropdown>(stage, false);
}

GALLERY_SHOT("controls/IconDropdown-open", Screen)
{
    // Taken from the screen and not by a grab of the panel, because the open list is another
    // window and a grab of the panel would not contain it.
    return dropdown<IconDropdown>(stage, true);
}

GALLERY_SHOT("controls/StdIconDropdownGray-closed", Grab)
{
    return dropdown<StdIconDropdownGray>(stage, false);
}

GALLERY_SHOT("controls/StdIconDropdownGray-open", Screen)
{
    return dropdown<StdIconDropdownGray>(stage, true);
}

GALLERY_SHOT("controls/StdIconDropdown-open", Screen)
{
    // As the settings pages give it a look: it has none of its own.
    const QString sheet = QStringLiteral(
        "StdIconDropdown { background: #FFFFFF; border: 1px solid #E5E3E1; border-radius: 4px; padding-left: 12px; "
        "font-size: 14px; color: #101417; } StdIconDropdown::drop-down { border: 0; width: 20px; } "
        "StdIconDropdown QListView { background: #FFFFFF; border: 1px solid #E5E3E1; border-radius: 4px; "
        "font-size: 14px; } StdIconDropdown QListView::item { height: 28px; color: #101417; }"
        "StdIconDropdown QListView::item:selected { background: #F5F5F7; }");
    // The type selectors in the sheet match by class name, so renaming the class would silently
    // drop the look. The QListView rules reach the list because it descends from the box.
    QWidget *host = dropdown<StdIconDropdown>(stage, true, sheet);
    auto *box = host->findChild<StdIconDropdown *>();
    // The owners give a 20 x 20 arrow.
    QPixmap arrow(20, 20);
    // A new pixmap holds undefined pixels; without this the area around the arrow would not be
    // clear.
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.drawPixmap(6, 7, QPixmap(QStringLiteral(":/image/std_dropdown.png")));
    // Ended by hand, as the painter would otherwise still be active on the pixmap when it is
    // handed to the box below.
    painter.end();
    box->setArrowPixmap(arrow);
    return host;
}

// Inputs and labels

GALLERY_SHOT("controls/StdLineedit-placeholder-and-text", Grab)
{
    QWidget *host = panel(300, 100);
    // Both fields share one sheet, so what differs in the picture comes from the two classes and
    // from hint against text.
    const QString sheet = QStringLiteral("QLineEdit { padding: 0 15px; background: #FFFFFF; border: 1px solid #E5E3E1; "
                                         "border-radius: 4px; font-size: 14px; color: #000000; }");
    auto *empty = new StdLineedit(host);
    empty->setPlaceholderText(QStringLiteral("Email"));
    empty->setStyleSheet(sheet);
    empty->setGeometry(20, 10, 260, 36);
    auto *filled = new FocusLineEdit(host);
    filled->setText(QStringLiteral("https://www.example.com/watch?v=1"));
    filled->setStyleSheet(sheet);
    // The second field starts 8 px below the first, which ends at 10 + 36 = 46, and leaves the
    // same 10 px at the bottom as there is at the top.
    filled->setGeometry(20, 54, 260, 36);
    return host;
}

GALLERY_SHOT("controls/StdLabel-and-slider", Grab)
{
    QWidget *host = panel(300, 80);
    auto *label = new StdLabel(host);
    label->setText(QStringLiteral("Open the download folder"));
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #101417;"));
    label->setGeometry(20, 10, 260, 24);
    auto *slider = new LSlider(host);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 13000);
    // 5000 of 13000 puts the handle about 38 % along, so the parts before and after it can both be
    // seen.
    slider->setValue(5000);
    slider->setGeometry(20, 44, 260, 24);
    return host;
}

// List base, shadow and fly-to ball

GALLERY_SHOT("controls/DownloadBaseListWidget-rows", Grab)
{
    auto *list = new DownloadBaseListWidget;
    list->resize(300, 160);
    // Thirty rows in 160 px would leave about 5 px for each, less than a line of text, so the list
    // has to scroll.
    for (int i = 1; i <= 30; ++i)
        list->addItem(QStringLiteral("Downloaded file %1.mp4").arg(i));
    return list;
}

GALLERY_SHOT("controls/CustomShadowEffect-panel", Grab)
{
    QWidget *host = panel(300, 160);
    auto *card = new QLabel(QStringLiteral("Soft shadow"), host);
    card->setAlignment(Qt::AlignCenter);
    card->setStyleSheet(QStringLiteral("background: #FFFFFF; border-radius: 5px; font-size: 14px;"));
    // The card keeps 40 px of panel on all four sides. A shadow is drawn outside the card's own
    // rectangle, and the panel's edge would cut it off if the margin were too small.
    card->setGeometry(40, 40, 220, 80);
    applyCustomShadow(card);
    return host;
}

GALLERY_SHOT("controls/BallWd-resting", Grab)
{
    QWidget *host = panel(80, 80);
    auto *ball = new BallWd(host);
    ball->setGeometry(30, 30, 15, 15);
    return host;
}

// Loading and error indicators

GALLERY_SHOT("controls/StdLoading-spinner", Grab)
{
    QWidget *host = panel(80, 80);
    auto *spinner = new StdLoading(host);
    spinner->setGeometry(20, 20, 40, 40);
    // Started by hand, so the shot is of a spinner that has been set going and not of one just
    // built.
    spinner->start();
    return host;
}

GALLERY_SHOT("controls/LoadingWd-over-panel", Grab)
{
    QWidget *host = panel(263, 164);
    auto *text = new QLabel(QStringLiteral("Some content under the veil"), host);
    text->setGeometry(20, 20, 223, 24);
    // Made after the label, and siblings stack in the order they are made, so the veil lies on top
    // without raise(). Its geometry is the panel's rect(), as a child's coordinates start at the
    // parent's corner.
    auto *veil = new LoadingWd(host);
    veil->setGeometry(host->rect());
    return host;
}

GALLERY_SHOT_IN("controls/NetworkError-shown", Grab, "de ja")
{
    auto *error = new NetworkError;
    error->resize(264, 355);
    return error;
}

// As it lies over a page.
GALLERY_SHOT_IN("controls/NetworkError-page-wide", Grab, "de ja")
{
    auto *error = new NetworkError;
    // The same widget as in the shot before, on a much wider area, to show how its contents are
    // placed when there is room to spare.
    error->resize(700, 420);
    return error;
}

GALLERY_SHOT_IN("controls/NetworkError-empty-page", Grab, "de ja")
{
    // The parameter comes with the macro and has no use here; this keeps the compiler quiet about
    // it.
    Q_UNUSED(stage);
    auto *error = new NetworkError;
    error->setEmptyPage(true);
    error->resize(264, 355);
    return error;
}

GALLERY_SHOT("controls/NetworkError-retrying", Grab)
{
    auto *error = new NetworkError;
    error->resize(264, 355);
    stage.afterShow([error] {
        // Called by name, which works whatever the slot's access is, but a renamed slot would be
        // noticed only at run time. The result is not looked at.
        QMetaObject::invokeMethod(error, "onRetryButtonClicked");
    });
    return error;
}

GALLERY_SHOT("controls/NetworkLoading-33", Grab)
{
    auto *loading = new NetworkLoading;
    loading->resize(200, 150);
    loading->setValue(33);
    return loading;
}

// Dialog base, message boxes and toasts

GALLERY_SHOT("dialogs/BaseDialog-caption", Screen)
{
    auto *dialog = new BaseDialog(nullptr, true);
    dialog->setTitle(QStringLiteral("Base dialog"));
    dialog->baseMainFrame->resize(360, 160);
    // The order counts: the frame gets its size first and the dialog is then fitted to it. The
    // other way round the dialog would be fitted to the frame's earlier size.
    dialog->fitToMainFrame();
    dialog->setBorderRadius(8);
    stage.check([dialog] {
        // The caption's logo and close cross are pictures of the resources.
        auto *caption = dialog->findChild<QLabel *>(QStringLiteral("mainCaptionTitle"));
        QLabel *logo = nullptr;
        // Keeps the last label found inside the caption. findChildren() does not return the
        // caption itself, though it is a label too, so the pointer stays null if there is none
        // inside, and the next line catches that.
        for (QLabel *label : caption->findChildren<QLabel *>())
            logo = label;
        QVERIFY(logo);
        QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("mainCaptionCloseBtn"));
        // Asking for a pixmap makes the icon produce its picture. The icon object alone says less,
        // as one made from a missing file need not be null.
        QVERIFY(!close->icon().pixmap(20, 20).isNull());
    });
    return dialog;
}

GALLERY_SHOT("dialogs/BaseDialog-mask", Screen)
{
    auto *dialog = new BaseDialog(nullptr, true);
    // The title is hidden before the frame is sized and fitted, so the fit is made for a dialog
    // that is already without it.
    dialog->setTitleVisible(false);
    dialog->baseMainFrame->resize(360, 160);
    dialog->fitToMainFrame();
    dialog->setBorderRadius(8);
    // The mask is laid on once the dialog is shown and has its size.
    stage.afterShow([dialog] { dialog->showMaskLayer(true, false); });
    return dialog;
}

GALLERY_SHOT("dialogs/StdMessageBox-question", Screen)
{
    auto *box = new StdMessageBox;
    // Rich text with a forced break and a longer second part, so the box has to find room for
    // several lines.
    box->setText(QStringLiteral("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may "
                                "fail to download or retrieve data.</p></html>"));
    box->setOkText(QStringLiteral("Yes"));
    box->setCancelText(QStringLiteral("No"));
    stage.check([box] {
        auto *icon = box->findChild<QLabel *>(QStringLiteral("msg_ico"));
        // findChild() gives null if the name no longer exists; tested first, because the next line
        // reads through the pointer.
        QVERIFY(icon);
        QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    });
    return box;
}

GALLERY_SHOT("dialogs/MessageDialog-page0", Screen)
{
    // The third argument is 0 here and 1 in the next shot. This one relabels tryButton(), the
    // other looks for a close button by its name.
    auto *dialog = new MessageDialog(QStringLiteral("Files are saved to /home/ann/Downloads. Change the location?"),
                                     nullptr, 0, false);
    dialog->tryButton()->setText(QStringLiteral("Change"));
    return dialog;
}

GALLERY_SHOT("dialogs/MessageDialog-page1", Screen)
{
    auto *dialog = new MessageDialog(QStringLiteral("The download list was exported."), nullptr, 1, false);
    stage.check([dialog] {
        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
        QVERIFY(close);
        QVERIFY(!close->icon().pixmap(20, 20).isNull());
    });
    return dialog;
}

GALLERY_SHOT("dialogs/QuestionDialog-question", Screen)
{
    auto *dialog = new QuestionDialog;
    dialog->setText(QStringLiteral("Do you want to stop all downloads?"));
    return dialog;
}

GALLERY_SHOT("dialogs/DeleteMessageBox-over-window", Screen)
{
    // The box lays itself over the main window.
    static QWidget *mainWindow = nullptr;
    // The window of an earlier run of this shot is removed here; the first time the pointer is
    // null, and deleting null does nothing. It is static so that the window outlives the function,
    // as g_mainWindow goes on pointing to it.
    delete mainWindow;
    mainWindow = panel(600, 360);
    mainWindow->move(40, 40);
    // Set before the box is built, so that code reading g_mainWindow during construction finds the
    // new window and not the deleted one.
    g_mainWindow = mainWindow;
    auto *box = new DeleteMessageBox(QStringLiteral("Do you really want to delete the list?"), mainWindow);
    // The box is as large as the window it covers, so the stage is given the inner frame by name.
    stage.setFrame(box->findChild<QFrame *>(QStringLiteral("frame")));
    return box;
}

GALLERY_SHOT_IN("dialogs/AutoCloseMessageBox-success", Screen, "de")
{
    auto *toast = new AutoCloseMessageBox(nullptr, 60000);
    // A free function has no tr() of its own, so the context is named outright. Context and
    // English text must both match the translation's entry to the letter; otherwise the English
    // text is shown.
    toast->setText(QCoreApplication::translate("ChangePasswordWindow", "Your password has been changed."));
    return toast;
}

GALLERY_SHOT_IN("dialogs/AutoCloseMessageBox-information", Screen, "de ja")
{
    Q_UNUSED(stage);
    auto *toast = new AutoCloseMessageBox(nullptr, 60000, AutoCloseMessageBox::Kind::Information);
    toast->setText(QCoreApplication::translate("LibraryListPage", "This song is already in your playlist."));
    return toast;
}

GALLERY_SHOT_IN("dialogs/AutoCloseFailedBox-failure", Screen, "de")
{
    auto *toast = new AutoCloseFailedBox(nullptr);
    toast->setText(QCoreApplication::translate("LoginWindow", "Failed to login."));
    return toast;
}

// The toast a search row shows when the network failed.
GALLERY_SHOT_IN("dialogs/AutoCloseFailedBox-network", Screen, "de ja")
{
    Q_UNUSED(stage);
    auto *toast = new AutoCloseFailedBox(nullptr);
    // Looked up under the search row's context, so the toast shows the wording that this class's
    // translation has.
    toast->setText(QCoreApplication::translate("SearchInsListItemWd", "Please check your network connection"));
    return toast;
}

GALLERY_SHOT("dialogs/PasteTips", Screen)
{
    return new PasteTips(nullptr);
}

GALLERY_SHOT("dialogs/NoValidUrlDetected", Screen)
{
    return new NoValidUrlDetected(nullptr);
}

GALLERY_SHOT("controls/DownloadWarningWd", Grab)
{
    auto *strip = new DownloadWarningWd;
    // Sized by hand, as a widget standing alone has no layout to stretch it.
    strip->resize(998, 52);
    return strip;
}

// Tips

GALLERY_SHOT("tips/AutoCloseFloatTip-generic", Screen)
{
    QWidget *host = panel(420, 140);
    auto *anchor = new QPushButton(QStringLiteral("Hi-Res"), host);
    anchor->setGeometry(160, 80, 100, 32);
    stage.afterShow([&stage, host, anchor] {
        // showTip() is given no parent, and the tip is then looked for under this panel, so
        // g_mainWindow has to point to it before the call.
        g_mainWindow = host;
        // The middle of the button's top edge, raised by 40 px. In the panel's coordinates that is
        // (160 + 50, 80 - 40) = (210, 40). It is worked out after the show, when the panel has its
        // place on the screen.
        const QPoint centre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0)) - QPoint(0, 30 + 10);
        AutoCloseFloatTip::showTip(centre, QStringLiteral("Download Hi-Res audio or HD video here."));
        auto *tip = host->findChild<AutoCloseFloatTip *>();
        QVERIFY(tip);
        // The tip exists only from this moment, so it is registered here and not beforehand. The
        // lambda therefore holds the stage by reference, and the stage must still be alive when it
        // runs.
        stage.addWindow(tip);
    });
    return host;
}

GALLERY_SHOT("tips/BubbleTipsWidget-above", Screen)
{
    QWidget *host = panel(420, 160);
    auto *anchor = new QLabel(host);
    anchor->setPixmap(solid(QColor(156, 156, 156), 16));
    // At 120 in a panel of 160, the anchor has 120 px of panel above it and 24 px below.
    anchor->setGeometry(200, 120, 16, 16);
    auto *bubble = new BubbleTipsWidget(host);
    bubble->setAnchorWidget(anchor);
    bubble->setArrowPosition(4, 0.46);
    bubble->setText(QStringLiteral("Choose the audio track of the video; the original one is marked."),
                    QColor(255, 255, 255), true);
    bubble->setTextWidth(245);
    stage.addWindow(bubble);
    // The bubble takes its place from the anchor, whose position on the screen is settled only
    // once the panel is shown. Unlike the tip in the shot before, it already exists and could be
    // registered at once.
    stage.afterShow([bubble] { bubble->showAtAnchor(); });
    return host;
}

// A tip of the given width on a panel 60 px wider: 10 px free on the left and 50 px on the right.
// Its height of 90 leaves 15 px above and below in the 120 px panel.
static QWidget *arrowTip(int width, const QString &text)
{
    QWidget *host = panel(width + 60, 120);
    auto *tip = new ArrowWidget(host);
    tip->setArrowDirection(1);
    tip->setText(text);
    tip->setGeometry(10, 15, width, 90);
    tip->setTipEnabled(true);
    tip->setVisible(true);
    return host;
}

GALLERY_SHOT("tips/ArrowWidget-right", Grab)
{
    // As the browser tab shows it, in English.
    return arrowTip(500, QStringLiteral("Click here to download music & video"));
}

GALLERY_SHOT("tips/ArrowWidget-long-text", Grab)
{
    // A longer text in a narrower tip, 320 px against 500, shows what the tip does when the words
    // have less room.
    return arrowTip(320, QStringLiteral("Nothing to parse. Please play videos or audio files first."));
}
