#pragma once

#include "app/LanguageNotify.h"

#include <QVector>
#include <QWidget>

class QListWidgetItem;

namespace Ui {
class VideoOperateWd;
}

// Row of one finished video file: position, title, duration, size and date
// in columns, play and more buttons, and a dot while the file is new. Play
// hands the file on through playVideo; the play queue is not involved.
class VideoOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    VideoOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~VideoOperateWd() override;

    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    void setSize(const QString &size);
    void setDate(const QString &date);
    void setItemVisible(bool visible);

    void languageChanged() override;

public slots:
    void onStateChange(int fileId);

signals:
    void playVideo(int fileId);
    void sRemoveItem(int fileId, int row);

private slots:
    void onPlayBtnClicked();
    void onMoreBtnClicked();
    void onOpenFolder();
    void onViewLink();
    void onRemove();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_fileId;
    QListWidgetItem *m_listItem;
    Ui::VideoOperateWd *m_ui;
    QVector<QWidget *> m_columns;
    QWidget *m_layoutParent;
};
