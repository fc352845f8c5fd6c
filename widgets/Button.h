#pragma once

#include <QPushButton>

// A push button that reports hover, focus loss, enabled-state changes and
// toggling as signals of its own. Events go to the plain widget handler, so
// a disabled Button lets mouse presses travel on to its parent and no
// shortcut clicks it.
class Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);

signals:
    void sToggled(bool checked);
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sEnable(bool enabled);

public slots:
    void onToggled(bool checked);

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
