#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// A pop-up menu of one unfinished task with an icon on each item: End
// Download (hidden at first), Open link in Browser, Copy Link and Delete.
// Each item emits its signal and closes the menu; losing the focus closes
// it without a signal.
class DownloadingMoreWd : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadingMoreWd(QWidget *parent = nullptr);

    void setEndDownloadVisible(bool visible);

signals:
    void sEndClicked();
    void sMoreViewLink();
    void sMoreCopyLink();
    void sMoreDelete();

public slots:
    void onEndBtnClick();
    void onViewLinkBtnClick();
    void onCopyLinkBtnClick();
    void onDeleteBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QWidget *m_endContainer = nullptr;
};
