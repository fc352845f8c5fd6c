#pragma once

#include <QDialog>

namespace Ui {
class DeleteMessageBox;
}

// Modal delete confirmation laid over the whole main window; only its
// small white frame in the middle is visible.
class DeleteMessageBox : public QDialog
{
    Q_OBJECT
public:
    DeleteMessageBox(const QString &text, QWidget *parent = nullptr);
    ~DeleteMessageBox() override;

    // Runs a box over the main window; true only when Delete was pressed.
    static bool confirm(const QString &text, QWidget *parent = nullptr);

signals:
    // After the box has closed: true for Delete, false for Cancel.
    void sClicked(bool deleteChosen);

private:
    Ui::DeleteMessageBox *m_ui;
};
