#pragma once

#include <QDialog>

namespace Ui {
class QuestionDialog;
}

// A yes-or-no question beside a large icon; exec() ends Accepted for Yes
// and Rejected for No.
class QuestionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QuestionDialog(QWidget *parent = nullptr);
    ~QuestionDialog() override;

    void setText(const QString &text);
    void setSuccessIcon();

private:
    Ui::QuestionDialog *m_ui;
};
