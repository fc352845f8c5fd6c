/*
 * Sets up a frameless dialog that asks for the focus itself at construction, since focusOutEvent,
 * which closes it, reaches a widget only when that widget loses the focus.
 */
#include "widgets/NoValidUrlDetected.h"

#include "ui_NoValidUrlDetected.h"
#include "widgets/WindowLook.h"

NoValidUrlDetected::NoValidUrlDetected(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::NoValidUrlDetected)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    setFocus();
}

NoValidUrlDetected::~NoValidUrlDetected()
{
    delete m_ui;
}

void NoValidUrlDetected::focusOutEvent(QFocusEvent *event)
{
    close();
    QWidget::focusOutEvent(event);
}
