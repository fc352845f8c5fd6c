#pragma once

#include "pages/downloaded/LibraryListPage.h"

namespace Ui {
class DownloadedWd;
}

// The All page of the Downloaded area: every finished audio, video and
// image download in a window that starts at 20 rows and grows as the user
// scrolls. It keeps the download manager's repeat-download set in step and
// walks the library for files gone from disk.
class DownloadedWd : public LibraryListPage
{
    Q_OBJECT
public:
    explicit DownloadedWd(QWidget *parent = nullptr);
    ~DownloadedWd() override;

    // Removes items whose single-kind file is gone (called every minute).
    void checkInvalidFiles();

signals:
    void sDownloadedCountChange(int count);

public slots:
    void updateDownloadedCount();

protected:
    void changeEvent(QEvent *event) override;
    void languageChanged() override;
    void retranslateForm() override;
    void countReported(int count) override;

private:
    Ui::DownloadedWd *m_ui;
};
