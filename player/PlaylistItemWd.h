#pragma once

#include "app/LanguageNotify.h"

#include <QWidget>

class Playlist;
class QLabel;
class QListWidgetItem;

namespace Ui {
class PlaylistItemWd;
}

// One row of the play-queue panel: number (or the playing icon), title,
// duration, a play/pause and a delete button. The row number follows the
// row's place in its list at every paint.
class PlaylistItemWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    PlaylistItemWd(int playlistId, QListWidgetItem *item, QWidget *parent);
    ~PlaylistItemWd() override;

    void setFileId(int fileId) { m_fileId = fileId; }
    int fileId() const { return m_fileId; }
    int playlistId() const { return m_playlistId; }
    bool isPlaying() const { return m_playing; }
    void setTitle(QString title);
    void setDuration(QString duration);
    void languageChanged() override;

public slots:
    void refreshRowTxt(int idx);
    void onCurrentItemStateChanged(int fileId, bool isPlayling);

private slots:
    void onPlayBtnclicked();
    void onEraseBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setPlayButtonImage(bool playing);
    void setLabelColor(QLabel *label, QString colour);
    QString titleColour() const;
    QString numberColour() const;

    Ui::PlaylistItemWd *m_ui;
    bool m_playing = false;
    // The row's track is the loaded one (playing or paused).
    bool m_current = false;
    int m_playlistId;
    int m_fileId = -1;
    QListWidgetItem *m_item;
    QString m_title;
    QString m_duration;
    Playlist *m_model;
};
