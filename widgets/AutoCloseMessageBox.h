#pragma once

#include <QDialog>
#include <QFont>

namespace Ui {
class AutoCloseMessageBox;
}

// Toast of one line, closed by itself after its duration and deleted once
// closed: green beside a check mark for a success, neutral beside an "i" for
// information that is no success (something already done, say).
class AutoCloseMessageBox : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Success, Information };

    // durationMs 0 means 2500 ms; the time runs from construction.
    AutoCloseMessageBox(QWidget *parent, int durationMs, Kind kind = Kind::Success);
    ~AutoCloseMessageBox() override;

    Kind kind() const { return m_kind; }

    // Sets the message; returns the width the toast is placed with.
    int setText(QString text);

    // area is in screen coordinates; maxWidth 0 means no elision. Modal
    // toasts return once closed, others at once.
    static void showMessage(const QString &text, const QRect &area, QWidget *parent, int maxWidth = 0,
                            int durationMs = 0, bool alignLeft = false, bool modal = true);
    // A modal information toast centred in area (screen coordinates).
    static void showInformation(const QString &text, const QRect &area, QWidget *parent);
    // The font of a toast's message, to measure or elide text beforehand.
    static QFont messageFont();

private:
    QFont labelFont() const;
    // Sets text, elided to maxWidth unless 0, and moves the toast into area.
    void place(const QString &text, const QRect &area, int maxWidth, bool alignLeft);

    Ui::AutoCloseMessageBox *m_ui;
    Kind m_kind;
};
