#include "pages/downloaded/RowMenu.h"

#include <QKeyEvent>

RowMenu::RowMenu(QWidget *parent)
    : BaseDialog(parent, true)
{
}

void RowMenu::focusOutEvent(QFocusEvent *event)
{
    // QWidget's own handling: the dialog base has no drag to end here.
    QWidget::focusOutEvent(event);
    // Hiding after an item takes the focus away as well; that is no
    // second ending.
    dismiss();
}

void RowMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    BaseDialog::keyPressEvent(event);
}

void RowMenu::dismiss()
{
    if (m_finished)
        return;
    finish();
    emit sClose();
    close();
}
