/*
 * Builds and runs the question that precedes the end of a live-stream download. The static confirm
 * creates a box, centres it, runs it modally and returns the answer; the constructor lays out the
 * card and takes the tick's first state from Config. A click on the tick line changes only
 * m_remember and the picture. The setting is written on Confirm alone, so Cancel or Escape
 * discards a changed tick.
 */
#include "pages/downloading/StopDownloadMessageBox.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "store/Config.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdWidget.h"
#include "widgets/WindowLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {
// A function and not a constant, because the file name depends on the brand key known at run time;
// the unchecked picture is the same for every brand.
QString checkedImage()
{
    return QStringLiteral(":/image/batch_checked@2x_%1.png").arg(appBrandKey());
}
constexpr char kUncheckedImage[] = ":/image/batch_chackable@2x.png";
} // namespace

StopDownloadMessageBox::StopDownloadMessageBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("StopDownloadMessageBox"));
    resize(360, 206);
    setStyleSheet(QStringLiteral(
        "QFrame#frame { background: rgba(255,255,255,1); border: 1px solid rgba(0, 0, 0, 0.05); border-radius: 5px; }"
        "QLabel#title { border: none; font-size: 16px; color: rgba(0,0,0,1); }"
        "QPushButton#cancelBtn { background: white; border-radius: 4px; border: 1px solid rgba(239, 239, 239, 1); "
        "font-size: 16px; font-weight: 460; color: #6B6B6B; }"
        "QPushButton#cancelBtn:hover { color: #4F4F4F; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    // The card has a fixed size and its children fixed places in it, measured from its corner. A
    // longer text has to fit its rectangle by wrapping, since nothing here grows.
    m_frame->setFixedSize(342, 146);
    layout->addWidget(m_frame, 0, Qt::AlignCenter);

    m_title = new QLabel(tr("End the live stream download?"), m_frame);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setGeometry(0, 10, 341, 41);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("font-size: 16px;\nfont-weight:460;\n\ncolor: #000000;"));

    m_dontRemind = new StdWidget(m_frame);
    m_dontRemind->setObjectName(QStringLiteral("dontRemindMeAgain"));
    m_dontRemind->setGeometry(40, 50, 251, 41);
    m_dontRemind->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(m_dontRemind);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    m_check = new QLabel(m_dontRemind);
    m_check->setObjectName(QStringLiteral("dontRemindCheck"));
    m_check->setFixedSize(16, 16);
    m_check->setCursor(Qt::PointingHandCursor);
    m_check->setScaledContents(true);
    m_label = new QLabel(tr("Don't remind me again."), m_dontRemind);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("border:0;\nfont-size: 14px;\ncolor: #000000;"));
    row->addWidget(m_check);
    row->addWidget(m_label, 1);

    m_cancelBtn = new QPushButton(tr("Cancel"), m_frame);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setGeometry(34, 99, 116, 32);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_confirmBtn = new QPushButton(tr("Confirm"), m_frame);
    m_confirmBtn->setObjectName(QStringLiteral("stopDlMsgBox_confirmBtn"));
    m_confirmBtn->setGeometry(177, 99, 116, 32);
    m_confirmBtn->setCursor(Qt::PointingHandCursor);

    m_frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    // With a main window the dialog takes over its size, and the layout keeps the card in the
    // middle. Without one it stays at 360 by 206.
    if (g_mainWindow) {
        move(g_mainWindow->pos());
        setFixedSize(g_mainWindow->size());
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    WindowLook::keepBackdrop(this);

    // Only a stored 1 shows the tick; the box itself opens either way.
    m_remember = Config::instance()->getStopDownloadM3u8DontRemindMeAgain() == 1;
    showCheck();

    // The colours come from AppColor at run time, so this rule is added apart from the fixed sheet
    // of the dialog. The arguments follow the marker numbers, not their order in the text: %1 is
    // the accent, %2 the hover colour, %3 the text.
    m_frame->setStyleSheet(
        m_frame->styleSheet()
        + QStringLiteral("QPushButton#stopDlMsgBox_confirmBtn { background: %1; border-radius:4px; font-size: "
                         "16px;font-weight:460; color: %3; }QPushButton#stopDlMsgBox_confirmBtn:hover { "
                         "background: %2; }")
              .arg(AppColor::accent(), AppColor::accentHover(),
                   AppColor::instance()->appButtonText()));
    applyCustomShadow(m_frame);

    // Confirm goes through onAccept so that the tick is saved before the dialog closes; Cancel
    // goes straight to reject.
    connect(m_confirmBtn, &QPushButton::clicked, this, &StopDownloadMessageBox::onAccept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_dontRemind, &StdWidget::sClicked, this, &StopDownloadMessageBox::onDontRemindMeAgain);
}

void StopDownloadMessageBox::showCheck()
{
    m_check->setPixmap(QPixmap(m_remember ? checkedImage() : QString::fromLatin1(kUncheckedImage)));
}

void StopDownloadMessageBox::onDontRemindMeAgain()
{
    m_remember = !m_remember;
    showCheck();
}

void StopDownloadMessageBox::onAccept()
{
    // The 0 is written as well, so removing an earlier tick and confirming brings the question
    // back.
    Config::instance()->setStopDownloadM3u8DontRemindMeAgain(m_remember ? 1 : 0);
    accept();
}

// Blocks until the box is answered. It does not look at the stored setting, so a caller that wants
// to respect it must check before calling.
bool StopDownloadMessageBox::confirm(QWidget *parent)
{
    // exec() runs its own event loop, in which the parent may be deleted and take the box with it;
    // the QPointer then turns null instead of dangling.
    QPointer<StopDownloadMessageBox> box = new StopDownloadMessageBox(parent);
    if (g_mainWindow) {
        const QRect area = g_mainWindow->geometry();
        // The box already has the main window's size, so both halves come to 0 and it lands on the
        // corner of geometry(). That leaves out the window frame, which the pos() used in the
        // constructor includes.
        box->move(area.left() + (area.width() - box->width()) / 2, area.top() + (area.height() - box->height()) / 2);
    }
    const bool accepted = box->exec() == QDialog::Accepted;
    // A box is never shown twice; the parent may have gone during exec().
    if (box)
        box->deleteLater();
    return accepted;
}
