#pragma once

#include "widgets/NavButtonBase.h"

namespace Ui {
class MenuSubButton;
}

// The plain second-level navigation entry: no style sheet of its own, no
// hover handling, a 14-pixel icon, and a badge shown for any number but 0.
class MenuSubButton : public NavButtonBase
{
    Q_OBJECT
public:
    explicit MenuSubButton(QWidget *parent = nullptr);
    ~MenuSubButton() override;

private:
    Ui::MenuSubButton *m_ui;
};
