/*
 * Supplies the shared building blocks of the update windows: style sheets, the picture frame,
 * labels, text boxes and buttons, and the placing of a window on a screen. InstallerForm puts
 * these together into the form that the two installer windows have in common. Its setup() creates
 * the widgets and has to run before the methods that change them. After that, setMessage() and
 * setIntro() go through arrangeRows(), which measures the text and moves the rows below it, while
 * showInstallerKept() hides those rows and uses a taller box.
 */
#include "shell/UpgradeForms.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/TextHelpers.h"
#include "widgets/PictureBackground.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>

#include <cmath>

namespace UpgradeForms {

const char *const kDialogBackground = ":/image/upgrade_dialog_bg.png";
const char *const kDialogBackground2x = ":/image/upgrade_dialog_bg@2x.png";

// The numbers name the colours, not their order in the text: %1 is the background, %2 the
// background under the mouse, %3 the lettering. The size must stay written as font-size with a px
// number, which fitTextToOneLine() searches for.
QString accentLabelSheet()
{
    // Open Sans keeps "Run in Background" on one line in the 212-pixel button.
    return QStringLiteral("QLabel{background:%1;border:0px;border-radius:24px;font-family: 'Open Sans';font-size: 20px;color: %3;"
                          "font-weight: 500;}QLabel:hover{background:%2;border:0px;border-radius:24px;}")
        .arg(AppColor::accent(), AppColor::accentHover(), AppColor::instance()->appButtonText());
}

// The selectors match by object name, so the sheet takes effect only on a bar called progressBar,
// set on the bar itself or on a widget above it.
QString progressBarSheet(const QString &colour)
{
    return QStringLiteral("QProgressBar#progressBar { border: none; color:#494949; border-radius: 3px; "
                          "background-color: #EBEBEB; text-align: center; }QProgressBar#progressBar::chunk{ "
                          "background-color: %1; border-radius: 3px; border: none;}")
        .arg(colour);
}

QString linkButtonSheet(const QString &colour)
{
    return QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; border: 0; text-align: left; "
                          "text-decoration: underline; font-size: 14px; font-weight: 600; "
                          "text-decoration: underline; }")
        .arg(colour);
}

QWidget *addFrame(QWidget *window, const char *objectName, const QSize &size, const QString &title,
                  const QString &background, const QString &highResolution)
{
    window->setObjectName(QLatin1String(objectName));
    window->resize(size);
    window->setWindowTitle(title);
    auto *layout = new QHBoxLayout(window);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The exact file: the update check's upgrade_bg.png shares its name with
    // the 2x panel of the check-for-update window.
    auto *widget = new PictureBackground(background, window, highResolution);
    widget->setObjectName(QStringLiteral("widget"));
    layout->addWidget(widget);
    // The card of the picture, round which it leaves room for its shadow.
    WindowLook::setPanel(window, widget->opaqueArea(size));
    return widget;
}

// Centres the window on the anchor and then pushes it into the usable area of one screen. The
// window should have its final size by now, since a later resize is not placed again.
void placeOver(QWidget *window, const QRect &anchor)
{
    // A window that has no place yet gives no anchor: centring on its empty
    // rectangle would put the window into the screen's top-left corner.
    if (anchor.isEmpty()) {
        // The second call gets a rectangle that is not empty, so it goes no deeper than one level.
        // Without a usable screen the window stays where it is.
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen && !screen->availableGeometry().isEmpty())
            placeOver(window, screen->availableGeometry());
        return;
    }
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(anchor.center());
    // The screen that shows most of the anchor: its centre may lie off
    // every screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Starts at zero, so a screen that shows none of the anchor is not picked and the primary one
    // remains. An anchor 600 high with 300 pixels of its width on one screen and 700 on the next
    // compares 180000 with 420000 and takes the second. The 64-bit product cannot overflow on
    // large rectangles.
    qint64 shown = 0;
    for (const QScreen *candidate : QGuiApplication::screens()) {
        const QRect common = candidate->geometry().intersected(anchor);
        if (qint64(common.width()) * common.height() > shown) {
            shown = qint64(common.width()) * common.height();
            screen = candidate;
        }
    }
    if (screen) {
        const QRect area = screen->availableGeometry();
        // right() is the last column inside a QRect, hence the + 1. On an area from 0 to 1919 a
        // window 459 wide can start at 1461 at most: a wish for 1700 becomes 1461, one for -50
        // becomes 0. qMax() is applied last, so a window wider than the area keeps its left edge
        // visible and loses the right one.
        placed.moveLeft(qMax(area.left(), qMin(placed.left(), area.right() + 1 - placed.width())));
        placed.moveTop(qMax(area.top(), qMin(placed.top(), area.bottom() + 1 - placed.height())));
    }
    window->move(placed.topLeft());
}

QLabel *addHeading(QWidget *parent, const QRect &rect, const QString &text)
{
    QLabel *label = addLabel(parent, "label", rect,
                             QStringLiteral("font-family: 'Open Sans Semibold'; font-size: 24px; font-weight: 600; "
                                            "color: #000000;"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    return label;
}

// Takes plain text: it is escaped, so an ampersand or angle bracket in the message appears as
// typed and cannot act as markup.
QString messageHtml(const QString &text)
{
    // For a text box that wraps it: Japanese words kept whole.
    return QStringLiteral("<p style=\"font-family:'Open Sans'; font-size:14px; margin:0\">%1</p>")
        .arg(guardCjkLineBreaks(text.toHtmlEscaped()));
}

void InstallerForm::setMessage(const QString &text)
{
    // This line and the two after it undo showInstallerKept(), which breaks lines anywhere and
    // hides the link and the progress row. arrangeRows() at the end takes back its taller box.
    textBrowser->setWordWrapMode(QTextOption::WordWrap);
    clickHereDownloadBtn->show();
    widget_2->show();
    textBrowser->setHtml(messageHtml(text));
    arrangeRows();
}

void InstallerForm::setIntro(const char *context)
{
    textBrowser->setHtml(introText(context));
    arrangeRows();
}

void InstallerForm::setFailed(const char *context, bool failed)
{
    // Both texts are looked up with a context known only at run time, where lupdate cannot collect
    // them, so they have to be listed in kInstallerTexts for either window.
    label->setText(QCoreApplication::translate(context, failed ? "Update Failed" : "Downloading Updates"));
    failedLabel->setVisible(failed);
    progressLabel->setVisible(!failed);
}

void InstallerForm::arrangeRows()
{
    // The message as high as its lines (a fourth one in German), at least
    // the place the form gives it; the link and the progress row follow
    // below it at the form's distances.
    const QRect place = messageRect();
    // Starts from the form's place each time, so the height of an earlier, longer message does not
    // linger.
    textBrowser->setGeometry(place);
    // The style sheet's font is applied on polishing; measured before that, the text could get the
    // height of another font.
    textBrowser->ensurePolished();
    QTextDocument *document = textBrowser->document();
    const QMargins frame = textBrowser->contentsMargins();
    document->setTextWidth(place.width() - frame.left() - frame.right());
    // Rounded up, because the document's height can be fractional and a box one pixel short would
    // cut the last line. If 80 pixels are needed, the box grows from 64 to 80 and ends at 297,
    // where the link's gap begins.
    const int needed = int(std::ceil(document->size().height())) + frame.top() + frame.bottom();
    textBrowser->setGeometry(place.x(), place.y(), place.width(), qMax(place.height(), needed));
    QRect link = clickHereDownloadBtn->geometry();
    link.moveTop(textBrowser->geometry().bottom() + 1 + kLinkGap);
    clickHereDownloadBtn->setGeometry(link);
    QRect progress = widget_2->geometry();
    progress.moveTop(link.bottom() + 1 + kProgressGap);
    widget_2->setGeometry(progress);
}

QString fittedSheet(const QString &sheet, int pixels)
{
    static const QRegularExpression size(QStringLiteral("font-size:\\s*\\d+px"));
    QString fitted = sheet;
    return fitted.replace(size, QStringLiteral("font-size: %1px").arg(pixels));
}

// Lowers the font size of a label until its text fits on one line. It can be called again after
// each change of text: the search starts from the given size, so a label once shrunk from 20 to 16
// returns to 20 for a short word. Two properties on the label carry this from call to call.
void fitTextToOneLine(QLabel *label)
{
    // The sheet the label was given, kept apart from the one fitted to its
    // last text: a sheet set since replaces both.
    static const char kGivenSheet[] = "givenSheet";
    static const char kFittedSheet[] = "fittedSheet";
    QString given = label->styleSheet();
    // A sheet equal to the last fitted one is this function's own work, so the given sheet is
    // fetched back in its place. A different sheet was set since and counts as newly given.
    if (!given.isEmpty() && given == label->property(kFittedSheet).toString())
        given = label->property(kGivenSheet).toString();
    label->setProperty(kGivenSheet, given);
    static const QRegularExpression size(QStringLiteral("font-size:\\s*(\\d+)px"));
    const QRegularExpressionMatch match = size.match(given);
    if (!match.hasMatch())
        return;
    // The given sheet goes back on and is applied, so font() below returns its family and weight;
    // only the size is varied.
    label->setStyleSheet(given);
    label->ensurePolished();
    // Clear of the rounded ends, which take half the button's height.
    const int room = label->width() - label->height() / 2;
    QFont font = label->font();
    int pixels = match.captured(1).toInt();
    // The smallest size is taken without measuring. Text still too long there can wrap on a label
    // from addLabelButton(), which turns word wrap on.
    for (; pixels > kSmallestButtonFont; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    const QString fitted = fittedSheet(given, pixels);
    label->setStyleSheet(fitted);
    label->setProperty(kFittedSheet, fitted);
}

void InstallerForm::showInstallerKept(const QString &path, const TrustedHelper::Refusal &refusal)
{
    const QString app = AppInfo::instance()->appName();
    QString text;
    switch (refusal.kind) {
    case TrustedHelper::Refusal::Kind::NotRootsInstall:
        text = QCoreApplication::translate(
                   "InstallerForm", "This copy of %1 was not installed by the system administrator, so it cannot "
                                    "start the update itself. The verified installer has been saved here:")
                   .arg(app);
        break;
    // Both values go in with one arg() call, so a percent sign with a digit in the folder's name
    // is not taken for a placeholder.
    case TrustedHelper::Refusal::Kind::Changeable:
        // Also where the administrator did install it: a library folder
        // others may write (an old /usr/local/lib of group staff) lets
        // them run their code as root.
        text = QCoreApplication::translate(
                   "InstallerForm", "%1 cannot start the update with administrator rights, because accounts other "
                                    "than the system administrator can change %2. The verified installer has been "
                                    "saved here:")
                   .arg(app, QDir::toNativeSeparators(refusal.path));
        break;
    case TrustedHelper::Refusal::Kind::Unusable:
        text = QCoreApplication::translate(
                   "InstallerForm", "%1 cannot start the update with administrator rights, because its update helper "
                                    "is missing or damaged. The verified installer has been saved here:")
                   .arg(app);
        break;
    }
    // The download is complete: its rows give their room to the path.
    clickHereDownloadBtn->hide();
    widget_2->hide();
    // The taller box reaches from 217 to 387, over the places of the link and the progress row,
    // which is why both are hidden first. The buttons start at 400.
    textBrowser->setGeometry(longMessageRect());
    // A path has no spaces to break at.
    textBrowser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textBrowser->setHtml(messageHtml(text)
                         + QStringLiteral("<p style=\"font-family:'Open Sans'; font-size:14px; margin-top:8px\">%1</p>")
                               .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
}

const QRect &InstallerForm::messageRect()
{
    static const QRect rect(32, 217, 390, 64);
    return rect;
}

const QRect &InstallerForm::longMessageRect()
{
    // Down to just above the buttons.
    static const QRect rect(32, 217, 390, 170);
    return rect;
}

QLabel *addLabel(QWidget *parent, const char *name, const QRect &rect, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setStyleSheet(style);
    return label;
}

// The name also decides behaviour: only releaseNotesText can scroll. Links are reported through
// anchorClicked and do nothing unless the caller connects to it.
QTextBrowser *addTextBrowser(QWidget *parent, const char *name, const QRect &rect, const QString &style)
{
    auto *browser = new QTextBrowser(parent);
    browser->setObjectName(QLatin1String(name));
    browser->setGeometry(rect);
    browser->setStyleSheet(style);
    browser->setFrameShape(QFrame::NoFrame);
    // The document's default margin would be added to the heights measured in fitHeightToText()
    // and arrangeRows().
    browser->document()->setDocumentMargin(0);
    // Only release notes may run longer than their box.
    browser->setVerticalScrollBarPolicy(qstrcmp(name, "releaseNotesText") == 0 ? Qt::ScrollBarAsNeeded
                                                                                : Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Links in release notes go through the program's own opener.
    browser->setOpenLinks(false);
    return browser;
}

// Fixes the box at the height of its present text, which needs the width and the text to be set
// before. Unlike arrangeRows() it has no least height, and it must be called again when the text
// changes.
void fitHeightToText(QTextBrowser *browser)
{
    browser->ensurePolished();
    const QMargins frame = browser->contentsMargins();
    QTextDocument *document = browser->document();
    document->setTextWidth(browser->width() - frame.left() - frame.right());
    browser->setFixedHeight(int(std::ceil(document->size().height())) + frame.top() + frame.bottom());
}

QPushButton *addCloseButton(QWidget *parent, const QString &image, const QRect &rect, bool pointingHand)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("closeBtn"));
    button->setGeometry(rect);
    if (pointingHand)
        button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("border: 0;\nimage: url(%1);").arg(image));
    return button;
}

StdLabel *addLabelButton(QWidget *parent, const char *name, const QRect &rect, const QString &style)
{
    auto *label = new StdLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setCursor(Qt::PointingHandCursor);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

// The installer form serves two windows and is translated in the context of
// the window it is set up in: these lists tell lupdate the texts of both.
[[maybe_unused]] const char *const kInstallerTexts[] = {
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Downloading Updates"),
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Update Failed"),
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Retry"),
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Click here to download >"),
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Failed"),
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Cancel"),
    QT_TRANSLATE_NOOP("UpgradeProgress10Dlg", "Available updates will be downloaded and installed "
                                              "automatically, or you can manually download updates from "
                                              "our website."),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Downloading Updates"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Update Failed"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Retry"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Click here to download >"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Failed"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Cancel"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "Available updates will be downloaded and installed "
                                                   "automatically, or you can manually download updates from "
                                                   "our website."),
};

// The joined pieces must stay equal to the entry in kInstallerTexts: the translation is looked up
// by the whole English text, and a differing word would leave it untranslated.
QString InstallerForm::introText(const char *context)
{
    return QStringLiteral("<html><body style=\" font-family:'Open Sans Semibold'; font-size:14px; font-weight:600; "
                          "font-style:normal;\"><p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                          "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" "
                          "font-family:'Open Sans'; font-size:14px;\">%1</span></p></body></html>")
        .arg(guardCjkLineBreaks(QCoreApplication::translate(context, "Available updates will be downloaded and "
                                                                     "installed automatically, or you can "
                                                                     "manually download updates from our "
                                                                     "website.")));
}

// Creates the widgets under the given panel, which then owns them. The forced form gets no Cancel,
// so cancelBtnLabel is not set there, and its Retry takes a wider place in the middle.
void InstallerForm::setup(QWidget *widget, const char *context, bool forced)
{
    auto text = [context](const char *source) { return QCoreApplication::translate(context, source); };
    label = addHeading(widget, QRect(32, 173, 390, 34), text("Downloading Updates"));
    textBrowser = addTextBrowser(widget, "textBrowser", messageRect(),
                                 QStringLiteral("border: 0; font-family: 'Open Sans Semibold'; font-size: 14px; "
                                                "font-weight: 600; color: #000000; background: transparent;"));
    retryBtnLabel = addLabelButton(widget, "retryBtnLabel",
                                   forced ? QRect(100, 400, 260, 48) : QRect(202, 400, 212, 48),
                                   QStringLiteral("border-radius: 24px; font-family: 'Open Sans'; font-size: 20px; "
                                                  "font-weight: 600;"));
    retryBtnLabel->setText(text("Retry"));
    clickHereDownloadBtn = new QPushButton(widget);
    clickHereDownloadBtn->setObjectName(QStringLiteral("clickHereDownloadBtn"));
    // The vertical positions given here and for widget_2 are provisional: setIntro() at the end
    // moves both rows below the text.
    clickHereDownloadBtn->setGeometry(37, 287, 361, 23);
    clickHereDownloadBtn->setCursor(Qt::PointingHandCursor);
    clickHereDownloadBtn->setText(text("Click here to download >"));

    widget_2 = new QWidget(widget);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setGeometry(32, 325, 391, 38);
    auto *layout = new QHBoxLayout(widget_2);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    progressBar = new QProgressBar(widget_2);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setMaximumSize(16777215, 8);
    progressBar->setTextVisible(false);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressLabel = new QLabel(widget_2);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    progressLabel->setStyleSheet(
        QStringLiteral("font-family: 'Open Sans'; font-size: 14px; font-weight: 600; color: #6B6B6B;"));
    progressLabel->setText(formatPercent(0));
    failedLabel = new QLabel(widget_2);
    failedLabel->setObjectName(QStringLiteral("failedLabel"));
    failedLabel->setStyleSheet(
        QStringLiteral("font-family: 'Open Sans'; font-size: 14px; font-weight: 600; color: #DC0000;"));
    failedLabel->setText(text("Failed"));
    layout->addWidget(progressBar);
    layout->addWidget(progressLabel);
    layout->addWidget(failedLabel);

    closeBtn = addCloseButton(widget, QStringLiteral(":/image/white_x.png"), QRect(402, 52, 18, 18), forced);
    if (!forced) {
        cancelBtnLabel = addLabelButton(widget, "cancelBtnLabel", QRect(42, 400, 132, 48),
                                        QStringLiteral("background: #C6C6C6; border-radius: 24px; "
                                                       "font-family: 'Open Sans'; font-size: 20px; "
                                                       "font-weight: 600; color: #101417;"));
        cancelBtnLabel->setText(text("Cancel"));
        fitTextToOneLine(cancelBtnLabel);
    }
    // Has to come last: arrangeRows() moves the text box, the link and widget_2, which must all
    // exist by then.
    setIntro(context);
}

} // namespace UpgradeForms
