/*
 * Shows a message with buttons in a movable pop-up built on BaseDialog, where the page index picks
 * which page of the form's stack appears. Buttons end the dialog through accept or reject, and the
 * static helpers turn that result into a bool. The helpers differ in lifetime: showMessage keeps
 * its dialog on the stack, while question and showLinkMessage create one that deletes itself. With
 * a URL set, a click on the message opens it in the browser.
 */
#include "widgets/MessageDialog.h"

#include "ui_MessageDialog.h"

#include "app/AppColor.h"
#include "app/FileHelpers.h"

#include <QTimer>

MessageDialog::MessageDialog(const QString &text, QWidget *parent, int page, bool stayOnTop)
    : BaseDialog(parent, true)
    , m_ui(new Ui::MessageDialog)
{
    // The window-type bits of Dialog and Popup or-ed together make a tool
    // window; the dialog must be a real pop-up so that a press outside it
    // rejects it.
    Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowType_Mask) | Qt::Popup;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Done before the dialog is shown, as setWindowFlags hides a visible widget.
    setWindowFlags(flags);

    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(24);

    // The form goes into the base's inner frame, not into the dialog itself.
    m_ui->setupUi(baseMainFrame);
    fitToMainFrame();
    setBorderRadius(16);

    m_ui->stackedWidget->setCurrentIndex(page);
    // Page 0 blocks the program's other windows even when opened with show(); the other pages
    // become modal only while exec() runs.
    if (page == 0)
        setWindowModality(Qt::ApplicationModal);

    m_ui->msgLabel->setText(text);
    m_ui->msgLabel->adjustSize();
    connect(m_ui->msgLabel, &StdLabel::sClicked, this, &MessageDialog::onMessageClicked);

    // Keeps the close button above the siblings it may overlap.
    m_ui->closeBtn->raise();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->tryBtn, &QPushButton::clicked, this, &QDialog::accept);

    // The hover and pressed states share one colour, and %4 is the text colour. The arg call with
    // several strings fills all places in one pass, so inserted text is not searched for
    // placeholders.
    const QString accentStyle =
        QStringLiteral("QPushButton {font-size: 14px; color: %4; font-weight:460; background-color: %1; "
                       "padding-left:16px;padding-right:16px;border-radius:4px;} "
                       "QPushButton:hover {background-color: %2;} QPushButton:pressed {background-color: %3;}")
            .arg(AppColor::accent(), AppColor::accentHover(), AppColor::accentHover(),
                 AppColor::instance()->appButtonText());
    m_ui->okBtn->setStyleSheet(accentStyle);
    m_ui->tryBtn->setStyleSheet(accentStyle);
    m_ui->cancelBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color: %1; font-size: 14px; color: #6B6B6B;font-weight:460;"
                       "border-radius:4px; border: 1px solid %4;}QPushButton:hover{background-color: %2;"
                       "border: 1px solid %4;} QPushButton:pressed{background-color: %3;}")
            .arg(QStringLiteral("#FFF"), QStringLiteral("#FFF"), QStringLiteral("#FFF"), QStringLiteral("#EFEFEF")));

    // Once the label has wrapped the message, fit the dialog to it.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

MessageDialog::~MessageDialog()
{
    delete m_ui;
}

// Makes the message clickable as a whole, through m_url, and lets links inside its text be
// activated. The text is read as rich text from here on, so characters such as < in it count as
// markup.
void MessageDialog::setUrl(const QUrl &url)
{
    m_ui->msgLabel->setTextFormat(Qt::RichText);
    m_ui->msgLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Links go through the browser opener, which takes web addresses only;
    // the label must not hand other schemes to the system itself.
    m_ui->msgLabel->setOpenExternalLinks(false);
    // The unique connection keeps a second setUrl call from opening each link twice.
    connect(m_ui->msgLabel, &QLabel::linkActivated, this, &MessageDialog::onLinkActivated, Qt::UniqueConnection);
    m_ui->msgLabel->setCursor(Qt::PointingHandCursor);
    m_url = url;
}

// Resizes the label but not the dialog: the constructor's deferred adjustSize takes the new text
// in only if this runs before the event loop's next turn. The modality also stays as the
// constructor's page set it.
void MessageDialog::setMessage(int page, const QString &text)
{
    m_ui->stackedWidget->setCurrentIndex(page);
    m_ui->msgLabel->setText(text);
    m_ui->msgLabel->adjustSize();
}

void MessageDialog::setCancelText(const QString &text)
{
    m_ui->cancelBtn->setText(text);
}

// The button still belongs to the dialog, so the pointer must not be used after the dialog is
// gone.
QPushButton *MessageDialog::tryButton() const
{
    return m_ui->tryBtn;
}

void MessageDialog::onMessageClicked()
{
    // Without a setUrl call the address is empty and clicks on the message do nothing.
    if (m_url.isEmpty())
        return;
    openUrlInBrowser(m_url.toString());
}

void MessageDialog::onLinkActivated(const QString &link)
{
    openUrlInBrowser(link);
}

// Blocks until the dialog closes; how it was closed is not reported.
void MessageDialog::showMessage(const QString &text, QWidget *parent)
{
    MessageDialog dialog(text, parent, 1, false);
    dialog.exec();
}

bool MessageDialog::showMessage(const QString &text, const QString &buttonText, QWidget *parent)
{
    MessageDialog dialog(text, parent, 1, false);
    dialog.m_ui->okBtn->setText(buttonText);
    // Accepted is 1 and Rejected 0, so the close button or a press outside gives false.
    return dialog.exec() != 0;
}

// Returns at once with the dialog still open. It deletes itself on closing, so a caller that keeps
// the pointer should hold it in a QPointer.
QWidget *MessageDialog::showLinkMessage(const QString &text, const QUrl &url, QWidget *parent, int page)
{
    auto *dialog = new MessageDialog(text, parent, page, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setUrl(url);
    dialog->show();
    return dialog;
}

// Asks and waits for the answer: true when accepted, false for cancel, close or a press outside.
bool MessageDialog::question(const QString &text, const QString &okText, QWidget *parent, int page,
                             const QString &objectName, const QString &cancelText, bool stayOnTop)
{
    auto *dialog = new MessageDialog(text, parent, page, stayOnTop);
    dialog->setObjectName(objectName);
    dialog->m_ui->tryBtn->setText(okText);
    dialog->m_ui->cancelBtn->setText(cancelText);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown before it is centred, so that width() and height() below are those of the laid-out
    // dialog.
    dialog->show();
    if (parent) {
        const QPoint topLeft = parent->mapToGlobal(QPoint(0, 0));
        // Centres it on the parent in screen coordinates: an 800-pixel-wide parent and a
        // 400-pixel-wide dialog give an offset of 400 - 200 = 200 from the parent's left edge.
        dialog->move(topLeft + QPoint(parent->width() / 2 - dialog->width() / 2,
                                      parent->height() / 2 - dialog->height() / 2));
    }
    // exec() deletes the dialog on return, as it is marked delete-on-close.
    return dialog->exec() != 0;
}
