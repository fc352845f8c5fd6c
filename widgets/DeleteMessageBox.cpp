/*
 * Builds a frameless modal dialog as large as the area it covers and asks whether to delete. The
 * constructor sizes, styles and wires the box; confirm() creates one on the stack, blocks in
 * exec() and turns the result into a bool. Code that shows a box itself can listen to sClicked
 * instead.
 */
#include "widgets/DeleteMessageBox.h"

#include "ui_DeleteMessageBox.h"

#include "app/AppColor.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/WindowLook.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The area the box covers: the main window, else the window of the box's
// parent, else the primary screen (no main window exists yet).
QRect coveredArea(QWidget *parent)
{
    if (g_mainWindow)
        return g_mainWindow->geometry();
    if (parent)
        return parent->window()->geometry();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // Reached only with no main window, no parent and no screen.
    return QRect(0, 0, 378, 144);
}

} // namespace

DeleteMessageBox::DeleteMessageBox(const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DeleteMessageBox)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);

    const QRect area = coveredArea(parent);
    move(area.topLeft());
    setFixedSize(area.size());

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    WindowLook::keepBackdrop(this);
    m_ui->title->setText(text);
    applyCustomShadow(m_ui->frame);

    // Appended after the form's own rules, so these win where both match equally. Arguments go by
    // number, not position: %2 is the hover colour, %3 the text colour.
    m_ui->frame->setStyleSheet(m_ui->frame->styleSheet()
                               + QStringLiteral("QPushButton#deleteMsgBox_deleteBtn { background: %1; border-radius:4px; "
                                                "font-size:14px; font-weight:460; color: %3; }"
                                                "QPushButton#deleteMsgBox_deleteBtn:hover { background: %2; }")
                                     .arg(AppColor::accent(),
                                          AppColor::accentHover(),
                                          AppColor::instance()->appButtonText()));

    connect(m_ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, [this] {
        // accept() hides the box and sets the result first, so directly connected slots run with
        // it out of view, but before exec() returns.
        accept();
        emit sClicked(true);
    });
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, [this] {
        reject();
        emit sClicked(false);
    });
}

DeleteMessageBox::~DeleteMessageBox()
{
    delete m_ui;
}

bool DeleteMessageBox::confirm(const QString &text, QWidget *parent)
{
    DeleteMessageBox box(text, parent);
    const QRect area = coveredArea(parent);
    // The constructor gave the box this same size, so both offsets come to 0: at width 1000, (1000
    // - 1000) / 2.
    box.move(area.left() + (area.width() - box.width()) / 2, area.top() + (area.height() - box.height()) / 2);
    return box.exec() == QDialog::Accepted;
}
