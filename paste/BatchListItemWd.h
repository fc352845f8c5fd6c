#pragma once

#include "paste/BatchListRow.h"

namespace Ui {
class BatchListItemWd;
}

// An audio or video row: thumbnail with a duration badge, title, and a
// line with the view count and the date.
class BatchListItemWd : public BatchListRow
{
    Q_OBJECT
public:
    explicit BatchListItemWd(QWidget *parent = nullptr);
    ~BatchListItemWd() override;

    void setInfoText(QString text);

protected:
    void showTexts() override;
    void retranslate() override;

private:
    Ui::BatchListItemWd *m_ui;
    QString m_infoText;
};
