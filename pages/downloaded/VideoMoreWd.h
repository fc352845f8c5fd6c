#pragma once

#include <QDialog>

namespace Ui {
class VideoMoreWd;
}

// Pop-up menu of the video row: play, show the file, view its source and
// delete. Each item emits its signal, then the menu closes; losing the
// focus closes it too.
class VideoMoreWd : public QDialog
{
    Q_OBJECT
public:
    explicit VideoMoreWd(QWidget *parent = nullptr);
    ~VideoMoreWd() override;

signals:
    void sMorePlay();
    void sMoreFolder();
    void sMoreLink();
    void sMoreDelete();

private slots:
    void onPlayBtnClick();
    void onFolderBtnClick();
    void onLinkBtnClick();
    void onDeleteBtnClick();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui::VideoMoreWd *m_ui;
};
