#pragma once

#include "app/LanguageNotify.h"

#include <QFrame>

namespace Ui {
class BatchMidWd;
}

// The bar between the format bar and the list of the batch page: the
// select-all button and the count of selected and listed items.
class BatchMidWd : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit BatchMidWd(QWidget *parent = nullptr);
    ~BatchMidWd() override;

    // Sets the button without reporting it.
    void setAllChecked(bool checked);
    void setSelectedCount(int selected, int total);

    void languageChanged() override {}

signals:
    void sAllToggled(bool bToggled);

public slots:
    void onAllBtnToggled(bool bToggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::BatchMidWd *m_ui;
};
