#pragma once

#include "widgets/BaseDialog.h"

class QFrame;
class QLabel;

// The frame the account panels under the title bar's account button share:
// a bare, translucent popup that takes the focus when it opens, so that
// losing it can close the panel.
class AccountPanel : public BaseDialog
{
    Q_OBJECT
public:
    ~AccountPanel() override;

protected:
    explicit AccountPanel(QWidget *parent);

    // Called once the form was built into baseMainFrame; frame is the form's
    // outer frame.
    void finishPanel(QFrame *frame);

    // Fills the labels from the account model.
    static void showAccount(QLabel *name, QLabel *email);

    // Closes on a focus-out, unless the focus went to one of the panel's own
    // widgets (its buttons must stay clickable).
    void closeUnlessFocusInside(QFocusEvent *event);
};
