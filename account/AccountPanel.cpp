/*
 * Gives a panel its bare look and the focus, fills in the account labels, and closes the panel
 * once the focus leaves it.
 */
#include "account/AccountPanel.h"

#include "account/User.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

AccountPanel::AccountPanel(QWidget *parent)
    : BaseDialog(parent, true)
{
    setTitleVisible(false);
}

AccountPanel::~AccountPanel() = default;

void AccountPanel::finishPanel(QFrame *frame)
{
    frame->setFrameShape(QFrame::NoFrame);
    fitToMainFrame();
    // Changing the flags hides a window that is already on screen, so this belongs before the
    // panel is shown.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    setFocus();
}

void AccountPanel::showAccount(QLabel *name, QLabel *email)
{
    name->setText(User::instance()->getName());
    email->setText(User::instance()->getEmail());
}

void AccountPanel::closeUnlessFocusInside(QFocusEvent *event)
{
    // Null when no widget of the program has the focus; the panel closes then too.
    QWidget *focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return;
    QWidget::focusOutEvent(event);
    close();
}
