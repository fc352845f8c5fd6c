#pragma once

#include "widgets/NavButtonBase.h"

namespace Ui {
class MenuButton;
}

// A top-level entry of a left navigation column, with a style sheet of its
// own: a blue background when checked, a light blue one on hover, the
// badge in the brand badge colour. Its badge never shows.
class MenuButton : public NavButtonBase
{
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);
    ~MenuButton() override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::MenuButton *m_ui;
};
