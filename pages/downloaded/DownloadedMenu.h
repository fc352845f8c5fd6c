#pragma once

#include "pages/downloaded/RowMenu.h"

namespace Ui {
class DownloadedMenu;
}

// Pop-up menu of one finished library item. It knows nothing of the item:
// each entry emits its signal once and closes the menu; the row that opened
// it does the work. Losing the focus emits sClose and closes it.
class DownloadedMenu : public RowMenu
{
    Q_OBJECT
public:
    explicit DownloadedMenu(QWidget *parent = nullptr);
    ~DownloadedMenu() override;

    // Each setter also fixes the menu's height; the last one called wins.
    void setPlayVisible(bool visible);
    void setAddPlaylistVisible(bool visible);
    void setToolLinksVisible(bool visible);

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();
    void sAddPlaylist();
    void sOpenLinkMRQ();
    void sOpenLinkLrc();

private slots:
    void onPlayClicked();
    void onAddPlaylistClicked();
    void onFileLocationClicked();
    void onOpenLinkClicked();
    void onCopyLinkClicked();
    void onOpenLinkMrqClicked();
    void onOpenLinkLrcClicked();
    void onDeleteClicked();

private:
    Ui::DownloadedMenu *m_ui;
};
