#pragma once

#include "pages/downloaded/LibraryListPage.h"

namespace Ui {
class VideoWd;
}

// The Video page: finished video downloads in a sliding window of at most
// 15 rows; a play opens the file in its own program.
class VideoWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit VideoWd(QWidget *parent = nullptr);
    ~VideoWd() override;

public slots:
    void onVideoCountChange();

protected:
    void retranslateForm() override;

private:
    Ui::VideoWd *m_ui;
};
