#pragma once

#include <QDialog>

namespace Ui {
class AutoCloseFailedBox;
}

// Red failure toast: one line beside a cross, closed by itself after
// 2500 ms and deleted once closed.
class AutoCloseFailedBox : public QDialog
{
    Q_OBJECT
public:
    explicit AutoCloseFailedBox(QWidget *parent = nullptr);
    ~AutoCloseFailedBox() override;

    // Sets the message; returns the width the toast is placed with.
    int setText(QString text);

    // Centred in area (screen coordinates); modal toasts return once closed.
    static void showMessage(const QString &text, const QRect &area, QWidget *parent, bool modal = true);

private:
    Ui::AutoCloseFailedBox *m_ui;
};
