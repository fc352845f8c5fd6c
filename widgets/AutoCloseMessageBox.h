#pragma once

#include <QDialog>
#include <QFont>

namespace Ui {
class AutoCloseMessageBox;
}

// Green success toast: one line beside a check mark, closed by itself after
// its duration and deleted once closed.
class AutoCloseMessageBox : public QDialog
{
    Q_OBJECT
public:
    // durationMs 0 means 2500 ms; the time runs from construction.
    AutoCloseMessageBox(QWidget *parent, int durationMs);
    ~AutoCloseMessageBox() override;

    // Sets the message; returns the width the toast is placed with.
    int setText(QString text);

    // area is in screen coordinates; maxWidth 0 means no elision. Modal
    // toasts return once closed, others at once.
    static void showMessage(const QString &text, const QRect &area, QWidget *parent, int maxWidth = 0,
                            int durationMs = 0, bool alignLeft = false, bool modal = true);
    // The font of a toast's message, to measure or elide text beforehand.
    static QFont messageFont();

private:
    QFont labelFont() const;

    Ui::AutoCloseMessageBox *m_ui;
};
