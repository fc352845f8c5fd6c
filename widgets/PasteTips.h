#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class PasteTips;
}

// A small tip that no valid address was detected and how to paste one. It
// closes on its buttons and whenever it loses the focus.
class PasteTips : public BaseDialog
{
    Q_OBJECT
public:
    explicit PasteTips(QWidget *parent = nullptr);
    ~PasteTips() override;

public slots:
    void onGotItClicked();
    void onCloseClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Ui::PasteTips *m_ui;
};
