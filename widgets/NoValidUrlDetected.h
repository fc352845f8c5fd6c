#pragma once

#include <QDialog>

namespace Ui {
class NoValidUrlDetected;
}

// A borderless, translucent popup showing one picture; it closes (without
// being deleted) as soon as it loses the focus.
class NoValidUrlDetected : public QDialog
{
    Q_OBJECT
public:
    explicit NoValidUrlDetected(QWidget *parent = nullptr);
    ~NoValidUrlDetected() override;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::NoValidUrlDetected *m_ui;
};
