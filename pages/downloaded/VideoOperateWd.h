#pragma once

#include "pages/downloaded/LibraryFileRow.h"

namespace Ui {
class VideoOperateWd;
}

// Row of one finished video file: position, title, duration, size and date
// in columns, play and more buttons, and a dot while the file is new. Play
// hands the file on through playVideo; the play queue is not involved.
class VideoOperateWd : public LibraryFileRow
{
    Q_OBJECT
public:
    VideoOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~VideoOperateWd() override;

    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    void setSize(const QString &size);
    void setDate(const QString &date);

    void languageChanged() override;

signals:
    void playVideo(int fileId);

private slots:
    void onPlayBtnClicked() override;
    void onMoreBtnClicked() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::VideoOperateWd *m_ui;
};
