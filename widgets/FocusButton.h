#pragma once

#include <QPushButton>

// A push button that reports gaining and losing the keyboard focus.
class FocusButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FocusButton(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
