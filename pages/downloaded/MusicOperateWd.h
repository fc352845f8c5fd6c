#pragma once

#include "app/LanguageNotify.h"
#include "store/Playlist.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QListWidgetItem;

namespace Ui {
class MusicOperateWd;
}

// Row of one finished audio file: position, title, duration, size and date
// in columns, play/pause and more buttons, and a dot while the file is new.
// It follows the play queue: the current file's row is highlighted, and
// while it plays a playing icon replaces its number.
class MusicOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    MusicOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~MusicOperateWd() override;

    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    void setSize(const QString &size);
    void setDate(const QString &date);
    void setItemVisible(bool visible);
    void setListItem(QListWidgetItem *item);

    void languageChanged() override;

public slots:
    void onStateChange(int fileId);

signals:
    void sAddPlaylist(int fileId);
    void sRemoveItem(int fileId, int row);

private slots:
    void onPlayBtnClicked();
    void onMoreBtnClicked();
    void onAddToPlaylist();
    void onOpenFolder();
    void onViewLink();
    void onRemove();
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setPlayBtnState(bool playing);
    void updatePlayState(bool isCurrent, bool playing);
    void markSeen();
    // The label's text colour: the highlight while the file plays, else
    // its normal colour.
    void colourLabel(QLabel *label);
    void setLabelColor(QLabel *label, const QString &colour);
    int layoutWidth() const;

    bool m_playing = false;
    Ui::MusicOperateWd *m_ui;
    int m_fileId;
    QListWidgetItem *m_listItem = nullptr;
    QVector<QWidget *> m_columns;
    QWidget *m_layoutParent;
};
