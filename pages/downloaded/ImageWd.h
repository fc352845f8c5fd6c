#pragma once

#include "pages/downloaded/LibraryListPage.h"

namespace Ui {
class image_wdClass;
}

// The Image page: finished image downloads in a sliding window of at most
// 10 rows; a play opens the picture in its own program.
class ImageWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit ImageWd(QWidget *parent = nullptr);
    ~ImageWd() override;

public slots:
    void onVideoCountChange();

protected:
    void retranslateForm() override;

private:
    Ui::image_wdClass *m_ui;
};
