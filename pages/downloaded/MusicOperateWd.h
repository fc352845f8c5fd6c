#pragma once

#include "pages/downloaded/LibraryFileRow.h"
#include "store/Playlist.h"

class QLabel;

namespace Ui {
class MusicOperateWd;
}

// Row of one finished audio file: position, title, duration, size and date
// in columns, play/pause and more buttons, and a dot while the file is new.
// It follows the play queue: the current file's row is highlighted, and
// while it plays a playing icon replaces its number.
class MusicOperateWd : public LibraryFileRow
{
    Q_OBJECT
public:
    MusicOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~MusicOperateWd() override;

    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    void setSize(const QString &size);
    void setDate(const QString &date);

    void languageChanged() override;

signals:
    void sAddPlaylist(int fileId);

private slots:
    void onPlayBtnClicked() override;
    void onMoreBtnClicked() override;
    void onAddToPlaylist();
    void onRemove();
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setPlayBtnState(bool playing);
    void updatePlayState(bool isCurrent, bool playing);
    // The label's text colour: the highlight while the file plays, else
    // its normal colour.
    void colourLabel(QLabel *label);
    void setLabelColor(QLabel *label, const QString &colour);

    bool m_playing = false;
    Ui::MusicOperateWd *m_ui;
};
