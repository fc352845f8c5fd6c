#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class AboutDialog;
}

// The About box: logo, product name, version, date of the last update and a
// line leading to the product's web site. It checks for nothing itself: the
// opener reads isCheckUpdateClicked() after exec() and runs the check.
class AboutDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    bool isCheckUpdateClicked() const { return m_checkUpdateClicked; }

public slots:
    void onCloseClicked();
    void onLearnMoreClicked();
    void onCheckUpdateBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateCaptions();

    Ui::AboutDialog *m_ui;
    bool m_checkUpdateClicked = false;
};
