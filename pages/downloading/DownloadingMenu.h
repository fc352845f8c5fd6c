#pragma once

#include "widgets/BaseDialog.h"

class QPushButton;

// The context menu of a downloading row: End Download (live streams
// only), Open Link in Browse and Copy Link. Each item emits its signal and
// closes the menu; losing the focus emits sClose and closes it.
class DownloadingMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit DownloadingMenu(QWidget *parent = nullptr);

    // Shows or hides End Download and sizes the menu to its items.
    void setEndDownloadVisible(bool visible);

signals:
    void sCopyLink();
    void sOpenLink();
    void sClose();
    void sEndClicked();

public slots:
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onEndBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPushButton *m_endBtn = nullptr;
    QPushButton *m_openLinkBtn = nullptr;
    QPushButton *m_copyLinkBtn = nullptr;
};
