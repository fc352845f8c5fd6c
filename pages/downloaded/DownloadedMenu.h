#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class DownloadedMenu;
}

// Pop-up menu of one finished library item. It knows nothing of the item:
// each entry emits its signal once and closes the menu; the row that opened
// it does the work. Losing the focus emits sClose and closes it.
class DownloadedMenu : public BaseDialog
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
    void sClose();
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

protected:
    void focusOutEvent(QFocusEvent *event) override;
    // Escape closes the menu as a click elsewhere does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Ends the menu with no item chosen: sClose, then the menu closes.
    void dismiss();
    void finish() { m_finished = true; }

    Ui::DownloadedMenu *m_ui;
    bool m_finished = false;
};
