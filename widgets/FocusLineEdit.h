#pragma once

#include <QLineEdit>

// A line edit that reports focus changes and clicks, each before the base
// handling.
class FocusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FocusLineEdit(QWidget *parent = nullptr);

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
