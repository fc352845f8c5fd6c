#pragma once

#include "widgets/BaseDialog.h"

// Base of the pop-up menus a library row opens. A menu ends once: either an
// entry was chosen (the subclass calls finish, emits its signal and closes),
// or it was dismissed, by Escape or by a click elsewhere taking the focus,
// which emits sClose and closes it.
class RowMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit RowMenu(QWidget *parent = nullptr);

signals:
    void sClose();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    // Escape closes the menu as a click elsewhere does.
    void keyPressEvent(QKeyEvent *event) override;

    // Marks the menu ended by a choice, before its signal goes out.
    void finish() { m_finished = true; }

private:
    // Ends the menu with no item chosen: sClose, then the menu closes.
    void dismiss();

    bool m_finished = false;
};
