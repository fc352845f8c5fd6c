#pragma once

#include <QDialog>

namespace Ui {
class MusicMoreWd;
}

// Pop-up menu of the music row: play or pause, add to the play queue, show
// the file, view its source and delete. Each item emits its signal, then
// the menu closes; losing the focus closes it too.
class MusicMoreWd : public QDialog
{
    Q_OBJECT
public:
    explicit MusicMoreWd(QWidget *parent = nullptr);
    ~MusicMoreWd() override;

    void setPlaying(bool playing);

signals:
    void sMorePlay();
    void sMorePlaylist();
    void sMoreFolder();
    void sMoreLink();
    void sMoreDelete();

private slots:
    void onPlayBtnClick();
    void onPlaylistBtnClick();
    void onFolderBtnClick();
    void onLinkBtnClick();
    void onDeleteBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::MusicMoreWd *m_ui;
};
