#pragma once

#include <QWidget>

// A plain container that reports hover, focus loss and clicks (any mouse
// button; the click after the base handling).
class StdWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StdWidget(QWidget *parent = nullptr);

signals:
    void sEnter();
    void sLeave();
    void sFocusOut();
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
