#pragma once

#include "pages/downloaded/LibraryListPage.h"

#include <QPoint>

namespace Ui {
class MusicWd;
}

// The Music page: finished audio downloads in a sliding window of at most
// 15 rows, with Play All, which queues every audio file of the library.
class MusicWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit MusicWd(QWidget *parent = nullptr);
    ~MusicWd() override;

    // Where the Downloaded area puts its link while this page is shown:
    // just right of the open-folder button.
    QPoint anchorPosition() const;

public slots:
    void onPlayallClicked();
    void onMusicCountChange();

protected:
    void retranslateForm() override;
    void afterLanguageChange() override;

private:
    Ui::MusicWd *m_ui;
};
