#pragma once

#include "app/LanguageNotify.h"
#include "store/Playlist.h"

#include <QList>
#include <QWidget>

class PlaylistItemWd;
class QListWidgetItem;

namespace Ui {
class PlayerlistWd;
}

// The play-queue panel: the default play queue as numbered rows with the
// loaded track highlighted, its count, and a button that empties it. It
// talks only to Playlist and follows the model's signals. Row widgets are
// built only for the rows in view, so a long queue opens at once.
class PlaylistWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit PlaylistWd(QWidget *parent = nullptr);
    ~PlaylistWd() override;

    void languageChanged() override;
    // The row widget of a list entry, built when it comes into view; null
    // for an entry not built yet.
    PlaylistItemWd *rowWidget(int row) const;

signals:
    void currentItemStateChanged(int fileId, bool isPlayling);

public slots:
    void onHide();
    void onClearBtnClicked();

private slots:
    void onMediaStateChanged(int fileId, Playlist::PlaylistState state);
    void onAddMusic(int fileId, int playlistId);
    void onRefreshMusics(int categoryId);
    void onRemoveMusic(int fileId);
    void relayCurrentState(int fileId, bool isPlayling);
    void buildVisibleRows();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kRowHeight = 35;

    void loadMusics(int categoryId);
    void addMusicRow(const PlaylistRecordPtr &record);
    void updateCountText();
    void clearRows();
    PlaylistItemWd *buildRow(QListWidgetItem *item);

    Ui::PlayerlistWd *m_ui;
    QList<PlaylistItemWd *> m_rows;
    int m_currentFileId = 0;
    bool m_currentPlaying = false;
};
